/*
 * Plays the mother-and-baby matching game through simulated taps, drags and clock steps, and
 * checks its three modes: plain pairs, babies called by voice, and babies carried home.
 * initTestCase writes a small level file to a temporary folder and makes it the resource root, so
 * the screens open on known families. A Fixture stores the mode in the journey's accents before it
 * shows the screen, then gives the tests access to cards, flying pictures and spoken sentences.
 * The clock moves in small steps, so the moment of a check decides whether an effect is still
 * under way or over.
 */
#include <QFile>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/resources.h"
#include "engine/screen_host.h"
#include "engine/settings_dict.h"
#include "engine/settings_file.h"
#include "engine/stage_view.h"
#include "extras/forest_activity_extras.h"
#include "extras/mother_baby_mechanics.h"
#include "games/mother_baby/family_card.h"
#include "games/mother_baby/mother_baby_screen.h"
#include "kit/button.h"
#include "kit/picture.h"
#include "kit/stage_item.h"
#include "services/forest_journey.h"
#include "services/voice_manager.h"
#include "services/world_state.h"
#include "speech_platform.h"
#include "test_app.h"

namespace {

// One level of three families; the mothers stand in another order. Pictures are missing on
// purpose: cards and flights keep their places.
const char* LEVELS = R"({
 "target_level_count": 3,
 "families": {
  "fox": {"baby_name": "Лисёнок", "baby_genitive": "лисёнка", "parent_name": "Мама-лиса",
          "baby_texture": "assets/fox-baby.png", "parent_texture": "assets/fox-mother.png", "color": "#f08a24"},
  "bear": {"baby_name": "Медвежонок", "baby_genitive": "медвежонка", "parent_name": "Мама-медведица",
           "baby_texture": "assets/bear-baby.png", "parent_texture": "assets/bear-mother.png", "color": "#8d5b3a"},
  "owl": {"baby_name": "Совёнок", "baby_genitive": "совёнка", "parent_name": "Мама-сова",
          "baby_texture": "assets/owl-baby.png", "parent_texture": "assets/owl-mother.png", "color": "#7b5cc4"},
  "duck": {"baby_name": "Утёнок", "parent_name": "Мама-утка",
           "baby_texture": "assets/duck-baby.png", "parent_texture": "assets/duck-mother.png", "color": "#2f9fd8"},
  "hen": {"baby_name": "Цыплёнок", "parent_name": "Мама-курица",
          "baby_texture": "assets/hen-baby.png", "parent_texture": "assets/hen-mother.png", "color": "#e2463f"}
 },
 "levels": [
  {"number": 1, "title": "Три семьи", "task": "Соедини три семьи", "spoken_task": "Найди маму каждому малышу.",
   "background": "assets/glade.png", "pairs": ["fox", "bear", "owl"], "parent_order": ["owl", "fox", "bear"]},
  {"number": 2, "title": "Ещё три", "task": "Соедини три семьи", "spoken_task": "Найди маму каждому малышу.",
   "background": "assets/glade.png", "pairs": ["owl", "bear", "fox"], "parent_order": ["fox", "owl", "bear"]},
  {"number": 3, "title": "Пять семей", "task": "Соедини пять семей", "spoken_task": "Найди маму каждому малышу.",
   "background": "assets/glade.png", "pairs": ["fox", "bear", "owl", "duck", "hen"],
   "parent_order": ["hen", "duck", "owl", "bear", "fox"]}
 ]
})";

struct Fixture {
  // Must stand before app: members are initialised in declaration order, so this null is set first
  // and with_speech fills in the fake engine while app is being built. Declared after app, the
  // pointer would be reset to null.
  FakeSpeechEngine* speech = nullptr;
  TestApp app;
  MotherBabyScreen* screen = nullptr;

