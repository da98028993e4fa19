/*
 * Paints the puzzle pictures, a fishing card and a rainbow sky, and cuts crops from the level
 * backgrounds. Each puzzle scene is a function that fills a Composer; scenes() pairs it with a
 * name, and paint_puzzle_scene looks the name up, paints it once and keeps the image for later
 * calls. make_puzzles writes all of these and then the two single pictures, which save themselves,
 * while make_spot_backgrounds works without a Composer. Within a scene the order of calls is the
 * order of depth: what is drawn later covers what came before.
 */
#include "puzzles.h"

#include "backgrounds.h"
#include "composer.h"
#include "previews.h"

#include <QDir>
#include <QtMath>
#include <functional>

namespace {

constexpr int PUZZLE_W = 1500;
constexpr int PUZZLE_H = 900;
// Crop and picture are both 5 : 3, so the background shrinks evenly by 1500 / 1900, about 0.79.
// Other proportions would stretch it.
const QRectF PUZZLE_CROP(380, 300, 1900, 1140);

QColor hex(const char* text) { return QColor(text); }

// The shore line is 18 wide and centred on the outline; the water then covers its inner half,
// leaving 9 as a bank. Ripples start anywhere in the bounding box, so the clip is what keeps them
// on the water, and the restore lifts it again for the caller.
void pond_water(Composer& c, const QPainterPath& shape) {
  QPainter& p = c.painter();
  p.save();
  p.setPen(QPen(hex("#e7d9a6"), 18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shape);
  const QRectF box = shape.boundingRect();
  QLinearGradient g(0, box.top(), 0, box.bottom());
  g.setColorAt(0, hex("#a6dadf"));
  g.setColorAt(1, hex("#5aaec4"));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(shape);
  p.setClipPath(shape);
  p.setPen(QPen(QColor(255, 255, 255, 100), 5, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 16; ++i) {
    const QPointF at(c.random(box.left(), box.right()), c.random(box.top(), box.bottom()));
    const qreal len = c.random(40, 90);
    p.drawLine(at, at + QPointF(len, 0));
  }
  p.restore();
}

void beaver_dam(Composer& c) {
  c.backdrop("forest-clearing-base-v2", PUZZLE_CROP);
  // The pond the dam holds back, and the dam itself across its near side.
  QPainterPath pond;
  pond.moveTo(120, 470);
  pond.cubicTo(300, 380, 1150, 370, 1400, 460);
  pond.cubicTo(1480, 520, 1380, 600, 1250, 610);
  pond.lineTo(260, 610);
  pond.cubicTo(120, 600, 60, 520, 120, 470);
  pond_water(c, pond);
  c.thing("lotus", QPointF(1060, 470), 60, false, 0, 0);
  // Four rows of 50 reach from about y 500 to 700 and cover most of the pond's near edge at 610,
  // so the pond has to be painted first.
  c.log_pile(QRectF(380, 500, 980, 200), 4);
  // Sticks poke out of the top of the dam.
  QPainter& p = c.painter();
  p.setPen(QPen(hex("#8a5c38"), 12, Qt::SolidLine, Qt::RoundCap));
  // Each stick starts at y 560, in front of the logs, and ends between 455 and 485, above the
  // dam's top.
  for (int i = 0; i < 7; ++i) {
    const qreal x = 600 + i * 90 + c.random(-20, 20);
    p.drawLine(QPointF(x, 560), QPointF(x + c.random(-40, 40), 470 + c.random(-15, 15)));
  }
  // A small fall of water over the dam's lowest point.
  p.setPen(QPen(QColor(200, 235, 240, 210), 16, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(1290, 600), QPointF(1310, 700));
  p.setPen(QPen(QColor(255, 255, 255, 160), 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(1295, 610), QPointF(1312, 690));
  c.animal("mammals/beaver", QPointF(300, 840), 300, true);
  c.log_pile(QRectF(620, 770, 260, 70), 2);
  c.thing("seedling", QPointF(1150, 830), 80);
  c.thing("blossom", QPointF(1380, 860), 70);
}

// Positions are where the feet stand in the 1500 x 900 picture. The props follow the fox, so they
// lie in front of it wherever they overlap.
void fox_autumn(Composer& c) {
  c.backdrop("autumn-clearing", PUZZLE_CROP);
  c.animal("mammals/fox", QPointF(720, 820), 480);
  c.thing("maple-leaf", QPointF(980, 800), 80, false, 20);
  c.thing("fallen-leaf", QPointF(420, 830), 70, true, -15);
  c.thing("mushroom", QPointF(1120, 820), 100);
  c.thing("brown-mushroom", QPointF(300, 800), 80);
}

void hedgehog_mushrooms(Composer& c) {
  c.backdrop("forest-clearing-base-v2", PUZZLE_CROP);
  c.animal("mammals/hedgehog", QPointF(700, 800), 330);
  c.thing("red-apple", QPointF(930, 800), 110);
  c.thing("mushroom", QPointF(440, 790), 130);
  c.thing("brown-mushroom", QPointF(1100, 770), 100, true);
  c.thing("mushroom", QPointF(350, 820), 80, true);
  c.thing("fallen-leaf", QPointF(1020, 830), 60, false, 20);
}

// The log is 180 high on y 820, so its top is at 640; the owl's feet at 700 are 60 lower and,
// drawn later, in front of the log. Moving one means moving the other. squirrel_pines uses the
// same 60, with the log's top at 680 and the feet at 740.
void owl_birches(Composer& c) {
  c.backdrop("spring-birch-glade", PUZZLE_CROP);
  c.thing("wood", QPointF(750, 820), 180, false, 0, 0.2);
  c.animal("birds/owl", QPointF(750, 700), 360);
  c.thing("blossom", QPointF(470, 830), 80);
  c.thing("cherry-blossom", QPointF(1030, 820), 80);
  c.thing("butterfly", QPointF(1080, 400), 90, false, -10, 0.1);
}

void rabbit_carrots(Composer& c) {
  c.backdrop("spring-flower-meadow", PUZZLE_CROP);
  c.animal("mammals/rabbit", QPointF(680, 810), 440);
  c.thing("carrot", QPointF(930, 820), 150, false, 25);
  c.thing("carrot", QPointF(1030, 830), 130, false, -10);
  c.thing("tulip", QPointF(420, 830), 100);
  c.thing("blossom:yellow", QPointF(330, 860), 80);
}

void squirrel_pines(Composer& c) {
  c.backdrop("pine-meadow", PUZZLE_CROP);
  c.thing("wood", QPointF(740, 830), 150, false, 0, 0.2);
  c.animal("mammals/squirrel", QPointF(740, 740), 380);
  c.thing("chestnut", QPointF(980, 830), 80);
  c.thing("chestnut", QPointF(1060, 840), 70, true);
  c.thing("peanuts", QPointF(480, 840), 80, false, -10);
}

void bear_honey(Composer& c) {
  c.backdrop("birch-woodland-edge", PUZZLE_CROP);
  c.animal("mammals/bear", QPointF(700, 830), 480);
  c.thing("honey-pot", QPointF(960, 830), 150);
  c.thing("honeybee", QPointF(1040, 520), 70, false, 10, 0.1);
  c.thing("honeybee", QPointF(1160, 600), 56, true, -10, 0.1);
  c.thing("blossom", QPointF(400, 850), 90);
}

// The ducklings shrink from 130 to 110 while their feet move down from 820 to 840. All three share
// one cached cut-out; flip mirrors a copy of it.
void duck_family(Composer& c) {
  c.backdrop("forest-pond-small", QRectF(400, 300, 1900, 1140));
  c.figure("families/duck-mother", QPointF(560, 800), 300);
  c.figure("families/duck-baby", QPointF(780, 820), 130, true);
  c.figure("families/duck-baby", QPointF(900, 830), 120, true);
  c.figure("families/duck-baby", QPointF(1010, 840), 110, true);
  c.thing("tulip:yellow", QPointF(300, 850), 90);
}

// Positions are tied to this crop: the frog's feet at (460, 592) fall on the background point
// (1083, 1050), from 460 * 1900 / 1500 + 500 and 592 * 1140 / 900 + 300. Moving the crop shifts
// the scenery under the animals but not the animals.
void frog_lily_pad(Composer& c) {
  c.backdrop("forest-lake", QRectF(500, 300, 1900, 1140));
  c.animal("small_creatures/frog", QPointF(460, 592), 220, false, 0, 0.15);
  c.animal("aquatic/turtle", QPointF(962, 612), 150, true, 0, 0.15);
  c.thing("lotus", QPointF(700, 470), 70, false, 0, 0);
  c.thing("butterfly", QPointF(760, 300), 90, false, -10, 0.1);
}

void deer_meadow(Composer& c) {
  c.backdrop("birch-woodland-edge", PUZZLE_CROP);
  c.figure("families/deer-mother", QPointF(640, 820), 440);
  c.figure("families/deer-baby", QPointF(980, 840), 280, true);
  c.thing("blossom:lilac", QPointF(1180, 850), 80);
  c.thing("blossom", QPointF(330, 860), 80);
}

// The ladybug has to come after the hibiscus: the flower's top is at 860 - 240 = 620 and the
// ladybug's feet are at 640, just inside it.
void butterfly_meadow(Composer& c) {
  c.backdrop("spring-flower-meadow", PUZZLE_CROP);
  c.thing("sunflower", QPointF(420, 850), 360);
  c.thing("tulip", QPointF(640, 860), 220);
  c.thing("hibiscus", QPointF(880, 860), 240);
  c.thing("tulip:coral", QPointF(1100, 870), 210);
  c.animal("small_creatures/blue-butterfly", QPointF(700, 480), 150, false, -8, 0);
  c.animal("small_creatures/bee", QPointF(1000, 470), 110, false, 8, 0);
  c.animal("small_creatures/ladybug", QPointF(880, 640), 70, false, 0, 0);
  c.animal("small_creatures/snail", QPointF(1260, 860), 120, true);
}

// The cloth spans x 330 to 1170 and y 670 to 890 and goes down first, so the food at y 800 to 820
// lies on it and the hedgehog at 700 stands towards its far side.
void friends_picnic(Composer& c) {
  c.backdrop("forest-clearing-base-v2", PUZZLE_CROP);
  c.picnic_cloth(QPointF(750, 780), 420, 110);
  c.animal("mammals/rabbit", QPointF(390, 770), 360);
  c.animal("mammals/squirrel", QPointF(1130, 770), 300, true);
  c.animal("mammals/hedgehog", QPointF(760, 700), 200);
  c.thing("red-apple", QPointF(620, 800), 90);
  c.thing("strawberry", QPointF(720, 820), 70);
  c.thing("carrot", QPointF(860, 810), 100, false, 20);
  c.thing("chestnut", QPointF(960, 800), 70);
}

void raccoon_trail(Composer& c) {
  c.backdrop("mossy-forest-trail", QRectF(560, 300, 1900, 1140));
  c.animal("mammals/raccoon", QPointF(620, 800), 380);
  c.animal("mammals/badger", QPointF(960, 820), 280, true);
  c.thing("mushroom", QPointF(360, 830), 100);
  c.thing("brown-mushroom", QPointF(1200, 810), 90);
}

// The name is the file name, the lookup key and the source of the random seed, so renaming a scene
// can also change its random details. The list is built on first use and kept, so the returned
// reference stays valid.
const std::vector<std::pair<QString, std::function<void(Composer&)>>>& scenes() {
  static const std::vector<std::pair<QString, std::function<void(Composer&)>>> list = {
      {"beaver-dam", beaver_dam},
      {"fox-autumn", fox_autumn},
      {"hedgehog-mushrooms", hedgehog_mushrooms},
      {"owl-birches", owl_birches},
      {"rabbit-carrots", rabbit_carrots},
      {"squirrel-pines", squirrel_pines},
      {"bear-honey", bear_honey},
      {"duck-family", duck_family},
      {"frog-lily-pad", frog_lily_pad},
      {"deer-meadow", deer_meadow},
      {"butterfly-meadow", butterfly_meadow},
      {"friends-picnic", friends_picnic},
      {"raccoon-trail", raccoon_trail}};
  return list;
}

void fishing_card(EmojiLibrary& library, const QString& root) {
  Composer c(library, root, 1200, 640, 31);
  c.backdrop("forest-lake", QRectF(300, 330, 1800, 960));
  QPainter& p = c.painter();
  // A little wooden dock reaching into the water.
  const QRectF deck(130, 400, 460, 70);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 60, 60, 60));
  p.drawRoundedRect(deck.translated(8, 26), 14, 14);
  // Posts stand at x 170, 300, 430 and 560 and start 10 above the deck's lower edge, so the planks
  // drawn next hide their tops.
  for (int i = 0; i < 4; ++i) {
    p.setBrush(hex("#8a5c38"));
    p.drawRoundedRect(QRectF(deck.left() + 40 + i * 130, deck.bottom() - 10, 26, 90), 10, 10);
  }
  for (int i = 0; i < 7; ++i) {
    const QRectF plank(deck.left() + i * (deck.width() / 7), deck.top(), deck.width() / 7 - 6, deck.height());
    QLinearGradient g(0, plank.top(), 0, plank.bottom());
    g.setColorAt(0, hex("#d9a86c"));
    g.setColorAt(1, hex("#a8743f"));
    p.setBrush(g);
    p.drawRoundedRect(plank, 10, 10);
  }
  c.animal("mammals/beaver", QPointF(330, 430), 250, true, 0, 0.2);
  // The rod, the line and a fish on the hook leaping from the water.
  p.setPen(QPen(hex("#7a4e2e"), 12, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(440, 330), QPointF(760, 130));
  p.setPen(QPen(QColor(255, 255, 255, 220), 3));
  p.drawLine(QPointF(760, 130), QPointF(820, 300));
  p.setPen(QPen(QColor(255, 255, 255, 170), 8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(830, 470), 130, 30);
  p.drawEllipse(QPointF(830, 470), 70, 16);
  c.figure("library/water/orange-fish", QPointF(830, 450), 150, false, -25, 0);
  c.figure("library/water/blue-fish", QPointF(1010, 580), 90, true, 10, 0);
  c.thing("droplet", QPointF(720, 380), 40, false, -20, 0);
  c.thing("droplet", QPointF(950, 360), 34, false, 20, 0);
  c.save("assets/fishing/fishing-wide.png");
}

void sunset_rainbow(EmojiLibrary& library, const QString& root) {
  Composer c(library, root, 2560, 1440, 41);
  QPainter& p = c.painter();
  QLinearGradient sky(0, 0, 0, 1000);
  sky.setColorAt(0, hex("#8fa8dc"));
  sky.setColorAt(0.35, hex("#d6a8d0"));
  sky.setColorAt(0.7, hex("#ffc6a0"));
  sky.setColorAt(1, hex("#ffe3a8"));
  p.fillRect(QRectF(0, 0, 2560, 1440), sky);
  c.glow(QPointF(1280, 930), 900, QColor(255, 225, 160, 170));
  c.sun(QPointF(1280, 900), 150);
  // The rainbow: soft wide bands, fading into the sky at its feet.
  const QColor bands[] = {hex("#f58a8a"), hex("#f7b36b"), hex("#f7de74"),
                          hex("#9fd98a"), hex("#86c4ee"), hex("#b39be6")};
  const QPointF centre(1280, 1180);
  for (int i = 0; i < 6; ++i) {
    // Each band is 60 wide but only 58 further in than the last, so neighbours overlap by 2 and no
    // sky shows between them. Radii run from 1000 to 710. drawArc counts in sixteenths of a
    // degree, so 180 * 16 is the upper half.
    const qreal r = 1000 - i * 58;
    QColor band = bands[i];
    band.setAlphaF(0.62);
    p.setPen(QPen(band, 60, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 0, 180 * 16);
  }
  // The fade ends in 255, 227, 168, which is the sky's own #ffe3a8, so the rainbow melts into it.
  // Clouds and hills come afterwards and are not washed out.
  QLinearGradient fade(0, 700, 0, 1100);
  fade.setColorAt(0, QColor(255, 227, 168, 0));
  fade.setColorAt(1, QColor(255, 227, 168, 255));
  p.fillRect(QRectF(0, 700, 2560, 400), fade);
  for (int i = 0; i < 5; ++i)
    c.cloud(QPointF(250 + i * 520 + c.random(-60, 60), c.random(150, 380)), c.random(300, 460), 0.8,
            hex("#fff0e8"));
  // Hills in evening light, then a row of trees and a quiet meadow.
  c.hill(1010, 60, 1.1, 0.5, hex("#c9a7b8"), hex("#b394a9"));
  c.hill(1080, 45, 1.6, 2.0, hex("#a7b58e"), hex("#8fa67c"), 6);
  c.layer(
      [&] {
        for (int i = 0; i < 30; ++i) {
          const qreal x = 2560.0 * (i + c.random(0.1, 0.9)) / 30;
          // `centre_gap` is 0 in the middle and 1 at the edges, so a random height of 200 becomes
          // 110 in the middle and stays 200 at the sides. One tree per slot of 2560 / 30 keeps the
          // row spread out.
          const qreal centre_gap = std::abs(x - 1280) / 1280.0;
          const qreal h = c.random(150, 260) * (0.55 + 0.45 * centre_gap);
          c.round_tree(QPointF(x, 1125 + c.random(-6, 8)), h, QColor(i % 2 ? "#6f9a5c" : "#7fa563"),
                       hex("#7a5a48"));
        }
      },
      hex("#f3c9a8"), 0.35);
  QPainterPath meadow = c.hill_path(1130, 14, 1.3, 1.0);
  c.fill_path(meadow, hex("#b4c77a"), hex("#7f9f55"));
  c.meadow_texture(meadow, hex("#f4e3a2"), hex("#4c6a34"), 500);
  for (int i = 0; i < 24; ++i) {
    const qreal x = c.random(0, 2560);
    // The stretch from x 580 to 1980 stays free of these flowers; a skipped try is not repeated,
    // so fewer than 24 can appear.
    if (std::abs(x - 1280) < 700) continue;
    c.flower(i % 3 ? "blossom" : "tulip:coral", QPointF(x, c.random(1250, 1430)), c.random(50, 80), i % 2);
  }
  c.save("assets/magic_camera/sunset_rainbow.png");
}

}  // namespace

// The first call for a name paints and keeps the image; later calls return it whatever library or
// root they pass. The seed comes from the name, not from the place in the list, so adding or
// reordering scenes leaves the others alone. An unknown name gives a null image.
QImage paint_puzzle_scene(EmojiLibrary& library, const QString& root, const QString& name) {
  static QHash<QString, QImage> painted;
  if (painted.contains(name)) return painted.value(name);
  for (const auto& [scene, paint] : scenes())
    if (scene == name) {
      Composer c(library, root, PUZZLE_W, PUZZLE_H, std::uint32_t(qHash(name)));
      paint(c);
      painted.insert(name, c.finish());
    }
  return painted.value(name);
}

void make_puzzles(EmojiLibrary& library, const QString& root) {
  QDir().mkpath(root + "/assets/puzzles");
  for (const auto& scene : scenes()) {
    const QImage image = paint_puzzle_scene(library, root, scene.first);
    image.convertToFormat(QImage::Format_RGB888)
        .save(root + "/assets/puzzles/" + scene.first + ".png", "PNG", 0);
    write_preview(image, "/tmp/art-scenes/puzzles/" + scene.first + ".png", 750);
  }
  fishing_card(library, root);
  sunset_rainbow(library, root);
}

void make_spot_backgrounds(EmojiLibrary& library, const QString& root) {
  // Wide, quiet parts of the level backgrounds with the proportions of the game's pictures.
  const std::vector<std::pair<QString, QRectF>> crops = {
      {"forest-clearing-base-v2", {420, 0, 1698, 1440}}, {"spring-birch-glade", {500, 60, 1628, 1380}},
      {"autumn-clearing", {430, 0, 1698, 1440}},         {"pine-meadow", {460, 0, 1698, 1440}},
      {"forest-pond-small", {500, 0, 1698, 1440}},       {"spring-flower-meadow", {430, 0, 1698, 1440}},
      {"mossy-forest-trail", {300, 0, 1698, 1440}},      {"birch-woodland-edge", {700, 0, 1698, 1440}}};
  const QString dir = root + "/assets/spot_difference/backgrounds";
  QDir().mkpath(dir);
  for (const auto& [name, crop] : crops) {
    // 778 x 660 is about 1.18 times as wide as high, as are the crops of 1698 x 1440 and 1628 x
    // 1380, so the stretch stays tiny. The pixels start uninitialised and the drawing below fills
    // them all.
    QImage picture(778, 660, QImage::Format_RGB888);
    QPainter p(&picture);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, 778, 660), paint_background(library, name), crop);
    // The painter must be done with `picture` before it is saved.
    p.end();
    picture.save(dir + "/" + name + ".png", "PNG", 0);
    write_preview(picture, "/tmp/art-scenes/spot/" + name + ".png", 400);
  }
}
