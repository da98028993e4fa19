#pragma once
// One food card of the treat game: a square kit button named "Food_" + the food's id
// with the food's picture and its caption. It sits with its top-left corner at its
// position, so a shake moves it about its place. Its looks:
//   normal   - light cream with a white border (pale yellow with an orange border under
//              the finger or the pointer);
//   wrong    - for a moment after a wrong choice: warm yellow with an orange border;
//   chosen   - the right choice: pale green with a thick green border;
//   hinted   - the learning help's warm tint in place of the cream, while the level lasts.
// QA dumps read the look in `state`: "", "wrong", "chosen" or "hinted".

#include <QColor>
#include <QPointer>

#include "kit/button.h"

class Label;
class Picture;

class TreatFoodCard : public Button {
  Q_OBJECT
  Q_PROPERTY(QString food_id READ food_id)

 public:
  enum class Look { Normal, Wrong, Chosen };

  static inline const QColor CREAM{"#fffaea"};
  static inline const QColor WHITE_BORDER{"#ffffff"};
  static inline const QColor HOVER{"#fff2bd"};
  static inline const QColor ORANGE_BORDER{"#eda54a"};
  static inline const QColor WRONG{"#fff0c8"};
  static inline const QColor CHOSEN{"#e9f5c9"};
  static inline const QColor CHOSEN_BORDER{"#78a94f"};
  static inline const QColor HINT{"#ffdf95"};
  static constexpr double RADIUS = 30;
  static constexpr double BORDER = 4;
  static constexpr double CHOSEN_BORDER_WIDTH = 9;
  static constexpr double PICTURE_SIDE_INSET = 18;
  static constexpr double PICTURE_TOP_INSET = 12;
  static constexpr double PICTURE_SHORTER = 64;  // the picture is (side - 64) tall
  static constexpr double CAPTION_HEIGHT = 40;
  static constexpr double CAPTION_BOTTOM = 10;

  TreatFoodCard(QGraphicsItem* parent, const QString& food_id, const QString& picture_path,
                const QString& caption, const QRectF& stage_rect);

  QString food_id() const { return id; }
  QString picture_path() const { return path; }
  QPointF home() const { return place; }
  double side() const { return rect().width(); }
  Look look() const { return current; }
  void set_look(Look look);
  bool hinted() const { return hint; }
  void set_hinted(bool hinted);
  QString caption() const;
  // The fill the card shows now, for tests that check what a child sees.
  QColor fill() const;

  static double caption_font_size(double side) { return side >= 320 ? 23 : 20; }

 private:
  void apply_looks();

  QString id;
  QString path;
  QPointF place;
  Look current = Look::Normal;
  bool hint = false;
  QPointer<Picture> picture;
  QPointer<Label> caption_label;
};
