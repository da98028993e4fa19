#pragma once
// The coloring book's extras: stickers carried from a tray onto the page, a pattern of dots
// or stripes over it in a colour of the child's choice, and the way to the meadow for the
// page's animal. Stickers and patterns are kept per page in the journey (the stickers in the
// order they were placed), so the page, the album, the level tiles, the meadow and the camera
// frame all show them; the book shows the saved ones again when the page opens.
//
// A page holds at most twelve stickers: a thirteenth is taken away again without a word. A
// sticker dropped near the edge stays with its corner inside the page's sticker area. A saved
// sticker whose picture cannot be loaded is not shown (nor drawn into the page's pictures).
// The keys carry a sticker to one of a grid of places over the page (STICKER_PLACE_COLUMNS by
// STICKER_PLACE_ROWS, `StickerPlace_<row><column>`), kept as a finger's drop there is.

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "extras/activity_mechanics.h"

class Button;
class ColoringScreen;
class Panel;
class Picture;
class QGraphicsObject;
class StageItem;

class ColoringBookMechanics : public ActivityMechanics {
  Q_DECLARE_TR_FUNCTIONS(ColoringBookMechanics)

 public:
  static constexpr int MAX_STICKERS = 12;
  static constexpr double STICKER_SIZE = 115;
  // New stickers land in rows on the page from this height (stage units), one step further
  // right for each one placed this visit, the next row a step lower.
  static constexpr double FIRST_STICKER_Y = 500;
  static constexpr double STICKER_STEP = 70;
  static constexpr int STICKER_PLACE_COLUMNS = 4;
  static constexpr int STICKER_PLACE_ROWS = 3;
  static inline const QString STICKERS_PICTURE = "assets/ui/stickers.png";
  static inline const QString PATTERNS_PICTURE = "assets/ui/patterns.png";
  static inline const QString MEADOW_PICTURE = "assets/ui/to-meadow.png";
  static inline const QStringList STICKER_PICTURES = {
      "assets/detail_library/flowers/white-daisies.png",
      "assets/detail_library/forest_floor/single-maple-leaf.png",
      "assets/animal_library/small_creatures/blue-butterfly.png"};

  static constexpr int PATTERN_MARKS = 24;
  static constexpr int PATTERN_COLUMNS = 8;
  static constexpr double PATTERN_OPACITY = 0.4;
  static inline const QString PATTERN_ACCENT = "pattern_color_";

  static constexpr const char* STICKERS_TEXT = QT_TR_NOOP("✿ Наклейки");
  static constexpr const char* PATTERNS_TEXT = QT_TR_NOOP("▦ Узоры");
  static constexpr const char* NOT_COLORED_TEXT = QT_TR_NOOP("Сначала раскрась своего друга.");

  explicit ColoringBookMechanics(ForestActivityExtras& owner);
  ~ColoringBookMechanics() override;

  void build() override;
  QList<QGraphicsObject*> drag_items() const override;
  QList<Screen::DropPlace> drop_places(QGraphicsObject* item) const override;

  // The page as the book shows it, in stage units: a sticker stays wholly on it, so the
  // album, which draws the page alone, keeps every sticker whole.
  QRectF page_rect() const;
  // The corner a dropped sticker stays at.
  QPointF clamp_corner(QPointF corner) const;
  // Where the `placed`-th new sticker of this visit lands (from 0).
  QPointF new_sticker_corner(int placed) const;

  // What the controls do, as a child's press runs them.
  void open_sticker_menu();
  void open_pattern_menu();
  // Adds a sticker with the picture at `path`; false when the page is full.
  bool add_sticker(const QString& path);
  void choose_pattern(const QString& kind);
  void send_to_meadow();

  int page_number() const { return number; }
  const QList<QPointer<Picture>>& sticker_nodes() const { return stickers; }

 private:
  ColoringScreen* book() const;
  bool input_open() const;
  Picture* place_sticker(const QString& path, QPointF corner, int record);
  void sticker_dropped(Picture* sticker);
  void draw_pattern(const QString& kind);
  Panel* open_menu(const QString& name, const QRectF& rect);
  void close_menu(Panel* menu);

  int number = 1;
  int placed_this_visit = 0;
  bool sending = false;
  QList<QPointer<Picture>> stickers;
  QPointer<QGraphicsObject> pattern_layer;
  QPointer<Button> stickers_button;
  QPointer<Button> patterns_button;
  QPointer<Button> meadow_button;
  int menus_open = 0;
};