  // A negative family_mode leaves the accent out, so the screen opens in its default mode, which
  // the first test sees as "Семьи".
  explicit Fixture(int family_mode = -1, const QStringList& arguments = {})
      : app(QStringList{"--window-size=800x450"} + arguments, with_speech(&speech)) {
    app->journey().mode = WorldState::INDEPENDENT;
    if (family_mode >= 0) app->journey().accents.insert(MotherBabyMechanics::ACCENT, family_mode);
    app.show("scenes/mother_baby");
    screen = qobject_cast<MotherBabyScreen*>(app->host().current());
  }
  // A failed QVERIFY returns from this helper alone; the calling test runs on with the failure
  // recorded.
  void start() {
    QVERIFY(app.press("IntroStart"));
    app.advance(0.1);
  }
  Button* mode_button() { return qobject_cast<Button*>(app.control("FamilyModeButton")); }
  FamilyCard* baby(const QString& id) { return screen->baby_card(id); }
  FamilyCard* mother(const QString& id) { return screen->parent_card(id); }
  QString state(FamilyCard* card) { return card->property("state").toString(); }
  int mistakes() { return app->journey().round_errors; }
  // Searches the direct children of the extension's root. Null stands for a missing extension,
  // root or name, so tests can also use it to show that a picture is gone.
  QGraphicsObject* extension_item(const QString& name) {
    auto* extension = screen->findChild<ForestActivityExtras*>(ForestActivityExtras::NAME);
    if (!extension || !extension->root()) return nullptr;
    for (QGraphicsItem* item : extension->root()->childItems())
      if (QGraphicsObject* object = item->toGraphicsObject(); object && object->objectName() == name)
        return object;
    return nullptr;
  }
  // Carries what lies under `from` to `to` with one finger, in stage units, and lets go.
  void drag(const QPointF& from, const QPointF& to) {
    app.drag(from, to);
  }
  // Ends the current sentence every tenth of a second so that the next one can begin; the default
  // of 3 seconds makes about thirty steps. The result holds the texts since the engine's list was
  // last cleared, not just those of this call.
  QStringList spoken(double seconds = 3.0) {
    for (double t = 0; t < seconds; t += 0.1) {
      speech->finish();
      app.advance(0.1);
    }
    return speech->texts();
  }
};

}  // namespace

