/*
 * Checks how the title screen treats one child and several: with one it opens straight on the play
 * button, with two it first asks who plays. The first two tests run the app inside the test and
 * look at its controls, its voices and the chosen child's progress. The last one starts the app as
 * a separate process and can judge it only by its exit code and the files it leaves. Both ways
 * share two_children, which writes the list and the owl's progress before the app reads them.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app_process.h"
#include "engine/screen_host.h"
#include "engine/settings_file.h"
#include "heard_recorder.h"
#include "kit/button.h"
#include "screens/profile_chooser.h"
#include "services/profile_store.h"
#include "services/progress_store.h"
#include "test_app.h"

namespace {
// A list of children as an earlier run left it: the fox, and the owl Маша who played last
// and won the first search level.
void two_children(const QString& folder) {
  SettingsFile list;
  // The last player is child 2, so the chooser must mark the owl and not simply the first in the
  // list.
  list.set_value("profiles", "last", qint64(2));
  list.set_value("profile_1", "name", "");
  list.set_value("profile_1", "animal", "fox");
  list.set_value("profile_2", "name", "Маша");
  list.set_value("profile_2", "animal", "owl");
  QVERIFY(list.save(QDir(folder).filePath(ProfileStore::LIST_FILE)));
  SettingsFile progress;
  progress.set_value("progress", "search", QVariantList{qint64(1)});
  // The folder is made first, so the save has somewhere to write. Child 2 has a folder of its own,
  // while child 1's progress file lies directly in the user folder.
  QDir().mkpath(QDir(folder).filePath("profiles/2"));
  QVERIFY(progress.save(QDir(folder).filePath("profiles/2/zelvory_progress.cfg")));
}

// Asks for a control that can be found by name; a button that was pressed and disabled no longer
// counts.
bool shown(TestApp& app, const QString& name) { return app.control(name) != nullptr; }
}  // namespace

class TestTitleProfiles : public QObject {
  Q_OBJECT

 private slots:
  void one_child_opens_the_title_as_always() {
    TestApp app;
    app.show("scenes/title_screen");
    app.advance(0.6);
    QVERIFY(shown(app, "PlayButton"));
    QVERIFY(!shown(app, "Profile_1"));
    QVERIFY(!shown(app, "ProfileSwitch"));
    // With a single child the question must not be heard either, not just be missing from the
    // screen.
    QVERIFY(!app.heard().voices().contains(ProfileChooser::QUESTION));
  }

  void two_children_are_asked_who_plays_and_a_tap_chooses() {
    // two_children is handed to TestApp to fill the user folder, so the app starts with both
    // children known.
    TestApp app({}, {}, two_children);
    // A bare screen under the hub's name is enough, because only the name of the screen reached is
    // checked.
    app->host().register_screen("scenes/game_hub",
                                [](App& a) { return std::make_unique<Screen>(a, "scenes/game_hub"); });
    app.show("scenes/title_screen");
    app.advance(0.6);
    QVERIFY(!shown(app, "PlayButton"));
    QVERIFY(!shown(app, "ProfileSwitch"));
    QCOMPARE(app.control("Profile_1")->property("state").toString(), QString());
    // The last player is marked "selected"; the other child's state is empty.
    QCOMPARE(app.control("Profile_2")->property("state").toString(), QString("selected"));
    QCOMPARE(app.control("Profile_2")->property("picture").toString(), ProfileStore::animal("owl")->picture);
    // Nothing but the question: the title's "press the green button" waits for the button.
    QCOMPARE(app.heard().voices(), QStringList{ProfileChooser::QUESTION});

    // Forgetting the question first makes value(0) below the first thing said after the tap.
    app.heard().clear();
    QVERIFY(app.press("Profile_1"));
    app.advance(0.1);
    // The animal is spoken, not the typed name: the fox has no name, and the owl called Маша is
    // still announced as "Сова" further down.
    QCOMPARE(app.heard().voices().value(0), QString("Лиса"));
    QCOMPARE(app->profiles().current_id(), 1);
    // Search 1 belongs to the owl, so once the fox is chosen it must not show as won.
    QVERIFY(!app->progress().is_level_completed("search", 1));
    // The chooser needs this time to give way to the play button; right after the tap only the
    // voice and the chosen child are checked.
    app.advance(0.6);
    QVERIFY(!shown(app, "Profile_2"));
    QVERIFY(shown(app, "PlayButton"));
    QCOMPARE(app.control("ProfileSwitch")->property("picture").toString(),
             ProfileStore::animal("fox")->picture);

    // One press on the switch asks again; the owl's levels come back with her.
    app.heard().clear();
    QVERIFY(app.press("ProfileSwitch"));
    app.advance(0.6);
    QVERIFY(!shown(app, "PlayButton"));
    QCOMPARE(app.control("Profile_1")->property("state").toString(), QString("selected"));
    QCOMPARE(app.heard().voices().value(0), ProfileChooser::QUESTION);
    QVERIFY(app.press("Profile_2"));
    app.advance(0.1);
    QVERIFY(app.heard().voices().contains("Сова"));
    QVERIFY(!app.press("Profile_1"));  // one tap chooses; the others are done
    app.advance(0.6);
    QCOMPARE(app->profiles().current_id(), 2);
    QVERIFY(app->progress().is_level_completed("search", 1));
    QVERIFY(app.press("PlayButton"));
    app.advance(0.1);
    QCOMPARE(app->host().current_name(), QString("scenes/game_hub"));
  }

  void a_script_opens_a_child_by_number_and_the_others_stay_whole() {
    QTemporaryDir dir;
    const QString user = dir.filePath("user");
    QDir().mkpath(user);
    // The files are written under "user" inside dir, the folder where the separate process keeps
    // its data.
    two_children(user);
    const QString owl = user + "/profiles/2/zelvory_progress.cfg";
    QFile file(owl);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray owl_before = file.readAll();
    file.close();

    // Child 3 does not exist yet: the run makes it and plays a level as it.
    AppProcess run;
    run.arguments = {"--profile=3"};
    // The script ends with quit so that the process finishes by itself; the waits give each new
    // screen time to appear.
    run.script = "wait 0.5\npress PlayButton\nwait 1\npress Play_search\nwait 1\nquit\n";
    const AppRun result = run.run(dir);
    QVERIFY2(result.exit_code == 0, qPrintable(result.output));
    SettingsFile list;
    QVERIFY(list.load(user + "/" + ProfileStore::LIST_FILE));
    // The arguments give only a number, so the animal is the app's own choice: rabbit, which
    // neither the fox nor the owl has.
    QCOMPARE(list.value("profile_3", "animal").toString(), QString("rabbit"));
    QCOMPARE(list.value("profiles", "last").toLongLong(), 3);
    SettingsFile third;
    QVERIFY(third.load(user + "/profiles/3/zelvory_progress.cfg"));
    // The last game is kept in the child's own file, which proves that the run played as child 3.
    QCOMPARE(third.value("navigation", "last_game").toString(), QString("search"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte, so even rewriting the owl's file with other formatting would fail.
    QCOMPARE(file.readAll(), owl_before);
    QVERIFY(!QFile::exists(user + "/zelvory_progress.cfg"));  // the fox played nothing
  }
};

QTEST_MAIN(TestTitleProfiles)
#include "test_title_profiles.moc"
