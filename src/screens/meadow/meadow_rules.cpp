/*
 * Holds the meadow's fixed tables and the small calculations made on them, none of which change
 * any state. KINDS, NAMES and the sentences in played_line() are matched by position, so a new
 * kind needs an entry at the same place in all three.
 */
#include "screens/meadow/meadow_rules.h"

#include <cmath>
#include <iterator>

const QStringList MeadowRules::KINDS = {"swing", "flowers",     "lantern", "table", "nest",
                                        "bench", "butterflies", "pond",    "arch"};
// Stored untranslated, since static tables are filled before a translator can be installed;
// name_of() translates at each call.
const QList<const char*> MeadowRules::NAMES = {
    QT_TR_NOOP("Качели"),  QT_TR_NOOP("Клумба"), QT_TR_NOOP("Фонарик"),
    QT_TR_NOOP("Столик"),  QT_TR_NOOP("Гнездо"), QT_TR_NOOP("Скамейка"),
    QT_TR_NOOP("Бабочки"), QT_TR_NOOP("Пруд"),   QT_TR_NOOP("Арка")};
const QList<QColor> MeadowRules::PALETTE = {QColor("#c6a867"), QColor("#d582a9"), QColor("#85b878"),
                                            QColor("#80b4d4")};

QString MeadowRules::name_of(const QString& kind) {
  const qsizetype index = KINDS.indexOf(kind);
  return index < 0 ? QString() : tr(NAMES.at(index));
}

QString MeadowRules::played_line(const QString& kind) {
  // Whole sentences in KINDS order, so each language makes its verb agree with its own noun.
  static const char* const LINES[] = {
      QT_TR_NOOP("Качели радуют лесных друзей"),  QT_TR_NOOP("Клумба радует лесных друзей"),
      QT_TR_NOOP("Фонарик радует лесных друзей"), QT_TR_NOOP("Столик радует лесных друзей"),
      QT_TR_NOOP("Гнездо радует лесных друзей"),  QT_TR_NOOP("Скамейка радует лесных друзей"),
      QT_TR_NOOP("Бабочки радуют лесных друзей"), QT_TR_NOOP("Пруд радует лесных друзей"),
      QT_TR_NOOP("Арка радует лесных друзей")};
  const qsizetype index = KINDS.indexOf(kind);
  return index < 0 || index >= qsizetype(std::size(LINES)) ? QString() : tr(LINES[index]);
}

// The modulo closes the cycle: after index 3 comes (3 + 1) % 4 = 0.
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
  // Rows fill from the left: i = 7 is column 2 of row 1, so its corner is at 260 + 2 * 220 = 700
  // and 430 + 90 = 520. Boxes are 220 high and rows 90 apart, so rows overlap.
  const QPointF top_left = FIRST_RESIDENT + QPointF((i % RESIDENTS_PER_ROW) * RESIDENT_SPACING.x(),
                                                    (i / RESIDENTS_PER_ROW) * RESIDENT_SPACING.y());
  return QRectF(top_left, RESIDENT_BOX);
}

// The index shifts the phase by one radian, so neighbours do not lean in step. One full swing
// takes about 3.9 seconds.
double MeadowRules::sway(double time, int i) { return std::sin(SWAY_SPEED * time + i) * SWAY_AMPLITUDE; }
