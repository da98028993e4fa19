/*
 * Shows the levels of one game as pages of tiles and starts the level that is pressed.
 * choose_game() settles the game and its plan once; after that the buttons, the arrow keys and
 * swipes all lead to _show_page(), which replaces the tiles and brings the pager up to date. The
 * backdrop fills the window, while everything else stands on a stage that is fitted anew at each
 * resize. With a preview count from the command line the tiles show made-up progress and start
 * nothing.
 */
#include "screens/level_select_screen.h"

#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <cmath>

#include "engine/app.h"
#include "engine/game_registry.h"
#include "engine/pointer_router.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "engine/tween.h"
#include "engine/window_capture.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/stage_item.h"
#include "screens/hub_paging.h"
#include "screens/level_tile.h"
#include "services/language_manager.h"
#include "services/progress_store.h"
#include "services/ui_layout.h"
#include "services/voice_manager.h"

namespace {

const QColor BACKDROP("#174b3e");
const QColor WASH("#fbf4dc");
constexpr double WASH_OPACITY = 0.72;
const QString BACKGROUND = "assets/backgrounds/forest-clearing-base-v2.png";
const QColor HOME_COLOR("#dceac6");
const QColor FRAME_COLOR("#fffaea");
const QColor BACK_ARROW_COLOR("#fff3cf");
const QColor SOFT_INK("#4f6f61");
const QString HUB_SCENE = "scenes/game_hub";
constexpr double PAGER_TOP = 676.0;     // under the second row of tiles
constexpr double BREATH_SCALE = 1.045;  // the featured tile swells gently, to catch the eye
constexpr double BREATH_SECONDS = 0.9;  // each way
constexpr double BREATH_STEP_PIXELS = 0.5;

// Page 1 of 3 gives "○   ●   ○", as pages count from 0.
QString dots_for(int page, int count) {
  QStringList dots;
  for (int i = 0; i < count; ++i) dots << (i == page ? QStringLiteral("●") : QStringLiteral("○"));
  return dots.join(QStringLiteral("   "));
}

}  // namespace

LevelSelectScreen::LevelSelectScreen(App& app) : Screen(app, "scenes/level_select") {}

LevelSelectScreen::~LevelSelectScreen() = default;

QGraphicsObject* LevelSelectScreen::stage() const { return stage_item; }

QList<LevelTile*> LevelSelectScreen::tiles() const {
  QList<LevelTile*> result;
  for (const QPointer<LevelTile>& tile : shown_tiles)
    if (tile) result.append(tile);
  return result;
}

void LevelSelectScreen::choose_game() {
  ProgressStore& progress = app().progress();
  game_id = progress.selected_game_id;
  if (const auto asked = app().args().first_value("--game-select=")) {
    // An id the progress store doesn't know is ignored, and the selected game stays.
    if (progress.game(*asked)) game_id = *asked;
  }
  if (const auto n = app().args().first_value("--qa-completed="))
    qa_completed = std::max(0, HubPaging::leading_number(n->toStdString()));

  level_total = progress.total_levels(game_id);
  if (const ProgressStore::Game* game = progress.game(game_id)) level_accent = QColor(game->accent);
  // An accent text that QColor can't read leaves an invalid colour; the next-page arrow and the
  // tiles then use green.
  if (!level_accent.isValid()) level_accent = ForestUI::GREEN;

  if (qa_completed >= 0) {
    level_plan = LevelSelectPlan::preview(level_total, qa_completed);
  } else {
    std::vector<LevelTileState> states;
    states.reserve(std::size_t(std::max(0, level_total)));
    for (int level = 1; level <= level_total; ++level) {
      // Completed is asked before unlocked, so a level for which both hold shows as completed.
      if (progress.is_level_completed(game_id, level))
        states.push_back(LevelTileState::completed);
      else if (progress.is_level_unlocked(game_id, level))
        states.push_back(LevelTileState::open);
      else
        states.push_back(LevelTileState::locked);
    }
    level_plan = LevelSelectPlan::from_progress(std::move(states), progress.completed_count(game_id));
  }
  // Taken from the plan and not from the store, so the header shows the preview's count, or the
  // stored one held within the number of levels.
  level_completed = level_plan->completed_count();
  featured_level = level_plan->featured_level();
}

