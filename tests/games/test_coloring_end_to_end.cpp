/*
 * Runs the app through `AppProcess` with scripted presses and taps, then checks the exit code, the
 * printed output and the files the run leaves in a temporary folder. Runs that share one
 * `QTemporaryDir` share the saved progress under `user/`, which is how a restart is played out.
 * The first test therefore depends on its order: paint, read the progress file, reopen. The second
 * takes a folder of its own and checks that a painted page can be captured while no coloring is
 * stored.
 */
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "coloring_page_taps.h"
#include "engine/settings_dict.h"
#include "engine/settings_file.h"

namespace {

// Reusing `dir` for a later call carries the progress over; a new one starts without it.
QString run_app(const QTemporaryDir& dir, const QStringList& arguments, const QString& script,
                int* exit_code) {
  AppProcess app;
  app.arguments = arguments;
  app.script = script;
  const AppRun run = app.run(dir);
  // `qFatal` ends the test program here, so callers get a real exit code whenever this function
  // returns.
  if (!run.finished) qFatal("the app did not finish");
  *exit_code = run.exit_code;
  return run.output;
}

// A file that can't be opened reads as empty text, so a `contains` check on a missing dump fails.
QString read_text(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class TestColoringEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void a_child_paints_the_rabbit_brings_it_to_life_and_finds_it_again_after_a_restart() {
    QTemporaryDir dir;
    const QString capture = dir.filePath("alive.png");
    const QString script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press NextPageButton\nwait 0.6\npress NextPageButton\nwait 0.6\n"
        "press Play_coloring\nwait 0.5\nexpect-screen scenes/coloring_book\n" +
        tap_page(450, 380) + "wait 0.3\npress Swatch_07\n" + tap_page(450, 690) +
        "wait 0.3\npress AnimateButton\nwait 0.5\ncapture " + capture + "\n" + "dump " +
        dir.filePath("alive.json") + "\ntap 836 470\nwait 1.0\n";
    int code = -1;
    QString out = run_app(dir, {}, script, &code);
    QVERIFY2(code == 0, qPrintable(out));
    QVERIFY(out.contains("QA_SCRIPT_DONE"));
    QCOMPARE(QImage(capture).size(), QSize(1280, 720));
    QVERIFY(read_text(dir.filePath("alive.json")).contains("Зайчик слушает лес"));

    SettingsFile progress;
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    // Two regions were painted, but both on page 1, so the list of painted pages holds the single
    // number 1.
    QCOMPARE(progress.value("progress", "coloring").toList(), QVariantList{1});
    const SettingsDict page = progress.value("coloring", "1").value<SettingsDict>();
    QCOMPARE(page.size(), 2);
    QCOMPARE(page.value(qint64(5)).value<QColor>(), QColor("#ed5a54"));   // the head, first colour
    QCOMPARE(page.value(qint64(19)).value<QColor>(), QColor("#56b8dc"));  // the belly, swatch 7

    // After a restart the hub opens where the child left it; the card's Play opens the next
    // page, and the rabbit comes back painted.
    out = run_app(dir, {},
                  "wait 0.8\npress PlayButton\nwait 0.8\npress Play_coloring\nwait 0.5\nexpect-screen "
                  "scenes/coloring_book\ndump " +
                      dir.filePath("next.json") + "\n",
                  &code);
    QVERIFY2(code == 0, qPrintable(out));
    QVERIFY(read_text(dir.filePath("next.json")).contains("УРОВЕНЬ 2 ИЗ 12  •  Ёжик"));
    // The third run opens page 1 directly by its arguments; the count of 2 it shows must match the
    // two regions read from the progress file above.
    out = run_app(dir, {"--game=coloring", "--level=1"},
                  "wait 0.5\ndump " + dir.filePath("again.json") + "\n", &code);
    QVERIFY2(code == 0, qPrintable(out));
    QVERIFY(read_text(dir.filePath("again.json")).contains("●  ОБЛАСТЕЙ: 2"));
  }

  void the_colour_switch_captures_a_painted_page_without_saving() {
    QTemporaryDir dir;
    const QString capture = dir.filePath("painted.png");
    AppProcess app;
    app.arguments = {"--game=coloring", "--level=3", "--qa-color", "--qa-no-save", "--capture=" + capture};
    const AppRun run = app.run(dir);
    QVERIFY2(run.output.contains("CAPTURE_RESULT=0 PATH=" + capture), qPrintable(run.output));
    QCOMPARE(run.exit_code, 0);
    // Either outcome will do: no progress file at all, or one written without a `[coloring]`
    // section.
    QVERIFY(!QFile::exists(dir.filePath("user/zelvory_progress.cfg")) ||
            !read_text(dir.filePath("user/zelvory_progress.cfg")).contains("[coloring]"));
  }
};

QTEST_MAIN(TestColoringEndToEnd)
#include "test_coloring_end_to_end.moc"
