/*
 * Checks the title screen from its start switches to the buttons on its card. Most tests run the
 * app in the test, with bare screens registered under the names of the places it can lead to. A
 * change of screen is requested at once but takes place when the loop next advances, so the
 * request and the arrival are checked separately. The QA script tests start the real binary
 * instead and read its output, exit code, picture and dump.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "app_process.h"
#include "engine/screen_host.h"
#include "kit/button.h"
#include "kit/picture.h"
#include "qa_dump.h"
#include "screens/title_screen.h"
#include "services/progress_store.h"
#include "test_app.h"

namespace {
// Hands back the output and, through exit_code, the process's result, so that a failing test can
// print what the app said.
QString run_script(const QTemporaryDir& dir, const QByteArray& script, int* exit_code) {
  AppProcess app;
  app.script = QString::fromUtf8(script);
  const AppRun run = app.run(dir);
  *exit_code = run.exit_code;
  return run.output;
}
}  // namespace

class TestTitleScreen : public QObject {
  Q_OBJECT

 private slots:
  void direct_start_switches_pick_the_first_match_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("scene");
    // An empty scene means no direct start: a level without a game isn't enough to leave the
    // title.
    QTest::newRow("none") << QStringList{"--level=3"} << "";
    QTest::newRow("disco") << QStringList{"--game=disco"} << "scenes/disco";
    QTest::newRow("runner") << QStringList{"--game=runner"} << "scenes/forest_runner";
    QTest::newRow("mother and baby") << QStringList{"--game=mother-baby"} << "scenes/mother_baby";
    QTest::newRow("first match wins")
        << QStringList{"--game=puzzle", "--game=search"} << "scenes/forest_puzzle";
    QTest::newRow("fishing is the hub's business") << QStringList{"--game=fishing"} << "";
  }

  void direct_start_switches_pick_the_first_match() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, scene);
    QCOMPARE(TitleScreen::direct_scene_for(arguments), scene);
  }

  void a_direct_start_opens_that_screen_and_builds_no_card() {
    TestApp app({"--game=disco"});
    app->host().register_screen("scenes/disco",
                                [](App& a) { return std::make_unique<Screen>(a, "scenes/disco"); });
    app.show("scenes/title_screen");
    // Checked before the loop turns: the card must never be built, not merely be gone once disco
    // is open.
    QVERIFY(!app.control("PlayButton"));
    app.advance(0.1);
    QCOMPARE(app->host().current_name(), QString("scenes/disco"));
  }

  void the_card_rises_into_place_and_play_is_pressed_once() {
    TestApp app;
    app->host().register_screen("scenes/game_hub",
                                [](App& a) { return std::make_unique<Screen>(a, "scenes/game_hub"); });
    app.show("scenes/title_screen");
    QGraphicsObject* card = app.control("TitleCard");
    QVERIFY(card);
    // The position is read before any time passes, while the card is still at the low end of its
    // rise.
    const QPointF start = card->pos();
    app.advance(0.5);
    QCOMPARE(card->opacity(), 1.0);
    // Y grows downwards on the stage, so rising means subtracting: a card starting at 400 with a
    // rise of 20 would stop at 380.
    QCOMPARE(card->pos(), start - QPointF(0, TitleScreen::ENTRANCE_RISE));

    QVERIFY(app.press("PlayButton"));
    // Only the request exists yet; the hub becomes the current screen after the next advance.
    QCOMPARE(app->host().last_requested(), QString("scenes/game_hub"));
    QVERIFY(!app.control("PlayButton"));  // disabled: a second tap does nothing
    app.advance(0.1);
    QCOMPARE(app->host().current_name(), QString("scenes/game_hub"));
  }

  void the_title_shows_its_whole_backdrop_by_the_time_a_capture_is_taken() {
    TestApp app;
    app.show("scenes/title_screen");
    auto* backdrop = qobject_cast<Picture*>(app.control("Backdrop"));
    QVERIFY(backdrop);
    // Either picture may be there at first, since the small one can stand in until the big one is
    // loaded.
    QVERIFY(backdrop->path() == TitleScreen::BACKGROUND || backdrop->path() == TitleScreen::BACKGROUND_SMALL);
    // A twentieth of a second past the limit, so the check doesn't fall exactly on the edge.
    app.advance(TitleScreen::BACKDROP_WAIT + 0.05);
    // Holds the two constants in order: if the capture wait became the shorter one, a picture
    // could be taken with the small backdrop still up.
    QVERIFY(TitleScreen::BACKDROP_WAIT < TitleScreen::CAPTURE_WAIT);
    QCOMPARE(backdrop->path(), TitleScreen::BACKGROUND);
    // The size is checked as well as the path, since a path alone doesn't show that the full
    // picture was really loaded.
    QCOMPARE(backdrop->pixmap().size(), QSize(2560, 1440));
  }

  void the_runner_announcement_starts_the_run_and_remembers_it() {
    TestApp app;
    app->host().register_screen("scenes/forest_runner",
                                [](App& a) { return std::make_unique<Screen>(a, "scenes/forest_runner"); });
    app.show("scenes/title_screen");
    // Any page but 0 will do; starting from 3 makes the reset to 0 visible.
    app->progress().hub_page = 3;
    app.advance(0.5);
    QVERIFY(app.press("RunnerAnnouncement"));
    QVERIFY(app->progress().runner_intro_seen);
    QCOMPARE(app->progress().hub_page, 0);
    QCOMPARE(app->host().last_requested(), QString("scenes/forest_runner"));
  }

  void the_binary_runs_a_qa_script_that_presses_play_and_captures_the_title() {
    QTemporaryDir dir;
    const QString capture = dir.filePath("title.png");
    int code = -1;
    // Both paths are filled in by a single arg call, so a percent sign inside the first path can't
    // be taken for a second placeholder.
    const QString out =
        run_script(dir,
                   QString("# the title, then Play\nwait 0.6\nexpect-screen scenes/title_screen\n"
                           "capture %1\ndump %2\npress PlayButton\nwait 0.2\n")
                       .arg(capture, dir.filePath("dump.json"))
                       .toUtf8(),
                   &code);
    QVERIFY2(code == 0, qPrintable(out));
    QVERIFY(out.contains("QA_SCRIPT_DONE"));
    QVERIFY(out.contains("CAPTURE_RESULT=0 PATH=" + capture));
    QImage image(capture);
    // The capture is 1280 by 720, half the backdrop's 2560 by 1440 each way.
    QCOMPARE(image.size(), QSize(1280, 720));

    QFile dump(dir.filePath("dump.json"));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QString json = QString::fromUtf8(dump.readAll());
    // These are plain text searches, so they also depend on the dump writing one space after each
    // colon.
    QVERIFY(json.contains("\"screen\": \"scenes/title_screen\""));
    QVERIFY(json.contains("\"name\": \"PlayButton\""));
    QVERIFY(json.contains("Играть  ›"));
    // The button's own rectangle on the stage, not its shadow: scripts tap what they read.
    const QJsonObject play =
        dump_item(QJsonDocument::fromJson(json.toUtf8()).object()["items"].toArray(), "PlayButton");
    // Left, top, width and height: the button reaches from 666 to 1006 across and from 448 to 548
    // down, which lies inside the 1280 by 720 stage.
    QCOMPARE(play["rect"].toArray(), (QJsonArray{666, 448, 340, 100}));
    QCOMPARE(play["text"].toString(), QString("Играть  ›"));
    QVERIFY(play["enabled"].toBool() && play["visible"].toBool());
  }

  void a_failing_qa_command_names_its_line_and_exits_with_3_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("failure");
    QTest::newRow("no such control")
        << "wait 0.1\n\npress NoSuchButton\n"
        << "QA_SCRIPT_FAILED line=3 reason=no visible enabled control NoSuchButton";
    QTest::newRow("another screen") << "# first\nexpect-screen scenes/game_hub\n"
                                    << "QA_SCRIPT_FAILED line=2 reason=screen is scenes/title_screen";
    QTest::newRow("a script that cannot be read")
        << QString() << "QA_SCRIPT_FAILED line=0 reason=cannot open";
  }

  void a_failing_qa_command_names_its_line_and_exits_with_3() {
    QFETCH(QString, script);
    QFETCH(QString, failure);
    QTemporaryDir dir;
    AppProcess app;
    app.script = script;
    // The path lies in a fresh temporary folder where nothing was written, so opening it must
    // fail.
    if (script.isNull()) app.arguments = {"--qa-script=" + dir.filePath("missing.qa")};
    const AppRun run = app.run(dir);
    QVERIFY2(run.output.contains(failure), qPrintable(run.output));
    QCOMPARE(run.exit_code, 3);
  }
};

QTEST_MAIN(TestTitleScreen)
#include "test_title_screen.moc"
