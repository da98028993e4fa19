/*
 * Lays stickers and a pattern over the colouring page and keeps both in the journey under the
 * page's number. build() makes the buttons and redraws what is saved; from then on the sticker
 * menu leads to add_sticker(), the pattern menu to choose_pattern() and a drop to
 * sticker_dropped(), and these write to the journey. A sticker item carries its index in the saved
 * list, so that list may grow at its end but must not be reordered while the items live. Both
 * menus share menus_open: while it is above zero, no sticker can be picked up.
 */
#include "extras/coloring_book_mechanics.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/screen_host.h"
#include "extras/forest_activity_extras.h"
#include "games/coloring/coloring_artwork.h"
#include "games/coloring/coloring_living_page.h"
#include "games/coloring/coloring_screen.h"
#include "kit/button.h"
#include "kit/feedback_sound.h"
#include "kit/forest_drag_item.h"
#include "kit/forest_ui.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/pressable.h"
#include "kit/stage_item.h"
#include "services/forest_journey.h"
#include "services/voice_manager.h"

namespace {

// Runs before main(); the key has to equal the host screen's voice_key(), by which the extension
// looks up the factory.
const ActivityMechanics::Registration registration("coloring_book",
                                                   ActivityMechanics::make<ColoringBookMechanics>());

// Below the page frame, beside the palette.
const QRectF STICKERS_RECT(42, 818, 340, 88);
const QRectF PATTERNS_RECT(421, 818, 340, 88);
const QRectF MEADOW_RECT(800, 818, 340, 88);
const QColor STICKERS_COLOR("#f3c9d8");
const QColor PATTERNS_COLOR("#e9d39b");
const QColor MEADOW_COLOR("#9fcf7a");
constexpr double BOTTOM_FONT = 28;

const QRectF STICKER_MENU_RECT(275, 655, 800, 145);
const QColor STICKER_CHOICE_COLOR("#f3e5b9");
constexpr QSizeF STICKER_CHOICE_SIZE{230, 115};
const QRectF STICKER_CHOICE_PICTURE(40, 8, 150, 95);

const QRectF PATTERN_MENU_RECT(290, 645, 775, 145);
const QColor PATTERN_CHOICE_COLOR("#e9d39b");
constexpr QSizeF PATTERN_CHOICE_SIZE{235, 90};
constexpr double PATTERN_CHOICE_FONT = 25;
// `kind` is what the journey stores and draw_pattern() reads, `text` is both shown and spoken, and
// `name` becomes the button's object name. An empty `kind` takes the pattern off.
struct PatternChoice {
  const char* name;
  const char* text;
  const char* kind;
};
constexpr PatternChoice PATTERN_CHOICES[] = {
    {"Pattern_dots", QT_TRANSLATE_NOOP("ColoringBookMechanics", "Горошек"), "dots"},
    {"Pattern_stripes", QT_TRANSLATE_NOOP("ColoringBookMechanics", "Полоски"), "stripes"},
    {"Pattern_none", QT_TRANSLATE_NOOP("ColoringBookMechanics", "Без узора"), ""}};

constexpr double MARK_SIZE = 50;
constexpr double MARK_FONT = 25;

// Layers inside the extension's own: the pattern lies on the page, the stickers on the
// pattern, the menus over everything (each new one over the last).
constexpr double PATTERN_Z = 0;
constexpr double STICKER_Z = 10;
constexpr double BUTTON_Z = 20;
constexpr double MENU_Z = 100;

// The property that ties a sticker item to its entry in the page's saved list, counted from 0.
const char* RECORD = "sticker_record";

// A colour kept in the journey: stored as a colour, or as "#rrggbb" by hand.
QColor stored_color(const QVariant& value) {
  if (value.typeId() == QMetaType::QColor) return value.value<QColor>();
  const QString text = value.toString().trimmed();
  // Text that is no colour gives an invalid QColor, which draw_pattern() takes as the sign to use
  // the book's current colour instead.
  return text.startsWith('#') && QColor::isValidColorName(text) ? QColor::fromString(text) : QColor();
}

}  // namespace

ColoringBookMechanics::ColoringBookMechanics(ForestActivityExtras& owner) : ActivityMechanics(owner) {}

ColoringBookMechanics::~ColoringBookMechanics() = default;

// Null when the host is not a ColoringScreen, so callers check it before use.
ColoringScreen* ColoringBookMechanics::book() const { return qobject_cast<ColoringScreen*>(extras.host()); }

bool ColoringBookMechanics::input_open() const {
  const ColoringScreen* screen = book();
  return screen && !screen->input_locked();
}

QRectF ColoringBookMechanics::page_rect() const {
  // Without a book or a blank picture the size is empty, and the whole page area stands in for the
  // page.
  const QSize size = book() ? book()->canvas().blank().size() : QSize();
  if (size.isEmpty()) return ColoringArtwork::PAGE_AREA;
  return QRectF(ColoringArtwork::page_offset(size), QSizeF(size) * ColoringArtwork::page_factor(size));
}

