#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

class Button;
class Label;
class Panel;
class QGraphicsItem;
class QGraphicsRectItem;
class StageItem;

// The 2D overlay over the runner's 3D view: the top bar (home, title, stretch name, distance
// with its bar, the two counters, pause), the hint line, the four touch buttons and the key
// help, and one centred dialog that is the start menu, the pause, the rescue and the result.
// It keeps no game state: it reports presses through its events and shows what the run
// controller tells it. Its buttons never take the keyboard focus.
class TinkuliRunnerHud : public QObject {
  Q_OBJECT

 public:
  static constexpr double PROGRESS_MAX = 200.0;
  // The route holds 49 leaves; counts past this are written when they come.
  static constexpr int COUNTED_LEAVES = 60;
  static constexpr double PULSE_RATE = 2.0;  // beats a second
  static constexpr double PULSE_GROWTH = 0.12;

  explicit TinkuliRunnerHud(bool phone, QObject* parent = nullptr);

  // Creates every element under a new full-stage root item of the given parent.
  void build(QGraphicsItem* parent);
  void show_modal(const QString& mode, int leaves = 0, int seeds = 0, const QString& message = {});
  void hide_modal();
  void update_hud(double distance, int leaves, int seeds, const QString& section, const QString& hint);
  // The touch buttons of those names beat gently for a while (their dump state "pulsing"),
  // to show the child which one passes what comes; a new pulse ends the last one.
  void pulse(const QStringList& names, double seconds);
  void stop_pulse();
  // Called every frame with its time.
  void animate(double dt);
  const std::vector<Button*>& pulsing_buttons() const { return pulsing; }

  static QString distance_text(double distance);
  static QString leaves_text(int leaves);
  static QString seeds_text(int seeds);
  bool modal_shown() const;
  QString modal_mode() const { return mode; }
  double progress_value() const { return progress_value_now; }

  StageItem* root = nullptr;
  QGraphicsRectItem* modal_shade = nullptr;
  Panel* modal = nullptr;
  Label* heading = nullptr;
  Label* description = nullptr;
  Button* primary = nullptr;
  Button* secondary = nullptr;
  Label* distance_label = nullptr;
  Panel* progress = nullptr;
  Panel* progress_fill = nullptr;
  Label* leaves_label = nullptr;
  Label* seeds_label = nullptr;
  Label* section_label = nullptr;
  Label* hint_label = nullptr;
  Label* key_help = nullptr;
  Button* home_button = nullptr;
  Button* pause_button = nullptr;
  QGraphicsItem* touch_controls = nullptr;

 signals:
  void start_requested();
  void menu_requested();
  void pause_requested();
  void retry_requested();
  void lane_requested(int direction);
  void jump_requested();
  void slide_requested();
  void exit_requested();

 private:
  void primary_pressed();

  bool phone;
  QString mode = "menu";
  double progress_value_now = 0.0;
  // The last texts set, so that a frame that changes nothing repaints nothing.
  int shown_metres = -1, shown_leaves = -1, shown_seeds = -1;
  // The distance and counter texts, made once by build().
  std::vector<QString> distance_texts, leaves_texts, seeds_texts;
  QString spare_text;
  std::vector<Button*> touch_buttons, pulsing;
  double pulse_left = 0.0, pulse_age = 0.0;
  const QString& text_of(const std::vector<QString>& made, int index, QString (*make)(int));
};
