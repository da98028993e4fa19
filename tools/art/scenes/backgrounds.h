#pragma once

#include <QString>

class EmojiLibrary;

#include <QImage>
#include <QStringList>

// The names of the ten level backgrounds, in the games' order.
QStringList background_names();

// One background painted at full size (2560 x 1440); other pictures start from these.
QImage paint_background(EmojiLibrary& library, const QString& name);

// The ten level backgrounds (2560 x 1440), written under `root`/assets/backgrounds/.
void make_backgrounds(EmojiLibrary& library, const QString& root);
