#pragma once
// Forest trails (screen scenes/forest_trails, game "trails"): a sandy path winds across a
// meadow from a stump to a little house. The child holds the rabbit with a finger or the
// mouse and leads it along the light path; it only walks forward and only while the finger
// stays on the path. Three apples lie on the way; the house completes the level. A child
// who pauses sees a butterfly ahead on the path showing the way.

#include <QList>
#include <QPointF>
#include <QPointer>

#include "games/trails/trail_path.h"
#include "kit/button.h"
#include "kit/label.h"
#include "kit/mini_game_screen.h"
#include "kit/modal_overlay.h"
#include "kit/picture.h"
#include "kit/stage_item.h"

struct PointerEvent;

class TrailsScreen : public MiniGameScreen {
  Q_OBJECT
  Q_PROPERTY(double travelled READ travelled_distance)
  Q_PROPERTY(double path_length READ path_length)
  Q_PROPERTY(double path_width READ width)
  Q_PROPERTY(bool dragging READ is_dragging)
  Q_PROPERTY(QString instruction READ instruction_text)

 public:
  static inline const QString LEVEL_FILE = "data/trail_levels.json";
  // What each level's numbers can be on this screen.
  static inline const QList<LevelChecker::Rule> LEVEL_RULES = {
      {"width", LevelChecker::Kind::Number, 48, 200},
      {"points", LevelChecker::Kind::Points},
      {"branches", LevelChecker::Kind::PointLists, 0, 6},
  };
  static inline const QString MEADOW = "assets/backgrounds/spring-flower-meadow.png";
  static inline const QString STUMP = "assets/library/trees/hollow-stump.png";
  static inline const QString FLOWERS = "assets/library/plants/wildflower-patch.png";
  static inline const QString APPLE = "assets/meadow/paper-apple-v1.png";
  static inline const QString BUTTERFLY = "assets/animal_library/small_creatures/blue-butterfly.png";
  static inline const QString RABBIT = "assets/animal_library/mammals/rabbit.png";
  static inline const QString WAIT_TEXT = "Зайчик подождёт. Возьми его и продолжай по дорожке";
  static inline const QString HOME_TEXT = "Зайчик дома! Спасибо за помощь!";
  static constexpr const char* APPLE_TEXT = QT_TR_NOOP("Есть яблочко!");
  static constexpr double DEFAULT_WIDTH = 112;
  static constexpr double GRAB_RADIUS = 100;
  static constexpr double GRAB_RISE = 35;  // the grab circle is centred this far above the feet
  static constexpr double WALK_STEP = 10;
  static constexpr double APPLE_REACH = 20;
  static constexpr double HOME_REACH = 32;
  static constexpr double WALKING_AFTER = 10;
  static constexpr double GUIDE_AFTER_IDLE = 4;
  static constexpr double GUIDE_FADE_RATE = 2;
  static constexpr double GUIDE_AHEAD = 120;
  static constexpr double REPEAT_IDLE = 5;
  static constexpr QSizeF RABBIT_SIZE{132, 144};
  static constexpr QPointF RABBIT_FEET{66, 118};
  static constexpr QSizeF APPLE_SIZE{64, 64};
  static constexpr QPointF APPLE_ANCHOR{32, 42};
  static constexpr QSizeF GUIDE_SIZE{80, 80};
  static constexpr QPointF HOUSE_OFFSET{-86, -114};
  static constexpr double HOUSE_SCALE = 0.62;

  // Who walks the trail: its picture and the forms of its name that the texts need, each
  // translated where it is used (in English every form is "the bunny", the pronoun "him").
  struct Walker {
    QString picture;
    const char* name;       // "зайчик": who waits, who is home
    const char* whom;       // "зайчика": lead whom
    const char* to_whom;    // "зайчику"
    const char* with_whom;  // "зайчиком"
    const char* pronoun;    // "его": take whom again
  };
  static inline const Walker RABBIT_WALKER{RABBIT,
                                           QT_TR_NOOP("зайчик"),
                                           QT_TR_NOOP("зайчика"),
                                           QT_TR_NOOP("зайчику"),
                                           QT_TR_NOOP("зайчиком"),
                                           QT_TR_NOOP("его")};

