#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class SettingsFile;

// What the world file holds (section "world"), with the rules for reading and writing it.
// ForestJourney is this state plus the service around it; the rules stand apart so they
// can be tested and fuzzed without an app.
//
// Reading takes every key that is sound and corrects what is out of range; writing never
// stores a value the reader would refuse (a point that is not finite, a count past its cap).
struct WorldState {
  struct Story {
    QString title;
    QStringList games;  // game ids in step order
    QStringList tasks;  // one task per step
    // The title and a step's task as shown and spoken, in the language of the moment (the
    // table above keeps the Russian, built before the language is known).
    QString shown_title() const;
    QString shown_task(int step) const;
  };
  struct Decoration {
    QPointF position;  // on the design stage
    QColor color;
    bool operator==(const Decoration&) const = default;
  };
  struct Sticker {
    QString path;      // packaged picture
    QPointF position;  // top-left corner in the coloring book's stage units
    bool operator==(const Sticker&) const = default;
  };
  struct LearningRecord {
    int streak = 0;  // flawless wins in a row
    int wins = 0;
    bool operator==(const LearningRecord&) const = default;
  };

  static const QList<Story> STORIES;
  static const QStringList DECOR;
  static constexpr const char* SECTION = "world";
  // Seconds played per day ("2027-01-05": 1260), a section of its own.
  static constexpr const char* PLAY_TIME_SECTION = "play_time";
  static constexpr int PLAY_TIME_DAYS_KEPT = 60;
  static constexpr int SECONDS_PER_DAY = 24 * 60 * 60;
  static constexpr const char* EASY = "easy";
  static constexpr const char* INDEPENDENT = "independent";
  static constexpr const char* REWARD_COLOR = "#c6a867";
  static constexpr QPointF FIRST_REWARD_POSITION{430, 580};
  // Wins and streaks stop counting here, so a stored count never overflows at the next win.
  static constexpr int MAX_LEARNING_COUNT = 1000000;
  // The option values the memory and puzzle games offer; 0 means "as the level says".
  static inline const QList<int> MEMORY_CHOICES = {0, 2, 4, 6, 8};
  static inline const QList<int> PUZZLE_CHOICES = {0, 4, 6, 9, 16};

  // Takes every key of section "world" that is sound and corrects what is out of range.
  // Returns what was stored but could not be used, one note per key.
  QStringList read(const SettingsFile& file);
  // Section "world" with all sixteen keys, and the play time when there is any.
  void write(SettingsFile& file) const;
  void correct_loaded_values();

  const Story* current_story() const;
  int story_step_count() const;

  QString mode = EASY;
  int memory_choice = 0;
  bool cooperative = true;
  int puzzle_choice = 0;
  bool fishing_drag = false;
  int story = 0;
  int step = 0;
  bool active = false;
  QList<int> completed_stories;
  QMap<QString, Decoration> decorations;
  QList<int> residents;
  QVariantMap accents;
  QMap<int, QList<Sticker>> stickers;
  QMap<int, QString> patterns;
  QMap<QString, LearningRecord> learning;
  bool suggest_harder = false;
  QMap<QString, int> play_seconds;  // by day, ISO dates
};
