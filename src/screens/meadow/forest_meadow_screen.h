#pragma once
// The child's meadow (screen scenes/forest_meadow, voice key "forest_meadow"): the house,
// the stump, the rabbit, the bridge and the picnic (faint until earned), every decoration
// the child has won and every coloured animal sent here, all gently swaying.
//
// The meadow keeps nothing itself: it is built from the journey and the progress store on
// every visit, and every change goes to the journey at once. Earned gifts are offered in a
// panel above everything; choosing one claims it and opens the meadow again. In the arrange
// mode (off on every visit) decorations follow the finger; the journey clamps the stored
// centre, while the decoration stays where it was dropped until the next visit.
// "Сменить цвет" steps the selected decoration through the palette in place, keeping it
// selected, so a child can press it again and again. The keys carry a decoration in the
// arrange mode to one of a grid of places (`MeadowPlace_<row><column>`) spread over where the
// journey lets a decoration stand; it is stored as a finger's drop there is.

#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QPointer>

#include "engine/screen.h"

class Button;
class ForestProps;
class Label;
class MeadowOrnament;
class MeadowRewardPanel;
class Picture;
class StageItem;

class ForestMeadowScreen : public Screen {
  Q_OBJECT
  Q_PROPERTY(bool editor READ editor)
  Q_PROPERTY(QString selected READ selected)

 public:
  static inline const QString SCENE = "scenes/forest_meadow";
  static inline const QString BACKGROUND = "assets/backgrounds/forest-stream.png";
  static inline const QString STUMP_PICTURE = "assets/library/trees/hollow-stump.png";
  static inline const QString RABBIT_PICTURE = "assets/animal_library/mammals/rabbit.png";
  static inline const QString LEVEL_FILE = "data/coloring_levels.json";
  static constexpr QPointF HELP_POSITION{1450, 155};

  static inline const QString TITLE = QT_TR_NOOP("МОЯ ЛЕСНАЯ ПОЛЯНА");
  static inline const QString SUBTITLE = QT_TR_NOOP("Твои украшения и раскрашенные друзья");
  static inline const QString HINT =
      QT_TR_NOOP("Нажми на украшение — оно оживёт. Кнопка «Расставить» позволяет двигать предметы.");
  static inline const QString EDITOR_ON_HINT = QT_TR_NOOP("Перетаскивай украшения пальцем");
  static inline const QString EDITOR_OFF_HINT = QT_TR_NOOP("Нажми на предмет, чтобы оживить его");
  static inline const QString SELECT_FIRST_HINT = QT_TR_NOOP("Сначала нажми на украшение");
  static inline const QString GREETING =
      QT_TR_NOOP("Это твоя поляна. Раскрашенные друзья и выбранные украшения живут здесь.");
  static inline const QString REWARD_SPOKEN = QT_TR_NOOP("Тебе подарок! Выбери украшение по картинке.");

  static constexpr QPointF HOUSE_AT{1100, 445};
  static constexpr double HOUSE_SCALE = 0.9;
  static constexpr QPointF BRIDGE_AT{1280, 650};
  static constexpr double BRIDGE_SCALE = 0.75;
  static constexpr double BRIDGE_FAINT = 0.3;
  static constexpr QPointF PICNIC_AT{780, 680};
  static constexpr double PICNIC_SCALE = 0.65;
  static constexpr double PICNIC_FAINT = 0.25;
  static constexpr int ARRANGE_COLUMNS = 5;
  static constexpr int ARRANGE_ROWS = 3;

  explicit ForestMeadowScreen(App& app);
  ~ForestMeadowScreen() override;

  void ready() override;
  void process(double dt) override;
  QGraphicsObject* stage() const override;
  QJsonArray levels() const override { return level_list; }
  QString current_task() const override;
  HelpTarget highlight_target() const override;
  QList<QGraphicsObject*> drag_items() const override;
  QList<DropPlace> drop_places(QGraphicsObject* item) const override;

  bool editor() const { return editor_on; }
  QString selected() const { return selected_kind; }
  double time() const { return elapsed; }
  Label* message() const;
  MeadowRewardPanel* reward_panel() const;
  // The coloring levels standing on the meadow, in the order shown.
  const QList<int>& resident_levels() const { return residents_shown; }
  // The swaying pictures: the rabbit, then the residents.
  QList<QGraphicsObject*> animated() const;
  MeadowOrnament* decoration(const QString& kind) const { return ornaments.value(kind); }

  // The buttons' actions.
  void _toggle_editor();
  void _change_color();

 private:
  void build_header();
  void build_scenery();
  void build_decorations();
  void build_residents();
  void build_buttons();
  void offer_rewards();
  void add_swaying(Picture* picture);
  bool can_drag() const;
  void select(const QString& kind, const QString& line);
  // The hint line, also spoken.
  void tell(const QString& line);
  void claim(const QString& kind);

  QJsonArray level_list;
  QPointer<StageItem> stage_item;
  QPointer<StageItem> decoration_layer;
  QPointer<StageItem> resident_layer;
  QPointer<Label> message_label;
  QPointer<Button> editor_button;
  QPointer<MeadowRewardPanel> panel;
  QMap<QString, MeadowOrnament*> ornaments;
  QList<QPointer<Picture>> swaying;
  QList<int> residents_shown;
  QString selected_kind;
  bool editor_on = false;
  double elapsed = 0.0;
};
