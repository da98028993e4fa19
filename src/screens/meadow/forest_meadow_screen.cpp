/*
 * Builds the meadow from the journey and the progress store, then keeps it swaying and answers
 * presses, drags and the bottom buttons. ready() puts the scenery, residents, decorations and
 * controls on one stage, with z values setting what covers what. Presses and finished drag setups
 * share select() and tell(), which keep the selection, the hint line and the voice in step. Moves
 * and colours are written to the journey as they happen, while claiming a gift reopens the whole
 * screen.
 */
#include "screens/meadow/forest_meadow_screen.h"

#include <QtMath>

#include "engine/app.h"
#include "engine/json_file.h"
#include "engine/screen_host.h"
#include "kit/button.h"
#include "kit/feedback_sound.h"
#include "kit/forest_drag_item.h"
#include "kit/forest_props.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/modal_overlay.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/stage_item.h"
#include "screens/meadow/meadow_ornament.h"
#include "screens/meadow/meadow_resident_art.h"
#include "screens/meadow/meadow_reward_panel.h"
#include "screens/meadow/meadow_rules.h"
#include "services/forest_journey.h"
#include "services/music_manager.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"

namespace {

const QString HUB_SCENE = "scenes/game_hub";
const QString ALBUM_SCENE = "scenes/coloring_album";
const QString ADVENTURE_SCENE = "scenes/forest_adventure";

const QColor HEADER_PAPER("#fff8e6");
const QColor HINT_PAPER("#fffbea");
const QColor HUB_COLOR("#dceac6");
const QColor ALBUM_COLOR("#f3d27c");
const QColor ADVENTURE_COLOR("#a5ca75");
const QColor EDITOR_COLOR("#f4d58a");
const QColor EDITOR_ON_COLOR("#abd17b");
const QColor COLOR_COLOR("#e6b9cf");
const QColor CONTINUE_COLOR("#efd785");
const QColor SOFT_INK("#4f6f61");

// Places and sizes here are in stage coordinates, as are the rectangles given to the build
// methods.
constexpr QRectF HINT_AREA{280, 154, 1120, 88};
constexpr QRectF STUMP_AREA{36, 560, 250, 230};
constexpr QRectF RABBIT_AREA{1400, 420, 170, 200};
constexpr double BUTTONS_TOP = 846;
constexpr QSizeF BUTTON_SIZE{320, 80};
constexpr double BUTTON_GAP = 36;

// Drawing order on the stage.
constexpr double SCENERY_Z = 1;
// Residents and decorations sit in layers of their own. A z value inside a layer orders its own
// children, so a resident in a front row still stays behind the decorations.
constexpr double RESIDENTS_Z = 2;
constexpr double DECORATIONS_Z = 3;
constexpr double CONTROLS_Z = 5;

}  // namespace

ForestMeadowScreen::ForestMeadowScreen(App& app) : Screen(app, SCENE) {}

ForestMeadowScreen::~ForestMeadowScreen() = default;

QGraphicsObject* ForestMeadowScreen::stage() const { return stage_item; }

Label* ForestMeadowScreen::message() const { return message_label; }

MeadowRewardPanel* ForestMeadowScreen::reward_panel() const { return panel; }

// The stage comes first because the build methods parent their items to it, and the level list
// must be read before build_residents() looks levels up in it. Scenery goes before residents so
// that the rabbit is the first swaying picture, the order animated() promises. A level file that
// yields no "levels" array leaves the list empty.
void ForestMeadowScreen::ready() {
  App& a = app();
  a.loop().defer(this, [this] { app().voice().install_help(this, HELP_POSITION); });
  stage_item = ForestUI::stage(this, BACKGROUND);
  a.music().play_main_theme();
  level_list = JsonFile::read(LEVEL_FILE).object().value("levels").toArray();

  build_header();
  build_scenery();
  build_residents();
  build_decorations();
  build_buttons();
  offer_rewards();
  // The texts are marked for translation in the header and translated here at the moment of use,
  // so tr() must be given exactly the marked text.
  a.voice().say(this, tr(qUtf8Printable(GREETING)));
}

