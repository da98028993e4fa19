/*
 * Runs the picture puzzle: cuts a level's picture into pieces that wait in trays, lets one piece
 * at a time be carried to the board, and ends the level once all are placed. build_hud makes the
 * items that stay from level to level; build_level fills them and needs clear_level to have run
 * before, since pieces are only appended. Mouse and touch both enter through watch, which picks,
 * moves and drops the piece in active_piece. The piece answers a drop with a signal: on_snapped
 * counts and saves it, missed_place reports a mistake. input_locked shuts the board from the
 * finish until the next clear_level.
 */
#include "games/puzzle/forest_puzzle_screen.h"

#include <QCoreApplication>
#include <QGraphicsPathItem>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app.h"
#include "engine/data_text.h"
#include "engine/frame_loop.h"
#include "engine/pointer_router.h"
#include "engine/resources.h"
#include "engine/tween.h"
#include "games/puzzle/forest_puzzle_piece.h"
#include "games/puzzle/puzzle_complete_overlay.h"
#include "kit/button.h"
#include "kit/feedback_sound.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/pixmap_cache.h"
#include "kit/stage_item.h"
#include "services/ad_manager.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"

using namespace PuzzleRules;

namespace {

const QPointF HELP_POSITION(32, 830);
const QRectF BACK_RECT(28, 24, 214, 84);
const QRectF HEADER_PANEL(262, 14, 920, 118);
const QRectF LEVEL_LABEL(280, 22, 884, 40);
const QRectF TASK_LABEL(280, 64, 884, 58);
const QRectF PROGRESS_PANEL(1196, 24, 150, 84);
const QRectF HINT_RECT(1362, 24, 282, 84);
const QString HINT_PICTURE = "assets/ui/hint.png";
const QString SORT_PICTURE = "assets/ui/sort.png";
const QRectF SORT_RECT(1386, 800, 236, 88);
const QColor HUD_BUTTON("#f4e7b8");
const QColor MUTED_INK("#4f6f5f");
const QColor TRAY("#fff4d2");
const QColor BOARD_PAPER("#fffaf0");
const QColor PLACE_FILL("#fffbe8");
const QColor PLACE_EDGE("#7f9fc4");
constexpr double TRAY_OPACITY = 0.82;
constexpr double PLACE_OPACITY = 0.34;
constexpr double PLACE_EDGE_WIDTH = 4;
constexpr double TRAY_TITLE_HEIGHT = 44;
// The paper grows by this much on each side of BOARD_RECT, so it shows as a frame around the
// places.
constexpr double BOARD_MARGIN = 10;
// Picture pixels per window pixel of the board: a little more keeps the tabs sharp.
constexpr double PICTURE_DETAIL = 1.25;
// The hint picture, the places and the pieces, back to front, on the board.
constexpr double FAINT_Z = -3;
constexpr double PLACES_Z = -2;

// Called while the base class is still being constructed, so it takes the App and touches no
// member of the screen.
MiniGameScreen::Setup puzzle_setup(const App& app) {
  MiniGameScreen::Setup setup;
  setup.game_id = "puzzle";
  setup.level_file = ForestPuzzleScreen::LEVEL_FILE;
  setup.level_rules = ForestPuzzleScreen::LEVEL_RULES;
  setup.has_intro = false;
  setup.carries_mechanics = false;
  setup.level_backgrounds = false;
  setup.fixed_background = ForestPuzzleScreen::BACKGROUND;
  setup.back_text = ForestPuzzleScreen::tr("‹  Уровни");
  setup.complete_name = "FrameComplete";
  const LaunchArgs& args = app.args();
  // Solving wins when both switches are given, in the same order as in apply_test_switches. The
  // drag run waits 0.2 longer than the delay after which qa_drag_one prints its result.
  if (args.has("--qa-solve"))
    setup.capture_wait = ForestPuzzleScreen::QA_SOLVE_WAIT;
  else if (args.has("--qa-drag-one"))
    setup.capture_wait = ForestPuzzleScreen::QA_RESULT_WAIT + 0.2;
  return setup;
}

// The title is a child of the HUD, not of the panel: it keeps its full opacity over the faded
// tray, but hiding the panel does not hide it. A tray that can disappear must therefore hand its
// label out through title_label.
Panel* tray(QGraphicsItem* hud, const QRectF& rect, const QString& title, Label** title_label) {
  auto* panel = ForestUI::panel(hud, rect, TRAY);
  panel->setOpacity(TRAY_OPACITY);
  auto* label =
      ForestUI::label(hud, title, QRectF(rect.x() + 10, rect.y() + 8, rect.width() - 20, 32), 20, MUTED_INK);
  label->set_font(GameFont::standard(20, true));
  if (title_label) *title_label = label;
  return panel;
}

// The flush brings each line out at once, even into a pipe, where stdout would otherwise hold it
// in its buffer.
void print_line(const QString& line) {
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

// One decimal is kept: the point 12.34, 5 becomes "(12.3, 5.0)".
QString point_text(const QPointF& p) {
  return QString("(%1, %2)").arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1);
}

}  // namespace

