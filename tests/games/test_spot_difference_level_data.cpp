/*
 * Checks the packaged level file against the rules the game plays by, so that a slip in the data
 * fails here and not in front of a child. The first test reads the raw JSON for counts, numbers,
 * texts and backgrounds. The other two load each level into a SpotDifferenceRules and examine the
 * objects and places it makes of it, first how places and changed objects pair up, then whether a
 * change can be seen. A failure message names the level by its number, counted from 1.
 */
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest>

#include "games/spot_difference/spot_difference_rules.h"

namespace {

// An unreadable file gives an empty array, which the size check in the first test turns into a
// failure.
QJsonArray packaged_levels() {
  QFile file(QString(ZELVORY_SOURCE_DIR) + "/data/spot_difference_levels.json");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object().value("levels").toArray();
}

bool packaged(const QString& path) { return QFile::exists(QString(ZELVORY_SOURCE_DIR) + "/" + path); }

// Rectangles in the level data are measured from the picture's own top left corner, hence the
// origin of (0, 0). A form may touch the edge, since QRectF::contains accepts shared borders.
const QRectF PICTURE(QPointF(0, 0), SpotDifferenceRules::PICTURE_SIZE);

// The task of a level with so many places, in Russian and in English.
const QHash<int, QStringList> TASKS{{3, {"Найди три отличия", "Find three differences"}},
                                    {4, {"Найди четыре отличия", "Find four differences"}},
                                    {5, {"Найди пять отличий", "Find five differences"}},
                                    {6, {"Найди шесть отличий", "Find six differences"}}};

}  // namespace

// The packaged levels, as a child will meet them: every place can be found, found places
// restore the right thing, and no two places compete for a tap.
class TestSpotDifferenceLevelData : public QObject {
  Q_OBJECT
 private slots:
  void levels_grow_from_three_places_to_six() {
    const QJsonArray levels = packaged_levels();
    QVERIFY(levels.size() >= 12);
    // The lowest count the next level may have. Counts may repeat but not fall: 3, 3, 4 passes and
    // 4, 3 fails.
    int before = 3;
    for (int k = 0; k < levels.size(); ++k) {
      const QJsonObject level = levels[k].toObject();
      const int count = level.value("differences").toArray().size();
      // The upper bound matches the last key of TASKS. A count without an entry there would give
      // an empty list, and the task comparison below would fail.
      QVERIFY2(count >= before && count <= 6, qPrintable(QString("level %1 has %2").arg(k + 1).arg(count)));
      before = count;
      QCOMPARE(level.value("number").toInt(), k + 1);
      // The task says the count with the word that goes with it, in both languages.
      QCOMPARE((QStringList{level.value("task").toString(), level.value("task_en").toString()}),
               TASKS.value(count));
      for (const char* key : {"spoken_task", "spoken_task_en", "title", "title_en"})
        QVERIFY2(!level.value(key).toString().isEmpty(), key);
      const QString background = level.value("background").toString();
      QVERIFY2(background.startsWith("assets/spot_difference/backgrounds/") && packaged(background),
               qPrintable(background));
      // Drawn to cover a picture: opaque, and no smaller than the picture.
      const QImage picture(QString(ZELVORY_SOURCE_DIR) + "/" + background);
      // An image that cannot be decoded has a width and height of 0, so it fails here too.
      QVERIFY2(picture.width() >= PICTURE.width() && picture.height() >= PICTURE.height() &&
                   !picture.hasAlphaChannel(),
               qPrintable(background));
    }
    // The loop would accept levels that all have four places; these two lines pin both ends of the
    // growth.
    QCOMPARE(levels.first().toObject().value("differences").toArray().size(), 3);
    QCOMPARE(levels.last().toObject().value("differences").toArray().size(), 6);
  }