void ForestMeadowScreen::build_header() {
  auto* header = ForestUI::panel(stage_item, QRectF(20, 16, 1632, 128), HEADER_PAPER);
  header->setObjectName("MeadowHeader");
  header->setZValue(CONTROLS_Z);
  Button* hub = ForestUI::button(
      stage_item, tr("‹ Все игры"), QRectF(40, 40, 230, 80), [this] { app().host().change_to(HUB_SCENE); },
      HUB_COLOR, 28);
  hub->setObjectName("AllGamesButton");
  auto* title = ForestUI::label(stage_item, tr(qUtf8Printable(TITLE)), QRectF(300, 30, 1072, 60), 46);
  title->setObjectName("MeadowTitle");
  title->set_font(GameFont::game(46, true));
  auto* line =
      ForestUI::label(stage_item, tr(qUtf8Printable(SUBTITLE)), QRectF(300, 88, 1072, 40), 26, SOFT_INK);
  line->setObjectName("MeadowLine");
  Button* album = ForestUI::button(
      stage_item, tr("Альбом"), QRectF(1402, 40, 230, 80), [this] { app().host().change_to(ALBUM_SCENE); },
      ALBUM_COLOR, 30);
  album->setObjectName("AlbumButton");
  // These share the header panel's z value. Siblings of equal z are drawn in the order they were
  // added, so the panel has to be created before them or it would cover them.
  for (QGraphicsObject* item : std::initializer_list<QGraphicsObject*>{hub, title, line, album})
    item->setZValue(CONTROLS_Z);
}

void ForestMeadowScreen::build_scenery() {
  auto* house = new ForestProps("house", stage_item);
  house->setObjectName("MeadowHouse");
  house->setPos(HOUSE_AT);
  house->setScale(HOUSE_SCALE);
  house->setZValue(SCENERY_Z);

  auto* stump = ForestUI::picture(stage_item, STUMP_PICTURE, STUMP_AREA);
  stump->setObjectName("MeadowStump");
  stump->setZValue(SCENERY_Z);

  // A reward missing from the map reads as false, so its prop is shown faint. The state property
  // carries the same answer as the opacity in words.
  const QVariantMap rewards = app().progress().meadow_rewards();
  const bool bridge_earned = rewards.value("bridge").toBool();
  auto* bridge = new ForestProps("bridge", stage_item);
  bridge->setObjectName("MeadowBridge");
  bridge->setPos(BRIDGE_AT);
  bridge->setScale(BRIDGE_SCALE);
  bridge->setOpacity(bridge_earned ? 1.0 : BRIDGE_FAINT);
  bridge->setProperty("state", bridge_earned ? "earned" : "faint");
  bridge->setZValue(SCENERY_Z);

  const bool picnic_earned = rewards.value("picnic").toBool();
  auto* picnic = new ForestProps("picnic", stage_item);
  picnic->setObjectName("MeadowPicnic");
  picnic->setPos(PICNIC_AT);
  picnic->setScale(PICNIC_SCALE);
  picnic->setOpacity(picnic_earned ? 1.0 : PICNIC_FAINT);
  picnic->setProperty("state", picnic_earned ? "earned" : "faint");
  picnic->setZValue(SCENERY_Z);

  // The paper is added before the label of the same z value, which keeps the text on top of it.
  auto* paper = ForestUI::panel(stage_item, HINT_AREA, HINT_PAPER);
  paper->setObjectName("MeadowMessagePaper");
  paper->setZValue(CONTROLS_Z);
  message_label =
      ForestUI::label(stage_item, tr(qUtf8Printable(HINT)), HINT_AREA.adjusted(20, 6, -20, -6), 25);
  message_label->setObjectName("MeadowMessage");
  message_label->set_font(GameFont::game(25, true));
  message_label->setZValue(CONTROLS_Z);

  auto* rabbit = ForestUI::picture(stage_item, RABBIT_PICTURE, RABBIT_AREA);
  rabbit->setObjectName("MeadowRabbit");
  rabbit->setZValue(SCENERY_Z);
  add_swaying(rabbit);
}

