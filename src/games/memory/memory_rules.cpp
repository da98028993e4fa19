/*
 * Works out a deal and keeps the score of memory pairs without touching the scene. The static
 * functions turn a level into a number of pairs, a list of animals, a grid and a preview time; the
 * others work on the turn state that reset() starts anew. pair_found() has to come before
 * pass_turn(), because the point goes to whoever is current. The texts read that state and change
 * nothing.
 */
#include "games/memory/memory_rules.h"

#include <algorithm>
#include <cmath>

#include "games/level_factory.h"
#include "kit/spoken_list.h"

int MemoryRules::target_pairs(int level_index, bool easy, int memory_choice) {
  if (memory_choice > 0) return memory_choice;
  // A negative index counts as the first level. Index 12 gives 4 pairs in easy play and 6
  // otherwise; the caps of 8 and 12 are reached at indices 36 and 40.
  const int l = std::max(0, level_index);
  return easy ? std::min(8, 2 + l / 6) : std::min(12, 4 + l / 5);
}

MemoryRules::Choice MemoryRules::choose_pairs(const QStringList& level_pairs, const QStringList& catalog_ids,
                                              int target) {
  Choice choice;
  // With level ids fox, yeti, fox, a catalogue of bear, fox, owl and a target of 3, `ids` becomes
  // fox, bear, owl and `unknown` holds yeti.
  for (const QString& id : level_pairs) {
    if (!catalog_ids.contains(id)) {
      if (!choice.unknown.contains(id)) choice.unknown.append(id);
      continue;
    }
    if (!choice.ids.contains(id)) choice.ids.append(id);
  }
  // An unknown animal would leave a pair that can never be matched: the deck is filled up
  // from the catalogue instead, as for a short list.
  for (const QString& id : catalog_ids) {
    if (choice.ids.size() >= target) break;
    if (!choice.ids.contains(id)) choice.ids.append(id);
  }
  // A level list longer than the target is cut here; the floor of 0 matters because mid() reads a
  // length of -1 as all the rest.
  choice.ids = choice.ids.mid(0, std::max(0, target));
  return choice;
}

int MemoryRules::columns(int pair_count) { return LevelFactory::memory_columns(pair_count); }

int MemoryRules::rows(int card_count, int column_count) {
  if (column_count <= 0) return 0;
  // Rounds up: 10 cards in 4 columns make 13 / 4 = 3 rows.
  return (card_count + column_count - 1) / column_count;
}

int MemoryRules::card_side(int column_count, int row_count) {
  if (column_count <= 0 || row_count <= 0) return int(MAX_SIDE);
  // Six columns and two rows give 227 across and 348.5 down, so the side is 227; rounding down
  // keeps the grid inside the board.
  const double across = (BOARD.width() - GAP * (column_count - 1)) / column_count;
  const double down = (BOARD.height() - GAP * (row_count - 1)) / row_count;
  return int(std::floor(std::min({MAX_SIDE, across, down})));
}

QList<QRectF> MemoryRules::card_rects(int card_count, int column_count) {
  QList<QRectF> rects;
  const int row_count = rows(card_count, column_count);
  if (row_count == 0) return rects;
  const double side = card_side(column_count, row_count);
  const double height = row_count * side + (row_count - 1) * GAP;
  const double top = BOARD.top() + (BOARD.height() - height) / 2;
  for (int row = 0; row < row_count; ++row) {
    // The last row takes what is left, 2 of 10 cards in 4 columns, and is centred by its own
    // width.
    const int in_row = std::min(column_count, card_count - row * column_count);
    const double width = in_row * side + (in_row - 1) * GAP;
    const double left = BOARD.left() + (BOARD.width() - width) / 2;
    for (int k = 0; k < in_row; ++k)
      rects.append(QRectF(left + k * (side + GAP), top + row * (side + GAP), side, side));
  }
  return rects;
}

