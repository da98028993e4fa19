#pragma once
// One card of memory pairs, square and centred on its position so that it flips and pops
// about its middle. Face up it shows the animal and its name; face down a star on the
// colour of the player whose turn it is; found, a green frame. It tells QA runs its
// `state`: "open", "closed" or "matched".

#include <QColor>
#include <QPixmap>

#include "kit/button.h"

class MemoryCard : public Button {
  Q_OBJECT
  Q_PROPERTY(QString animal_id READ animal_id)
  Q_PROPERTY(bool revealed READ revealed)
  Q_PROPERTY(bool matched READ matched)
  Q_PROPERTY(double width_factor READ width_factor WRITE set_width_factor)

 public:
  static inline const QColor FACE{"#fff8dd"};
  static inline const QColor FACE_HOVER{"#fff1b8"};
  static inline const QColor FACE_HOVER_BORDER{"#e39a3b"};
  static inline const QColor SOLO_BACK{"#276052"};
  static inline const QColor CREAM{"#fff3d1"};
  static inline const QColor MATCHED_FILL{"#e9f5c9"};
  static inline const QColor MATCHED_BORDER{"#78a94f"};
  static inline const QColor HINT_TINT{"#ffe19a"};
  static constexpr double BACK_HOVER_LIGHTEN = 0.08;
  static constexpr double MATCH_SCALE = 1.09;

  MemoryCard(QGraphicsItem* parent, int deal_number, const QString& animal_id, const QString& picture,
             const QString& name, const QRectF& stage_rect);

  QString animal_id() const { return animal; }
  QString name() const { return text(); }
  QRectF stage_rect() const { return place; }
  bool revealed() const { return face_up; }
  void set_revealed(bool up);
  bool matched() const { return found; }
  // Found: no more taps, the green look.
  void set_matched();
  // The colour of the closed card (whose turn it is).
  void set_back_color(const QColor& color);
  QColor back_color() const { return back; }
  // The learning help: a warm tint on the card and, while `peek` is on, its picture shown
  // on the closed card (without the name) although it still counts as closed.
  bool hinted() const { return hint; }
  void set_hint(bool on);
  bool peeking() const { return peek; }
  void set_peek(bool on);

  // 1 is the whole width; a flip squeezes it about the middle.
  double width_factor() const { return squeeze; }
  void set_width_factor(double factor);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  void update_state();

  QString animal;
  QRectF place;
  QPixmap picture;
  QPixmap hinted_picture;
  QRectF picture_area;
  QRectF caption_area;
  QColor back = SOLO_BACK;
  bool face_up = true;
  bool found = false;
  bool hint = false;
  bool peek = false;
  double squeeze = 1.0;
};
