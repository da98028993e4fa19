#pragma once

#include <QString>

class EmojiLibrary;

// The runner's tiling ground papers and its wrapping forest backdrop.
void make_textures(EmojiLibrary& library, const QString& root);
