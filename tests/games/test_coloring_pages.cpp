#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <deque>

#include "games/coloring/coloring_artwork.h"
#include "games/coloring/coloring_regions.h"
#include "games/coloring/coloring_screen.h"

// The packaged pages: what the page pipeline wrote must be what the screen and the puppet
// read, pixel for pixel.
namespace {

const QString SOURCE = ZELVORY_SOURCE_DIR;

QJsonObject read_json(const QString& packaged) {
  QFile file(SOURCE + "/" + packaged);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonArray levels() { return read_json("data/coloring_levels.json").value("levels").toArray(); }

QString without_png(QString path) {
  if (path.endsWith(".png")) path.chop(4);
  return path;
}

// Pixels of a puppet mask: triples (first column, count, row).
QImage mask_image(const QJsonArray& runs, QSize size) {
  QImage mask(size, QImage::Format_Grayscale8);
  mask.fill(0);
  for (qsizetype i = 0; i + 2 < runs.size(); i += 3)
    for (int x = runs[i].toInt(); x < runs[i].toInt() + runs[i + 1].toInt(); ++x)
      mask.setPixel(x, runs[i + 2].toInt(), 255);
  return mask;
}

QRect mask_bounds(const QImage& mask, const QRect& within) {
  QRect bounds;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x)
      if (qGray(mask.pixel(x, y)) > 0) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

}  // namespace

class TestColoringPages : public QObject {
  Q_OBJECT
 private slots:
  void the_level_file_lists_twelve_complete_pages() {
    const QJsonArray list = levels();
    QVERIFY(list.size() >= 12);
    for (qsizetype i = 0; i < list.size(); ++i) {
      const QJsonObject level = list.at(i).toObject();
      QCOMPARE(level.value("number").toInt(), int(i + 1));
      for (const char* key : {"texture", "title", "task", "spoken_task", "complete_text"})
        QVERIFY2(!level.value(key).toString().isEmpty(),
                 qPrintable(QString("level %1 lacks %2").arg(i + 1).arg(key)));
      QVERIFY(level.value("texture").toString().endsWith(".png"));
    }
  }

  void every_page_data() {
    QTest::addColumn<QString>("texture");
    QTest::addColumn<int>("number");
    const QJsonArray list = levels();
    for (qsizetype i = 0; i < list.size(); ++i) {
      const QString texture = list.at(i).toObject().value("texture").toString();
      QTest::newRow(qPrintable(texture)) << texture << int(i + 1);
    }
  }

  // A pipeline fault shows up here: the run file and the map must be one labelling.
  void the_map_scan_equals_the_run_file_data() { every_page_data(); }
  void the_map_scan_equals_the_run_file() {
    QFETCH(QString, texture);
    QFETCH(int, number);
    const QImage page(SOURCE + "/" + texture);
    const QImage map(SOURCE + "/" + without_png(texture) + "-regions.png");
    QVERIFY(!page.isNull());
    QVERIFY(!map.isNull());
    QCOMPARE(map.size(), page.size());
    if (number <= 5) QCOMPARE(page.size(), QSize(900, 900));

    ColoringRegions scanned;
    scanned.set_map(map);
    scanned.scan_map();
    ColoringRegions read;
    read.set_map(map);
    QVERIFY(read.read_runs(read_json(without_png(texture) + "-regions.json")));
    QVERIFY(read.runs_agree_with_map());
    QVERIFY(scanned.count() > 5);
    QCOMPARE(read.count(), scanned.count());
    // Ids ascending are the order a row scan first meets the regions.
    std::vector<int> ascending = scanned.order();
    std::sort(ascending.begin(), ascending.end());
    QCOMPARE(scanned.order(), ascending);
    QCOMPARE(read.order(), scanned.order());
    for (int id : scanned.order()) {
      QCOMPARE(read.runs(id), scanned.runs(id));
      QCOMPARE(read.area(id), scanned.area(id));
    }
  }

  // Every white patch of the page is either a region or the paper that reaches the border.
  // A page without a puppet comes alive cut out of its outer columns: a flower or a sun
  // drawn there would be cut through.
  void a_living_page_keeps_its_drawing_inside_the_columns_the_cut_out_keeps_data() { every_page_data(); }
  void a_living_page_keeps_its_drawing_inside_the_columns_the_cut_out_keeps() {
    QFETCH(QString, texture);
    QFETCH(int, number);
    if (number <= ColoringScreen::PUPPET_LEVELS) QSKIP("a puppet page is cut by its mask");
    const QImage page = QImage(SOURCE + "/" + texture).convertToFormat(QImage::Format_RGB32);
    const int w = page.width();
    const double paper = ColoringArtwork::PAPER_LIMIT * 255;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < w; ++x) {
        if (x >= ColoringArtwork::MARGIN * w && x <= (1 - ColoringArtwork::MARGIN) * w) continue;
        const QRgb p = page.pixel(x, y);
        QVERIFY2(qRed(p) > paper && qGreen(p) > paper && qBlue(p) > paper,
                 qPrintable(QString("%1 draws at %2, %3").arg(texture).arg(x).arg(y)));
      }
  }

