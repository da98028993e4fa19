// Pages 1 to 5: the five friends that move as puppets. Coordinates are page pixels of a
// 900 x 900 canvas; the comments name the motion each part is placed for.
#include <algorithm>
#include <cmath>

#include "pages.h"

using P = QPointF;
using L = LineArt;
constexpr double PI = 3.14159265358979;

void flower(L& art, double x, double ground, double height, Part part) {
  art.shape(L::rounded(x - 13, ground - height, 26, height, 12), part);
  art.shape(L::blob({P(x + 8, ground - height * 0.45), P(x + 60, ground - height * 0.62),
                     P(x + 105, ground - height * 0.58), P(x + 62, ground - height * 0.38)}),
            part);
  art.shape(L::blob({P(x - 8, ground - height * 0.3), P(x - 60, ground - height * 0.45),
                     P(x - 100, ground - height * 0.4), P(x - 58, ground - height * 0.2)}),
            part);
  const double cy = ground - height - 30;
  for (int i = 0; i < 6; ++i) {
    const double a = i * PI / 3 + PI / 6;
    art.shape(L::circle(x + 52 * std::cos(a), cy + 52 * std::sin(a), 38), part);
  }
  art.shape(L::circle(x, cy, 36), part);
}

void grass(L& art, double x, double ground, double w, Part part) {
  art.shape(L::polygon({P(x, ground), P(x + w * 0.2, ground - 70), P(x + w * 0.38, ground - 12),
                        P(x + w * 0.52, ground - 95), P(x + w * 0.66, ground - 14),
                        P(x + w * 0.84, ground - 64), P(x + w, ground)}),
            part);
}

void mushroom(L& art, double x, double ground, double size, Part part) {
  art.shape(L::rounded(x - size * 0.28, ground - size * 0.9, size * 0.56, size * 0.9, size * 0.2), part);
  QPainterPath cap;
  cap.moveTo(x - size * 0.75, ground - size * 0.78);
  cap.cubicTo(x - size * 0.7, ground - size * 1.6, x + size * 0.7, ground - size * 1.6, x + size * 0.75,
              ground - size * 0.78);
  cap.closeSubpath();
  art.shape(cap, part);
  // Spots stay wide enough to paint on a small mushroom.
  art.shape(L::circle(x - size * 0.32, ground - size * 1.02, std::max(size * 0.17, 19.0)), part);
  art.shape(L::circle(x + size * 0.24, ground - size * 1.18, std::max(size * 0.15, 17.0)), part);
}

