#include "textures.h"
void make_textures(EmojiLibrary&, const QString&) {}
