/*
 * Runs the application with a script that goes from the hub through level 1, then judges what the
 * run leaves in a temporary folder. The tap points come from the packaged level data, so an edited
 * level moves the taps with it. The dump written at the end of the script shows whether the card
 * is up, and the progress file is read once the run has finished.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_file.h"

namespace {

// Where a child taps each difference of level 1, in stage units of the left picture.
QList<QPointF> first_level_places() {
  QFile file(QString(ZELVORY_SOURCE_DIR) + "/data/spot_difference_levels.json");
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QJsonObject first =
      QJsonDocument::fromJson(file.readAll()).object().value("levels").toArray().at(0).toObject();
  QList<QPointF> places;
  for (const QJsonValue& value : first.value("differences").toArray()) {
    const QJsonArray r = value.toObject().value("rect_a").toArray();
    // The centre of rect_a, moved from picture units to the stage by (44, 138): a rect of [100,
    // 80, 40, 40] is tapped at (164, 238).
    places.append(
        QPointF(44 + r[0].toDouble() + r[2].toDouble() / 2, 138 + r[1].toDouble() + r[3].toDouble() / 2));
  }
  return places;
}

QString read_text(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class TestSpotDifferenceEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void a_child_finds_every_difference_of_level_one_from_the_hub() {
    const QList<QPointF> places = first_level_places();
    // Also fails when the level file cannot be opened, as the list is then empty.
    QVERIFY(places.size() >= 3);
    QTemporaryDir dir;
    QString script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press Play_spot_difference\nwait 0.5\nexpect-screen scenes/spot_difference\n"
        "press IntroStart\nwait 0.3\n";
    for (const QPointF& p : places) script += QString("tap %1 %2\nwait 0.4\n").arg(p.x()).arg(p.y());
    script += "wait 1.0\ndump " + dir.filePath("complete.json") + "\n";
    AppProcess app;
    app.arguments = {"--hub-game=6"};
    app.script = script;
    const AppRun run = app.run(dir);
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    const QString shown = read_text(dir.filePath("complete.json"));
    QVERIFY2(shown.contains("Ты очень внимательно смотришь!"), "the completion card is up");
    QVERIFY(shown.contains("Следующий уровень  ›"));
    // Each place counts as found three times, on a ring in either picture and on its leaf: three
    // places make 2 * 3 + 3 = 9.
    QCOMPARE(shown.count("\"state\": \"found\""), 2 * int(places.size()) + int(places.size()));

    SettingsFile progress;
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    QCOMPARE(progress.value("progress", "spot_difference").toList(), QVariantList{1});
  }
};

QTEST_MAIN(TestSpotDifferenceEndToEnd)
#include "test_spot_difference_end_to_end.moc"
