#pragma once

#include <QString>

class EmojiLibrary;

// The wide hub cards of the games (1200 x 640).
void make_cards(EmojiLibrary& library, const QString& root);
