#pragma once

#include <QString>

class EmojiLibrary;

// The wide hub cards, the puzzle pictures, the fishing card and the camera's sunset.
void make_cards(EmojiLibrary& library, const QString& root);
void make_puzzles(EmojiLibrary& library, const QString& root);
void make_spot_backgrounds(EmojiLibrary& library, const QString& root);