// The order matters: the game's data comes before all that shows it, the header makes the grid the
// tiles stand on, and the pager exists before the first page sets its arrows and texts. The stage
// is fitted before that page too, because breathe() reads its scale. A game without levels gets
// neither pager nor tiles.
void LevelSelectScreen::ready() {
  App& a = app();
  choose_game();
  build_backdrop();
  build_header();
  if (level_total > 0) build_pager();
  resized(window_size());
  if (level_total > 0) _show_page(level_plan->opening_page());

  a.pointer().add_watcher(this, [this](const PointerEvent& event) { return on_pointer(event); });
  a.loop().defer(this, [this] { app().voice().install_help(this, HELP_POSITION); });
}

void LevelSelectScreen::resized(const QSizeF& window) {
  const QRectF whole(QPointF(0, 0), window);
  if (backdrop) backdrop->setRect(whole);
  if (cover) cover->set_rect(whole);
  if (wash) wash->setRect(whole);
  if (stage_item) app().layout().fit_stage(stage_item, ForestUI::BASE, window);
  // Comes last, since it reads the scale of the stage that has just been fitted.
  fit_breathing_cache();
}

void LevelSelectScreen::build_backdrop() {
  // The clearing and its wash cover the whole window, as on the title and the hub, so a
  // window of another shape than the stage shows no bars beside it.
  const QRectF whole(QPointF(0, 0), window_size());
  // Items of equal depth are drawn in the order they are added: colour, picture, wash, then the
  // stage on top.
  backdrop = scene()->addRect(whole, Qt::NoPen, BACKDROP);
  cover = new Picture(nullptr, BACKGROUND, whole, Picture::Mode::Cover);
  cover->setObjectName("StageBackground");
  scene()->addItem(cover);
  wash = scene()->addRect(whole, Qt::NoPen, WASH);
  wash->setOpacity(WASH_OPACITY);
  stage_item = new StageItem(ForestUI::BASE);
  stage_item->setObjectName("Stage");
  stage_item->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
  scene()->addItem(stage_item);
}

Button* LevelSelectScreen::select_button(const QString& name, const QString& text, const QRectF& rect,
                                         const QColor& color, std::function<void()> action,
                                         double font_size) {
  Button* button = ForestUI::button(stage_item, text, rect, std::move(action), color, font_size);
  button->setObjectName(name);
  button->set_font(GameFont::game(font_size, true));
  return button;
}

void LevelSelectScreen::build_header() {
  ProgressStore& progress = app().progress();
  // Null for an unknown id; the icon and title then get empty strings.
  const ProgressStore::Game* game = progress.game(game_id);

  select_button(
      "HomeButton", QStringLiteral("⌂"), QRectF(28, 24, 92, 80), HOME_COLOR,
      [this] {
        if (app().host().has_screen(HUB_SCENE)) app().host().change_to(HUB_SCENE);
      },
      40);

  auto* frame = ForestUI::panel(stage_item, QRectF(150, 30, 132, 132), FRAME_COLOR);
  frame->setObjectName("GameIconFrame");
  auto* icon = ForestUI::picture(stage_item, game ? game->icon_path : QString(), QRectF(162, 42, 108, 108));
  icon->setObjectName("GameIcon");

  auto* title =
      ForestUI::label(stage_item, game ? game->shown_title() : QString(), QRectF(310, 36, 860, 68), 48);
  title->setObjectName("GameTitle");
  title->set_font(GameFont::game(48, true));
  title->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* hint =
      ForestUI::label(stage_item, tr("Выбери открытую страничку"), QRectF(312, 106, 860, 44), 27, SOFT_INK);
  hint->setObjectName("ChooseLine");
  hint->set_font(GameFont::game(27, false));
  hint->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);

  auto* box = ForestUI::panel(stage_item, QRectF(1236, 40, 408, 104), FRAME_COLOR);
  box->setObjectName("ProgressBox");
  auto* count = ForestUI::label(stage_item, tr("★  Пройдено %1 из %2").arg(level_completed).arg(level_total),
                                QRectF(1236, 40, 408, 104), 32);
  count->setObjectName("ProgressLine");
  count->set_font(GameFont::game(32, true));

  auto* legend = ForestUI::label(stage_item, tr("★ пройдено       ☆ можно играть       — пока закрыто"),
                                 QRectF(216, 196, 1240, 56), 26, SOFT_INK);
  legend->setObjectName("Legend");
  legend->set_font(GameFont::game(26, true));

  // As large as the stage and placed at its origin, so the plan's slot positions can be used for
  // the tiles unchanged.
  grid = new StageItem(ForestUI::BASE, stage_item);
  grid->setObjectName("LevelGrid");
}

