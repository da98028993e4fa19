/*
 * Paints eight hub cards of 1200 x 640 and saves each as a PNG. make_cards gives each card its own
 * Composer and seed, runs one painter function on it and saves the result. A painter function
 * works from back to front, backdrop first, because later drawing covers earlier drawing. Some
 * shapes are drawn directly with the Composer's QPainter inside save/restore pairs, so that a
 * moved, turned or clipped painter does not affect what follows. The spot-the-difference and
 * puzzle cards also take a picture painted beforehand.
 */
#include "cards.h"

#include "backgrounds.h"
#include "composer.h"
#include "jigsaw.h"
#include "puzzles.h"

#include <functional>

#include <QtMath>

namespace {

// The ratio 1200 / 640 is 1.875, the same as the 1800 x 960 crop below; change one and the other
// has to follow, or the proportions no longer match.
constexpr int CARD_W = 1200;
constexpr int CARD_H = 640;
// Crops of the 2560 x 1440 backgrounds with the card's proportions.
const QRectF NEAR_CROP(380, 300, 1800, 960);
const QRectF WIDE_CROP(180, 180, 2200, 1173);

QColor hex(const char* text) { return QColor(text); }

// A pickup leaf of the run: bright green with a cream rim and a soft glow.
void pickup_leaf(Composer& c, QPointF at, qreal size, qreal angle) {
  // The glow takes card coordinates and lies under the leaf, so it comes before the painter is
  // moved to the leaf's centre.
  c.glow(at, size * 1.1, QColor(255, 250, 200, 120));
  QPainter& p = c.painter();
  p.save();
  p.translate(at);
  p.rotate(angle);
  QPainterPath leaf;
  // Two mirrored curves run from tip to tip around the origin, so the leaf turns about its middle.
  // At size 46 it is 1.1 * 46 = 50.6 units long, without the rim.
  leaf.moveTo(0, -size * 0.55);
  leaf.cubicTo(size * 0.5, -size * 0.3, size * 0.45, size * 0.3, 0, size * 0.55);
  leaf.cubicTo(-size * 0.45, size * 0.3, -size * 0.5, -size * 0.3, 0, -size * 0.55);
  p.setPen(QPen(hex("#fff4cd"), size * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QLinearGradient g(-size * 0.4, -size * 0.5, size * 0.4, size * 0.5);
  g.setColorAt(0, hex("#c9f5a8"));
  g.setColorAt(1, hex("#7fcf62"));
  p.setBrush(g);
  p.drawPath(leaf);
  p.setPen(QPen(QColor("#5a9e45"), size * 0.05, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0, -size * 0.35), QPointF(0, size * 0.5));
  p.restore();
}

// A fox in full run, seen from the side: drawn body and legs, the set's fox face as its head.
void running_fox(Composer& c, QPointF at, qreal s) {
  QPainter& p = c.painter();
  // `s` scales every part of the fox. The shadow is drawn before the tilt below, so it stays level
  // on the ground.
  c.ground_shadow(at + QPointF(0, s * 0.62), s * 2.2, s * 0.22, 0.28);
  p.save();
  p.translate(at);
  p.rotate(-6);
  // A leg hangs straight down from its hip and is then turned. Positive angles are clockwise in
  // Qt, so 62 swings it back towards the tail and -62 forward towards the head. The inner
  // save/restore returns to the tilted body frame for the next part.
  auto leg = [&](QPointF hip, qreal angle, qreal length, const QColor& colour) {
    p.save();
    p.translate(hip);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(-s * 0.075, 0, s * 0.15, length), s * 0.075, s * 0.075);
    p.setBrush(QColor("#6d4534"));
    p.drawEllipse(QPointF(0, length - s * 0.02), s * 0.09, s * 0.075);
    p.restore();
  };
  // Far legs first, a little darker.
  leg(QPointF(-s * 0.55, s * 0.1), 62, s * 0.8, QColor("#e0602a"));
  leg(QPointF(s * 0.45, s * 0.12), -62, s * 0.8, QColor("#e0602a"));
  // The tail streams out behind.
  QPainterPath tail;
  // Both ends of the tail lie inside the body ellipse, which is painted later and hides the join.
  tail.moveTo(-s * 0.6, -s * 0.12);
  tail.cubicTo(-s * 1.0, -s * 0.5, -s * 1.55, -s * 0.45, -s * 1.75, -s * 0.2);
  tail.cubicTo(-s * 1.55, s * 0.05, -s * 1.0, s * 0.2, -s * 0.55, s * 0.12);
  tail.closeSubpath();
  QLinearGradient tg(-s * 0.6, 0, -s * 1.75, 0);
  tg.setColorAt(0, QColor("#ff822d"));
  tg.setColorAt(0.72, QColor("#ff7a2a"));
  // This stop sits only 0.01 after the orange one, which gives a sharp edge instead of a blend:
  // the cream tip starts near x = -1.44 * s.
  tg.setColorAt(0.73, QColor("#fff3e0"));
  tg.setColorAt(1, QColor("#fff3e0"));
  p.setPen(Qt::NoPen);
  p.setBrush(tg);
  p.drawPath(tail);
  // Body with a cream chest and belly.
  QLinearGradient bg(0, -s * 0.4, 0, s * 0.4);
  bg.setColorAt(0, QColor("#ff9442"));
  bg.setColorAt(1, QColor("#ff6f26"));
  p.setBrush(bg);
  p.drawEllipse(QPointF(0, 0), s * 0.78, s * 0.36);
  p.setBrush(QColor("#ffdea7"));
  p.drawEllipse(QPointF(s * 0.35, s * 0.14), s * 0.38, s * 0.2);
  // Near legs.
  leg(QPointF(-s * 0.45, s * 0.12), 50, s * 0.82, QColor("#ff7a2a"));
  leg(QPointF(s * 0.55, s * 0.1), -74, s * 0.82, QColor("#ff7a2a"));
  p.restore();
  // The head comes after the restore because its position is in card coordinates, and last so that
  // it covers the front of the body. With s = 150 and the fox at (580, 430) it lands at (718,
  // 427).
  c.thing("fox", at + QPointF(s * 0.92, -s * 0.02), s * 0.9, false, 8, 0.12);
}

void runner_card(Composer& c) {
  c.backdrop("mossy-forest-trail", QRectF(520, 330, 1800, 960));
  // Leaves to collect float along the trail.
  const QPointF leaves[] = {{760, 300}, {860, 250}, {980, 225}, {300, 330}, {1080, 215}};
  // Sizes shrink from 46 to 34 while the angle goes from -20 to 36. The 5 must match the length of
  // `leaves`.
  for (int k = 0; k < 5; ++k) pickup_leaf(c, leaves[k], 46 - k * 3, -20 + k * 14);
  // The fox bounds along, leaning into the run, with a few light streaks behind it.
  QPainter& p = c.painter();
  p.setPen(QPen(QColor(255, 250, 225, 170), 10, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 3; ++i)
    p.drawLine(QPointF(150 - i * 30, 420 + i * 40), QPointF(250 - i * 20, 420 + i * 40));
  // Dust puffs where the paws pushed off.
  for (int i = 0; i < 3; ++i)
    c.cloud(QPointF(360 - i * 70, 560 - i * 8), 110 - i * 22, 0.75, QColor("#f6ecd2"));
  running_fox(c, QPointF(580, 430), 150);
  c.thing("maple-leaf", QPointF(1010, 560), 70, false, 15);
  c.thing("mushroom", QPointF(180, 600), 80);
}

void search_card(Composer& c) {
  c.backdrop("forest-clearing-base-v2", NEAR_CROP);
  // Friends peek out from behind bushes and a stump.
  c.animal("mammals/rabbit", QPointF(330, 470), 300, false, -6, 0);
  // Each bush is painted after the animal it hides; swapped, the animal would stand in front of
  // it.
  c.bush(QPointF(330, 520), 330, hex("#6fae4a"));
  c.animal("mammals/squirrel", QPointF(880, 470), 250, true, 8, 0);
  c.bush(QPointF(880, 530), 300, hex("#79b54e"));
  c.animal("mammals/hedgehog", QPointF(610, 560), 180, false, 0, 0.2);
  c.thing("blossom", QPointF(160, 610), 70);
  c.thing("tulip", QPointF(1060, 610), 80);
  // The hub shows the middle 920 of the card's 1200 units; the glass searches the glade
  // inside them, over the open grass between the hiding places.
  c.thing("magnifying-glass-tilted-left", QPointF(640, 250), 140, false, -10, 0.25);
}

void mother_baby_card(Composer& c) {
  c.backdrop("spring-birch-glade", NEAR_CROP);
  // Each family's young are painted after the mother and a little lower, so they overlap in front
  // of her: the fox mother is at y 565, her baby at 582.
  c.figure("families/duck-mother", QPointF(200, 570), 200);
  c.figure("families/duck-baby", QPointF(320, 585), 95, true);
  c.figure("families/duck-baby", QPointF(395, 592), 88, true);
  c.figure("families/fox-mother", QPointF(565, 565), 300);
  c.figure("families/fox-baby", QPointF(700, 582), 170, true);
  c.figure("families/deer-mother", QPointF(905, 565), 245, true);
  c.figure("families/deer-baby", QPointF(1045, 588), 150, true);
  c.thing("red-heart", QPointF(300, 330), 70, false, -8, 0.15);
  c.thing("sparkling-heart", QPointF(800, 300), 56, false, 10, 0.15);
  c.thing("blossom:pink", QPointF(130, 610), 70);
  c.thing("blossom", QPointF(1080, 610), 70);
}

void memory_card(Composer& c) {
  c.backdrop("pine-meadow", NEAR_CROP);
  struct Tile {
    QPointF centre;
    qreal angle;
    QString face;
  };
  // An empty face means the tile lies face down. The four open tiles form two matching pairs, fox
  // and owl.
  const Tile tiles[] = {{{300, 250}, -6, "mammals/fox"},
                        {{500, 240}, 3, ""},
                        {{700, 250}, -2, "birds/owl"},
                        {{900, 245}, 5, ""},
                        {{300, 470}, 4, ""},
                        {{500, 465}, -3, "mammals/fox"},
                        {{700, 470}, 5, ""},
                        {{900, 460}, -5, "birds/owl"}};
  QPainter& p = c.painter();
  for (const Tile& t : tiles) {
    // The box is centred on the origin, so the rotation turns a tile about its own middle.
    const QRectF box(-80, -95, 160, 190);
    p.save();
    p.translate(t.centre);
    p.rotate(t.angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 40, 60));
    p.drawRoundedRect(box.translated(6, 9), 24, 24);
    if (t.face.isEmpty()) {
      // The back: the game's teal with a cream leaf.
      QLinearGradient g(box.topLeft(), box.bottomRight());
      g.setColorAt(0, hex("#7dbdaf"));
      g.setColorAt(1, hex("#4f8f83"));
      p.setPen(QPen(hex("#fffef4"), 7));
      p.setBrush(g);
      p.drawRoundedRect(box, 24, 24);
      // Restored before the leaf is added, because the leaf gets the card position and the angle
      // itself; otherwise both would count twice.
      p.restore();
      c.thing("leaf-fluttering-in-wind", t.centre + QPointF(0, 45), 90, false, t.angle, 0);
      continue;
    }
    p.setPen(QPen(hex("#fffef4"), 7));
    p.setBrush(hex("#fbf4dc"));
    p.drawRoundedRect(box, 24, 24);
    p.restore();
    c.animal(t.face, t.centre + QPointF(0, 75), 150, false, t.angle, 0);
  }
  c.thing("sparkles", QPointF(600, 380), 80, false, 0, 0.1);
}

void treat_card(Composer& c) {
  c.backdrop("autumn-clearing", NEAR_CROP);
  c.picnic_cloth(QPointF(600, 540), 360, 96);
  c.animal("mammals/bear", QPointF(250, 560), 330);
  c.animal("mammals/squirrel", QPointF(960, 560), 250, true);
  c.figure("food/honey", QPointF(430, 565), 120);
  c.figure("food/apples", QPointF(570, 580), 100);
  c.figure("food/carrots", QPointF(690, 565), 110);
  c.figure("food/nuts", QPointF(800, 580), 80);
  c.figure("food/strawberries", QPointF(520, 525), 70);
  c.figure("food/mushrooms", QPointF(740, 520), 70);
}

void spot_card(Composer& c, const QImage& scene) {
  c.backdrop("spring-flower-meadow", NEAR_CROP);
  c.veil(hex("#fbf6e4"), 0.35);
  QPainter& p = c.painter();
  // Two equal frames, with 110 units free at the left and right edges of the card and 40 between
  // them.
  const QRectF frames[] = {{110, 110, 470, 400}, {620, 110, 470, 400}};
  for (int side = 0; side < 2; ++side) {
    const QRectF f = frames[side];
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 50, 30, 60));
    p.drawRoundedRect(f.translated(7, 10), 28, 28);
    QPainterPath clip;
    clip.addRoundedRect(f, 28, 28);
    p.save();
    // The clip rounds the picture's corners. The restore lifts it again, so the figures added
    // later are not cut off.
    p.setClipPath(clip);
    // The source height follows from the frame's proportions, so nothing is stretched. For a 2560
    // x 1440 scene the crop is about 1075 x 915 from (512, 518), ending near y 1433, just inside
    // the picture.
    p.drawImage(f, scene,
                QRectF(scene.width() * 0.2, scene.height() * 0.36, scene.width() * 0.42,
                       scene.width() * 0.42 * f.height() / f.width()));
    p.restore();
    const QPointF o = f.topLeft();
    c.animal("mammals/hedgehog", o + QPointF(150, 360), 150, false, 0, 0.2);
    // Positions are relative to the frame, so both sides match except for three differences: the
    // mushroom's kind, the butterfly on the left only, and the tulip's colour.
    c.thing(side == 0 ? "mushroom" : "brown-mushroom", o + QPointF(330, 355), 90);
    if (side == 0) c.thing("butterfly", o + QPointF(360, 150), 80, false, -10, 0.1);
    c.thing(side == 0 ? "tulip" : "tulip:yellow", o + QPointF(70, 250), 70);
    p.setPen(QPen(hex("#fffef4"), 9));
    // Without this the rim's rectangle would be filled and cover the scene. The rings after the
    // loop rely on it too.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(f, 28, 28);
  }
  // The found difference is ringed in green, as in the game.
  p.setPen(QPen(hex("#6ca947"), 8));
  p.drawEllipse(QPointF(620 + 330, 110 + 310), 75, 75);
  p.drawEllipse(QPointF(110 + 330, 110 + 310), 75, 75);
  c.thing("magnifying-glass-tilted-left", QPointF(600, 600), 150, false, -8, 0.25);
}

