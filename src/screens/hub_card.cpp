/*
 * Draws one game card and holds its buttons. The face, with shadow, picture, icon, badge and
 * texts, is painted once into a pixmap and then stamped on each repaint; direct painting remains
 * for transforms the copy cannot serve. That copy is renewed only when the scale changes, so
 * whatever paint_face draws must stay the same after the first paint. The buttons are child items
 * that draw themselves above the face and are added after construction.
 */
#include "screens/hub_card.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/pixmap_cache.h"

namespace {

constexpr qreal CORNER = 34.0;
constexpr qreal PICTURE_CORNER = 24.0;
constexpr qreal BORDER = 5.0;
constexpr qreal SHADOW = 16.0;  // how far the soft shadow spreads
constexpr qreal SHADOW_DROP = 9.0;
const QColor FACE("#fffaea");
const QColor RIM("#fffef4");
const QColor INK("#26483c");
const QColor SOFT_INK("#557264");
const QColor BADGE("#e46f4f");
constexpr qreal ICON_SIZE = 150.0;
constexpr qreal BUTTON_SIDE = 26.0;
constexpr qreal PLAY_WIDTH = 226.0;  // beside a Levels button
constexpr qreal BUTTON_GAP = 12.0;
constexpr qreal LEVELS_TINT = 0.6;  // the Levels button is the accent washed toward white

// A soft shadow under a rounded box: rings of fading colour, cheap to draw every frame.
void paint_soft_shadow(QPainter* painter, const QRectF& box, qreal corner, qreal spread, qreal drop) {
  // Without this each ring would get an outline in the painter's current pen.
  painter->setPen(Qt::NoPen);
  const int steps = 8;
  // Goes from the widest and faintest ring inward, and the overlaps add up to a darker edge near
  // the box. Ring 8 grows by 16 at an alpha of 0.00625, ring 1 by 2 at 0.05. The widest reaches
  // 9.6 units past the sides and 18.6 below, which boundingRect has to cover.
  for (int i = steps; i >= 1; --i) {
    const qreal grow = spread * i / steps;
    const qreal alpha = 0.05 * (1.0 - qreal(i - 1) / steps);
    painter->setBrush(QColor::fromRgbF(0.12f, 0.25f, 0.18f, float(alpha)));
    painter->drawRoundedRect(box.adjusted(-grow * 0.6, -grow * 0.3 + drop, grow * 0.6, grow * 0.6 + drop),
                             corner + grow * 0.5, corner + grow * 0.5);
  }
}

}  // namespace

HubCard::HubCard(Content card_content, QGraphicsItem* parent)
    : QGraphicsObject(parent), content(std::move(card_content)) {
  // From here on only the member may be used; the parameter has been moved from.
  setObjectName("GameCard_" + content.game_id);
  // The texts the card paints itself, for QA dumps.
  setProperty("text", QStringList{content.title, content.subtitle, content.progress}.join('\n'));
  // The card takes no mouse presses itself. The hub finds taps on it by position, and the buttons
  // are separate items.
  setAcceptedMouseButtons(Qt::NoButton);
  // The face is drawn once per window scale into a copy of its own (paint_face_copy). Qt's
  // device cache would not do: it sizes its copy from the rounded device rect, which grows
  // and shrinks by a pixel as a sliding page passes fractions of a pixel, and each change
  // draws the whole card again mid-slide.
  if (!content.picture_path.isEmpty()) picture = PixmapCache::get(content.picture_path);
  // Most cards need no icon; a null pixmap makes paint_face skip it.
  if (!content.icon_path.isEmpty()) icon = PixmapCache::get(content.icon_path);
}

// Meant to be called once per card, since play and levels each keep a single button. An empty
// levels_text gives one button across the full width.
void HubCard::add_buttons(const QString& play_text, std::function<void()> play_action,
                          const QString& levels_text, std::function<void()> levels_action) {
  const qreal width = WIDTH - 2 * BUTTON_SIDE;
  const bool alone = levels_text.isEmpty();
  const QRectF play_rect(BUTTON_SIDE, BUTTON_TOP, alone ? width : PLAY_WIDTH, BUTTON_HEIGHT);
  play = ForestUI::button(this, play_text, play_rect, std::move(play_action), content.accent, 28);
  play->setObjectName("Play_" + content.game_id);
  play->set_font(GameFont::game(28, true));
  if (alone) return;
  // Levels takes what is left of the row after Play's 226 units and the gap of 12, so both buttons
  // end at the same side margins as a lone one.
  const QRectF levels_rect(BUTTON_SIDE + PLAY_WIDTH + BUTTON_GAP, BUTTON_TOP, width - PLAY_WIDTH - BUTTON_GAP,
                           BUTTON_HEIGHT);
  levels = ForestUI::button(this, levels_text, levels_rect, std::move(levels_action),
                            BoxStyle::mixed(content.accent, Qt::white, LEVELS_TINT), 25);
  levels->setObjectName("Levels_" + content.game_id);
  levels->set_font(GameFont::game(25, true));
}

