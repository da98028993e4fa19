/*
 * Runs the coloring game, from loading a page to painting, saving and opening the moving scene. A
 * press goes through on_pointer to paint_segment, which samples the stroke, asks the regions which
 * one lies under each point and fills it on the canvas; a change is then shown, saved and answered
 * with a pop. The stroke's state lives on the screen between events: the painting finger, the
 * mouse flag and the last point. While the moving scene is open, locked holds off painting, undo
 * and the next page until the scene sends closed or the level is cleared.
 */
#include "games/coloring/coloring_screen.h"

#include <QEasingCurve>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QJsonDocument>
#include <QLineF>
#include <cmath>

#include "engine/app.h"
#include "engine/data_text.h"
#include "engine/frame_loop.h"
#include "engine/pointer_router.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "engine/tween.h"
#include "games/coloring/coloring_living_page.h"
#include "games/coloring/coloring_page_item.h"
#include "games/coloring/coloring_puppet.h"
#include "kit/button.h"
#include "kit/feedback_sound.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/stage_item.h"
#include "services/progress_store.h"

namespace {

const QColor CREAM("#fbf3dc");
const QColor VEIL("#fffaf0");
const QColor MUTED_INK("#6f8a6a");
const QColor HUD_BUTTON("#f4e7b8");
const QColor FRAME_PAPER("#fffdf6");
const QColor PALETTE_PAPER("#fff6df");
const QColor UNDO_COLOR("#e8dcc0");
const QColor ALBUM_COLOR("#e6abce");
const QColor ANIMATE_COLOR("#f3c14b");
const QColor NEXT_COLOR("#9fcf7a");
const QColor SELECTED_BORDER("#fff4b8");
const QColor SWATCH_BORDER("#ffffff");
const QRectF BACK_RECT(28, 22, 200, 80);
// The words beside the pictures of the palette's buttons.
constexpr double PALETTE_BUTTON_FONT = 21;
const QString UNDO_PICTURE = "assets/ui/undo.png";
const QString ALBUM_PICTURE = "assets/ui/album.png";
const QString ANIMATE_PICTURE = "assets/ui/bring-to-life.png";
const QString NEXT_PICTURE = "assets/ui/next.png";
const QRectF REPEAT_RECT(1424, 22, 220, 80);
const QRectF PALETTE_RECT(1166, 150, 476, 776);
constexpr double SWATCH_SIZE = 74;
// Steps are measured from edge to edge, so the gaps between swatches are 100 - 74 = 26 across and
// 86 - 74 = 12 down.
constexpr double SWATCH_STEP_X = 100;
constexpr double SWATCH_STEP_Y = 86;
constexpr int SWATCH_COLUMNS = 4;
constexpr double MEADOW_OPACITY = 0.32;
constexpr double VEIL_OPACITY = 0.45;

// Runs as an argument of the base constructor, before the screen's own members exist, so it may
// use just the app and static members.
MiniGameScreen::Setup coloring_setup(const App& app) {
  MiniGameScreen::Setup setup;
  setup.game_id = "coloring";
  setup.level_file = ColoringScreen::LEVEL_FILE;
  setup.has_intro = false;
  setup.level_backgrounds = false;
  setup.fixed_background = ColoringScreen::MEADOW;
  setup.back_text = ColoringScreen::tr("‹  Уровни");
  setup.repeat_text = ColoringScreen::tr("♪ Повторить");
  if (app.args().has("--qa-color"))
    setup.capture_wait = ColoringScreen::QA_COLOR_WAIT;
  else if (app.args().has("--qa-animate"))
    setup.capture_wait = ColoringScreen::QA_ANIMATE_WAIT;
  return setup;
}

BoxStyle swatch_style(const QColor& color, bool selected, double lighten) {
  BoxStyle style;
  // The sign of lighten picks the direction: zero or more mixes in white, a negative value mixes
  // in black by its size.
  style.fill =
      lighten >= 0 ? BoxStyle::mixed(color, Qt::white, lighten) : BoxStyle::mixed(color, Qt::black, -lighten);
  style.radius = SWATCH_SIZE / 2;
  style.border = selected ? SELECTED_BORDER : SWATCH_BORDER;
  style.border_width = selected ? 11 : 3;
  return style;
}

QString regions_path(const QString& texture) {
  QString base = texture;
  // For example, "a/fox.png" becomes "a/fox-regions.png"; a name without the ending simply gets
  // the suffix.
  if (base.endsWith(".png")) base.chop(4);
  return base + "-regions.png";
}

}  // namespace

