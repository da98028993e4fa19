/*
 * Runs a level on screen: the rules object holds what is true, and two SpotPicture items show it.
 * build_level() fills the rules and then both pictures, whose taps come back through
 * picture_tapped() and branch into a find, a miss or nothing. Finds redraw one picture, ring both
 * and update the HUD, and the last one schedules complete(). Object indices are shared between the
 * rules and the pictures, so both must be built from the same list.
 */
#include "games/spot_difference/spot_difference_screen.h"

#include "kit/picture.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include "engine/app.h"
#include "engine/data_text.h"
#include "engine/frame_loop.h"
#include "games/spot_difference/spot_picture.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/ring_item.h"
#include "kit/stage_item.h"

namespace {

MiniGameScreen::Setup spot_setup() {
  MiniGameScreen::Setup setup;
  setup.game_id = "spot_difference";
  setup.level_file = SpotDifferenceScreen::LEVEL_FILE;
  setup.level_rules = SpotDifferenceScreen::LEVEL_RULES;
  setup.carries_mechanics = false;
  setup.level_backgrounds = false;
  setup.shade_opacity = SpotDifferenceScreen::SHADE_OPACITY;
  // Two frames and the next drawn one.
  setup.capture_wait = 2 * FrameLoop::STEP;
  return setup;
}

using Side = SpotDifferenceRules::Side;

// The HUD row leaves gaps of 20 between its parts: the task panel ends at 956, progress runs from
// 976 to 1406, and the hint button starts at 1426. BOTTOM_LINE spans 44 to 1628, the outer edges
// of the two 778-wide pictures, and starts 10 below their lower edge at 798. Moving one of these
// means checking the others and LEFT_PICTURE and RIGHT_PICTURE.
const QRectF TASK_PANEL(136, 14, 820, 102);
const QRectF FACE(150, 29, 72, 72);
const QRectF LEVEL_LINE(236, 20, 704, 26);
const QRectF TASK_LINE(236, 44, 704, 68);
const QRectF PROGRESS_PANEL(976, 14, 430, 102);
const QRectF LEAVES_AREA(992, 26, 290, 78);
const QRectF COUNT(1286, 30, 110, 70);
const QRectF HINT_BUTTON(1426, 22, 108, 80);
const QRectF BOTTOM_LINE(44, 808, 1584, 56);
const QColor FACE_COLOR("#f0a651");
const QColor MUTED_INK("#6f8a6a");
const QColor HINT_COLOR("#f7dd84");
constexpr double LEAF_WIDTH = 34;
// Within a picture's marks: glows just below the found rings, ripples on top.
constexpr double GLOW_Z = 1;
constexpr double FOUND_Z = 2;
constexpr double RIPPLE_Z = 3;
// The pictures lie above the paper that fills the window.
constexpr double PAPER_Z = 0.5;
constexpr double STAGE_Z = 1;

}  // namespace

SpotDifferenceScreen::SpotDifferenceScreen(App& app)
    : MiniGameScreen(app, "scenes/spot_difference", spot_setup()) {}

SpotDifferenceScreen::~SpotDifferenceScreen() = default;

// Walks the differences rather than the set, whose order is unspecified, so the ids come out in
// level order and not in the order they were found.
QVariantList SpotDifferenceScreen::found() const {
  QVariantList ids;
  for (const SpotDifferenceRules::Difference& d : rules.differences())
    if (rules.is_found(d.id)) ids.append(d.id);
  return ids;
}

SpotPicture* SpotDifferenceScreen::picture(Side side) const { return side == Side::Left ? left : right; }
// The labels exist only after build_hud(), so each of these text getters answers with an empty
// string before that.
QString SpotDifferenceScreen::task_text() const { return task_line ? task_line->text() : QString(); }
QString SpotDifferenceScreen::progress_text() const { return count_label ? count_label->text() : QString(); }
QString SpotDifferenceScreen::level_text() const { return level_label ? level_label->text() : QString(); }