void LevelSelectScreen::build_pager() {
  // Both handlers read level_page at the press, so one pair of buttons serves all pages. They may
  // ask for a page beyond either end, as _show_page() clamps it.
  previous_button = select_button(
      "PreviousLevelsButton", QStringLiteral("←"), QRectF(520, PAGER_TOP, 104, 80), BACK_ARROW_COLOR,
      [this] { _show_page(level_page - 1); }, 40);
  next_button = select_button(
      "NextLevelsButton", QStringLiteral("→"), QRectF(1048, PAGER_TOP, 104, 80), level_accent,
      [this] { _show_page(level_page + 1); }, 40);
  // The texts fill the space between the arrows: 636 to 1036, with 12 left on each side.
  range_label = ForestUI::label(stage_item, QString(), QRectF(636, PAGER_TOP - 4, 400, 44), 27);
  range_label->setObjectName("RangeLine");
  range_label->set_font(GameFont::game(27, true));
  dots_label = ForestUI::label(stage_item, QString(), QRectF(636, PAGER_TOP + 40, 400, 44), 26);
  dots_label->setObjectName("PageDots");
  dots_label->set_font(GameFont::game(26, true));
}

void LevelSelectScreen::_show_page(int new_page) {
  if (!level_plan || level_total <= 0) return;
  const int shown = level_plan->clamp_page(new_page);
  // The check for tiles lets the first call through, when level_page may already equal the wanted
  // page though nothing is drawn yet.
  if (shown == level_page && !shown_tiles.isEmpty()) return;  // past the first or last page
  level_page = shown;
  for (const QPointer<LevelTile>& tile : shown_tiles) {
    if (!tile) continue;
    // Removing the tile hides it at once and makes this code its owner, so it has to be deleted
    // here. deleteLater() waits for the event loop, which keeps the tile alive if it is still
    // handling an event.
    scene()->removeItem(tile);
    tile->deleteLater();
  }
  shown_tiles.clear();

  for (const LevelSelectPlan::Slot& slot : level_plan->tiles_of_page(level_page)) {
    const LevelTileState state = level_plan->state(slot.level);
    const QString status = state == LevelTileState::completed ? tr("ГОТОВО")
                           : state == LevelTileState::open    ? tr("ИГРАТЬ")
                                                              : tr("ЗАКРЫТО");
    auto* tile =
        new LevelTile(slot.level, state, level_plan->is_featured(slot.level), level_accent, status, grid);
    tile->setPos(slot.x, slot.y);
    connect(tile, &LevelTile::chosen, this, &LevelSelectScreen::start_from_tile);
    if (tile->featured()) breathe(tile);
    shown_tiles.append(tile);
  }
  show_tile_pictures();
  // Needs the filled list, because it looks for the featured tile in shown_tiles.
  fit_breathing_cache();

  const int pages = level_plan->page_count();
  if (previous_button) previous_button->set_disabled(level_page <= 0);
  if (next_button) next_button->set_disabled(level_page >= pages - 1);
  if (range_label)
    range_label->set_text(
        tr("УРОВНИ %1–%2").arg(level_plan->first_level(level_page)).arg(level_plan->last_level(level_page)));
  if (dots_label) dots_label->set_text(dots_for(level_page, pages));
}

