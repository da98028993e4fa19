/*
 * Stages the cut-out of one painted page over a background and moves it as a pure function of
 * time. The setup call must follow construction: it builds the frame, the buttons, the picture and
 * the caption, and stores the resting place in start. From then on animate derives position and
 * shape from start alone, so no drift builds up between frames and a restart needs no reset.
 */
#include "games/coloring/coloring_living_page.h"

#include <QTransform>
#include <cmath>

#include "engine/app.h"
#include "engine/data_text.h"
#include "engine/screen_host.h"
#include "games/coloring/coloring_artwork.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "services/forest_journey.h"

namespace {
const QColor MEADOW_COLOR("#9fcf7a");
const QColor AGAIN_COLOR("#f3c14b");
const QColor CAPTION_PAPER("#fffdf4");
}  // namespace

ColoringLivingPage::ColoringLivingPage(App& app, QGraphicsItem* stage) : ColoringLifeOverlay(app, stage) {
  setObjectName("LivingPage");
}

void ColoringLivingPage::setup(const QImage& image, const QImage& blank, const QJsonObject& level) {
  // Kept as a member because the meadow button reads the number from it long after setup has
  // returned.
  record = level;
  build_frame(BACKGROUND, tr(TITLE));
  add_header_button("LifeAgainButton", ColoringLifeOverlay::tr(AGAIN_TEXT), QRectF(1112, 36, 220, 80),
                    AGAIN_COLOR, [this] { restart(); });
  add_header_button("LifeMeadowButton", tr(MEADOW_TEXT), QRectF(1352, 36, 280, 80), MEADOW_COLOR, [this] {
    app().journey().add_resident(record.value("number").toInt());  // whatever it answers
    app().host().change_to(MEADOW_SCENE);
  });

  const QImage actor = ColoringArtwork::actor_image(image, blank);
  QSizeF shown(ANIMAL_BOX.size());
  if (!actor.isNull()) {
    // The smaller ratio keeps the whole animal inside the box: a 1000 x 1000 cut-out gets
    // min(0.85, 0.58) = 0.58, is shown at 580 x 580 and starts at (535, 190).
    const double fit = std::min(ANIMAL_BOX.width() / actor.width(), ANIMAL_BOX.height() / actor.height());
    shown = QSizeF(actor.width() * fit, actor.height() * fit);
  }
  start = ANIMAL_BOX.center() - QPointF(shown.width() / 2, shown.height() / 2);
  animal_picture = ForestUI::picture(this, QString(), QRectF(QPointF(0, 0), shown));
  animal_picture->set_pixmap(QPixmap::fromImage(actor));
  animal_picture->setObjectName("LivingAnimal");
  animal_picture->setTransformOriginPoint(shown.width() / 2, shown.height() * 0.8);
  animal_picture->setPos(start);

  auto* paper = ForestUI::panel(this, ColoringLifeOverlay::CAPTION_RECT, CAPTION_PAPER);
  paper->setObjectName("LivingCaptionPaper");
  auto* caption = ForestUI::label(this, DataText::pick(level, "complete_text"),
                                  ColoringLifeOverlay::CAPTION_RECT.adjusted(20, 6, -20, -6), 38);
  caption->set_font(GameFont::game(38, true));
  caption->setObjectName("LivingCaption");
  animate(0);
}

void ColoringLivingPage::animate(double t) {
  if (!animal_picture) return;
  // Sideways it swings up to 90 units either way. The absolute value with the minus sign makes
  // each half wave a hop of up to 26 units upwards, so it does not sink below its start.
  animal_picture->setPos(start + QPointF(std::sin(0.7 * t) * 90, -std::abs(std::sin(2.3 * t)) * 26));
  // Turning and stretching about the animal's feet: the origin point set in setup.
  const double sx = 1 + std::sin(2.3 * t) * 0.015, sy = 1 - std::sin(2.3 * t) * 0.015;
  const QPointF o = animal_picture->transformOriginPoint();
  // The item's origin point does not act on setTransform, so the pivot is moved to zero and back
  // by hand.
  QTransform transform;
  transform.translate(o.x(), o.y());
  transform.rotateRadians(std::sin(1.8 * t) * 0.035);
  transform.scale(sx, sy);
  transform.translate(-o.x(), -o.y());
  animal_picture->setTransform(transform);
}