// The outlines of a coloured drawing on white paper: lines where the colour changes.
QImage line_drawing(const QImage& source) {
  const QImage s = source.convertToFormat(QImage::Format_ARGB32);
  QImage out(s.size(), QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  const int w = s.width(), h = s.height();
  // Clamping makes a look past the right or bottom border return the border pixel, so the image's
  // own border never counts as an edge.
  auto at = [&](int x, int y) { return s.pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)); };
  auto differs = [](QRgb a, QRgb b) {
    // A big step in opacity is the figure's outline. Two see-through pixels count as equal
    // whatever their colour; otherwise the channel differences are summed, so 15 + 20 + 15 = 50 is
    // no edge, while 0 + 92 + 122 = 214 is one.
    if (std::abs(qAlpha(a) - qAlpha(b)) > 120) return true;
    if (qAlpha(a) < 120) return false;
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 70;
  };
  // Line width grows with the picture: 10 pixels at height 1100, and never below 2.
  const int r = std::max(2, h / 110);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb c = at(x, y);
      bool edge = false;
      // Looking only right and down puts the line on the left or upper side of a colour change. At
      // the figure's left and top it therefore falls on transparent pixels just outside.
      for (int d = 1; d <= r && !edge; ++d) edge = differs(c, at(x + d, y)) || differs(c, at(x, y + d));
      if (edge)
        out.setPixel(x, y, qRgba(126, 110, 92, 255));
      else if (qAlpha(c) > 120)
        out.setPixel(x, y, qRgba(255, 253, 246, 255));
    }
  return out;
}