namespace {

void rabbit(L& art) {
  // The flower is the still prop the rabbit looks at.
  flower(art, 770, 870, 290, Part::Prop);
  grass(art, 620, 880, 260, Part::Prop);
  // Ears above y 320: the left one wholly left of x 460, the right one right of it.
  art.shape(L::ellipse(368, 190, 52, 135, -8));
  art.shape(L::ellipse(371, 205, 25, 92, -8));
  art.shape(L::ellipse(532, 190, 52, 135, 8));
  art.shape(L::ellipse(529, 205, 25, 92, 8));
  art.shape(L::ellipse(450, 655, 185, 175));    // body
  art.shape(L::ellipse(450, 690, 100, 112));    // belly
  art.shape(L::ellipse(330, 620, 38, 62, 22));  // arms
  art.shape(L::ellipse(570, 620, 38, 62, -22));
  art.shape(L::ellipse(350, 826, 84, 40));  // feet
  art.shape(L::ellipse(550, 826, 84, 40));
  for (double x : {322.0, 350.0, 522.0, 550.0}) art.stroke(L::line(P(x + 14, 808), P(x + 14, 838)));
  art.shape(L::ellipse(450, 428, 168, 132));  // head, its top at y 296
  art.shape(L::ellipse(350, 482, 32, 24));    // cheeks
  art.shape(L::ellipse(550, 482, 32, 24));
  art.blot(L::ellipse(392, 412, 19, 26));  // eyes
  art.blot(L::ellipse(508, 412, 19, 26));
  art.shape(L::blob({P(428, 446), P(472, 446), P(450, 472)}));  // nose
  art.stroke(L::line(P(450, 474), P(450, 494)));
  art.stroke(L::curve({P(450, 494), P(434, 508), P(414, 500)}));
  art.stroke(L::curve({P(450, 494), P(466, 508), P(486, 500)}));
}

std::vector<P> spikes(double cx, double cy, double rx, double ry, double from, double to, int count,
                      double out) {
  std::vector<P> points;
  for (int i = 0; i <= count * 2; ++i) {
    const double a = from + (to - from) * i / (count * 2);
    const double r = (i % 2) ? out : 1.0;
    points.push_back(P(cx + rx * r * std::cos(a), cy + ry * r * std::sin(a)));
  }
  return points;
}

void hedgehog(L& art) {
  mushroom(art, 110, 870, 120, Part::Prop);
  // Four legs, all between y 690 and 850: they step while the hedgehog walks.
  for (double x : {275.0, 385.0, 565.0, 672.0}) art.shape(L::ellipse(x, 772, 40, 70));
  // The spiny back: a zigzag over the upper half, a smooth belly line under it.
  std::vector<P> back = spikes(430, 540, 300, 210, PI * 0.92, PI * 1.8, 11, 1.2);
  back.push_back(P(740, 520));
  back.push_back(P(690, 650));
  back.push_back(P(430, 725));
  back.push_back(P(170, 690));
  art.shape(L::polygon(back));
  for (int i = 0; i < 7; ++i) {
    const double a = PI * (1.1 + 0.13 * i);
    const P at(430 + 190 * std::cos(a), 560 + 140 * std::sin(a));
    art.stroke(L::curve({at + P(-22, 24), at, at + P(22, 24)}));
  }
  // Face and belly in front of the spines.
  art.shape(
      L::blob({P(560, 395), P(660, 420), P(760, 490), P(838, 565), P(826, 606), P(740, 648), P(610, 700),
               P(470, 724), P(320, 722), P(215, 696), P(270, 660), P(430, 650), P(530, 570), P(528, 470)}));
  art.shape(L::ellipse(612, 440, 30, 36, -15));  // ear
  art.shape(L::ellipse(614, 444, 14, 19, -15));
  art.blot(L::circle(700, 512, 17));        // eye
  art.blot(L::circle(832, 580, 21));        // nose
  art.shape(L::ellipse(730, 592, 27, 20));  // cheek
  art.stroke(L::curve({P(806, 622), P(778, 636), P(752, 626)}));
  // The apple it carries home rides on the spines.
  art.shape(L::blob({P(425, 205), P(470, 190), P(505, 225), P(500, 290), P(462, 330), P(425, 318),
                     P(388, 330), P(350, 290), P(345, 225), P(380, 190)}));
  art.stroke(L::curve({P(425, 208), P(430, 180), P(440, 160)}), Part::Actor, L::LINE);
  art.shape(L::blob({P(444, 176), P(480, 150), P(520, 160), P(486, 184)}));
  art.stroke(L::curve({P(372, 240), P(366, 270), P(376, 295)}));
}

void squirrel(L& art) {
  // The stump it sits on stays still.
  art.shape(L::polygon({P(225, 775), P(625, 775), P(640, 880), P(210, 880)}), Part::Prop);
  art.shape(L::ellipse(425, 775, 200, 40), Part::Prop);
  art.stroke(L::curve({P(300, 812), P(305, 850), P(296, 876)}), Part::Prop);
  art.stroke(L::curve({P(540, 812), P(548, 846), P(542, 876)}), Part::Prop);
  // The tail: wholly right of x 510 and above y 750, it waves.
  art.shape(L::blob({P(520, 705), P(610, 728), P(712, 694), P(800, 600), P(842, 478), P(822, 350),
                     P(768, 250), P(690, 180), P(600, 168), P(548, 214), P(590, 256), P(646, 300),
                     P(664, 390), P(644, 478), P(598, 546), P(540, 586), P(520, 600)}));
  art.stroke(L::curve({P(740, 300), P(772, 400), P(752, 520), P(690, 610)}));
  art.shape(L::ellipse(400, 625, 122, 155));  // body
  art.shape(L::ellipse(370, 650, 68, 100));   // belly
  art.shape(L::ellipse(470, 705, 58, 62));    // thigh
  art.shape(L::ellipse(330, 782, 72, 24));    // feet
  art.shape(L::ellipse(470, 782, 72, 24));
  // Ears behind the head, tufted.
  art.shape(L::blob({P(282, 318), P(288, 218), P(312, 170), P(338, 230), P(352, 300)}));
  art.shape(L::blob({P(398, 296), P(420, 214), P(452, 170), P(470, 236), P(462, 310)}));
  art.shape(L::ellipse(370, 385, 122, 110));  // head
  art.shape(L::ellipse(300, 430, 58, 42));    // muzzle
  art.blot(L::ellipse(262, 418, 15, 12));     // nose
  art.blot(L::ellipse(318, 372, 17, 22));     // eyes
  art.blot(L::ellipse(412, 372, 17, 22));
  art.shape(L::circle(435, 438, 24));  // cheek
  art.stroke(L::curve({P(292, 462), P(306, 470), P(322, 460)}));
  // The acorn in its paws.
  art.shape(L::ellipse(300, 612, 40, 48));
  art.stroke(L::line(P(300, 545), P(306, 524)), Part::Actor, L::LINE);
  art.shape(L::blob({P(252, 585), P(270, 552), P(300, 542), P(330, 552), P(348, 585), P(300, 577)}));
  art.shape(L::ellipse(258, 630, 26, 20, -20));  // paws
  art.shape(L::ellipse(342, 636, 26, 20, 20));
}

void owl(L& art) {
  // The branch it sits on stays still.
  art.shape(L::blob({P(40, 790), P(300, 768), P(620, 762), P(860, 752), P(870, 800), P(620, 812), P(300, 818),
                     P(46, 830)}),
            Part::Prop);
  art.shape(L::blob({P(760, 756), P(800, 690), P(858, 670), P(830, 730)}), Part::Prop);
  art.stroke(L::curve({P(140, 800), P(200, 796), P(240, 804)}), Part::Prop);
  // Ear tufts and the folded right wing behind the body.
  art.shape(L::polygon({P(380, 320), P(362, 205), P(460, 300)}));
  art.shape(L::polygon({P(600, 300), P(698, 205), P(680, 320)}));
  art.shape(L::blob({P(690, 420), P(748, 470), P(782, 560), P(776, 662), P(736, 724), P(690, 706)}));
  art.shape(L::ellipse(530, 530, 185, 240));  // body, its left side at x 345
  art.shape(L::ellipse(530, 608, 118, 148));  // belly
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 3 - (row == 2); ++i) {
      const double x = 475 + i * 55 + (row % 2) * 27, y = 545 + row * 58;
      art.stroke(L::curve({P(x - 20, y), P(x, y + 18), P(x + 20, y)}));
    }
  art.shape(L::circle(465, 410, 74));  // face discs
  art.shape(L::circle(595, 410, 74));
  art.shape(L::circle(468, 412, 46));  // eyes
  art.shape(L::circle(592, 412, 46));
  art.blot(L::circle(476, 418, 22));
  art.blot(L::circle(584, 418, 22));
  art.shape(L::blob({P(530, 452), P(556, 470), P(530, 514), P(504, 470)}));  // beak
  // The flapping wing: left of x 460, between y 385 and 790.
  art.shape(L::blob({P(372, 432), P(330, 440), P(280, 482), P(240, 560), P(226, 640), P(250, 712),
                     P(302, 732), P(352, 700), P(380, 620), P(386, 520)}));
  art.stroke(L::curve({P(350, 500), P(300, 560), P(276, 650)}));
  art.stroke(L::curve({P(368, 560), P(330, 620), P(316, 690)}));
  // Feet gripping the branch.
  for (double x : {470.0, 590.0}) {
    art.shape(L::ellipse(x, 772, 44, 20));
    art.stroke(L::line(P(x - 14, 762), P(x - 14, 788)));
    art.stroke(L::line(P(x + 14, 762), P(x + 14, 788)));
  }
}

}  // namespace