// Takes a point in card coordinates, the same ones add_buttons used for the rectangles. A button
// that was not added counts as not hit.
bool HubCard::on_button(const QPointF& point) const {
  return (play && play->rect().contains(point)) || (levels && levels->rect().contains(point));
}

// Capitals are made only for drawing; the "text" property keeps the title as it was given.
QString HubCard::title_text() const { return content.title.toUpper(); }

// Longer titles get a smaller size to fit their band; one of exactly LONG_TITLE characters still
// gets 31.
int HubCard::title_font_size() const { return content.title.size() > LONG_TITLE ? 28 : 31; }

QRectF HubCard::picture_rect() const {
  return QRectF(PICTURE_INSET, PICTURE_INSET, WIDTH - 2 * PICTURE_INSET, PICTURE_HEIGHT);
}

// Adds room for the shadow: 16 units on the top and sides, 25 below. The face copy is cut to this
// rectangle, so anything painted beyond it would be lost.
QRectF HubCard::boundingRect() const {
  return QRectF(0, 0, WIDTH, HEIGHT).adjusted(-SHADOW, -SHADOW, SHADOW, SHADOW + SHADOW_DROP);
}

// Darkens the accent to 82 percent so that the text stands out on the pale face: #9a6fd2 (154,
// 111, 210) gives about (126, 91, 172). The result is opaque whatever the accent's alpha.
QColor HubCard::progress_color(const QColor& accent) {
  return QColor::fromRgbF(accent.redF() * 0.82f, accent.greenF() * 0.82f, accent.blueF() * 0.82f);
}

void HubCard::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (!paint_face_copy(painter)) paint_face(painter);
}

bool HubCard::paint_face_copy(QPainter* painter) {
  // A stamped copy fits only an upright, unmirrored card. Rotation, shear or a flip returns false
  // and paint draws the face directly.
  const QTransform transform = painter->worldTransform();
  if (transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0) return false;
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  // Physical pixels per card unit: a stage scale of 0.8 on a screen with ratio 1.5 gives 1.2, so
  // 100 units need 120 pixels. Position is left out, so a sliding card keeps its copy.
  const QSizeF scale(transform.m11() * ratio, transform.m22() * ratio);
  const QRectF bounds = boundingRect();
  if (face.isNull() || std::abs(scale.width() - face_scale.width()) > 1e-6 ||
      std::abs(scale.height() - face_scale.height()) > 1e-6) {
    const QSize size(int(std::ceil(bounds.width() * scale.width())),
                     int(std::ceil(bounds.height() * scale.height())));
    if (size.isEmpty()) return false;
    QPixmap copy(size);
    copy.fill(Qt::transparent);
    // A painter of its own starts at full opacity, so a page fade is applied when the copy is
    // stamped and never baked into it.
    QPainter into(&copy);
    into.scale(scale.width(), scale.height());
    // Moves the shadow's top left corner, which has negative coordinates, to the pixmap's origin.
    into.translate(-bounds.topLeft());
    paint_face(&into);
    into.end();
    // Set only after painting, because the scale above already contains the ratio and the painter
    // would apply it a second time. From here the pixmap draws one of its pixels to one screen
    // pixel.
    copy.setDevicePixelRatio(ratio);
    face = copy;
    face_scale = scale;
  }
  const QPointF corner = transform.map(bounds.topLeft());
  painter->save();
  // The copy is already at its final size, so the painter's scale must not act on it again.
  painter->resetTransform();
  // Rounds to whole physical pixels so that the lettering is not blurred by resampling. At ratio
  // 1.5 an x of 10.5 is pixel 15.75, which becomes 16, or about 10.67 in painter units.
  painter->drawPixmap(QPointF(std::round(corner.x() * ratio) / ratio, std::round(corner.y() * ratio) / ratio),
                      face);
  painter->restore();
  return true;
}

