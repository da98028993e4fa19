/*
 * Builds a paged grid of cards from the levels that have saved colours. ready() gathers those
 * level numbers into `saved`, lays out the fixed header and pager, then lets _show_page() fill
 * card_layer. Pager buttons, arrow keys and swipes all go through _show_page(), which clamps the
 * request, rebuilds the cards and refreshes the pager. Card pictures come from ColoringArtwork,
 * are resized to the card and stay in a cache that outlives the screen. Pressing a card asks the
 * progress store to start that level.
 */
#include "games/coloring/coloring_album_screen.h"

#include <QKeyEvent>
#include <cmath>
#include <map>

#include "engine/app.h"
#include "engine/data_text.h"
#include "engine/json_file.h"
#include "engine/pointer_router.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "games/coloring/coloring_artwork.h"
#include "games/coloring/lanczos_resampler.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/stage_item.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"

namespace {

const QString LEVEL_FILE = "data/coloring_levels.json";
const QString HUB_SCENE = "scenes/game_hub";
const QColor HEADER_PAPER("#fff8e6");
const QColor CARD_PAPER("#fffdf4");
const QColor HUB_COLOR("#dceac6");
const QColor DRAW_COLOR("#f3c14b");
const QColor ARROW_COLOR("#fff3cf");
const QColor SOFT_INK("#4f6f61");
constexpr double CARD_WIDTH = 460;
constexpr double CARD_HEIGHT = 312;
constexpr double CARD_GAP_X = 30;
constexpr double CARD_GAP_Y = 24;
constexpr double CARDS_LEFT = 156;  // clear of the help button
constexpr double CARDS_TOP = 190;
// Two rows of cards end at 190 + 2 × 312 + 24 = 838, 14 units above the pager, so taller cards or
// a wider gap need this moved too.
constexpr double PAGER_TOP = 852;

// A rendered card, kept while its page's colours and decorations stay as they were.
struct CachedCard {
  // The fields before `picture` are the inputs it was rendered from. card_picture() compares each
  // of them, so a new input to the rendering needs a field here, or stale cards would be shown.
  QString texture;
  SettingsDict colors;
  QList<WorldState::Sticker> stickers;
  QString pattern;
  QVariant pattern_color;
  QImage picture;
};

// Holds one entry per level number; a changed page replaces its entry, so the map grows no larger
// than the number of levels shown.
std::map<int, CachedCard>& card_cache() {
  static std::map<int, CachedCard> cache;
  return cache;
}

}  // namespace

ColoringAlbumScreen::ColoringAlbumScreen(App& app) : Screen(app, "scenes/coloring_album") {}

ColoringAlbumScreen::~ColoringAlbumScreen() = default;

QGraphicsObject* ColoringAlbumScreen::stage() const { return stage_item; }

void ColoringAlbumScreen::ready() {
  App& a = app();
  // stage_item is still null at this point, so the help button is handed to the loop and not
  // installed at once.
  a.loop().defer(this, [this] { app().voice().install_help(this, HELP_POSITION); });

  // A level's number is its position in this array plus one, here and in card_for() and
  // card_picture(). The renderer reads the record's own "number" for decorations, so the file must
  // list the levels in the order 1, 2, 3.
  level_list = JsonFile::read(LEVEL_FILE).object().value("levels").toArray();
  const int count = int(level_list.size());
  for (int number = 1; number <= count; ++number)
    if (!a.progress().coloring_for_level(number).empty()) saved.append(number);

  stage_item = ForestUI::stage(this, BACKGROUND);
  build_header();
  // Cards get a layer of their own so that a page turn can discard all its children without
  // touching the header or pager.
  card_layer = new StageItem(ForestUI::BASE, stage_item);
  card_layer->setObjectName("AlbumCards");
  build_pager();
  // _show_page() returns early when the page is already current, and the field starts at 0;
  // without -1 here the first page would not be built.
  album_page = -1;
  _show_page(0);
  a.pointer().add_watcher(this, [this](const PointerEvent& event) { return on_pointer(event); });
}

