/*
 * Runs the built app as a separate process and judges it by what it leaves behind: its output, its
 * exit code, dumped screens and saved progress. The first test writes a script that walks from the
 * hub into the puzzle and drags four pieces home; the second uses the app's own automated drag.
 * Each run gets a temporary directory, so progress from one cannot reach another.
 */
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_file.h"
#include "games/puzzle/puzzle_rules.h"

using namespace PuzzleRules;

namespace {

// A file that cannot be opened reads as empty text, so a missing dump fails the search for its
// text.
QString read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A finger from the middle of piece `index` in its tray to the middle of its place, in stage
// units; level 1 is played 2 x 2 in easy mode.
QString drag_line(int index) {
  const Grid grid{2, 2};
  // Pieces are numbered row by row: index 3 is row 1, column 1.
  const int row = index / 2, column = index % 2;
  const QSizeF cell = grid.cell();
  // Tabs stick out of the cell, so the middle of a piece is that of its outline's bounds and not
  // of its cell.
  const QRectF bounds = bounds_of(_piece_polygon(cell, sides_of(row, column, grid, 0)));
  // Tray and cell positions are counted from the board's corner; adding that corner turns them
  // into stage units.
  const QPointF from = _tray_slots(4).at(index).centre + BOARD_RECT.topLeft();
  const QPointF to =
      QPointF(column * cell.width(), row * cell.height()) + bounds.center() + BOARD_RECT.topLeft();
  return QString("drag %1 %2 %3 %4 0.5\nwait 0.4\n").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
}

}  // namespace

class TestPuzzleEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void a_child_solves_level_one_from_the_hub_by_dragging_every_piece() {
    QTemporaryDir dir;
    AppProcess app;
    app.arguments = {"--hub-game=8"};
    QString script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press Play_puzzle\nwait 0.6\nexpect-screen scenes/forest_puzzle\n";
    script += drag_line(0) + drag_line(1) + "dump " + dir.filePath("half.json") + "\n";
    script += drag_line(2) + drag_line(3) + "wait 1.0\ndump " + dir.filePath("done.json") + "\n";
    app.script = script;
    const AppRun run = app.run(dir);
    // Checked before the exit code, which says nothing about a process that never ended.
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    QVERIFY(run.output.contains("QA_SCRIPT_DONE"));
    QVERIFY2(read(dir.filePath("half.json")).contains("◆  2/4"), "two pieces sit in their places");
    const QString done = read(dir.filePath("done.json"));
    QVERIFY2(done.contains("Следующий уровень  ›"), "the finished picture offers the next level");

    SettingsFile progress;
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    // The whole list is compared: level 1 is saved once and no other level with it.
    QCOMPARE(progress.value("progress", "puzzle").toList(), QVariantList{1});
    const QVariant placed = progress.value("puzzles", "placed");
    QVERIFY2(placed.isValid(), "the placed pieces are saved");
  }

  void the_automated_drag_reports_its_pick_and_its_result_without_saving() {
    QTemporaryDir dir;
    AppProcess app;
    app.arguments = {"--game=puzzle", "--level=3", "--qa-drag-one", "--qa-no-save",
                     "--capture=" + dir.filePath("drag.png")};
    const AppRun run = app.run(dir);
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    // The coordinates may vary, but both must be printed without a minus sign and the touch must
    // have hit a piece.
    const QRegularExpression pick("QA_PICK start=\\(([0-9.]+), ([0-9.]+)\\) hit=true");
    QVERIFY2(pick.match(run.output).hasMatch(), qPrintable(run.output));
    QVERIFY(run.output.contains("QA_PICK active=true"));
    QVERIFY(run.output.contains("QA_DRAG_RESULT placed=1 locked=true"));
    QVERIFY(run.output.contains("CAPTURE_RESULT=0"));
    // The file may exist for other reasons, so it is enough that it holds no "3:" entry for the
    // level played.
    QVERIFY2(!QFile::exists(dir.filePath("user/zelvory_progress.cfg")) ||
                 !read(dir.filePath("user/zelvory_progress.cfg")).contains("3:"),
             "nothing is written under --qa-no-save");
  }
};

QTEST_MAIN(TestPuzzleEndToEnd)
#include "test_puzzle_end_to_end.moc"
