/*
 * Builds the adventure screen from the journey's state: story cards when no story is active, else
 * the active story's panel with its step trail. ready() first checks whether a story has just
 * ended, and then leaves for the celebration without building. The buttons act on the journey or
 * the screen host, and the choices that stay on this screen call rebuild() after changing the
 * journey. target_button is set during the build for the help to point at.
 */
#include "screens/journey/forest_adventure_screen.h"

#include "engine/app.h"
#include "engine/frame_loop.h"
#include "engine/game_registry.h"
#include "engine/screen_host.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/stage_item.h"
#include "services/forest_journey.h"
#include "services/voice_manager.h"

namespace {
const QColor HUB_COLOR("#f3d27c");
const QColor MEADOW_COLOR("#b9d98c");
const QColor START_COLOR("#e6c87b");
const QColor HELP_FRIENDS_COLOR("#a5ca75");
const QColor OTHER_STORY_COLOR("#f4d58a");
const QColor INDEPENDENT_COLOR("#efd785");
const QColor CARD_PAPER("#fff8e6");
const QColor DONE_INK("#3f7f3a");
const QColor SOFT_INK("#4f6f61");
// Three cards and two gaps take 3 * 480 + 2 * 40 = 1520, so a row starting at 76 is centred on x =
// 836, like the story panel and its buttons. A new width, gap or number of stories needs a new
// CARDS_LEFT.
constexpr double CARD_WIDTH = 480;
constexpr double CARD_HEIGHT = 620;
constexpr double CARD_GAP = 40;
constexpr double CARDS_LEFT = 76;
constexpr double CARDS_TOP = 150;
constexpr double HELP_FRIENDS_FONT = 32;
const QColor STEP_DONE("#cfe6a8");
const QColor STEP_CURRENT("#f3d27c");
const QColor STEP_NEXT("#f1ead2");
constexpr double STEP_SIZE = 96;
constexpr double STEP_GAP = 16;
constexpr double STEP_NEXT_OPACITY = 0.55;
}  // namespace

ForestAdventureScreen::ForestAdventureScreen(App& app) : JourneyScreen(app, SCENE) {}

// The count goes in as tr()'s number: it replaces %n and lets a loaded translation choose the word
// form.
QString ForestAdventureScreen::good_deeds(int count) { return tr("%n добрых дел", nullptr, count); }

QString ForestAdventureScreen::story_line(int story, const QList<int>& completed_stories) {
  // The text constants are only marked for translation where they are declared; tr() looks them up
  // here, at the time of use, in the language then loaded.
  if (completed_stories.contains(story)) return tr(qUtf8Printable(STORY_DONE));
  // An index outside the story list gives an empty line instead of reading past the list.
  if (story < 0 || story >= WorldState::STORIES.size()) return {};
  return good_deeds(int(WorldState::STORIES.at(story).games.size()));
}

void ForestAdventureScreen::ready() {
  const ForestJourney& journey = app().journey();
  // A story has just been finished: the celebration comes first, and nothing is built here.
  passing_on = journey.story_advanced && !journey.active;
  if (passing_on) {
    // Left to the frame loop, so that the screen is not changed from inside its own ready().
    app().loop().defer(this, [this] { app().host().change_to(CELEBRATION_SCENE); });
    return;
  }
  JourneyScreen::ready();
}

QString ForestAdventureScreen::_direct_game_scene() const {
  // Set only by ready(), so before that, and on an ordinary visit, this is empty.
  return passing_on ? CELEBRATION_SCENE : QString();
}

QString ForestAdventureScreen::current_task() const {
  const ForestJourney& journey = app().journey();
  if (journey.active) {
    const WorldState::Story* story = journey.current_story();
    // A step outside the task list, such as one equal to its size, has no task to speak and falls
    // through to the empty text.
    if (story && journey.step >= 0 && journey.step < story->tasks.size())
      return story->shown_task(journey.step);
    return {};
  }
  // Between stories the party line is spoken once at least one story is completed; before that
  // there is nothing to say.
  return journey.completed_stories.isEmpty() ? QString() : tr(qUtf8Printable(PARTY_SPOKEN));
}

Screen::HelpTarget ForestAdventureScreen::highlight_target() const { return {target_button, {}}; }

void ForestAdventureScreen::build() {
  build_top_bar();
  if (app().journey().active)
    build_active_story();
  else
    build_story_cards();
  build_independent_offer();
  // Comes last and belongs to the build, so a rebuild after a choice also speaks the task that now
  // applies.
  if (const QString task = current_task(); !task.isEmpty()) app().voice().say(this, task);
}

