#pragma once
// What the meadow decides without a window: the names of the decorations, the colours
// "Сменить цвет" steps through, which coloured pages may live here and where each
// resident stands, and how far a swaying picture leans at a moment.

#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class MeadowRules {
  Q_DECLARE_TR_FUNCTIONS(MeadowRules)

 public:
  // Decoration kinds in the journey's reward order, with their names on the meadow (in
  // Russian, shown through name_of).
  static const QStringList KINDS;
  static const QList<const char*> NAMES;
  // "Сменить цвет" in cycle order; the first is the colour of a new decoration.
  static const QList<QColor> PALETTE;

  static constexpr int RESIDENTS_PER_ROW = 5;
  static constexpr QPointF FIRST_RESIDENT{260, 430};
  static constexpr QPointF RESIDENT_SPACING{220, 90};
  static constexpr QSizeF RESIDENT_BOX{210, 220};
  // Coloring levels 1 to 5 have a prepared puppet mask; later pages are cut by colour.
  static constexpr int MASKED_LEVELS = 5;

  static constexpr double SWAY_SPEED = 1.6;        // radians of phase a second
  static constexpr double SWAY_AMPLITUDE = 0.035;  // radians
  // Swaying pictures turn about this point of their drawn picture (fractions of its size).
  static constexpr QPointF SWAY_PIVOT{0.5, 0.9};

  // The meadow's name of a decoration kind; empty for an unknown kind.
  static QString name_of(const QString& kind);
  // What the meadow says when the decoration plays ("Фонарик радует лесных друзей");
  // empty for an unknown kind.
  static QString played_line(const QString& kind);
  // The palette colour after `current`; the first one when `current` is not in the palette.
  static QColor next_color(const QColor& current);
  // The coloring levels that can stand on the meadow, in order of arrival: numbers outside
  // 1 .. level_count are left out.
  static QList<int> shown_residents(const QList<int>& residents, int level_count);
  // The box of the resident standing `i`-th (from 0) among those shown.
  static QRectF resident_box(int i);
  // The turn of swaying picture `i` at `time` seconds, in radians.
  static double sway(double time, int i);
};