// Makes an ornament for each kind the journey holds, wired for two ways of touching: a press plays
// and selects it outside the arrange mode, and the drag item takes over inside it. The handlers
// keep a copy of the kind and look the ornament up by it.
void ForestMeadowScreen::build_decorations() {
  decoration_layer = new StageItem(ForestUI::BASE, stage_item);
  decoration_layer->setObjectName("MeadowDecorations");
  decoration_layer->setZValue(DECORATIONS_Z);
  ForestJourney& journey = app().journey();
  // In reward order, so overlapping decorations always stack the same way.
  for (const QString& kind : MeadowRules::KINDS) {
    if (!journey.decorations.contains(kind)) continue;
    const WorldState::Decoration stored = journey.decorations.value(kind);
    auto* ornament = new MeadowOrnament(app().loop(), kind, decoration_layer);
    ornament->setObjectName("Decoration_" + kind);
    // A decoration stored without a valid colour is shown in the first colour of the palette; the
    // stored value is left as it is.
    ornament->set_tint(stored.color.isValid() ? stored.color : MeadowRules::PALETTE.first());
    ornament->set_centre(stored.position);
    ornament->set_selected(false);
    ornaments.insert(kind, ornament);

    connect(ornament, &MeadowOrnament::pressed, this, [this, kind] {
      if (editor_on) return;  // the drag item answers in the arrange mode
      MeadowOrnament* pressed = ornaments.value(kind);
      pressed->play();
      select(kind, MeadowRules::played_line(kind));
    });
    // The condition is passed as a function, so the drag item can ask for the current state
    // instead of keeping the one from the time the screen was built, when the arrange mode is off.
    ForestDragItem* drag = ForestDragItem::setup(
        app(), ornament, {}, [this] { return can_drag(); },
        [this, kind] {
          ornaments.value(kind)->play();
          select(kind, tr("Выбран предмет: %1").arg(MeadowRules::name_of(kind)));
        });
    // The drop point comes in scene coordinates and is mapped to the stage, the space in which the
    // journey keeps positions. Placing must come before the origin is worked out, since that reads
    // the stored position back.
    drag->drop_action = [this, kind, drag](const QPointF& window_centre) {
      if (!stage_item || !drag->target) return;
      ForestJourney& journey = app().journey();
      journey.place_decoration(kind, stage_item->mapFromScene(window_centre));
      // Glides to the place the journey keeps, inside the meadow: dropped on the edge or the
      // bottom buttons it would cover them.
      MeadowOrnament* ornament = ornaments.value(kind);
      // Moves the item's position by the gap between the kept centre and the present one, because
      // pos() is not the centre. If the centre was dropped at (800, 900) and the journey kept
      // (800, 700), the origin lies 200 above the present position.
      drag->origin = drag->target->pos() + journey.decorations.value(kind).position - ornament->centre();
    };
  }
}

void ForestMeadowScreen::build_residents() {
  resident_layer = new StageItem(ForestUI::BASE, stage_item);
  resident_layer->setObjectName("MeadowResidents");
  resident_layer->setZValue(RESIDENTS_Z);
  const ForestJourney& journey = app().journey();
  // Level numbers count from 1 and the array from 0, hence number - 1 below. The size of the list
  // is handed over as well, since each number returned is used as an index into it.
  residents_shown = MeadowRules::shown_residents(journey.residents, int(level_list.size()));
  for (int i = 0; i < residents_shown.size(); ++i) {
    const int number = residents_shown.at(i);
    const QImage art = MeadowResidentArt::picture(level_list.at(number - 1).toObject(), number,
                                                  app().progress().coloring_for_level(number), &journey);
    // Created without a file, because the art is composed in memory and set on the next line. That
    // has to happen before add_swaying(), which takes its pivot from the drawn rectangle.
    auto* resident = ForestUI::picture(resident_layer, QString(), MeadowRules::resident_box(i));
    resident->set_pixmap(QPixmap::fromImage(art));
    resident->setObjectName(QString("Resident_%1").arg(number, 2, 10, QChar('0')));
    // Whole-number division gives all residents of one row the same z value: 0 for the first row,
    // 1 for the second.
    resident->setZValue(i / MeadowRules::RESIDENTS_PER_ROW);  // rows further down stand in front
    add_swaying(resident);
  }
}

