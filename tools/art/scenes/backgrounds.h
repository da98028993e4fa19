#pragma once

#include <QString>

class EmojiLibrary;

// The ten level backgrounds (2560 x 1440), written under `root`/assets/backgrounds/.
void make_backgrounds(EmojiLibrary& library, const QString& root);