void ColoringAlbumScreen::build_header() {
  auto* header = ForestUI::panel(stage_item, QRectF(20, 16, 1632, 128), HEADER_PAPER);
  header->setObjectName("AlbumHeader");
  Button* hub = ForestUI::button(
      stage_item, tr("‹ Все игры"), QRectF(40, 40, 230, 80), [this] { app().host().change_to(HUB_SCENE); },
      HUB_COLOR, 28);
  hub->setObjectName("AllGamesButton");
  auto* title = ForestUI::label(stage_item, tr("МОЙ АЛЬБОМ"), QRectF(300, 30, 1072, 60), 46);
  title->setObjectName("AlbumTitle");
  title->set_font(GameFont::game(46, true));
  auto* line = ForestUI::label(stage_item, tr("Твои цвета и твои лесные истории"), QRectF(300, 88, 1072, 40),
                               26, SOFT_INK);
  line->setObjectName("AlbumLine");
  Button* draw = ForestUI::button(
      stage_item, tr("Рисовать"), QRectF(1402, 40, 230, 80),
      [this] {
        // Opens the level the store names as next, whichever cards are on view.
        ProgressStore& progress = app().progress();
        progress.start_level("coloring", progress.next_level_for("coloring"));
      },
      DRAW_COLOR, 30);
  draw->setObjectName("DrawButton");
}

// Creates the pager without its state: the disabled flags and the counter text are set by
// _show_page(), so this has to run before the first page is shown.
void ColoringAlbumScreen::build_pager() {
  previous_button = ForestUI::button(
      stage_item, "←", QRectF(356, PAGER_TOP, 104, 72), [this] { _show_page(album_page - 1); }, ARROW_COLOR,
      40);
  previous_button->setObjectName("AlbumPreviousButton");
  next_button = ForestUI::button(
      stage_item, "→", QRectF(1212, PAGER_TOP, 104, 72), [this] { _show_page(album_page + 1); }, ARROW_COLOR,
      40);
  next_button->setObjectName("AlbumNextButton");
  ForestUI::panel(stage_item, QRectF(480, PAGER_TOP + 6, 712, 60), HEADER_PAPER)
      ->setObjectName("AlbumCounterPaper");
  counter_label = ForestUI::label(stage_item, QString(), QRectF(470, PAGER_TOP + 8, 732, 56), 26);
  counter_label->setObjectName("AlbumCounter");
  counter_label->set_font(GameFont::game(26, true));
}

// Division in double makes the rounding go up: 6 saved pages give 1, 7 give 2. An empty album
// still counts as one page, which keeps the clamp range in _show_page() valid.
int ColoringAlbumScreen::page_count() const {
  return std::max(1, int(std::ceil(double(saved.size()) / CARDS_PER_PAGE)));
}

QList<int> ColoringAlbumScreen::shown_levels() const { return shown; }

QString ColoringAlbumScreen::counter_text() const {
  if (saved.isEmpty()) return tr("Рисунков: %1").arg(0);
  // Counted from 1 for the reader: with 14 saved and album_page 2, first is 13 and last is min(14,
  // 18) = 14.
  const int first = album_page * CARDS_PER_PAGE + 1;
  const int last = std::min(int(saved.size()), (album_page + 1) * CARDS_PER_PAGE);
  return tr("%1–%2 из %3 · Нажми, чтобы продолжить").arg(first).arg(last).arg(saved.size());
}

void ColoringAlbumScreen::_show_page(int k) {
  const int page = std::clamp(k, 0, page_count() - 1);
  if (page == album_page) return;  // past the first or last page
  album_page = page;
  if (!card_layer) return;
  ForestUI::discard_children(card_layer);
  shown.clear();

  if (saved.isEmpty()) {
    // With nothing saved page_count() is 1, so later requests clamp to page 0 and return above;
    // the line is spoken once per ready().
    app().voice().say(this, tr(EMPTY_SPOKEN));
    auto* rabbit = ForestUI::picture(card_layer, EMPTY_PICTURE, QRectF(636, 240, 400, 400));
    rabbit->setObjectName("AlbumEmptyPicture");
    auto* line = ForestUI::label(card_layer, tr(EMPTY_LINE), QRectF(136, 676, 1400, 60), 32);
    line->setObjectName("AlbumEmptyLine");
  } else {
    for (int slot = 0; slot < CARDS_PER_PAGE; ++slot) {
      const int at = album_page * CARDS_PER_PAGE + slot;
      if (at >= saved.size()) break;
      card_for(slot, saved.at(at));
      shown.append(saved.at(at));
    }
  }

  if (previous_button) previous_button->set_disabled(album_page <= 0);
  // With 12 saved, page 1 gives 12 >= 12 and the button is disabled; an empty album disables both
  // buttons.
  if (next_button) next_button->set_disabled((album_page + 1) * CARDS_PER_PAGE >= saved.size());
  if (counter_label) counter_label->set_text(counter_text());
}

