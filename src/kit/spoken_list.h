#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// A list of things as a sentence says it: "лису, ёжика и белку" / "the fox, the hedgehog and
// the squirrel". The joins are whole patterns of the translation, so every language puts its
// own comma and "and" between the items.
class SpokenList {
  Q_DECLARE_TR_FUNCTIONS(SpokenList)

 public:
  // "" for no items, the item itself for one.
  static QString join(const QStringList& items);
};
