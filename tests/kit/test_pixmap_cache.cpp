// The picture cache: what it keeps within its budget, tinted and smaller copies, and that a
// screen's pictures are never taken from under it.
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "kit/pixmap_cache.h"

namespace {

// A square PNG of one colour, `side` pixels wide.
QString write_picture(const QTemporaryDir& folder, const QString& name, int side, QColor colour) {
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(colour);
  const QString path = folder.filePath(name);
  image.save(path);
  return path;
}

// Four bytes a pixel, so a side of 100 costs 40,000. The cast comes first so that the whole
// product is worked out in 64 bits.
qint64 bytes(int side) { return qint64(side) * side * 4; }

}  // namespace

class TestPixmapCache : public QObject {
  Q_OBJECT

 private slots:
  // The cache is shared by the whole process, so before each test the budget goes back to its
  // default and pictures left by the previous test are let go.
  void init() {
    PixmapCache::set_budget(PixmapCache::DEFAULT_BUDGET);
    PixmapCache::release_unused();
  }

  void over_its_budget_the_cache_lets_go_only_of_pictures_nothing_shows() {
    QTemporaryDir folder;
    const QString shown = write_picture(folder, "shown.png", 100, Qt::red);
    const QString old = write_picture(folder, "old.png", 100, Qt::green);
    const QString recent = write_picture(folder, "recent.png", 100, Qt::blue);
    const QString next = write_picture(folder, "next.png", 100, Qt::yellow);
    const qint64 start = PixmapCache::held_bytes();
    // Room for exactly three pictures, 120,000 bytes above what was already held, so the fourth
    // one has to push something out.
    PixmapCache::set_budget(start + bytes(100) * 3);

    // Keeping this QPixmap in a variable is what marks the picture as in use. The copies returned
    // for the others are dropped at once, so those may be evicted. This one was asked for first
    // and would otherwise be the first to go.
    const QPixmap on_screen = PixmapCache::get(shown);  // a screen holds this one
    // Equal cache keys mean the same pixmap data, so a picture decoded again would show up as a
    // different key.
    const qint64 kept_key = on_screen.cacheKey();
    PixmapCache::get(old);
    PixmapCache::get(recent);
    QCOMPARE(PixmapCache::held_bytes(), start + bytes(100) * 3);
    PixmapCache::get(next);  // over the budget: the longest unused goes
    QCOMPARE(PixmapCache::held_bytes(), start + bytes(100) * 3);

    // The shown picture is still the same copy; the recent one is still cached.
    QCOMPARE(PixmapCache::get(shown).cacheKey(), kept_key);
    const qint64 recent_key = PixmapCache::get(recent).cacheKey();
    QCOMPARE(PixmapCache::get(recent).cacheKey(), recent_key);
    // The old one comes back from its file, as a new copy.
    QVERIFY(!PixmapCache::get(old).isNull());
  }

  void a_screen_needing_more_than_the_budget_keeps_every_picture() {
    QTemporaryDir folder;
    // With no budget at all, each picture is over the limit as soon as it is loaded, yet both are
    // held by variables and have to stay.
    PixmapCache::set_budget(0);
    const QPixmap a = PixmapCache::get(write_picture(folder, "a.png", 50, Qt::red));
    const QPixmap b = PixmapCache::get(write_picture(folder, "b.png", 50, Qt::green));
    QVERIFY(!a.isNull() && !b.isNull());
    // This is an absolute figure, 20,000 bytes, so it relies on init() having emptied the cache.
    QCOMPARE(PixmapCache::held_bytes(), bytes(50) * 2);
  }

  void a_missing_picture_is_null_and_costs_nothing() {
    const qint64 before = PixmapCache::held_bytes();
    // A file that can't be read gives a null pixmap from each way of asking, and the failure must
    // not add to the byte count.
    QVERIFY(PixmapCache::get("/no/such/picture.png").isNull());
    QVERIFY(PixmapCache::get("/no/such/picture.png", QSize(10, 10)).isNull());
    QVERIFY(PixmapCache::tinted("/no/such/picture.png", Qt::red).isNull());
    QVERIFY(PixmapCache::get(QString()).isNull());
    QCOMPARE(PixmapCache::held_bytes(), before);
  }

  void a_picture_shown_small_is_decoded_small_and_the_full_one_stays_full() {
    QTemporaryDir folder;
    const QString path = write_picture(folder, "big.png", 512, Qt::red);
    const QPixmap small = PixmapCache::get(path, QSize(100, 100));
    // The copy may be somewhat larger than asked, up to 128 here, but never smaller than the 100
    // it has to fill.
    QVERIFY(small.width() <= 128 && small.height() <= 128);
    QVERIFY(small.width() >= 100);
    // The small copy must not be handed out for a request without a size.
    QCOMPARE(PixmapCache::get(path).size(), QSize(512, 512));
    // No larger than the picture itself, whatever is asked.
    QCOMPARE(PixmapCache::get(path, QSize(4000, 4000)).size(), QSize(512, 512));
  }

