// The "Продолжить историю ›" button that the journey puts over a finished level.
#include <QGraphicsObject>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QtTest>
#include <memory>

#include "engine/app.h"
#include "engine/screen.h"
#include "engine/screen_host.h"
#include "kit/button.h"
#include "services/forest_journey.h"
#include "support/test_app.h"

namespace {

// An empty element that, like a modal card, takes every touch that reaches it.
class Box : public QGraphicsObject {
 public:
  // Left clicks and touches are accepted here so that a press meant for something above the box
  // would be caught and counted if that item did not take it first.
  explicit Box(QGraphicsItem* parent, const QRectF& rect) : QGraphicsObject(parent), area(rect) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
  }
  QRectF boundingRect() const override { return area; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
  // Counts the presses that got as far as this box, which lets a test show that a tap went to the
  // button instead.
  int presses = 0;

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
    ++presses;
    // An accepted press stops here and is not offered to the items underneath.
    event->accept();
  }

 private:
  QRectF area;
};

}  // namespace

// A game screen with a stage, a completion overlay, a completion panel and a puppet view,
// all hidden at first.
class CardScreen : public Screen {
  Q_OBJECT
  Q_PROPERTY(QGraphicsObject* puppet_view READ puppet_view)

 public:
  CardScreen(App& app, const QString& name, bool with_stage) : Screen(app, name) {
    root = new Box(nullptr, QRectF(0, 0, 1672, 941));
    // The stage itself takes no presses, only the cards on it do.
    root->setAcceptedMouseButtons(Qt::NoButton);
    root->setScale(0.5);  // fitted into the test window of 836 x 471
    // The scene takes ownership of root, and root owns the boxes made with it as parent, so
    // nothing here is deleted by hand.
    scene()->addItem(root);
    overlay = new Box(root, QRectF(0, 0, 1672, 941));
    // The highest of the three cards; a button on the same stage has to go above 50 to be seen.
    overlay->setZValue(50);
    panel = new Box(root, QRectF(491, 280, 690, 380));
    puppet = new Box(root, QRectF(300, 100, 600, 600));
    // The cast gives the list one element type: overlay is a Box pointer, while the other two are
    // held as QGraphicsObject.
    for (QGraphicsObject* item : {static_cast<QGraphicsObject*>(overlay), panel, puppet}) item->hide();
    if (!with_stage) root_is_stage = false;
  }

  // Without a stage the screen still has its root and cards; the journey is only told that there
  // is nothing to put a button on.
  QGraphicsObject* stage() const override { return root_is_stage ? root : nullptr; }
  QGraphicsObject* complete_overlay() const override { return overlay; }
  QGraphicsObject* complete_panel() const override { return panel; }
  // Not an override like the three above, so code that knows only Screen reads it through the
  // property of the same name.
  QGraphicsObject* puppet_view() const { return puppet; }

  QGraphicsObject* root = nullptr;
  Box* overlay = nullptr;
  QGraphicsObject* panel = nullptr;
  QGraphicsObject* puppet = nullptr;
  bool root_is_stage = true;
};

class TestForestJourneyStoryButton : public QObject {
  Q_OBJECT

  std::unique_ptr<TestApp> test;
  // Points into test and is cleared before test is reset, so it is never left hanging.
  App* app = nullptr;

  ForestJourney& journey() { return app->journey(); }
  CardScreen* screen() { return qobject_cast<CardScreen*>(app->host().current()); }
  void frames(int count = 3) { test->advance(count * FrameLoop::STEP); }

  // items() lists hidden items too, so this counts the buttons that exist. test->control, used
  // further down, finds nothing while the button is hidden, so it answers whether the button
  // shows.
  QList<Button*> story_buttons() {
    QList<Button*> found;
    for (QGraphicsItem* item : screen()->scene()->items()) {
      auto* button = qobject_cast<Button*>(item->toGraphicsObject());
      if (button && button->objectName() == "ContinueStory") found << button;
    }
    return found;
  }

  // A step of the picnic story is done on the search screen.
  void finish_a_story_step() {
    // Search is the first game of story 0, so one report moves the story and sets story_advanced,
    // the condition for the button.
    journey().start_story(0);
    journey().finished("search", 4);
    QVERIFY(journey().story_advanced);
  }