void ForestAdventureScreen::build_top_bar() {
  hub_button(HUB_COLOR);
  auto* title = ForestUI::label(content(), tr(qUtf8Printable(TITLE)), QRectF(300, 28, 1072, 84), 50);
  title->setObjectName("AdventureTitle");
  title->set_font(GameFont::game(50, true));
  title->set_outline(CARD_PAPER, 6);
  Button* meadow = ForestUI::button(
      content(), tr("Моя поляна"), QRectF(1402, 28, 240, 84),
      [this] { app().host().change_to(MEADOW_SCENE); }, MEADOW_COLOR, 28);
  meadow->setObjectName("MeadowButton");
}

void ForestAdventureScreen::build_story_cards() {
  const ForestJourney& journey = app().journey();
  // Forgets the button of the previous build, so that the search below starts afresh.
  target_button = nullptr;
  Button* first = nullptr;
  for (int i = 0; i < WorldState::STORIES.size(); ++i) {
    const WorldState::Story& story = WorldState::STORIES.at(i);
    const bool done = journey.completed_stories.contains(i);
    // Left edges are 76, 596 and 1116. The rectangles of the card's children below start from this
    // one too: they are in the same units as the card, not relative to its corner.
    const QRectF card(CARDS_LEFT + i * (CARD_WIDTH + CARD_GAP), CARDS_TOP, CARD_WIDTH, CARD_HEIGHT);
    auto* paper = ForestUI::panel(content(), card, CARD_PAPER);
    paper->setObjectName(QString("StoryCard_%1").arg(i));
    paper->setProperty("state", done ? "completed" : "open");

    // value() gives an empty path for a story without a picture of its own, where at() would fail.
    auto* picture = ForestUI::picture(paper, STORY_PICTURES.value(i),
                                      QRectF(card.left() + 30, card.top() + 26, CARD_WIDTH - 60, 290));
    picture->setObjectName(QString("StoryPicture_%1").arg(i));
    auto* title = ForestUI::label(paper, story.shown_title(),
                                  QRectF(card.left() + 16, card.top() + 332, CARD_WIDTH - 32, 64), 38);
    title->setObjectName(QString("StoryTitle_%1").arg(i));
    title->set_font(GameFont::game(38, true));
    auto* line = ForestUI::label(paper, story_line(i, journey.completed_stories),
                                 QRectF(card.left() + 16, card.top() + 400, CARD_WIDTH - 32, 56), 30,
                                 done ? DONE_INK : SOFT_INK);
    line->setObjectName(QString("StoryLine_%1").arg(i));
    line->set_font(GameFont::game(30, done));

    Button* start = ForestUI::button(
        paper, tr(qUtf8Printable(START_STORY)),
        QRectF(card.left() + 60, card.bottom() - 130, CARD_WIDTH - 120, 96),
        [this, i] {
          // The journey has to change first, since build() chooses between the cards and the story
          // panel by its active flag.
          app().journey().start_story(i);
          rebuild();
        },
        START_COLOR, 30);
    start->setObjectName(QString("StartStory_%1").arg(i));
    if (!first) first = start;
    // The help lights the first story still to play.
    if (!target_button && !done) target_button = start;
  }
  // With all stories completed, the help points at the first card.
  if (!target_button) target_button = first;
}

