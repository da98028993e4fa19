/*
 * Plays one whole picnic in the running app with the packaged levels and checks the saved result.
 * The test first works out the party and the supplies with the same functions of the game, so it
 * knows where on the cloth each food lies and can write the drags as plain stage points. The
 * script dumps the screen at three moments, and the dumps are read after the run. A second run in
 * the same folder checks that the level reached and the picnic itself were kept.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_dict.h"
#include "engine/settings_file.h"
#include "extras/treat_choice_mechanics.h"
#include "games/level_factory.h"

namespace {

// Returns the raw bytes because the order of the foods matters later: a parsed QJsonObject keeps
// its keys sorted, not in file order.
QByteArray packaged_levels() {
  QFile file(QString(ZELVORY_SOURCE_DIR) + "/data/treat_levels.json");
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The x and y of a drag command, parted by a space.
QString point(const QPointF& p) { return QString("%1 %2").arg(p.x()).arg(p.y()); }

}  // namespace

class TestTreatChoiceMechanicsEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void a_child_packs_the_basket_serves_three_guests_and_the_level_is_recorded() {
    const QByteArray file = packaged_levels();
    const QJsonArray levels = QJsonDocument::fromJson(file).object().value("levels").toArray();
    const QStringList party = TreatChoiceMechanics::party_foods_for(levels, 0);
    const QStringList supplies =
        TreatChoiceMechanics::supplies_for(party, LevelFactory::keys_in_file_order(file, "foods"), 0);
    QCOMPARE(party.size(), 3);
    // A food nobody asked for, if the cloth has one.
    int stranger = -1;
    for (int i = 0; i < supplies.size() && stranger < 0; ++i)
      if (!party.contains(supplies[i])) stranger = i;

    QTemporaryDir dir;
    const QPointF basket = TreatChoiceMechanics::PICNIC_BASKET.center();
    QString script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press Play_treat\nwait 0.5\nexpect-screen scenes/treat_choice\n"
        "press BasketSwitch\nwait 0.5\n"
        "dump " +
        dir.filePath("picnic.json") + "\n";
    // Has to change nothing for the packing that follows. If the guests want everything on the
    // cloth, the step is left out.
    if (stranger >= 0)
      script += "drag " + point(TreatChoiceMechanics::supply_rect(stranger).center()) + " " + point(basket) +
                "\nwait 0.3\n";
    // The guests' foods are packed in guest order, so serving n is guest n's.
    QList<int> packed;
    for (const QString& food : party) {
      int at = -1;
      // Takes the first place with this food that is not packed yet. If two guests want carrots
      // and these lie at 1 and 4, the first guest gets 1 and the second gets 4.
      for (int i = 0; i < supplies.size() && at < 0; ++i)
        if (supplies[i] == food && !packed.contains(i)) at = i;
      QVERIFY(at >= 0);
      packed << at;
      script += "drag " + point(TreatChoiceMechanics::supply_rect(at).center()) + " " + point(basket) +
                "\nwait 0.3\n";
    }
    // Taken before the guests are served, while the three servings are still in the basket.
    script += "dump " + dir.filePath("packed.json") + "\n";
    for (int n = 0; n < 3; ++n)
      script += "drag " +
                point(TreatChoiceMechanics::serving_rect(TreatChoiceMechanics::PICNIC_BASKET, n).center()) +
                " " + point(TreatChoiceMechanics::guest_rect(n).center()) + "\nwait 0.3\n";
    // Nothing is pressed during this wait, so level 2 has to open by itself.
    script += "wait 4\ndump " + dir.filePath("next.json") + "\n";

    AppProcess app;
    app.arguments = {"--hub-game=5", "--window-size=800x450"};
    app.script = script;
    AppRun run = app.run(dir);
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    const QString picnic = read(dir.filePath("picnic.json"));
    QVERIFY(picnic.contains("Угостить одного"));
    // PicnicFood_5 is the sixth supply, so it is asked for just when there are six.
    QVERIFY(picnic.contains("PicnicFood_5") || supplies.size() < 6);
    QVERIFY2(read(dir.filePath("packed.json")).contains("Serving_2"), "three foods went into the basket");

    SettingsFile progress;
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    // The refused food must not keep level 1 from being recorded, and no other level may be in the
    // list.
    QCOMPARE(progress.value("progress", "treat").toList(), QVariantList{1});
    const QString next = read(dir.filePath("next.json"));
    QVERIFY2(next.contains("УРОВЕНЬ 2 ИЗ"), "the next guests came on their own");
    // A third guest is there just in the picnic, so the new level was laid out as one too.
    QVERIFY(next.contains("Guest_2"));

    // The picnic is still laid out next time.
    app.script = "wait 0.8\npress PlayButton\nwait 0.8\npress Play_treat\nwait 0.5\ndump " +
                 dir.filePath("again.json") + "\n";
    // Same folder and same arguments as the first run, but BasketSwitch is not pressed this time:
    // the picnic has to come from the saved files.
    run = app.run(dir);
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    const QString again = read(dir.filePath("again.json"));
    QVERIFY(again.contains("УРОВЕНЬ 2 ИЗ"));
    QVERIFY2(again.contains("PicnicFood_0") && again.contains("Угостить одного"),
             "the picnic survives a restart");
  }
};

QTEST_MAIN(TestTreatChoiceMechanicsEndToEnd)
#include "test_treat_choice_mechanics_end_to_end.moc"
