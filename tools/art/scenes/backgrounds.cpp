/*
 * Paints the 2560 x 1440 scene backgrounds and writes each as a PNG with a preview. A scene
 * function fills a Look with colours, tree kinds and flowers, hands it to a BackgroundPainter and
 * then paints from back to front: sky, hills, tree line, ground, any water or trail, side trees,
 * tufts, flowers and bushes. That order matters because later layers cover earlier ones, and
 * because keep_clear has to be set before the small plants are scattered. The scenes are listed in
 * one table, which supplies both the names and the painting functions, and finished images are
 * cached by name.
 */
#include "backgrounds.h"

#include "previews.h"
#include "scene_canvas.h"

#include <QDir>
#include <QHash>
#include <QtMath>
#include <functional>

namespace {

// Size of the painted picture in pixels. Coordinates in this code are such pixels unless they pass
// through stage() or are multiplied by SX and SY.
constexpr int WIDTH = 2560;
constexpr int HEIGHT = 1440;
// The backgrounds are stretched onto the 1672 x 941 stage.
constexpr qreal SX = WIDTH / 1672.0;
// Both factors are close to 1.53 but not equal, so x and y lengths each need their own.
constexpr qreal SY = HEIGHT / 941.0;

// Turns a stage point into picture pixels: stage(880, 530) gives about (1347, 811). It converts
// points only, so radii given in stage units are multiplied by SX and SY where they are used.
QPointF stage(qreal x, qreal y) { return {x * SX, y * SY}; }

enum class TreeKind { Leafy, Round, Evergreen, Pine, Birch, Autumn };

// The settings one scene paints with. The trees list needs at least one kind before tree_line
// runs, since an index is drawn from it; leaves and flowers may stay empty, which gives a default
// green and no edge flowers.
struct Look {
  QColor sky_top, sky_bottom;
  QColor far_hill, near_hill;
  QColor meadow_back, meadow_front;
  QColor haze;
  std::vector<TreeKind> trees;  // kinds for the tree line, picked in turn
  std::vector<QColor> leaves;   // canopy colours for drawn trees, picked in turn
  qreal meadow_top = 600;       // pixels: where the open ground begins
  bool sun = true;
  QPointF sun_at{360, 190};
  int clouds = 3;
  std::vector<QString> flowers;  // small flowers scattered at the edges
  qreal flower_density = 1.0;
};

// Holds the canvas and the look of one scene and offers the steps the scenes share. The members
// are public because scenes also draw straight on the canvas and set keep_clear themselves.
class BackgroundPainter {
 public:
  // The look is copied here, so a scene has to finish filling its Look before it constructs the
  // painter; later changes to the scene's own variable would not reach these methods.
  BackgroundPainter(EmojiLibrary& library, const Look& look, std::uint32_t seed)
      : c(library, WIDTH, HEIGHT, seed), look(look) {}

  SceneCanvas c;
  Look look;
  QPainterPath meadow;
  // Water and paths where nothing small is scattered.
  QPainterPath keep_clear;

  // Returns true when the spot is taken, so callers skip the plant on true. The point is the
  // plant's foot and the tested box stands on it: a margin of 30 tests 30 pixels to either side
  // and 60 upwards. Only tufts and edge_flowers ask; trees, stones and reeds are placed by hand.
  bool clear(QPointF at, qreal margin) const {
    return keep_clear.intersects(QRectF(at.x() - margin, at.y() - margin * 2, margin * 2, margin * 2));
  }

  // Draws one tree standing on base. The colour index wraps around the leaves list, so any
  // non-negative number works. For the sprite kinds the leaf and trunk colours of the picture are
  // swapped for the scene's own, while the other kinds are drawn by the canvas from the leaf
  // colour.
  void tree(TreeKind kind, QPointF base, qreal h, qreal haze, int colour_index) {
    const QColor leaves =
        look.leaves.empty() ? QColor("#6aa84f") : look.leaves[colour_index % look.leaves.size()];
    switch (kind) {
      case TreeKind::Leafy:
        c.sprite("deciduous-tree", base, h, c.random(0, 1) < 0.5,
                 {{"#44911b", leaves.name()}, {"#6d4534", "#7b5038"}}, 0.22, 0, look.haze, haze);
        break;
      // Painted exactly like Leafy; what makes the tree look autumnal is the leaves list of the
      // scene.
      case TreeKind::Autumn:
        c.sprite("deciduous-tree", base, h, c.random(0, 1) < 0.5,
                 {{"#44911b", leaves.name()}, {"#6d4534", "#7b5038"}}, 0.22, 0, look.haze, haze);
        break;
      case TreeKind::Evergreen:
        c.sprite("evergreen-tree", base, h, c.random(0, 1) < 0.5,
                 {{"#44911b", leaves.name()}, {"#6d4534", "#7b5038"}}, 0.2, 0, look.haze, haze);
        break;
      case TreeKind::Round:
        c.round_tree(base, h, leaves, QColor("#86593a"), haze, look.haze);
        break;
      case TreeKind::Pine:
        c.pine(base, h, leaves, haze, look.haze);
        break;
      case TreeKind::Birch:
        c.birch(base, h, leaves, haze, look.haze);
        break;
    }
  }

  void sky() {
    c.sky(look.sky_top, look.sky_bottom, look.meadow_top);
    if (look.sun) c.sun(look.sun_at, 78);
    for (int i = 0; i < look.clouds; ++i) {
      // Each cloud gets its own slice of the width, so clouds spread out instead of bunching. With
      // three clouds the first lands at x 520 to 819 and the last at about 1715 to 2014. With none
      // the loop never divides.
      const qreal x = WIDTH * (0.18 + 0.7 * (i + c.random(0.1, 0.6)) / look.clouds);
      c.cloud(QPointF(x, c.random(110, 300)), c.random(260, 420), 0.9);
    }
  }