void LevelSelectScreen::fit_breathing_cache() {
  if (!stage_item) return;
  const qreal ratio = app().view() ? app().view()->devicePixelRatioF() : 1.0;
  // Counts real screen pixels: a stage drawn at 0.75 on a display with ratio 2 gives 1.5. The
  // largest swell is passed along with it, so the cache can allow for the tile at its biggest.
  const qreal device_scale = stage_item->sceneTransform().m11() * ratio;
  for (const QPointer<LevelTile>& tile : shown_tiles)
    if (tile && tile->featured()) tile->cache_for_zoom(device_scale, BREATH_SCALE);
}

void LevelSelectScreen::breathe(LevelTile* tile) {
  // Scales about the middle, so the tile swells evenly to all sides and its centre stays in place.
  tile->setTransformOriginPoint(LevelTile::WIDTH / 2, LevelTile::HEIGHT / 2);
  // The tile takes a new size only once it has grown or shrunk by half a pixel in the window:
  // the same swell with a fraction of the repaints.
  const qreal device_scale = stage_item ? stage_item->sceneTransform().m11() : 1.0;
  // A tile 200 pixels wide in the window gets 0.5 / 200 = 0.0025, so the swell of 0.045 takes
  // about 18 sizes each way. The lower bound of 1 keeps a tiny or unscaled stage from dividing by
  // zero.
  const qreal step = BREATH_STEP_PIXELS / std::max<qreal>(1.0, LevelTile::WIDTH * device_scale);
  const auto swell = [tile, step](double scale) {
    // Both ends are applied even when the last change is smaller than a step; otherwise the tile
    // could stop just short of its full or resting size.
    const bool at_end = scale <= 1.0 || scale >= BREATH_SCALE;
    if (at_end || std::abs(scale - tile->scale()) >= step) tile->setScale(scale);
  };
  // The tween is tied to the tile, which `swell` holds as a bare pointer. The second leg starts at
  // the scale where the first ends, so the tile doesn't jump when it turns back.
  app()
      .loop()
      .tween(tile)
      ->set_loops(0)
      .method(swell, 1.0, BREATH_SCALE, BREATH_SECONDS, QEasingCurve::InOutSine)
      .method(swell, BREATH_SCALE, 1.0, BREATH_SECONDS, QEasingCurve::InOutSine);
}

void LevelSelectScreen::start_from_tile(int level) {
  // The preview only shows.
  if (qa_completed >= 0) return;
  app().progress().start_level(game_id, level);
}

// An arrow key counts as handled even on the first or last page, where nothing changes. Other
// keys, and all keys when there are no levels, are passed on with false.
bool LevelSelectScreen::key_pressed(QKeyEvent* event) {
  if (level_total <= 0) return false;
  if (event->key() == Qt::Key_Left) {
    _show_page(level_page - 1);
    return true;
  }
  if (event->key() == Qt::Key_Right) {
    _show_page(level_page + 1);
    return true;
  }
  return false;
}

bool LevelSelectScreen::on_pointer(const PointerEvent& event) {
  // Zero means no page turn is due, and the event is left to others. Any other step is added to
  // the page, and the event is reported as used.
  const int step = swipe.follow(event);
  if (step == 0) return false;
  _show_page(level_page + step);
  return true;
}

void LevelSelectScreen::show_tile_pictures() {
  const GameInfo* info = GameRegistry::by_id(game_id);
  // A game without a picture function keeps its plain tiles.
  if (!info || !info->tile_picture) return;
  int order = 0;
  for (const QPointer<LevelTile>& tile : shown_tiles) {
    if (!tile) continue;
    const QPointer<LevelTile> target(tile);
    // The delays grow by one STEP for each tile, so the pictures of a full page are made at ten
    // separate moments and not in one long stall. The picture function is copied into the handler.
    app().loop().after(FrameLoop::STEP * ++order, tile, [this, target, picture = info->tile_picture] {
      // The page may have been turned in the meantime; the guarded pointer is null once the tile
      // is deleted.
      if (!target) return;
      const QImage image = picture(app(), target->level());
      // A null image leaves the tile as it was built.
      if (!image.isNull()) target->set_picture(QPixmap::fromImage(image));
    });
  }
}
