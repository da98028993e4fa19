#include "screens/meadow/meadow_rules.h"

#include <cmath>

const QStringList MeadowRules::KINDS = {"swing", "flowers",     "lantern", "table", "nest",
                                        "bench", "butterflies", "pond",    "arch"};
const QStringList MeadowRules::NAMES = {"Качели",   "Клумба",  "Фонарик", "Столик", "Гнездо",
                                        "Скамейка", "Бабочки", "Пруд",    "Арка"};
const QList<QColor> MeadowRules::PALETTE = {QColor("#c6a867"), QColor("#d582a9"), QColor("#85b878"),
                                            QColor("#80b4d4")};

QString MeadowRules::name_of(const QString& kind) { return NAMES.value(KINDS.indexOf(kind)); }

QString MeadowRules::played_line(const QString& kind) {
  // The swing and the butterflies are named in the plural.
  static const QStringList PLURAL = {"swing", "butterflies"};
  const QString name = name_of(kind);
  if (name.isEmpty()) return {};
  return name + (PLURAL.contains(kind) ? " радуют" : " радует") + " лесных друзей";
}

QColor MeadowRules::next_color(const QColor& current) {
  // Compared as RGB: a stored colour may come back with another spec or alpha notation.
  for (qsizetype i = 0; i < PALETTE.size(); ++i)
    if (PALETTE[i].rgb() == current.rgb()) return PALETTE[(i + 1) % PALETTE.size()];
  return PALETTE.first();
}

QList<int> MeadowRules::shown_residents(const QList<int>& residents, int level_count) {
  QList<int> shown;
  for (int level : residents)
    if (level >= 1 && level <= level_count) shown.append(level);
  return shown;
}

QRectF MeadowRules::resident_box(int i) {
  const QPointF top_left = FIRST_RESIDENT + QPointF((i % RESIDENTS_PER_ROW) * RESIDENT_SPACING.x(),
                                                    (i / RESIDENTS_PER_ROW) * RESIDENT_SPACING.y());
  return QRectF(top_left, RESIDENT_BOX);
}

double MeadowRules::sway(double time, int i) { return std::sin(SWAY_SPEED * time + i) * SWAY_AMPLITUDE; }
