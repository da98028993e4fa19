#pragma once
// The rules of memory pairs, apart from the scene: which animals a deal holds, how the
// cards are laid out, how long the preview lasts, whose turn it is and who scored, and the
// texts the screen shows and speaks.

#include <QCoreApplication>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class MemoryRules {
  Q_DECLARE_TR_FUNCTIONS(MemoryRules)

 public:
  // The board area of the stage and the gap between cards.
  static constexpr QRectF BOARD{110, 204, 1452, 715};
  static constexpr double GAP = 18;
  static constexpr double MAX_SIDE = 260;
  static constexpr int MIN_PREVIEW_SECONDS = 5;
  static constexpr int MAX_PREVIEW_SECONDS = 15;
  static constexpr int EASY_PREVIEW_EXTRA = 3;

  struct Choice {
    QStringList ids;      // one per pair, in the order they are offered
    QStringList unknown;  // ids of the level the catalogue lacks, left out
  };

  // How many pairs a deal holds: `memory_choice` when it is set, else the level decides
  // (`level_index` from 0), fewer in easy play.
  static int target_pairs(int level_index, bool easy, int memory_choice);
  // The level's ids without repeats and without animals the catalogue lacks, filled up in
  // catalogue order, cut to `target`.
  static Choice choose_pairs(const QStringList& level_pairs, const QStringList& catalog_ids, int target);

  static int columns(int pair_count);
  static int rows(int card_count, int columns);
  // The side of the square cards for a grid.
  static int card_side(int columns, int rows);
  // Where every card of a deck of `card_count` stands, in deal order: rows centred in the
  // board, a short last row in the middle.
  static QList<QRectF> card_rects(int card_count, int columns);
  static int preview_seconds(int card_count, bool easy);

  // Turns of one deal.
  void reset(int players, bool cooperative, int pairs);
  // A found pair: one more found, a point to the player whose turn it is (to the team,
  // counted on the first player, in cooperative play).
  void pair_found();
  // Two turned cards end a turn: with two or three players it passes on, found or not.
  void pass_turn();
  int players() const { return scores.size(); }
  int current() const { return player; }
  bool cooperative() const { return together; }
  int score(int player_index) const { return scores.value(player_index); }
  int found_pairs() const { return found; }
  int pair_count() const { return pairs; }
  bool all_found() const { return pairs > 0 && found >= pairs; }

  // Texts.
  QString turn_instruction() const;
  QString player_entry(int player_index) const;  // "▶ Игрок 2 • 3 пары"
  QString mode_button_text(const QString& mode) const;
  QString completion_body() const;
  QString winner_text() const;
  QString progress_text() const;

  static QString preview_panel_text(int pairs);
  static QString preview_line(int pairs);
  static QString countdown_line(int seconds);
  static QString countdown_panel_text(int seconds);
  static QString all_levels_title(int level_count);

 private:
  QList<int> scores{0};
  int player = 0;
  bool together = true;
  int pairs = 0;
  int found = 0;
};