  void no_white_patch_is_left_unpaintable_data() { every_page_data(); }
  void no_white_patch_is_left_unpaintable() {
    QFETCH(QString, texture);
    const QImage page = QImage(SOURCE + "/" + texture).convertToFormat(QImage::Format_RGB32);
    ColoringRegions regions;
    regions.set_map(QImage(SOURCE + "/" + without_png(texture) + "-regions.png"));
    const int w = page.width(), h = page.height();
    auto open_paper = [&](int x, int y) {
      return qGray(page.pixel(x, y)) >= 170 && regions.id_at(x, y) == 0;
    };
    std::vector<char> reached(size_t(w) * h, 0);
    std::deque<QPoint> queue;
    for (int x = 0; x < w; ++x)
      for (int y : {0, h - 1}) queue.push_back(QPoint(x, y));
    for (int y = 0; y < h; ++y)
      for (int x : {0, w - 1}) queue.push_back(QPoint(x, y));
    while (!queue.empty()) {
      const QPoint p = queue.front();
      queue.pop_front();
      if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h) continue;
      char& seen = reached[size_t(p.y()) * w + p.x()];
      if (seen || !open_paper(p.x(), p.y())) continue;
      seen = 1;
      queue.insert(queue.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    int stranded = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (open_paper(x, y) && !reached[size_t(y) * w + x]) ++stranded;
    QCOMPARE(stranded, 0);
    // And every region is large enough for a finger to find without the magnet's help.
    for (int id : [&] {
           regions.scan_map();
           return regions.order();
         }())
      QVERIFY2(regions.area(id) > 200,
               qPrintable(QString("region %1 has %2 pixels").arg(id).arg(regions.area(id))));
  }

  // The puppet moves parts of the first five pages; their masks must sit where it moves them.
  void the_puppet_masks_fit_their_motions_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"rabbit", "hedgehog", "squirrel", "owl", "frog"})
      QTest::newRow(kind) << QString(kind);
  }
  void the_puppet_masks_fit_their_motions() {
    QFETCH(QString, kind);
    const QJsonObject file = read_json("data/coloring_puppet_" + kind + ".json");
    QVERIFY(file.value("actor").isArray() && file.value("prop").isArray());
    const QSize size(900, 900);
    const QImage actor = mask_image(file.value("actor").toArray(), size);
    const QImage prop = mask_image(file.value("prop").toArray(), size);
    const QRect all = mask_bounds(actor, QRect(QPoint(0, 0), size));
    QVERIFY(!all.isEmpty());
    // A still part never overlaps the animal.
    for (int y = 0; y < 900; y += 3)
      for (int x = 0; x < 900; x += 3) QVERIFY(!(qGray(actor.pixel(x, y)) && qGray(prop.pixel(x, y))));

    if (kind == "rabbit") {
      // Two ears above y 320, one each side of x 460, and nothing between them up there.
      QVERIFY(!mask_bounds(actor, QRect(0, 0, 440, 300)).isEmpty());
      QVERIFY(!mask_bounds(actor, QRect(480, 0, 420, 300)).isEmpty());
      QVERIFY(mask_bounds(actor, QRect(436, 0, 34, 290)).isEmpty());
      QVERIFY(all.top() < 100);
    } else if (kind == "hedgehog") {
      // The lowest parts, the feet, lie between y 690 and 850.
      QVERIFY(all.bottom() <= 850);
      QVERIFY(all.bottom() > 800);
      QVERIFY(!mask_bounds(actor, QRect(0, 740, 900, 100)).isEmpty());
    } else if (kind == "squirrel") {
      // A tail right of x 510 above y 750, and nothing of the animal at x 760 or beyond below it.
      const QRect tail = mask_bounds(actor, QRect(560, 0, 340, 750));
      QVERIFY(tail.width() > 200 && tail.height() > 400);
      QVERIFY(mask_bounds(actor, QRect(760, 750, 140, 150)).isEmpty());
    } else if (kind == "owl") {
      // The wing: the only part left of x 300, and all of it between y 385 and 790.
      const QRect wing = mask_bounds(actor, QRect(0, 0, 300, 900));
      QVERIFY(!wing.isEmpty());
      QVERIFY(wing.top() >= 385 && wing.bottom() <= 790);
    } else if (kind == "frog") {
      // Sitting on the line y 780, above the pad pixel the puppet takes the pad's colour from.
      QVERIFY(all.bottom() >= 775 && all.bottom() <= 792);
      QVERIFY(!qGray(actor.pixel(450, 815)));
      ColoringRegions regions;
      regions.set_map(QImage(SOURCE + "/assets/coloring/pages/frog-regions.png"));
      QVERIFY(regions.id_at(450, 815) > 0);
    }
  }
};

QTEST_MAIN(TestColoringPages)
#include "test_coloring_pages.moc"
