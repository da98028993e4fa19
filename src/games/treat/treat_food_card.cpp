/*
 * Draws one food card as a button whose appearance comes from two pieces of state, the current
 * look and the learning hint. The constructor places picture and caption by the card's side length
 * and ends by styling the card. Both setters store their value and go through apply_looks, which
 * renews the border styles and the `state` property together. The hint shows while the look is
 * Normal, and it is kept through the other two looks.
 */
#include "games/treat/treat_food_card.h"

#include <QFontMetricsF>

#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/picture.h"

namespace {

BoxStyle card_style(const QColor& fill, const QColor& border, double border_width) {
  BoxStyle style = ForestUI::style(fill, TreatFoodCard::RADIUS);
  style.border = border;
  style.border_width = border_width;
  return style;
}

}  // namespace

TreatFoodCard::TreatFoodCard(QGraphicsItem* parent, const QString& food_id, const QString& picture_path,
                             const QString& caption_text, const QRectF& stage_rect)
    : Button(parent, QString(), QRectF(QPointF(0, 0), stage_rect.size())),
      id(food_id),
      path(picture_path),
      place(stage_rect.topLeft()) {
  setObjectName("Food_" + food_id);
  setPos(place);
  // Everything inside is measured from the side: at 350 the picture is 314 by 286 and ends at y
  // 298, and the caption strip starts at y 300.
  const double s = stage_rect.width();
  picture = ForestUI::picture(
      this, picture_path,
      QRectF(PICTURE_SIDE_INSET, PICTURE_TOP_INSET, s - 2 * PICTURE_SIDE_INSET, s - PICTURE_SHORTER));
  picture->setObjectName("FoodPicture");

  const QRectF strip(12, s - CAPTION_BOTTOM - CAPTION_HEIGHT, s - 24, CAPTION_HEIGHT);
  // The text is cut with the same bold font the label gets below; measured with another font it
  // could overflow the strip or be cut too early.
  const QFont font = GameFont::standard(caption_font_size(s), true);
  const QString shown = QFontMetricsF(font).elidedText(caption_text, Qt::ElideRight, strip.width());
  caption_label = ForestUI::label(this, shown, strip, caption_font_size(s));
  caption_label->set_font(font);
  caption_label->setObjectName("FoodCaption");
  apply_looks();
}

// This is the text as shown, so a long name comes back shortened, with its ellipsis.
QString TreatFoodCard::caption() const { return caption_label ? caption_label->text() : QString(); }

void TreatFoodCard::set_look(Look look) {
  current = look;
  apply_looks();
}

void TreatFoodCard::set_hinted(bool hinted) {
  hint = hinted;
  apply_looks();
}

// Wrong and Chosen win over the hint; a hinted card shaken for a wrong choice returns to the
// hint's tint.
QColor TreatFoodCard::fill() const {
  switch (current) {
    case Look::Wrong:
      return WRONG;
    case Look::Chosen:
      return CHOSEN;
    case Look::Normal:
      break;
  }
  return hint ? HINT : CREAM;
}

void TreatFoodCard::apply_looks() {
  const BoxStyle hover = card_style(HOVER, ORANGE_BORDER, BORDER);
  BoxStyle shown;
  switch (current) {
    case Look::Normal:
      shown = card_style(fill(), WHITE_BORDER, BORDER);
      // Under the finger the card answers, unless it wears the help's tint.
      set_styles(shown, hint ? shown : hover, hint ? shown : hover, shown);
      break;
    case Look::Wrong:
      shown = card_style(WRONG, ORANGE_BORDER, BORDER);
      set_styles(shown, shown, shown, shown);
      break;
    case Look::Chosen:
      shown = card_style(CHOSEN, CHOSEN_BORDER, CHOSEN_BORDER_WIDTH);
      set_styles(shown, shown, shown, shown);
      break;
  }
  setProperty("state", current == Look::Chosen  ? "chosen"
                       : current == Look::Wrong ? "wrong"
                       : hint                   ? "hinted"
                                                : "");
  update();
}
