/*
 * Checks how a finished story leads from the adventure screen to the celebration, and what the
 * celebration shows and does. The way there depends on two journey fields together: story_advanced
 * says that a step was just finished, and active says whether the story still goes on. The
 * adventure screen passes on when the first is set and the second is not, and the flag is used up
 * on the way, so a later visit shows the cards. The sway of the friends is compared with a formula
 * over the screen's own clock.
 */
#include <QTest>
#include <QtMath>

#include "engine/screen_host.h"
#include "kit/picture.h"
#include "screens/journey/forest_adventure_screen.h"
#include "screens/journey/forest_celebration_screen.h"
#include "services/forest_journey.h"
#include "speech_platform.h"
#include "test_app.h"

namespace {

struct Fixture {
  // Declared before app, whose initialiser takes its address.
  FakeSpeechEngine* speech = nullptr;
  TestApp app{QStringList{"--window-size=800x450"}, with_speech(&speech)};

  ForestJourney& journey() { return app->journey(); }
  // Plays every step of a story as the progress store reports them.
  void finish_story(int index) {
    journey().start_story(index);
    // The games are reported in the story's own order, one per step; the last one ends the story
    // and clears active.
    for (const QString& game : WorldState::STORIES.at(index).games) journey().finished(game, 1);
  }
  QString text(const QString& name) {
    QGraphicsObject* item = app.control(name);
    return item ? item->property("text").toString() : QString("<no %1>").arg(name);
  }
  QStringList spoken(double seconds = 3.0) {
    for (double t = 0; t < seconds; t += 0.1) {
      speech->finish();
      app.advance(0.1);
    }
    return speech->texts();
  }
};

}  // namespace

class TestForestCelebration : public QObject {
  Q_OBJECT

 private slots:
  void a_finished_story_passes_through_the_adventure_to_the_celebration_once_data() {
    QTest::addColumn<int>("story");
    QTest::addColumn<QString>("title");
    QTest::newRow("picnic") << 0 << "Лесной пикник — готово!";
    QTest::newRow("concert") << 2 << "Лесной концерт — готово!";
  }
  void a_finished_story_passes_through_the_adventure_to_the_celebration_once() {
    QFETCH(int, story);
    QFETCH(QString, title);
    Fixture f;
    f.finish_story(story);
    QVERIFY(f.journey().story_advanced);
    QVERIFY(!f.journey().active);

    f.app.show(ForestAdventureScreen::SCENE);
    // Checked before time moves: the adventure is already shown here, and story cards would flash
    // up if it built them.
    QVERIFY2(!f.app.control("StartStory_0"), "the adventure builds nothing while it passes on");
    f.app.advance(0.05);
    QCOMPARE(f.app->host().current_name(), ForestCelebrationScreen::SCENE);
    // Without this the visit to the adventure at the end of the test would lead to the celebration
    // again.
    QVERIFY(!f.journey().story_advanced);
    QCOMPARE(f.text("CelebrationTitle"), title);
    QCOMPARE(f.text("CelebrationLine"), QString("С твоей помощью всё получилось! Пора праздновать!"));
    QCOMPARE(f.text("ChooseGiftButton"), QString("Выбрать подарок для поляны"));
    const QStringList heard = f.spoken();
    QVERIFY2(heard.contains("Спасибо! Все друзья собрались вместе. Выбери подарок для своей поляны."),
             qPrintable(heard.join(" / ")));

    // Back on the adventure, the cards show with the story marked as done.
    f.app.show(ForestAdventureScreen::SCENE);
    f.app.advance(0.05);
    QCOMPARE(f.app->host().current_name(), ForestAdventureScreen::SCENE);
    QCOMPARE(f.text(QString("StoryLine_%1").arg(story)), QString("✓ История пройдена"));
  }

  void a_story_step_under_way_does_not_pass_on() {
    Fixture f;
    f.journey().start_story(0);
    f.journey().finished("search", 1);
    // The flag is set just as after a whole story; only the still active story keeps the adventure
    // on the screen.
    QVERIFY(f.journey().story_advanced);
    f.app.show(ForestAdventureScreen::SCENE);
    f.app.advance(0.05);
    QCOMPARE(f.app->host().current_name(), ForestAdventureScreen::SCENE);
    QCOMPARE(f.text("StoryProgress"), QString("1 / 6"));
  }

  void six_friends_sway_about_their_middles_and_the_gift_button_opens_the_meadow() {
    Fixture f;
    f.finish_story(1);
    f.app.show(ForestCelebrationScreen::SCENE);
    auto* screen = qobject_cast<ForestCelebrationScreen*>(f.app->host().current());
    QVERIFY(screen);
    QList<Picture*> friends;
    for (int i = 0; i < 6; ++i) {
      auto* picture = qobject_cast<Picture*>(f.app.control(QString("Friend_%1").arg(i)));
      QVERIFY(picture);
      QVERIFY2(picture->loaded(), qPrintable(picture->path()));
      // Rotation turns about this point, so anywhere else the picture would swing aside instead of
      // swaying in place.
      QCOMPARE(picture->transformOriginPoint(), picture->rect().center());
      friends.append(picture);
    }
    QVERIFY(!f.app.control("Friend_6"));
    QCOMPARE(f.app.control("CelebrationPicnic")->scale(), 1.3);

    f.app.advance(0.7);
    const double t = screen->time();
    // Makes sure the clock ran, so the angles below are not all taken at the start.
    QVERIFY(t > 0.6);
    // The swing is 0.055 radians, about 3.15 degrees, and each friend is one radian ahead of the
    // one before. At t = 0.7 friend 0 stands at about 3.1 degrees and friend 1 at about 2.1.
    for (int i = 0; i < 6; ++i)
      QVERIFY(qAbs(friends[i]->rotation() - qRadiansToDegrees(0.055 * std::sin(2 * t + i))) < 1e-6);
    QVERIFY2(friends[0]->rotation() != friends[1]->rotation(), "the friends sway out of step");

    QVERIFY(f.app.press("ChooseGiftButton"));
    QCOMPARE(f.app->host().last_requested(), QString("scenes/forest_meadow"));
  }
};

QTEST_MAIN(TestForestCelebration)
#include "test_forest_celebration.moc"
