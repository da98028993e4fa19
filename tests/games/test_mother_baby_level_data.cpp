/*
 * Checks the packaged mother and baby data in two steps, without opening a screen. One test reads
 * the families straight from the JSON. The other sends the hand-made levels through LevelFactory
 * and checks the expanded list, so grown levels obey the same rules as written ones. Both rely on
 * the resource root that initTestCase sets before them.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest>

#include "engine/resources.h"
#include "games/level_factory.h"
#include "packaged_data.h"

// The packaged families and decks, hand-made and grown, as a child will meet them.
class TestMotherBabyLevelData : public QObject {
  Q_OBJECT
 private slots:
  // Picture paths in the data are relative, so the existence checks below need this root first.
  void initTestCase() { Resources::set_root(ZELVORY_SOURCE_DIR); }

  void every_family_has_both_pictures_names_and_a_colour_of_its_own() {
    const QJsonObject families = QJsonDocument::fromJson(read_packaged_data("mother_baby_levels.json"))
                                     .object()["families"]
                                     .toObject();
    QCOMPARE(families.size(), 10);
    QSet<QString> colours;
    for (auto it = families.begin(); it != families.end(); ++it) {
      const QJsonObject family = it.value().toObject();
      for (const char* key : {"baby_texture", "parent_texture"})
        QVERIFY2(Resources::exists(family.value(key).toString()), qPrintable(it.key() + ": " + key));
      for (const char* key : {"baby_name", "baby_genitive", "parent_name"})
        QVERIFY2(!family.value(key).toString().isEmpty(), qPrintable(it.key() + ": " + key));
      const QColor colour(family.value("color").toString());
      QVERIFY2(colour.isValid(), qPrintable(it.key()));
      // QColor::name() gives one spelling for a colour, so "#F00" and "#ff0000" count as the same
      // and the set comes out smaller than 10.
      colours.insert(colour.name());
    }
    QCOMPARE(colours.size(), 10);
  }

  void every_mother_and_baby_level_can_be_finished_and_mixes_its_mothers() {
    const QByteArray text = read_packaged_data("mother_baby_levels.json");
    const QJsonObject file = QJsonDocument::fromJson(text).object();
    // The order is taken from the raw text because QJsonObject sorts its keys and forgets how the
    // file lists them.
    const QStringList order = LevelFactory::keys_in_file_order(text, "families");
    const QJsonArray hand_made = file.value("levels").toArray();
    QVERIFY(hand_made.size() >= 10);
    QCOMPARE(strings(hand_made.first()["pairs"]).size(), 2);
    QCOMPARE(strings(hand_made.last()["pairs"]).size(), 5);
    // The wanted number of levels is read from the file too, so changing it there means changing
    // the 50 below.
    const QJsonArray levels =
        LevelFactory::expand_mother_baby(hand_made, order, LevelFactory::target_count_of(file));
    QCOMPARE(levels.size(), 50);
    for (int k = 0; k < levels.size(); ++k) {
      const QJsonObject level = levels[k].toObject();
      const QString where = QString("level %1").arg(k + 1);
      const QStringList babies = strings(level["pairs"]), mothers = strings(level["parent_order"]);
      QCOMPARE(level["number"].toInt(), k + 1);
      QVERIFY2(babies.size() >= 2 && babies.size() <= 5, qPrintable(where));
      QVERIFY2(QSet<QString>(babies.begin(), babies.end()) == QSet<QString>(mothers.begin(), mothers.end()),
               qPrintable(where + ": the mothers are not the babies' mothers"));
      // The set comparison above cannot see a repeated baby, so the sizes are compared as well.
      QCOMPARE(QSet<QString>(babies.begin(), babies.end()).size(), babies.size());
      // Lists compare place by place: one mother may stand across from her baby, but not all of
      // them.
      QVERIFY2(babies != mothers, qPrintable(where + ": every mother stands level with her baby"));
      for (const QString& id : babies) QVERIFY2(order.contains(id), qPrintable(where + ": " + id));
      for (const char* key : {"title", "task", "spoken_task"})
        QVERIFY2(!level[key].toString().isEmpty(), qPrintable(where + ": " + key));
      // Russian uses "семей" from five up, while two to four take "семьи", so a smaller level must
      // not say it.
      QVERIFY2(!level["task"].toString().contains(" семей") || babies.size() >= 5,
               qPrintable(where + ": " + level["task"].toString()));
      QVERIFY2(Resources::exists(level["background"].toString()), qPrintable(where));
    }
  }
};

QTEST_MAIN(TestMotherBabyLevelData)
#include "test_mother_baby_level_data.moc"