ForestPuzzleScreen::ForestPuzzleScreen(App& app)
    : MiniGameScreen(app, "scenes/forest_puzzle", puzzle_setup(app)) {
  app.pointer().add_watcher(this, [this](const PointerEvent& event) { return watch(event); });
  connect(&app, &App::went_to_background, this, [this] { cancel(); });
  // Deferred to the frame loop, so the help button is installed after this constructor has
  // returned. The constructor's parameter hides the app() method, hence this->app().
  app.loop().defer(this, [this] { this->app().voice().install_help(this, HELP_POSITION); });
}

ForestPuzzleScreen::~ForestPuzzleScreen() = default;

QObjectList ForestPuzzleScreen::piece_objects() const {
  QObjectList list;
  for (const auto& p : pieces) list.append(p.data());
  return list;
}

// An index outside the list gives null, which also covers a level whose picture failed to load and
// that has no pieces.
ForestPuzzlePiece* ForestPuzzleScreen::piece(int index) const {
  return index >= 0 && index < pieces.size() ? pieces[index].data() : nullptr;
}

QObject* ForestPuzzleScreen::active() const { return active_piece.data(); }
QGraphicsObject* ForestPuzzleScreen::board_item() const { return board; }
Picture* ForestPuzzleScreen::hint_picture() const { return faint_picture; }
QGraphicsObject* ForestPuzzleScreen::complete_overlay() const { return finish_overlay; }
bool ForestPuzzleScreen::bottom_tray_shown() const { return bottom_tray && bottom_tray->isVisible(); }

QString ForestPuzzleScreen::progress_text() const {
  return progress_label ? progress_label->text() : QString();
}
QString ForestPuzzleScreen::header_text() const { return level_label ? level_label->text() : QString(); }

// Nothing goes into the stage's layers: the board, trays and labels all hang on the HUD.
void ForestPuzzleScreen::build_layers(StageItem* stage) { Q_UNUSED(stage); }

