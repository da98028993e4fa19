/*
 * Drives the coloring book as a child would, by button presses, finger drags and keys, and checks
 * its stickers, patterns and the way to the meadow. Book starts the app on a chosen level with a
 * fake speech engine and offers the helpers that the tests share. Most tests act on the screen and
 * then compare three views of the result: the items on the stage, the journey's stored records and
 * the page rendered for the album. Levels are numbered from 1 in those records, and positions are
 * in stage units. The helpers advance the app's clock themselves, because many effects appear only
 * after a frame.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>
#include <memory>

#include "engine/json_file.h"
#include "engine/pointer_event.h"
#include "engine/pointer_router.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "extras/coloring_book_mechanics.h"
#include "extras/forest_activity_extras.h"
#include "games/coloring/coloring_artwork.h"
#include "games/coloring/coloring_screen.h"
#include "games/coloring/coloring_thumbnail.h"
#include "kit/focus_ring.h"
#include "kit/keyboard_focus.h"
#include "kit/label.h"
#include "kit/picture.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"
#include "speech_platform.h"
#include "test_app.h"

namespace {

const QString MEADOW = "scenes/forest_meadow";

// Stands in for the meadow where the app has none yet, so a change to it can be seen.
class MeadowStandIn : public Screen {
 public:
  explicit MeadowStandIn(App& app) : Screen(app, MEADOW) {}
};

// The coloring book on a page of the packaged book, its extras attached.
struct Book {
  // Must stay declared before app: members are initialised in order, and with_speech() gets this
  // address while app is constructed. Declared later, the nullptr here would overwrite what was
  // stored.
  FakeSpeechEngine* speech = nullptr;
  TestApp app;
  // Set by open(), which has to run again after the app has gone to another screen, before any
  // helper that uses this pointer.
  ColoringScreen* screen = nullptr;

  explicit Book(int level = 1)
      : app(QStringList{"--window-size=800x450", QString("--level=%1").arg(level)}, with_speech(&speech)) {
    if (!app->host().has_screen(MEADOW))
      app->host().register_screen(MEADOW, [](App& owner) { return std::make_unique<MeadowStandIn>(owner); });
    open();
  }
  void open() {
    app.show("scenes/coloring_book");
    app.advance(0.1);  // the extension joins after the first frame
    screen = qobject_cast<ColoringScreen*>(app->host().current());
  }
  ForestJourney& journey() { return app->journey(); }
  // Null when the extension has not joined yet or when its active mechanics are of another type.
  ColoringBookMechanics* mechanics() {
    auto* extension = screen->findChild<ForestActivityExtras*>(ForestActivityExtras::NAME);
    return extension ? dynamic_cast<ColoringBookMechanics*>(extension->active_mechanics()) : nullptr;
  }
  // Everything said so far, each sentence spoken to its end.
  QStringList spoken() {
    // Each round ends the current sentence and advances past the start grace, so the next one
    // waiting can begin. Eight rounds bound the wait; the list returned is everything since the
    // start, so callers compare sizes to find new speech.
    for (int k = 0; k < 8; ++k) {
      speech->finish();
      app.advance(VoiceManager::TTS_START_GRACE + 0.05);
    }
    return speech->texts();
  }
  QGraphicsObject* named(const QString& name) {
    // Searches the scene's items and not the QObject children, since controls hang in the graphics
    // tree. If several items share a name, the first in the scene's order is returned, which is
    // the topmost.
    for (QGraphicsItem* item : screen->scene()->items())
      if (QGraphicsObject* object = item->toGraphicsObject(); object && object->objectName() == name)
        return object;
    return nullptr;
  }
  QList<Picture*> stickers() {
    QList<Picture*> found;
    // Goes by the names Sticker_01, Sticker_02 and so on, so the list is in order of number,
    // whatever lies on top. Looking as far as 20 lets a sticker beyond the twelve allowed show up
    // in the count.
    for (int i = 1; i <= 20; ++i)
      if (auto* sticker = qobject_cast<Picture*>(named(QString("Sticker_%1").arg(i, 2, 10, QChar('0')))))
        found << sticker;
    return found;
  }
  // The choice counts from 1, as in the button names, while STICKER_PICTURES counts from 0: choice
  // 3 is the picture at 2. A QVERIFY that fails here marks the test as failed but returns only
  // from this helper.
  void choose_sticker(int choice) {
    QVERIFY(app.press("StickersButton"));
    app.advance(0.05);
    QVERIFY(app.press(QString("StickerChoice_%1").arg(choice)));
    app.advance(0.05);
  }
  void choose_pattern(const QString& name) {
    QVERIFY(app.press("PatternsButton"));
    app.advance(0.05);
    QVERIFY(app.press(name));
    app.advance(0.05);
  }
  // A finger carries the sticker so that its corner ends at `corner` (stage units).
  void drag(Picture* sticker, QPointF corner) {
    // The finger holds the sticker 50 units inside its corner and ends with the same offset. For a
    // corner at (600, 300) it lets go at (650, 350), and the offset cancels out.
    const QPointF grab = sticker->pos() + QPointF(50, 50);
    const QPointF end = corner + QPointF(50, 50);
    PointerRouter& pointer = app->pointer();
    pointer.offer(PointerEvent{3, PointerEvent::Kind::Press, app.to_window(grab)});
    // Four moves, each a quarter of the way; the last is already at the end, so the release adds
    // no movement of its own.
    for (int step = 1; step <= 4; ++step)
      pointer.offer(
          PointerEvent{3, PointerEvent::Kind::Move, app.to_window(grab + (end - grab) * step / 4.0)});
    pointer.offer(PointerEvent{3, PointerEvent::Kind::Release, app.to_window(end)});
    app.advance(0.4);  // past the glide to its place
  }
  void key(int key) {
    QTest::keyClick(app->view(), Qt::Key(key));
    app.advance(0.05);
  }
  // Tab until the ring is on `name`; false when it never comes there.
  bool tab_to(const QString& name) {
    // Presses nothing if the ring is already there. The limit of 200 ends the search when the name
    // is not in the tab order, and the return value tells the two outcomes apart.
    for (int i = 0; i < 200 && app->keyboard().focused_name() != name; ++i) key(Qt::Key_Tab);
    return app->keyboard().focused_name() == name;
  }
  // Takes the number from 1 and reads the array from 0, so level 12 is the entry at 11.
  QJsonObject level_record(int number) {
    return JsonFile::read(ColoringScreen::LEVEL_FILE)
        .object()
        .value("levels")
        .toArray()
        .at(number - 1)
        .toObject();
  }
};

// Compares each axis by itself and not the distance: a point 0.7 off both ways still counts as
// near, though it is about 0.99 away.
bool near(QPointF a, QPointF b, double tolerance = 0.75) {
  return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

bool colour_close(QColor seen, QColor expected, int tolerance = 3) {
  return std::abs(seen.red() - expected.red()) <= tolerance &&
         std::abs(seen.green() - expected.green()) <= tolerance &&
         std::abs(seen.blue() - expected.blue()) <= tolerance;
}

// Plain mixing per channel, as painting with an opacity does: black at 0.4 over white gives 1 *
// 0.6 + 0 * 0.4 = 0.6, a level of 153.
QColor blended(QColor under, QColor over, double alpha) {
  return QColor::fromRgbF(under.redF() * (1 - alpha) + over.redF() * alpha,
                          under.greenF() * (1 - alpha) + over.greenF() * alpha,
                          under.blueF() * (1 - alpha) + over.blueF() * alpha);
}

}  // namespace

class TestColoringBookMechanics : public QObject {
  Q_OBJECT
 private slots:
  // Level 1's page is square: the book shows it 618 wide from x 282, 618 high from y 170,
  // so a corner stays within x 282 .. 785 and y 170 .. 673.
  void a_dropped_sticker_stays_wholly_on_the_page_data() {
    // The limits leave room for a whole sticker of 115 units: 282 + 618 - 115 = 785 across and 170
    // + 618 - 115 = 673 down. Each axis is limited by itself, so (500, 20) keeps its x and only y
    // becomes 170.
    QTest::addColumn<QPointF>("dropped");
    QTest::addColumn<QPointF>("kept");
    QTest::newRow("inside stays where it was put") << QPointF(600, 300) << QPointF(600, 300);
    QTest::newRow("past the left edge") << QPointF(-120, 400) << QPointF(282, 400);
    QTest::newRow("left of the page, still in its frame") << QPointF(100, 400) << QPointF(282, 400);
    QTest::newRow("past the right edge, under the palette") << QPointF(1300, 400) << QPointF(785, 400);
    QTest::newRow("above the page, into the header") << QPointF(500, 20) << QPointF(500, 170);
    QTest::newRow("below the page, onto the buttons") << QPointF(500, 900) << QPointF(500, 673);
    QTest::newRow("out at the top right corner") << QPointF(1200, 100) << QPointF(785, 170);
    // The limits themselves are allowed, so a sticker put exactly there must not be pushed back.
    QTest::newRow("exactly on the far corner") << QPointF(785, 673) << QPointF(785, 673);
  }
  void a_dropped_sticker_stays_wholly_on_the_page() {
    QFETCH(QPointF, dropped);
    QFETCH(QPointF, kept);
    Book book;
    book.choose_sticker(1);
    QCOMPARE(book.stickers().size(), 1);
    Picture* sticker = book.stickers().first();
    book.drag(sticker, dropped);
    QVERIFY2(
        near(sticker->pos(), kept),
        qPrintable(QString("the sticker stands at %1, %2").arg(sticker->pos().x()).arg(sticker->pos().y())));
    // Keyed by the level number, 1, and not by the index 0 that _load_level() takes for the same
    // page.
    const QList<WorldState::Sticker> saved = book.journey().stickers.value(1);
    QCOMPARE(saved.size(), 1);
    QVERIFY(near(saved.first().position, kept));
    QCOMPARE(saved.first().path, ColoringBookMechanics::STICKER_PICTURES.first());
  }

  // The album draws the page alone: a sticker off it would be lost there.
  void every_new_sticker_lands_on_the_page_and_the_album_keeps_it_data() {
    QTest::addColumn<int>("level");
    QTest::newRow("a square page") << 1;
    QTest::newRow("the wide house") << 12;
  }
  void every_new_sticker_lands_on_the_page_and_the_album_keeps_it() {
    QFETCH(int, level);
    Book book(level);
    // The page's place on the stage, worked out from the blank picture: its offset, and its size
    // times the factor that fits it into the book. This makes the check hold for square and wide
    // pages alike.
    const QRectF page(ColoringArtwork::page_offset(book.screen->canvas().blank().size()),
                      QSizeF(book.screen->canvas().blank().size()) *
                          ColoringArtwork::page_factor(book.screen->canvas().blank().size()));
    const QJsonObject record = book.level_record(level);
    QImage before = ColoringArtwork::render_page(record, {}, &book.journey());
    for (int i = 0; i < 12; ++i) {
      book.choose_sticker(i % 3 + 1);
      Picture* sticker = book.stickers().last();
      const QRectF on_stage(sticker->pos(), QSizeF(ColoringBookMechanics::STICKER_SIZE, ColoringBookMechanics::STICKER_SIZE));
      QVERIFY2(page.contains(on_stage), qPrintable(QString("sticker %1 at %2, %3").arg(i + 1).arg(on_stage.x()).arg(on_stage.y())));
      const QImage after = ColoringArtwork::render_page(record, {}, &book.journey());
      // Compared with the picture before this sticker and not with the empty page, so each of the
      // twelve has to change something itself.
      QVERIFY2(after != before, qPrintable(QString("the album shows no sticker %1").arg(i + 1)));
      before = after;
    }
  }

  // The keys' places cover the page from corner to corner, each a whole sticker on it.
  void a_sticker_carried_by_keys_lands_where_the_ring_was_and_is_kept_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("place");
    QTest::newRow("a square page, its far corner") << 1 << "StickerPlace_34";
    QTest::newRow("the wide house, its top left") << 12 << "StickerPlace_11";
  }
  void a_sticker_carried_by_keys_lands_where_the_ring_was_and_is_kept() {
    QFETCH(int, level);
    QFETCH(QString, place);
    Book book(level);
    book.choose_sticker(3);
    Picture* sticker = book.stickers().first();
    QVERIFY(book.tab_to("Sticker_01"));
    // The first Space picks the sticker up and the second puts it down; Tab in between moves the
    // ring over the places on the page.
    book.key(Qt::Key_Space);
    QCOMPARE(book.app->keyboard().ring()->state(), QString("holding Sticker_01"));
    QVERIFY(book.tab_to(place));
    // Read before the second Space, because afterwards the ring returns to the sticker and no
    // longer marks the chosen place.
    const QRectF ring = book.app->keyboard().ring()->rect();
    book.key(Qt::Key_Space);
    book.app.advance(0.6);  // carried, let go, and the ring back on it
    const QRectF landed = sticker->sceneBoundingRect();
    // Both corners are compared, so the ring must have shown the sticker's size as well as its
    // position.
    QVERIFY2(
        near(landed.topLeft(), ring.topLeft(), 1.5) && near(landed.bottomRight(), ring.bottomRight(), 1.5),
        qPrintable(QString("the sticker lies at %1, %2, the ring was at %3, %4")
                       .arg(landed.x())
                       .arg(landed.y())
                       .arg(ring.x())
                       .arg(ring.y())));
    const QRectF page = book.mechanics()->page_rect();
    const QRectF kept(sticker->pos(),
                      QSizeF(ColoringBookMechanics::STICKER_SIZE, ColoringBookMechanics::STICKER_SIZE));
    // Half a unit of slack on each side, so that rounding at the page's edge does not count as
    // lying off it.
    QVERIFY(page.adjusted(-0.5, -0.5, 0.5, 0.5).contains(kept));
    const QList<WorldState::Sticker> saved = book.journey().stickers.value(level);
    QCOMPARE(saved.size(), 1);
    QVERIFY(near(saved.first().position, sticker->pos()));
    QCOMPARE(book.app->keyboard().focused_name(), QString("Sticker_01"));
  }

  void a_sticker_cannot_be_moved_while_the_book_is_locked_or_a_menu_is_open() {
    Book book;
    book.choose_sticker(2);
    Picture* sticker = book.stickers().first();
    QVERIFY(book.app.press("PatternsButton"));  // the menu stays open until a choice
    book.app.advance(0.05);
    const QPointF first = sticker->pos();
    book.drag(sticker, QPointF(700, 250));
    QCOMPARE(sticker->pos(), first);
    // Closes the menu first, so that in the second half the lock alone can be what holds the
    // sticker still.
    QVERIFY(book.app.press("Pattern_none"));
    book.app.advance(0.05);
    book.screen->bring_to_life();  // the puppet takes the stage and locks the book
    QVERIFY(book.screen->input_locked());
    book.drag(sticker, QPointF(700, 250));
    QCOMPARE(sticker->pos(), first);
  }

  void the_thirteenth_sticker_of_a_page_is_dropped_without_a_word() {
    Book book;
    for (int i = 0; i < 12; ++i) book.choose_sticker(i % 3 + 1);
    QCOMPARE(book.stickers().size(), 12);
    QCOMPARE(book.journey().stickers.value(1).size(), 12);
    // Each new one a step further along the row, the ninth on a row of its own.
    QCOMPARE(book.stickers().at(1)->pos(), QPointF(282 + 70, 500));
    // The eighth stands at 282 + 490 = 772, still within the limit of 785. A ninth in the same row
    // would be at 842, so it starts again at 282, one step of 70 lower.
    QCOMPARE(book.stickers().at(7)->pos(), QPointF(282 + 70 * 7, 500));
    QCOMPARE(book.stickers().at(8)->pos(), QPointF(282, 570));
    // Lets all earlier speech finish first; otherwise a sentence still waiting would be counted
    // against the thirteenth sticker.
    const int said = book.spoken().size();

    book.choose_sticker(1);
    QCOMPARE(book.stickers().size(), 12);
    QCOMPARE(book.journey().stickers.value(1).size(), 12);
    QVERIFY(!book.named("Sticker_13"));
    // The menu may be gone or merely hidden; either way it must not stay open after a choice that
    // added nothing.
    QVERIFY(!book.named("StickerMenu") || !book.named("StickerMenu")->isVisible());
    QCOMPARE(book.spoken().size(), said);

    // Another page has room of its own.
    book.screen->next_page();
    book.app.advance(0.1);
    book.choose_sticker(3);
    QCOMPARE(book.journey().stickers.value(2).size(), 1);
    QCOMPARE(book.journey().stickers.value(1).size(), 12);
  }

  void a_pressed_menu_opens_over_the_last_and_each_choice_closes_its_own() {
    Book book;
    QVERIFY(book.app.press("StickersButton"));
    // Pressed twice with no frame in between, which leaves two menus, one over the other, with the
    // same button names.
    QVERIFY(book.app.press("StickersButton"));
    book.app.advance(0.05);
    QVERIFY(book.app.press("StickerChoice_3"));
    book.app.advance(0.05);
    QVERIFY(book.app.control("StickerChoice_1"));  // the first menu is still open
    QVERIFY(book.app.press("StickerChoice_1"));
    book.app.advance(0.05);
    QVERIFY(!book.app.control("StickerChoice_1"));
    const QList<WorldState::Sticker> saved = book.journey().stickers.value(1);
    QCOMPARE(saved.size(), 2);
    // Stored in the order of choosing, not of the menus' opening: choice 3 from the upper menu
    // comes first, then choice 1 from the lower.
    QCOMPARE(saved.at(0).path, ColoringBookMechanics::STICKER_PICTURES.at(2));
    QCOMPARE(saved.at(1).path, ColoringBookMechanics::STICKER_PICTURES.at(0));
  }

  void a_chosen_pattern_shows_on_the_page_and_in_every_rendered_picture_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("mark");
    // An index into ColoringScreen::COLORS.
    QTest::addColumn<int>("swatch");
    QTest::newRow("dots in blue") << "Pattern_dots"
                                  << "dots"
                                  << "●" << 8;
    QTest::newRow("stripes in green") << "Pattern_stripes"
                                      << "stripes"
                                      << "╱" << 5;
  }
  void a_chosen_pattern_shows_on_the_page_and_in_every_rendered_picture() {
    QFETCH(QString, choice);
    QFETCH(QString, kind);
    QFETCH(QString, mark);
    QFETCH(int, swatch);
    Book book;
    const QJsonObject rabbit = book.level_record(1);
    // Rendered before any pattern is chosen, as the ground against which the decorated page is
    // measured.
    const QImage plain = ColoringArtwork::render_page(book.app.app(), rabbit);
    QVERIFY(!plain.isNull());

    // The colour has to be picked before the pattern, since the pattern takes the colour selected
    // at the moment of its choice.
    book.screen->select_color(swatch);
    book.choose_pattern(choice);
    const QColor color(ColoringScreen::COLORS.at(swatch));
    QCOMPARE(book.journey().patterns.value(1), kind);
    QCOMPARE(book.journey().accents.value("pattern_color_1").value<QColor>(), color);

    // On the page: 24 marks in the colour chosen, faint.
    QGraphicsObject* layer = book.named("PagePattern");
    QVERIFY(layer);
    // The faintness belongs to the layer as a whole; the marks keep the full colour, which is why
    // their colour can be compared directly below.
    QCOMPARE(layer->opacity(), 0.4);
    const QList<QGraphicsItem*> marks = layer->childItems();
    QCOMPARE(marks.size(), 24);
    for (QGraphicsItem* item : marks) {
      auto* label = qobject_cast<Label*>(item->toGraphicsObject());
      QVERIFY(label);
      QCOMPARE(label->text(), mark);
      QCOMPARE(label->color(), color);
    }

    // In the rendered page: the mark centred on stage point (355, 220) is the colour at 40 %
    // over the page, and a point between marks is untouched. Another colour picked later
    // does not change the pattern.
    book.screen->select_color(0);
    const QImage decorated = ColoringArtwork::render_page(book.app.app(), rabbit);
    // Turns a stage point into a pixel of the rendered page, whose size differs from the page's
    // size on the stage.
    const QPoint centre = ColoringArtwork::page_pixel(QPointF(355, 220), plain.size());
    const QPoint between = ColoringArtwork::page_pixel(QPointF(415, 310), plain.size());
    const QColor expected = blended(plain.pixelColor(centre), color, 0.4);
    QVERIFY2(colour_close(decorated.pixelColor(centre), expected),
             qPrintable(decorated.pixelColor(centre).name() + " instead of " + expected.name()));
    QCOMPARE(decorated.pixelColor(between), plain.pixelColor(between));

    // "Без узора" takes it away everywhere.
    book.choose_pattern("Pattern_none");
    QVERIFY(!book.named("PagePattern"));
    QCOMPARE(ColoringArtwork::render_page(book.app.app(), rabbit).pixelColor(centre),
             plain.pixelColor(centre));
  }

  void stickers_show_in_the_rendered_page_and_its_level_tile_where_they_were_left() {
    Book book;
    book.screen->paint_segment(QPointF(309, 261), QPointF(309, 261), false);  // a tile needs colour
    const QJsonObject rabbit = book.level_record(1);
    const QImage plain = ColoringArtwork::render_page(book.app.app(), rabbit);
    // The tile is taken before the sticker too, so the later difference can only come from the
    // sticker.
    const QImage plain_tile = ColoringThumbnail::of_level(book.app.app(), 1);
    QVERIFY(!plain_tile.isNull());
    book.choose_sticker(1);
    book.drag(book.stickers().first(), QPointF(500, 300));
    const QImage decorated = ColoringArtwork::render_page(book.app.app(), rabbit);
    QVERIFY2(ColoringThumbnail::of_level(book.app.app(), 1) != plain_tile,
             "the level tile shows the sticker");
    // The daisies' box covers stage (500..615, 300..415); somewhere in it the page changed,
    // and nowhere far from it.
    const QRect page_pixels = plain.rect();
    // One differing pixel is enough. The box is cut to the picture first, so no pixel outside it
    // is read: the box from x 220 to 335 begins left of the page at 282, and only its part on the
    // page is compared.
    auto changed_in = [&](QRectF stage) {
      const QPoint a = ColoringArtwork::page_pixel(stage.topLeft(), plain.size());
      const QPoint b = ColoringArtwork::page_pixel(stage.bottomRight(), plain.size());
      const QRect box = QRect(a, b).intersected(page_pixels);
      for (int y = box.top(); y < box.bottom(); ++y)
        for (int x = box.left(); x < box.right(); ++x)
          if (decorated.pixel(x, y) != plain.pixel(x, y)) return true;
      return false;
    };
    QVERIFY(changed_in(QRectF(500, 300, 115, 115)));
    QVERIFY(!changed_in(QRectF(700, 500, 115, 115)));
    QVERIFY(!changed_in(QRectF(220, 500, 115, 115)));  // not where it was first put down
  }

  void stickers_and_pattern_come_back_in_their_order_after_a_restart() {
    Book book;
    book.choose_sticker(3);
    book.choose_sticker(1);
    book.choose_sticker(2);
    book.drag(book.stickers().at(0), QPointF(700, 200));  // the first one is moved last
    book.screen->select_color(9);
    book.choose_pattern("Pattern_stripes");
    // Choices 3, 1 and 2 are the pictures at 2, 0 and 1. The first keeps its place in the list
    // though it was moved last, and the others stand where they were put, at x 352 and 422.
    const QList<WorldState::Sticker> expected = {
        {ColoringBookMechanics::STICKER_PICTURES.at(2), QPointF(700, 200)},
        {ColoringBookMechanics::STICKER_PICTURES.at(0), QPointF(282 + 70, 500)},
        {ColoringBookMechanics::STICKER_PICTURES.at(1), QPointF(282 + 140, 500)}};

    // The journey read again from its file, as at the next start.
    ForestJourney again(book.app.app());
    const QList<WorldState::Sticker> stored = again.stickers.value(1);
    QCOMPARE(stored.size(), 3);
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(stored.at(i).path, expected.at(i).path);
      QVERIFY(near(stored.at(i).position, expected.at(i).position));
    }
    QCOMPARE(again.patterns.value(1), QString("stripes"));
    QCOMPARE(again.accents.value("pattern_color_1").value<QColor>(), QColor(ColoringScreen::COLORS.at(9)));

    // The page opened again shows them as they were, without storing them twice, and the
    // next new one starts the row again.
    book.screen->_load_level(0, false);
    book.app.advance(0.1);
    const QList<Picture*> shown = book.stickers();
    QCOMPARE(shown.size(), 3);
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(shown.at(i)->path(), expected.at(i).path);
      QVERIFY(near(shown.at(i)->pos(), expected.at(i).position));
    }
    QCOMPARE(book.journey().stickers.value(1).size(), 3);
    QVERIFY(book.named("PagePattern"));
    QCOMPARE(book.named("PagePattern")->property("state").toString(), QString("stripes"));
    book.choose_sticker(2);
    QCOMPARE(book.journey().stickers.value(1).size(), 4);
    // The three stored stickers do not push the new one along to 282 + 210 = 492: the row is
    // counted afresh once the page is opened.
    QCOMPARE(book.journey().stickers.value(1).last().position, QPointF(282, 500));
  }

  void the_meadow_takes_a_coloured_friend_once_and_an_uncoloured_page_stays() {
    Book book;
    QVERIFY(book.app.press("ToMeadowButton"));
    book.app.advance(0.1);
    // The sentence goes through VoiceManager::clean() so that it has the form in which the speech
    // engine received it.
    QVERIFY(book.spoken().contains(VoiceManager::clean(ColoringBookMechanics::NOT_COLORED_TEXT)));
    QVERIFY(book.journey().residents.isEmpty());
    QCOMPARE(book.app->host().current_name(), QString("scenes/coloring_book"));

    book.screen->paint_segment(QPointF(309, 261), QPointF(309, 261), false);  // the rabbit's head
    QVERIFY(!book.app->progress().coloring_for_level(1).empty());
    QVERIFY(book.app.press("ToMeadowButton"));
    QVERIFY(book.app.press("ToMeadowButton"));  // a second tap before the meadow opens
    // The friend is stored at the press itself, so the second tap already finds it there and adds
    // nothing.
    QCOMPARE(book.journey().residents, QList<int>{1});
    // The change of screen is only requested by the press; current_name() follows once the app has
    // advanced.
    QCOMPARE(book.app->host().last_requested(), MEADOW);
    book.app.advance(0.1);
    QCOMPARE(book.app->host().current_name(), MEADOW);

    // From the page again, the friend already lives there: still one of it.
    book.open();
    // The page needs no new paint: its colouring was kept from the first visit, so the button
    // leads to the meadow again.
    QVERIFY(book.app.press("ToMeadowButton"));
    QCOMPARE(book.journey().residents, QList<int>{1});
  }
};

QTEST_MAIN(TestColoringBookMechanics)
#include "test_coloring_book_mechanics.moc"