QPointF ColoringBookMechanics::clamp_corner(QPointF corner) const {
  const QRectF page = page_rect();
  // std::clamp needs its upper bound to be no less than the lower one. On a page narrower than a
  // sticker, say from 100 to 180, right minus 115 is 65, so std::max lifts the bound to 100 and
  // the corner stays at the left edge.
  return QPointF(std::clamp(corner.x(), page.left(), std::max(page.left(), page.right() - STICKER_SIZE)),
                 std::clamp(corner.y(), page.top(), std::max(page.top(), page.bottom() - STICKER_SIZE)));
}

QPointF ColoringBookMechanics::new_sticker_corner(int placed) const {
  const QRectF page = page_rect();
  // On a page 700 wide, (700 - 115) / 70 truncates to 8, so 9 stickers fit in a row; the one with
  // `placed` 10 then lands in column 1, row 1, at left + 70 and y 570 before clamping. The minimum
  // of 1 keeps the division below from dividing by zero on a very narrow page.
  const int per_row = std::max(1, int((page.width() - STICKER_SIZE) / STICKER_STEP) + 1);
  return clamp_corner(QPointF(page.left() + STICKER_STEP * (placed % per_row),
                              FIRST_STICKER_Y + STICKER_STEP * (placed / per_row)));
}

void ColoringBookMechanics::build() {
  // Pages are counted from 1, levels from 0. This must be set before anything below reads the
  // journey, since stickers, patterns and pattern colours are all looked up by it.
  number = extras.host()->level_index() + 1;
  StageItem* root = extras.root();

  stickers_button = ForestUI::button(
      root, tr(STICKERS_TEXT), STICKERS_RECT, [this] { open_sticker_menu(); }, STICKERS_COLOR, BOTTOM_FONT);
  stickers_button->setObjectName("StickersButton");
  patterns_button = ForestUI::button(
      root, tr(PATTERNS_TEXT), PATTERNS_RECT, [this] { open_pattern_menu(); }, PATTERNS_COLOR, BOTTOM_FONT);
  patterns_button->setObjectName("PatternsButton");
  meadow_button = ForestUI::button(
      root, ColoringLivingPage::tr(ColoringLivingPage::MEADOW_TEXT), MEADOW_RECT,
      [this] { send_to_meadow(); }, MEADOW_COLOR, BOTTOM_FONT);
  meadow_button->setObjectName("ToMeadowButton");
  stickers_button->set_picture(STICKERS_PICTURE);
  patterns_button->set_picture(PATTERNS_PICTURE);
  meadow_button->set_picture(MEADOW_PICTURE);
  for (Button* button : {stickers_button.data(), patterns_button.data(), meadow_button.data()})
    button->setZValue(BUTTON_Z);

  // The saved stickers come back where the child left them, without being saved again.
  const QList<WorldState::Sticker> saved = extras.journey().stickers.value(number);
  // The list index becomes the item's record. placed_this_visit stays at 0, so the first new
  // sticker lands at the first place even when saved ones are on the page.
  for (int i = 0; i < saved.size(); ++i) place_sticker(saved[i].path, saved[i].position, i);

  const QString pattern = extras.journey().patterns.value(number);
  // Drawn directly, not through choose_pattern(), which would replace the stored colour with the
  // one now selected and save.
  if (!pattern.isEmpty()) draw_pattern(pattern);
}

// --- stickers ---------------------------------------------------------------------------

Panel* ColoringBookMechanics::open_menu(const QString& name, const QRectF& rect) {
  auto* menu = ForestUI::panel(extras.root(), rect, ForestUI::PAPER);
  menu->setObjectName(name);
  // The count serves twice: it stacks a second menu at 101 over the first at 100, and it blocks
  // sticker dragging until each open menu has been closed again.
  menu->setZValue(MENU_Z + menus_open++);
  // The panel takes presses between its buttons, so they do not paint the page below; the
  // keys go over its buttons only.
  menu->setAcceptedMouseButtons(Qt::LeftButton);
  Pressable::set_keyboard_skip(menu);
  return menu;
}

void ColoringBookMechanics::close_menu(Panel* menu) {
  if (!menu) return;
  // Must run once per opened menu, or the count no longer matches. The choice callbacks see to
  // that by testing isVisible() before they call here.
  --menus_open;
  menu->hide();
  // Deleted later because a choice closes its menu from inside its own callback, which still has
  // work to do afterwards. Hiding comes first so that a second press finds the menu already
  // closed.
  menu->deleteLater();
}