// The labels start empty and the picture blank; build_level writes the level's own content into
// them, so nothing here may depend on a level.
void ForestPuzzleScreen::build_hud(QGraphicsObject* hud) {
  if (Button* repeat = repeat_button()) repeat->setVisible(false);  // the voice's help button speaks instead
  back_button()->set_rect(BACK_RECT);
  back_button()->set_font(GameFont::standard(30));

  ForestUI::panel(hud, HEADER_PANEL)->setOpacity(0.92);
  level_label = ForestUI::label(hud, QString(), LEVEL_LABEL, 21, MUTED_INK);
  level_label->set_font(GameFont::standard(21, true));
  level_label->setObjectName("level_label");
  task_line = ForestUI::label(hud, tr(TASK_TEXT), TASK_LABEL, 32);
  task_line->setObjectName("TaskLabel");
  set_task_label(task_line);
  ForestUI::panel(hud, PROGRESS_PANEL)->setOpacity(0.92);
  progress_label = ForestUI::label(hud, QString(), PROGRESS_PANEL, 30);
  progress_label->set_font(GameFont::standard(30, true));
  progress_label->setObjectName("progress_label");
  hint_button = ForestUI::button(
      hud, tr("👁  Показать картинку"), HINT_RECT, [this] { show_hint(); }, HUD_BUTTON, 24);
  hint_button->setObjectName("HintButton");
  sort_button = ForestUI::button(
      hud, tr("По краям"), SORT_RECT, [this] { sort_pieces(); }, HUD_BUTTON, 28);
  sort_button->setObjectName("SortButton");
  hint_button->set_picture(HINT_PICTURE);
  sort_button->set_picture(SORT_PICTURE);

  tray(hud, LEFT_TRAY, tr("ДЕТАЛИ"), nullptr)->setObjectName("LeftTray");
  tray(hud, RIGHT_TRAY, tr("ДЕТАЛИ"), nullptr)->setObjectName("RightTray");
  Label* bottom_label = nullptr;
  bottom_tray = tray(hud, BOTTOM_TRAY, tr("ВОЗЬМИ ДЕТАЛЬ И ПЕРЕНЕСИ НА СВЕТЛУЮ КАРТИНКУ"), &bottom_label);
  bottom_title = bottom_label;
  bottom_tray->setObjectName("BottomTray");

  auto* board_paper = ForestUI::panel(
      hud, BOARD_RECT.adjusted(-BOARD_MARGIN, -BOARD_MARGIN, BOARD_MARGIN, BOARD_MARGIN), BOARD_PAPER);
  board_paper->setObjectName("BoardFrame");
  // The board lies above the trays and the header, so a held piece passes over them all.
  board = new StageItem(BOARD_RECT.size(), hud);
  board->setObjectName("Board");
  board->setPos(BOARD_RECT.topLeft());
  // Z values order only siblings. A held piece's high z lifts it above the other pieces on the
  // board, while this value lifts the whole board above the trays, which keep the default 0.
  board->setZValue(10);
  faint_picture =
      new Picture(board, QString(), QRectF(QPointF(0, 0), BOARD_RECT.size()), Picture::Mode::Stretch);
  faint_picture->setObjectName("HintPicture");
  faint_picture->setZValue(FAINT_Z);
  // The outlines get a parent of their own, so clear_level can empty it without touching the
  // pieces or the faint picture beside it.
  places = new StageItem(BOARD_RECT.size(), board);
  places->setObjectName("Places");
  places->setZValue(PLACES_Z);

  finish_overlay = new PuzzleCompleteOverlay(app().loop(), stage_item(), [this] { go_to_next_level(); });
  finish_overlay->setObjectName("CompleteOverlay");
}

// Cancelling comes first, so a held piece is let go while it still exists; only then are the
// pieces removed and the counters reset.
void ForestPuzzleScreen::clear_level() {
  cancel();
  for (const auto& p : pieces) remove_item(p);
  pieces.clear();
  clear_children(places);
  placed = 0;
  input_locked = false;
  active_piece = nullptr;
  active_touch_id = -1;
  touch_tracked = false;
  if (finish_overlay) finish_overlay->close();
  // Emptied here because build_level returns early when a picture fails to load, and the former
  // level's picture would stay on the board.
  if (faint_picture) faint_picture->set_pixmap(QPixmap());
}

void ForestPuzzleScreen::build_level(const QJsonObject& level) {
  const int number = level_index() + 1;
  level_label->set_text(tr("СОБЕРИ КАРТИНКУ  •  УРОВЕНЬ %1 ИЗ %2  •  %3")
                            .arg(number)
                            .arg(levels().size())
                            .arg(DataText::pick(level, "title")));
  task_line->set_text(tr(TASK_TEXT));

  const ForestJourney& journey = app().journey();
  // A missing, zero or negative count becomes 1, so the grid has at least one cell.
  own_grid = {std::max(1, level.value("columns").toInt(1)), std::max(1, level.value("rows").toInt(1))};
  current_grid = grid_for(journey.puzzle_choice, journey.easy(), number, own_grid);
  // The key is made from the grid in play and the level's own grid. restore and save_placed both
  // use it, so it must be set before either runs.
  puzzle_save_key = PuzzleRules::save_key(current_grid, own_grid);
  base_hint_alpha = level.value("hint_alpha").toDouble(DEFAULT_HINT_ALPHA);
  // Easy mode only raises the faint picture's opacity; a level that already asks for more keeps
  // its own value.
  if (journey.easy()) base_hint_alpha = std::max(base_hint_alpha, EASY_HINT_ALPHA);

  const QString texture = level.value("texture").toString();
  // The pieces draw their picture at most at the board's size in the window, so a picture
  // decoded to that size spares every piece the scaling of the whole picture.
  const double window_scale = stage_item() ? stage_item()->sceneTransform().m11() : 1.0;
  // The factor never falls below 1: a window scale of 0.5 gives 0.625 and is raised to 1, the
  // plain board size, while a scale of 2 gives 2.5 times the board.
  const QSize shown = (BOARD_RECT.size() * std::max(1.0, window_scale * PICTURE_DETAIL)).toSize();
  const QPixmap picture = PixmapCache::get(texture, shown);
  // Without a picture the level ends here: its title is shown, but no pieces are built and the
  // bottom tray is hidden.
  if (picture.isNull()) {
    qWarning().noquote() << "Не удалось загрузить пазл:" << texture;
    set_bottom_tray(false);
    refresh_progress();
    return;
  }
  faint_picture->set_pixmap(picture);
  faint_picture->setOpacity(base_hint_alpha);
  build_pieces(picture);
  // Must follow build_pieces, whose list it indexes, and come before refresh_progress, so the
  // counter includes the restored pieces.
  restore();
  refresh_progress();
}