 private slots:
  void init() {
    // Small enough for the offscreen screen, so a tap finds its window.
    test = std::make_unique<TestApp>(QStringList{"--window-size=836x471"});
    app = &test->app();
    // The lambda captures name by value because it is called later, when the loop variable is
    // gone.
    for (const QString& name : {QString("tests/card"), QString("tests/other_card")}) {
      app->host().register_screen(name,
                                  [name](App& a) { return std::make_unique<CardScreen>(a, name, true); });
    }
    app->host().register_screen(
        "tests/no_stage", [](App& a) { return std::make_unique<CardScreen>(a, "tests/no_stage", false); });
    // The adventure is registered as a plain card screen as well, so the press test can arrive
    // there and screen() keeps working.
    app->host().register_screen(ForestJourney::ADVENTURE_SCENE, [](App& a) {
      return std::make_unique<CardScreen>(a, ForestJourney::ADVENTURE_SCENE, true);
    });
    app->host().change_now("tests/card");
  }

  void cleanup() {
    app = nullptr;
    test.reset();
  }

  void the_button_shows_over_any_visible_completion_element_data() {
    QTest::addColumn<QString>("element");
    QTest::newRow("completion overlay") << "overlay";
    QTest::newRow("completion panel") << "panel";
    QTest::newRow("puppet view") << "puppet";
  }
  void the_button_shows_over_any_visible_completion_element() {
    QFETCH(QString, element);
    // The story step alone is not enough: the button needs a visible completion element too. The
    // check before show() makes sure that it is the element that brings it.
    finish_a_story_step();
    frames();
    QVERIFY(story_buttons().isEmpty());  // nothing is finished on screen yet

    CardScreen* s = screen();
    (element == "overlay" ? s->overlay : element == "panel" ? s->panel : s->puppet)->show();
    frames();
    const QList<Button*> buttons = story_buttons();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons[0]->text(), QString("Продолжить историю ›"));
    // As a child of the stage the button shares its scale. Stacking order is decided among
    // children of one parent, so being above each sibling is what puts it on top.
    QCOMPARE(buttons[0]->parentItem(), s->root);
    for (QGraphicsItem* sibling : s->root->childItems())
      if (sibling != buttons[0]) QVERIFY(buttons[0]->zValue() > sibling->zValue());
    QCOMPARE(journey().story_button(), buttons[0]);
  }

  void no_button_without_a_story_step_just_done() {
    journey().start_story(0);
    // Story 0 waits for search, so treat leaves story_advanced unset and the visible overlay
    // brings nothing.
    journey().finished("treat", 1);  // not the step's game
    screen()->overlay->show();
    frames();
    QVERIFY(story_buttons().isEmpty());
  }

  void the_button_is_added_once() {
    finish_a_story_step();
    screen()->overlay->show();
    // Many frames with the overlay up, then a hide and a show: neither may add a second button.
    frames(30);
    screen()->overlay->hide();
    frames();
    screen()->overlay->show();
    frames();
    QCOMPARE(story_buttons().size(), 1);
  }

  void the_button_hides_with_its_card_and_comes_back_with_the_next() {
    finish_a_story_step();
    screen()->overlay->show();
    frames();
    QVERIFY(test->control("ContinueStory"));
    screen()->overlay->hide();  // the next level starts on the same screen
    frames();
    QVERIFY(!test->control("ContinueStory"));
    // The card that returns is a different element on purpose: the button follows whichever
    // completion element is visible.
    screen()->panel->show();
    frames();
    QVERIFY(test->control("ContinueStory"));
  }

  void a_screen_without_a_stage_gets_no_button() {
    app->host().change_now("tests/no_stage");
    finish_a_story_step();
    screen()->overlay->show();
    frames();
    QVERIFY(story_buttons().isEmpty());
    QVERIFY(!journey().story_button());
  }

  void pressing_the_button_opens_the_adventure() {
    finish_a_story_step();
    screen()->overlay->show();
    frames();
    // A tap lands on the button, not on the card that takes every other touch.
    QVERIFY(test->press("ContinueStory"));
    // Read before the next frames, because the change of screen replaces the one that screen()
    // returns.
    QCOMPARE(screen()->overlay->presses, 0);
    frames();
    QCOMPARE(app->host().current_name(), QString(ForestJourney::ADVENTURE_SCENE));
  }

  void the_next_screen_gets_a_button_of_its_own() {
    finish_a_story_step();
    screen()->overlay->show();
    frames();
    QCOMPARE(story_buttons().size(), 1);

    app->host().change_to("tests/other_card");
    frames();
    QCOMPARE(app->host().current_name(), QString("tests/other_card"));
    // The old button went with its screen, so the journey must not go on holding it. The story
    // step is still waiting, which is why the new screen gets a button as soon as its panel shows.
    QVERIFY(!journey().story_button());
    screen()->panel->show();
    frames();
    QCOMPARE(story_buttons().size(), 1);
  }
};

QTEST_MAIN(TestForestJourneyStoryButton)
#include "test_forest_journey_story_button.moc"