  void a_prefetched_picture_is_read_once_on_a_worker_and_handed_out_whole() {
    QTemporaryDir folder;
    const QString whole = write_picture(folder, "whole.png", 300, Qt::blue);
    const QString scaled = write_picture(folder, "scaled.png", 300, Qt::green);
    const QString missing = folder.filePath("missing.png");
    const qint64 before = PixmapCache::held_bytes();
    // One path is listed twice and one has no file, so repeats and failures go through the same
    // request.
    PixmapCache::prefetch({whole, scaled, missing, whole});
    // The reading happens in the background, so this waits with the event loop running. A missing
    // file has to become ready too, or anyone waiting for it would never go on.
    QTRY_VERIFY(PixmapCache::ready(whole) && PixmapCache::ready(scaled) && PixmapCache::ready(missing));
    const QPixmap first = PixmapCache::get(whole);
    QCOMPARE(first.size(), QSize(300, 300));
    QCOMPARE(first.toImage().pixelColor(150, 150), QColor(Qt::blue));
    QCOMPARE(PixmapCache::get(whole).cacheKey(), first.cacheKey());
    // Asked for smaller, the copy comes from the whole picture already read.
    QVERIFY(PixmapCache::get(scaled, QSize(100, 100)).width() <= 128);
    // Making the small copy must not use up the whole picture.
    QCOMPARE(PixmapCache::get(scaled).size(), QSize(300, 300));
    QVERIFY(PixmapCache::get(missing).isNull());
    // Two whole pictures at 360,000 bytes and one copy 128 wide at 65,536. The repeated path
    // counts once and the missing one adds nothing.
    QCOMPARE(PixmapCache::held_bytes(), before + bytes(300) * 2 + bytes(128));
    // A path never prefetched is ready at once.
    QVERIFY(PixmapCache::ready(folder.filePath("other.png")));
  }

  void a_tint_multiplies_each_pixel_and_keeps_transparency_data() {
    QTest::addColumn<QColor>("pixel");
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("white takes the tint") << QColor(Qt::white) << QColor("#ff8040") << QColor("#ff8040");
    // Each channel is multiplied and divided by 255: 128 × 255 gives 128, 128 × 128 gives 64, and
    // 128 × 64 gives 32, which is #804020.
    QTest::newRow("grey darkens the tint") << QColor("#808080") << QColor("#ff8040") << QColor("#804020");
    QTest::newRow("white tint changes nothing")
        << QColor("#336699") << QColor(Qt::white) << QColor("#336699");
    QTest::newRow("transparent stays transparent")
        << QColor(0, 0, 0, 0) << QColor("#ff0000") << QColor(0, 0, 0, 0);
    QTest::newRow("half transparent keeps its alpha")
        << QColor(255, 255, 255, 128) << QColor("#00ff00") << QColor(0, 255, 0, 128);
    // The tint's alpha is its strength: black at 128 of 255 takes white down to 255 − 128 = 127,
    // and the picture stays opaque.
    QTest::newRow("a half-strength tint moves halfway")
        << QColor(Qt::white) << QColor(0, 0, 0, 128) << QColor(127, 127, 127);
  }

  void a_tint_multiplies_each_pixel_and_keeps_transparency() {
    QFETCH(QColor, pixel);
    QFETCH(QColor, tint);
    QFETCH(QColor, expected);
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(pixel);
    const QColor got = PixmapCache::tinted(QPixmap::fromImage(image), tint).toImage().pixelColor(1, 1);
    // Two steps of slack a channel, since multiplying and converting between image formats both
    // round.
    QVERIFY2(
        qAbs(got.red() - expected.red()) <= 2 && qAbs(got.green() - expected.green()) <= 2 &&
            qAbs(got.blue() - expected.blue()) <= 2 && qAbs(got.alpha() - expected.alpha()) <= 2,
        qPrintable(
            QString("got %1, expected %2").arg(got.name(QColor::HexArgb), expected.name(QColor::HexArgb))));
  }

  void a_tinted_picture_is_made_once_per_colour() {
    QTemporaryDir folder;
    const QString path = write_picture(folder, "fox.png", 20, Qt::white);
    const QPixmap yellow = PixmapCache::tinted(path, QColor("#ffe070"));
    // The path and colour together decide which copy is returned, so the same pair gives the same
    // pixmap and another colour gives its own.
    QCOMPARE(PixmapCache::tinted(path, QColor("#ffe070")).cacheKey(), yellow.cacheKey());
    const QPixmap blue = PixmapCache::tinted(path, QColor("#4070ff"));
    QVERIFY(blue.cacheKey() != yellow.cacheKey());
    QCOMPARE(blue.toImage().pixelColor(3, 3), QColor("#4070ff"));
  }
};

QTEST_MAIN(TestPixmapCache)
#include "test_pixmap_cache.moc"
