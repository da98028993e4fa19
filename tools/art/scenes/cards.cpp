#include "cards.h"
void make_cards(EmojiLibrary&, const QString&) {}
void make_puzzles(EmojiLibrary&, const QString&) {}
void make_spot_backgrounds(EmojiLibrary&, const QString&) {}