void SpotDifferenceScreen::build_layers(StageItem* stage) {
  paper = scene()->addRect(QRectF(QPointF(0, 0), window_size()), Qt::NoPen, QBrush(PAPER));
  paper->setZValue(PAPER_Z);
  stage->setZValue(STAGE_Z);
  // A second sheet of paper, belonging to the stage and of its base size. It is added before the
  // pictures, and siblings of equal z stack in the order they were added, so it stays beneath
  // them.
  auto* stage_paper = new QGraphicsRectItem(QRectF(QPointF(0, 0), ForestUI::BASE), stage);
  stage_paper->setPen(Qt::NoPen);
  stage_paper->setBrush(PAPER);

  left = new SpotPicture(stage, Side::Left, LEFT_PICTURE);
  right = new SpotPicture(stage, Side::Right, RIGHT_PICTURE);
  // Each picture reports only a point; the lambda adds which side it came from, since rect_a
  // applies to the left and rect_b to the right.
  connect(left, &SpotPicture::tapped, this, [this](QPointF p) { picture_tapped(Side::Left, p); });
  connect(right, &SpotPicture::tapped, this, [this](QPointF p) { picture_tapped(Side::Right, p); });
}

void SpotDifferenceScreen::resized(const QSizeF& window) {
  MiniGameScreen::resized(window);
  // paper is null until build_layers() has run, and a resize before then has nothing to stretch.
  if (paper) paper->setRect(QRectF(QPointF(0, 0), window));
}

// The texts set here are placeholders until build_level() writes the level's own.
void SpotDifferenceScreen::build_hud(QGraphicsObject* hud) {
  ForestUI::panel(hud, TASK_PANEL)->setObjectName("TaskPanel");
  ForestUI::panel(hud, FACE, FACE_COLOR)->set_style(ForestUI::style(FACE_COLOR, FACE.width() / 2));
  auto* face = ForestUI::label(hud, "• ᴗ •", FACE, 21);
  face->set_font(GameFont::standard(21, true));
  face->setObjectName("MascotFace");
  level_label = ForestUI::label(hud, tr("УРОВЕНЬ %1").arg(1), LEVEL_LINE, 19, MUTED_INK);
  level_label->set_font(GameFont::standard(19, true));
  level_label->setObjectName("LevelLine");
  task_line = ForestUI::label(hud, tr("Найди одно отличие"), TASK_LINE, 32);
  task_line->set_font(GameFont::standard(32, true));
  task_line->setObjectName("TaskLine");
  set_task_label(task_line);

  ForestUI::panel(hud, PROGRESS_PANEL)->setObjectName("ProgressPanel");
  // An empty holder for the progress leaves, so that set_progress() can clear them without
  // touching the rest of the HUD. It is not moved from the origin, which lets the leaves use HUD
  // coordinates.
  leaves = new StageItem(QSizeF(0, 0), hud);
  count_label = ForestUI::label(hud, "0/1", COUNT, 34);
  count_label->set_font(GameFont::standard(34, true));
  count_label->setObjectName("FoundCount");
  // Needs both leaves and count_label, so it has to follow their creation.
  set_progress(0, 1);

  hint_button = ForestUI::button(
      hud, "✦", HINT_BUTTON, [this] { hint(); }, HINT_COLOR, 40);
  hint_button->setObjectName("HintButton");
  hint_button->setToolTip(tr("Подсказка"));
  if (repeat_button()) repeat_button()->setToolTip(tr("Повторить задание"));

  auto* bottom = ForestUI::label(hud, tr("Нажимай на отличие в любой картинке"), BOTTOM_LINE, 30, MUTED_INK);
  bottom->set_font(GameFont::standard(30, true));
  bottom->setObjectName("BottomLine");
}

void SpotDifferenceScreen::set_task(const QString& text) { task_line->set_text(text); }

// Rebuilds the whole row on each call. The row is centred in LEAVES_AREA: three leaves take 3 * 34
// = 102 of its 290, so the first starts at 992 + 94 = 1086. The first found_count leaves are lit,
// whichever differences those finds were.
void SpotDifferenceScreen::set_progress(int found_count, int total) {
  MiniGameScreen::clear_children(leaves);
  const double row_width = total * LEAF_WIDTH;
  double x = LEAVES_AREA.left() + (LEAVES_AREA.width() - row_width) / 2;
  for (int k = 0; k < total; ++k) {
    const bool lit = k < found_count;
    auto* leaf = ForestUI::label(leaves, "●", QRectF(x, LEAVES_AREA.top(), LEAF_WIDTH, LEAVES_AREA.height()),
                                 32, lit ? LEAF_FOUND : LEAF_MUTED);
    leaf->setObjectName(QString("Leaf_%1").arg(k + 1));
    leaf->setProperty("state", lit ? "found" : "");
    x += LEAF_WIDTH;
  }
  count_label->set_text(QString("%1/%2").arg(found_count).arg(total));
}