// Slots run left to right, then down: slot 4 is column 1 of row 1, at left 156 + 490 = 646 and top
// 190 + 336 = 526.
Button* ColoringAlbumScreen::card_for(int slot, int number) {
  const QRectF rect(CARDS_LEFT + (slot % CARDS_PER_ROW) * (CARD_WIDTH + CARD_GAP_X),
                    CARDS_TOP + (slot / CARDS_PER_ROW) * (CARD_HEIGHT + CARD_GAP_Y), CARD_WIDTH, CARD_HEIGHT);
  Button* card = ForestUI::button(
      card_layer, QString(), rect, [this, number] { app().progress().start_level("coloring", number); },
      CARD_PAPER);
  card->setObjectName(QString("AlbumCard_%1").arg(number, 2, 10, QChar('0')));
  // The picture and title are children of the card, yet their rectangles start from the card's own
  // corner, in the same coordinates as `rect`. The picture ends 244 units down the card and the
  // title begins at 250.
  auto* picture = ForestUI::picture(card, QString(),
                                    QRectF(rect.left() + (CARD_WIDTH - PICTURE_BOX.width()) / 2,
                                           rect.top() + 14, PICTURE_BOX.width(), PICTURE_BOX.height()));
  picture->set_pixmap(card_picture(number));
  picture->setObjectName(QString("AlbumCardPicture_%1").arg(number, 2, 10, QChar('0')));
  const QString title = DataText::pick(level_list.at(number - 1).toObject(), "title");
  auto* label =
      ForestUI::label(card, title, QRectF(rect.left() + 10, rect.bottom() - 62, CARD_WIDTH - 20, 50), 30);
  label->set_font(GameFont::game(30, true));
  return card;
}

// Collects the current inputs first and renders only when one of them differs from the cached
// entry. The result may be an empty pixmap when the page picture cannot be loaded.
QPixmap ColoringAlbumScreen::card_picture(int number) {
  const QJsonObject level = level_list.at(number - 1).toObject();
  const ForestJourney& journey = app().journey();
  // Filled by position, so the order must follow the fields of CachedCard.
  CachedCard fresh{level.value("texture").toString(),
                   app().progress().coloring_for_level(number),
                   journey.stickers.value(number),
                   journey.patterns.value(number),
                   journey.accents.value(QString("pattern_color_%1").arg(number)),
                   {}};
  auto& cache = card_cache();
  const auto found = cache.find(number);
  if (found != cache.end()) {
    const CachedCard& old = found->second;
    if (old.texture == fresh.texture && old.colors == fresh.colors && old.stickers == fresh.stickers &&
        old.pattern == fresh.pattern && old.pattern_color == fresh.pattern_color)
      return QPixmap::fromImage(old.picture);
  }
  const QImage page = ColoringArtwork::render_page(level, fresh.colors, &journey);
  if (!page.isNull()) {
    // The smaller ratio keeps the whole page inside the box: a 900 x 900 page gets 230 / 900 and
    // becomes 230 x 230.
    const double scale = std::min(PICTURE_BOX.width() / page.width(), PICTURE_BOX.height() / page.height());
    fresh.picture = LanczosResampler::resized(
        page, QSize(int(std::lround(page.width() * scale)), int(std::lround(page.height() * scale))));
  }
  // Taken before the move below, which empties `fresh`.
  const QPixmap pixmap = QPixmap::fromImage(fresh.picture);
  cache[number] = std::move(fresh);
  return pixmap;
}

// An arrow key counts as handled even on the first or last page, where _show_page() changes
// nothing.
bool ColoringAlbumScreen::key_pressed(QKeyEvent* event) {
  if (event->key() == Qt::Key_Left) {
    _show_page(album_page - 1);
    return true;
  }
  if (event->key() == Qt::Key_Right) {
    _show_page(album_page + 1);
    return true;
  }
  return false;
}

bool ColoringAlbumScreen::on_pointer(const PointerEvent& event) {
  // Zero means no page turn came out of this event, which is then reported as unhandled.
  const int step = swipe.follow(event);
  if (step == 0) return false;
  _show_page(album_page + step);
  return true;
}
