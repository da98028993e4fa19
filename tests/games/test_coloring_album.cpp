/*
 * Runs the coloring album inside a TestApp and checks it through named controls, simulated presses
 * and the screen object itself. Each case that opens the album first creates a ThirteenPages,
 * which points the global resource root at a temporary folder, and only then the app, so the app
 * is destroyed before the old root returns. Saved pages are put straight into the app's progress
 * store before the album is shown.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "games/coloring/coloring_album_screen.h"
#include "games/coloring/coloring_screen.h"
#include "kit/button.h"
#include "kit/label.h"
#include "services/progress_store.h"
#include "support/test_app.h"

// The album as a child meets it: which coloured pages it shows on which page, what the
// counter and the arrows say, and where a card leads. The resources are a folder of
// thirteen tiny pages, so thirteen saved pages can be tried.
namespace {

const QString ALBUM = "scenes/coloring_album";
constexpr int PAGES = 13;

// Holds the resource root for its own lifetime; declare it before the TestApp that reads from it.
class ThirteenPages {
 public:
  ThirteenPages() {
    // Read before set_root below, or the old root would be lost.
    previous = Resources::root();
    QDir root(folder.path());
    root.mkpath("data");
    root.mkpath("pages");
    QImage page(30, 30, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.save(folder.filePath("pages/tiny.png"));
    QFile runs(folder.filePath("pages/tiny-regions.json"));
    runs.open(QIODevice::WriteOnly);
    // Runs are triples of first column, last column and row, both columns included: region 1
    // covers columns 0 to 29 of rows 10 and 11.
    runs.write(R"({"regions": {"1": [0, 29, 10, 0, 29, 11]}})");
    runs.close();
    QJsonArray levels;
    // All the levels share one picture and run file and differ only in number and titles.
    for (int number = 1; number <= PAGES; ++number)
      levels.append(QJsonObject{{"number", number},
                                {"title", QString("Страница %1").arg(number)},
                                {"title_en", QString("Page %1").arg(number)},
                                {"texture", "pages/tiny.png"},
                                {"task", "Раскрась"},
                                {"complete_text", "Готово"}});
    QFile file(folder.filePath("data/coloring_levels.json"));
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(QJsonObject{{"levels", levels}}).toJson());
    // Closing flushes the buffered bytes, so the level list is whole before the root points at it.
    file.close();
    Resources::set_root(folder.path());
  }
  // The body runs before the members are destroyed, so the root leaves the folder before
  // QTemporaryDir deletes it.
  ~ThirteenPages() { Resources::set_root(previous); }

 private:
  QTemporaryDir folder;
  QString previous;
};

// Null when another kind of screen is current.
ColoringAlbumScreen* album_of(TestApp& test) {
  return qobject_cast<ColoringAlbumScreen*>(test->host().current());
}

// Pages coloured and brought to life, as the coloring book leaves them.
void save_pages(TestApp& test, const QList<int>& numbers) {
  // Replaces the whole list and keeps the given order, which the "gaps" row relies on.
  test->progress().completed_levels["coloring"] = numbers;
  for (int number : numbers) {
    SettingsDict colors;
    // The key is an integer, matching region 1 of the run file.
    colors.insert(qint64(1), QColor("#4aae63"));
    test->progress().save_coloring(number, colors);
  }
}

// A missing control and one that is not a Label both give an empty string, so comparing with a
// real text also proves the label is there.
QString text_of(TestApp& test, const QString& name) {
  QGraphicsObject* item = test.control(name);
  if (auto* label = qobject_cast<Label*>(item)) return label->text();
  return {};
}

bool enabled(TestApp& test, const QString& name) {
  // control() finds only enabled controls.
  return test.control(name) != nullptr;
}

// Both ends are included; a first above last gives an empty list.
QList<int> range(int first, int last) {
  QList<int> list;
  for (int n = first; n <= last; ++n) list << n;
  return list;
}

}  // namespace

class TestColoringAlbum : public QObject {
  Q_OBJECT
 private slots:
  void pages_hold_six_cards_in_saved_order_data() {
    QTest::addColumn<QList<int>>("saved");
    QTest::addColumn<QList<QList<int>>>("pages");
    QTest::addColumn<QStringList>("counters");
    // An empty album still counts as one page, holding no cards, so the outer list has one empty
    // entry.
    QTest::newRow("none") << QList<int>{} << QList<QList<int>>{{}} << QStringList{"Рисунков: 0"};
    QTest::newRow("six") << range(1, 6) << QList<QList<int>>{range(1, 6)}
                         << QStringList{"1–6 из 6 · Нажми, чтобы продолжить"};
    QTest::newRow("seven") << range(1, 7) << QList<QList<int>>{range(1, 6), {7}}
                           << QStringList{"1–6 из 7 · Нажми, чтобы продолжить",
                                          "7–7 из 7 · Нажми, чтобы продолжить"};
    // 13 splits into 6 + 6 + 1; this is the one row with a middle page, where both arrows must be
    // enabled.
    QTest::newRow("thirteen") << range(1, 13) << QList<QList<int>>{range(1, 6), range(7, 12), {13}}
                              << QStringList{"1–6 из 13 · Нажми, чтобы продолжить",
                                             "7–12 из 13 · Нажми, чтобы продолжить",
                                             "13–13 из 13 · Нажми, чтобы продолжить"};
    // Saved out of order and with gaps: the album goes by level number.
    QTest::newRow("gaps") << QList<int>{12, 3, 9, 1, 5, 7, 11} << QList<QList<int>>{{1, 3, 5, 7, 9, 11}, {12}}
                          << QStringList{"1–6 из 7 · Нажми, чтобы продолжить",
                                         "7–7 из 7 · Нажми, чтобы продолжить"};
  }
  void pages_hold_six_cards_in_saved_order() {
    QFETCH(QList<int>, saved);
    QFETCH(QList<QList<int>>, pages);
    QFETCH(QStringList, counters);
    ThirteenPages resources;
    TestApp test({"--qa-no-save"});
    save_pages(test, saved);
    test.show(ALBUM);
    ColoringAlbumScreen* album = album_of(test);
    QVERIFY(album);
    // Checked before the loop, which takes its number of steps from the expected pages.
    QCOMPARE(album->page_count(), int(pages.size()));
    for (int k = 0; k < pages.size(); ++k) {
      QCOMPARE(album->page(), k);
      QCOMPARE(album->shown_levels(), pages.at(k));
      // Card names carry the level number padded to two digits: 7 gives AlbumCard_07.
      for (int number : pages.at(k))
        QVERIFY2(test.control(QString("AlbumCard_%1").arg(number, 2, 10, QChar('0'))),
                 qPrintable(QString("card %1 is missing").arg(number)));
      QCOMPARE(text_of(test, "AlbumCounter"), counters.at(k));
      QCOMPARE(enabled(test, "AlbumPreviousButton"), k > 0);
      QCOMPARE(enabled(test, "AlbumNextButton"), k + 1 < pages.size());
      // This press is what makes page() equal k on the next round.
      if (k + 1 < pages.size()) QVERIFY(test.press("AlbumNextButton"));
    }
    // Past the last page nothing turns; the first arrow goes back.
    album->_show_page(99);
    // 99 is held to the last index: 2 with thirteen saved pages, 0 with six.
    QCOMPARE(album->page(), int(pages.size()) - 1);
    // A single page has its previous arrow disabled, so there is nothing to press.
    if (pages.size() > 1) {
      QVERIFY(test.press("AlbumPreviousButton"));
      QCOMPARE(album->page(), int(pages.size()) - 2);
    }
    QCOMPARE(test.control("AlbumEmptyLine") != nullptr, saved.isEmpty());
  }

  // In English the cards take the English titles beside the Russian ones, and the counter
  // and the header speak English too.
  void the_english_album_reads_the_english_titles() {
    ThirteenPages resources;
    TestApp test({"--qa-no-save", "--lang=en"});
    save_pages(test, range(1, 7));
    test.show(ALBUM);
    QGraphicsObject* card = test.control("AlbumCard_02");
    QVERIFY(card);
    QStringList titles;
    for (QGraphicsItem* item : card->childItems())
      if (auto* label = qobject_cast<Label*>(item->toGraphicsObject())) titles << label->text();
    // The whole list is compared, so a Russian title shown as a second label would fail too.
    QCOMPARE(titles, QStringList{"Page 2"});
    QCOMPARE(text_of(test, "AlbumCounter"), QString("1–6 of 7 · Tap a picture to go on"));
    QCOMPARE(text_of(test, "AlbumTitle"), QString("MY ALBUM"));
  }

  void the_empty_album_says_how_to_fill_it() {
    ThirteenPages resources;
    TestApp test({"--qa-no-save"});
    test.show(ALBUM);
    QCOMPARE(text_of(test, "AlbumEmptyLine"), QString(ColoringAlbumScreen::EMPTY_LINE));
    QVERIFY(test.control("AlbumEmptyPicture"));
    QVERIFY(!test.control("AlbumCard_01"));
  }

  void a_card_opens_its_page_again() {
    ThirteenPages resources;
    TestApp test({"--qa-no-save"});
    save_pages(test, {2, 8});
    test.show(ALBUM);
    QVERIFY(test.press("AlbumCard_08"));
    test.advance(0.2);
    auto* book = qobject_cast<ColoringScreen*>(test->host().current());
    QVERIFY2(book, "the card did not open the coloring book");
    // Level numbers start at 1 and the index at 0, so card 8 opens index 7, although it is the
    // second card here.
    QCOMPARE(book->level_index(), 7);
  }

  void the_header_leads_to_the_hub_and_to_the_next_page_to_colour() {
    ThirteenPages resources;
    {
      TestApp test({"--qa-no-save"});
      test.show(ALBUM);
      QVERIFY(test.press("AllGamesButton"));
      test.advance(0.2);
      QCOMPARE(test->host().current()->name(), QString("scenes/game_hub"));
    }
    {
      TestApp test({"--qa-no-save"});
      // Levels 1 and 2 are done, so the next page to colour is level 3, index 2.
      test->progress().completed_levels["coloring"] = {1, 2};
      test.show(ALBUM);
      QVERIFY(test.press("DrawButton"));
      test.advance(0.2);
      auto* book = qobject_cast<ColoringScreen*>(test->host().current());
      QVERIFY(book);
      QCOMPARE(book->level_index(), 2);
    }
  }

  void a_swipe_turns_the_page() {
    ThirteenPages resources;
    TestApp test({"--qa-no-save"});
    // Seven pages make two album pages; six would leave nowhere to swipe to.
    save_pages(test, range(1, 7));
    test.show(ALBUM);
    ColoringAlbumScreen* album = album_of(test);
    QWidget* viewport = test->view()->viewport();
    // The points are in stage coordinates and mouse events need window ones. The finger goes 500
    // left and only 10 down, which turns forward to page 1.
    const QPoint from = test.to_window(QPointF(1200, 820)).toPoint();
    const QPoint to = test.to_window(QPointF(700, 830)).toPoint();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, (from + to) / 2);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    test.advance(0);
    QCOMPARE(album->page(), 1);
  }
};

// The Q_OBJECT class lives in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestColoringAlbum)
#include "test_coloring_album.moc"
