#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include "engine/resources.h"
#include "games/level_factory.h"
#include "games/search/search_cover_measure.h"

namespace {

QJsonArray playable_levels() {
  QFile file(QString(ZELVORY_SOURCE_DIR) + "/data/levels.json");
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  return LevelFactory::expand_search(root.value("levels").toArray(), LevelFactory::target_count_of(root));
}

QJsonObject animal(const QString& id, const QJsonArray& rect) {
  return QJsonObject{{"id", id}, {"texture", "assets/animal_library/mammals/fox.png"}, {"rect", rect}};
}

QJsonObject cover(const QJsonArray& rect, const QString& layer = QString()) {
  QJsonObject record{{"texture", "assets/search_covers/bush-wide.png"}, {"rect", rect}};
  if (!layer.isEmpty()) record["layer"] = layer;
  return record;
}

}  // namespace

// Animals sit half hidden: every animal of every level, hand-made or grown, is at least a
// quarter behind its covers and never more than three quarters.
class TestSearchHiding : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { Resources::set_root(ZELVORY_SOURCE_DIR); }

  void the_measure_counts_only_front_covers_over_the_animal() {
    const QJsonArray box{400, 400, 200, 200};
    QJsonObject level{{"animals", QJsonArray{animal("open", box)}}, {"decorations", QJsonArray{}}};
    QCOMPARE(SearchCoverMeasure::measure(level).at(0).hidden, 0.0);
    // A cover in the back layer hides nothing; one far away neither.
    level["decorations"] = QJsonArray{cover(box, "back"), cover({1200, 100, 200, 100})};
    QCOMPARE(SearchCoverMeasure::measure(level).at(0).hidden, 0.0);
    // A front cover over the lower part hides some of it, one over it all hides it whole.
    level["decorations"] = QJsonArray{cover({350, 520, 300, 150})};
    const double lower = SearchCoverMeasure::measure(level).at(0).hidden;
    QVERIFY2(lower > 0.2 && lower < 0.8, qPrintable(QString::number(lower)));
    level["decorations"] = QJsonArray{
        QJsonObject{{"texture", "assets/search_covers/bush-wide.png"}, {"rect", QJsonArray{0, 0, 1672, 941}}},
        QJsonObject{{"texture", "assets/backgrounds/pine-meadow.png"},
                    {"rect", QJsonArray{0, 0, 1672, 941}}}};
    QCOMPARE(SearchCoverMeasure::measure(level).at(0).hidden, 1.0);
  }

  void every_animal_is_half_hidden_data() {
    QTest::addColumn<QJsonObject>("level");
    const QJsonArray levels = playable_levels();
    QCOMPARE(levels.size(), 50);
    for (int k = 0; k < levels.size(); ++k) QTest::addRow("level %d", k + 1) << levels.at(k).toObject();
  }
  void every_animal_is_half_hidden() {
    QFETCH(QJsonObject, level);
    for (const SearchCoverMeasure::Share& share : SearchCoverMeasure::measure(level)) {
      QVERIFY2(share.pixels > 0, qPrintable(share.id + ": no picture"));
      QVERIFY2(
          share.hidden >= SearchCoverMeasure::LEAST_HIDDEN && share.hidden <= SearchCoverMeasure::MOST_HIDDEN,
          qPrintable(QString("%1 is %2 % hidden").arg(share.id).arg(qRound(share.hidden * 100))));
    }
  }
};

QTEST_MAIN(TestSearchHiding)
#include "test_search_hiding.moc"