void ForestMeadowScreen::build_buttons() {
  struct Entry {
    QString name, text;
    QColor color;
    std::function<void()> action;
  };
  const QList<Entry> entries = {
      {"AdventureButton", tr("Приключения"), ADVENTURE_COLOR,
       [this] { app().host().change_to(ADVENTURE_SCENE); }},
      {"ArrangeButton", tr("Расставить"), EDITOR_COLOR, [this] { _toggle_editor(); }},
      {"ColorButton", tr("Сменить цвет"), COLOR_COLOR, [this] { _change_color(); }},
      {"ContinueButton", tr("Продолжить"), CONTINUE_COLOR, [this] { app().progress().resume_last(); }},
  };
  // Four buttons of 320 with three gaps of 36 make a row of 1388, which is then centred on the
  // stage. The width follows the number of entries, so another button shifts the row without
  // further changes, as long as the stage is wide enough.
  const double row = entries.size() * BUTTON_SIZE.width() + (entries.size() - 1) * BUTTON_GAP;
  double left = (ForestUI::BASE.width() - row) / 2;
  for (const Entry& entry : entries) {
    Button* button = ForestUI::button(stage_item, entry.text, QRectF(QPointF(left, BUTTONS_TOP), BUTTON_SIZE),
                                      entry.action, entry.color, 32);
    button->setObjectName(entry.name);
    button->setZValue(CONTROLS_Z);
    if (entry.name == "ArrangeButton") {
      // Remembered so that _toggle_editor() can change its colour and state. The state starts as
      // off to agree with editor_on.
      editor_button = button;
      button->setProperty("state", "off");
    }
    left += BUTTON_SIZE.width() + BUTTON_GAP;
  }
}

// With no gift due the panel pointer stays null, which can_drag() and highlight_target() both
// allow for.
void ForestMeadowScreen::offer_rewards() {
  const QStringList kinds = app().journey().reward_choices();
  if (kinds.isEmpty()) return;
  panel = new MeadowRewardPanel(app(), stage_item, kinds);
  connect(panel, &MeadowRewardPanel::chosen, this, [this](const QString& kind) { claim(kind); });
  app().voice().say(this, tr(qUtf8Printable(REWARD_SPOKEN)));
}

void ForestMeadowScreen::claim(const QString& kind) {
  // A refused claim leaves the screen and its panel as they are.
  if (!app().journey().claim_reward(kind)) return;
  // Opened again, the meadow shows the gift where the journey put it (and any gift still due).
  app().host().change_to(SCENE);
}

// The pivot is a fraction of the picture as drawn, not of the box it was given, so pictures of
// different proportions turn about the matching point. For a picture drawn 100 by 200 at (10, 20),
// a pivot of (0.5, 1.0) would be (60, 220).
void ForestMeadowScreen::add_swaying(Picture* picture) {
  const QRectF drawn = picture->drawn_rect();
  picture->setTransformOriginPoint(drawn.left() + drawn.width() * MeadowRules::SWAY_PIVOT.x(),
                                   drawn.top() + drawn.height() * MeadowRules::SWAY_PIVOT.y());
  swaying.append(picture);
}

QList<QGraphicsObject*> ForestMeadowScreen::animated() const {
  QList<QGraphicsObject*> items;
  for (const QPointer<Picture>& picture : swaying)
    if (picture) items.append(picture);
  return items;
}

void ForestMeadowScreen::process(double dt) {
  elapsed += dt;
  // The index goes into sway() along with the time, so a picture's place in the list is part of
  // its movement; a picture that has gone is passed over without renumbering the rest. The angle
  // comes in radians and Qt wants degrees.
  for (int i = 0; i < swaying.size(); ++i)
    if (swaying[i]) swaying[i]->setRotation(qRadiansToDegrees(MeadowRules::sway(elapsed, i)));
}

// Empty outside the arrange mode and while a gift panel is open, which makes drop_places() empty
// too. The order is that of the map's keys, not the reward order used for stacking.
QList<QGraphicsObject*> ForestMeadowScreen::drag_items() const {
  QList<QGraphicsObject*> out;
  if (!can_drag()) return out;
  for (MeadowOrnament* ornament : ornaments) out.append(ornament);
  return out;
}

