#include "games/disco/disco_floor.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "engine/frame_loop.h"
#include "engine/tween.h"
#include "games/disco/disco_rhythm.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/picture.h"
#include "kit/picture_button.h"
#include "kit/stage_item.h"

const std::array<DiscoFloor::Dancer, DiscoFloor::DANCERS> DiscoFloor::ANIMALS = {{
    {QT_TR_NOOP("Лисёнок"), "assets/animal_library/mammals/fox.png"},
    {QT_TR_NOOP("Зайчик"), "assets/animal_library/mammals/rabbit.png"},
    {QT_TR_NOOP("Белочка"), "assets/animal_library/mammals/squirrel.png"},
    {QT_TR_NOOP("Ёжик"), "assets/animal_library/mammals/hedgehog.png"},
    {QT_TR_NOOP("Совёнок"), "assets/animal_library/birds/owl.png"},
}};

namespace {
constexpr double PI = std::numbers::pi;
// A dancer stands in the lower part of its place, its feet on the place's bottom line.
constexpr QSizeF DANCER_BOX{170, 175};
constexpr double DANCER_TOP = 75;
constexpr double FIRST_DANCER_X = 70, DANCER_STEP = 210, DANCER_Y = 180;
const QPointF FEET{85, 250};  // below a dancer's resting place
const QPointF BALL_CENTRE{560, 62};
constexpr double BALL_SIZE = 104, MOON_SIZE = 250;
constexpr double BEAM_TOP = 56, BEAM_BOTTOM = 308, BEAM_LENGTH = 535, BEAM_ALPHA = 0.17;
constexpr int TILE_ROWS = 2, TILE_COLUMNS = 10;
constexpr double TILES_TOP = 436, TILE_HEIGHT = 52, TILE_GAP = 6;
constexpr double TILE_ALPHA = 0.55;
constexpr double FIXED_SPARKLE_START = 0.25;
const QString SPARKLE = QStringLiteral("✦");
const QColor FLOOR_FACE("#2a2350");
const QColor FLOOR_EDGE("#4b3f86");
const QString BALL_PICTURE = "assets/disco/disco-ball.png";
const QString MOON_PICTURE = "assets/disco/moon-glow.png";

double degrees(double radians) { return radians * 180.0 / PI; }
// Qt marks an item for repainting on every setRotation() and setScale(), even with the value it
// already has; a resting floor sets nothing.
void set_rotation(QGraphicsItem* item, double angle) {
  if (item->rotation() != angle) item->setRotation(angle);
}
void set_scale(QGraphicsItem* item, double scale) {
  if (item->scale() != scale) item->setScale(scale);
}
void set_opacity(QGraphicsItem* item, double opacity) {
  if (item->opacity() != opacity) item->setOpacity(opacity);
}

}  // namespace

DiscoFloor::DiscoFloor(QGraphicsItem* parent, FrameLoop& frame_loop)
    : QGraphicsObject(parent), loop(frame_loop) {
  setObjectName("DanceFloor");
  beam_opacity.fill(0.44);
  for (auto& row : tile_opacity) row.fill(0.46);

  moon = new Picture(this, MOON_PICTURE,
                     QRectF(BALL_CENTRE - QPointF(MOON_SIZE, MOON_SIZE) / 2, QSizeF(MOON_SIZE, MOON_SIZE)));
  moon->setTransformOriginPoint(BALL_CENTRE);
  moon->setObjectName("MoonGlow");
  ball = new Picture(this, BALL_PICTURE,
                     QRectF(BALL_CENTRE - QPointF(BALL_SIZE, BALL_SIZE) / 2, QSizeF(BALL_SIZE, BALL_SIZE)));
  ball->setTransformOriginPoint(BALL_CENTRE);
  ball->setObjectName("DiscoBall");
  // Both breathe every frame: scaling a cached drawing costs little, the picture itself much.
  moon->setCacheMode(QGraphicsItem::ItemCoordinateCache);
  ball->setCacheMode(QGraphicsItem::ItemCoordinateCache);

  for (int j = 0; j < FIXED_SPARKLES; ++j) {
    const double size = 20 + 4 * (j % 3);
    const QPointF at(55 + (89 * j) % 1040, 195 + (67 * j) % 230);
    auto* sparkle = new Label(this, SPARKLE, QRectF(at - QPointF(size, size) / 2, QSizeF(size, size) * 1.4));
    sparkle->set_font(GameFont::standard(size));
    sparkle->set_color(FLOOR_COLORS[j % 5]);
    sparkle->setOpacity(FIXED_SPARKLE_START);
    sparkle->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    sparkles << sparkle;
  }

  for (int i = 0; i < DANCERS; ++i) {
    const QPointF rest = resting_place(i);
    auto* dancer =
        new PictureButton(this, ANIMALS[i].picture, QRectF(rest + QPointF(0, DANCER_TOP), DANCER_BOX));
    // The control keeps its Russian name in every language: scripts press it by that name.
    dancer->setObjectName("Dancer_" + ANIMALS[i].name);
    const QString shown_name = tr(qUtf8Printable(ANIMALS[i].name));
    dancer->setToolTip(tr("Нажми — %1 покажет движение!").arg(shown_name));
    // A dancer turns on every frame of a song: Qt would lay a cached copy with smoothed edges,
    // while its own picture is drawn turned at once.
    dancer->setCacheMode(QGraphicsItem::NoCache);
    connect(dancer, &PictureButton::pressed, this, [this, i] { emit dancer_pressed(i); });
    dancers << dancer;
    auto* name =
        new Label(this, shown_name, QRectF(rest.x() - 15, TILES_TOP + 6, DANCER_BOX.width() + 30, 40));
    name->set_font(GameFont::standard(25, true));
    name->set_color(Qt::white);
    name->set_outline(QColor("#241c45"), 3);
    name->setZValue(2);
  }

  flying = new StageItem(QSizeF(0, 0), this);
  flying->setZValue(3);
}