// Pieces are appended row by row, so a piece's position in the list equals its piece_index. Saving
// writes that index and restore uses it to find the piece again.
void ForestPuzzleScreen::build_pieces(const QPixmap& picture) {
  const QSizeF cell = current_grid.cell();
  const QList<Slot> places_list = _tray_slots(current_grid.count());
  const bool easy = app().journey().easy();
  // All places in one drawing: the cells tile the board, so a shared edge is drawn once.
  QPainterPath outlines;
  for (int row = 0; row < current_grid.rows; ++row) {
    for (int column = 0; column < current_grid.columns; ++column) {
      // With 3 columns, row 1 and column 2 give 1 * 3 + 2 = 5.
      const int index = row * current_grid.columns + column;
      const QList<QPointF> points = _piece_polygon(cell, sides_of(row, column, current_grid, level_index()));
      // The outline points are relative to the cell's corner; this offset moves them into the
      // board's coordinates, both for the drawn place and for the piece's final position.
      const QPointF target(column * cell.width(), row * cell.height());

      outlines.addPath(ForestPuzzlePiece::smooth_path(points).translated(target));

      QList<QPointF> uv;
      uv.reserve(points.size());
      // One picture point per outline point, in the same order, as setup reads the two lists side
      // by side.
      for (const QPointF& p : points) uv.append(picture_point(p, row, column, current_grid, picture.size()));
      const QRectF bounds = bounds_of(points);
      // value() returns a default slot when there are fewer slots than pieces, where operator[]
      // would read past the end.
      const Slot slot = places_list.value(index);
      // Scaled by the bounds of the whole outline rather than the cell, so the tabs are counted in
      // the size too.
      const double scale = tray_scale(slot.size, bounds.size());
      auto* item = new ForestPuzzlePiece(app().loop(), board);
      item->setup(picture, points, uv, target, position_for(slot.centre, bounds, scale), scale, index);
      item->snap_distance = easy ? EASY_SNAP_DISTANCE : SNAP_DISTANCE;
      connect(item, &ForestPuzzlePiece::snapped, this, &ForestPuzzleScreen::on_snapped);
      connect(item, &ForestPuzzlePiece::missed, this, [this, item] { missed_place(item); });
      pieces.append(item);
    }
  }
  auto* drawn = new QGraphicsPathItem(outlines, places);
  // The transparency sits in the fill colour alone; an opacity on the item would fade the edge
  // lines as well.
  QColor fill = PLACE_FILL;
  fill.setAlphaF(PLACE_OPACITY);
  drawn->setBrush(fill);
  drawn->setPen(QPen(PLACE_EDGE, PLACE_EDGE_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The outlines are rendered once into a pixmap and reused while pieces move over them, instead
  // of being stroked again on every repaint.
  drawn->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
  set_bottom_tray(bottom_slot_count(current_grid.count()) > 0);
}

// Every index is used directly on the list and counted once, so to_restore must return only valid
// indices without duplicates.
void ForestPuzzleScreen::restore() {
  const QVariantList saved = app().progress().puzzle_for_level(level_index() + 1, puzzle_save_key);
  for (int index : to_restore(saved, pieces.size())) {
    pieces[index]->restore_placed();
    ++placed;
  }
}

// Panel and title are separate items on the HUD and have to be switched together.
void ForestPuzzleScreen::set_bottom_tray(bool shown) {
  if (bottom_tray) bottom_tray->setVisible(shown);
  if (bottom_title) bottom_title->setVisible(shown);
}

void ForestPuzzleScreen::refresh_progress() {
  progress_label->set_text(QString("◆  %1/%2").arg(placed).arg(pieces.size()));
}

// The full list is gathered from the locked flags each time, not just the newest piece. A piece
// must therefore be locked before it emits snapped, or it would be left out of the save.
void ForestPuzzleScreen::save_placed() {
  QVariantList list;
  for (const auto& p : pieces)
    if (p && p->locked) list.append(p->piece_index);
  app().progress().save_puzzle(level_index() + 1, list, puzzle_save_key);
}

void ForestPuzzleScreen::on_snapped(ForestPuzzlePiece* piece) {
  Q_UNUSED(piece);
  ++placed;
  save_placed();
  refresh_progress();
  right_answer();
  say(tr(FITS_TEXT));
  // Put off until after the frame, so the piece that sent the signal finishes its own work before
  // the finish hides it.
  if (placed >= pieces.size()) after_frame([this] { _finish_puzzle(); });
}

// carried() is the straight line from the pick to the last finger point, not the path travelled:
// from (100, 100) to (103, 104) it is 5, whatever detour lay between.
void ForestPuzzleScreen::missed_place(ForestPuzzlePiece* piece) {
  // A tap on a piece is a look at it, not a try.
  if (piece->carried() < TAP_TRAVEL) return;
  wrong_answer();
  say(tr(MISSED_TEXT));
}

void ForestPuzzleScreen::_finish_puzzle() {
  // The lock doubles as a guard: a second call does nothing until clear_level opens the board
  // again, so the level is completed and announced once.
  if (input_locked) return;
  input_locked = true;
  release();
  set_started(false);
  if (!app().args().has(ForestJourney::NO_SAVE_ARGUMENT))
    app().progress().complete_level("puzzle", level_index() + 1);
  FeedbackSound::play(app(), FeedbackSound::Won);
  say(tr(DONE_TEXT));
  // The overlay shows the finished picture itself. The pieces are only hidden here; clear_level
  // removes them.
  for (const auto& p : pieces)
    if (p) p->setVisible(false);
  // The next-level text is looked up in the base class's translation context; tr() would search
  // this class's context and miss it.
  finish_overlay->open(
      current_level().value("texture").toString(),
      is_last_level() ? tr(REPLAY_TEXT)
                      : QCoreApplication::translate("MiniGameScreen", QString(NEXT_LEVEL_TEXT).toUtf8()));
}

void ForestPuzzleScreen::go_to_next_level() {
  // level_index() is read when the ad manager runs the callback, not when the button is pressed.
  app().ads().continue_after_natural_pause(this, [this] { _load_level(level_index() + 1, false); });
}

// ---- pointer ---------------------------------------------------------------------------

ForestPuzzlePiece* ForestPuzzleScreen::pick_at(const QPointF& point) const {
  QList<ForestPuzzlePiece*> order;
  for (const auto& p : pieces)
    if (p) order.append(p);
  // Topmost first, as the child sees them.
  std::stable_sort(order.begin(), order.end(),
                   [](ForestPuzzlePiece* a, ForestPuzzlePiece* b) { return a->zValue() > b->zValue(); });
  // The outline first: a press in the gap beside a tab reaches the piece under it. Only
  // where no outline lies does the grown box around a piece pick it, for a small finger.
  for (ForestPuzzlePiece* p : order)
    if (p->outline_contains_viewport_point(point)) return p;
  for (ForestPuzzlePiece* p : order)
    if (p->contains_viewport_point(point)) return p;
  return nullptr;
}

// Returns true only when a piece was taken. Callers check first that nothing is held and the board
// is open.
bool ForestPuzzleScreen::press(const QPointF& point) {
  ForestPuzzlePiece* p = pick_at(point);
  if (!p) return false;
  active_piece = p;
  p->begin_drag(point);
  return true;
}

void ForestPuzzleScreen::release() {
  ForestPuzzlePiece* p = active_piece;
  // Cleared before end_drag, so whatever the drop sets off already finds no piece held.
  active_piece = nullptr;
  if (p) p->end_drag();
}

// Harmless when nothing is held. It also forgets the tracked finger, since its lift may never
// arrive after an interruption and new touches would then be refused.
void ForestPuzzleScreen::cancel() {
  ForestPuzzlePiece* p = active_piece;
  active_piece = nullptr;
  active_touch_id = -1;
  touch_tracked = false;
  if (p) p->cancel_drag();
}

bool ForestPuzzleScreen::watch(const PointerEvent& event) {
  if (event.kind == PointerEvent::Kind::Cancel) {
    // Read before cancel(), which clears active_piece; the result tells whether a piece was
    // actually being held.
    const bool had = active_piece;
    cancel();
    active_touch_id = -1;
    touch_tracked = false;
    return had;
  }
  if (event.is_touch()) {
    if (event.kind == PointerEvent::Kind::Press) {
      if (touch_tracked) return active_piece != nullptr;  // a second finger holds nothing
      // The finger is tracked even when it hits no piece. Until it lifts, a second finger cannot
      // pick anything up.
      touch_tracked = true;
      active_touch_id = event.id;
      return !input_locked && !active_piece && press(event.pos);
    }
    // Moves and lifts count only for the tracked finger; another finger's lift must not drop the
    // piece.
    if (!touch_tracked || event.id != active_touch_id) return false;
    if (event.kind == PointerEvent::Kind::Move) {
      if (!active_piece) return false;
      active_piece->drag_to(event.pos);
      return true;
    }
    // The tracked finger lifted.
    touch_tracked = false;
    active_touch_id = -1;
    if (!active_piece) return false;
    release();
    return true;
  }
  // While a finger is tracked, mouse events are ignored, so a touch that also arrives as mouse
  // input cannot move or drop the piece twice.
  if (touch_tracked) return false;
  switch (event.kind) {
    case PointerEvent::Kind::Press:
      // The order of the tests matters: press() runs last, because it picks a piece up as soon as
      // it is called.
      return !input_locked && !active_piece && press(event.pos);
    case PointerEvent::Kind::Move:
      if (!active_piece) return false;
      active_piece->drag_to(event.pos);
      return true;
    case PointerEvent::Kind::Release:
      if (!active_piece) return false;
      release();
      return true;
    default:
      return false;
  }
}

// ---- help ------------------------------------------------------------------------------

void ForestPuzzleScreen::show_hint() {
  if (input_locked || !faint_picture) return;
  Tween* rise = app().loop().tween(faint_picture);
  rise->property(faint_picture, "opacity", SHOWN_HINT_ALPHA, HINT_RISE_SECONDS);
  // The hold is counted from the start of the rise, not from its end, so it includes
  // HINT_RISE_SECONDS.
  later(HINT_HOLD_SECONDS, [this] {
    if (!faint_picture) return;
    // base_hint_alpha is read when the fall begins, so it is the value of the level shown at that
    // moment.
    app().loop().tween(faint_picture)->property(faint_picture, "opacity", base_hint_alpha, HINT_FALL_SECONDS);
  });
}

QList<QGraphicsObject*> ForestPuzzleScreen::drag_items() const {
  QList<QGraphicsObject*> out;
  if (input_locked) return out;
  for (const auto& p : pieces)
    if (p && !p->locked) out.append(p);
  return out;
}

QList<Screen::DropPlace> ForestPuzzleScreen::drop_places(QGraphicsObject* item) const {
  // Every cell still open is a place; the piece's own cell is one of them, so the child
  // still chooses, and a wrong cell sends the piece back to its tray as a finger's drop does.
  QList<DropPlace> out;
  // Items other than puzzle pieces have no place here and get an empty list.
  if (!qobject_cast<ForestPuzzlePiece*>(item)) return out;
  for (const auto& p : pieces) {
    if (!p || p->locked || !p->parentItem()) continue;
    // target_position is in the board's coordinates and the bounds are in the piece's own, so
    // their sum lies on the board. The size is left unscaled because places are full size, even
    // while the piece waits shrunken in a tray.
    const QRectF cell(p->target_position + p->_hit_bounds.topLeft(), p->_hit_bounds.size());
    // The index is padded to two digits: piece 3 gives "Place_03", piece 12 gives "Place_12".
    out.append({QString("Place_%1").arg(p->piece_index, 2, 10, QChar('0')),
                p->parentItem()->mapRectToScene(cell),
                {},
                {}});
  }
  return out;
}

// Takes the first loose piece in list order, the same one show_learning_help works on, so the
// highlight and the demonstration agree.
Screen::HelpTarget ForestPuzzleScreen::highlight_target() const {
  for (const auto& p : pieces)
    if (p && !p->locked) return {p, p->_hit_bounds};
  return {};
}

bool ForestPuzzleScreen::show_learning_help(bool demonstrate) {
  show_hint();
  for (const auto& p : pieces) {
    if (!p || p->locked) continue;
    // The new distance stays with this piece after the help is over, so it also applies to the
    // child's own drop.
    p->snap_distance = HELP_SNAP_DISTANCE;
    // A piece in the child's hand is left alone, as a glide would pull it away from the finger.
    // Otherwise the glide ends at an offset from the place, and placing the piece is left to the
    // child.
    if (demonstrate && p != active_piece)
      p->glide_to(p->target_position + DEMONSTRATE_OFFSET, DEMONSTRATE_SECONDS);
    break;
  }
  app().voice().hint(this, tr(HELP_TEXT));
  return true;
}

void ForestPuzzleScreen::sort_pieces() {
  if (input_locked) return;
  int edge_count = 0, inner_count = 0;
  QList<ForestPuzzlePiece*> extra;
  for (const auto& p : pieces) {
    if (!p || p->locked) continue;
    const bool edge = is_edge_piece(p->piece_index, current_grid);
    QPointF centre;
    // Edge and inner pieces are numbered separately: edge, inner, edge get edge 0, inner 0, edge
    // 1. The number goes up even when there is no room, and the piece then joins the extras.
    if (sort_position(edge, edge ? edge_count++ : inner_count++, &centre)) {
      const double scale = sort_scale(p->_hit_bounds.size());
      p->rest_at(position_for(centre, bounds_of(p->_hit_polygon), scale), scale);
    } else {
      extra.append(p);
    }
  }
  // More than a side tray holds: the rest lie side by side in the bottom tray.
  const QList<Slot> places_list = bottom_sort_slots(extra.size());
  for (qsizetype i = 0; i < extra.size(); ++i) {
    const QRectF bounds = bounds_of(extra[i]->_hit_polygon);
    // The smaller scale wins: a sorting scale of 0.5 in a slot that allows 0.4 gives 0.4, so the
    // piece fits its slot and is never larger than the sorting scale.
    const double scale =
        std::min(sort_scale(extra[i]->_hit_bounds.size()), tray_scale(places_list[i].size, bounds.size()));
    extra[i]->rest_at(position_for(places_list[i].centre, bounds, scale), scale);
  }
  if (!extra.isEmpty()) set_bottom_tray(true);
  app().voice().hint(this, tr(SORT_TEXT));
}

// ---- launch switches -------------------------------------------------------------------

void ForestPuzzleScreen::apply_test_switches() {
  const LaunchArgs& args = app().args();
  if (args.has("--qa-solve")) {
    for (const auto& p : pieces)
      if (p) p->solve_immediately();
  } else if (args.has("--qa-drag-one")) {
    qa_drag_one();
  }
}

// Feeds mouse events straight into watch(), so the run takes the same path as a real drag. Each
// step waits for a frame and fetches the piece anew, because it may be gone by then.
void ForestPuzzleScreen::qa_drag_one() {
  ForestPuzzlePiece* first = piece(0);
  if (!first) return;
  const QPointF start = first->pick_point_viewport();
  print_line(QString("QA_PICK start=%1 hit=%2")
                 .arg(point_text(start))
                 .arg(first->contains_viewport_point(start) ? "true" : "false"));
  watch({PointerEvent::MOUSE, PointerEvent::Kind::Press, start});
  after_frame([this] {
    print_line(QString("QA_PICK active=%1").arg(active_piece ? "true" : "false"));
    ForestPuzzlePiece* held = piece(0);
    if (!held) return;
    // The drop point is asked for only after the press has been handled, when the piece is already
    // held.
    watch({PointerEvent::MOUSE, PointerEvent::Kind::Move, held->drop_point_viewport()});
    after_frame([this] {
      // The empty position does no harm: watch() does not read it on release, and the piece is
      // dropped where the last move left it.
      watch({PointerEvent::MOUSE, PointerEvent::Kind::Release, QPointF()});
      // The wait gives the glide time to end before the placed count and the locked flag are
      // printed.
      later(QA_RESULT_WAIT, [this] {
        ForestPuzzlePiece* p = piece(0);
        print_line(
            QString("QA_DRAG_RESULT placed=%1 locked=%2").arg(placed).arg(p && p->locked ? "true" : "false"));
      });
    });
  });
}
