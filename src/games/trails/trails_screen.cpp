/*
 * Runs one trail level: the player drags a walker along the path, picks up three apples and brings
 * it home. Pointer events enter at watch(), which passes them to _grab(), _move() and _release();
 * _move() cuts the motion into short steps, and _advance() checks each one before changing
 * travelled. That distance is the central state: the walker's place, the apples, the hint and the
 * finish all follow from it. An extension may swap the walker, the route and the distances through
 * the setters, and can block steps. process() only animates.
 */
#include "games/trails/trails_screen.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QRegularExpression>
#include <QtMath>
#include <cmath>
#include <memory>

#include "engine/app.h"
#include "engine/data_text.h"
#include "engine/pointer_event.h"
#include "engine/pointer_router.h"
#include "engine/screen_host.h"
#include "games/trails/trail_drawing.h"
#include "kit/feedback_sound.h"
#include "kit/forest_props.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/panel.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"

namespace {

MiniGameScreen::Setup trails_setup() {
  MiniGameScreen::Setup setup;
  setup.game_id = "trails";
  setup.level_file = TrailsScreen::LEVEL_FILE;
  setup.level_rules = TrailsScreen::LEVEL_RULES;
  setup.has_intro = false;
  setup.level_backgrounds = false;
  setup.fixed_background = TrailsScreen::MEADOW;
  setup.back_text = TrailsScreen::tr("‹ Уровни");
  setup.repeat_text = TrailsScreen::tr("Повторить");
  setup.complete_name = "FrameComplete";
  // Play opens at once, but the task is said only after the extension has chosen the walker.
  setup.starts_at_load = false;
  return setup;
}

const QColor PAPER("#fff8dd");
const QColor HEADER_BUTTON("#f4e7b8");
const QColor MUTED_INK("#4f6f5f");
const QColor NEXT_GREEN("#78a94f");
const QRectF HEADER_RECT(18, 12, 1636, 112);
const QRectF BACK_RECT(34, 24, 220, 88);
const QRectF TITLE_RECT(420, 16, 832, 56);
const QRectF STATUS_RECT(420, 72, 832, 40);
const QRectF REPEAT_RECT(1400, 24, 240, 88);
const QRectF COUNTER_PANEL(336, 862, 1000, 66);
const QSizeF STUMP_SIZE(170, 170);
const QSizeF FLOWER_SIZE(210, 130);
// Places on the meadow a flower patch may take; the two farthest from the path are used,
// if they keep clear of the sand.
const QList<QPointF> FLOWER_SPOTS{{150, 790},  {520, 800}, {850, 800},  {1180, 800}, {1500, 800},
                                  {1000, 600}, {640, 620}, {1300, 620}, {300, 650},  {1480, 600}};
constexpr double HEADER_OPACITY = 0.9;
constexpr double HELD_SWAY = 0.04;
constexpr double RESTING_SWAY = 0.012;
constexpr double GUIDE_RISE = 90;
constexpr double GUIDE_BOB = 10;
constexpr double FACING_LOOK = 24;
constexpr double FLOWER_CLEARANCE = 190;
constexpr double FACING_MIN_DX = 6;

double distance(const QPointF& a, const QPointF& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

QString capitalized(const QString& word) {
  return word.isEmpty() ? word : word.left(1).toUpper() + word.mid(1);
}

// A form of a walker's name in the app's language.
QString form(const char* word) { return QCoreApplication::translate("TrailsScreen", word); }

}  // namespace

// Going to the background ends the hold, because the release of that finger or button may not be
// delivered afterwards.
TrailsScreen::TrailsScreen(App& app) : MiniGameScreen(app, "scenes/forest_trails", trails_setup()) {
  app.pointer().add_watcher(this, [this](const PointerEvent& event) { return watch(event); });
  connect(&app, &App::went_to_background, this, [this] { _release(); });
}

TrailsScreen::~TrailsScreen() = default;

void TrailsScreen::build_layers(StageItem* stage) {
  drawing_layer = new StageItem(ForestUI::BASE, stage);
  drawing_layer->setObjectName("TrailLayer");
}

void TrailsScreen::build_hud(QGraphicsObject* hud) {
  auto* header = ForestUI::panel(hud, HEADER_RECT, PAPER);
  header->setOpacity(HEADER_OPACITY);
  // The negative z puts this panel beneath the hud's children at z 0, such as the title and the
  // status line.
  header->setZValue(-1);
  back_button()->set_rect(BACK_RECT);
  back_button()->set_font(GameFont::standard(30));
  repeat_button()->set_rect(REPEAT_RECT);
  repeat_button()->set_font(GameFont::standard(28));
  // process() shows the butterfly once idle passes GUIDE_AFTER_IDLE, so setting idle here decides
  // how soon the guide appears after a request for help.
  repeat_button()->set_action([this] {
    repeat_help();
    idle = REPEAT_IDLE;
  });
  auto* title = ForestUI::label(hud, tr("ЛЕСНЫЕ ТРОПИНКИ"), TITLE_RECT, 34);
  title->set_font(GameFont::standard(34, true));
  title->setObjectName("TrailsTitle");
  status_line = ForestUI::label(hud, QString(), STATUS_RECT, 24, MUTED_INK);
  status_line->setObjectName("StatusLine");
  auto* bottom = ForestUI::panel(hud, COUNTER_PANEL, PAPER);
  bottom->setOpacity(HEADER_OPACITY);
  counter_line = ForestUI::label(hud, QString(), COUNTER_PANEL.adjusted(20, 0, -20, 0), 26);
  counter_line->setObjectName("Counter");
  build_completion_card();
}

void TrailsScreen::build_completion_card() {
  complete_card = new ModalOverlay(stage_item(), setup().shade_opacity);
  complete_card->setObjectName("CompletePanel");
  const QRectF card = complete_card->card_rect();
  const double x = card.left(), y = card.top(), w = card.width();
  complete_title = ForestUI::label(complete_card, QString(), QRectF(x + 30, y + 40, w - 60, 70), 44);
  complete_title->set_font(GameFont::standard(44, true));
  ForestUI::label(complete_card, tr("Все яблоки доставлены. Можно отдохнуть на своей поляне."),
                  QRectF(x + 50, y + 124, w - 100, 120), 28);
  auto* meadow = ForestUI::button(
      complete_card, tr("На поляну"), QRectF(x + 30, y + 270, 300, 80),
      [this] { app().host().change_to("scenes/forest_meadow"); }, HEADER_BUTTON, 28);
  meadow->setObjectName("MeadowButton");
  // Starting at x + w - 330 with a width of 300 leaves the same 30 units at the right edge as the
  // other button has at the left.
  auto* next = ForestUI::button(
      complete_card, tr("Ещё тропинка"), QRectF(x + w - 330, y + 270, 300, 80),
      [this] { _load_level(level_index() + 1, false); }, NEXT_GREEN, 28);
  next->setObjectName("NextTrailButton");
}

// Returns the walk to its start. The apple lists are cleared together because they share an index,
// and a touch_id of -1 means that no finger holds the walker.
void TrailsScreen::clear_level() {
  // The old level's extension goes at once; the new one comes after this frame.
  if (QObject* old = findChild<QObject*>("MechanicsExtension", Qt::FindDirectChildrenOnly))
    std::unique_ptr<QObject> removed(old);
  clear_children(drawing_layer);
  apples.clear();
  apple_distances.clear();
  if (complete_card) complete_card->close();
  finished = false;
  dragging = false;
  touch_id = -1;
  travelled = 0;
  idle = 0;
  collected = 0;
}

// Items of equal z are stacked in the order they are added, so the order here is the picture's
// depth: stump and flowers under the sand, then house and apples, the guide, and the walker on
// top.
void TrailsScreen::build_level(const QJsonObject& level) {
  path_width = level.value("width").toDouble(DEFAULT_WIDTH);
  path = TrailPath(TrailPath::points_of(level.value("points")));
  QList<QList<QPointF>> branches;
  for (const QJsonValue& branch : level.value("branches").toArray()) branches.append(TrailPath::points_of(branch));

  // Resets a walker chosen for the previous level. It has to precede home_title(), which builds
  // its text from walker_info.
  walker_info = RABBIT_WALKER;
  complete_title->set_text(home_title());
  level_task = DataText::pick(level, "task");
  instruction = level_task;
  set_started(true);
  status_line->set_text(QString("%1 · %2").arg(level_index() + 1).arg(DataText::pick(level, "title")));
  // A record without two points has no trail to walk: the meadow stays empty.
  if (path.is_empty()) {
    counter_line->set_text(QString());
    return;
  }

  const QPointF start = path._point_at(0);
  // The stump stands left of the start but not beyond the stage edge: a start at x = 300 puts its
  // left side at 110, a start at x = 150 would give -40 and is held at 0.
  auto* stump = ForestUI::picture(drawing_layer, STUMP,
                                  QRectF(QPointF(std::max(0.0, start.x() - STUMP_SIZE.width() - 20),
                                                 start.y() - STUMP_SIZE.height() + 30),
                                         STUMP_SIZE));
  stump->setObjectName("Stump");
  place_flowers();

  QList<QPointF> marks;
  // A path 100 units long gets marks at 35 and 85; none is placed at or past the end.
  for (double d = TrailDrawing::MARK_FIRST; d < path.path_length(); d += TrailDrawing::MARK_EVERY)
    marks.append(path._point_at(d));
  auto* drawing = new TrailDrawing(drawing_layer, path.points(), marks, path_width, branches);
  drawing->setObjectName("TrailDrawing");

  auto* house = new ForestProps("house", drawing_layer);
  house->setObjectName("House");
  house->setScale(HOUSE_SCALE);
  house->setPos(path._point_at(path.path_length()) + HOUSE_OFFSET);

  // Apples lie at a quarter, half and three quarters of the way: 300, 600 and 900 on a path of
  // 1200. Picture and distance are appended together and must keep the same index.
  for (int k = 1; k <= 3; ++k) {
    const double at = path.path_length() * 0.25 * k;
    auto* apple = ForestUI::picture(drawing_layer, APPLE, QRectF(QPointF(0, 0), APPLE_SIZE));
    apple->setObjectName(QString("Apple_%1").arg(k));
    apple->setPos(path._point_at(at) - APPLE_ANCHOR);
    apple->setProperty("state", "waiting");
    apples.append(apple);
    apple_distances.append(at);
  }

  butterfly = ForestUI::picture(drawing_layer, BUTTERFLY, QRectF(QPointF(0, 0), GUIDE_SIZE));
  butterfly->setObjectName("Guide");
  butterfly->setOpacity(0);

  rabbit = ForestUI::picture(drawing_layer, RABBIT, QRectF(QPointF(0, 0), RABBIT_SIZE));
  rabbit->setObjectName("Rabbit");
  // process() rotates the walker, and turning about the feet keeps them on the path while the body
  // sways.
  rabbit->setTransformOriginPoint(RABBIT_FEET);
  rabbit->setProperty("state", "waiting");
  place_rabbit();

  refresh_counter();
}

void TrailsScreen::place_flowers() {
  // The two spots farthest from the path, so the flowers never sit on the sand.
  QList<QPair<double, QPointF>> spots;
  // The distance is taken to the samples rather than to the lines between them, which is close
  // enough because the samples lie about 8 units apart.
  for (const QPointF& spot : FLOWER_SPOTS) {
    double nearest = 1e9;
    for (const QPointF& p : path.points()) nearest = std::min(nearest, distance(p, spot));
    spots.append({nearest, spot});
  }
  // A stable sort keeps the listed order for spots that are equally far, so a level gets the same
  // flowers each time.
  std::stable_sort(spots.begin(), spots.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  // The list is in descending order, so the first spot that is too close ends the search. Best
  // distances of 400 and 150 give one patch, and a crowded meadow may get none.
  for (int k = 0; k < 2 && k < spots.size() && spots[k].first >= FLOWER_CLEARANCE; ++k) {
    const QPointF centre = spots[k].second;
    auto* flowers = ForestUI::picture(
        drawing_layer, FLOWERS,
        QRectF(centre - QPointF(FLOWER_SIZE.width() / 2, FLOWER_SIZE.height() / 2), FLOWER_SIZE));
    flowers->setObjectName(QString("Flowers_%1").arg(k + 1));
  }
}

// Nothing is offered while the walker is already held, after the finish, or without a path.
QList<QGraphicsObject*> TrailsScreen::drag_items() const {
  if (finished || dragging || !rabbit || path.is_empty()) return {};
  return {rabbit.data()};
}

QList<Screen::DropPlace> TrailsScreen::drop_places(QGraphicsObject* item) const {
  QList<DropPlace> out;
  if (item != rabbit.data() || finished || path.is_empty() || !stage_item()) return out;
  // A finger holding the walker keeps its offset from the feet; the keys' finger does too,
  // and walks the path in short steps so the walker never leaves it.
  constexpr double STEP = 18;
  constexpr double MARK = 110;
  // The offset runs from the feet to the picture's centre. It is added to each target and each
  // point on the way, and since _grab() stores the same offset and _move() subtracts it, the feet
  // land exactly on the path.
  const QPointF offset =
      rabbit->mapToItem(stage_item(), rabbit->boundingRect().center()) - path._point_at(travelled);
  const auto place = [&](const QString& name, double distance) {
    DropPlace spot;
    spot.name = name;
    const QPointF feet = path._point_at(distance);
    spot.rect = stage_item()->mapRectToScene(QRectF(feet - QPointF(MARK / 2, MARK / 2), QSizeF(MARK, MARK)));
    spot.point = stage_item()->mapToScene(feet + offset);
    // From travelled 0 to a place at 50 this adds points at 18 and 36; the place itself is the
    // final point.
    for (double d = travelled + STEP; d < distance; d += STEP)
      spot.via.append(stage_item()->mapToScene(path._point_at(d) + offset));
    out.append(spot);
  };
  for (int k = 0; k < apples.size() && k < apple_distances.size(); ++k) {
    if (!apples[k] || apples[k]->property("state").toString() == "collected") continue;
    // An apple at or behind the walker is left out, because the walker does not go backwards to
    // it.
    if (apple_distances[k] > travelled) place(apples[k]->objectName(), apple_distances[k]);
  }
  place("Home", path.path_length());
  return out;
}

void TrailsScreen::place_rabbit() {
  if (!rabbit) return;
  rabbit->setPos(path._point_at(travelled) - RABBIT_FEET);
  // The picture looks left: it turns to face the way the path goes, but not for a path that
  // runs almost straight up or down, so it does not flicker there.
  const QPointF ahead = path._point_at(travelled + FACING_LOOK) - path._point_at(travelled);
  // Near the end both points run together, the difference falls to 0 and the walker keeps the way
  // it last faced.
  if (std::abs(ahead.x()) > FACING_MIN_DX) rabbit->set_mirrored(ahead.x() > 0);
}

// The base call goes first, so that a set_walker() made during it has already rewritten the
// instruction before it is spoken.
void TrailsScreen::_refresh_mechanics() {
  MiniGameScreen::_refresh_mechanics();
  say(instruction);
}

// Replaces only the path that is walked. The drawn trail, the apple distances and travelled keep
// their old values, so a caller whose distances shift also has to use set_berry_distance() and
// set_travelled(). A route with fewer than two points or uneven lists is ignored.
void TrailsScreen::set_route(const QList<QPointF>& points, const QList<double>& distances) {
  const TrailPath route = TrailPath::from_route(points, distances);
  if (!route.is_empty()) path = route;
}

// Changes only where the apple counts as reached; its picture stays in place. An index out of
// range is ignored.
void TrailsScreen::set_berry_distance(int index, double distance) {
  if (index >= 0 && index < apple_distances.size()) apple_distances[index] = distance;
}

// Unlike _advance() this may move the walker backwards, and it neither collects apples nor
// finishes the level.
void TrailsScreen::set_travelled(double distance) {
  travelled = distance;
  place_rabbit();
}

// The instruction is rebuilt from level_task rather than from its current text, so a second change
// of walker still finds the rabbit's name to replace.
void TrailsScreen::set_walker(const Walker& walker) {
  walker_info = walker;
  if (rabbit) rabbit->set_path(walker.picture);
  instruction = named(level_task);
  complete_title->set_text(home_title());
  if (!path.is_empty()) refresh_counter();
}

// The level's task names the rabbit; another walker takes its place in every form.
QString TrailsScreen::named(const QString& text) const {
  // The forms are replaced one after another in the same text, so a word put in by an earlier pass
  // is also seen by the later ones.
  const QList<QPair<QString, QString>> forms{{form(RABBIT_WALKER.whom), form(walker_info.whom)},
                                             {form(RABBIT_WALKER.to_whom), form(walker_info.to_whom)},
                                             {form(RABBIT_WALKER.with_whom), form(walker_info.with_whom)},
                                             {form(RABBIT_WALKER.name), form(walker_info.name)}};
  QString result = text;
  for (const auto& [rabbit_form, own_form] : forms) {
    // Word boundaries stop a short form from matching inside a longer word. Without the Unicode
    // option \b would not recognise the edges of Cyrillic words.
    const QRegularExpression word(
        "\\b" + rabbit_form + "\\b",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QString replaced;
    qsizetype from = 0;
    // Text between matches is copied unchanged, and a match that starts with a capital gets a
    // capitalized replacement, so sentence openings stay right. With no match the loop adds
    // nothing and the whole text is kept.
    for (auto it = word.globalMatch(result); it.hasNext();) {
      const QRegularExpressionMatch match = it.next();
      replaced += result.mid(from, match.capturedStart() - from);
      replaced += match.captured().at(0).isUpper() ? capitalized(own_form) : own_form;
      from = match.capturedEnd();
    }
    result = replaced + result.mid(from);
  }
  return result;
}

QString TrailsScreen::wait_text() const {
  return tr("%1 подождёт. Возьми %2 и продолжай по дорожке")
      .arg(capitalized(form(walker_info.name)), form(walker_info.pronoun));
}

QString TrailsScreen::home_text() const {
  return tr("%1 дома! Спасибо за помощь!").arg(capitalized(form(walker_info.name)));
}

QString TrailsScreen::home_title() const { return tr("%1 дома!").arg(capitalized(form(walker_info.name))); }

void TrailsScreen::refresh_counter() {
  const QString hint = travelled > WALKING_AFTER
                           ? tr("Веди %1 по светлой дорожке").arg(form(walker_info.whom))
                           : tr("Возьми %1 и веди к домику").arg(form(walker_info.whom));
  counter_line->set_text(tr("Яблоки %1/3 · %2").arg(collected).arg(hint));
}

// Follows one pointer at a time, and every path returns false. Cancel is handled before the other
// checks, so it ends a hold in any state.
bool TrailsScreen::watch(const PointerEvent& event) {
  if (event.kind == PointerEvent::Kind::Cancel) {
    _release();
    return false;
  }
  if (finished || !stage_item() || path.is_empty()) return false;
  const QPointF point = stage_item()->mapFromScene(event.pos);
  if (event.is_touch()) {
    // The first finger that grabs the walker owns it until release. Other fingers are ignored, as
    // is a touch while the mouse is dragging.
    if (event.kind == PointerEvent::Kind::Press && touch_id < 0) {
      if (!dragging && _grab(point)) touch_id = event.id;
    } else if (event.id == touch_id) {
      if (event.kind == PointerEvent::Kind::Release)
        _release();
      else if (event.kind == PointerEvent::Kind::Move)
        _move(point);
    }
    return false;
  }
  // While a finger holds the walker, mouse events must not move or drop it.
  if (touch_id >= 0) return false;
  if (event.kind == PointerEvent::Kind::Press)
    _grab(point);
  else if (event.kind == PointerEvent::Kind::Release)
    _release();
  else if (event.kind == PointerEvent::Kind::Move && dragging)
    _move(point);
  return false;
}

// The grab area is a circle centred GRAB_RISE above the feet, over the walker's body rather than
// on the path point.
bool TrailsScreen::_grab(const QPointF& point) {
  if (finished || path.is_empty()) return false;
  const QPointF feet = path._point_at(travelled);
  if (distance(point, feet - QPointF(0, GRAB_RISE)) > GRAB_RADIUS) return false;
  dragging = true;
  // Pressing 30 left of and 50 above the feet stores (-30, -50). _move() subtracts this, so the
  // walker does not jump to the finger, and previous_pointer is therefore kept as a position of
  // the feet.
  pointer_offset = point - feet;
  previous_pointer = feet;
  idle = 0;
  if (rabbit) rabbit->setProperty("state", "held");
  return true;
}

// Only the hold ends; travelled stays, so the walker waits where it was dropped. After the finish
// the "home" state is left alone.
void TrailsScreen::_release() {
  dragging = false;
  touch_id = -1;
  if (rabbit && !finished) rabbit->setProperty("state", "waiting");
}

// A fast drag arrives as few, distant points. Checking short steps between them keeps the finger
// within the stretch nearest() searches and stops it from leaping over a blocked place or cutting
// across the meadow.
void TrailsScreen::_move(const QPointF& point) {
  if (!dragging || finished) return;
  const QPointF q = point - pointer_offset;
  const QPointF from = previous_pointer;
  // A motion of 2.5 times WALK_STEP makes 3 steps. At least one is made, which also avoids
  // dividing by zero when the pointer has not moved.
  const int steps = std::max(1, int(std::ceil(distance(from, q) / WALK_STEP)));
  for (int k = 1; k <= steps && !finished; ++k) {
    bool obstacle = false;
    if (!_advance(from + (q - from) * (double(k) / steps), &obstacle)) {
      _release();
      FeedbackSound::play(app(), obstacle ? FeedbackSound::Bump : FeedbackSound::Wrong);
      // This replaces the counter text until the next successful step calls refresh_counter().
      counter_line->set_text(wait_text());
      app().voice().hint(this, wait_text());
      break;
    }
  }
  previous_pointer = q;
  idle = 0;
}

// The extension is asked by method name, so this screen needs no knowledge of its type. Without an
// extension or without such a method nothing is blocked, and checking first avoids a failed call
// on every step.
bool TrailsScreen::blocked(double candidate) const {
  QObject* extension = findChild<QObject*>("MechanicsExtension", Qt::FindDirectChildrenOnly);
  if (!extension || extension->metaObject()->indexOfMethod("blocks_route(double)") < 0) return false;
  bool answer = false;
  QMetaObject::invokeMethod(extension, "blocks_route", Q_RETURN_ARG(bool, answer), Q_ARG(double, candidate));
  return answer;
}

// Returns false when the finger has left the path or the way is blocked; only the second case sets
// obstacle, which selects the sound. Both tests come before any change, so a refused step leaves
// the walker where it was.
bool TrailsScreen::_advance(const QPointF& q, bool* obstacle) {
  const TrailPath::Nearest nearest = path.nearest(q, travelled, path_width);
  if (!nearest.found) return false;
  if (blocked(nearest.distance)) {
    if (obstacle) *obstacle = true;
    return false;
  }
  // Progress never falls here: a finger that slides back along the path stays valid within
  // LOOK_BACK, but the walker waits for it.
  travelled = std::max(travelled, nearest.distance);
  place_rabbit();
  // A collected apple is hidden, and hidden ones are skipped, so each counts once. One step can
  // collect several.
  for (int k = 0; k < apples.size(); ++k) {
    Picture* apple = apples[k];
    if (!apple || !apple->isVisible() || apple_distances[k] > travelled + APPLE_REACH) continue;
    apple->hide();
    apple->setProperty("state", "collected");
    ++collected;
    right_answer();
    say(tr(APPLE_TEXT));
  }
  refresh_counter();
  // This comes after the apples, so one reached on the last step is counted before the level ends.
  if (travelled >= path.path_length() - HOME_REACH) finish();
  return true;
}

// The guard lets progress, sound and card happen once per level. Clearing the hold keeps a finger
// still on the screen from carrying over into the next level.
void TrailsScreen::finish() {
  if (finished) return;
  finished = true;
  dragging = false;
  touch_id = -1;
  if (rabbit) {
    // process() stops once finished is set, so the last sway would otherwise stay as a lasting
    // tilt.
    rabbit->setRotation(0);
    rabbit->setProperty("state", "home");
  }
  // Levels are stored counting from 1, so index 0 is saved as level 1.
  app().progress().complete_level(game_id(), level_index() + 1);
  FeedbackSound::play(app(), FeedbackSound::Won);
  say(home_text());
  complete_card->open();
}

void TrailsScreen::process(double dt) {
  if (finished || !rabbit) return;
  elapsed += dt;
  idle += dt;
  // The sways are in radians: 0.04 is about 2.3 degrees to each side while held, 0.012 about 0.7
  // at rest.
  const double sway = dragging ? std::sin(10 * elapsed) * HELD_SWAY : std::sin(1.5 * elapsed) * RESTING_SWAY;
  rabbit->setRotation(qRadiansToDegrees(sway));
  if (butterfly) {
    const double target = idle > GUIDE_AFTER_IDLE ? 1.0 : 0.0;
    const double opacity = butterfly->opacity();
    const double change = GUIDE_FADE_RATE * dt;
    // Opacity moves in a straight line and stops exactly at its target: from 0.95 with a change of
    // 0.1 it ends at 1.0.
    butterfly->setOpacity(opacity < target ? std::min(target, opacity + change)
                                           : std::max(target, opacity - change));
    const QPointF ahead = path._point_at(std::min(path.path_length(), travelled + GUIDE_AHEAD));
    // The picture is centred across the path point, with its top bobbing between 80 and 100 units
    // above it.
    butterfly->setPos(ahead -
                      QPointF(GUIDE_SIZE.width() / 2, GUIDE_RISE + std::sin(4 * elapsed) * GUIDE_BOB));
    const double flutter = 0.8 + std::sin(8 * elapsed) * 0.12;
    const double half = GUIDE_SIZE.width() / 2;
    // The width swings between 0.68 and 0.92 of full size. Shifting by half before and after the
    // scaling keeps the middle in place, so the wings fold evenly.
    butterfly->setTransform(QTransform().translate(half, 0).scale(flutter, 1).translate(-half, 0));
  }
}