QPointF DiscoFloor::resting_place(int index) const {
  return {FIRST_DANCER_X + DANCER_STEP * index, DANCER_Y};
}

QRectF DiscoFloor::boundingRect() const { return QRectF(QPointF(0, 0), SIZE); }

void DiscoFloor::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  // The floor's face does not change: it is drawn once at the size it shows in the window.
  const QTransform device = painter->deviceTransform();
  const double scale = std::sqrt(std::abs(device.determinant()));
  const QSize pixels = (SIZE * scale).toSize();
  if (face.size() != pixels && !pixels.isEmpty()) {
    face = QPixmap(pixels);
    face.fill(Qt::transparent);
    QPainter draw(&face);
    draw.setRenderHint(QPainter::Antialiasing);
    draw.scale(scale, scale);
    QLinearGradient shade(0, 0, 0, SIZE.height());
    shade.setColorAt(0, FLOOR_FACE.darker(130));
    shade.setColorAt(1, FLOOR_FACE);
    draw.setPen(QPen(FLOOR_EDGE, 4));
    draw.setBrush(shade);
    draw.drawRoundedRect(boundingRect().adjusted(2, 2, -2, -2), 34, 34);
  }
  if (device.type() <= QTransform::TxScale && device.m11() > 0 && device.m22() > 0) {
    // Pixel for pixel: a scaled drawing of the face would be filtered anew over the whole floor
    // on every frame of a song.
    const QPointF corner = device.map(QPointF(0, 0));
    painter->save();
    painter->resetTransform();
    painter->drawPixmap(QPointF(qRound(corner.x()), qRound(corner.y())), face);
    painter->restore();
  } else {
    painter->drawPixmap(boundingRect(), face, QRectF(face.rect()));
  }

  painter->setRenderHint(QPainter::Antialiasing);
  painter->save();
  // A plain rectangle clip costs nothing; the beams' ends hide under the player below.
  painter->setClipRect(boundingRect().adjusted(8, 8, -8, -8));
  painter->setPen(Qt::NoPen);
  // Soft, faint light needs no smoothed edges, and smoothing these large shapes was most of
  // the floor's cost.
  painter->setRenderHint(QPainter::Antialiasing, false);
  for (int k = 0; k < 5; ++k) {
    painter->save();
    painter->translate(BALL_CENTRE);
    painter->rotate(beam_angle[k]);
    QColor colour = FLOOR_COLORS[k];
    colour.setAlphaF(float(std::clamp(BEAM_ALPHA * beam_opacity[k], 0.0, 1.0)));
    painter->setBrush(colour);
    const QPolygonF beam({QPointF(-BEAM_TOP / 2, 0), QPointF(BEAM_TOP / 2, 0),
                          QPointF(BEAM_BOTTOM / 2, BEAM_LENGTH), QPointF(-BEAM_BOTTOM / 2, BEAM_LENGTH)});
    painter->drawPolygon(beam);
    painter->restore();
  }
  painter->setRenderHint(QPainter::Antialiasing);
  const double tile_width = (SIZE.width() - 40) / TILE_COLUMNS;
  const bool pixel_tiles = device.type() <= QTransform::TxScale && device.m11() > 0 && device.m22() > 0;
  if (pixel_tiles) make_tile_faces(tile_width - TILE_GAP, scale);
  for (int row = 0; row < TILE_ROWS; ++row) {
    for (int column = 0; column < TILE_COLUMNS; ++column) {
      const int colour_index = (column + 2 * row) % 5;
      const double strength = std::clamp(TILE_ALPHA * tile_opacity[row][column], 0.0, 1.0);
      const QRectF tile(20 + column * tile_width + TILE_GAP / 2, TILES_TOP + row * TILE_HEIGHT + TILE_GAP / 2,
                        tile_width - TILE_GAP, TILE_HEIGHT - TILE_GAP);
      if (pixel_tiles) {
        // A lit tile is its drawn face laid pixel for pixel at its strength: smoothing twenty
        // rounded shapes anew on every frame of a song cost more than the whole rest.
        const QPointF corner = device.map(tile.topLeft());
        const double opacity = painter->opacity();
        painter->save();
        painter->resetTransform();
        painter->setOpacity(opacity * strength);
        painter->drawPixmap(QPointF(qRound(corner.x()) - TILE_MARGIN, qRound(corner.y()) - TILE_MARGIN),
                            tile_faces[colour_index]);
        painter->restore();
        continue;
      }
      QColor colour = FLOOR_COLORS[colour_index];
      colour.setAlphaF(float(strength));
      painter->setBrush(colour);
      painter->drawRoundedRect(tile, 10, 10);
    }
  }
  painter->restore();
}

