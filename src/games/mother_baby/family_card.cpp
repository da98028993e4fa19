/*
 * Draws a family card, a picture over a caption on a rounded box, whose look and hint decide how
 * it appears. The constructor lays out both areas and scales the picture once; after that
 * set_look() and set_hint() change the two values, refresh the "state" property and ask for a
 * repaint. paint() combines those values with the button's hover state to pick the colours, border
 * and picture.
 */
#include "games/mother_baby/family_card.h"

#include <QPainter>

#include "kit/box_style.h"
#include "kit/game_font.h"
#include "kit/pixmap_cache.h"

namespace {

constexpr double RADIUS = 26;
constexpr double PICTURE_SIDE_INSET = 10;
constexpr double PICTURE_TOP_INSET = 6;
constexpr double CAPTION_HEIGHT = 34;
constexpr double THIN_BORDER = 3;
constexpr double THICK_BORDER = 7;
// Reaches past the card for its shadow and for the selected card's growth.
constexpr double MARGIN = 24;
// Kept at twice their drawn size, so the pop to 1.1 stays sharp.
constexpr double PICTURE_DETAIL = 2.0;
const QColor CAPTION_INK("#26483c");
const QColor WHITE_BORDER("#fffef4");
const QColor HOVER_BORDER("#f0c36a");

}  // namespace

// The rectangle is centred on the item's origin and the item sits at the centre of stage_rect, so
// scaling grows the card evenly on all sides.
FamilyCard::FamilyCard(QGraphicsItem* parent, const QString& family_id, bool baby, const QString& path,
                       const QString& caption, const QRectF& stage_rect, double caption_font_size)
    : Button(
          parent, caption,
          QRectF(-stage_rect.width() / 2, -stage_rect.height() / 2, stage_rect.width(), stage_rect.height())),
      id(family_id),
      baby_card(baby),
      place(stage_rect),
      caption_size(caption_font_size) {
  setObjectName((baby ? "Baby_" : "Parent_") + family_id);
  setPos(place.center());
  const QRectF area = rect();
  // On a 180 high card the picture area runs from -84 to 60 and the caption from 54 to 88; the
  // caption is painted last, so it stays on top in the 6 they share.
  picture_area = QRectF(area.left() + PICTURE_SIDE_INSET, area.top() + PICTURE_TOP_INSET,
                        area.width() - 2 * PICTURE_SIDE_INSET, area.height() - 36);
  caption_area =
      QRectF(area.left() + 8, area.bottom() - CAPTION_HEIGHT - 2, area.width() - 16, CAPTION_HEIGHT);
  const QPixmap source = PixmapCache::get(path);
  if (!source.isNull()) {
    const QSizeF fitted = QSizeF(source.size()).scaled(picture_area.size(), Qt::KeepAspectRatio);
    picture =
        source.scaled((fitted * PICTURE_DETAIL).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  set_font(GameFont::standard(caption_size, true));
  update_state();
}

// Uses the unscaled stage rectangle, so the point stays put while a selected card is enlarged.
QPointF FamilyCard::endpoint() const {
  return baby_card ? QPointF(place.right(), place.center().y()) : QPointF(place.left(), place.center().y());
}

void FamilyCard::set_look(Look look) {
  current = look;
  if (look == Look::MATCHED) hint = false;
  // A matched card takes no more input; setting another look enables it again.
  setEnabled(look != Look::MATCHED);
  setScale(look == Look::SELECTED ? SELECTED_SCALE : 1.0);
  update_state();
  update();
}

void FamilyCard::set_hint(bool on) {
  hint = on && current != Look::MATCHED;
  // The tinted copy is made on the first hint that takes effect and reused for later ones.
  if (hint && hinted_picture.isNull()) hinted_picture = PixmapCache::tinted(picture, HINT_TINT);
  update_state();
  update();
}

void FamilyCard::update_state() {
  QString state = "normal";
  if (current == Look::SELECTED) state = "selected";
  if (current == Look::MATCHED) state = "matched";
  // A hint shows in the state only on a card in its normal look; selected and matched take
  // precedence.
  if (hint && current == Look::NORMAL) state = "hint";
  setProperty("state", state);
}

QRectF FamilyCard::boundingRect() const { return rect().adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN); }

void FamilyCard::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  BoxStyle style;
  style.radius = RADIUS;
  switch (current) {
    case Look::NORMAL:
      style.fill = hint ? HINT_TINT : NORMAL_FILL;
      style.border = is_hovered() ? HOVER_BORDER : WHITE_BORDER;
      style.border_width = THIN_BORDER;
      break;
    case Look::SELECTED:
      style.fill = SELECTED_FILL;
      style.border = SELECTED_BORDER;
      style.border_width = THICK_BORDER;
      break;
    case Look::MATCHED:
      style.fill = MATCHED_FILL;
      style.border = MATCHED_BORDER;
      style.border_width = THICK_BORDER;
      break;
  }
  style.paint(painter, rect());
  const QPixmap& shown = hint && !hinted_picture.isNull() ? hinted_picture : picture;
  if (!shown.isNull()) {
    // Fits the enlarged pixmap back into the picture area, keeping its proportions and centring
    // it.
    const QSizeF size = QSizeF(shown.size()).scaled(picture_area.size(), Qt::KeepAspectRatio);
    const QRectF target(picture_area.center().x() - size.width() / 2,
                        picture_area.center().y() - size.height() / 2, size.width(), size.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(target, shown, QRectF(shown.rect()));
  }
  painter->setFont(font());
  painter->setPen(CAPTION_INK);
  const QString caption =
      painter->fontMetrics().elidedText(text(), Qt::ElideRight, int(caption_area.width()));
  painter->drawText(caption_area, Qt::AlignCenter, caption);
}