QList<Screen::DropPlace> ForestMeadowScreen::drop_places(QGraphicsObject* item) const {
  QList<DropPlace> out;
  if (!stage_item || !drag_items().contains(item)) return out;
  using J = ForestJourney;
  // Five columns have four steps between them, so the first and last centres fall exactly on the
  // limits: a range of 100 to 900 would give 100, 300, 500, 700 and 900. The divisor means a grid
  // needs at least two columns and two rows.
  const double step_x = (J::DECORATION_MAX_X - J::DECORATION_MIN_X) / (ARRANGE_COLUMNS - 1);
  const double step_y = (J::DECORATION_MAX_Y - J::DECORATION_MIN_Y) / (ARRANGE_ROWS - 1);
  const QSizeF box(ForestDecoration::BOX_SIZE, ForestDecoration::BOX_SIZE);
  for (int row = 0; row < ARRANGE_ROWS; ++row) {
    for (int column = 0; column < ARRANGE_COLUMNS; ++column) {
      const QPointF centre(J::DECORATION_MIN_X + step_x * column, J::DECORATION_MIN_Y + step_y * row);
      // Row and column count from 1 and are joined without a separator, from MeadowPlace_11 to
      // MeadowPlace_35. That is clear while both stay below 10. The box and its centre are handed
      // over in scene coordinates, the same space drop_action takes its point in.
      out.append({QString("MeadowPlace_%1%2").arg(row + 1).arg(column + 1),
                  stage_item->mapRectToScene(QRectF(centre - QPointF(box.width(), box.height()) / 2, box)),
                  stage_item->mapToScene(centre),
                  {}});
    }
  }
  return out;
}

// The one test behind finger drags and the lists for the keys, so both stop together while a gift
// waits to be chosen.
bool ForestMeadowScreen::can_drag() const { return editor_on && !(panel && panel->is_open()); }

void ForestMeadowScreen::select(const QString& kind, const QString& line) {
  selected_kind = kind;
  // Goes through all ornaments, so marking one also clears the mark from the one before.
  for (auto it = ornaments.cbegin(); it != ornaments.cend(); ++it) it.value()->set_selected(it.key() == kind);
  tell(line);
}

void ForestMeadowScreen::tell(const QString& line) {
  if (message_label) message_label->set_text(line);
  app().voice().say(this, line);
}

// The flag is flipped first because the button, the ornaments and the hint all follow its new
// value. The selected decoration stays selected, so its colour can still be changed in either
// mode.
void ForestMeadowScreen::_toggle_editor() {
  editor_on = !editor_on;
  if (editor_button) editor_button->setProperty("state", editor_on ? "on" : "off");
  if (editor_button) ForestUI::apply_button_looks(editor_button, editor_on ? EDITOR_ON_COLOR : EDITOR_COLOR);
  for (MeadowOrnament* ornament : std::as_const(ornaments)) ornament->set_arranging(editor_on);
  tell(editor_on ? tr(qUtf8Printable(EDITOR_ON_HINT)) : tr(qUtf8Printable(EDITOR_OFF_HINT)));
}

void ForestMeadowScreen::_change_color() {
  ForestJourney& journey = app().journey();
  // Nothing is selected when the screen opens. The second test also matters because operator[]
  // below would add an empty decoration for a kind the map does not hold.
  if (selected_kind.isEmpty() || !journey.decorations.contains(selected_kind)) {
    FeedbackSound::play(app(), FeedbackSound::Wrong);
    tell(tr(qUtf8Printable(SELECT_FIRST_HINT)));
    return;
  }
  // A reference into the journey's own map, so setting the colour changes the journey itself;
  // save() then stores it before the ornament on the stage is tinted to match.
  WorldState::Decoration& stored = journey.decorations[selected_kind];
  stored.color = MeadowRules::next_color(stored.color);
  journey.save();
  if (MeadowOrnament* ornament = ornaments.value(selected_kind)) ornament->set_tint(stored.color);
  FeedbackSound::play(app(), FeedbackSound::Pop);
}

// The task is whatever the hint line says at the moment, so it follows each line passed to tell().
QString ForestMeadowScreen::current_task() const { return message_label ? message_label->text() : QString(); }

Screen::HelpTarget ForestMeadowScreen::highlight_target() const {
  // While a gift waits, the spoken help lights the choice.
  if (panel && panel->is_open()) return {panel->card(), {}};
  return {};
}