void DiscoFloor::make_tile_faces(double tile_width, double scale) {
  const QSize pixels =
      (QSizeF(tile_width, TILE_HEIGHT - TILE_GAP) * scale).toSize() + QSize(2 * TILE_MARGIN, 2 * TILE_MARGIN);
  if (!tile_faces.isEmpty() && tile_faces.first().size() == pixels) return;
  tile_faces.clear();
  for (const QColor& colour : FLOOR_COLORS) {
    QPixmap tile(pixels);
    tile.fill(Qt::transparent);
    QPainter draw(&tile);
    draw.setRenderHint(QPainter::Antialiasing);
    draw.setPen(Qt::NoPen);
    draw.setBrush(colour);
    draw.translate(TILE_MARGIN, TILE_MARGIN);
    draw.scale(scale, scale);
    draw.drawRoundedRect(QRectF(0, 0, tile_width, TILE_HEIGHT - TILE_GAP), 10, 10);
    draw.end();
    tile_faces << tile;
  }
}

void DiscoFloor::dance(const DiscoRhythm& rhythm, bool dancing, double elapsed) {
  // Without a song the dance fades out over half a second on the beat it stopped on;
  // once everything stands still no value changes and nothing is drawn again.
  if (dancing) {
    liveliness = 1.0;
    beat_at_rest = rhythm.beat_position;
  } else {
    liveliness = std::max(0.0, liveliness - 2.0 * std::max(0.0, elapsed - last_elapsed));
  }
  last_elapsed = elapsed;
  const double amount = liveliness;
  const double visual_beat = dancing ? rhythm.beat_position : beat_at_rest;
  const double phase = visual_beat - std::floor(visual_beat);
  const double downbeat = dancing ? rhythm.downbeat() : 0.0;
  const double jump = std::sin(PI * phase);
  const double pulse = rhythm.beat_pulse < 0.001 ? 0.0 : rhythm.beat_pulse;
  const double bass = rhythm.bass_level < 0.001 ? 0.0 : rhythm.bass_level;
  const int beat = std::max(0, rhythm.beat_index);

  for (int i = 0; i < dancers.size(); ++i) {
    PictureButton* dancer = dancers[i];
    QPointF offset;
    double turn = 0, scale_x = 1, scale_y = 1;
    if (elapsed < special_moves[i]) {
      const double s = 9 * elapsed + i;
      offset = QPointF(12 * std::sin(1.4 * s), -24 - 26 * std::abs(std::sin(s)));
      turn = 0.24 * std::sin(1.2 * s);
      scale_x = scale_y = 1.08 + 0.08 * std::abs(std::sin(s));
    } else {
      const double direction = i % 2 == 0 ? 1.0 : -1.0;
      const double sway = std::sin(PI * visual_beat + 0.62 * i);
      const double height = (24 + 34 * bass + 16 * downbeat) * amount;
      offset = QPointF(7 * sway * amount, -jump * height);
      turn = 0.09 * sway * amount * direction;
      const double squash = (0.055 * pulse + 0.035 * bass) * amount;
      scale_x = 1 + squash;
      scale_y = 1 - 0.65 * squash;
    }
    dancer->setPos(dancer->home() + offset);
    set_rotation(dancer, degrees(turn));
    dancer->setTransform(QTransform::fromScale(scale_x, scale_y));
  }

  const auto beams_before = beam_opacity;
  const auto angles_before = beam_angle;
  const auto tiles_before = tile_opacity;
  const int active_beam = rhythm.beat_index >= 0 ? rhythm.beat_index % 5 : 0;
  for (int k = 0; k < 5; ++k) {
    // The fan is laid out in degrees; only the sway is an angle in radians.
    beam_angle[k] = -36.0 + 18.0 * k + degrees(0.16 * std::sin(PI * visual_beat / 4 + k));
    const double hit = k == active_beam ? 1.0 : 0.0;
    beam_opacity[k] = 0.44 + (0.28 * pulse + 0.28 * bass) * hit * amount + 0.2 * downbeat;
  }
  const int active_column = rhythm.beat_index >= 0 ? (2 * rhythm.beat_index) % 10 : 0;
  for (int row = 0; row < TILE_ROWS; ++row) {
    const double accent = (beat + row) % 2 == 0 ? 1.0 : 0.72;
    for (int column = 0; column < TILE_COLUMNS; ++column) {
      const int apart = std::abs(column - active_column);
      const int circular = std::min(apart, TILE_COLUMNS - apart);
      const double hit = std::max(0.0, 1.0 - 0.38 * circular);
      tile_opacity[row][column] = 0.46 + hit * accent * (0.3 + 0.22 * bass) * amount + 0.12 * downbeat;
    }
  }
  const int lit_group = ((rhythm.beat_index % 4) + 4) % 4;
  for (int j = 0; j < sparkles.size(); ++j) {
    const double lit = j % 4 == lit_group ? 1.0 : 0.0;
    sparkles[j]->setOpacity(
        std::clamp(0.16 + (0.32 * pulse + 0.34 * bass) * lit * amount + 0.2 * downbeat, 0.0, 1.0));
  }
  if (ball) {
    set_rotation(ball, degrees(0.08 * std::sin(PI * visual_beat / 4)));
    set_scale(ball, 1 + 0.08 * pulse * amount + 0.05 * bass * amount);
  }
  if (moon) {
    // The glow is soft to its edge: steps of a hundredth in size and a fiftieth in light look
    // the same as a change every frame, and most frames leave it alone.
    set_scale(moon, std::round(100 * (1 + 0.08 * downbeat + 0.035 * bass * amount)) / 100);
    const double glow = std::clamp(0.72 + 0.2 * pulse * amount + 0.08 * bass * amount, 0.0, 1.0);
    set_opacity(moon, std::round(50 * glow) / 50);
  }
  // The floor's own picture (tiles and beams) is drawn again only when it changed.
  if (beams_before != beam_opacity || angles_before != beam_angle || tiles_before != tile_opacity) update();
}

