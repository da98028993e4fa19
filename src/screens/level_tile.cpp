/*
 * Draws a level tile by hand and turns a press and release on it into the chosen signal. The
 * constructor fixes state, accent and caption; after that the picture, hover, hold and zoom can
 * change, and a change to one of them asks for a repaint. Painting takes its colours and sizes
 * from look(), then runs paint_tile() either straight onto the view or once into a pixmap that is
 * drawn scaled afterwards. Hover and hold count together as lit, which changes the look of open
 * tiles alone.
 */
#include "screens/level_tile.h"

#include <QCursor>
#include <QFont>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <cmath>

#include "kit/game_font.h"

namespace {

const QColor GOLD("#edae49");
const QColor GOLD_FACE("#fff1bd");
const QColor CREAM("#fff8dd");
const QColor GREY_MARK("#9ca8a0");
const QColor GREY_FACE("#e2e5df");
const QColor GREY_BORDER("#bcc5bf");
const QColor DARK_NUMBER("#26483c");
const QColor GREY_NUMBER("#87968e");
constexpr qreal CORNER = 26.0;
constexpr qreal FEATURED_BORDER = 7.0;
constexpr qreal HOVER_BORDER = 5.0;
constexpr qreal FEATURED_SHADOW = 13.0;
constexpr qreal OPEN_SHADOW = 8.0;
constexpr qreal LOCKED_SHADOW = 3.0;
constexpr qreal LIGHTEN = 0.07;
constexpr qreal MAX_SHADOW = FEATURED_SHADOW;

// Moves each channel the given part of the way to full: a channel of 221 with amount 0.07 becomes
// 221 + 34 * 0.07, about 223. Amounts belong between 0 and 1, and alpha is not carried over.
QColor toward_white(const QColor& color, qreal amount) {
  return QColor::fromRgbF(float(color.redF() + (1 - color.redF()) * amount),
                          float(color.greenF() + (1 - color.greenF()) * amount),
                          float(color.blueF() + (1 - color.blueF()) * amount));
}

QColor darker_by(const QColor& color, qreal amount) {
  return QColor::fromRgbF(float(color.redF() * (1 - amount)), float(color.greenF() * (1 - amount)),
                          float(color.blueF() * (1 - amount)));
}

}  // namespace

// The featured flag is kept for an open tile alone, so a completed or locked level passed as
// featured looks ordinary. The caption has been moved into the member status, which is what the
// body must read.
LevelTile::LevelTile(int level, LevelTileState state, bool featured, QColor accent_color, QString status_text,
                     QGraphicsItem* parent)
    : QGraphicsObject(parent),
      level_number(level),
      tile_state(state),
      is_featured(featured && state == LevelTileState::open),
      accent(std::move(accent_color)),
      status(std::move(status_text)) {
  setObjectName(name_for(level));
  // What a QA script's dump reports: the tile's state and the texts it paints itself.
  static const char* const STATE_WORDS[] = {"completed", "open", "locked"};
  // The words are picked by the enum's number, so their order has to match LevelTileState.
  setProperty("state", QString(STATE_WORDS[int(state)]) + (is_featured ? " featured" : ""));
  // Trimming drops the space that join leaves behind the number when there is no caption.
  setProperty("text", QStringList{QString::number(level), status}.join(' ').trimmed());
  setAcceptHoverEvents(true);
  setCacheMode(QGraphicsItem::DeviceCoordinateCache);  // smooth edges on any viewport
  const bool locked = state == LevelTileState::locked;
  // With no accepted buttons a press on a locked tile goes on to whatever lies beneath it.
  setAcceptedMouseButtons(locked ? Qt::NoButton : Qt::LeftButton);
  setCursor(locked ? Qt::ForbiddenCursor : Qt::PointingHandCursor);
}

QString LevelTile::name_for(int level) {
  return QStringLiteral("Level_%1").arg(level, 2, 10, QLatin1Char('0'));
}

QString LevelTile::mark_text() const {
  switch (tile_state) {
    case LevelTileState::completed:
      return QStringLiteral("★");
    case LevelTileState::open:
      return QStringLiteral("☆");
    case LevelTileState::locked:
      break;
  }
  return QStringLiteral("—");
}