int MemoryRules::preview_seconds(int card_count, bool easy) {
  // 12 cards give 4 + 3 = 7 seconds, or 10 in easy play.
  const int seconds = 4 + (card_count + 3) / 4 + (easy ? EASY_PREVIEW_EXTRA : 0);
  return std::clamp(seconds, MIN_PREVIEW_SECONDS, MAX_PREVIEW_SECONDS);
}

void MemoryRules::reset(int player_count, bool is_cooperative, int pair_count) {
  // The clamp leaves at least one score, which winner_text() relies on when it takes the largest
  // without checking for an empty list.
  scores = QList<int>(std::clamp(player_count, 1, 3), 0);
  player = 0;
  together = is_cooperative;
  pairs = pair_count;
  found = 0;
}

void MemoryRules::pair_found() {
  ++found;
  ++scores[together ? 0 : player];
}

void MemoryRules::pass_turn() {
  if (scores.size() > 1) player = (player + 1) % scores.size();
}

QString MemoryRules::turn_instruction() const {
  if (scores.size() <= 1) return tr("Открой две одинаковые карточки");
  return tr("Ход игрока %1 — открой две карточки").arg(player + 1);
}

QString MemoryRules::player_entry(int index) const {
  const QString marker = index == player ? "▶ " : "";
  // In a team the count is the whole team's, whichever entry asks.
  if (together) return marker + tr("Команда • %n пар", nullptr, found);
  return marker + tr("Игрок %1 • %n пар", nullptr, score(index)).arg(index + 1);
}

QString MemoryRules::mode_button_text(const QString& mode) const {
  if (mode == "solo") return tr("Играю в одиночку");
  if (mode == "duo") return tr("Вдвоём  •  ход игрока %1").arg(player + 1);
  if (mode == "trio") return tr("Втроём  •  ход игрока %1").arg(player + 1);
  return tr("Выбрать режим");
}

QString MemoryRules::winner_text() const {
  const int best = *std::max_element(scores.begin(), scores.end());
  QStringList leaders;
  // Scores of 3, 1 and 3 leave players 1 and 3 as leaders, which makes a draw; a lone leader wins.
  for (int k = 0; k < scores.size(); ++k)
    if (scores[k] == best) leaders.append(QString::number(k + 1));
  if (leaders.size() == 1) return tr("Победил игрок %1!").arg(leaders.first());
  return tr("Ничья между игроками %1!").arg(SpokenList::join(leaders));
}

QString MemoryRules::completion_body() const {
  if (scores.size() <= 1) return tr("Молодец! У тебя %n пар лесных друзей.", nullptr, found);
  // A team's pairs all stand on player 1: a score per player would tell the others they
  // found none.
  if (together) return tr("Вместе нашли %n пар лесных друзей!", nullptr, found);
  QStringList entries;
  for (int k = 0; k < scores.size(); ++k) entries.append(tr("Игрок %1 — %2").arg(k + 1).arg(scores[k]));
  return tr("Счёт: %1.  %2").arg(entries.join(", "), winner_text());
}

QString MemoryRules::progress_text() const { return QString("✦  %1/%2").arg(found).arg(pairs); }

QString MemoryRules::preview_panel_text(int pair_count) {
  return tr("Посмотри и запомни %n пар", nullptr, pair_count);
}

QString MemoryRules::preview_line(int pair_count) {
  return tr("Посмотри и запомни %n пар лесных друзей.", nullptr, pair_count);
}

QString MemoryRules::countdown_line(int seconds) {
  return tr("Запоминай. Карточки спрячутся через %n секунд.", nullptr, seconds);
}

QString MemoryRules::countdown_panel_text(int seconds) {
  return tr("Запоминай! Карточки спрячутся через %1").arg(seconds);
}

QString MemoryRules::all_levels_title(int level_count) {
  return tr("Все %n уровней пройдены!", nullptr, level_count);
}
