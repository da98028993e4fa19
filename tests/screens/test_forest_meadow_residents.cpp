#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "engine/resources.h"
#include "engine/screen_host.h"
#include "kit/picture.h"
#include "screens/meadow/forest_meadow_screen.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "test_app.h"

// The coloured animals living on the meadow: each page is cut out by its own rule (the
// puppet's mask for pages 1 to 5, the white paper for later ones), residents stand in rows
// of five, and a level number the book does not have is left out.
//
// The resources are eight tiny pages of 40 x 40 pixels: white paper with two black lines,
// the columns x = 1 (in the outer margin) and x = 20; one region, row 15 from x = 10 to 14.
// The squirrel's mask (page 3) holds the square x 10..29, y 10..29.
namespace {

constexpr int PAGES = 8;
const QColor PAINT("#d8452f");

class TinyPages {
 public:
  TinyPages() {
    previous = Resources::root();
    QDir root(folder.path());
    root.mkpath("data");
    root.mkpath("pages");
    QImage page(40, 40, QImage::Format_RGB32);
    page.fill(Qt::white);
    for (int y = 0; y < 40; ++y) {
      page.setPixelColor(1, y, Qt::black);
      page.setPixelColor(20, y, Qt::black);
    }
    page.save(folder.filePath("pages/tiny.png"));
    write("pages/tiny-regions.json", QJsonObject{{"regions", QJsonObject{{"1", QJsonArray{10, 14, 15}}}}});
    QJsonArray actor;
    for (int y = 10; y < 30; ++y) actor << 10 << 20 << y;
    write("data/coloring_puppet_squirrel.json", QJsonObject{{"actor", actor}, {"prop", QJsonArray{}}});
    QJsonArray levels;
    for (int number = 1; number <= PAGES; ++number)
      levels.append(QJsonObject{{"number", number},
                                {"title", QString("Страница %1").arg(number)},
                                {"texture", "pages/tiny.png"},
                                {"task", "Раскрась"},
                                {"complete_text", "Готово"}});
    write("data/coloring_levels.json", QJsonObject{{"levels", levels}});
    Resources::set_root(folder.path());
  }
  ~TinyPages() { Resources::set_root(previous); }

 private:
  void write(const QString& path, const QJsonObject& object) {
    QFile file(folder.filePath(path));
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(object).toJson());
  }
  QTemporaryDir folder;
  QString previous;
};

struct Fixture {
  TinyPages pages;
  TestApp app{QStringList{"--window-size=800x450"}};

  // Pages coloured, then sent to the meadow in this order (the list is kept as stored).
  void live_here(const QList<int>& residents) {
    for (int number : residents) {
      if (number < 1 || number > PAGES) continue;
      SettingsDict colors;
      colors.insert(qint64(1), PAINT);
      app->progress().save_coloring(number, colors);
    }
    app->journey().residents = residents;
    app.show(ForestMeadowScreen::SCENE);
    app.advance(0.05);
  }
  ForestMeadowScreen* meadow() { return qobject_cast<ForestMeadowScreen*>(app->host().current()); }
  Picture* resident(int number) {
    return qobject_cast<Picture*>(app.control(QString("Resident_%1").arg(number, 2, 10, QChar('0'))));
  }
};

}  // namespace

class TestForestMeadowResidents : public QObject {
  Q_OBJECT

 private slots:
  void each_page_is_cut_out_by_its_own_rule_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("expected");  // transparent: nothing of the page is left there
    const QColor gone = Qt::transparent;
    QTest::newRow("3: paper inside the mask stays") << 3 << QPoint(15, 15) << QColor(Qt::white);
    QTest::newRow("3: a line outside the mask goes") << 3 << QPoint(20, 5) << gone;
    QTest::newRow("3: a line inside the mask stays") << 3 << QPoint(20, 15) << QColor(Qt::black);
    QTest::newRow("3: the child's colour stays") << 3 << QPoint(12, 15) << PAINT;
    QTest::newRow("7: white paper goes") << 7 << QPoint(15, 15) << gone;
    QTest::newRow("7: a line stays wherever it is") << 7 << QPoint(20, 5) << QColor(Qt::black);
    QTest::newRow("7: the outer columns go") << 7 << QPoint(1, 15) << gone;
    QTest::newRow("7: the child's colour stays") << 7 << QPoint(12, 15) << PAINT;
  }
  void each_page_is_cut_out_by_its_own_rule() {
    QFETCH(int, level);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, expected);
    Fixture f;
    f.live_here({3, 7});
    Picture* resident = f.resident(level);
    QVERIFY(resident);
    const QImage picture = resident->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(40, 40));
    const QColor seen = picture.pixelColor(pixel);
    if (expected.alpha() == 0) {
      QCOMPARE(seen.alpha(), 0);
    } else {
      QCOMPARE(seen.alpha(), 255);
      QCOMPARE(seen.rgb(), expected.rgb());
    }
  }

  void a_page_coloured_again_shows_its_new_colours_on_the_next_visit() {
    Fixture f;
    f.live_here({7});
    QCOMPARE(f.resident(7)->pixmap().toImage().pixelColor(12, 15).rgb(), PAINT.rgb());
    SettingsDict colors;
    colors.insert(qint64(1), QColor("#3b7dd8"));
    f.app->progress().save_coloring(7, colors);
    f.app.show(ForestMeadowScreen::SCENE);
    f.app.advance(0.05);
    QCOMPARE(f.resident(7)->pixmap().toImage().pixelColor(12, 15).rgb(), QColor("#3b7dd8").rgb());
  }

  void residents_stand_in_rows_of_five_and_unknown_pages_are_left_out_data() {
    QTest::addColumn<QList<int>>("residents");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("two") << QList<int>{7, 3} << QList<int>{7, 3};
    QTest::newRow("out of range among them") << QList<int>{0, 3, 99, 7, -2, 9} << QList<int>{3, 7};
    QTest::newRow("six, the sixth on the second row")
        << QList<int>{8, 7, 6, 3, 2, 1} << QList<int>{8, 7, 6, 3, 2, 1};
  }
  void residents_stand_in_rows_of_five_and_unknown_pages_are_left_out() {
    QFETCH(QList<int>, residents);
    QFETCH(QList<int>, shown);
    Fixture f;
    f.live_here(residents);
    QCOMPARE(f.meadow()->resident_levels(), shown);
    for (int i = 0; i < shown.size(); ++i) {
      Picture* resident = f.resident(shown.at(i));
      QVERIFY(resident);
      const QPointF corner(260 + (i % 5) * 220, 430 + (i / 5) * 90);
      QCOMPARE(resident->rect(), QRectF(corner, QSizeF(210, 220)));
    }
    for (int number : residents)
      if (!shown.contains(number)) QVERIFY(!f.resident(number));
    // Every resident sways, after the rabbit.
    QCOMPARE(f.meadow()->animated().size(), shown.size() + 1);
  }
};

QTEST_MAIN(TestForestMeadowResidents)
#include "test_forest_meadow_residents.moc"
