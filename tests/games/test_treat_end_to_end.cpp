/*
 * Runs the whole app on the treat game and judges it by its output, screen dumps, saved progress
 * and captured picture. The first test takes the right food from the packaged levels, so its
 * script follows the data, and then starts the app again in the same directory to see the progress
 * picked up. The second goes straight to a level by launch arguments and checks that nothing is
 * saved.
 */
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_file.h"

namespace {

// The index counts from 0, so level 2 is at index 1. An unreadable file or an index past the end
// gives an empty object.
QJsonObject packaged_level(int index) {
  QFile file(QString(ZELVORY_SOURCE_DIR) + "/data/treat_levels.json");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object().value("levels").toArray().at(index).toObject();
}

QString read_text(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class TestTreatEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void a_child_feeds_the_first_guest_from_the_hub_and_the_next_start_opens_level_two() {
    const QJsonObject first = packaged_level(0);
    // With an empty level the script would press "Food_" with no food after it, and the failure
    // would be harder to trace.
    QVERIFY(!first.isEmpty());
    QTemporaryDir dir;
    const QString script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press Play_treat\nwait 0.5\nexpect-screen scenes/treat_choice\n"
        "dump " +
        dir.filePath("first.json") +
        "\n"
        "press Food_" +
        first.value("correct_food").toString() +
        "\nwait 1.5\n"
        "dump " +
        dir.filePath("second.json") + "\n";
    AppProcess app;
    app.arguments = {"--hub-game=5"};
    app.script = script;
    AppRun run = app.run(dir);
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    QVERIFY(run.output.contains("QA_SCRIPT_DONE"));
    QVERIFY(read_text(dir.filePath("first.json")).contains("УРОВЕНЬ 1 ИЗ"));
    // The next guest came on its own, without a card to press.
    const QString second = read_text(dir.filePath("second.json"));
    QVERIFY2(second.contains("УРОВЕНЬ 2 ИЗ"), qPrintable(second.left(400)));
    QVERIFY(second.contains(packaged_level(1).value("task").toString()));

    SettingsFile progress;
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    QCOMPARE(progress.value("progress", "treat").toList(), QVariantList{1});

    // The same AppProcess keeps its arguments, and the same directory keeps the progress file.
    // With level 1 stored there, the game must open on level 2.
    app.script =
        "wait 0.8\npress PlayButton\nwait 0.8\npress Play_treat\nwait 0.5\n"
        "expect-screen scenes/treat_choice\ndump " +
        dir.filePath("again.json") + "\n";
    run = app.run(dir);
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    QVERIFY(read_text(dir.filePath("again.json")).contains("УРОВЕНЬ 2 ИЗ"));
  }

  void qa_correct_with_a_capture_shows_the_next_guest() {
    QTemporaryDir dir;
    const QString capture = dir.filePath("next.png");
    AppProcess app;
    app.arguments = {"--game=treat", "--level=3", "--qa-correct", "--qa-no-save", "--capture=" + capture};
    const AppRun run = app.run(dir);
    QVERIFY2(run.output.contains("CAPTURE_RESULT=0 PATH=" + capture), qPrintable(run.output));
    QCOMPARE(run.exit_code, 0);
    // An image that fails to load has no size, so this also proves that the capture is a readable
    // picture.
    QCOMPARE(QImage(capture).size(), QSize(1280, 720));
    // The directory is new for this test, so a progress file here could come only from this run.
    QVERIFY(!QFile::exists(dir.filePath("user/zelvory_progress.cfg")));
  }
};

QTEST_MAIN(TestTreatEndToEnd)
#include "test_treat_end_to_end.moc"