  void far_hills() {
    // The farther ridge is painted first and sits 60 pixels higher, so the nearer one covers its
    // foot. Both follow meadow_top: at 600 they lie around y 490 and 550.
    c.hill(look.meadow_top - 110, 55, 1.2, c.random(0, 6),
           SceneCanvas::mix(look.far_hill, look.sky_bottom, 0.35), look.far_hill, 0);
    c.hill(look.meadow_top - 50, 40, 1.7, c.random(0, 6), look.near_hill,
           SceneCanvas::mix(look.near_hill, look.meadow_back, 0.6), 6);
  }

  // A row of trees along the back of the clearing, hazed for depth, thinner in the middle.
  void tree_line(qreal base_y, qreal min_h, qreal max_h, qreal haze, qreal gap_middle, int count) {
    c.layer(
        [&] {
          // One tree per slot of the width, kept 10 percent away from the slot's ends, so the row
          // has no large holes whatever the random numbers are.
          for (int i = 0; i < count; ++i) {
            const qreal x = WIDTH * (i + c.random(0.1, 0.9)) / count;
            // This is 0 in the middle of the picture and 1 at either side. With gap_middle 0.35 a
            // middle tree keeps 65 percent of its height and an outermost one all of it, which
            // opens the view over the clearing.
            const qreal centre = std::abs(x - WIDTH / 2.0) / (WIDTH / 2.0);
            qreal h = c.random(min_h, max_h) * (1 - gap_middle * (1 - centre));
            const TreeKind kind = look.trees[size_t(c.random_int(0, int(look.trees.size()) - 1))];
            // Haze is 0 here because the layer call hazes the whole row at once; passing it on as
            // well would fade the trees twice.
            tree(kind, QPointF(x, base_y + c.random(-8, 10)), h, 0, i);
          }
        },
        look.haze, haze);
  }

  // Has to follow the hills and tree lines. The trees stand slightly below meadow_top, so the
  // meadow painted now covers their feet and they seem to grow behind its edge.
  void ground(qreal amplitude = 16) {
    meadow = c.hill_path(look.meadow_top, amplitude, 1.4, c.random(0, 6));
    c.fill_path(meadow, look.meadow_back, look.meadow_front);
    c.meadow_texture(meadow, SceneCanvas::mix(look.meadow_back, QColor("#fff8cc"), 0.4),
                     SceneCanvas::mix(look.meadow_front, QColor("#2a4a1c"), 0.3), 900);
  }

  // Bigger trees framing the clearing at both sides.
  void side_trees(const std::vector<std::pair<TreeKind, QPointF>>& trees, qreal h) {
    // Counts the trees so that neighbours take successive leaf colours.
    int i = 0;
    for (const auto& [kind, base] : trees) {
      // The shadow goes down before its tree, so the trunk stands on top of it. Its size comes
      // from the nominal height, not from the random one the tree gets.
      c.ground_shadow(base + QPointF(12, 4), h * 0.5, h * 0.08, 0.22);
      tree(kind, base, h * c.random(0.85, 1.1), 0, i++);
    }
  }

  // Flowers and tufts along the bottom and sides, leaving the lower middle quiet.
  void edge_flowers(int count, qreal min_y = 760) {
    if (look.flowers.empty()) return;
    // This is the number of tries, not of flowers, since the tests below drop some. A count of 70
    // with density 0.9 gives 63 tries.
    const int n = int(count * look.flower_density);
    for (int i = 0; i < n; ++i) {
      qreal x = c.random(20, WIDTH - 20);
      const qreal y = c.random(min_y, HEIGHT - 10);
      const qreal centre = std::abs(x - WIDTH / 2.0) / (WIDTH / 2.0);
      // Thins the middle: between x 576 and 1984 and above y 1350, about 85 percent of the tries
      // are dropped. The lowest 90 pixels keep their flowers across the full width.
      if (centre < 0.55 && y < HEIGHT - 90 && c.random(0, 1) < 0.85) continue;
      const qreal depth = (y - look.meadow_top) / (HEIGHT - look.meadow_top);
      // Flowers grow towards the viewer. With meadow_top 600, one at y 760 is about 49 pixels high
      // and one at the bottom edge 106, before the random factor.
      const qreal h = (36 + 70 * depth) * c.random(0.8, 1.2);
      if (clear(QPointF(x, y), h * 0.4)) continue;
      c.flower(look.flowers[size_t(i) % look.flowers.size()], QPointF(x, y), h, c.random(0, 1) < 0.5);
    }
  }

  void tufts(int count, const QColor& colour) {
    for (int i = 0; i < count; ++i) {
      const qreal x = c.random(0, WIDTH);
      // Starting 60 pixels below meadow_top keeps tufts off the wavy upper edge of the ground,
      // where they could hang against the trees.
      const qreal y = c.random(look.meadow_top + 60, HEIGHT);
      const qreal depth = (y - look.meadow_top) / (HEIGHT - look.meadow_top);
      if (clear(QPointF(x, y), 30)) continue;
      c.grass_tuft(QPointF(x, y), (18 + 40 * depth) * c.random(0.8, 1.2),
                   SceneCanvas::mix(colour, look.meadow_front, 0.35));
    }
  }

  void bottom_bushes(const QColor& colour) {
    // The bushes stand 30 and 40 pixels below the picture, so its lower edge cuts them off and
    // they frame the corners.
    c.bush(QPointF(120, HEIGHT + 30), 420, colour);
    c.bush(QPointF(WIDTH - 140, HEIGHT + 40), 460, colour);
  }