void ForestAdventureScreen::build_active_story() {
  const ForestJourney& journey = app().journey();
  const WorldState::Story* story = journey.current_story();
  if (!story) return;
  const int steps = int(story->games.size());
  // The upper limit is steps itself, not steps - 1: at that value all trail boxes count as done
  // and none is current.
  const int step = std::clamp(journey.step, 0, steps);

  const QRectF box(236, 150, 1200, 440);
  auto* paper = ForestUI::panel(content(), box, CARD_PAPER);
  paper->setObjectName("StoryPanel");
  auto* picture = ForestUI::picture(paper, STORY_PICTURES.value(journey.story),
                                    QRectF(box.left() + 36, box.top() + 40, 360, 360));
  picture->setObjectName("StoryPanelPicture");
  // The text column runs from 666 to 1400, which leaves the same margin of 36 on the right of the
  // panel as the picture has on its left.
  const double text_left = box.left() + 430, text_width = box.width() - 466;
  auto* title =
      ForestUI::label(paper, story->shown_title(), QRectF(text_left, box.top() + 24, text_width, 64), 44);
  title->setObjectName("StoryPanelTitle");
  title->set_font(GameFont::game(44, true));
  auto* task =
      ForestUI::label(paper, story->shown_task(step), QRectF(text_left, box.top() + 92, text_width, 140), 40);
  task->setObjectName("StoryTask");
  task->set_font(GameFont::game(40, true));
  build_step_trail(paper, *story, step, QRectF(text_left, box.top() + 246, text_width, STEP_SIZE));
  // Counts finished steps, not the one being played: on the third of six games it reads "2 / 6".
  auto* progress = ForestUI::label(paper, QString("%1 / %2").arg(step).arg(steps),
                                   QRectF(text_left, box.top() + 356, text_width, 60), 36, SOFT_INK);
  progress->setObjectName("StoryProgress");
  progress->set_font(GameFont::game(36, true));

  target_button = ForestUI::button(
      content(), tr(qUtf8Printable(HELP_FRIENDS)), QRectF(561, 626, 550, 112),
      [this] { app().journey().continue_story(); }, HELP_FRIENDS_COLOR, HELP_FRIENDS_FONT);
  target_button->setObjectName("HelpFriendsButton");
  Button* other = ForestUI::button(
      content(), tr(qUtf8Printable(OTHER_STORY)), QRectF(611, 770, 450, 84),
      [this] {
        ForestJourney& journey = app().journey();
        journey.active = false;
        // The step just done is no longer followed up: the next visit must not take the
        // story it left for a finished one and celebrate it.
        journey.story_advanced = false;
        journey.save();
        rebuild();
      },
      OTHER_STORY_COLOR, 27);
  other->setObjectName("OtherStoryButton");
}

// One small picture per step, so a child who cannot read sees the way: the games done
// are green with a tick, the one to play now is gold.
void ForestAdventureScreen::build_step_trail(QGraphicsItem* parent, const WorldState::Story& story, int step,
                                             const QRectF& row) {
  const int steps = int(story.games.size());
  // Six boxes take 6 * 96 + 5 * 16 = 656 of the row's 734. Seven would need 768 and stick out at
  // both ends, because the trail is centred on the row.
  const double width = steps * STEP_SIZE + (steps - 1) * STEP_GAP;
  double left = row.center().x() - width / 2;
  for (int i = 0; i < steps; ++i) {
    const QString state = i < step ? "done" : i == step ? "current" : "next";
    const QRectF rect(left, row.top(), STEP_SIZE, STEP_SIZE);
    auto* box = ForestUI::panel(parent, rect, i < step ? STEP_DONE : i == step ? STEP_CURRENT : STEP_NEXT);
    box->setObjectName(QString("StoryStep_%1").arg(i));
    box->setProperty("state", state);
    // A game id the registry does not know still gets its box, with an empty picture path, so the
    // trail keeps its length.
    const GameInfo* game = GameRegistry::by_id(story.games.at(i));
    auto* picture =
        ForestUI::picture(box, game ? game->icon_path : QString(), rect.adjusted(10, 10, -10, -10));
    // Only the picture fades; the box behind it keeps its full colour.
    if (i > step) picture->setOpacity(STEP_NEXT_OPACITY);
    if (i < step) {
      // The tick hangs over the corner on purpose, 6 units past the right edge and 8 above the
      // top.
      auto* tick = ForestUI::label(box, "✓", QRectF(rect.right() - 38, rect.top() - 8, 44, 44), 32, DONE_INK);
      tick->set_font(GameFont::game(32, true));
      tick->set_outline(CARD_PAPER, 5);
    }
    left += STEP_SIZE + STEP_GAP;
  }
}

void ForestAdventureScreen::build_independent_offer() {
  // The offer stands at the lower right, clear of the cards and of the story's buttons, so it can
  // join either view.
  if (!app().journey().suggest_harder) return;
  Button* offer = ForestUI::button(
      content(), tr(qUtf8Printable(TRY_INDEPENDENT)), QRectF(1172, 814, 470, 96),
      [this] {
        ForestJourney& journey = app().journey();
        journey.mode = WorldState::INDEPENDENT;
        // Taking the offer clears it, and saving before the screen changes keeps both the new mode
        // and the cleared offer.
        journey.suggest_harder = false;
        journey.save();
        app().host().change_to(OPTIONS_SCENE);
      },
      INDEPENDENT_COLOR, 26);
  offer->setObjectName("TryIndependentButton");
}
