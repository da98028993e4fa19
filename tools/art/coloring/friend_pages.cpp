// Pages 6 and up: more forest friends and small scenes.
#include <cmath>

#include "pages.h"

namespace {

using P = QPointF;
using L = LineArt;
constexpr double PI = 3.14159265358979;

// Calls that name no part count as Actor. Grass and flower are Scene, which a mask pass paints
// black.
void fox(L& art) {
  grass(art, 40, 880, 220, Part::Scene);
  flower(art, 150, 860, 170, Part::Scene);
  // The tail curls round in front of the feet.
  art.shape(L::blob({P(560, 800), P(700, 760), P(800, 640), P(820, 520), P(760, 470), P(730, 560),
                     P(660, 680), P(540, 740)}));
  // The tip passes through two points of the tail, (820, 520) and (760, 470), so the two outlines
  // meet and the tip becomes a closed area of its own.
  art.shape(L::blob({P(820, 520), P(760, 470), P(790, 430), P(840, 450), P(850, 500)}));
  art.shape(
      L::blob({P(330, 820), P(300, 650), P(360, 500), P(450, 470), P(540, 500), P(600, 650), P(570, 820)}));
  art.shape(L::blob({P(400, 820), P(390, 660), P(450, 560), P(510, 660), P(500, 820)}));  // chest
  // The feet come after the body and chest and cover their lower edges.
  art.shape(L::ellipse(380, 832, 60, 28));
  art.shape(L::ellipse(520, 832, 60, 28));
  art.shape(L::polygon({P(300, 330), P(300, 140), P(410, 260)}));  // ears
  art.shape(L::polygon({P(600, 330), P(600, 140), P(490, 260)}));
  art.shape(L::polygon({P(318, 290), P(318, 190), P(380, 258)}));
  art.shape(L::polygon({P(582, 290), P(582, 190), P(520, 258)}));
  // The head follows the ears so that its paper hides their bases. The ears mirror each other
  // about x = 450: 300 pairs with 600, and 410 with 490.
  art.shape(L::blob({P(450, 225), P(590, 260), P(640, 340), P(560, 450), P(450, 530), P(340, 450),
                     P(260, 340), P(310, 260)}));
  // The muzzle shares the head's points at (560, 450) and (340, 450). Its lowest point is 2 pixels
  // above the head's, well within the 10-pixel outline, so the two chin lines merge.
  art.shape(L::blob({P(450, 360), P(540, 400), P(590, 370), P(560, 450), P(450, 528), P(340, 450),
                     P(310, 370), P(360, 400)}));  // white muzzle
  art.blot(L::ellipse(385, 345, 16, 22));
  art.blot(L::ellipse(515, 345, 16, 22));
  art.blot(L::ellipse(450, 440, 24, 16));
  art.stroke(L::curve({P(420, 478), P(450, 492), P(480, 478)}));
}

void bear(L& art) {
  // The honey pot beside the cub.
  art.shape(L::blob({P(640, 860), P(620, 740), P(650, 660), P(780, 660), P(810, 740), P(790, 860)}),
            Part::Scene);
  // The rim is drawn over the top of the pot, and the honey after it runs down across both.
  art.shape(L::rounded(630, 620, 170, 56, 20), Part::Scene);
  art.shape(L::blob({P(640, 650), P(660, 700), P(690, 690), P(710, 730), P(740, 680), P(790, 650)}),
            Part::Scene);
  art.shape(L::ellipse(120, 120, 70, 46), Part::Scene);  // a bee
  art.shape(L::ellipse(100, 76, 30, 22, -20), Part::Scene);
  art.shape(L::ellipse(142, 76, 30, 22, 20), Part::Scene);
  // Both stripes run down to the bee's lower outline, dividing the body into separate closed
  // areas.
  art.stroke(L::line(P(110, 80), P(110, 160)), Part::Scene, L::LINE);
  art.stroke(L::line(P(140, 84), P(140, 160)), Part::Scene, L::LINE);
  art.shape(L::circle(270, 190, 62));  // ears
  art.shape(L::circle(530, 190, 62));
  art.shape(L::circle(270, 194, 32));
  art.shape(L::circle(530, 194, 32));
  art.shape(L::ellipse(400, 640, 200, 215));  // body
  art.shape(L::ellipse(400, 680, 120, 140));
  // Positive degrees turn clockwise on the page, so 25 leans the top of the left arm towards the
  // body and -25 mirrors it on the right.
  art.shape(L::ellipse(240, 600, 56, 100, 25));  // arms
  art.shape(L::ellipse(560, 600, 56, 100, -25));
  art.shape(L::ellipse(300, 836, 90, 46));
  art.shape(L::ellipse(500, 836, 90, 46));
  art.shape(L::circle(300, 836, 24));
  art.shape(L::circle(500, 836, 24));
  // The head is drawn late because it overlaps both the ears and the body: it reaches down to y =
  // 485, while the body starts at 425.
  art.shape(L::ellipse(400, 320, 190, 165));  // head
  art.shape(L::ellipse(400, 390, 82, 62));
  art.blot(L::circle(330, 300, 20));
  art.blot(L::circle(470, 300, 20));
  art.blot(L::ellipse(400, 362, 30, 20));
  art.stroke(L::curve({P(370, 410), P(400, 426), P(430, 410)}));
}

void mouse(L& art) {
  mushroom(art, 640, 870, 260, Part::Scene);
  grass(art, 60, 880, 200, Part::Scene);
  // A stroke has no inside, so the tail is all ink and offers no area to colour.
  art.stroke(L::curve({P(200, 780), P(110, 760), P(70, 690), P(100, 620)}), Part::Actor, L::LINE);  // tail
  art.shape(L::ellipse(330, 700, 150, 130));                                                        // body
  art.shape(L::ellipse(310, 730, 80, 80));
  art.shape(L::ellipse(250, 830, 60, 24));
  art.shape(L::ellipse(400, 830, 60, 24));
  art.shape(L::circle(200, 380, 90));  // ears
  art.shape(L::circle(460, 380, 90));
  art.shape(L::circle(200, 384, 52));
  art.shape(L::circle(460, 384, 52));
  art.shape(L::ellipse(330, 500, 150, 130));  // head
  art.blot(L::circle(280, 480, 16));
  art.blot(L::circle(380, 480, 16));
  // Made with shape() rather than blot(), the nose keeps a paper inside that can be coloured.
  art.shape(L::circle(330, 540, 24));  // nose
  // The upper whiskers end at x = 210 and 450, short of the head's edge at about 182 and 478 on
  // that height, so they cut off no part of the face.
  art.stroke(L::line(P(300, 545), P(210, 520)));
  art.stroke(L::line(P(300, 560), P(214, 580)));
  art.stroke(L::line(P(360, 545), P(450, 520)));
  art.stroke(L::line(P(360, 560), P(446, 580)));
  // A piece of cheese in its paws.
  art.shape(L::polygon({P(250, 640), P(420, 610), P(420, 700), P(250, 700)}));
  // The holes must follow the cheese, whose paper would otherwise cover them.
  art.shape(L::circle(300, 670, 16));
  art.shape(L::circle(380, 650, 19));
}

void snail(L& art) {
  art.shape(L::ellipse(450, 845, 420, 42), Part::Scene);
  mushroom(art, 78, 792, 88, Part::Scene);
  art.shape(L::circle(140, 150, 70), Part::Scene);
  // Body, then the shell as rings on it.
  art.shape(L::blob({P(90, 800), P(160, 760), P(560, 740), P(640, 640), P(690, 560), P(760, 560), P(770, 660),
                     P(700, 790), P(560, 820), P(120, 825)}));
  art.stroke(L::curve({P(700, 570), P(690, 470), P(660, 420)}), Part::Actor, L::LINE);
  art.stroke(L::curve({P(740, 565), P(760, 470), P(790, 420)}), Part::Actor, L::LINE);
  // These circles come after the stalks and hide their ends at (660, 420) and (790, 420).
  art.shape(L::circle(656, 412, 20));
  art.shape(L::circle(794, 412, 20));
  art.blot(L::circle(705, 610, 13));
  art.blot(L::circle(748, 610, 13));
  art.stroke(L::curve({P(700, 660), P(726, 676), P(752, 660)}));
  // The rings go from largest to smallest, as a later larger one would cover the rest. Each fits
  // inside the one before: the second centre is about 22 pixels off, and 22 + 140 stays below 200.
  art.shape(L::circle(360, 570, 200));
  art.shape(L::circle(380, 580, 140));
  art.shape(L::circle(400, 590, 84));
  art.shape(L::circle(412, 596, 34));
}

void butterfly(L& art) {
  flower(art, 150, 880, 200, Part::Scene);
  flower(art, 750, 880, 240, Part::Scene);
  grass(art, 330, 885, 240, Part::Scene);
  // Wings: big upper pair, small lower pair, each with a spot.
  art.shape(L::blob({P(440, 380), P(330, 180), P(180, 150), P(130, 260), P(210, 380), P(440, 430)}));
  // The right side mirrors the left with x replaced by 900 - x, so 330 becomes 570. A change to
  // one wing needs the same change in the other.
  art.shape(L::blob({P(460, 380), P(570, 180), P(720, 150), P(770, 260), P(690, 380), P(460, 430)}));
  art.shape(L::blob({P(440, 440), P(250, 440), P(200, 560), P(280, 640), P(420, 560)}));
  art.shape(L::blob({P(460, 440), P(650, 440), P(700, 560), P(620, 640), P(480, 560)}));
  art.shape(L::circle(250, 270, 46));
  art.shape(L::circle(650, 270, 46));
  art.shape(L::circle(300, 530, 34));
  art.shape(L::circle(600, 530, 34));
  // The body spans x 420 to 480 and covers the inner wing edges at 440 and 460, so it has to come
  // after the wings.
  art.shape(L::ellipse(450, 470, 30, 130));
  art.shape(L::circle(450, 320, 42));
  art.stroke(L::curve({P(435, 285), P(410, 220), P(380, 200)}), Part::Actor, L::LINE);
  art.stroke(L::curve({P(465, 285), P(490, 220), P(520, 200)}), Part::Actor, L::LINE);
  art.shape(L::circle(376, 196, 16));
  art.shape(L::circle(524, 196, 16));
  art.blot(L::circle(436, 316, 8));
  art.blot(L::circle(464, 316, 8));
}

void bird(L& art) {
  art.shape(L::polygon({P(40, 700), P(400, 682), P(860, 648), P(866, 692), P(400, 730), P(46, 748)}),
            Part::Scene);
  // Both leaves use one outline shifted by x; the first runs from x = 140 to 250.
  for (double x : {140.0, 700.0})
    art.shape(L::blob({P(x, 690), P(x + 40, 610), P(x + 110, 590), P(x + 70, 660)}), Part::Scene);
  art.shape(L::blob({P(560, 500), P(760, 420), P(800, 470), P(620, 560)}));  // tail
  // Drawn over the tail, the body hides the end that starts at (560, 500).
  art.shape(L::ellipse(440, 480, 190, 160));
  art.shape(L::ellipse(420, 540, 110, 90));                                               // breast
  art.shape(L::blob({P(430, 440), P(560, 430), P(640, 500), P(540, 560), P(450, 520)}));  // wing
  art.shape(L::circle(300, 360, 110));                                                    // head
  art.shape(L::polygon({P(200, 340), P(140, 370), P(206, 396)}));                         // beak
  art.blot(L::circle(270, 340, 18));
  art.shape(L::circle(330, 410, 24));
  // The legs end just below the branch's upper edge, which is at about y = 683 under the first and
  // 676 under the second, so the bird stands on it.
  art.stroke(L::line(P(400, 630), P(380, 690)), Part::Actor, L::LINE);
  art.stroke(L::line(P(470, 630), P(480, 686)), Part::Actor, L::LINE);
  art.shape(L::circle(720, 200, 70), Part::Scene);  // the sun
  for (int i = 0; i < 8; ++i) {
    // Rays are 45 degrees apart and run from 95 to 135 pixels from the sun's centre. For i = 0
    // that is (815, 200) to (855, 200). They start clear of the disc's radius of 70, so they close
    // off no area.
    const double a = i * PI / 4;
    art.stroke(L::line(P(720 + 95 * std::cos(a), 200 + 95 * std::sin(a)),
                       P(720 + 135 * std::cos(a), 200 + 135 * std::sin(a))),
               Part::Scene, L::LINE);
  }
}

// Every call here names Part::Scene, the helpers included, so the page has no Actor or Prop
// pixels.
void house(L& art) {
  // A wide scene: a little house by a fir tree, the sun and a cloud.
  art.shape(L::polygon({P(24, 606), P(260, 576), P(520, 566), P(800, 580), P(1040, 560), P(1254, 566),
                        P(1254, 694), P(24, 694)}),
            Part::Scene);
  art.shape(L::circle(1120, 130, 70), Part::Scene);
  art.shape(L::blob({P(180, 170), P(230, 110), P(300, 100), P(360, 130), P(420, 120), P(460, 170),
                     P(420, 210), P(210, 210)}),
            Part::Scene);
  art.shape(L::rounded(480, 330, 360, 280, 8), Part::Scene);
  art.shape(L::polygon({P(450, 340), P(660, 170), P(870, 340)}), Part::Scene);
  art.shape(L::rounded(720, 180, 50, 110, 6), Part::Scene);  // chimney
  // The roof is drawn again to cover the chimney's foot, which reaches down to y = 290, so the
  // chimney seems to rise from behind the slope.
  art.shape(L::polygon({P(450, 340), P(660, 170), P(870, 340)}), Part::Scene);
  art.shape(L::rounded(610, 450, 100, 160, 40), Part::Scene);  // door
  art.blot(L::circle(690, 535, 10), Part::Scene);
  art.shape(L::rounded(520, 390, 70, 70, 8), Part::Scene);
  art.shape(L::rounded(740, 390, 70, 70, 8), Part::Scene);
  // Each bar runs the full height of its window, from y = 390 to 460, and meets the outline at
  // both ends, which splits the window into two areas.
  art.stroke(L::line(P(555, 390), P(555, 460)), Part::Scene);
  art.stroke(L::line(P(775, 390), P(775, 460)), Part::Scene);
  art.shape(L::rounded(1010, 520, 60, 110, 8), Part::Scene);  // fir trunk
  // The tiers go from bottom to top, each hiding the tip of the one below: the first peaks at y =
  // 400, and the second has its base at 440.
  art.shape(L::polygon({P(920, 540), P(1040, 400), P(1160, 540)}), Part::Scene);
  art.shape(L::polygon({P(940, 440), P(1040, 310), P(1140, 440)}), Part::Scene);
  art.shape(L::polygon({P(965, 340), P(1040, 220), P(1115, 340)}), Part::Scene);
  mushroom(art, 200, 640, 110, Part::Scene);
  flower(art, 360, 650, 120, Part::Scene);
  grass(art, 880, 660, 140, Part::Scene);
}

}  // namespace

// The last flag asks for the inset that main.cpp applies. On a 900-pixel page the scale is (756 -
// 20) / 900, about 0.818, so x = 0 lands at 82, inside the 72 pixels cut from each side.
// Coordinates above are those before this shrinking.
std::vector<PageDrawing> friend_pages() {
  const QSize square(900, 900);
  // Living pages: the whole drawing stays inside the columns the cut-out keeps.
  return {{"fox", square, false, fox, true},
          {"bear", square, false, bear, true},
          {"mouse", square, false, mouse, true},
          {"snail", square, false, snail, true},
          {"butterfly", square, false, butterfly, true},
          {"bird", square, false, bird, true},
          {"house", QSize(1280, 720), false, house, true}};
}
