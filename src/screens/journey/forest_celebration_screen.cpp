/*
 * Shows the party after a finished story: a title panel, the friends around a picnic cloth and the
 * button that leads on to the meadow. ready() clears the journey's follow-up flag before the base
 * class goes on, build() places the items and speaks the thanks, and process() keeps the friends
 * swaying. The friends list links the last two: build() refills it and sway() turns its pictures.
 */
#include "screens/journey/forest_celebration_screen.h"

#include <QtMath>

#include "engine/app.h"
#include "engine/screen_host.h"
#include "kit/button.h"
#include "kit/forest_props.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/stage_item.h"
#include "services/forest_journey.h"
#include "services/voice_manager.h"

namespace {
const QColor PAPER("#fff8e6");
const QColor SOFT_INK("#4f6f61");
const QColor GIFT_COLOR("#f0d177");
constexpr double GIFT_FONT = 32;
// Where the picnic cloth's middle stands; the friends gather behind it.
constexpr QPointF PICNIC_CENTRE{836, 690};
constexpr double PICNIC_CLOTH_MIDDLE_X = 125;  // of the cloth's own drawing
constexpr double PICNIC_CLOTH_HEIGHT = 140;
// Matched to FRIENDS by position, so the two lists must keep the same order. Both rows are
// symmetric about x = 836, the middle of the cloth.
const QList<QRectF> FRIEND_RECTS = {
    // back row, a little smaller
    {470, 236, 180, 180},
    {746, 216, 180, 180},
    {1022, 236, 180, 180},
    // front row, beside and behind the cloth
    {330, 430, 210, 210},
    {731, 400, 210, 210},
    {1132, 430, 210, 210},
};
}  // namespace

ForestCelebrationScreen::ForestCelebrationScreen(App& app) : JourneyScreen(app, SCENE) {}

QString ForestCelebrationScreen::title_text() const {
  const WorldState::Story* story = app().journey().current_story();
  // Without a current story the name is left empty and the rest of the title stays.
  return tr("%1 — готово!").arg(story ? story->shown_title() : QString());
}

Screen::HelpTarget ForestCelebrationScreen::highlight_target() const { return {gift_button, {}}; }

void ForestCelebrationScreen::ready() {
  // The story's follow-up ends here: next time the adventure shows the story cards.
  app().journey().story_advanced = false;
  // If the flag stayed set with no active story, the adventure's ready() would send the child
  // straight back here.
  JourneyScreen::ready();
}

void ForestCelebrationScreen::build() {
  const QRectF box(336, 28, 1000, 168);
  auto* paper = ForestUI::panel(content(), box, PAPER);
  paper->setObjectName("CelebrationPanel");
  auto* title =
      ForestUI::label(paper, title_text(), QRectF(box.left() + 20, box.top() + 18, box.width() - 40, 74), 48);
  title->setObjectName("CelebrationTitle");
  title->set_font(GameFont::game(48, true));
  auto* line = ForestUI::label(paper, tr(qUtf8Printable(LINE)),
                               QRectF(box.left() + 20, box.top() + 98, box.width() - 40, 50), 30, SOFT_INK);
  line->setObjectName("CelebrationLine");

  // Drops the pointers of an earlier build, so that sway() turns only the pictures made below.
  friends.clear();
  for (int i = 0; i < FRIENDS.size(); ++i) {
    const QRectF rect = FRIEND_RECTS.value(i);
    auto* picture = ForestUI::picture(content(), FRIENDS.at(i), rect);
    picture->setObjectName(QString("Friend_%1").arg(i));
    // Rotation turns about this point; without it a friend would swing around the item's origin
    // instead of rocking in place.
    picture->setTransformOriginPoint(rect.center());
    friends.append(picture);
  }

  // Drawn after the friends, so the front row sits behind the cloth.
  auto* picnic = new ForestProps("picnic", content());
  picnic->setObjectName("CelebrationPicnic");
  picnic->setScale(PICNIC_SCALE);
  // Scaling works from the item's origin, so the offset to the cloth's middle is scaled as well.
  // At a scale of 2, for example, the item would stand at (836 - 250, 690 - 140) = (586, 550).
  picnic->setPos(PICNIC_CENTRE - QPointF(PICNIC_CLOTH_MIDDLE_X, PICNIC_CLOTH_HEIGHT / 2) * PICNIC_SCALE);

  gift_button = ForestUI::button(
      content(), tr(qUtf8Printable(CHOOSE_GIFT)), QRectF(486, 812, 700, 104),
      [this] { app().host().change_to(MEADOW_SCENE); }, GIFT_COLOR, GIFT_FONT);
  gift_button->setObjectName("ChooseGiftButton");
  // Sets the starting angles at once, so the friends do not jump from upright on the first frame.
  sway();

  app().voice().say(this, tr(qUtf8Printable(THANKS)));
}

void ForestCelebrationScreen::process(double dt) {
  elapsed += dt;
  sway();
}

void ForestCelebrationScreen::sway() {
  for (int i = 0; i < friends.size(); ++i)
    if (Picture* picture = friends.at(i))
      picture->setRotation(qRadiansToDegrees(SWAY_ANGLE * std::sin(SWAY_SPEED * elapsed + i)));
}
