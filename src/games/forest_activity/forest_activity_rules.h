#pragma once
// The rules of the beaver's workshop, the owl's orchestra and the rabbit's garden, apart from
// their screen: how big each level is, where the workshop's places and boards lie, which
// place a dropped board is judged against, which notes a melody has, what a tool does to a
// bed, and the samples of the four generated notes. Levels repeat in a cycle of twelve.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>
#include <vector>

namespace ForestActivityRules {

enum class Game { Workshop, Orchestra, Garden };

inline constexpr int CYCLE = 12;
// The game a screen plays, from its path: "garden", else "orchestra", else the workshop.
Game game_for_path(const QString& path);
QString game_id(Game game);
// Any index into the cycle 0..11 (negative ones too).
int cycle_index(int level_index);

// ---- Workshop ----
inline constexpr double BOARD_THICKNESS = 48;
inline constexpr double SPARE_LENGTH = 105;
inline constexpr double DROP_REACH = 130;
// Places stand so far apart that a point is never within reach of two of them.
inline constexpr double PLACE_CENTRE_DISTANCE = 2 * DROP_REACH;
inline constexpr double PLACE_GAP = 40;
inline constexpr double BOARD_GAP = 34;
inline constexpr double PLACE_ROW_Y = 395;    // centre line of the places
inline constexpr double BOARD_ROW_Y = 704;    // centre line of the lying boards
inline constexpr double ROW_CENTRE_X = 960;   // the construction's middle
inline constexpr double TRAY_CENTRE_X = 836;  // the boards' row is centred on the stage

struct Slot {
  double length = 0;
  int quarter = 0;  // 0 lying, 1 standing
  QPointF centre;
};
struct Board {
  double length = 0;
  QPointF centre;  // where it lies at first (lying)
};

int workshop_count(int level_index, bool easy);
// Even levels indices (levels 1, 3, 5 ...) build a bridge, odd ones a little house.
bool builds_bridge(int level_index);
std::vector<Slot> workshop_slots(int level_index, bool easy);
// One board per place, with its length, and the spare that fits nowhere, last.
std::vector<Board> workshop_boards(const std::vector<Slot>& places);
// The rectangle a bar of this length and quarter covers around its centre.
QRectF bar_rect(double length, int quarter, const QPointF& centre);

enum class Drop { NoPlace, Wrong, Fits };
struct DropResult {
  Drop outcome = Drop::NoPlace;
  int slot = -1;  // the place that decided, -1 for none
};
// The first place in order that is not done and whose centre lies within DROP_REACH of
// `point` decides: the board fits only when its length and quarter are the place's.
DropResult judge_drop(const std::vector<Slot>& places, const std::vector<bool>& done, double board_length,
                      int board_quarter, const QPointF& point);

// ---- Orchestra ----
inline constexpr int NOTE_COUNT = 4;
inline constexpr int MAX_MELODY = 32;
inline constexpr double NOTE_SPACING = 0.6;
inline constexpr int SAMPLE_RATE = 22050;
inline constexpr double NOTE_SECONDS = 0.42;
inline constexpr double RISE_SECONDS = 0.015;
inline constexpr double OVERTONE = 0.24;
inline constexpr double AMPLITUDE = 12500;
inline constexpr double FREQUENCIES[NOTE_COUNT] = {261.63, 329.63, 392.0, 523.25};
// The name sung for a note ("ДО"), in the language of the moment; empty past the four notes.
QString note_name(int note);

int melody_length(int level_index, bool easy);
QVector<int> melody(int level_index, bool easy);
// The number of samples of a note: int(22050 x 0.42).
int note_samples();
// A note's samples: a tone with its octave overtone, a 15 ms rise and a quadratic fade.
std::vector<qint16> note_wave(double frequency);
// The own melody with one more note; at MAX_MELODY notes it stays as it is.
QVector<int> with_note(const QVector<int>& recording, int note);

// ---- Garden ----
enum Crop { Empty = 0, Sown = 1, Watered = 2, Growing = 3, Ripe = 4, Harvested = 5 };
enum Tool { CarrotSeeds = 0, FlowerSeeds = 1, Water = 2, Sunshine = 3, Harvest = 4 };
inline constexpr int TOOL_COUNT = 5;
inline constexpr double RIPE_SECONDS = 2.5;

int garden_count(int level_index, bool easy);
// The crop bed i wants: 0 carrot, 1 flower, alternating along the beds.
int target_crop(int bed, int level_index);
// The bed's state after the tool, or -1 when the tool does not fit the bed now.
int apply_tool(int state, int tool, int target);
// The tool a bed needs next.
int needed_tool(int state, int target);
double plant_scale(double growth);
int bed_font_size(double growth);

}  // namespace ForestActivityRules
