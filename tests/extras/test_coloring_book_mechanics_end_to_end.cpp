/*
 * Runs the real app twice in one temporary folder and checks that a decorated coloring page
 * survives a restart. The first run plays a script that places stickers and a pattern, dumps the
 * visible items to JSON and leaves for the meadow. The test then compares that dump and the saved
 * world file with fixed values. The second run opens the same page directly and must show the same
 * things, so both runs have to share the folder.
 */
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "coloring_page_taps.h"
#include "engine/settings_file.h"
#include "services/world_state.h"

namespace {

// Ends in qFatal because QVERIFY returns without a value and so can't be used in a function that
// returns one.
AppRun run_app(const QTemporaryDir& dir, const QStringList& arguments, const QString& script) {
  AppProcess app;
  app.arguments = arguments;
  app.script = script;
  const AppRun run = app.run(dir);
  if (!run.finished) qFatal("the app did not finish");
  return run;
}

// Walks the tree depth first, a parent before its children. Children of a hidden or nameless item
// are still searched, and a hidden item does not use up its name for a later visible one.
void collect(const QJsonArray& items, QHash<QString, QJsonObject>& named) {
  for (const QJsonValue& value : items) {
    const QJsonObject item = value.toObject();
    const QString name = item.value("name").toString();
    if (!name.isEmpty() && item.value("visible").toBool() && !named.contains(name)) named.insert(name, item);
    collect(item.value("children").toArray(), named);
  }
}

// The visible items of a dump, by name (the first of a name).
QHash<QString, QJsonObject> dumped(const QString& path) {
  // A file that can't be opened gives an empty hash, which shows up in the caller's checks.
  QFile file(path);
  QHash<QString, QJsonObject> named;
  if (file.open(QIODevice::ReadOnly))
    collect(QJsonDocument::fromJson(file.readAll()).object().value("items").toArray(), named);
  return named;
}

// Rounds to whole units so that fractions in the layout don't matter. A missing item has no rect
// and gives (0, 0), which fails the comparisons below.
QPointF corner_of(const QJsonObject& item) {
  const QJsonArray rect = item.value("rect").toArray();
  return QPointF(std::round(rect.at(0).toDouble()), std::round(rect.at(1).toDouble()));
}

// Without a readable world file the result is a default WorldState.
WorldState world_of(const QTemporaryDir& dir) {
  SettingsFile file;
  WorldState world;
  if (file.load(dir.filePath("user/zelvory_progress-world.cfg"))) world.read(file);
  return world;
}

}  // namespace

class TestColoringBookMechanicsEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void a_child_decorates_the_rabbit_sends_it_to_the_meadow_and_finds_the_page_as_left() {
    QTemporaryDir dir;
    const QString decorated = dir.filePath("decorated.png");
    const QString script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press NextPageButton\nwait 0.6\npress NextPageButton\nwait 0.6\n"
        "press Play_coloring\nwait 0.5\nexpect-screen scenes/coloring_book\n" +
        tap_page(450, 380) +
        "wait 0.3\n"
        // A daisy, carried off past the top right corner of the page, then a butterfly.
        "press StickersButton\nwait 0.2\npress StickerChoice_1\nwait 0.2\n"
        "drag 339.5 557.5 1257.5 207.5 0.4\nwait 0.4\n"
        "press StickersButton\nwait 0.2\npress StickerChoice_3\nwait 0.2\n"
        // Blue dots over it all.
        "press Swatch_08\nwait 0.1\npress PatternsButton\nwait 0.2\npress Pattern_dots\nwait 0.3\n"
        "capture " +
        decorated + "\ndump " + dir.filePath("decorated.json") +
        "\n"
        "press ToMeadowButton\nwait 1.0\n";
    AppRun run = run_app(dir, {}, script);
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    QVERIFY(run.output.contains("QA_SCRIPT_DONE"));
    QCOMPARE(QImage(decorated).size(), QSize(1280, 720));

    QHash<QString, QJsonObject> shown = dumped(dir.filePath("decorated.json"));
    // Checked first because operator[] on the hash would insert an empty object for a missing
    // name.
    QVERIFY(shown.contains("Sticker_01") && shown.contains("Sticker_02"));
    // The drag lets go at x 1257.5, beyond the page, so this corner is where the daisy is held
    // back, not where the pointer went.
    QCOMPARE(corner_of(shown["Sticker_01"]), QPointF(785, 170));
    QCOMPARE(corner_of(shown["Sticker_02"]), QPointF(352, 500));
    QCOMPARE(shown["Sticker_01"].value("state").toString(), QString("placed"));
    QCOMPARE(shown["PagePattern"].value("state").toString(), QString("dots"));

    // The world file keeps both stickers in the order they were placed, the dots in blue,
    // and the rabbit as a resident of the meadow.
    const WorldState world = world_of(dir);
    const QList<WorldState::Sticker> stickers = world.stickers.value(1);
    // A wrong size leaves the test here, before at(0) and at(1) could go out of range.
    QCOMPARE(stickers.size(), 2);
    QCOMPARE(stickers.at(0).path, QString("assets/detail_library/flowers/white-daisies.png"));
    QCOMPARE(stickers.at(0).position, QPointF(785, 170));
    QCOMPARE(stickers.at(1).path, QString("assets/animal_library/small_creatures/blue-butterfly.png"));
    QCOMPARE(world.patterns.value(1), QString("dots"));
    QCOMPARE(world.accents.value("pattern_color_1").value<QColor>(), QColor("#3976cf"));
    QCOMPARE(world.residents, QList<int>{1});

    // Opened again after a restart, the page shows them where they were left.
    run =
        run_app(dir, {"--game=coloring", "--level=1"}, "wait 0.5\ndump " + dir.filePath("again.json") + "\n");
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    shown = dumped(dir.filePath("again.json"));
    QCOMPARE(corner_of(shown["Sticker_01"]), QPointF(785, 170));
    QCOMPARE(corner_of(shown["Sticker_02"]), QPointF(352, 500));
    // Restoring must not add a sticker of its own.
    QVERIFY(!shown.contains("Sticker_03"));
    QCOMPARE(shown["PagePattern"].value("state").toString(), QString("dots"));
    // Reads the file again after the second run: opening the page must not save the restored
    // stickers a second time.
    QCOMPARE(world_of(dir).stickers.value(1).size(), 2);
  }
};

QTEST_MAIN(TestColoringBookMechanicsEndToEnd)
#include "test_coloring_book_mechanics_end_to_end.moc"
