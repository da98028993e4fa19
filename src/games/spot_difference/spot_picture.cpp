/*
 * Draws one of the two pictures from a background and a list of object forms, and reports left
 * presses in its own coordinates. A rounded clip holds the background, an objects layer and a
 * marks layer, with the frame outside it on top. build() replaces everything, while redraw() swaps
 * a single object; both go through draw(), which records each drawing under its object index.
 * Rings, glows and ripples are added by the caller through marks().
 */
#include "games/spot_difference/spot_picture.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "kit/mini_game_screen.h"
#include "kit/picture.h"
#include "kit/pixmap_cache.h"
#include "kit/rounded_clip.h"
#include "kit/stage_item.h"

namespace {

// The one rectangle behind the clip, the background, the frame and the bounding box; its units are
// those of the level's rectangles.
const QRectF AREA(QPointF(0, 0), SpotDifferenceRules::PICTURE_SIZE);
// Equal z keeps list order: each object's place in the list adds a tiny step.
constexpr double ORDER_STEP = 1e-4;

}  // namespace

// The white frame over the contents, outside the clip so its whole width shows.
class SpotPicture::Frame : public QGraphicsItem {
 public:
  // Takes no mouse buttons, because the frame covers the whole picture and presses must reach the
  // SpotPicture below.
  explicit Frame(QGraphicsItem* parent) : QGraphicsItem(parent) { setAcceptedMouseButtons(Qt::NoButton); }
  QRectF boundingRect() const override {
    return AREA.adjusted(-FRAME_WIDTH, -FRAME_WIDTH, FRAME_WIDTH, FRAME_WIDTH);
  }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(FRAME, FRAME_WIDTH));
    painter->setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path is moved in by half the width to keep the stroke
    // inside AREA. The radius shrinks by the same half, which leaves the outer edge at RADIUS. A
    // pen 6 wide would move the path in by 3.
    const double half = FRAME_WIDTH / 2;
    painter->drawRoundedRect(AREA.adjusted(half, half, -half, -half), RADIUS - half, RADIUS - half);
  }
};

SpotPicture::SpotPicture(QGraphicsItem* parent, SpotDifferenceRules::Side side, const QPointF& position)
    : QGraphicsObject(parent), which(side) {
  setObjectName(side == SpotDifferenceRules::Side::Left ? "PictureLeft" : "PictureRight");
  setPos(position);
  setAcceptedMouseButtons(Qt::LeftButton);
  clip = new RoundedClip(this, AREA, RADIUS);
  background_view = new Picture(clip, QString(), AREA, Picture::Mode::Cover);
  background_view->setObjectName("SpotBackground");
  objects_layer = new StageItem(AREA.size(), clip);
  marks_layer = new StageItem(AREA.size(), clip);
  marks_layer->setZValue(MARKS_Z);
  auto* frame = new Frame(this);
  frame->setZValue(1);
}

QRectF SpotPicture::boundingRect() const { return AREA; }

void SpotPicture::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  // Under the background, so a picture that cannot be loaded still shows its place.
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(QColor("#f6efd6"));
  painter->drawRoundedRect(AREA, RADIUS, RADIUS);
}

QGraphicsItem* SpotPicture::marks() const { return marks_layer; }

// Null for an object that is not drawn on this picture, since invisible forms get no entry;
// callers must check.
Picture* SpotPicture::drawing(int index) const { return drawings.value(index); }

void SpotPicture::build(const QString& background, const QColor& tint,
                        const QList<SpotDifferenceRules::Object>& objects) {
  MiniGameScreen::clear_children(objects_layer);
  MiniGameScreen::clear_children(marks_layer);
  // The table points at the items just removed, so it has to be emptied before new ones are drawn.
  drawings.clear();
  names.clear();
  // Names go in for every object, invisible ones too, so that a name's position equals the object
  // index. draw() reads them, so they come first.
  for (const SpotDifferenceRules::Object& object : objects) names.append(object.id);
  background_view->set_pixmap(PixmapCache::tinted(background, tint));
  for (int k = 0; k < objects.size(); ++k)
    draw(k, which == SpotDifferenceRules::Side::Left ? objects[k].left : objects[k].right);
}

void SpotPicture::redraw(int index, const SpotDifferenceRules::Form& form) {
  // take() drops the old entry along with the pointer, and yields null if the object was not
  // drawn, as when the left picture gains an object only the right one had.
  MiniGameScreen::remove_item(drawings.take(index));
  draw(index, form);
}

void SpotPicture::draw(int index, const SpotDifferenceRules::Form& form) {
  if (!form.visible) return;
  const QRectF box = form.rect;
  // Centred on its box, so that it turns about the box's middle.
  auto* picture = new Picture(objects_layer, QString(),
                              QRectF(-box.width() / 2, -box.height() / 2, box.width(), box.height()));
  picture->set_pixmap(form.flip ? PixmapCache::tinted(PixmapCache::mirrored(form.texture), form.tint)
                                : PixmapCache::tinted(form.texture, form.tint));
  picture->setPos(box.center());
  picture->setRotation(form.rotation);
  // The background lies at 0; objects of z 0 above it.
  picture->setZValue(form.z + (index + 1) * ORDER_STEP);
  picture->setObjectName("Object_" + names.value(index));
  picture->setProperty("texture", form.texture);
  drawings.insert(index, picture);
}

// Acts on the press, without waiting for the release.
void SpotPicture::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  event->accept();
  // pos() is in this item's coordinates, so the point is in picture units however the stage is
  // scaled or placed.
  emit tapped(event->pos());
}
