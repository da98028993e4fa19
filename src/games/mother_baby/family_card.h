#pragma once
// One card of mother and baby: the baby's or the mother's picture with its caption below,
// centred on its position so that it grows and shakes about its middle. Its look tells its
// state (normal, selected, matched, hint), which it also shows to QA runs as `state`.

#include <QPixmap>
#include <QPointF>

#include "kit/button.h"

class FamilyCard : public Button {
  Q_OBJECT
  Q_PROPERTY(QString family_id READ family_id)
  Q_PROPERTY(QPointF endpoint READ endpoint)

 public:
  enum class Look { NORMAL, SELECTED, MATCHED };

  static inline const QColor NORMAL_FILL{"#fff8dd"};
  static inline const QColor SELECTED_FILL{"#ffe59a"};
  static inline const QColor SELECTED_BORDER{"#d88742"};
  static inline const QColor MATCHED_FILL{"#e9f5c9"};
  static inline const QColor MATCHED_BORDER{"#78a94f"};
  static inline const QColor HINT_TINT{"#ffe7a0"};
  static constexpr double SELECTED_SCALE = 1.03;

  // `stage_rect` is the card's place on the stage; a baby card's line starts at the middle
  // of its right edge, a mother card's ends at the middle of its left edge.
  FamilyCard(QGraphicsItem* parent, const QString& family_id, bool baby, const QString& picture,
             const QString& caption, const QRectF& stage_rect, double caption_size);

  QString family_id() const { return id; }
  bool is_baby() const { return baby_card; }
  QRectF stage_rect() const { return place; }
  QPointF home() const { return place.center(); }
  QPointF endpoint() const;

  Look look() const { return current; }
  void set_look(Look look);
  bool hinted() const { return hint; }
  // The warm tint of the learning help; the matched look clears it.
  void set_hint(bool on);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  void update_state();

  QString id;
  bool baby_card;
  QRectF place;
  QRectF picture_area;
  QRectF caption_area;
  QPixmap picture;
  QPixmap hinted_picture;
  double caption_size;
  Look current = Look::NORMAL;
  bool hint = false;
};