ColoringScreen::ColoringScreen(App& app) : MiniGameScreen(app, "scenes/coloring_book", coloring_setup(app)) {
  no_save = app.args().has("--qa-no-save");
  selected = QColor(COLORS.first());
  // Painting arrives here and not through the page item, which accepts no mouse buttons.
  // on_pointer answers true for the events it takes.
  app.pointer().add_watcher(this, [this](const PointerEvent& event) { return on_pointer(event); });
}

ColoringScreen::~ColoringScreen() = default;

QVariantList ColoringScreen::palette_button_list() const {
  QVariantList list;
  for (Button* swatch : swatches) list.append(QVariant::fromValue(static_cast<QObject*>(swatch)));
  return list;
}

QGraphicsObject* ColoringScreen::puppet_view() const { return preview; }

ColoringPageItem* ColoringScreen::page_item() const { return page; }

Screen::HelpTarget ColoringScreen::highlight_target() const {
  if (swatches.isEmpty()) return {};
  return {swatches.first(), {}};
}

bool ColoringScreen::handle_back() {
  // With no scene open the key is left to the caller. Otherwise closing goes through the overlay,
  // whose closed signal clears preview and locked.
  if (!preview) return false;
  preview->_close();
  return true;
}

// --- building -------------------------------------------------------------------------

void ColoringScreen::build_layers(StageItem* stage) {
  // Three full-stage layers, added from the back. The meadow at 0.32 under a veil of 0.45 makes up
  // 0.32 x 0.55, about 0.18, of the final colour, so it stays faint behind the page.
  auto* cream = new QGraphicsRectItem(QRectF(QPointF(0, 0), ForestUI::BASE), stage);
  cream->setPen(Qt::NoPen);
  cream->setBrush(CREAM);
  auto* meadow = ForestUI::picture(stage, MEADOW, QRectF(QPointF(0, 0), ForestUI::BASE));
  meadow->set_mode(Picture::Mode::Cover);
  meadow->setOpacity(MEADOW_OPACITY);
  auto* veil = new QGraphicsRectItem(QRectF(QPointF(0, 0), ForestUI::BASE), stage);
  veil->setPen(Qt::NoPen);
  veil->setBrush(VEIL);
  veil->setOpacity(VEIL_OPACITY);

  BoxStyle frame = ForestUI::style(FRAME_PAPER, 26);
  auto* page_frame = new Panel(stage, PAGE_RECT.adjusted(-14, -14, 14, 14), frame);
  page_frame->setObjectName("PageFrame");
  page = new ColoringPageItem(stage);
  page->setObjectName("PageArea");
  // A first size for the empty page; load_page fits it to the picture's own proportions.
  page->set_display(PAGE_RECT);
}