// Resetting from an empty object leaves no objects, differences or found ids. The drawings are not
// touched here; the next build_level() replaces them.
void SpotDifferenceScreen::clear_level() { rules.reset(QJsonObject()); }

void SpotDifferenceScreen::build_level(const QJsonObject& level) {
  // Must come before the pictures are built, as they draw from rules.objects(), and before
  // set_progress(), which needs the new total.
  rules.reset(level);
  // Without a "number" the position in the list is used: level_index() 2 shows as level 3.
  level_label->set_text(tr("УРОВЕНЬ %1").arg(level.value("number").toInt(level_index() + 1)));
  const QString task = DataText::pick(level, "task");
  set_task(task);
  const QString background = level.value("background").toString();
  const QColor tint = SpotDifferenceRules::colour(level.value("background_tint"));
  left->build(background, tint, rules.objects());
  right->build(background, tint, rules.objects());
  set_progress(0, rules.total());
}

// Writes the level's task again at the start, over whatever text stands on the line by then.
void SpotDifferenceScreen::on_started() {
  const QString task = DataText::pick(current_level(), "task");
  set_task(task);
}

MiniGameScreen::IntroTexts SpotDifferenceScreen::intro_texts(const QJsonObject& level) const {
  IntroTexts texts = MiniGameScreen::intro_texts(level);
  if (level.isEmpty()) return {tr("ТИХАЯ ПОЛЯНА"), tr("Найди отличие"), tr("Посмотри на две картинки")};
  // Counted from the record passed in, not from rules, so the title is right even if that level
  // has not been built. The other texts stay as the base class gave them.
  texts.title = SpotDifferenceRules::intro_title(level.value("differences").toArray().size());
  return texts;
}

MiniGameScreen::CompletionTexts SpotDifferenceScreen::completion_texts(bool last_level) const {
  if (last_level) return {"✦  ✦  ✦", tr("Все уровни пройдены!"), tr("Ты отлично находишь отличия!")};
  return {"✦  ✦  ✦", tr(ALL_FOUND), tr("Ты очень внимательно смотришь!")};
}

void SpotDifferenceScreen::picture_tapped(Side side, QPointF point) {
  // Once every difference is found the card is on its way: taps change nothing more.
  if (!started() || rules.all_found()) return;
  const SpotDifferenceRules::Tap tap = rules.tap(side, point);
  switch (tap.kind) {
    // A second tap on a ringed place costs nothing: no mistake is counted and no ripple is drawn.
    case SpotDifferenceRules::Tap::Kind::ALREADY_FOUND:
      return;
    case SpotDifferenceRules::Tap::Kind::MISS:
      wrong_tap(side, point);
      return;
    case SpotDifferenceRules::Tap::Kind::FOUND:
      found_difference(tap.index);
      return;
  }
}

// The index must come from rules.tap(); it is not checked here. That call has already marked the
// difference, so found_count(), remaining() and all_found() below include this find.
void SpotDifferenceScreen::found_difference(int index) {
  const SpotDifferenceRules::Difference& difference = rules.differences()[index];
  // The two pictures become alike there: the right one takes the left one's form, unless
  // only the right picture has the object; then the left one gains it, so the rings never
  // stand on empty grass.
  const int object = rules.nearest_variant_object(index);
  // Without any variant object the result is -1 and only the rings are drawn. A redraw changes the
  // picture alone, not the forms in rules, so an object that is nearest to two differences is
  // simply drawn the same way again.
  if (object >= 0) {
    const SpotDifferenceRules::Object& changed = rules.objects()[object];
    if (changed.left.visible)
      right->redraw(object, changed.left);
    else
      left->redraw(object, changed.right);
  }
  add_found_marker(left, difference);
  add_found_marker(right, difference);
  set_progress(rules.found_count(), rules.total());
  right_answer();

  if (!rules.all_found()) {
    const QString line = SpotDifferenceRules::remaining_line(rules.remaining());
    set_task(line);
    say(tr(FOUND_SPOKEN) + " " + line);
    return;
  }
  set_task(tr(ALL_FOUND));
  // The card of a level before the last one says these words as its title; said here as
  // well, the child would hear them twice.
  if (is_last_level()) say(tr(ALL_FOUND));
  // Taps and hints during the pause have no effect, because no difference is left unfound.
  later(COMPLETION_PAUSE, [this] { complete(); });
}

