#pragma once
// The coloring book (screen scenes/coloring_book, voice key "coloring_book"): one line-art
// page at a time. The child picks one of 18 colours and taps or strokes the picture; every
// region under the finger is filled whole. A touch forgives: on a line or just beside the
// drawing the nearest region is taken, and a small region close by wins over the large one
// under the finger. Every change is handed to the progress store, which writes it shortly
// after, so the page looks the same when the child comes back. "✨ Оживить" completes the
// level and brings the animal to life: a puppet on the first five pages, the living page on
// the later ones; "Следующая  ›" goes on to the next page.
//
// A page whose region map is missing or of another size, or whose run file is damaged,
// still opens: the map is scanned where there is one, and one line is logged.

#include <QColor>
#include <QList>
#include <QPointer>
#include <QVariantList>

#include "engine/pointer_event.h"
#include "games/coloring/coloring_canvas.h"
#include "games/coloring/coloring_regions.h"
#include "kit/mini_game_screen.h"

class Button;
class ColoringPageItem;
class ColoringLifeOverlay;
class Label;
class Tween;

class ColoringScreen : public MiniGameScreen {
  Q_OBJECT
  Q_PROPERTY(QColor selected_color READ selected_color)
  Q_PROPERTY(int selected_color_index READ selected_color_index)
  Q_PROPERTY(bool input_locked READ input_locked)
  Q_PROPERTY(QVariantList palette_buttons READ palette_button_list)
  Q_PROPERTY(QObject* puppet_view READ puppet_view)

 public:
  static inline const QString LEVEL_FILE = "data/coloring_levels.json";
  static inline const QString MEADOW = "assets/backgrounds/spring-flower-meadow.png";
  static inline const QString ALBUM_SCENE = "scenes/coloring_album";
  static constexpr QRectF PAGE_RECT{42, 170, 1098, 618};
  static constexpr double DRAG_SAMPLE_SPACING_PX = 12.0;
  static constexpr int PUPPET_LEVELS = 5;
  static inline const QStringList COLORS = {"#ed5a54", "#f58b3a", "#f6c945", "#fff18a", "#9bd45b", "#4aae63",
                                            "#53d4b5", "#56b8dc", "#3976cf", "#7857c8", "#a66bd1", "#ed82be",
                                            "#f5b1a5", "#a86f48", "#dec09a", "#8c929b", "#41474f", "#fffdf4"};
  static constexpr const char* ANIMATE_TEXT = QT_TR_NOOP("✨ Оживить");
  static constexpr const char* NEXT_TEXT = QT_TR_NOOP("Следующая  ›");
  static constexpr const char* FREE_TEXT = QT_TR_NOOP("ТВОРИ СВОБОДНО");
  static constexpr const char* PUPPET_LINE =
      QT_TR_NOOP("Когда раскрасишь, нажми Оживить, и зверёк задвигается.");
  static constexpr double POP_SCALE = 1.025;
  static constexpr double POP_GROW_SECONDS = 0.1;
  static constexpr double POP_SETTLE_SECONDS = 0.13;
  static constexpr double BOUNCE_DEGREES = 1.2;
  static constexpr double QA_COLOR_WAIT = 1.2;
  static constexpr double QA_ANIMATE_WAIT = 0.8;

  explicit ColoringScreen(App& app);
  ~ColoringScreen() override;

  QColor selected_color() const { return selected; }
  int selected_color_index() const { return selected_index; }
  bool input_locked() const { return locked; }
  QVariantList palette_button_list() const;
  const QList<Button*>& palette_buttons() const { return swatches; }
  QGraphicsObject* puppet_view() const override;

  const ColoringRegions& regions() const { return page_regions; }
  const ColoringCanvas& canvas() const { return page_canvas; }
  ColoringPageItem* page_item() const;
  QString progress_text() const;
  QString header_text() const;

  HelpTarget highlight_target() const override;
  bool idle_hints() const override { return true; }
  // By keys: every region of the page is a place a tap paints.
  QList<DropPlace> key_places() const override;
  bool handle_back() override;

  // The child's actions, as the controls run them.
  void select_color(int index);
  void paint_segment(QPointF from, QPointF to, bool feedback);
  void start_gesture();
  void undo();
  void bring_to_life();
  void next_page();
  int _region_id_near_page_position(QPointF p) const;

 protected:
  void build_layers(StageItem* stage) override;
  void build_hud(QGraphicsObject* hud) override;
  void clear_level() override;
  void build_level(const QJsonObject& level) override;
  void apply_test_switches() override;

 private:
  bool on_pointer(const PointerEvent& event);
  bool paints_at(const QPointF& window_point) const;
  void end_stroke();
  void load_page(const QString& texture);
  void show_page();
  void refresh_progress();
  void save_page();
  void complete_page();
  void pop();
  void bounce();
  void stop_page_animation();
  void close_preview();

  ColoringRegions page_regions;
  ColoringCanvas page_canvas;
  bool no_save = false;
  bool locked = false;
  QColor selected;
  int selected_index = 0;
  int _active_paint_touch_id = -1;
  bool _mouse_painting = false;
  QPointF last_paint;
  bool has_last_paint = false;

  QPointer<ColoringPageItem> page;
  QPointer<Label> level_label;
  QPointer<Label> task_line;
  QPointer<Label> progress_line;
  QList<Button*> swatches;
  QPointer<Button> undo_button;
  QPointer<Button> album_button;
  QPointer<Button> animate_button;
  QPointer<Button> next_button;
  QPointer<ColoringLifeOverlay> preview;
  QPointer<Tween> page_animation;
};
