/*
 * Checks the level file and the catalogue as data, without opening a screen: LevelFactory grows
 * the hand-made levels to the full set, and each resulting level becomes one row of the large
 * test. That test looks at names, pictures, positions and the number of targets. The helpers read
 * the JSON anew on each call and keep nothing between tests.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest>

#include "engine/resources.h"
#include "games/level_factory.h"
#include "games/search/search_level_generator.h"

namespace {

QJsonObject level_file() {
  // If the file can't be opened the result is an empty object, and the count of hand-made levels
  // then fails with 0 instead of 12.
  QFile file(QString(ZELVORY_SOURCE_DIR) + "/data/levels.json");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

QRectF rect_of(const QJsonValue& value) {
  // Expects x, y, width and height. Any other length gives an empty rectangle, which the stage
  // neither contains nor intersects, so a malformed entry fails the position checks below.
  const QJsonArray r = value.toArray();
  return r.size() == 4 ? QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble())
                       : QRectF();
}

// The catalogue's object forms by id.
QHash<QString, QString> accusatives() {
  // A missing form is stored as an empty string rather than skipped, so that the catalogue test
  // can name the animal that lacks it.
  QHash<QString, QString> forms;
  for (const QJsonValue& value : LevelFactory::catalog_characters(true)) {
    const QJsonObject character = value.toObject();
    forms.insert(character.value("id").toString(), character.value("name_ru_acc").toString());
  }
  return forms;
}

// Who the catalogue lets sit on the water.
QSet<QString> floating() {
  // A character without the entry counts as not floating; sitting on water has to be allowed
  // explicitly.
  QSet<QString> ids;
  for (const QJsonValue& value : LevelFactory::catalog_characters(true))
    if (value.toObject().value("on_water").toBool()) ids.insert(value.toObject().value("id").toString());
  return ids;
}

constexpr double HUD_BOTTOM = 120;  // the top bar of the screen
const QRectF STAGE(0, 0, 1672, 941);

}  // namespace

// The packaged levels, hand-made and grown, as a child will meet them.
class TestSearchLevelData : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs this once before the other tests and their data functions, which look up
  // resources under this root.
  void initTestCase() { Resources::set_root(ZELVORY_SOURCE_DIR); }

  void twelve_hand_made_levels_grow_to_fifty() {
    const QJsonObject file = level_file();
    QCOMPARE(file.value("levels").toArray().size(), 12);
    QCOMPARE(file.value("target_level_count").toInt(), 50);
    // Twelve levels come from the file, so 38 are grown.
    QCOMPARE(LevelFactory::expand_search(file.value("levels").toArray(), 50).size(), 50);
  }

  void every_catalogue_animal_has_its_object_form() {
    const QHash<QString, QString> forms = accusatives();
    // Guards the loop below, which would pass without checking anything if the catalogue were
    // empty.
    QVERIFY(forms.size() >= 24);
    for (auto it = forms.begin(); it != forms.end(); ++it)
      QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
  }

  void every_level_can_be_played_and_shows_its_pictures_data() {
    QTest::addColumn<QJsonObject>("level");
    const QJsonObject file = level_file();
    const QJsonArray levels = LevelFactory::expand_search(file.value("levels").toArray(), 50);
    // Rows are numbered from 1, so index 0 is reported as "level 1".
    for (int k = 0; k < levels.size(); ++k) QTest::addRow("level %d", k + 1) << levels.at(k).toObject();
  }
  void every_level_can_be_played_and_shows_its_pictures() {
    QFETCH(QJsonObject, level);
    QVERIFY(Resources::exists(level.value("background").toString()));
    QVERIFY(!level.value("title").toString().isEmpty());
    QVERIFY(!level.value("spoken_task").toString().isEmpty());
    // Longer task lines get smaller letters; the hand-made ones keep the large size.
    QVERIFY2(level.value("task").toString().size() <= 40, qPrintable(level.value("task").toString()));

    QSet<QString> ids;
    int targets = 0;
    for (const QJsonValue& value : level.value("animals").toArray()) {
      const QJsonObject animal = value.toObject();
      const QString id = animal.value("id").toString();
      QVERIFY2(!ids.contains(id), qPrintable("twice: " + id));
      ids.insert(id);
      // The bool adds 0 or 1, and an animal without a "target" entry counts as a target.
      targets += animal.value("target").toBool(true);
      QVERIFY(!animal.value("name").toString().isEmpty());
      // Named as the object of "Найди" and "Нашли", as the catalogue says.
      QVERIFY2(!animal.value("name_acc").toString().isEmpty(), qPrintable(id));
      // An animal whose id is not in the catalogue skips this comparison, but still needs a form
      // of its own by the check above.
      if (accusatives().contains(id)) QCOMPARE(animal.value("name_acc").toString(), accusatives().value(id));
      QVERIFY(!animal.value("color").toString().isEmpty());
      QVERIFY2(Resources::exists(animal.value("texture").toString()), qPrintable(id));
      const QRectF rect = rect_of(animal.value("rect"));
      // The whole box must lie on the stage and start below the top bar: a top of 119 fails, 120
      // passes.
      QVERIFY2(STAGE.contains(rect) && rect.top() >= HUD_BOTTOM, qPrintable(id));
    }
    // The portrait row has room for five.
    QVERIFY(targets >= 1 && targets <= 5);
    // On water only who may sit on a lily pad: a box over a water place is theirs alone.
    for (const auto& side : SearchLevelGenerator::WATER_SIDES) {
      // Water places belong to a background, so a level is held only against the entry for its own
      // picture.
      if (level.value("background").toString() != side.background) continue;
      for (const QJsonValue& value : level.value("animals").toArray()) {
        const QJsonObject animal = value.toObject();
        // The centre decides, so a box may reach over the rim of a water place as long as its
        // middle lies outside.
        const QPointF centre = rect_of(animal.value("rect")).center();
        for (int place : side.water_places)
          if (QRectF(SearchLevelGenerator::POSITIONS[place]).contains(centre))
            QVERIFY2(floating().contains(animal.value("id").toString()),
                     qPrintable(animal.value("id").toString() + " on a lily pad"));
      }
    }
    for (const QJsonValue& value : level.value("decorations").toArray()) {
      const QJsonObject decoration = value.toObject();
      QVERIFY2(Resources::exists(decoration.value("texture").toString()),
               qPrintable(decoration.value("texture").toString()));
      // Unlike an animal, a decoration may hang over the edge of the stage; it only has to show in
      // part.
      QVERIFY(STAGE.intersects(rect_of(decoration.value("rect"))));
    }
  }
};

// Runs with a core application and no GUI, which is enough because pictures are checked for
// existence and not drawn.
QTEST_GUILESS_MAIN(TestSearchLevelData)
#include "test_search_level_data.moc"
