/*
 * Draws a memory card from a handful of flags. `found` wins over `face_up`, while `hint` and
 * `peek` change the look of a card not yet found and leave its reported state alone. The
 * constructor lays out picture and caption and scales the picture once; the setters change a flag
 * and ask for a repaint, and paint() works out fill, border and contents afresh. A flip drives
 * set_width_factor() and swaps the side with set_revealed().
 */
#include "games/memory/memory_card.h"

#include <QPainter>

#include "kit/box_style.h"
#include "kit/game_font.h"
#include "kit/pixmap_cache.h"

namespace {

constexpr double RADIUS_SHARE = 0.11;
constexpr double SIDE_INSET = 12;
constexpr double TOP_INSET = 9;
constexpr double PICTURE_LOSS = 48;
constexpr double CAPTION_HEIGHT = 32;
constexpr double CAPTION_BOTTOM = 6;
constexpr double BIG_CARD = 190;
constexpr double STAR_SHARE = 0.34;
constexpr double THIN_BORDER = 3;
constexpr double BACK_BORDER = 4;
constexpr double THICK_BORDER = 7;
constexpr double MARGIN = 26;
constexpr double PICTURE_DETAIL = 2.0;
const QColor INK("#26483c");
const QColor WHITE_BORDER("#fffef4");

}  // namespace

MemoryCard::MemoryCard(QGraphicsItem* parent, int deal_number, const QString& animal_id, const QString& path,
                       const QString& name, const QRectF& stage_rect)
    : Button(
          parent, name,
          QRectF(-stage_rect.width() / 2, -stage_rect.height() / 2, stage_rect.width(), stage_rect.height())),
      animal(animal_id),
      place(stage_rect) {
  setObjectName(QString("Card_%1_%2").arg(deal_number, 2, 10, QChar('0')).arg(animal_id));
  // rect() lies around the item's own origin, so the position is the card's middle and scaling
  // needs no separate transform origin.
  setPos(place.center());
  const QRectF area = rect();
  const double side = area.width();
  picture_area =
      QRectF(area.left() + SIDE_INSET, area.top() + TOP_INSET, side - 2 * SIDE_INSET, side - PICTURE_LOSS);
  caption_area =
      QRectF(area.left() + 8, area.bottom() - CAPTION_BOTTOM - CAPTION_HEIGHT, side - 16, CAPTION_HEIGHT);
  const QPixmap source = PixmapCache::get(path);
  if (!source.isNull()) {
    // On a side of 260 the picture area is 236 by 212; a square image fits at 212 and is kept at
    // 424, which leaves detail to spare when the card is scaled up.
    const QSizeF fitted = QSizeF(source.size()).scaled(picture_area.size(), Qt::KeepAspectRatio);
    picture =
        source.scaled((fitted * PICTURE_DETAIL).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  set_font(GameFont::standard(side >= BIG_CARD ? 20 : 16, true));
  update_state();
}

void MemoryCard::set_revealed(bool up) {
  face_up = up;
  update_state();
  update();
}

void MemoryCard::set_matched() {
  found = true;
  face_up = true;
  // Both helps end here, and set_hint() and set_peek() can't turn them on again once `found` is
  // set.
  hint = false;
  peek = false;
  setEnabled(false);
  update_state();
  update();
}

void MemoryCard::set_back_color(const QColor& color) {
  back = color;
  update();
}

void MemoryCard::set_hint(bool on) {
  hint = on && !found;
  // The tinted copy is made at the first hint and kept, as `picture` doesn't change after the
  // constructor.
  if (hint && hinted_picture.isNull()) hinted_picture = PixmapCache::tinted(picture, HINT_TINT);
  update();
}

void MemoryCard::set_peek(bool on) {
  peek = on && !found;
  update();
}

void MemoryCard::set_width_factor(double factor) {
  squeeze = factor;
  // The squeeze lives in the transform, apart from the item's `scale`, so a flip and a pop don't
  // overwrite each other.
  setTransform(QTransform::fromScale(factor, 1.0));
}

// `found` is tested first, since a matched card is face up as well.
void MemoryCard::update_state() { setProperty("state", found ? "matched" : face_up ? "open" : "closed"); }

QRectF MemoryCard::boundingRect() const { return rect().adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN); }

void MemoryCard::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const QRectF area = rect();
  const double side = area.width();
  BoxStyle style;
  style.radius = side * RADIUS_SHARE;
  const bool shows_face = face_up || found;
  if (found) {
    style.fill = MATCHED_FILL;
    style.border = MATCHED_BORDER;
    style.border_width = THICK_BORDER;
  } else if (face_up) {
    style.fill = is_hovered() ? FACE_HOVER : FACE;
    style.border = is_hovered() ? FACE_HOVER_BORDER : WHITE_BORDER;
    style.border_width = is_hovered() ? BACK_BORDER : THIN_BORDER;
  } else {
    QColor fill = is_hovered() ? BoxStyle::mixed(back, Qt::white, BACK_HOVER_LIGHTEN) : back;
    if (hint) fill = BoxStyle::mixed(fill, HINT_TINT, 0.55);
    style.fill = fill;
    style.border = hint ? HINT_TINT : CREAM;
    style.border_width = is_hovered() || hint ? THICK_BORDER : BACK_BORDER;
  }
  // An open card gets its hint tint here; a closed one had it mixed into the back above.
  if (hint && shows_face && !found) style.fill = BoxStyle::mixed(style.fill, HINT_TINT, 0.7);
  style.paint(painter, area);

  if (shows_face || peek) {
    const QPixmap& shown = hint && !hinted_picture.isNull() ? hinted_picture : picture;
    if (!shown.isNull()) {
      // A peek has no caption: the picture takes the whole card.
      const QRectF box =
          shows_face ? picture_area : area.adjusted(SIDE_INSET, SIDE_INSET, -SIDE_INSET, -SIDE_INSET);
      // Fitted again, because a peek's box is larger than the one the picture was scaled for.
      const QSizeF size = QSizeF(shown.size()).scaled(box.size(), Qt::KeepAspectRatio);
      const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2,
                          size.width(), size.height());
      painter->setRenderHint(QPainter::SmoothPixmapTransform);
      painter->drawPixmap(target, shown, QRectF(shown.rect()));
    }
    if (shows_face) {
      painter->setFont(font());
      painter->setPen(INK);
      const QString caption =
          painter->fontMetrics().elidedText(text(), Qt::ElideRight, int(caption_area.width()));
      painter->drawText(caption_area, Qt::AlignCenter, caption);
    }
    // A card that shows its picture ends here, which keeps the star off a peeked one.
    return;
  }
  painter->setFont(GameFont::standard(int(STAR_SHARE * side), true));
  painter->setPen(CREAM);
  painter->drawText(area, Qt::AlignCenter, "✦");
}
