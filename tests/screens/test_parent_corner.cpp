/*
 * Drives the parent gate, the parent corner and the game hub by pressing named controls, then
 * checks both what the controls show and what the services hold. Most tests build their own
 * Fixture, show a screen, let time advance and read the "state" and "text" properties of its
 * items. The settings tests go one step further and reload the services, or start a second app or
 * language manager on the stored choice, to prove that it outlives the press. Time moves on only
 * through advance(), so a check made after a press depends on the advance in between.
 */
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "engine/stage_view.h"

#include "engine/screen_host.h"
#include "engine/settings_file.h"
#include "heard_recorder.h"
#include "screens/parents/parent_corner_screen.h"
#include "screens/parents/parent_gate_code.h"
#include "screens/parents/parent_gate_screen.h"
#include "services/forest_journey.h"
#include "services/language_manager.h"
#include "services/music_manager.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"
#include "test_app.h"

namespace {

// Every setting of the corner as a word, read from the services.
QMap<QString, QString> settings_of(App& a) {
  // The map is a snapshot: a test calls this again after a press to see the change. Numbers become
  // text so that one table of "key=value" rows can cover every kind of setting.
  const ForestJourney& j = a.journey();
  return {
      {"music_volume", QString::number(a.music().music_volume())},
      {"music", a.music().is_music_enabled() ? "on" : "off"},
      {"sound_volume", QString::number(a.music().sound_volume())},
      {"sounds", a.music().is_sound_enabled() ? "on" : "off"},
      {"voice", a.voice().enabled ? "on" : "off"},
      {"rate", a.voice().rate() < VoiceManager::TTS_RATE ? "slow" : "other"},
      {"idle_hints", a.voice().idle_hints() ? "on" : "off"},
      {"language", a.language().chosen_language()},
      {"mode", j.mode},
      {"pairs", QString::number(j.memory_choice)},
      {"cooperative", j.cooperative ? "on" : "off"},
      {"pieces", QString::number(j.puzzle_choice)},
      {"fishing", j.fishing_drag ? "hook" : "tap"},
  };
}

// One running app per test, with the lookups the tests share. Arguments are passed to the app as
// its launch switches.
struct Fixture {
  explicit Fixture(const QStringList& arguments = {}) : app(arguments) {}
  TestApp app;

  QString screen() { return app->host().current() ? app->host().current()->name() : QString(); }
  void open_gate() {
    app.show("scenes/game_hub");
    app.advance(0.5);
    QVERIFY(app.press("ParentsButton"));
    app.advance(0.2);
  }
  // Null unless the gate is the current screen, so call it after open_gate() and before the last
  // right digit, which replaces the gate with the corner.
  ParentGateScreen* gate() { return qobject_cast<ParentGateScreen*>(app->host().current()); }
  // A missing control gives a text such as "<no ParentGate>", so the comparison fails with the
  // control's name in the message and no null item is touched.
  QString state(const QString& name) {
    QGraphicsObject* item = app.control(name);
    return item ? item->property("state").toString() : QString("<no %1>").arg(name);
  }
  QString text(const QString& name) {
    QGraphicsObject* item = app.control(name);
    return item ? item->property("text").toString() : QString("<no %1>").arg(name);
  }
  // The short advance lets the app react before the caller reads any state. QVERIFY2 returns from
  // this helper only: a failed press is recorded, but the calling test runs on.
  void press(const QString& name) {
    QVERIFY2(app.press(name), qPrintable(name));
    app.advance(0.1);
  }
};

}  // namespace

class TestParentCorner : public QObject {
  Q_OBJECT

 private slots:
  void the_gate_asks_for_three_different_digits_on_shuffled_buttons() {
    // A fixed draw shows the words and that each renewal draws anew.
    int calls = 0;
    // A draw must lie in 0..n-1, which the remainder ensures: the calls give 0, then 5 % n, then
    // 10 % n. The counter is captured by reference and so has to outlive the code object.
    ParentGateCode code([&calls](int n) { return (calls++ * 5) % n; });
    QCOMPARE(code.code().size(), ParentGateCode::LENGTH);
    // A set drops duplicates, so its size equals LENGTH only when all the digits differ.
    QCOMPARE(QSet<int>(code.code().begin(), code.code().end()).size(), ParentGateCode::LENGTH);
    // Sorting a copy shows that the buttons are a permutation of 1 to 9: none missing, none twice
    // and no 0.
    QList<int> sorted = code.order();
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QVERIFY(code.instruction().startsWith("Нажмите цифры: " + ParentGateCode::word(code.code()[0]) + ", "));
    const QList<int> first = code.code();
    QCOMPARE(code.press(first[0]), ParentGateCode::Result::Right);
    // The neighbouring digit, kept within 1..9: a 4 gives 5, while a 9 gives 8.
    const int wrong = first[1] == 9 ? 8 : first[1] + 1;
    QCOMPARE(code.press(wrong), ParentGateCode::Result::Wrong);
    QCOMPARE(code.entered(), 0);
    // The digits are read again here because the wrong press may have renewed the code, which
    // makes those in first unusable. The loop runs over a copy, so press() cannot change the list
    // under it.
    for (int digit : QList<int>(code.code())) code.press(digit);
    QCOMPARE(code.entered(), ParentGateCode::LENGTH);
  }