  QImage finish() { return c.finish(); }
};

QColor hex(const char* text) { return QColor(text); }

// Water with a soft sandy rim, a gentle gradient and a few light ripples.
void water(SceneCanvas& c, const QPainterPath& shape, const QColor& deep, const QColor& shallow,
           int ripples) {
  QPainter& p = c.painter();
  p.save();
  // Both rim strokes are centred on the outline and the water fill then covers their inner halves.
  // What remains is 13 pixels of sand outside the shore, the 5 nearest the water in the lighter
  // tone. Filling first would leave sand lying on the water.
  p.setPen(QPen(hex("#e7d9a6"), 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shape);
  p.setPen(QPen(hex("#f3e9c2"), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(shape);
  const QRectF box = shape.boundingRect();
  QLinearGradient g(0, box.top(), 0, box.bottom());
  g.setColorAt(0, shallow);
  g.setColorAt(1, deep);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(shape);
  // From here on everything is cut at the shoreline, so ripples may run past it without showing on
  // land. The restore at the end removes the clip.
  p.setClipPath(shape);
  // Sky light on the water near the far edge.
  QLinearGradient sheen(0, box.top(), 0, box.top() + box.height() * 0.4);
  sheen.setColorAt(0, QColor(255, 255, 245, 110));
  sheen.setColorAt(1, QColor(255, 255, 245, 0));
  p.fillRect(box, sheen);
  for (int i = 0; i < ripples; ++i) {
    const QPointF at(c.random(box.left(), box.right()), c.random(box.top(), box.bottom()));
    // Points are drawn from the bounding box, so those on land are dropped and fewer ripples than
    // asked for may appear.
    if (!shape.contains(at)) continue;
    // Runs from 0 at the far shore to 1 at the near one and makes near ripples longer and thicker.
    // The lower limit of 1 avoids dividing by zero on a flat shape.
    const qreal depth = (at.y() - box.top()) / std::max<qreal>(1, box.height());
    const qreal len = (40 + 90 * depth) * c.random(0.7, 1.3);
    p.setPen(QPen(QColor(255, 255, 255, 95), 3 + 4 * depth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at, at + QPointF(len, 0));
    p.drawLine(at + QPointF(len * 0.25, 10 + 8 * depth), at + QPointF(len * 0.75, 10 + 8 * depth));
  }
  // A soft darker band just inside the rim reads as the bank's reflection.
  p.setPen(QPen(QColor(30, 80, 70, 40), 36, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shape);
  p.restore();
}

// Draws a pad in picture pixels: first a shadow slightly larger and lower than the pad, then the
// pad with its wedge cut out, then the veins and, if asked, a lotus on top.
void lily_pad(SceneCanvas& c, QPointF centre, qreal rx, qreal ry, bool flower) {
  QPainter& p = c.painter();
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 70, 60, 45));
  p.drawEllipse(centre + QPointF(6, ry * 0.25), rx * 1.04, ry * 1.05);
  QPainterPath pad;
  pad.addEllipse(centre, rx, ry);
  QPainterPath notch;
  notch.moveTo(centre);
  // The two outer corners of the wedge lie beyond the ellipse, so the cut goes right through the
  // pad's edge and leaves no sliver of rim.
  notch.lineTo(centre + QPointF(rx * 0.95, -ry * 0.55));
  notch.lineTo(centre + QPointF(rx * 1.1, -ry * 0.05));
  notch.closeSubpath();
  pad = pad.subtracted(notch);
  QRadialGradient g(centre - QPointF(rx * 0.3, ry * 0.4), rx * 1.2);
  g.setColorAt(0, hex("#a9d46c"));
  g.setColorAt(1, hex("#5e9a45"));
  p.setBrush(g);
  p.drawPath(pad);
  p.setPen(QPen(QColor(255, 255, 220, 80), 3, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 5; ++i) {
    // The veins run from 108 to 324 degrees in steps of 54. The wedge begins at about 330 degrees,
    // so none is drawn across the gap.
    const qreal a = M_PI * (0.6 + 0.3 * i);
    p.drawLine(centre, centre + QPointF(std::cos(a) * rx * 0.75, std::sin(a) * ry * 0.75));
  }
  p.restore();
  if (flower) c.sprite("lotus", centre + QPointF(-rx * 0.35, -ry * 0.1), ry * 1.6, false, {}, 0.1);
}

void reeds(SceneCanvas& c, QPointF base, qreal h) {
  QPainter& p = c.painter();
  p.save();
  for (int i = 0; i < 5; ++i) {
    // Spreads the five stems evenly about the middle: for h = 150 the offsets are -27, -13.5, 0,
    // 13.5 and 27, each with up to 6 pixels of jitter. The feet use only 0.4 of the offset, so the
    // stems fan out upwards.
    const qreal dx = (i - 2) * h * 0.09 + c.random(-6, 6);
    const qreal hh = h * c.random(0.7, 1.0);
    const QPointF top = base + QPointF(dx + c.random(-0.08, 0.08) * h, -hh);
    p.setPen(QPen(hex("#6f9b46"), h * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base + QPointF(dx * 0.4, 0), top);
    // Stems 0, 2 and 4 carry a brown head; the other two stay bare.
    if (i % 2 == 0) {
      p.setPen(Qt::NoPen);
      p.setBrush(hex("#9b6a3f"));
      p.drawRoundedRect(QRectF(top.x() - h * 0.03, top.y() + h * 0.05, h * 0.06, h * 0.2), h * 0.03,
                        h * 0.03);
    }
  }
  p.restore();
  // Drawn last so that the tuft hides the feet of the stems.
  c.grass_tuft(base + QPointF(0, 4), h * 0.45, hex("#7fae4a"));
}

void save(const QImage& image, const QString& root, const QString& name) {
  const QString dir = root + "/assets/backgrounds";
  QDir().mkpath(dir);
  // RGB888 stores no alpha channel. For PNG the quality value only sets the compression: 0 asks
  // for the smallest file and loses nothing of the picture.
  image.convertToFormat(QImage::Format_RGB888).save(dir + "/" + name + ".png", "PNG", 0);
  write_preview(image, "/tmp/art-scenes/backgrounds/" + name + ".png", 1024, search_positions());
}

QImage forest_clearing(EmojiLibrary& lib) {
  Look look;
  look.sky_top = hex("#a9d8ee");
  look.sky_bottom = hex("#f4f0d6");
  look.far_hill = hex("#9fc59a");
  look.near_hill = hex("#8dbb68");
  look.meadow_back = hex("#b9d77a");
  look.meadow_front = hex("#86b653");
  look.haze = hex("#e4efd9");
  look.trees = {TreeKind::Leafy, TreeKind::Round, TreeKind::Evergreen, TreeKind::Leafy};
  look.leaves = {hex("#5fa043"), hex("#73ad4a"), hex("#4f9445"), hex("#82b54d")};
  look.flowers = {"blossom", "tulip", "blossom:yellow", "tulip:coral", "blossom:lilac"};
  BackgroundPainter b(lib, look, 1);
  b.sky();
  b.far_hills();
  b.tree_line(look.meadow_top + 8, 190, 330, 0.32, 0.35, 26);
  b.ground();
  b.side_trees({{TreeKind::Leafy, {130, 760}},
                {TreeKind::Evergreen, {330, 690}},
                {TreeKind::Round, {2290, 700}},
                {TreeKind::Leafy, {2470, 770}}},
               520);
  b.tufts(60, hex("#6d9f3f"));
  b.c.sprite("mushroom", QPointF(470, 780), 70, false, {}, 0.12, 0.2);
  b.c.sprite("mushroom", QPointF(2150, 800), 56, true, {}, 0.12, 0.2);
  b.c.stone(QPointF(2380, 930), 110, hex("#b3b09a"), true);
  b.edge_flowers(90);
  b.bottom_bushes(hex("#6fa84a"));
  return b.finish();
}

QImage spring_birch_glade(EmojiLibrary& lib) {
  Look look;
  look.sky_top = hex("#bfe3f2");
  look.sky_bottom = hex("#f8f5e2");
  look.far_hill = hex("#b6d6a6");
  look.near_hill = hex("#a5cf7c");
  look.meadow_back = hex("#cde58f");
  look.meadow_front = hex("#98c95f");
  look.haze = hex("#eef5e2");
  look.trees = {TreeKind::Birch, TreeKind::Birch, TreeKind::Round};
  look.leaves = {hex("#9fcf5b"), hex("#b4da6a"), hex("#8cc452")};
  look.flowers = {"blossom", "blossom:pink", "cherry-blossom", "blossom", "tulip"};
  look.sun_at = QPointF(2150, 170);
  BackgroundPainter b(lib, look, 2);
  b.sky();
  b.far_hills();
  b.tree_line(look.meadow_top + 6, 260, 420, 0.3, 0.4, 30);
  b.ground();
  b.side_trees({{TreeKind::Birch, {90, 800}},
                {TreeKind::Birch, {260, 720}},
                {TreeKind::Birch, {2330, 715}},
                {TreeKind::Birch, {2490, 790}}},
               760);
  b.tufts(60, hex("#7fb84a"));
  b.edge_flowers(110);
  b.bottom_bushes(hex("#86bf52"));
  return b.finish();
}

QImage autumn_clearing(EmojiLibrary& lib) {
  Look look;
  look.sky_top = hex("#b8d9e8");
  look.sky_bottom = hex("#fbe8c8");
  look.far_hill = hex("#c9b784");
  look.near_hill = hex("#c2b86a");
  look.meadow_back = hex("#d7cd7e");
  look.meadow_front = hex("#b0ab57");
  look.haze = hex("#f6e7cc");
  look.trees = {TreeKind::Autumn, TreeKind::Round, TreeKind::Autumn, TreeKind::Evergreen};
  look.leaves = {hex("#e8913a"), hex("#f2b844"), hex("#d96b3b"), hex("#e9a23b"), hex("#c9a23c")};
  look.flowers = {"fallen-leaf", "maple-leaf", "mushroom", "brown-mushroom", "fallen-leaf:yellow"};
  look.flower_density = 0.9;
  BackgroundPainter b(lib, look, 3);
  b.sky();
  b.far_hills();
  b.tree_line(look.meadow_top + 8, 200, 340, 0.3, 0.35, 26);
  b.ground();
  b.side_trees({{TreeKind::Autumn, {130, 770}},
                {TreeKind::Round, {340, 690}},
                {TreeKind::Autumn, {2300, 700}},
                {TreeKind::Autumn, {2480, 780}}},
               540);
  b.tufts(50, hex("#a39b4a"));
  // Fallen leaves lie scattered over the whole clearing, small and sparse in the middle.
  for (int i = 0; i < 70; ++i) {
    const QPointF at(b.c.random(0, WIDTH), b.c.random(680, HEIGHT));
    // The 600 and 840 are this scene's meadow_top and the height below it, written out. A changed
    // meadow_top needs them changed too, or the leaf sizes no longer match the ground.
    const qreal depth = (at.y() - 600) / 840.0;
    QString name;
    // The call gets the name variable, still empty here, along with the flower's key, so it has to
    // run before the sprite that uses both results. Odd i take the maple leaf, multiples of 6 the
    // yellow leaf and the other even i the plain one.
    const auto colours = SceneCanvas::flower_colours(
        i % 2 ? "maple-leaf" : (i % 3 ? "fallen-leaf" : "fallen-leaf:yellow"), name);
    b.c.sprite(name, at, (18 + 30 * depth) * b.c.random(0.8, 1.2), i % 3 == 0, colours, 0.05, 0, look.haze,
               0.25);
  }
  b.edge_flowers(70);
  b.bottom_bushes(hex("#d98b3c"));
  return b.finish();
}

QImage pine_meadow(EmojiLibrary& lib) {
  Look look;
  look.sky_top = hex("#9fd0ea");
  look.sky_bottom = hex("#eef3df");
  look.far_hill = hex("#8db5a4");
  look.near_hill = hex("#7fae79");
  look.meadow_back = hex("#b7d47d");
  look.meadow_front = hex("#7fb052");
  look.haze = hex("#dfece2");
  look.trees = {TreeKind::Pine, TreeKind::Evergreen, TreeKind::Pine};
  look.leaves = {hex("#3f8a55"), hex("#4b9557"), hex("#36804f")};
  look.flowers = {"blossom", "blossom:lilac", "four-leaf-clover", "blossom:yellow"};
  look.sun_at = QPointF(1900, 180);
  BackgroundPainter b(lib, look, 4);
  b.sky();
  // Taller, bluer hills behind a pine forest.
  b.c.hill(look.meadow_top - 200, 90, 0.9, 1.0, hex("#b9d4cc"), hex("#a3c4b5"));
  b.far_hills();
  b.tree_line(look.meadow_top + 6, 240, 420, 0.3, 0.3, 34);
  b.ground();
  b.side_trees({{TreeKind::Pine, {110, 790}},
                {TreeKind::Evergreen, {300, 700}},
                {TreeKind::Pine, {2290, 710}},
                {TreeKind::Pine, {2470, 800}}},
               640);
  b.tufts(70, hex("#6b9a42"));
  b.edge_flowers(80);
  b.bottom_bushes(hex("#5c9a4e"));
  return b.finish();
}

QImage forest_stream(EmojiLibrary& lib) {
  Look look;
  look.sky_top = hex("#a6d6ec");
  look.sky_bottom = hex("#f2f1da");
  look.far_hill = hex("#9dc49a");
  look.near_hill = hex("#88b868");
  look.meadow_back = hex("#b6d679");
  look.meadow_front = hex("#82b451");
  look.haze = hex("#e2eedb");
  look.trees = {TreeKind::Leafy, TreeKind::Evergreen, TreeKind::Round};
  look.leaves = {hex("#5a9e46"), hex("#6caa4a"), hex("#4a8f49")};
  look.flowers = {"blossom", "tulip", "blossom:yellow", "tulip:coral"};
  BackgroundPainter b(lib, look, 5);
  b.sky();
  b.far_hills();
  b.tree_line(look.meadow_top + 8, 200, 340, 0.32, 0.25, 26);
  b.ground();
  // The stream winds from the woods down between the hiding places.
  const std::vector<QPointF> line = {{1130, 352}, {1010, 450}, {905, 560}, {905, 665},
                                     {1030, 760}, {1095, 860}, {1120, 960}};
  QPainterPath left, right;
  std::vector<QPointF> l, r;
  for (size_t i = 0; i < line.size(); ++i) {
    const QPointF a = line[i];
    // Half the stream's width in stage units, growing with y for perspective: 14 at the far end,
    // where y is 352, and about 111 at the near end, where y is 960.
    const qreal half = 14 + (a.y() - 352) * 0.16;
    l.push_back(stage(a.x() - half, a.y()));
    r.push_back(stage(a.x() + half, a.y()));
  }
  QPainterPath stream;
  stream.moveTo(l[0]);
  for (size_t i = 1; i < l.size(); ++i) {
    // Curves run from midpoint to midpoint with the bank points as control points, so neighbouring
    // pieces share a tangent and the bank has no corners. The last point is then reached by a
    // straight line.
    const QPointF m = (l[i - 1] + l[i]) / 2;
    stream.quadTo(l[i - 1], m);
  }
  stream.lineTo(l.back());
  stream.lineTo(r.back());
  // The right bank is followed backwards so that both banks form one closed outline. The loop
  // stops at 1 because i is unsigned and the body reads r[i - 1].
  for (size_t i = r.size() - 1; i > 0; --i) {
    const QPointF m = (r[i] + r[i - 1]) / 2;
    stream.quadTo(r[i], m);
  }
  stream.lineTo(r[0]);
  stream.closeSubpath();
  // Set before tufts and edge_flowers run, which would otherwise plant in the stream.
  b.keep_clear = stream;
  water(b.c, stream, hex("#62b4c6"), hex("#a9dde0"), 50);
  // Stones along the banks, clear of the hiding places.
  const std::vector<std::pair<QPointF, qreal>> stones = {{stage(1045, 470), 70},
                                                         {stage(840, 590), 90},
                                                         {stage(1000, 700), 80},
                                                         {stage(1200, 880), 120},
                                                         {stage(985, 905), 100}};
  for (const auto& [at, w] : stones) b.c.stone(at, w, hex("#b9b6a2"), true);
  reeds(b.c, stage(830, 650), 120);
  reeds(b.c, stage(1235, 930), 150);
  b.side_trees({{TreeKind::Leafy, {130, 760}},
                {TreeKind::Round, {330, 690}},
                {TreeKind::Evergreen, {2290, 700}},
                {TreeKind::Leafy, {2470, 770}}},
               520);
  b.tufts(50, hex("#6d9f3f"));
  b.edge_flowers(70);
  b.bottom_bushes(hex("#6fa84a"));
  return b.finish();
}

QImage forest_lake(EmojiLibrary& lib) {
  Look look;
  look.sky_top = hex("#9fd2ec");
  look.sky_bottom = hex("#f1f2dc");
  look.far_hill = hex("#98bfa0");
  look.near_hill = hex("#86b46c");
  look.meadow_back = hex("#b3d27a");
  look.meadow_front = hex("#84b452");
  look.haze = hex("#dfece0");
  look.trees = {TreeKind::Evergreen, TreeKind::Leafy, TreeKind::Pine, TreeKind::Round};
  look.leaves = {hex("#4f9447"), hex("#5fa043"), hex("#3f8a55")};
  look.flowers = {"blossom", "tulip", "blossom:yellow", "tulip:coral"};
  // Raises the open ground above the default 600, so that the far shore, at about y 540 in pixels,
  // lies on the meadow and not on the trees.
  look.meadow_top = 520;
  look.sun_at = QPointF(2000, 160);
  BackgroundPainter b(lib, look, 6);
  b.sky();
  b.far_hills();
  b.tree_line(look.meadow_top + 20, 190, 320, 0.32, 0.1, 30);
  b.ground(8);
  // The lake fills the stage from y 365 to 790; the bank with the dock is at the left.
  QPainterPath lake;
  lake.moveTo(stage(360, 372));
  lake.cubicTo(stage(700, 352), stage(1300, 356), stage(1700, 362));
  // Stage x 1700 is past the stage width of 1672, so the water runs off the right side of the
  // picture and no bank shows there.
  lake.lineTo(stage(1700, 800));
  lake.cubicTo(stage(1350, 812), stage(700, 806), stage(420, 798));
  lake.cubicTo(stage(330, 795), stage(300, 700), stage(360, 610));
  lake.cubicTo(stage(400, 540), stage(330, 450), stage(360, 372));
  lake.closeSubpath();
  b.keep_clear = lake;
  water(b.c, lake, hex("#4fa5c0"), hex("#a3d8e0"), 70);
  // Reflections of the far trees, very faint.
  lily_pad(b.c, stage(1415, 506), 104 * SX, 30 * SY, false);
  // The radii are stage lengths scaled by hand: 116 and 33 become about 178 and 50 pixels.
  lily_pad(b.c, stage(707, 676), 116 * SX, 33 * SY, false);
  lily_pad(b.c, stage(1122, 698), 116 * SX, 33 * SY, false);
  lily_pad(b.c, stage(1560, 640), 46 * SX, 15 * SY, true);
  lily_pad(b.c, stage(900, 560), 34 * SX, 11 * SY, false);
  reeds(b.c, stage(345, 560), 150);
  reeds(b.c, stage(1590, 805), 150);
  reeds(b.c, stage(425, 805), 120);
  b.c.stone(stage(300, 612), 90, hex("#b9b6a2"), true);
  // Only the left has side trees, as the right side is open water.
  b.side_trees({{TreeKind::Evergreen, {110, 640}}, {TreeKind::Leafy, {320, 600}}}, 560);
  b.tufts(40, hex("#6d9f3f"));
  // The lake's lower shore stays above about y 1243, so flowers from 1250 down grow on the near
  // bank.
  b.edge_flowers(40, 1250);
  b.bottom_bushes(hex("#6fa84a"));
  return b.finish();
}

QImage forest_pond_small(EmojiLibrary& lib) {
  Look look;
  look.sky_top = hex("#a9d7ec");
  look.sky_bottom = hex("#f3f1da");
  look.far_hill = hex("#a0c69b");
  look.near_hill = hex("#8cbb69");
  look.meadow_back = hex("#b9d77b");
  look.meadow_front = hex("#83b552");
  look.haze = hex("#e2eedb");
  look.trees = {TreeKind::Round, TreeKind::Leafy, TreeKind::Evergreen};
  look.leaves = {hex("#62a446"), hex("#79b24c"), hex("#4f9445")};
  look.flowers = {"blossom", "tulip", "blossom:yellow", "tulip:coral"};
  BackgroundPainter b(lib, look, 7);
  b.sky();
  b.far_hills();
  b.tree_line(look.meadow_top + 8, 190, 320, 0.32, 0.3, 26);
  b.ground();
  QPainterPath pond;
  // The pond spans stage x 610 to 1150, so the reeds at 625 and 1140 stand near its two ends.
  pond.addEllipse(stage(880, 530), 270 * SX, 84 * SY);
  b.keep_clear = pond;
  water(b.c, pond, hex("#58aec4"), hex("#a6dadf"), 22);
  lily_pad(b.c, stage(760, 555), 58 * SX, 17 * SY, true);
  lily_pad(b.c, stage(1010, 505), 44 * SX, 13 * SY, false);
  lily_pad(b.c, stage(900, 585), 36 * SX, 11 * SY, false);
  reeds(b.c, stage(625, 520), 140);
  reeds(b.c, stage(1140, 545), 130);
  b.c.stone(stage(1095, 600), 80, hex("#b9b6a2"), true);
  b.side_trees({{TreeKind::Round, {130, 760}},
                {TreeKind::Leafy, {330, 690}},
                {TreeKind::Leafy, {2290, 700}},
                {TreeKind::Evergreen, {2470, 770}}},
               520);
  b.tufts(60, hex("#6d9f3f"));
  b.edge_flowers(80);
  b.bottom_bushes(hex("#6fa84a"));
  return b.finish();
}

QImage spring_flower_meadow(EmojiLibrary& lib) {
  Look look;
  look.sky_top = hex("#b3def1");
  look.sky_bottom = hex("#fbf4dc");
  look.far_hill = hex("#a9cf9c");
  look.near_hill = hex("#9ccb71");
  look.meadow_back = hex("#c7e186");
  look.meadow_front = hex("#92c25a");
  look.haze = hex("#eef5df");
  look.trees = {TreeKind::Round, TreeKind::Leafy, TreeKind::Birch};
  look.leaves = {hex("#79b64f"), hex("#8cc152"), hex("#6aac4c")};
  look.flowers = {"tulip",          "blossom", "sunflower",     "hibiscus",     "tulip:coral",
                  "blossom:yellow", "rose",    "blossom:lilac", "tulip:yellow", "cherry-blossom"};
  look.flower_density = 1.4;
  BackgroundPainter b(lib, look, 8);
  b.sky();
  b.far_hills();
  b.tree_line(look.meadow_top + 8, 170, 290, 0.34, 0.45, 22);
  b.ground();
  // Drifts of tiny blossoms across the meadow in soft colours.
  QPainter& p = b.c.painter();
  const QColor dots[] = {hex("#fff6f0"), hex("#ffd2e4"), hex("#ffe98a"), hex("#d9ccff")};
  for (int i = 0; i < 700; ++i) {
    const QPointF at(b.c.random(0, WIDTH), b.c.random(620, HEIGHT));
    const qreal centre = std::abs(at.x() - WIDTH / 2.0) / (WIDTH / 2.0);
    // Drops about 60 percent of the blossoms between x 832 and 1728 below y 750, which keeps the
    // lower middle quieter than the sides.
    if (centre < 0.35 && at.y() > 750 && b.c.random(0, 1) < 0.6) continue;
    const qreal depth = (at.y() - 600) / 840.0;
    const qreal r = (3 + 7 * depth) * b.c.random(0.7, 1.3);
    p.setPen(Qt::NoPen);
    // A copy, because the palette is constant and the alpha is set on each dot.
    QColor dot = dots[i % 4];
    dot.setAlphaF(0.85);
    p.setBrush(dot);
    p.drawEllipse(at, r, r);
    p.setBrush(QColor("#f5c342"));
    p.drawEllipse(at, r * 0.35, r * 0.35);
  }
  b.side_trees({{TreeKind::Round, {120, 750}}, {TreeKind::Birch, {300, 690}}, {TreeKind::Round, {2440, 760}}},
               520);
  b.tufts(40, hex("#76ad48"));
  b.edge_flowers(120);
  b.bottom_bushes(hex("#7fb84e"));
  return b.finish();
}

QImage mossy_forest_trail(EmojiLibrary& lib) {
  Look look;
  look.sky_top = hex("#b7dccf");
  look.sky_bottom = hex("#e9f0d2");
  look.far_hill = hex("#7fa784");
  look.near_hill = hex("#6f9f5e");
  look.meadow_back = hex("#98bf61");
  look.meadow_front = hex("#6f9f45");
  look.haze = hex("#d8e8cf");
  look.trees = {TreeKind::Evergreen, TreeKind::Leafy, TreeKind::Pine, TreeKind::Round};
  look.leaves = {hex("#4a8a45"), hex("#3f7f49"), hex("#5a9744"), hex("#35754a")};
  look.flowers = {"brown-mushroom", "four-leaf-clover", "mushroom", "four-leaf-clover"};
  look.flower_density = 0.6;
  look.sun = false;
  look.clouds = 1;
  look.meadow_top = 560;
  BackgroundPainter b(lib, look, 9);
  b.sky();
  // Soft light falling through the canopy.
  QPainter& p = b.c.painter();
  // Four slanting beams, 380 pixels apart, each 160 wide at the top and 240 at the bottom, fading
  // to nothing at y 1100. They are painted before the hills and trees, which therefore cover their
  // lower parts.
  for (int i = 0; i < 4; ++i) {
    QPainterPath ray;
    const qreal x = 700 + i * 380;
    ray.moveTo(x, -10);
    ray.lineTo(x + 160, -10);
    ray.lineTo(x + 420, 1100);
    ray.lineTo(x + 180, 1100);
    ray.closeSubpath();
    QLinearGradient g(0, 0, 0, 1100);
    g.setColorAt(0, QColor(255, 250, 215, 70));
    g.setColorAt(1, QColor(255, 250, 215, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(ray);
  }
  b.far_hills();
  // Two rows of trees: a dense far wood and a nearer row.
  b.tree_line(look.meadow_top + 2, 260, 420, 0.38, 0.0, 36);
  // Painted over the far wood with less haze and a lower base, so it reads as nearer. Its trees
  // shrink towards the middle, where the far row, with a gap of 0, keeps its full height.
  b.tree_line(look.meadow_top + 30, 300, 460, 0.18, 0.45, 16);
  b.ground(10);
  // Moss: round soft cushions along the edges.
  for (int i = 0; i < 40; ++i) {
    const QPointF at(b.c.random(0, WIDTH), b.c.random(640, HEIGHT));
    const qreal centre = std::abs(at.x() - WIDTH / 2.0) / (WIDTH / 2.0);
    if (centre < 0.5 && b.c.random(0, 1) < 0.8) continue;
    // Uses this scene's meadow_top of 560 and the 880 pixels below it, so cushions grow from about
    // 40 pixels in radius at the back to 150 in front, before the random factor.
    const qreal depth = (at.y() - 560) / 880.0;
    const qreal r = (40 + 110 * depth) * b.c.random(0.7, 1.2);
    QRadialGradient g(at - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, hex("#a8cf5e"));
    g.setColorAt(1, hex("#5f9a3c"));
    p.setBrush(g);
    p.drawEllipse(at, r, r * 0.45);
  }
  // The trail: soft sandy ribbon from the front up into the wood.
  const std::vector<QPointF> line = {{760, 960}, {740, 860}, {860, 760}, {1010, 660},
                                     {930, 560}, {830, 470}, {900, 400}, {960, 372}};
  QPainterPath trail;
  trail.moveTo(stage(line[0].x(), line[0].y()));
  for (size_t i = 1; i < line.size(); ++i) {
    const QPointF a = stage(line[i - 1].x(), line[i - 1].y()), bb = stage(line[i].x(), line[i].y());
    // Each earlier point is the control point and the curve ends halfway to the next one, which
    // rounds the bends. The loop therefore ends short of the last point, and the line after it
    // closes that distance.
    trail.quadTo(a, (a + bb) / 2);
  }
  trail.lineTo(stage(line.back().x(), line.back().y()));
  QPainterPathStroker stroker;
  stroker.setWidth(230);
  // The stroke turns the line into an area 230 pixels wide along its whole length, while the drawn
  // path narrows, so the strip without plants is wider than the sand at the far end.
  b.keep_clear = stroker.createStroke(trail);
  // Each pass covers the full trail before the next, lighter and narrower one starts. Drawing all
  // three colours piece by piece would let the dark round end of one piece cover the light middle
  // of the piece before it.
  for (int pass = 0; pass < 3; ++pass) {
    const QColor colours[] = {hex("#c9ad78"), hex("#dcc28d"), hex("#e8d3a2")};
    const qreal widths[] = {1.0, 0.85, 0.55};
    // The path narrows into the distance: draw it in short pieces.
    const int pieces = 80;
    for (int k = 0; k < pieces; ++k) {
      const qreal t0 = qreal(k) / pieces, t1 = qreal(k + 1) / pieces;
      const QPointF a = trail.pointAtPercent(t0), bb = trail.pointAtPercent(t1);
      // The outer pass starts 260 pixels wide and ends near 43; at the front the inner two are 221
      // and 143 wide.
      const qreal w = (260 - 220 * t0) * widths[pass];
      p.setPen(QPen(colours[pass], w, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(a, bb);
    }
  }
  for (int i = 0; i < 30; ++i) {
    const qreal t = b.c.random(0.02, 0.9);
    // Sideways scatter and size both shrink with t, so the specks follow the narrowing path: near
    // t = 0.9 they stray at most 6 pixels and measure about 2.7 by 1.5 in radius.
    const QPointF at = trail.pointAtPercent(t) + QPointF(b.c.random(-60, 60) * (1 - t), 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 130, 90, 90));
    p.drawEllipse(at, 9 * (1.2 - t), 5 * (1.2 - t));
  }
  b.c.stone(QPointF(1580, 1000), 120, hex("#aaa894"), true);
  b.c.stone(QPointF(880, 1260), 90, hex("#aaa894"), true);
  b.c.stone(QPointF(1720, 640), 70, hex("#aaa894"), true);
  b.side_trees({{TreeKind::Evergreen, {100, 790}},
                {TreeKind::Leafy, {300, 690}},
                {TreeKind::Pine, {2300, 700}},
                {TreeKind::Evergreen, {2480, 790}}},
               620);
  b.c.sprite("wood", QPointF(2150, 830), 70, false, {}, 0.12, 0.2);
  b.tufts(60, hex("#5e8f3a"));
  b.edge_flowers(90);
  b.bottom_bushes(hex("#5a9442"));
  return b.finish();
}

QImage birch_woodland_edge(EmojiLibrary& lib) {
  Look look;
  look.sky_top = hex("#a8d6ee");
  look.sky_bottom = hex("#f5f2dc");
  look.far_hill = hex("#a6c9a0");
  look.near_hill = hex("#97c26f");
  look.meadow_back = hex("#c3de86");
  look.meadow_front = hex("#8fbf58");
  look.haze = hex("#e8f1df");
  look.trees = {TreeKind::Round, TreeKind::Leafy};
  look.leaves = {hex("#8cc152"), hex("#9fcd5e"), hex("#7bb64e")};
  look.flowers = {"blossom", "tulip", "blossom:yellow", "tulip:coral"};
  look.sun_at = QPointF(2050, 190);
  BackgroundPainter b(lib, look, 10);
  b.sky();
  b.far_hills();
  b.tree_line(look.meadow_top + 8, 150, 250, 0.36, 0.2, 18);
  // The edge of a birch wood on the left, thinning out toward the open meadow.
  b.c.layer(
      [&] {
        for (int i = 0; i < 16; ++i) {
          // The birches start at x 40 and stand 62 pixels apart up to 970, while their nominal
          // height falls from 500 to 230, so the wood thins out towards the middle. Being painted
          // before the ground, their feet are covered by it.
          const qreal x = 40 + i * 62 + b.c.random(-20, 20);
          const qreal h = (500 - i * 18) * b.c.random(0.85, 1.1);
          // The remainder by 3 relies on this look having exactly three leaf colours or more. No
          // haze is passed, since the surrounding layer applies it to the whole wood.
          b.c.birch(QPointF(x, look.meadow_top + 10 + b.c.random(0, 14)), h, look.leaves[size_t(i) % 3]);
        }
      },
      look.haze, 0.28);
  b.ground();
  b.side_trees({{TreeKind::Birch, {70, 820}},
                {TreeKind::Birch, {230, 740}},
                {TreeKind::Birch, {520, 690}},
                {TreeKind::Birch, {2440, 760}}},
               780);
  b.tufts(60, hex("#76ad48"));
  b.edge_flowers(100);
  b.bottom_bushes(hex("#80b84f"));
  return b.finish();
}

}  // namespace

namespace {
// The one table of scenes, built on first use. Its strings serve as PNG file names and as the keys
// paint_background looks up, so a new scene only needs an entry here.
const std::vector<std::pair<QString, std::function<QImage(EmojiLibrary&)>>>& scenes() {
  static const std::vector<std::pair<QString, std::function<QImage(EmojiLibrary&)>>> list = {
      {"forest-clearing-base-v2", forest_clearing},
      {"spring-birch-glade", spring_birch_glade},
      {"autumn-clearing", autumn_clearing},
      {"pine-meadow", pine_meadow},
      {"forest-stream", forest_stream},
      {"forest-lake", forest_lake},
      {"forest-pond-small", forest_pond_small},
      {"spring-flower-meadow", spring_flower_meadow},
      {"mossy-forest-trail", mossy_forest_trail},
      {"birch-woodland-edge", birch_woodland_edge}};
  return list;
}
}  // namespace

QStringList background_names() {
  QStringList names;
  for (const auto& scene : scenes()) names << scene.first;
  return names;
}

// Paints a scene on its first request and returns the stored image afterwards. The key is the name
// alone, so a different library passed later has no effect on a scene already painted. An unknown
// name paints nothing and yields a null image.
QImage paint_background(EmojiLibrary& library, const QString& name) {
  static QHash<QString, QImage> painted;
  if (!painted.contains(name)) {
    for (const auto& [scene, paint] : scenes())
      if (scene == name) painted.insert(name, paint(library));
  }
  return painted.value(name);
}

// Goes through paint_background, so scenes painted earlier in the same run are written from the
// cache, and scenes painted here are ready for later callers.
void make_backgrounds(EmojiLibrary& library, const QString& root) {
  for (const QString& name : background_names()) save(paint_background(library, name), root, name);
}
