/*
 * Expands the hand-written memory decks into the full list of fifty levels and checks that every
 * one can be dealt: it has the right number, a title, a background that exists and only animals
 * whose ids the catalogue lists.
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

// The packaged decks, hand-made and grown, as a child will meet them.
class TestMemoryLevelData : public QObject {
  Q_OBJECT
 private slots:
  // Resources::exists looks below this root, so it has to be set before any picture or background
  // is checked.
  void initTestCase() { Resources::set_root(ZELVORY_SOURCE_DIR); }

  void every_memory_level_names_animals_the_catalogue_has() {
    const QJsonObject file = QJsonDocument::fromJson(read_packaged_data("memory_levels.json")).object();
    QSet<QString> known;
    for (const QJsonValue& character : LevelFactory::catalog_characters(true)) {
      known.insert(character["id"].toString());
      QVERIFY(Resources::exists(character["path"].toString()));
    }
    const QJsonArray hand_made = file.value("levels").toArray();
    QVERIFY(hand_made.size() >= 10);
    const QJsonArray levels = LevelFactory::expand_memory(hand_made, LevelFactory::target_count_of(file));
    QCOMPARE(levels.size(), 50);
    for (int k = 0; k < levels.size(); ++k) {
      const QJsonObject level = levels[k].toObject();
      const QString where = QString("level %1").arg(k + 1);
      // Numbers count from 1 while the array counts from 0, so the level at index 49 must carry
      // the number 50.
      QCOMPARE(level["number"].toInt(), k + 1);
      QVERIFY2(!level["title"].toString().isEmpty(), qPrintable(where));
      QVERIFY2(Resources::exists(level["background"].toString()), qPrintable(where));
      for (const QString& id : strings(level["pairs"]))
        QVERIFY2(known.contains(id), qPrintable(where + ": " + id));
    }
    // The hand-made decks hold enough animals of their own for the largest chosen deck.
    for (const QJsonValue& level : hand_made) QVERIFY(strings(level["pairs"]).size() >= 8);
  }
};

QTEST_MAIN(TestMemoryLevelData)
#include "test_memory_level_data.moc"