void ColoringBookMechanics::open_sticker_menu() {
  Panel* menu = open_menu("StickerMenu", STICKER_MENU_RECT);
  const QPointer<Panel> guard(menu);
  for (int i = 0; i < STICKER_PICTURES.size(); ++i) {
    // The offset is added to the menu's own corner, so the rect is in the same units as
    // STICKER_MENU_RECT: the second choice starts at x 275 + 25 + 250 = 550 and y 655 + 15 = 670.
    const QRectF rect(STICKER_MENU_RECT.topLeft() + QPointF(25 + 250 * i, 15), STICKER_CHOICE_SIZE);
    const QString path = STICKER_PICTURES.at(i);
    Button* choice = ForestUI::button(
        menu, QString(), rect,
        [this, guard, path] {
          // A second tap during the closing frame chooses nothing more.
          if (!guard || !guard->isVisible()) return;
          close_menu(guard);
          // A full page takes no more: the child hears that nothing was put down.
          FeedbackSound::play(extras.app(), add_sticker(path) ? FeedbackSound::Pop : FeedbackSound::Wrong);
        },
        STICKER_CHOICE_COLOR);
    choice->setObjectName(QString("StickerChoice_%1").arg(i + 1));
    ForestUI::picture(choice, path, STICKER_CHOICE_PICTURE.translated(rect.topLeft()));
  }
}

bool ColoringBookMechanics::add_sticker(const QString& path) {
  // operator[] makes an empty list for a page that has none yet, and the reference lets the append
  // below change the journey itself.
  QList<WorldState::Sticker>& saved = extras.journey().stickers[number];
  // The page is full: the new one is not put down and nothing is stored.
  if (saved.size() >= MAX_STICKERS) return false;
  const QPointF corner = new_sticker_corner(placed_this_visit);
  // The size before the append is the index the new entry is about to get, so the item and its
  // entry match. Appending first would make the record one too high.
  place_sticker(path, corner, int(saved.size()));
  ++placed_this_visit;
  saved.append(WorldState::Sticker{path, corner});
  extras.journey().save();
  return true;
}

// Shows one sticker and makes it draggable without touching the journey, so build() can use it for
// saved stickers and add_sticker() for new ones.
Picture* ColoringBookMechanics::place_sticker(const QString& path, QPointF corner, int record) {
  auto* sticker = ForestUI::picture(extras.root(), path, QRectF(0, 0, STICKER_SIZE, STICKER_SIZE));
  sticker->setPos(corner);
  sticker->setZValue(STICKER_Z);
  // Record 0 is named "Sticker_01" and record 11 "Sticker_12".
  sticker->setObjectName(QString("Sticker_%1").arg(record + 1, 2, 10, QChar('0')));
  sticker->setProperty(RECORD, record);
  sticker->setProperty("state", "placed");
  // A picture that cannot be loaded would be an invisible box that still takes presses.
  sticker->setVisible(sticker->loaded());
  stickers.append(sticker);
  ForestDragItem::setup(
      extras.app(), sticker, [this, sticker](const QPointF&) { sticker_dropped(sticker); },
      // While a menu is open the child is choosing; a sticker under it must not take the press.
      [this] { return input_open() && menus_open == 0; });
  return sticker;
}

QList<QGraphicsObject*> ColoringBookMechanics::drag_items() const {
  QList<QGraphicsObject*> out;
  // The same condition that guards dragging by pointer, so the keys cannot lift a sticker that a
  // finger could not.
  if (!input_open() || menus_open > 0) return out;
  for (const QPointer<Picture>& sticker : stickers)
    if (sticker && sticker->isVisible()) out.append(sticker);
  return out;
}

QList<Screen::DropPlace> ColoringBookMechanics::drop_places(QGraphicsObject* item) const {
  QList<Screen::DropPlace> out;
  // Asking drag_items() also rejects foreign items, hidden stickers, and every item while input is
  // locked or a menu is open.
  if (!extras.root() || !drag_items().contains(item)) return out;
  // Places a whole sticker covers, spread evenly over the page from edge to edge.
  const QRectF page = page_rect();
  const QSizeF size(STICKER_SIZE, STICKER_SIZE);
  // Four columns leave three gaps. On a page 715 wide the step is (715 - 115) / 3 = 200, so the
  // places start at 0, 200, 400 and 600 and the last one ends exactly at the right edge.
  const double step_x = std::max(0.0, page.width() - STICKER_SIZE) / (STICKER_PLACE_COLUMNS - 1);
  const double step_y = std::max(0.0, page.height() - STICKER_SIZE) / (STICKER_PLACE_ROWS - 1);
  for (int row = 0; row < STICKER_PLACE_ROWS; ++row) {
    for (int column = 0; column < STICKER_PLACE_COLUMNS; ++column) {
      const QRectF place(page.topLeft() + QPointF(step_x * column, step_y * row), size);
      out.append({QString("StickerPlace_%1%2").arg(row + 1).arg(column + 1),
                  extras.root()->mapRectToScene(place),
                  {},
                  {}});
    }
  }
  return out;
}