void ColoringScreen::build_hud(QGraphicsObject* hud) {
  // The frame's buttons carry words here, so they are wider and their font smaller.
  if (Button* back = back_button()) {
    back->set_rect(BACK_RECT);
    back->set_font(GameFont::standard(30));
  }
  if (Button* repeat = repeat_button()) {
    repeat->set_rect(REPEAT_RECT);
    repeat->set_font(GameFont::standard(28));
  }
  level_label = ForestUI::label(hud, QString(), QRectF(250, 26, 1150, 36), 22, MUTED_INK);
  level_label->setObjectName("LevelLabel");
  task_line = ForestUI::label(hud, tr("Раскрась лесного друга"), QRectF(250, 64, 1150, 50), 34);
  task_line->setObjectName("TaskLine");
  set_task_label(task_line);
  progress_line = ForestUI::label(hud, tr(FREE_TEXT), QRectF(250, 116, 1150, 32), 21, MUTED_INK);
  progress_line->setObjectName("ProgressLine");

  auto* palette = ForestUI::panel(hud, PALETTE_RECT, PALETTE_PAPER);
  palette->setObjectName("Palette");
  const double left = PALETTE_RECT.left(), top = PALETTE_RECT.top(), width = PALETTE_RECT.width();
  ForestUI::label(hud, tr("ВЫБЕРИ ЦВЕТ"), QRectF(left, top + 14, width, 40), 30)
      ->setObjectName("PaletteTitle");
  ForestUI::label(hud, tr("Нажми на цвет, а потом на часть рисунка"),
                  QRectF(left + 10, top + 54, width - 20, 30), 19, MUTED_INK);
  // Centres the grid: four columns take 3 x 100 + 74 = 374 of the 476 units, leaving 51 on each
  // side, so the first swatch starts at x = 1217.
  const double grid_left = left + (width - (SWATCH_COLUMNS - 1) * SWATCH_STEP_X - SWATCH_SIZE) / 2;
  for (int i = 0; i < COLORS.size(); ++i) {
    const QRectF rect(grid_left + (i % SWATCH_COLUMNS) * SWATCH_STEP_X,
                      top + 96 + (i / SWATCH_COLUMNS) * SWATCH_STEP_Y, SWATCH_SIZE, SWATCH_SIZE);
    Button* swatch = ForestUI::button(
        hud, QString(), rect, [this, i] { select_color(i); }, QColor(COLORS.at(i)));
    swatch->setObjectName(QString("Swatch_%1").arg(i, 2, 10, QChar('0')));
    swatches.append(swatch);
  }
  // The bottom of the fifth row, 150 + 96 + 344 + 74 = 664. It is fixed and does not follow
  // COLORS, so a sixth row of swatches would run into the text and buttons below.
  const double below = top + 96 + 4 * SWATCH_STEP_Y + SWATCH_SIZE;
  ForestUI::label(hud, tr("Можно выбрать любые цвета"), QRectF(left, below + 6, width, 30), 19, MUTED_INK);
  // Margins of 18 at the left, between the two columns and at the right add up to 54, which leaves
  // (476 - 54) / 2 = 211 for each button.
  const double bx = left + 18, bw = (width - 54) / 2, by = below + 46;
  undo_button = ForestUI::button(
      hud, tr("↶ Отменить"), QRectF(bx, by, bw, 76), [this] { undo(); }, UNDO_COLOR, PALETTE_BUTTON_FONT);
  undo_button->setObjectName("UndoButton");
  album_button = ForestUI::button(
      hud, tr("Мой альбом"), QRectF(bx + bw + 18, by, bw, 76),
      [this] { app().host().change_to(ALBUM_SCENE); }, ALBUM_COLOR, PALETTE_BUTTON_FONT);
  album_button->setObjectName("AlbumButton");
  animate_button = ForestUI::button(
      hud, tr(ANIMATE_TEXT), QRectF(bx, by + 90, bw, 76), [this] { bring_to_life(); }, ANIMATE_COLOR,
      PALETTE_BUTTON_FONT);
  animate_button->setObjectName("AnimateButton");
  next_button = ForestUI::button(
      hud, tr(NEXT_TEXT), QRectF(bx + bw + 18, by + 90, bw, 76), [this] { next_page(); }, NEXT_COLOR,
      PALETTE_BUTTON_FONT);
  next_button->setObjectName("NextPageButton");
  undo_button->set_picture(UNDO_PICTURE);
  album_button->set_picture(ALBUM_PICTURE);
  animate_button->set_picture(ANIMATE_PICTURE);
  next_button->set_picture(NEXT_PICTURE);
  // Both calls need the widgets made above: the first styles the swatches, the second sets the
  // progress text and the state of the undo button.
  select_color(0);
  refresh_progress();
}

// --- levels ---------------------------------------------------------------------------

void ColoringScreen::clear_level() {
  // Goes first so that the scene is taken down before the page it was made from is cleared.
  close_preview();
  stop_page_animation();
  page_canvas.clear();
  page_regions.clear_tables();
  // An empty map makes region_near answer 0 and key_places answer nothing until the next page is
  // loaded.
  page_regions.set_map(0, 0, {});
  // Needed here because close_preview cuts the signal whose handler would have released the lock.
  locked = false;
  end_stroke();
  if (animate_button) animate_button->set_text(tr(ANIMATE_TEXT));
  if (page) page->show_image(QImage());
}