  void the_hub_lock_opens_the_gate_and_the_right_digits_open_the_corner() {
    Fixture f;
    f.open_gate();
    QCOMPARE(f.screen(), ParentGateScreen::SCENE);
    QVERIFY(f.app.control("ParentGate"));
    const QList<int> code = f.gate()->code().code();
    f.press(QString("GateDigit_%1").arg(code[0]));
    f.press(QString("GateDigit_%1").arg(code[1]));
    // Two right digits must not be enough: the gate is still there and counting.
    QCOMPARE(f.state("ParentGate"), QString("entered 2 of 3"));
    f.press(QString("GateDigit_%1").arg(code[2]));
    f.app.advance(0.2);
    QCOMPARE(f.screen(), ParentCornerScreen::SCENE);
    QCOMPARE(f.state("ParentCorner"), QString("progress"));
  }

  void a_wrong_digit_starts_again_and_back_leaves_the_gate() {
    Fixture f;
    f.open_gate();
    const QList<int> code = f.gate()->code().code();
    f.press(QString("GateDigit_%1").arg(code[0]));
    // Takes 1, or 2 when the second digit is 1. It may equal the first digit, which is just as
    // wrong in second place.
    int wrong = 1;
    while (wrong == code[1]) ++wrong;
    f.press(QString("GateDigit_%1").arg(wrong));
    QCOMPARE(f.screen(), ParentGateScreen::SCENE);
    QCOMPARE(f.state("ParentGate"), QString("entered 0 of 3"));
    QVERIFY(f.app.control("GateAgain"));
    // Key presses do not get past it either.
    QTest::keyClick(f.app->view()->viewport(), Qt::Key_Escape);
    f.app.advance(0.3);
    QCOMPARE(f.screen(), QString("scenes/game_hub"));
  }