void coloring_card(Composer& c) {
  c.backdrop("spring-flower-meadow", NEAR_CROP);
  c.veil(hex("#fffaf0"), 0.2);
  QPainter& p = c.painter();
  // A sheet of paper on which the rabbit is half coloured in.
  const QRectF sheet(330, 70, 540, 500);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 50, 30, 55));
  p.drawRoundedRect(sheet.translated(8, 12), 30, 30);
  p.setBrush(hex("#fffdf6"));
  p.drawRoundedRect(sheet, 30, 30);
  // The squirrel is coloured on the left; on the right it is still a line drawing.
  const QImage full = c.cutout("animal_library/mammals/squirrel");
  const QImage lines = line_drawing(full);
  const qreal h = 420, w = h * full.width() / qreal(full.height());
  // Centred on x = 600, the line where colour gives way to outlines, with the bottom at y 545
  // inside the sheet.
  const QRectF target(600 - w / 2, 545 - h, w, h);
  p.drawImage(target, full);
  p.save();
  p.setClipRect(QRectF(600, 0, 600, 640));
  // Wipes the coloured right half with the paper colour first, since the line drawing has
  // transparent parts that would let it show through. The 4 extra units cover soft edges around
  // the target.
  p.fillRect(target.adjusted(-4, -4, 4, 4), hex("#fffdf6"));
  p.drawImage(target, lines);
  p.restore();
  c.thing("artist-palette", QPointF(190, 560), 180, false, -10);
  c.thing("paintbrush", QPointF(990, 470), 200, false, 25);
  c.thing("crayon", QPointF(1070, 590), 130, false, -30);
  c.thing("sparkles", QPointF(870, 160), 70, false, 0, 0.1);
}