void ColoringBookMechanics::sticker_dropped(Picture* sticker) {
  // The sticker is already where it was let go; only its corner is pulled back onto the page, and
  // that corrected corner is what gets saved.
  const QPointF corner = clamp_corner(sticker->pos());
  sticker->setPos(corner);
  // The drag helper's origin follows, so it agrees with where the sticker now stands.
  if (auto* drag = sticker->findChild<ForestDragItem*>(QString(), Qt::FindDirectChildrenOnly))
    drag->origin = corner;
  QList<WorldState::Sticker>& saved = extras.journey().stickers[number];
  const int record = sticker->property(RECORD).toInt();
  // A record without a saved entry leaves the sticker at its new place on screen but stores
  // nothing.
  if (record < 0 || record >= saved.size()) return;
  saved[record].position = corner;
  extras.journey().save();
}

// --- patterns ---------------------------------------------------------------------------

void ColoringBookMechanics::open_pattern_menu() {
  Panel* menu = open_menu("PatternMenu", PATTERN_MENU_RECT);
  const QPointer<Panel> guard(menu);
  for (int i = 0; i < int(std::size(PATTERN_CHOICES)); ++i) {
    const PatternChoice& choice = PATTERN_CHOICES[i];
    const QRectF rect(PATTERN_MENU_RECT.topLeft() + QPointF(20 + 250 * i, 25), PATTERN_CHOICE_SIZE);
    // Copied into strings that the callback captures by value, since it runs long after this loop
    // has ended.
    const QString kind = choice.kind, spoken = tr(choice.text);
    Button* button = ForestUI::button(
        menu, spoken, rect,
        [this, guard, kind, spoken] {
          if (!guard || !guard->isVisible()) return;
          close_menu(guard);
          choose_pattern(kind);
          FeedbackSound::play(extras.app(), FeedbackSound::Pop);
          extras.app().voice().say(extras.host(), spoken);
        },
        PATTERN_CHOICE_COLOR, PATTERN_CHOICE_FONT);
    button->setObjectName(choice.name);
  }
}

void ColoringBookMechanics::choose_pattern(const QString& kind) {
  ForestJourney& journey = extras.journey();
  // "No pattern" is stored as an empty string, which build() treats like a page without an entry.
  journey.patterns.insert(number, kind);
  if (const ColoringScreen* screen = book())
    journey.accents.insert(PATTERN_ACCENT + QString::number(number), screen->selected_color());
  // The colour is in the journey by now, under a key such as "pattern_color_3"; draw_pattern()
  // reads it back from there, so it has to come last.
  journey.save();
  draw_pattern(kind);
}

void ColoringBookMechanics::draw_pattern(const QString& kind) {
  // The old layer goes first in every case, so patterns never pile up and an empty kind simply
  // leaves none. Deleting null does nothing.
  delete pattern_layer.data();
  if (kind.isEmpty()) return;
  QColor color = stored_color(extras.journey().accents.value(PATTERN_ACCENT + QString::number(number)));
  if (!color.isValid()) {
    const ColoringScreen* screen = book();
    // This fallback is only drawn, not written back to the journey.
    color = screen ? screen->selected_color() : QColor(ColoringScreen::COLORS.first());
  }
  auto* layer = new StageItem(ForestUI::BASE, extras.root());
  layer->setObjectName("PagePattern");
  layer->setZValue(PATTERN_Z);
  layer->setOpacity(PATTERN_OPACITY);
  layer->setProperty("state", kind);
  // Any kind other than "dots" is drawn as stripes.
  const QString mark = kind == "dots" ? "●" : "╱";
  for (int i = 0; i < PATTERN_MARKS; ++i) {
    // The 24 marks fill three rows of eight. Mark 10 is in column 2, row 1: x = 90 + 240 = 330, y
    // = 195 + 185 = 380.
    const QRectF rect(90 + 120 * (i % PATTERN_COLUMNS), 195 + 185 * (i / PATTERN_COLUMNS), MARK_SIZE,
                      MARK_SIZE);
    ForestUI::label(layer, mark, rect, MARK_FONT, color);
  }
  pattern_layer = layer;
}

// --- the meadow -------------------------------------------------------------------------

void ColoringBookMechanics::send_to_meadow() {
  if (sending) return;  // the meadow is on its way
  Screen* host = extras.host();
  if (!extras.journey().add_resident(number)) {
    extras.app().voice().say(host, tr(NOT_COLORED_TEXT));
    return;
  }
  // Set only once the animal has been accepted, so a child who was told to colour first can press
  // again.
  sending = true;
  extras.app().host().change_to(ColoringLivingPage::MEADOW_SCENE);
}
