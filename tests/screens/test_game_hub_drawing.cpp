// How the hub's cards are drawn while a page slides: each card's face is drawn once for the
// window's scale and only moved while its page slides in, whatever fraction of a pixel the
// slide passes; a new window size draws it again at the new scale.
#include <QtTest>

#include "engine/app.h"
#include "engine/frame_loop.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "kit/button.h"
#include "screens/game_hub_screen.h"
#include "screens/hub_card.h"
#include "support/test_app.h"

namespace {

GameHubScreen* hub_of(TestApp& test) { return qobject_cast<GameHubScreen*>(test->host().current()); }

QHash<QString, qint64> face_keys(TestApp& test) {
  QHash<QString, qint64> keys;
  for (HubCard* card : hub_of(test)->cards()) keys.insert(card->game_id(), card->face_copy().cacheKey());
  return keys;
}

}  // namespace

class TestGameHubDrawing : public QObject {
  Q_OBJECT

 private slots:
  // The packaged pictures, so that the faces are the real ones.
  void init() { Resources::set_root(QStringLiteral(QT_TESTCASE_SOURCEDIR "/..")); }

  // Window sizes whose stage scale puts the cards at fractions of a pixel.
  void a_sliding_page_moves_its_cards_without_drawing_them_again_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("1280x720") << "1280x720";
    QTest::newRow("1000x563") << "1000x563";
    QTest::newRow("2400x1080") << "2400x1080";
  }

  void a_sliding_page_moves_its_cards_without_drawing_them_again() {
    QFETCH(QString, window);
    TestApp test({"--window-size=" + window, "--hub-page=1"});
    test.show("scenes/game_hub");
    test.advance(0.1);
    QVERIFY(test.press("NextPageButton"));
    test->view()->grab_window();
    const QHash<QString, qint64> first = face_keys(test);
    QCOMPARE(first.size(), 3);
    for (qint64 key : first) QVERIFY(key != 0);  // drawn at the first frame

    QGraphicsObject* row = test.control("CardRow");
    QSet<double> positions;
    for (int frame = 0; frame < 60 && row->x() != 0.0; ++frame) {
      test.advance(FrameLoop::STEP);
      test->view()->grab_window();
      positions.insert(row->mapToScene(QPointF()).x());
      QCOMPARE(face_keys(test), first);
    }
    QCOMPARE(row->x(), 0.0);
    QVERIFY2(positions.size() >= 8, "the page did not slide");
    // The face stands where the card is: its corner's pixel is the card's rim, not the clearing.
    HubCard* card = hub_of(test)->cards().first();
    const QPoint corner = test->view()->mapFromScene(card->mapToScene(QPointF(HubCard::WIDTH / 2, 2.5)));
    QVERIFY(test->view()->grab_window().pixelColor(corner).lightness() > 243);
  }

  void a_new_window_size_draws_the_faces_at_the_new_scale() {
    TestApp test({"--window-size=1280x720"});
    test.show("scenes/game_hub");
    test.advance(0.1);
    test->view()->grab_window();
    HubCard* card = hub_of(test)->cards().first();
    const QSize small = card->face_copy().size();
    test->view()->resize(2400, 1080);
    test.advance(0.1);
    test->view()->grab_window();
    const QSize large = card->face_copy().size();
    QVERIFY2(large.width() > small.width() * 1.4,
             qPrintable(QString("%1 then %2").arg(small.width()).arg(large.width())));
    // The copy holds the card at the window's pixels: as wide as the card shows.
    const double shown = card->mapToScene(QRectF(card->boundingRect())).boundingRect().width();
    QVERIFY(std::abs(large.width() - shown) <= 1.0);
  }
};

QTEST_MAIN(TestGameHubDrawing)
#include "test_game_hub_drawing.moc"