void DiscoFloor::greet_new_song(double elapsed) {
  for (int i = 0; i < DANCERS; ++i) special_moves[i] = elapsed + 0.55 + 0.06 * i;
}

void DiscoFloor::special_move(int dancer, double elapsed) {
  if (dancer < 0 || dancer >= DANCERS) return;
  special_moves[dancer] = elapsed + SPECIAL_MOVE_SECONDS;
  launch_sparkle(resting_place(dancer) + FEET);
}

void DiscoFloor::launch_sparkle() {
  // Over the dance floor: stage x 570..1570, y 350..680, as floor units.
  const QPointF stage_point(570 + random.bounded(1000.0), 350 + random.bounded(330.0));
  launch_sparkle(mapFromParent(stage_point));
}

void DiscoFloor::launch_sparkle(const QPointF& origin) {
  constexpr QSizeF SIZE_OF{46, 46};
  auto* sparkle =
      new Label(flying, SPARKLE,
                QRectF(-SIZE_OF.width() / 2, -SIZE_OF.height() / 2, SIZE_OF.width(), SIZE_OF.height()));
  sparkle->set_font(GameFont::standard(32));
  sparkle->set_color(FLOOR_COLORS[random.bounded(5)]);
  sparkle->setAcceptedMouseButtons(Qt::NoButton);
  sparkle->setPos(origin);
  const QPointF target = origin + QPointF(-45 + random.bounded(90.0), -95);
  const double angle = degrees(-0.8 + random.bounded(1.6));
  Tween* flight = loop.tween(sparkle);
  flight->set_parallel(true);
  flight->property(sparkle, "pos", target, SPARKLE_SECONDS, QEasingCurve::OutQuad);
  flight->property(sparkle, "opacity", 0.0, SPARKLE_SECONDS, QEasingCurve::OutQuad);
  flight->property(sparkle, "rotation", angle, SPARKLE_SECONDS, QEasingCurve::OutQuad);
  QPointer<Label> done(sparkle);
  flight->chain().callback([done] {
    if (done) done->deleteLater();
  });
}

int DiscoFloor::sparkles_in_flight() const {
  int count = 0;
  for (QGraphicsItem* child : flying->childItems())
    if (child->isVisible()) ++count;
  return count;
}
