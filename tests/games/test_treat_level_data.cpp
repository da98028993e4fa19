/*
 * Checks that the packaged treat data agrees with itself and with the pictures on disk. Levels,
 * foods and animals refer to each other by id, so the first test follows those ids from each level
 * through the tables that TreatRules reads. The second compares the foods table with the picture
 * folder in both directions.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest>

#include "games/treat/treat_rules.h"

namespace {

// An unreadable or broken file gives an empty object, so the levels then fail the check for at
// least twelve.
QJsonObject read(const QString& path) {
  QFile file(QString(ZELVORY_SOURCE_DIR) + "/" + path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

bool packaged(const QString& path) { return QFile::exists(QString(ZELVORY_SOURCE_DIR) + "/" + path); }

}  // namespace

// The packaged treat levels, as a child will meet them.
class TestTreatLevelData : public QObject {
  Q_OBJECT
 private slots:
  void every_level_offers_its_right_food_among_two_to_nine_known_ones() {
    const QJsonObject file = read("data/treat_levels.json");
    const auto foods = TreatRules::read_foods(file.value("foods").toObject());
    const auto animals = TreatRules::read_animals(read("data/animal_catalog.json"));
    const QJsonArray levels = file.value("levels").toArray();
    QVERIFY(levels.size() >= 12);
    QSet<QString> guests;
    for (int k = 0; k < levels.size(); ++k) {
      const QJsonObject level = levels[k].toObject();
      const QString where = QString("level %1").arg(k + 1);
      QCOMPARE(level.value("number").toInt(), k + 1);
      const QString animal = level.value("animal_id").toString();
      QVERIFY2(animals.contains(animal), qPrintable(where + ": " + animal + " is not in the catalogue"));
      QVERIFY2(!guests.contains(animal), qPrintable(where + ": " + animal + " came already"));
      // The animal is added only after the check above; added earlier, it would look like a repeat
      // at its own level.
      guests.insert(animal);
      QVERIFY2(packaged(animals.value(animal).path), qPrintable(where));

      QStringList unknown;
      // Unknown foods are dropped from the result and listed apart. Without the check on that
      // list, a level could lose a card and still have an acceptable count.
      const QStringList options = TreatRules::known_options(level, foods, &unknown);
      QVERIFY2(unknown.isEmpty(), qPrintable(where + ": unknown food " + unknown.join(", ")));
      QVERIFY2(options.size() >= 2 && options.size() <= 9, qPrintable(where));
      // The set drops repeats: honey, nuts, honey would give 2 against 3.
      QCOMPARE(QSet<QString>(options.begin(), options.end()).size(), options.size());
      QVERIFY2(options.contains(level.value("correct_food").toString()),
               qPrintable(where + ": the right food is not offered"));
      for (const char* key : {"title", "task", "explanation", "hint"})
        QVERIFY2(!level.value(key).toString().isEmpty(), qPrintable(where + ": no " + key));
      QVERIFY2(packaged(level.value("background").toString()), qPrintable(where));
    }
  }

  void the_foods_table_names_every_food_picture() {
    const auto foods = TreatRules::read_foods(read("data/treat_levels.json").value("foods").toObject());
    QSet<QString> paths;
    for (const TreatRules::Food& food : foods) {
      QVERIFY2(!food.name.isEmpty(), qPrintable(food.id));
      QVERIFY2(packaged(food.path), qPrintable(food.path));
      paths.insert(food.path);
    }
    // The folder listing gives bare file names, so the folder is put back in front before
    // comparing with the paths in the table.
    const QStringList pictures = QDir(QString(ZELVORY_SOURCE_DIR) + "/assets/food").entryList({"*.png"});
    // An empty list would let the loop below pass without checking a single picture.
    QVERIFY(!pictures.isEmpty());
    for (const QString& picture : pictures)
      QVERIFY2(paths.contains("assets/food/" + picture), qPrintable(picture + " has no food record"));
  }
};

QTEST_MAIN(TestTreatLevelData)
#include "test_treat_level_data.moc"