  void every_place_is_well_formed_and_nearest_its_own_changed_object() {
    const QJsonArray levels = packaged_levels();
    for (int k = 0; k < levels.size(); ++k) {
      const QString where = QString("level %1").arg(k + 1);
      SpotDifferenceRules rules;
      rules.reset(levels[k].toObject());
      // Both sets start empty for every level: an id has to be unique within its level, and
      // restored holds indices into that level's own objects.
      QSet<int> ids, restored;
      for (const SpotDifferenceRules::Object& object : rules.objects()) {
        // Both forms are checked even when the object has no variant or one of them is hidden, so
        // a hidden form needs an existing texture as well.
        for (const SpotDifferenceRules::Form& form : {object.left, object.right}) {
          QVERIFY2(PICTURE.contains(form.rect), qPrintable(where + ": " + object.id + " leaves the picture"));
          QVERIFY2(packaged(form.texture), qPrintable(where + ": " + form.texture));
        }
      }
      for (int d = 0; d < rules.total(); ++d) {
        const SpotDifferenceRules::Difference& place = rules.differences()[d];
        QVERIFY2(!ids.contains(place.id), qPrintable(where + ": a repeated id"));
        ids.insert(place.id);
        // Its own object: the changed one whose box the place covers, in both pictures.
        const int nearest = rules.nearest_variant_object(d);
        // Must come before the index is used, as -1 is the answer when no changed object is found.
        QVERIFY2(nearest >= 0, qPrintable(where));
        const SpotDifferenceRules::Object& object = rules.objects()[nearest];
        // Both sides are needed because a moved object has a different box in each picture, and
        // the place must follow it in both.
        QVERIFY2(place.rect_a.intersects(object.left.rect) && place.rect_b.intersects(object.right.rect),
                 qPrintable(QString("%1: place %2 is nearest %3").arg(where).arg(place.id).arg(object.id)));
        QVERIFY2(!restored.contains(nearest), qPrintable(where + ": two places restore " + object.id));
        restored.insert(nearest);
        // Starting at d + 1 compares each pair once. The boxes compared are the widened ones a tap
        // is tested against: 40-unit places at x = 100 and x = 170 reach over 66 to 174 and 136 to
        // 244, so they would share 136 to 174, and a tap there would always go to the first in the
        // list.
        for (int other = d + 1; other < rules.total(); ++other)
          for (SpotDifferenceRules::Side side :
               {SpotDifferenceRules::Side::Left, SpotDifferenceRules::Side::Right})
            QVERIFY2(!SpotDifferenceRules::hit_box(place.rect(side))
                          .intersects(SpotDifferenceRules::hit_box(rules.differences()[other].rect(side))),
                     qPrintable(QString("%1: places %2 and %3 overlap")
                                    .arg(where)
                                    .arg(place.id)
                                    .arg(rules.differences()[other].id)));
      }
      // Every changed object is some place's, so nothing stays different once all are found.
      int changed = 0;
      // has_variant adds 1 or 0. No object is restored twice, so equal sizes mean that places and
      // changed objects pair off one to one.
      for (const SpotDifferenceRules::Object& object : rules.objects()) changed += object.has_variant;
      QCOMPARE(restored.size(), changed);
    }
  }

  void every_change_is_one_a_child_can_see() {
    const QJsonArray levels = packaged_levels();
    for (int k = 0; k < levels.size(); ++k) {
      SpotDifferenceRules rules;
      rules.reset(levels[k].toObject());
      for (const SpotDifferenceRules::Object& object : rules.objects()) {
        if (!object.has_variant) continue;
        const SpotDifferenceRules::Form &a = object.left, &b = object.right;
        // Every property but rotation counts at the slightest change, while a turn has to reach 20
        // degrees. A variant that changes nothing but z is not seen by this test.
        const bool seen = a.visible != b.visible || a.texture != b.texture || a.tint != b.tint ||
                          a.flip != b.flip || a.rect != b.rect || std::abs(a.rotation - b.rotation) >= 20;
        QVERIFY2(seen, qPrintable(QString("level %1: %2 looks the same").arg(k + 1).arg(object.id)));
        // At phone size a place smaller than this is lost.
        QVERIFY2(std::max(a.rect.width(), a.rect.height()) >= 70,
                 qPrintable(QString("level %1: %2 is too small").arg(k + 1).arg(object.id)));
      }
    }
  }
};

QTEST_MAIN(TestSpotDifferenceLevelData)
#include "test_spot_difference_level_data.moc"
