/*
 * Reads the shipped puzzle levels from the source tree and checks each for its picture, texts and
 * grid size, then checks the list as a whole. The loop carries the previous piece count and the
 * wide grids seen so far, because growth and variety show only across levels.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest>

class TestPuzzleLevelData : public QObject {
  Q_OBJECT
 private slots:
  void every_shipped_level_has_its_picture_texts_and_a_grid_that_grows() {
    QFile file(QString(ZELVORY_SOURCE_DIR) + "/data/puzzle_levels.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Unreadable JSON gives an empty array, which the size check below turns into a failure.
    const QJsonArray levels = QJsonDocument::fromJson(file.readAll()).object().value("levels").toArray();
    QVERIFY2(levels.size() >= 32, "the easy grids change at levels 10 and 30, so there are more");
    // Zero lets the first level pass the growth check.
    int previous_pieces = 0;
    QSet<QString> wide;
    for (qsizetype i = 0; i < levels.size(); ++i) {
      const QJsonObject level = levels.at(i).toObject();
      const QString where = QString("level %1").arg(i + 1);
      const QString texture = level.value("texture").toString();
      QVERIFY2(QFile::exists(QString(ZELVORY_SOURCE_DIR) + "/" + texture),
               qPrintable(where + ": " + texture));
      QVERIFY2(!level.value("title").toString().isEmpty(), qPrintable(where));
      QVERIFY2(!level.value("task").toString().isEmpty(), qPrintable(where));
      const int columns = level.value("columns").toInt(), rows = level.value("rows").toInt();
      QVERIFY2(columns >= 2 && rows >= 2 && columns <= 5 && rows <= 4, qPrintable(where));
      // Written as columns x rows, so "4x3" is four across and three down.
      if (columns > rows) wide.insert(QString("%1x%2").arg(columns).arg(rows));
      // The first levels grow step by step; the later ones mix the large grids.
      if (i < 19) QVERIFY2(columns * rows >= previous_pieces, qPrintable(where + " has fewer pieces"));
      // Updated on every level, though compared only for the first 19; equal counts are allowed
      // there.
      previous_pieces = columns * rows;
      if (i > 0)
        QVERIFY2(levels.at(i - 1).toObject().value("texture") != level.value("texture"),
                 qPrintable(where + " repeats the picture before it"));
    }
    QCOMPARE(levels.first().toObject().value("columns").toInt(), 2);
    QVERIFY(wide.contains("4x3"));
    QVERIFY(wide.contains("5x3"));
  }
};

// Only files and JSON are read, so no application object is needed.
QTEST_APPLESS_MAIN(TestPuzzleLevelData)
#include "test_puzzle_level_data.moc"
