#pragma once
// What a fishing level asks for and which fish swim in it. Nothing of a level is stored:
// the task follows from the level number by fixed rules, and the seven fish come from a
// generator seeded with the level number, so a level shows the same fish on every device.

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class FishingRules {
  Q_DECLARE_TR_FUNCTIONS(FishingRules)

 public:
  static inline const QStringList FISH_COLORS{"orange", "blue", "red", "striped"};
  static inline const QString LARGE = "large";
  static inline const QString SMALL = "small";
  static constexpr int FISH_COUNT = 7;
  static constexpr QSizeF LARGE_BOX{205, 135};
  static constexpr QSizeF SMALL_BOX{145, 100};
  // The fish places (centres), in slot order.
  static inline const QList<QPointF> FISH_PLACES{{500, 505}, {820, 500}, {1160, 510}, {1420, 540},
                                                 {610, 690}, {965, 690}, {1300, 700}};
  // The concert story of the journey asks for the same three colours on every level.
  static constexpr int CONCERT_STORY = 2;
  static constexpr int FIRST_CYCLE_LEVEL = 41;
  static constexpr double MIN_SPEED = 0.65;
  static constexpr double MAX_SPEED = 1.05;

  struct LevelSpec {
    QString skill;  // "color", "size", "combo", "any", "sequence"
    QString color;
    QString size;
    int count = 1;
    QStringList sequence;
    bool operator==(const LevelSpec&) const = default;
  };

  struct FishSpec {
    QString color;
    QString size;
    bool operator==(const FishSpec&) const = default;
  };

  // One fish as drawn for a level: its spec, its slot (its centre is FISH_PLACES[place]),
  // whether its picture is mirrored, and its swimming phase and speed.
  struct Fish {
    FishSpec spec;
    int place = 0;
    bool mirrored = false;
    double phase = 0;
    double speed = 1;
  };

  // What level n (from 1) asks for; `concert_story` while the journey's concert story runs.
  static LevelSpec make_level_spec(int n, bool concert_story = false);
  // Whether a fish fits, `caught` fitting fish having been caught already.
  static bool matches_target(const LevelSpec& spec, const FishSpec& fish, int caught);
  // The seven fish of level n, in place order.
  static QList<Fish> spawn_fish(const LevelSpec& spec, int n);
  static quint64 seed_for(int n) { return quint64(9109 + quint64(n) * 7919); }
  static QSizeF box_of(const QString& size) { return size == LARGE ? LARGE_BOX : SMALL_BOX; }
  static QString picture_of(const QString& color);

  // The task line in the app's language: "Поймай две оранжевые рыбки", "Catch two orange fish";
  // a single fish is the one in the pond, "Catch the big blue fish".
  static QString task_text(const LevelSpec& spec);
  // The line after a sequence catch, "Теперь поймай синюю рыбку", "Now catch the blue fish".
  static QString next_in_sequence(const QString& color);
  // What the child hears when a caught fish goes back to the pond.
  static QString released_line(const QString& color);
};