// Lighting changes the face and border of an open tile; completed and locked tiles ignore it. The
// featured values come last because they override the border and shadow chosen by state: a lit
// featured tile has the lighter face but keeps a border of 7, not 5.
LevelTile::Look LevelTile::look() const {
  Look result;
  switch (tile_state) {
    case LevelTileState::completed:
      result = {GOLD_FACE, GOLD, 5.0, OPEN_SHADOW, GOLD, DARK_NUMBER};
      break;
    case LevelTileState::open:
      result = {CREAM, accent, lit() ? HOVER_BORDER : 3.0, OPEN_SHADOW, accent, DARK_NUMBER};
      if (lit()) result.face = toward_white(CREAM, LIGHTEN);
      break;
    case LevelTileState::locked:
      result = {GREY_FACE, GREY_BORDER, 3.0, LOCKED_SHADOW, GREY_MARK, GREY_NUMBER};
      break;
  }
  if (is_featured) {
    result.border_width = FEATURED_BORDER;
    result.shadow = FEATURED_SHADOW;
  }
  return result;
}

// Works in pixels per tile unit: a device scale of 1.5 and a largest zoom of 1.2 give 1.8. A zoom
// below 1 counts as 1, so the picture is never coarser than the tile at rest. Once set, the tile
// stays in this mode, as nothing here puts zoom_pixels back to 0.
void LevelTile::cache_for_zoom(qreal device_scale, qreal largest_zoom) {
  const qreal pixels = device_scale * std::max<qreal>(1.0, largest_zoom);
  // Written as a negated test so that NaN is turned away along with zero and negative scales. An
  // unchanged scale keeps the picture already drawn.
  if (!(pixels > 0) || qFuzzyCompare(pixels, zoom_pixels)) return;
  // The item cache of the view follows the window's pixels and would be redrawn on every
  // step of the zoom.
  setCacheMode(QGraphicsItem::NoCache);
  zoom_pixels = pixels;
  zoomed = QPixmap();
  update();
}

void LevelTile::set_picture(const QPixmap& picture) {
  shown_picture = picture;
  // The zoom picture has the old contents painted in, so it is dropped and the next paint makes a
  // new one.
  zoomed = QPixmap();
  setProperty("picture", !picture.isNull());
  update();
}

void LevelTile::set_held(bool on) {
  if (held == on) return;
  held = on;
  update();
}

QRectF LevelTile::boundingRect() const {
  // Must cover all that paint_tile() draws, or the shadow would be cut off and leave traces. The
  // deepest shadow reaches 13 * 0.5 = 6.5 sideways and 13 * 0.8 = 10.4 down, within the margins of
  // 13 and 20.8.
  return QRectF(0, 0, WIDTH, HEIGHT).adjusted(-MAX_SHADOW, -MAX_SHADOW, MAX_SHADOW, MAX_SHADOW * 1.6);
}

// Hover and presses are tested against the rounded face; the default shape would be the bounding
// rectangle, shadow included.
QPainterPath LevelTile::shape() const {
  QPainterPath path;
  path.addRoundedRect(QRectF(0, 0, WIDTH, HEIGHT), CORNER, CORNER);
  return path;
}

void LevelTile::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (zoom_pixels <= 0) {
    paint_tile(painter);
    return;
  }
  const QRectF bounds = boundingRect();
  // One zoom picture is kept for the current lit value, so a change of hover or hold redraws it
  // while steps of the zoom do not.
  if (zoomed.isNull() || zoomed_lit != lit()) {
    zoomed = QPixmap(
        QSize(int(std::ceil(bounds.width() * zoom_pixels)), int(std::ceil(bounds.height() * zoom_pixels))));
    zoomed.fill(Qt::transparent);
    QPainter picture(&zoomed);
    picture.scale(zoom_pixels, zoom_pixels);
    // The bounds begin at negative coordinates because of the shadow; this shifts their corner to
    // the pixmap's origin.
    picture.translate(-bounds.topLeft());
    paint_tile(&picture);
    zoomed_lit = lit();
  }
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  // The target size is worked back from the rounded-up pixmap, so nothing is squeezed: at 2 pixels
  // per unit the height 203.8 needs 408 pixels and is drawn 204 units high.
  painter->drawPixmap(QRectF(bounds.topLeft(), QSizeF(zoomed.size()) / zoom_pixels), zoomed,
                      QRectF(zoomed.rect()));
}