void HubCard::paint_face(QPainter* painter) const {
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF box(0, 0, WIDTH, HEIGHT);
  paint_soft_shadow(painter, box, CORNER, SHADOW, SHADOW_DROP);

  painter->setPen(QPen(RIM, BORDER));
  painter->setBrush(FACE);
  // A pen is centred on its outline, so moving the box in by half the border keeps the rim's outer
  // edge on the card's edge.
  painter->drawRoundedRect(box.adjusted(BORDER / 2, BORDER / 2, -BORDER / 2, -BORDER / 2), CORNER, CORNER);

  const QRectF frame = picture_rect();
  // Picture, icon and badge share this frame and are drawn in that order, each over the one
  // before.
  paint_picture(painter, frame);
  if (!icon.isNull()) paint_icon(painter, frame);
  if (!content.badge.isEmpty()) paint_badge(painter, frame);

  const qreal text_left = 26.0;
  const qreal text_width = WIDTH - 2 * text_left;
  painter->setPen(INK);
  painter->setFont(GameFont::game(title_font_size(), true));
  // The three texts hang from the picture's lower edge in bands that do not overlap: 12 to 64, 66
  // to 130 and 134 to 174 units below it.
  painter->drawText(QRectF(text_left, frame.bottom() + 12, text_width, 52),
                    Qt::AlignCenter | Qt::TextWordWrap, title_text());

  painter->setPen(SOFT_INK);
  painter->setFont(GameFont::game(21, false));
  painter->drawText(QRectF(text_left, frame.bottom() + 66, text_width, 64),
                    Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, content.subtitle);

  painter->setPen(progress_color(content.accent));
  painter->setFont(GameFont::game(22, true));
  painter->drawText(QRectF(text_left, frame.bottom() + 134, text_width, 40), Qt::AlignCenter,
                    content.progress);
}

void HubCard::paint_picture(QPainter* painter, const QRectF& frame) const {
  QPainterPath clip;
  clip.addRoundedRect(frame, PICTURE_CORNER, PICTURE_CORNER);
  // Limits the rounded clip to the picture; without the restore at the end it would also cut off
  // the texts below.
  painter->save();
  painter->setClipPath(clip);
  // A soft tint stays when the picture is missing, so the card keeps its shape.
  QColor wash = content.accent.isValid() ? content.accent : QColor("#c9dcb0");
  wash.setAlphaF(0.28f);
  painter->fillRect(frame, wash);
  if (!picture.isNull()) {
    // Crop to fill: the largest part of the picture with the frame's proportions, centred.
    const QSizeF source = picture.size();
    // The larger ratio fills the frame both ways. For a 300 by 200 frame and a 600 by 600 picture
    // it is 0.5, so a 600 by 400 part is shown, starting 100 pixels down.
    const qreal scale = std::max(frame.width() / source.width(), frame.height() / source.height());
    const QSizeF shown(frame.width() / scale, frame.height() / scale);
    const QRectF part((source.width() - shown.width()) / 2, (source.height() - shown.height()) / 2,
                      shown.width(), shown.height());
    painter->drawPixmap(frame, picture, part);
  }
  painter->restore();
}

void HubCard::paint_icon(QPainter* painter, const QRectF& frame) const {
  const QPointF centre = frame.center();
  const qreal disc = ICON_SIZE + 34.0;
  painter->setPen(Qt::NoPen);
  painter->setBrush(QColor::fromRgbF(0.12f, 0.25f, 0.18f, 0.12f));
  // The same disc 6 units lower, drawn first, serves as the shadow of the light one.
  painter->drawEllipse(QRectF(0, 0, disc, disc).translated(centre - QPointF(disc / 2, disc / 2 - 6)));
  painter->setBrush(QColor(255, 252, 240, 225));
  painter->drawEllipse(QRectF(0, 0, disc, disc).translated(centre - QPointF(disc / 2, disc / 2)));
  // Fits the whole icon into the square without stretching it: 300 by 200 becomes 150 by 100.
  const QSizeF size = QSizeF(icon.size()).scaled(QSizeF(ICON_SIZE, ICON_SIZE), Qt::KeepAspectRatio);
  painter->drawPixmap(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), icon,
                      QRectF(icon.rect()));
}

void HubCard::paint_badge(QPainter* painter, const QRectF& frame) const {
  const QFont font = GameFont::game(20, true);
  // Measured in the font it is drawn with, so a translated badge of another length still fits,
  // with 18 units on each side.
  const qreal width = QFontMetricsF(font).horizontalAdvance(content.badge) + 36.0;
  const QRectF pill(frame.left() + 16, frame.top() + 16, width, 42);
  painter->setPen(QPen(RIM, 3));
  painter->setBrush(BADGE);
  // A radius of half the height of 42 makes the ends fully round.
  painter->drawRoundedRect(pill, 21, 21);
  painter->setPen(Qt::white);
  painter->setFont(font);
  painter->drawText(pill, Qt::AlignCenter, content.badge);
}
