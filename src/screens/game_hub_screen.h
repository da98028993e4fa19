#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "engine/pointer_event.h"
#include "engine/screen.h"
#include "screens/hub_card_tap.h"
#include "screens/hub_swipe.h"

class Button;
class HubCard;
class Label;
class Picture;
class QGraphicsRectItem;
class StageItem;
class Tween;

// The app's main menu: the games as large picture cards, three to a page, paged by arrows,
// swipes and arrow keys, with the journey's entries and the music, sound and hint switches
// around them. Its page survives in the progress store; everything else is rebuilt on
// every visit.
class GameHubScreen : public Screen {
  Q_OBJECT
  Q_PROPERTY(int page_index READ page_index)

 public:
  static constexpr int CARDS_PER_PAGE = 3;
  static constexpr double CARD_GAP = 32.0;
  static constexpr double CARD_TOP = 132.0;
  static constexpr double PAGE_SLIDE = 55.0;       // how far a new page slides in from
  static constexpr double PAGE_SLIDE_TIME = 0.24;  // seconds
  static constexpr double PAGE_FADE_FROM = 0.25;
  static constexpr double CAPTURE_WAIT = 0.45;
  double capture_wait() const override { return CAPTURE_WAIT; }
  static inline const QPointF HELP_POSITION{32, 850};
  static inline const QColor CAMERA_ACCENT{"#9a6fd2"};
  static inline const QString CAMERA_SCENE = "scenes/magic_camera";

  explicit GameHubScreen(App& app);
  ~GameHubScreen() override;

  void ready() override;
  // Nothing here moves but by tweens, which keep the frames coming by themselves.
  bool wants_frames() const override { return false; }
  void resized(const QSizeF& window) override;
  bool key_pressed(QKeyEvent* event) override;
  QGraphicsObject* stage() const override;
  QString _direct_game_scene() const override;

  int page_index() const { return page; }
  // The cards shown now, in their order on the page.
  QList<HubCard*> cards() const;

  void _show_page(int new_page, int direction);
  void _continue_game(const QString& game_id);
  void _open_game(const QString& game_id);

 private:
  void build();
  void build_header();
  void build_footer();
  void build_cards();
  HubCard* build_card(const QString& game_id, const QPointF& position);
  // A named menu button on the stage, in the hub's bold lettering.
  Button* hub_button(const QString& name, const QString& text, const QRectF& rect, const QColor& color,
                     std::function<void()> action, double font_size = 25);
  void open_screen(const QString& scene);
  void refresh_switches();
  void refresh_page_markers();
  void toggle_music();
  void toggle_sound();
  void toggle_hints();
  QString progress_line(const QString& game_id);

  bool on_pointer(const PointerEvent& event);
  QString card_under(const QPointF& window_pos, bool outside_buttons) const;

  QPointer<StageItem> stage_item;
  QGraphicsRectItem* backdrop = nullptr;  // dark green, for where no picture is drawn
  QPointer<Picture> cover;
  QGraphicsRectItem* wash = nullptr;
  QPointer<StageItem> card_row;
  QList<QPointer<HubCard>> shown_cards;
  QPointer<Label> page_label;
  QPointer<Label> page_dots;
  QPointer<Button> music_button;
  QPointer<Button> sound_button;
  QPointer<Button> hints_button;
  QPointer<Tween> page_animation;
  QString direct_scene;
  int page = 0;
  HubSwipe swipe;
  HubCardTap card_tap;
};
