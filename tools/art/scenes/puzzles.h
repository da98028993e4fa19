#pragma once

#include <QImage>
#include <QString>

class EmojiLibrary;

// One puzzle picture (1500 x 900) by its file name without extension.
QImage paint_puzzle_scene(EmojiLibrary& library, const QString& root, const QString& name);

// The puzzle pictures, the fishing card and the camera's sunset with a rainbow.
void make_puzzles(EmojiLibrary& library, const QString& root);

// Quiet pictures (778 x 660) on which the spot-the-difference objects are laid.
void make_spot_backgrounds(EmojiLibrary& library, const QString& root);