void reed(L& art, double x, double top, double bottom) {
  art.shape(L::rounded(x - 9, top + 60, 18, bottom - top - 60, 9), Part::Scene);
  art.shape(L::rounded(x - 22, top, 44, 120, 22), Part::Scene);
  art.shape(L::blob({P(x + 4, bottom - 50), P(x + 56, bottom - 170), P(x + 80, bottom - 270),
                     P(x + 20, bottom - 190)}),
            Part::Scene);
}

namespace {

void frog(L& art) {
  // Reeds at the water's edge, behind the pad.
  reed(art, 110, 300, 700);
  reed(art, 800, 260, 700);
  // The lily pad: the puppet draws its own pad with the colour found at (450, 815).
  std::vector<P> pad;
  for (int i = 0; i <= 60; ++i) {
    const double a = (72 + i * 330.0 / 60) * PI / 180;
    pad.push_back(P(450 + 380 * std::cos(a), 748 + 116 * std::sin(a)));
  }
  pad.push_back(P(640, 800));
  art.shape(L::polygon(pad), Part::Prop);
  art.stroke(L::curve({P(140, 770), P(190, 800), P(250, 815)}), Part::Prop);
  art.stroke(L::curve({P(40, 880), P(80, 870), P(120, 880)}), Part::Scene);
  art.stroke(L::curve({P(780, 888), P(820, 878), P(860, 888)}), Part::Scene);

  // The frog sits on the line y 780.
  art.shape(L::ellipse(285, 705, 98, 68, -18));  // hind legs
  art.shape(L::ellipse(615, 705, 98, 68, 18));
  art.shape(L::blob({P(170, 770), P(230, 752), P(320, 760), P(330, 780), P(190, 782)}));  // hind feet
  art.shape(L::blob({P(730, 770), P(670, 752), P(580, 760), P(570, 780), P(710, 782)}));
  art.shape(L::ellipse(450, 605, 190, 160));    // body
  art.shape(L::ellipse(450, 690, 105, 78));     // belly
  art.shape(L::ellipse(375, 715, 30, 55, 10));  // front legs
  art.shape(L::ellipse(525, 715, 30, 55, -10));
  art.shape(L::blob({P(318, 776), P(350, 758), P(400, 762), P(410, 780)}));  // front feet
  art.shape(L::blob({P(582, 776), P(550, 758), P(500, 762), P(490, 780)}));
  art.shape(L::circle(358, 448, 64));  // eye bumps
  art.shape(L::circle(542, 448, 64));
  art.shape(L::circle(360, 452, 38));
  art.shape(L::circle(540, 452, 38));
  art.blot(L::circle(366, 458, 18));
  art.blot(L::circle(534, 458, 18));
  art.stroke(L::curve({P(385, 548), P(450, 584), P(515, 548)}));  // smile
  art.shape(L::ellipse(320, 566, 30, 22));                        // cheeks
  art.shape(L::ellipse(580, 566, 30, 22));
  art.shape(L::circle(296, 634, 16));  // spots
  art.shape(L::circle(604, 634, 16));
}

}  // namespace

std::vector<PageDrawing> puppet_pages() {
  const QSize square(900, 900);
  return {{"rabbit", square, true, rabbit},
          {"hedgehog", square, true, hedgehog},
          {"squirrel", square, true, squirrel},
          {"owl", square, true, owl},
          {"frog", square, true, frog}};
}