void puzzle_card(Composer& c, const QImage& picture) {
  c.backdrop("spring-birch-glade", NEAR_CROP);
  c.veil(hex("#fbf6e4"), 0.25);
  const QRectF board(250, 70, 700, 420);
  draw_jigsaw_board(c.painter(), picture, board, 4, 3, {5}, QPointF(508, 220), -12);
}

}  // namespace

void make_cards(EmojiLibrary& library, const QString& root) {
  // `paint` runs at once, before `card` returns, so the lambdas below can capture local variables
  // by reference.
  auto card = [&](const QString& name, const std::function<void(Composer&)>& paint, std::uint32_t seed) {
    Composer c(library, root, CARD_W, CARD_H, seed);
    paint(c);
    c.save("assets/hub_cards/wide/" + name + ".png");
  };
  const QImage scene = paint_puzzle_scene(library, root, "beaver-dam");
  card("runner-wide", runner_card, 11);
  card("search-wide", search_card, 12);
  card("mother-baby-wide", mother_baby_card, 13);
  card("memory-wide", memory_card, 14);
  card("treat-wide", treat_card, 15);
  // spot_card and puzzle_card need a picture as well, so a lambda wraps each into the one-argument
  // form that `card` expects.
  card(
      "spot-difference-wide",
      [&](Composer& c) { spot_card(c, paint_background(library, "spring-flower-meadow")); }, 16);
  card("coloring-wide", coloring_card, 17);
  card(
      "puzzle-wide", [&](Composer& c) { puzzle_card(c, scene); }, 18);
}