void SpotDifferenceScreen::add_found_marker(SpotPicture* on,
                                            const SpotDifferenceRules::Difference& difference) {
  // Each picture takes its own rectangle, so the two rings may differ in place and size when the
  // object was moved or resized.
  const QRectF rect = difference.rect(on->side());
  const double diameter = SpotDifferenceRules::marker_diameter(rect);
  // The ring is a child of the picture's marks layer, so its position is in picture units, and the
  // next SpotPicture::build() clears it with the rest of that layer.
  auto* ring = new RingItem(on->marks(), diameter, FOUND_RING, FOUND_RING_WIDTH, QColor(255, 255, 255, 34));
  // The tick grows with the ring: a diameter of 124 gives int(0.32 * 124) = 39.
  ring->set_mark("✓", FOUND_CHECK, CHECK_OUTLINE, int(CHECK_FONT_SHARE * diameter));
  ring->setPos(rect.center());
  ring->setZValue(FOUND_Z);
  ring->setObjectName(QString("Found_%1").arg(difference.id));
  ring->setProperty("state", "found");
  RingItem::pop(app().loop(), ring, FOUND_POP_FROM, FOUND_POP_SECONDS);
}

// The ripple appears only on the picture that was tapped, centred on the tap itself, while a find
// marks both pictures.
void SpotDifferenceScreen::wrong_tap(Side side, QPointF point) {
  wrong_answer();
  auto* ring = new RingItem(picture(side)->marks(), RIPPLE_SIZE, RIPPLE_RING, RIPPLE_WIDTH);
  ring->setPos(point);
  ring->setZValue(RIPPLE_Z);
  ring->setObjectName("Ripple");
  RingItem::ripple(app().loop(), ring, RIPPLE_SCALE, RIPPLE_SECONDS);
  set_task(tr(LOOK_AGAIN));
  say(tr(LOOK_AGAIN));
  later(TASK_BACK_SECONDS, [this] {
    // A find in between has put its own line there; that one stays.
    if (!started() || task_text() != tr(LOOK_AGAIN)) return;
    // The task is read when the delay ends, not when the tap was made, so it belongs to the level
    // being played by then.
    const QString task = DataText::pick(current_level(), "task");
    set_task(task);
  });
}

// Changes nothing in the rules and counts no mistake, so repeated calls light the same difference
// until it is found. The hint text stays on the task line until something else writes there, such
// as a find or a miss.
void SpotDifferenceScreen::hint() {
  if (!started()) return;
  const int index = rules.first_unfound();
  if (index < 0) return;
  const SpotDifferenceRules::Difference& difference = rules.differences()[index];
  add_glow(left, difference.rect_a);
  add_glow(right, difference.rect_b);
  set_task(tr(HINT_TASK));
  say(tr(HINT_SPOKEN));
}

void SpotDifferenceScreen::add_glow(SpotPicture* on, const QRectF& rect) {
  auto* ring = new RingItem(on->marks(), SpotDifferenceRules::glow_diameter(rect), GLOW_RING, GLOW_WIDTH);
  ring->set_glow(GLOW_LIGHT, GLOW_REACH);
  ring->setPos(rect.center());
  ring->setZValue(GLOW_Z);
  ring->setObjectName("HintGlow");
  RingItem::glow(app().loop(), ring);
}

// Offers one place per drawn object, whether or not it has to do with a difference, so the list
// gives no answer away. Rectangles are in scene coordinates and, being bounding boxes, take in an
// object's rotation.
QList<Screen::DropPlace> SpotDifferenceScreen::key_places() const {
  QList<DropPlace> out;
  if (!started() || !left || !right || !left->isVisible()) return out;
  for (int k = 0; k < rules.objects().size(); ++k) {
    // Drawn on the left, else only on the right (one missing there is no place to tap).
    Picture* drawing = left->drawing(k);
    if (!drawing || !drawing->isVisible()) drawing = right->drawing(k);
    if (!drawing || !drawing->isVisible()) continue;
    out.append({"Object_" + rules.objects()[k].id, drawing->sceneBoundingRect(), {}});
  }
  return out;
}

// The demonstrate flag makes no difference here, and the result is true even when hint() had
// nothing to light.
bool SpotDifferenceScreen::show_learning_help(bool) {
  hint();
  return true;
}

void SpotDifferenceScreen::apply_test_switches() {
  // The check for a total of 0 protects first(), which must not be called on an empty list. The
  // tap then goes the same way as a finger's: the centre of rect_a lies inside its own hit box,
  // and being first in the list that difference decides.
  if (!app().args().has("--qa-find-first") || !started() || rules.total() == 0) return;
  picture_tapped(Side::Left, rules.differences().first().rect_a.center());
}