void LevelTile::paint_tile(QPainter* painter) const {
  painter->setRenderHint(QPainter::Antialiasing);
  const Look tile = look();
  const QRectF box(0, 0, WIDTH, HEIGHT);

  // The shadow grows with the tile's weight: featured, then open and completed, then locked.
  painter->setPen(Qt::NoPen);
  const int rings = 6;
  // Goes from the widest, faintest ring to the narrowest, strongest one, so the overlapping layers
  // darken towards the tile. Opacity runs from 0.055 / 6, about 0.009, up to 0.055.
  for (int i = rings; i >= 1; --i) {
    const qreal grow = tile.shadow * i / rings;
    painter->setBrush(QColor::fromRgbF(0.12f, 0.25f, 0.18f, float(0.055 * (1.0 - qreal(i - 1) / rings))));
    painter->drawRoundedRect(box.adjusted(-grow * 0.5, grow * 0.1, grow * 0.5, grow * 0.8),
                             CORNER + grow * 0.4, CORNER + grow * 0.4);
  }

  // A pen is centred on its outline, so the box is drawn in by half the border to keep the whole
  // stroke inside the tile.
  const qreal half = tile.border_width / 2;
  painter->setPen(QPen(tile.border, tile.border_width));
  painter->setBrush(tile.face);
  painter->drawRoundedRect(box.adjusted(half, half, -half, -half), CORNER, CORNER);

  painter->setPen(tile.mark_color);
  painter->setFont(GameFont::game(34, true));
  painter->drawText(QRectF(0, 12, WIDTH, 40), Qt::AlignCenter, mark_text());

  painter->setPen(tile.number_color);
  if (shown_picture.isNull()) {
    painter->setFont(GameFont::game(60, true));
    painter->drawText(QRectF(0, 48, WIDTH, 70), Qt::AlignCenter, QString::number(level_number));
  } else {
    // Between the mark and the caption.
    const QSizeF room(WIDTH - 70, 70);
    // The picture fills the room of 154 by 70 as far as its proportions allow and is centred
    // there: 400 by 100 becomes 154 by 38.5, placed at x 35 and y 61.75.
    const QSizeF size = QSizeF(shown_picture.size()).scaled(room, Qt::KeepAspectRatio);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(
        QRectF(QPointF((WIDTH - size.width()) / 2, 46 + (room.height() - size.height()) / 2), size),
        shown_picture, QRectF(shown_picture.rect()));
    painter->setFont(GameFont::game(30, true));
    painter->drawText(QRectF(14, 8, 60, 40), Qt::AlignLeft | Qt::AlignVCenter, QString::number(level_number));
  }

  const QColor status_color = tile_state == LevelTileState::locked      ? GREY_NUMBER
                              : tile_state == LevelTileState::completed ? darker_by(GOLD, 0.3)
                                                                        : darker_by(accent, 0.18);
  painter->setPen(status_color);
  painter->setFont(GameFont::game(21, true));
  painter->drawText(QRectF(0, 118, WIDTH, 36), Qt::AlignCenter, status);
}

void LevelTile::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  if (is_disabled() || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  set_held(true);
}

void LevelTile::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  // Sliding off the tile lets go of it and sliding back takes hold again, so a finger can leave to
  // cancel. This tests the plain rectangle, corners included, unlike shape().
  set_held(QRectF(0, 0, WIDTH, HEIGHT).contains(event->pos()));
}

void LevelTile::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  // Has to be read before set_held(false) clears the flag. The signal goes out last, when the tile
  // is already back in its resting state.
  const bool on_tile = held && QRectF(0, 0, WIDTH, HEIGHT).contains(event->pos());
  set_held(false);
  if (on_tile && !is_disabled()) emit chosen(level_number);
}

void LevelTile::hoverEnterEvent(QGraphicsSceneHoverEvent* event) {
  hovered = true;
  update();
  QGraphicsObject::hoverEnterEvent(event);
}

void LevelTile::hoverLeaveEvent(QGraphicsSceneHoverEvent* event) {
  hovered = false;
  update();
  QGraphicsObject::hoverLeaveEvent(event);
}