class TestMotherBabyMechanics : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    QVERIFY(folder.isValid());
    QDir(folder.path()).mkpath("data");
    QFile file(folder.filePath("data/mother_baby_levels.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(LEVELS);
    file.close();
    Resources::set_root(folder.path());
  }

  // No mode is stored at first, so the round begins at names[0]. For press 0, 1 and 2 the stored
  // number is (press + 1) % 3, that is 1, 2 and 0, and the fourth name repeats the first to close
  // the circle.
  void the_mode_button_goes_round_the_three_modes_reloading_the_level_with_its_intro() {
    Fixture f(-1, {"--level=2"});
    QVERIFY(f.screen);
    f.start();
    const QStringList names{"Семьи", "По голосу", "Проводи домой", "Семьи"};
    for (int press = 0; press < 3; ++press) {
      QVERIFY2(f.mode_button(), "the mode button stands once the level has begun");
      QCOMPARE(f.mode_button()->text(), names[press]);
      const int round = f.screen->round_id();
      // Lets the intro's sentences run out and then empties the list, so that the first text after
      // the press is the mode's name.
      f.spoken();
      f.speech->spoken.clear();
      QVERIFY(f.app.press("FamilyModeButton"));
      // The new mode is named first; the level opens again once it is said.
      f.app.advance(0.1);
      // Nothing has called finish since the press, so the name is still being said and the round
      // must not have changed.
      QCOMPARE(f.screen->round_id(), round);
      // This call also ends the name and runs the clock for a second, which gives the reload time
      // to happen; the round check below needs it to come first.
      QCOMPARE(f.spoken(1.0).value(0), names[press + 1]);
      QCOMPARE(f.app->journey().accents.value("family_mode").toInt(), (press + 1) % 3);
      QCOMPARE(f.screen->round_id(), round + 1);
      QCOMPARE(f.screen->level_index(), 1);
      QVERIFY2(f.screen->intro_overlay()->isVisible(), "each switch reloads the level with its intro");
      QCOMPARE(f.screen->findChildren<ForestActivityExtras*>().size(), 1);
      // Read back from disk, since the journey in memory would match even if nothing had been
      // saved.
      SettingsFile world;
      QVERIFY(world.load(f.app->journey().save_path));
      QCOMPARE(world.value("world", "accents").value<SettingsDict>().value(QString("family_mode")).toInt(),
               (press + 1) % 3);
      f.start();
      QCOMPARE(f.mode_button()->text(), names[press + 1]);
    }
  }

  void by_voice_the_babies_are_faded_until_pressed_and_then_call_their_mother() {
    Fixture f(MotherBabyMechanics::BY_VOICE);
    for (const QString id : {"fox", "bear", "owl"}) {
      QCOMPARE(f.baby(id)->opacity(), MotherBabyMechanics::FADED_OPACITY);
      QCOMPARE(f.mother(id)->opacity(), 1.0);
    }
    f.start();
    f.spoken();
    f.speech->spoken.clear();
    f.app.tap(f.baby("bear")->home());
    f.app.advance(0.1);
    QCOMPARE(f.state(f.baby("bear")), QString("selected"));
    QCOMPARE(f.baby("bear")->opacity(), 1.0);
    QCOMPARE(f.baby("fox")->opacity(), MotherBabyMechanics::FADED_OPACITY);
    const QStringList said = f.spoken();
    // The expected sentences go through clean because indexOf needs an exact match with the spoken
    // text. A missing sentence gives -1, so looking is checked against zero before call is
    // compared with it.
    const int looking = said.indexOf(VoiceManager::clean("Где мама? Медвежонок ищет маму."));
    const int call = said.indexOf(VoiceManager::clean("Медвежонок зовёт свою маму."));
    QVERIFY2(looking >= 0 && call > looking, qPrintable(said.join(" | ")));
    f.app.tap(f.mother("bear")->home());
    f.app.advance(0.1);
    QCOMPARE(f.state(f.baby("bear")), QString("matched"));

    // The help after mistakes lights the first waiting family, and its baby shows.
    QVERIFY(f.screen->show_learning_help(false));
    QCOMPARE(f.state(f.baby("fox")), QString("hint"));
    QCOMPARE(f.baby("fox")->opacity(), 1.0);
    QCOMPARE(f.baby("owl")->opacity(), MotherBabyMechanics::FADED_OPACITY);
  }

  // The rows bracket the reach around a card: 20 units off still joins and 45 does not, so the
  // limit lies between them. The height -101 - 20 = -121 climbs half a card from the middle of the
  // edge and then 20 units more.
  void a_baby_carried_home_joins_its_mother_only_within_reach_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPointF>("offset");  // from the middle of the left edge of the target's card
    QTest::addColumn<bool>("joined");
    QTest::newRow("on its own mother") << "fox" << QPointF(170, 0) << true;
    QTest::newRow("20 units short of her card") << "fox" << QPointF(-20, 0) << true;
    QTest::newRow("20 units above her card") << "fox" << QPointF(60, -101 - 20) << true;
    QTest::newRow("45 units short of her card") << "fox" << QPointF(-45, 0) << false;
    QTest::newRow("on another mother") << "owl" << QPointF(170, 0) << false;
    QTest::newRow("back among the babies") << "bear" << QPointF(-900, 0) << false;
  }
  // A failed drop costs one mistake wherever it lands and leaves the fox selected. Joined or not,
  // the card itself ends in its own place, because what travels to the mother is a separate
  // picture.
  void a_baby_carried_home_joins_its_mother_only_within_reach() {
    QFETCH(QString, target);
    QFETCH(QPointF, offset);
    QFETCH(bool, joined);
    Fixture f(MotherBabyMechanics::LEAD_HOME);
    f.start();
    const QRectF mother = f.mother(target)->stage_rect();
    const QPointF drop = QPointF(mother.left(), mother.center().y()) + offset;
    f.drag(f.baby("fox")->home(), drop);
    f.app.advance(0.05);
    if (joined) {
      QCOMPARE(f.state(f.baby("fox")), QString("matched"));
      QVERIFY(f.screen->matched_ids().contains("fox"));
      QCOMPARE(f.mistakes(), 0);
      QVERIFY2(f.extension_item("Reunion_fox"), "the baby's picture flies to its mother");
    } else {
      QCOMPARE(f.state(f.baby("fox")), QString("selected"));
      QVERIFY(f.screen->matched_ids().isEmpty());
      QCOMPARE(f.mistakes(), 1);
      // The selection's task stays: no other mother was pressed.
      QCOMPARE(f.screen->task_text(), QString("Найди маму: Лисёнок"));
      QVERIFY(!f.extension_item("Reunion_fox"));
      QCOMPARE(f.state(f.mother(target)), QString("normal"));
    }
    f.app.advance(0.3);
    QCOMPARE(f.baby("fox")->pos(), f.baby("fox")->home());
  }

  void in_lead_home_taps_still_play_and_joined_babies_stay_put() {
    Fixture f(MotherBabyMechanics::LEAD_HOME);
    f.start();
    f.app.tap(f.baby("owl")->home());
    f.app.advance(0.1);
    QCOMPARE(f.state(f.baby("owl")), QString("selected"));
    f.app.tap(f.mother("owl")->home());
    f.app.advance(0.5);
    QCOMPARE(f.state(f.baby("owl")), QString("matched"));
    // The owl is already joined, so carrying it to the fox's mother must neither move its card nor
    // count as a mistake.
    f.drag(f.baby("owl")->home(), f.mother("fox")->home());
    f.app.advance(0.3);
    QCOMPARE(f.baby("owl")->pos(), f.baby("owl")->home());
    QCOMPARE(f.mistakes(), 0);
  }

  void a_press_on_the_edge_of_a_card_in_a_long_column_carries_that_card() {
    Fixture f(MotherBabyMechanics::LEAD_HOME, {"--level=3"});
    f.start();
    const QRectF fox = f.baby("fox")->stage_rect();
    // Just inside the fox's lower edge, where the bear's card below throws its shadow.
    QVERIFY(f.baby("bear")->stage_rect().top() - fox.bottom() < 20);
    // The press lands 4 units above the fox's lower edge, with the bear's card less than 20 units
    // below that edge. A matched fox and an untouched bear show that the neighbour did not take
    // the press.
    f.drag(QPointF(fox.center().x(), fox.bottom() - 4), f.mother("fox")->home());
    f.app.advance(0.05);
    QCOMPARE(f.state(f.baby("fox")), QString("matched"));
    QCOMPARE(f.state(f.baby("bear")), QString("normal"));
    QCOMPARE(f.mistakes(), 0);
  }

  void the_reunion_picture_travels_from_the_baby_to_its_mother_in_every_mode_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("Семьи") << int(MotherBabyMechanics::FAMILIES);
    QTest::newRow("По голосу") << int(MotherBabyMechanics::BY_VOICE);
    QTest::newRow("Проводи домой") << int(MotherBabyMechanics::LEAD_HOME);
  }
  // Two taps make the match in the first two modes and one drag in LEAD_HOME, yet the same flight
  // must follow. The steps trace it: between the cards at 0.35 s, within 2 units of its end at
  // 0.68 s, gone by 0.88 s.
  void the_reunion_picture_travels_from_the_baby_to_its_mother_in_every_mode() {
    QFETCH(int, mode);
    Fixture f(mode);
    f.start();
    const QRectF baby = f.baby("bear")->stage_rect();
    const QRectF mother = f.mother("bear")->stage_rect();
    if (mode == MotherBabyMechanics::LEAD_HOME) {
      f.drag(baby.center(), mother.center());
    } else {
      f.app.tap(baby.center());
      f.app.advance(0.05);
      f.app.tap(mother.center());
    }
    QGraphicsObject* flight = f.extension_item("Reunion_bear");
    QVERIFY(flight);
    QCOMPARE(flight->boundingRect().size(), MotherBabyMechanics::REUNION_SIZE);
    QVERIFY(QLineF(flight->pos(), baby.topLeft() + MotherBabyMechanics::REUNION_START).length() < 1);
    f.app.advance(0.35);
    QVERIFY(flight->pos().x() > baby.right() - 100 && flight->pos().x() < mother.left());
    f.app.advance(0.33);
    QVERIFY(QLineF(flight->pos(), mother.topLeft() + MotherBabyMechanics::REUNION_END).length() < 2);
    f.app.advance(0.2);
    // Asked for by name again, because the flight pointer may no longer point to a live object.
    QVERIFY2(!f.extension_item("Reunion_bear"), "the picture goes once it has arrived");
    QCOMPARE(f.state(f.baby("bear")), QString("matched"));
  }

 private:
  // A member and not a local of initTestCase, because the folder is deleted with its QTemporaryDir
  // and the fixtures read from it throughout the run.
  QTemporaryDir folder;
};

QTEST_MAIN(TestMotherBabyMechanics)
#include "test_mother_baby_mechanics.moc"