void ColoringScreen::build_level(const QJsonObject& level) {
  // Comes before refresh_progress, which counts the regions restored from the saved page.
  load_page(level.value("texture").toString());
  if (level_label) level_label->set_text(header_text());
  if (task_line) task_line->set_text(DataText::pick(level, "task"));
  // The starting colour moves on with the level and wraps round after the last one.
  select_color(level_index() % int(COLORS.size()));
  refresh_progress();
  if (level_index() < PUPPET_LEVELS) after_frame([this] { say(tr(PUPPET_LINE)); });
}

QString ColoringScreen::header_text() const {
  // The title is put in last, so a percent mark inside it cannot be taken for a place of a later
  // value.
  return tr("ОЖИВШАЯ РАСКРАСКА  •  УРОВЕНЬ %1 ИЗ %2  •  %3")
      .arg(level_index() + 1)
      .arg(levels().size())
      .arg(DataText::pick(current_level(), "title"));
}

void ColoringScreen::load_page(const QString& texture) {
  const QImage blank(Resources::path(texture));
  QImage map(Resources::path(regions_path(texture)));
  if (blank.isNull() || map.isNull()) {
    qWarning().noquote() << QString("Не удалось загрузить раскраску: %1").arg(texture);
    // The picture still shows when only its map is missing; nothing on it can be painted.
    if (!blank.isNull() && page) {
      page_canvas.set_page(blank);
      const double scale = std::min(PAGE_RECT.width() / blank.width(), PAGE_RECT.height() / blank.height());
      const QSizeF shown(blank.width() * scale, blank.height() * scale);
      page->set_display(QRectF(PAGE_RECT.center() - QPointF(shown.width() / 2, shown.height() / 2), shown));
      show_page();
    }
    return;
  }
  page_canvas.set_page(blank);
  // The smaller ratio fits the whole picture into PAGE_RECT, and centring splits the spare room
  // evenly.
  const double scale = std::min(PAGE_RECT.width() / blank.width(), PAGE_RECT.height() / blank.height());
  const QSizeF shown(blank.width() * scale, blank.height() * scale);
  if (page)
    page->set_display(QRectF(PAGE_RECT.center() - QPointF(shown.width() / 2, shown.height() / 2), shown));

  bool scan = false;
  if (map.size() != blank.size()) {
    // The runs of such a map would not fit the page; its scan, stretched to the page, does.
    qWarning().noquote() << QString(
                                "Не удалось загрузить раскраску: %1 (карта областей другого размера, %2x%3)")
                                .arg(texture)
                                .arg(map.width())
                                .arg(map.height());
    // The fast mode copies the nearest pixel. Smooth scaling would blend neighbouring ids: between
    // regions 2 and 4 it could produce a 3 that belongs somewhere else.
    map = map.scaled(blank.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scan = true;
  }
  // Must precede runs_agree_with_map, which compares the run file with this map.
  page_regions.set_map(map);
  if (!scan) {
    QString runs_path = regions_path(texture);
    runs_path.chop(4);
    runs_path += ".json";
    QFile file(Resources::path(runs_path));
    if (!file.open(QIODevice::ReadOnly)) {
      scan = true;  // no run file: the map is read row by row
    } else {
      const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
      // The order counts: read_runs fills the tables that the last check reads. If one test fails,
      // the scan replaces whatever was read.
      if (!document.isObject() || !page_regions.read_runs(document.object()) ||
          !page_regions.runs_agree_with_map()) {
        qWarning().noquote() << QString("Неверный формат %1: области читаются по карте").arg(runs_path);
        scan = true;
      }
    }
  }
  if (scan) page_regions.scan_map();

  // Restoring needs the region tables, so it waits until they are final. Saved pages are numbered
  // from 1 while level_index counts from 0.
  const int skipped =
      page_canvas.restore(page_regions, app().progress().coloring_for_level(level_index() + 1));
  if (skipped > 0)
    qWarning().noquote()
        << QString("Раскраска %1: пропущено сохранённых цветов: %2").arg(level_index() + 1).arg(skipped);
  show_page();
}

void ColoringScreen::show_page() {
  if (page) page->show_image(page_canvas.painted());
}

QString ColoringScreen::progress_text() const {
  const int count = int(page_canvas.painted_regions().size());
  return count == 0 ? tr(FREE_TEXT) : tr("●  ОБЛАСТЕЙ: %1").arg(count);
}

void ColoringScreen::refresh_progress() {
  if (progress_line) progress_line->set_text(progress_text());
  // Since the lock also disables undo, code that changes locked or the undo depth should call this
  // again.
  if (undo_button) undo_button->set_disabled(page_canvas.undo_depth() == 0 || locked);
}

void ColoringScreen::select_color(int index) {
  // An index outside the palette leaves the present choice as it is.
  if (index < 0 || index >= COLORS.size()) return;
  selected_index = index;
  selected = QColor(COLORS.at(index));
  for (int i = 0; i < swatches.size(); ++i) {
    const QColor color(COLORS.at(i));
    const bool on = i == index;
    // Every swatch is restyled, not just the new one, so the former choice loses its wide border.
    // The darker style is passed as a negative amount.
    swatches[i]->set_styles(swatch_style(color, on, 0), swatch_style(color, on, ForestUI::HOVER_LIGHTEN),
                            swatch_style(color, on, -ForestUI::PRESS_DARKEN), swatch_style(color, on, 0.4));
    swatches[i]->setProperty("state", on ? "selected" : "");
    swatches[i]->update();
  }
}

// --- painting -------------------------------------------------------------------------

QList<Screen::DropPlace> ColoringScreen::key_places() const {
  QList<DropPlace> out;
  // Offers no places while a scene covers the page or before a map is loaded; the last test also
  // keeps the scale below from dividing by zero.
  if (locked || preview || !page || !page->isVisible() || page_regions.width() <= 0) return out;
  const QSizeF shown = page->shown_size();
  const double sx = shown.width() / page_regions.width(), sy = shown.height() / page_regions.height();
  int number = 0;
  for (int id : page_regions.order()) {
    // Counted before a region can be skipped, so the number in the name matches the region's place
    // in order().
    ++number;
    // The runs come as (first, last, row); the longest one's middle is surely inside.
    const std::vector<int>& runs = page_regions.runs(id);
    QRect bounds;
    int longest = -1;
    for (size_t k = 0; k + 2 < runs.size(); k += 3) {
      // A rectangle made from two corner points includes both, just as a run includes its last
      // column, so no extra 1 is needed.
      bounds |= QRect(QPoint(runs[k], runs[k + 2]), QPoint(runs[k + 1], runs[k + 2]));
      if (longest < 0 || runs[k + 1] - runs[k] > runs[longest + 1] - runs[longest]) longest = int(k);
    }
    if (longest < 0) continue;
    // Aims at the middle of the pixels: a run from 10 to 19 in row 4 gives (15, 4.5) in map units
    // before scaling.
    const QPointF inside((runs[longest] + runs[longest + 1] + 1) / 2.0 * sx, (runs[longest + 2] + 0.5) * sy);
    const QRectF rect(bounds.x() * sx, bounds.y() * sy, (bounds.width()) * sx, (bounds.height()) * sy);
    out.append({QString("Region_%1").arg(number, 2, 10, QChar('0')), page->mapRectToScene(rect),
                page->mapToScene(inside)});
  }
  return out;
}

int ColoringScreen::_region_id_near_page_position(QPointF p) const {
  if (!page) return 0;
  return page_regions.region_near(p, page->shown_size());
}

void ColoringScreen::start_gesture() {
  // Taken once at the press, before the first fill, so one undo covers the whole stroke however
  // many regions it crosses.
  page_canvas.push_snapshot();
  refresh_progress();
}

void ColoringScreen::paint_segment(QPointF from, QPointF to, bool feedback) {
  if (locked || !page) return;
  const double distance = QLineF(from, to).length();
  // A fast drag leaves wide gaps between events, so the line is sampled. A length of 2.5 spacings
  // gives 3 steps and 4 points; a tap has length 0, and the minimum of 1 avoids dividing by zero.
  const int steps = std::max(1, int(std::ceil(distance / DRAG_SAMPLE_SPACING_PX)));
  bool changed = false, found = false;
  for (int s = 0; s <= steps; ++s) {
    const QPointF p = from + (to - from) * (double(s) / steps);
    const int id = _region_id_near_page_position(p);
    if (id == 0) continue;
    // Kept apart from changed: a tap on a region where the fill changes nothing is neither a pop
    // nor a wrong touch.
    found = true;
    if (page_canvas.fill(page_regions, id, selected)) changed = true;
  }
  if (changed) {
    // Done once after all samples, because show_page converts the whole image and save_page writes
    // the whole painting.
    show_page();
    refresh_progress();
    save_page();
    pop();
    FeedbackSound::play(app(), FeedbackSound::Pop);
  } else if (feedback && !found) {
    // Between the regions: no mistake, but the child hears that nothing was painted.
    bounce();
    FeedbackSound::play(app(), FeedbackSound::Wrong);
  }
}

void ColoringScreen::end_stroke() {
  // With -1 here, later moves of a finger that is still down no longer match and are ignored until
  // a new press.
  _active_paint_touch_id = -1;
  _mouse_painting = false;
  has_last_paint = false;
}

bool ColoringScreen::paints_at(const QPointF& window_point) const {
  if (!page || !page->isVisible() || !page->scene()) return false;
  // The point is read in scene units and mapped into the page, so the test holds while the page is
  // scaled or tilted by its animation.
  if (!page->boundingRect().contains(page->mapFromScene(window_point))) return false;
  // A control drawn over the page (a help button, a card) takes the press itself.
  for (QGraphicsItem* item :
       page->scene()->items(window_point, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
    // Items come topmost first, so reaching the page means nothing above it takes presses. Visible
    // items that accept no buttons, such as plain decoration, are passed over.
    if (item == page) return true;
    if (item->isVisible() && item->acceptedMouseButtons() != Qt::NoButton) return false;
  }
  return false;
}

bool ColoringScreen::on_pointer(const PointerEvent& event) {
  using Kind = PointerEvent::Kind;
  if (!page) return false;
  const QPointF local = page->mapFromScene(event.pos);
  if (event.is_touch()) {
    if (event.kind == Kind::Press) {
      // While one finger paints, a second press on the page is taken but paints nothing, so it
      // cannot start another stroke or a second undo step.
      if (locked || _active_paint_touch_id >= 0) return _active_paint_touch_id >= 0 && paints_at(event.pos);
      if (!paints_at(event.pos)) return false;
      start_gesture();
      _active_paint_touch_id = event.id;
      // A finger takes over from a mouse stroke in progress.
      _mouse_painting = false;
      last_paint = local;
      has_last_paint = true;
      paint_segment(local, local, true);
      return true;
    }
    if (event.id != _active_paint_touch_id) return false;
    if (event.kind == Kind::Move) {
      if (locked) return true;
      // Joins the previous point to this one so the stroke has no holes. Feedback is off because a
      // drag crosses lines between regions all the time.
      paint_segment(has_last_paint ? last_paint : local, local, false);
      last_paint = local;
      has_last_paint = true;
      return true;
    }
    // Whatever is neither a press nor a move ends the stroke, and its position is not painted.
    _active_paint_touch_id = -1;
    has_last_paint = false;
    return true;
  }

  // The mouse, while no finger paints.
  if (_active_paint_touch_id >= 0) return false;
  if (event.kind == Kind::Press) {
    if (locked || !paints_at(event.pos)) return false;
    start_gesture();
    _mouse_painting = true;
    last_paint = local;
    has_last_paint = true;
    paint_segment(local, local, true);
    return true;
  }
  // Without a press of its own on the page, a mouse move is mere hovering and is left to others.
  if (!_mouse_painting) return false;
  if (event.kind == Kind::Move) {
    if (locked) return true;
    paint_segment(has_last_paint ? last_paint : local, local, false);
    last_paint = local;
    has_last_paint = true;
    return true;
  }
  _mouse_painting = false;
  has_last_paint = false;
  return true;
}

void ColoringScreen::save_page() {
  // Test runs can paint without touching the child's saved pages; complete_page has the same guard
  // because it also records the level.
  if (no_save) return;
  app().progress().save_coloring(level_index() + 1, page_canvas.to_settings());
}

void ColoringScreen::complete_page() {
  if (no_save) return;
  save_page();
  app().progress().complete_level("coloring", level_index() + 1);
}

void ColoringScreen::stop_page_animation() {
  if (page_animation) page_animation->kill();
  page_animation = nullptr;
  if (page) {
    // A stopped animation leaves the page part-way, so its size and angle are put back at once.
    // Otherwise quick taps would start the next one from a swollen or tilted page.
    page->setScale(1.0);
    page->setRotation(0.0);
  }
}

void ColoringScreen::pop() {
  stop_page_animation();
  page_animation = app().loop().tween(page);
  // The second step ends at exactly 1.0, the same size stop_page_animation restores.
  page_animation->property(page, "scale", POP_SCALE, POP_GROW_SECONDS, QEasingCurve::OutBack)
      .property(page, "scale", 1.0, POP_SETTLE_SECONDS, QEasingCurve::OutBack);
}

void ColoringScreen::bounce() {
  stop_page_animation();
  page_animation = app().loop().tween(page);
  page_animation->property(page, "rotation", -BOUNCE_DEGREES, 0.08, QEasingCurve::OutQuad)
      .property(page, "rotation", BOUNCE_DEGREES, 0.1, QEasingCurve::InOutQuad)
      .property(page, "rotation", 0.0, 0.08, QEasingCurve::InQuad);
}

// --- the buttons ----------------------------------------------------------------------

void ColoringScreen::undo() {
  if (locked || page_canvas.undo_depth() == 0) return;
  // Ends a stroke still in progress, so that a finger on the page does not paint on right after
  // the undo.
  end_stroke();
  page_canvas.undo(page_regions);
  show_page();
  refresh_progress();
  // Saved as well, or the undone colours would come back the next time the page is loaded.
  save_page();
}

void ColoringScreen::bring_to_life() {
  if (locked || levels().isEmpty()) return;
  // Set before anything else, so a second press of the button cannot open another scene.
  locked = true;
  end_stroke();
  // The page counts as finished from here, even if the scene is closed at once.
  complete_page();
  refresh_progress();
  const QJsonObject level = current_level();
  if (level_index() < PUPPET_LEVELS) {
    auto* puppet = new ColoringPuppet(app(), stage_item());
    preview = puppet;
    // The level index doubles as the kind of puppet: index 2, the third level, reads the
    // squirrel's mask.
    puppet->setup(page_canvas.painted(), level_index());
  } else {
    auto* living = new ColoringLivingPage(app(), stage_item());
    preview = living;
    // The blank page goes along because the cut-out is made from the painted and the blank picture
    // together.
    living->setup(page_canvas.painted(), page_canvas.blank(), level);
  }
  // Connected once for both kinds of scene. The handler forgets the overlay, which removes itself,
  // then unlocks before refreshing so that undo becomes available again.
  connect(preview, &ColoringLifeOverlay::closed, this, [this] {
    preview = nullptr;
    locked = false;
    refresh_progress();
  });
}

void ColoringScreen::close_preview() {
  if (!preview) return;
  ColoringLifeOverlay* open = preview;
  preview = nullptr;
  // Cut off before removal so that a late closed signal cannot clear preview or the lock after a
  // new level has begun.
  open->disconnect(this);
  remove_item(open);
}

void ColoringScreen::next_page() {
  if (locked || levels().isEmpty()) return;
  // Moving on records the page as done, whether or not something was painted on it.
  complete_page();
  _load_level(level_index() + 1, false);
}

void ColoringScreen::apply_test_switches() {
  if (app().args().has("--qa-color")) {
    const std::vector<int>& order = page_regions.order();
    // Gives up to five regions, in table order, the palette's first colours. No snapshot is
    // pushed, so these fills add no undo step.
    for (size_t i = 0; i < order.size() && i < 5; ++i)
      page_canvas.fill(page_regions, order[i], QColor(COLORS.at(int(i))));
    show_page();
    refresh_progress();
    // Comes last because it locks the page and hands the scene the painting as it stands.
    bring_to_life();
  } else if (app().args().has("--qa-animate")) {
    bring_to_life();
  }
}