  explicit TrailsScreen(App& app);
  ~TrailsScreen() override;

  // Read by name.
  const QList<QPointF>& points() const { return path.points(); }
  const QList<double>& distances() const { return path.distances(); }
  double path_length() const { return path.path_length(); }
  double width() const { return path_width; }
  double travelled_distance() const { return travelled; }
  bool is_dragging() const { return dragging; }
  QString instruction_text() const { return instruction; }
  Picture* actor() const { return rabbit; }
  Picture* guide() const { return butterfly; }
  const QList<QPointer<Picture>>& berries() const { return apples; }
  int collected_count() const { return collected; }
  bool is_finished() const { return finished; }
  Label* counter() const { return counter_line; }
  Label* status() const { return status_line; }
  QGraphicsObject* complete_panel() const override { return complete_card; }
  QPointF _point_at(double distance) const { return path._point_at(distance); }
  const QList<double>& berry_distances() const { return apple_distances; }
  const Walker& walker() const { return walker_info; }

  // Written by the mechanics extension: a wider corridor, a route with a detour and the
  // apples' distances along it, the rabbit moved on, and another walker with its own name
  // in every text (the level's task too).
  void set_path_width(double width) { path_width = width; }
  void set_route(const QList<QPointF>& points, const QList<double>& distances);
  void set_berry_distance(int index, double distance);
  void set_travelled(double distance);
  void set_walker(const Walker& walker);
  QString wait_text() const;
  QString home_text() const;
  QString home_title() const;
  // The bottom line as the walk stands: apples and what to do next.
  void refresh_counter();

  QString current_task() const override { return instruction; }
  // The task is said once the extension has chosen the walker, so it names the right one.
  void _refresh_mechanics() override;
  HelpTarget highlight_target() const override { return {rabbit, {}}; }
  // By keys: the walker is picked up and led along the path to the next apples and home.
  QList<QGraphicsObject*> drag_items() const override;
  QList<DropPlace> drop_places(QGraphicsObject* item) const override;
  bool idle_hints() const override { return true; }
  void process(double dt) override;

  // Pointer handling in stage points (the watcher converts window points).
  bool _grab(const QPointF& point);
  void _move(const QPointF& point);
  void _release();

 protected:
  void build_layers(StageItem* stage) override;
  void build_hud(QGraphicsObject* hud) override;
  void clear_level() override;
  void build_level(const QJsonObject& level) override;

 private:
  bool watch(const PointerEvent& event);
  // False when the walker cannot get there: off the path, or (`obstacle`) in front of one.
  bool _advance(const QPointF& q, bool* obstacle = nullptr);
  bool blocked(double candidate) const;
  void place_rabbit();
  void finish();
  void build_completion_card();
  void place_flowers();
  QString named(const QString& text) const;

  TrailPath path;
  double path_width = DEFAULT_WIDTH;
  double travelled = 0;
  bool dragging = false;
  int touch_id = -1;
  QPointF pointer_offset;
  QPointF previous_pointer;
  double idle = 0;
  double elapsed = 0;
  int collected = 0;
  bool finished = false;
  QString instruction;
  QString level_task;
  Walker walker_info = RABBIT_WALKER;

  QPointer<StageItem> drawing_layer;
  QPointer<Picture> rabbit;
  QPointer<Picture> butterfly;
  QList<QPointer<Picture>> apples;
  QList<double> apple_distances;
  QPointer<Label> status_line;
  QPointer<Label> counter_line;
  QPointer<ModalOverlay> complete_card;
  QPointer<Label> complete_title;
};
