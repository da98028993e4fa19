#pragma once
// The living page (levels 6 and up): the cut-out animal on the meadow, swaying and hopping,
// with the page's caption below. "На мою поляну" makes it a resident of the meadow and goes
// there.

#include <QImage>
#include <QJsonObject>
#include <QPointer>

#include "games/coloring/coloring_life_overlay.h"

#include "kit/picture.h"

class ColoringLivingPage : public ColoringLifeOverlay {
  Q_OBJECT
 public:
  static inline const QString BACKGROUND = "assets/backgrounds/spring-flower-meadow.png";
  static constexpr const char* TITLE = QT_TR_NOOP("ТВОЙ ДРУГ ОЖИЛ!");
  static constexpr const char* MEADOW_TEXT = QT_TR_NOOP("На мою поляну");
  static inline const QString MEADOW_SCENE = "scenes/forest_meadow";
  static constexpr QRectF ANIMAL_BOX{400, 190, 850, 580};

  ColoringLivingPage(App& app, QGraphicsItem* stage);
  // `image` is the painted page, `blank` the same page before any colour.
  void setup(const QImage& image, const QImage& blank, const QJsonObject& level);

  Picture* animal() const { return animal_picture; }
  QPointF start_position() const { return start; }

 protected:
  void animate(double t) override;

 private:
  QJsonObject record;
  QPointer<Picture> animal_picture;
  QPointF start;
};