  // Each row names the button to press and the setting expected afterwards, as a key and value of
  // settings_of().
  void every_setting_is_stored_at_the_press_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("check");
    QTest::newRow("music quieter") << "MusicVolume_2"
                                   << "music_volume=2";
    QTest::newRow("music off") << "MusicVolume_off"
                               << "music=off";
    QTest::newRow("sounds quieter") << "SoundVolume_1"
                                    << "sound_volume=1";
    QTest::newRow("sounds off") << "SoundVolume_off"
                                << "sounds=off";
    QTest::newRow("voice off") << "Voice_off"
                               << "voice=off";
    QTest::newRow("slow voice") << "VoiceRate_slow"
                                << "rate=slow";
    QTest::newRow("no idle hints") << "IdleHints_off"
                                   << "idle_hints=off";
    QTest::newRow("english") << "Language_en"
                             << "language=en";
    QTest::newRow("independent") << "JourneyMode_independent"
                                 << "mode=independent";
    QTest::newRow("six pairs") << "PairsChoice_6"
                               << "pairs=6";
    QTest::newRow("contest") << "Cooperative_off"
                             << "cooperative=off";
    QTest::newRow("nine pieces") << "PiecesChoice_9"
                                 << "pieces=9";
    QTest::newRow("hook") << "Fishing_hook"
                          << "fishing=hook";
  }
  void every_setting_is_stored_at_the_press() {
    QFETCH(QString, control);
    QFETCH(QString, check);
    const QString key = check.section('=', 0, 0), value = check.section('=', 1);
    Fixture f;
    // Shown directly, without the gate, which has its own tests.
    f.app.show(ParentCornerScreen::SCENE);
    f.app.advance(0.1);
    f.press("ParentTab_settings");
    // The value must differ beforehand; if the default were already the wanted one, the press
    // would prove nothing.
    QVERIFY(settings_of(f.app.app()).value(key) != value);
    f.press(control);
    QCOMPARE(f.state(control), QString("selected"));
    QVERIFY(f.text(control).startsWith("✓ "));
    QCOMPARE(settings_of(f.app.app()).value(key), value);
    // What the files hold now is the same choice.
    App& a = f.app.app();
    // Reloading replaces what the services hold in memory, so a choice that was set but not
    // written to its file would be lost here and fail the last check.
    a.music().reload_settings();
    a.voice().reload_settings();
    a.language().reload();
    a.journey().reload();
    QCOMPARE(settings_of(a).value(key), value);
  }

  void the_hub_switches_follow_the_corner() {
    Fixture f;
    f.app.show(ParentCornerScreen::SCENE);
    f.app.advance(0.1);
    f.press("ParentTab_settings");
    f.press("MusicVolume_off");
    f.press("SoundVolume_off");
    f.press("Voice_off");
    f.press("AllGamesButton");
    f.app.advance(0.5);
    QCOMPARE(f.screen(), QString("scenes/game_hub"));
    // The hub has its own buttons for the same settings, so these checks fail if it keeps a
    // separate copy. The voice switch appears there as the hints button, in words.
    QCOMPARE(f.state("MusicButton"), QString("off"));
    QCOMPARE(f.state("SoundButton"), QString("off"));
    QCOMPARE(f.text("HintsButton"), QString("Подсказки: выкл"));
  }

  // The rows differ only in the two streaks: the game with the longer one is named as easier, 4
  // against 0 or 3 against 0, and equal streaks name neither.
  void the_learning_record_reads_in_words_data() {
    QTest::addColumn<int>("search_streak");
    QTest::addColumn<int>("memory_streak");
    QTest::addColumn<QString>("words");
    QTest::newRow("search easy, memory hard")
        << 4 << 0 << "Легче всего: «Кто спрятался?»; стоит помочь: «Лесные парочки».";
    QTest::newRow("memory easy") << 0 << 3
                                 << "Легче всего: «Лесные парочки»; стоит помочь: «Кто спрятался?».";
    QTest::newRow("even") << 4 << 4 << "Всё идёт ровно: ни одна игра не даётся труднее других.";
  }
  void the_learning_record_reads_in_words() {
    QFETCH(int, search_streak);
    QFETCH(int, memory_streak);
    QFETCH(QString, words);
    Fixture f;
    // The second number is the same for both games, so only the streak can decide the words. The
    // records go in before the corner is shown, which is when the text is read.
    f.app->journey().learning.insert("search", {search_streak, 4});
    f.app->journey().learning.insert("memory", {memory_streak, 4});
    f.app.show(ParentCornerScreen::SCENE);
    f.app.advance(0.1);
    QCOMPARE(f.text("LearningWords"), words);
  }

  void save_and_restore_through_the_corner_show_a_preview_first() {
    QTemporaryDir outside;
    const QString path = outside.filePath("copy.zelvory");
    // The launch argument carries the path, so the test knows where to look for the saved copy.
    Fixture f(QStringList{ParentCornerScreen::QA_BACKUP_ARGUMENT + path});
    App& a = f.app.app();
    a.progress().complete_level("search", 1);
    a.progress().complete_level("search", 2);
    f.app.show(ParentCornerScreen::SCENE);
    f.app.advance(0.1);
    f.press("ParentTab_backup");
    f.press("BackupSave");
    QCOMPARE(f.state("BackupMessage"), QString("done"));
    QVERIFY(QFile::exists(path));
    // A third level after saving makes the copy (2) and the live progress (3) tell apart in the
    // checks below.
    a.progress().complete_level("search", 3);
    f.press("BackupRestore");
    // Nothing is replaced before the confirmation.
    QCOMPARE(a.progress().completed_count("search"), 3);
    // The summary counts what is in the file, 2 levels, not the 3 completed now.
    QVERIFY(f.text("RestoreSummary").contains("уровней: 2, историй: 0, раскрасок: 0"));
    QVERIFY(!f.app.control("BackupSave"));
    f.press("BackupRestoreConfirm");
    // Restoring replaces and does not merge: a merge would leave 3.
    QCOMPARE(a.progress().completed_count("search"), 2);
    QCOMPARE(f.state("BackupMessage"), QString("done"));
  }

  void start_over_asks_twice() {
    Fixture f;
    App& a = f.app.app();
    a.progress().complete_level("search", 1);
    f.app.show(ParentCornerScreen::SCENE);
    f.app.advance(0.1);
    f.press("ParentTab_backup");
    f.press("StartOver");
    QCOMPARE(f.state("StartOverPanel"), QString("asked once"));
    f.press("StartOverYes");
    QCOMPARE(f.state("StartOverPanel"), QString("asked twice"));
    // After both questions the progress is still there; only StartOverConfirm clears it.
    QCOMPARE(a.progress().completed_count("search"), 1);
    // Back closes the question, not the corner.
    QTest::keyClick(a.view()->viewport(), Qt::Key_Escape);
    f.app.advance(0.2);
    QCOMPARE(f.screen(), ParentCornerScreen::SCENE);
    QVERIFY(!f.app.control("StartOverPanel"));
    // Closing the panel forgets the earlier answers, so the whole sequence is needed again from
    // the first press.
    f.press("StartOver");
    f.press("StartOverYes");
    f.press("StartOverConfirm");
    QCOMPARE(a.progress().completed_count("search"), 0);
    QVERIFY(f.text("BackupMessage").contains("Копия прежних успехов"));
  }

  void choosing_english_shows_it_at_once_and_in_the_next_run() {
    // Declared outside the block because the first app is gone when the block ends; only these
    // bytes carry over to the next run.
    QByteArray stored;
    {
      Fixture f;
      f.app.show(ParentCornerScreen::SCENE);
      f.app.advance(0.1);
      f.press("ParentTab_settings");
      f.press("Language_en");
      // The corner itself reads in English right away, its language row too.
      QCOMPARE(f.text("ParentTab_settings"), QString("Settings"));
      QCOMPARE(f.text("Language_Label"), QString("Language"));
      QCOMPARE(f.text("Language_ru"), QString("Russian"));
      f.press("AllGamesButton");
      f.app.advance(0.5);
      QCOMPARE(f.screen(), QString("scenes/game_hub"));
      QCOMPARE(f.text("MeadowButton"), QString("My meadow"));
      // The spoken guide has to change too. The expected text goes through clean() so that it is
      // compared in the form in which voices are recorded.
      QVERIFY(
          f.app.heard().voices().contains(VoiceManager::clean(f.app->voice().guides().value("game_hub_en"))));
      QFile file(f.app->language().settings_path());
      QVERIFY(file.open(QIODevice::ReadOnly));
      stored = file.readAll();
    }
    // The callback receives the new app's folder and puts the stored file there under the name
    // LanguageManager uses, so this run starts with the earlier choice.
    TestApp next({}, {}, [&stored](const QString& folder) {
      QFile file(QDir(folder).filePath(LanguageManager::SETTINGS_NAME));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(stored);
    });
    next.show("scenes/game_hub");
    next.advance(0.5);
    QCOMPARE(next->language().current_language(), QString("en"));
    QCOMPARE(next.control("MeadowButton")->property("text").toString(), QString("My meadow"));
  }

  void the_launch_language_holds_its_run_only_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no switch: the stored choice") << ""
                                                  << "en";
    QTest::newRow("--lang=ru wins") << "--lang=ru"
                                    << "ru";
    QTest::newRow("upper case") << "--lang=RU"
                                << "ru";
    QTest::newRow("a language with no texts keeps the choice") << "--lang=de"
                                                               << "en";
    QTest::newRow("an empty value keeps the choice") << "--lang="
                                                     << "en";
  }
  // The stored choice is English in every row, so "ru" can come only from the switch and "en" only
  // from the file.
  void the_launch_language_holds_its_run_only() {
    QFETCH(QString, argument);
    QFETCH(QString, shown);
    TestApp first;
    first->language().choose("en");
    QCOMPARE(first->language().current_language(), QString("en"));
    QStringList args{"zelvory"};
    // Without a switch nothing is appended, which keeps the first row distinct from the one that
    // passes "--lang=" with an empty value.
    if (!argument.isEmpty()) args << argument;
    // A second manager on the same user folder plays the next launch, with no need for a second
    // app.
    LanguageManager launched(LaunchArgs(args), first.user_dir());
    // The switch affects current_language() alone: the chosen language stays "en" even while
    // Russian is shown.
    QCOMPARE(launched.chosen_language(), QString("en"));
    QCOMPARE(launched.current_language(), shown);
  }
};

// The tests grab a view and send key events to its viewport, so unlike the plan's tests they need
// an application object.
QTEST_MAIN(TestParentCorner)
#include "test_parent_corner.moc"
