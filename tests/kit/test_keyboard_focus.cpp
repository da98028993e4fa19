/*
 * Drives the keyboard focus ring, the carrying of cards and the switch scan through a running app.
 * A fixture registers a test screen, shows it, clicks keys on the view and advances the app's
 * clock, since glides and scan steps take time. The screen and its helpers note what reached them
 * (presses, drops, keys, backs), and the tests compare those notes with the ring's state and the
 * name of the focused control. Each test builds its own fixture, so no focus or count carries
 * over.
 */
#include <QKeyEvent>
#include <QtTest>

#include "engine/game_registry.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "kit/button.h"
#include "kit/focus_ring.h"
#include "kit/forest_drag_item.h"
#include "kit/forest_ui.h"
#include "kit/keyboard_focus.h"
#include "kit/panel.h"
#include "kit/pressable.h"
#include "kit/stage_item.h"
#include "kit/switch_scan_settings.h"
#include "test_app.h"

namespace {

// A row that scrolls: asked to bring a control into view it glides there in 0.2 s (a jump
// once the time is up), answering how long until it stands still.
class ScrollRow : public QGraphicsObject {
  Q_OBJECT

 public:
  using QGraphicsObject::QGraphicsObject;
  // Empty because the row paints nothing itself; the button inside it has its own bounds.
  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
  // Invokable, so it can be called by name through the meta-object. The first call for a control
  // past the right edge moves nothing and answers 0.2; the next one jumps. "Away" spans 2400 to
  // 2600 in the row, so a jump of 1200 brings it to 1200 to 1400, and further calls then answer 0.
  // The item and the row must both be in the scene.
  Q_INVOKABLE double ensure_visible(QGraphicsObject* item) {
    ++asks;
    if (item->sceneBoundingRect().right() <= scene()->sceneRect().right()) return 0;
    if (!gliding) {
      gliding = true;
      return 0.2;
    }
    setX(x() - 1200);
    gliding = false;
    return 0;
  }
  int asks = 0;
  bool gliding = false;
};

// Four buttons in two rows, A B over C D, a card a finger can drag onto one of two places
// under them, and a count of what each press and each key reached.
class KeysScreen : public Screen {
 public:
  explicit KeysScreen(App& app, const QString& name = "test/keys") : Screen(app, name) {}
  void ready() override {
    stage_item = ForestUI::stage(this, QString());
    const QStringList names{"A", "B", "C", "D"};
    for (int i = 0; i < names.size(); ++i) {
      const QString name = names[i];
      // The index gives the cell: i = 2 is column 0, row 1, so C sits at (200, 300). The lambda
      // keeps its own copy of the name, which outlives the loop.
      Button* b =
          ForestUI::button(stage_item, name, QRectF(200 + 500 * (i % 2), 100 + 200 * (i / 2), 300, 120),
                           [this, name] { pressed.append(name); });
      b->setObjectName(name);
    }
    card = ForestUI::panel(stage_item, QRectF(0, 0, 100, 100));
    // From 120 to 220 the card overlaps the height of A and B (100 to 220), so in reading order it
    // comes after B and before C.
    card->setPos(1300, 120);
    card->setObjectName("Card");
    ForestDragItem::setup(app(), card, [this](const QPointF& centre) { drops.append(centre); });
    // Read here, so the flag has to be set before ready() runs; the fixture's factory sets it
    // right after construction.
    if (with_row) {
      row = new ScrollRow(stage_item);
      // Below everything else on the stage, which makes "Away" the last control in reading order.
      row->setPos(0, 800);
      Button* away =
          ForestUI::button(row, "Away", QRectF(2400, 0, 200, 100), [this] { pressed.append("Away"); });
      away->setObjectName("Away");
    }
  }
  QGraphicsObject* stage() const override { return stage_item; }
  // Notes each key that gets this far, then claims Left and Space. A key the ring has used must
  // not turn up in the list.
  bool key_pressed(QKeyEvent* event) override {
    keys.append(event->key());
    return event->key() == Qt::Key_Left || event->key() == Qt::Key_Space;
  }
  bool handle_back() override {
    ++backs;
    return true;
  }
  QList<QGraphicsObject*> drag_items() const override { return {card}; }
  // Places are given in scene coordinates, hence the mapping from the stage. Their order matters
  // to the tests: picking up the card focuses "Near" first, and a step leads to "Far". An item
  // that is not this screen's card gets no place.
  QList<DropPlace> drop_places(QGraphicsObject* item) const override {
    if (item != card) return {};
    return {{"Near", stage_item->mapRectToScene(QRectF(200, 600, 200, 200)), {}, {}},
            {"Far", stage_item->mapRectToScene(QRectF(900, 600, 200, 200)), {}, {}}};
  }

  StageItem* stage_item = nullptr;
  Panel* card = nullptr;
  // Stays null unless with_row is set.
  ScrollRow* row = nullptr;
  bool with_row = false;
  QStringList pressed;
  QList<QPointF> drops;
  QList<int> keys;
  int backs = 0;
};

// Beside the screen's own rules, as the journey's mechanics are: a second card of its own,
// carried to a shelf, and done with once it lies there.
class ShelfSource : public QObject, public Screen::DragSource {
 public:
  // The source is a QObject child of the screen, which is how it is found and also what deletes
  // it. Its card hangs on the stage instead, among the other controls.
  ShelfSource(App& app, Screen* screen, QGraphicsItem* stage) : QObject(screen) {
    card = ForestUI::panel(stage, QRectF(0, 0, 100, 100));
    card->setPos(1300, 520);
    card->setObjectName("Extra");
    card->setAcceptedMouseButtons(Qt::LeftButton);  // a card that still takes a tap when done
    // A drop counts when the card's centre lies on the shelf; one that lands elsewhere leaves the
    // card to be carried again.
    ForestDragItem::setup(app, card, [this](const QPointF& centre) {
      if (shelf().contains(centre)) shelved = true;
    });
  }
  QRectF shelf() const { return card->parentItem()->mapRectToScene(QRectF(600, 880, 300, 50)); }
  // Once shelved, the card is no longer offered, so the ring has no reason to stop at it.
  QList<QGraphicsObject*> drag_items() const override {
    if (shelved) return {};
    return {card};
  }
  QList<Screen::DropPlace> drop_places(QGraphicsObject* item) const override {
    if (item != card || shelved) return {};
    return {{"Shelf", shelf(), {}, {}}};
  }
  Panel* card = nullptr;
  bool shelved = false;
};

// One app with one KeysScreen on show. The screen pointer is borrowed from the host and is valid
// while the app lives.
struct Fixture {
  TestApp app;
  KeysScreen* screen = nullptr;

  explicit Fixture(const QStringList& args = {}, const QString& name = "test/keys", bool row = false)
      : app(args) {
    // The factory captures by value because it runs later, when show() asks for the screen.
    // Registration therefore has to come first.
    app->host().register_screen(name, [name, row](App& a) {
      auto screen = std::make_unique<KeysScreen>(a, name);
      screen->with_row = row;
      return screen;
    });
    app.show(name);
    // The cast holds because the factory just registered under this name makes a KeysScreen.
    screen = static_cast<KeysScreen*>(app->host().current());
    app.advance(0.1);
  }
  // Each key also moves the clock on by 0.05 s. The scan tests have to count that time towards the
  // interval.
  void key(int key) {
    QTest::keyClick(app->view(), Qt::Key(key));
    app.advance(0.05);
  }
  QString focused() { return app->keyboard().focused_name(); }
  FocusRing* ring() { return app->keyboard().ring(); }
};

}  // namespace

class TestKeyboardFocus : public QObject {
  Q_OBJECT

 private slots:
  // The key that wakes the ring is used up by showing it: Return would otherwise have pressed A
  // straight away.
  void the_first_key_shows_the_ring_and_only_that() {
    Fixture f;
    QVERIFY(!f.app->keyboard().shown());
    f.key(Qt::Key_Return);
    QVERIFY(f.app->keyboard().shown());
    QCOMPARE(f.focused(), QString("A"));
    QVERIFY(f.ring() && f.ring()->isVisible());
    QCOMPARE(f.ring()->property("state").toString(), QString("focused"));
    QVERIFY(f.screen->pressed.isEmpty());
  }

  void tab_follows_the_reading_order_and_wraps_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("expected");
    // The first Tab shows the ring on A without moving it, so six Tabs make five moves: B, Card,
    // C, D and round to A again.
    const int tab = Qt::Key_Tab, back = Qt::Key_Backtab;
    QTest::newRow("first") << QList<int>{tab} << "A";
    QTest::newRow("along the row") << QList<int>{tab, tab} << "B";
    QTest::newRow("the card lies in the first row too") << QList<int>{tab, tab, tab} << "Card";
    QTest::newRow("then the next row") << QList<int>{tab, tab, tab, tab} << "C";
    QTest::newRow("past the end to the start") << QList<int>{tab, tab, tab, tab, tab, tab} << "A";
    QTest::newRow("Shift+Tab wraps to the end") << QList<int>{tab, back} << "D";
  }
  void tab_follows_the_reading_order_and_wraps() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, expected);
    Fixture f;
    for (int k : keys) f.key(k);
    QCOMPARE(f.focused(), expected);
  }

  // From A, B and the card both lie to the right, and B is nearer. Below lie C and D, and C is
  // straight down.
  void arrows_go_to_the_nearest_control_that_way_data() {
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QString>("expected");
    QTest::newRow("right") << int(Qt::Key_Right) << "B";
    QTest::newRow("down") << int(Qt::Key_Down) << "C";
  }
  void arrows_go_to_the_nearest_control_that_way() {
    QFETCH(int, arrow);
    QFETCH(QString, expected);
    Fixture f;
    f.key(Qt::Key_Tab);
    f.key(arrow);
    QCOMPARE(f.focused(), expected);
  }

  void an_arrow_with_nothing_that_way_reaches_the_screen() {
    Fixture f;
    f.key(Qt::Key_Tab);
    // Drops whatever the first Tab may have left in the list, so the comparisons below see the
    // arrows alone.
    f.screen->keys.clear();
    f.key(Qt::Key_Left);  // nothing left of A: the screen pages, say
    QCOMPARE(f.focused(), QString("A"));
    QCOMPARE(f.screen->keys, QList<int>{Qt::Key_Left});
    f.key(Qt::Key_Right);  // B lies that way: the ring uses the key
    QCOMPARE(f.screen->keys, QList<int>{Qt::Key_Left});
  }

  void space_presses_the_focused_control_as_a_finger_would() {
    Fixture f;
    f.key(Qt::Key_Tab);
    f.key(Qt::Key_Right);
    f.key(Qt::Key_Space);
    // Enter is the keypad's key and a different code from Return; it has to press as Space does.
    f.key(Qt::Key_Enter);
    QCOMPARE(f.screen->pressed, (QStringList{"B", "B"}));
    // The ring took Space before the screen's own handler.
    QVERIFY(!f.screen->keys.contains(Qt::Key_Space));
  }

  void a_touch_or_a_mouse_move_hides_the_ring() {
    Fixture f;
    f.key(Qt::Key_Tab);
    QWidget* viewport = f.app->view()->viewport();
    QTest::mouseMove(viewport, QPoint(10, 10));
    QTest::mouseMove(viewport, QPoint(40, 40));
    f.app.advance(0.05);
    QVERIFY(!f.app->keyboard().shown());
    QVERIFY(!f.ring()->isVisible());
    QCOMPARE(f.ring()->property("state").toString(), QString("hidden"));
    f.key(Qt::Key_Tab);
    QVERIFY(f.app->keyboard().shown());
    // An empty spot on the stage: the touch itself hides the ring, with no control involved.
    f.app.tap(QPointF(20, 900));
    f.app.advance(0.05);
    QVERIFY(!f.app->keyboard().shown());
  }

  void escape_and_backspace_go_back_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace);
  }
  void escape_and_backspace_go_back() {
    QFETCH(int, key);
    Fixture f;
    f.key(Qt::Key_Tab);
    f.key(key);
    QCOMPARE(f.screen->backs, 1);
  }

  void a_carried_card_is_dropped_where_the_keys_chose() {
    Fixture f;
    for (int i = 0; i < 3; ++i) f.key(Qt::Key_Tab);
    QCOMPARE(f.focused(), QString("Card"));
    // The first Space picks the card up and the ring moves on to the places. From then on Tab
    // steps through places instead of controls, until the second Space puts the card down.
    f.key(Qt::Key_Space);
    QCOMPARE(f.focused(), QString("Near"));
    QCOMPARE(f.ring()->property("state").toString(), QString("holding Card"));
    f.key(Qt::Key_Tab);
    QCOMPARE(f.focused(), QString("Far"));
    f.key(Qt::Key_Space);
    // Lets the carry run to its end before the drops are counted.
    f.app.advance(0.5);
    QCOMPARE(f.screen->drops.size(), 1);
    // The centre of "Far": 900 + 200 / 2 and 600 + 200 / 2.
    const QPointF far = f.screen->stage_item->mapToScene(QPointF(1000, 700));
    QVERIFY2(QLineF(f.screen->drops.first(), far).length() < 2,
             "dropped by the finger's own path at the place");
    QVERIFY(f.screen->pressed.isEmpty());
  }

  void escape_while_carrying_puts_the_card_back_without_going_back() {
    Fixture f;
    for (int i = 0; i < 3; ++i) f.key(Qt::Key_Tab);
    f.key(Qt::Key_Space);
    // The carry uses up this Escape, so the screen's handle_back() is not called. The same key
    // with nothing in hand does go back.
    f.key(Qt::Key_Escape);
    QCOMPARE(f.screen->backs, 0);
    QCOMPARE(f.focused(), QString("Card"));
    QCOMPARE(f.ring()->property("state").toString(), QString("focused"));
    QVERIFY(f.screen->drops.isEmpty());
  }

  void a_screen_that_handles_keys_itself_never_sees_the_ring() {
    // The entry is tied to the screen by its scene path, so it must match the name the fixture
    // registers. It is added before the app starts and removed after the fixture's block has
    // closed.
    GameRegistry::add({.id = "keys_own", .scene_path = "test/keys_own", .handles_keys = true});
    {
      Fixture f({}, "test/keys_own");
      f.key(Qt::Key_Tab);
      f.key(Qt::Key_Space);
      QVERIFY(!f.app->keyboard().shown());
      // Both keys arrive in order, even the Tab that would show the ring on other screens.
      QCOMPARE(f.screen->keys, (QList<int>{Qt::Key_Tab, Qt::Key_Space}));
      QVERIFY(f.screen->pressed.isEmpty());
    }
    GameRegistry::remove("keys_own");
  }

  void a_control_scrolled_out_of_its_row_glides_into_view_when_focused() {
    Fixture f({}, "test/keys", true);
    f.key(Qt::Key_Tab);
    f.key(Qt::Key_Backtab);  // the last in reading order: the row lies at the bottom
    QCOMPARE(f.focused(), QString("Away"));
    f.app.advance(0.4);  // the row was gliding when first asked: it is asked again
    QVERIFY(f.screen->row->asks >= 2);
    QGraphicsObject* away = f.app.control("Away");
    // The right edge starts at 2600 on the stage and ends at 1400 after the row's jump.
    QVERIFY(away->sceneBoundingRect().right() <= f.app->view()->viewport()->width());
    // The ring has to be laid round the control where it came to rest, not where it was when first
    // focused.
    QCOMPARE(f.ring()->rect(), Pressable::scene_rect(away));
    f.key(Qt::Key_Space);
    QCOMPARE(f.screen->pressed, QStringList{"Away"});
  }

  void the_scan_steps_on_the_frame_loop_and_space_presses() {
    Fixture f({"--scan", "--scan-interval=1"});
    QVERIFY(f.app->keyboard().scan().on);
    // With the scan on, the ring is there without a key. The scan walks the same reading order as
    // Tab.
    QCOMPARE(f.focused(), QString("A"));
    QCOMPARE(f.ring()->property("state").toString(), QString("focused scanning"));
    f.app.advance(1.0);
    QCOMPARE(f.focused(), QString("B"));
    f.app.advance(1.0);
    QCOMPARE(f.focused(), QString("Card"));
    f.app.advance(1.0);
    QCOMPARE(f.focused(), QString("C"));
    f.key(Qt::Key_Space);
    QCOMPARE(f.screen->pressed, QStringList{"C"});
    // A press gives the child a whole interval again before the next step.
    f.app.advance(0.9);
    // The key's own 0.05 s and this 0.9 s make 0.95 s, just short of the interval of 1 s.
    QCOMPARE(f.focused(), QString("C"));
  }

  void a_control_marked_to_be_skipped_is_passed_by_but_still_takes_a_tap() {
    Fixture f;
    Pressable::set_keyboard_skip(f.app.control("B"));
    f.key(Qt::Key_Tab);
    f.key(Qt::Key_Tab);
    // The first Tab shows the ring on A; the second passes over B.
    QCOMPARE(f.focused(), QString("Card"));
    f.key(Qt::Key_Backtab);
    QCOMPARE(f.focused(), QString("A"));
    f.key(Qt::Key_Right);  // past B to what lies beyond it that way
    QCOMPARE(f.focused(), QString("Card"));
    // Skipping concerns the ring alone, so a press on B itself still counts.
    QVERIFY(f.app.press("B"));
    QCOMPARE(f.screen->pressed, QStringList{"B"});
  }

  void what_a_child_of_the_screen_offers_is_carried_too_and_left_once_done_with() {
    Fixture f;
    auto* source = new ShelfSource(f.app.app(), f.screen, f.screen->stage_item);
    f.app.advance(0.05);
    f.key(Qt::Key_Tab);
    f.key(Qt::Key_Backtab);  // the last in reading order, below the screen's own
    QCOMPARE(f.focused(), QString("Extra"));
    f.key(Qt::Key_Space);
    QCOMPARE(f.focused(), QString("Shelf"));  // its source's place, not the screen's
    QCOMPARE(f.ring()->state(), QString("holding Extra"));
    f.key(Qt::Key_Space);
    f.app.advance(0.5);
    QVERIFY(source->shelved);
    // The drop went to the source's own callback and not to the screen's card.
    QVERIFY(f.screen->drops.isEmpty());
    // Done with, it is no stop of the ring any more: on to the next thing to carry.
    QCOMPARE(f.focused(), QString("Card"));
  }

  void with_the_scan_one_key_picks_up_the_scan_chooses_the_place_and_the_key_puts_down() {
    Fixture f({"--scan", "--scan-interval=1"});
    f.app.advance(2.0);
    QCOMPARE(f.focused(), QString("Card"));
    f.key(Qt::Key_Space);
    QCOMPARE(f.focused(), QString("Near"));
    QCOMPARE(f.ring()->state(), QString("holding Card scanning"));
    f.app.advance(0.9);  // a whole interval from the press
    QCOMPARE(f.focused(), QString("Near"));
    // 0.95 s had gone by since the press, counting the 0.05 s in key(); this makes 1.05 s and
    // brings one step.
    f.app.advance(0.1);
    QCOMPARE(f.focused(), QString("Far"));
    f.key(Qt::Key_Space);
    f.app.advance(0.5);
    QCOMPARE(f.screen->drops.size(), 1);
    QVERIFY(QLineF(f.screen->drops.first(), f.screen->stage_item->mapToScene(QPointF(1000, 700))).length() <
            2);
    QCOMPARE(f.focused(), QString("Card"));  // it glided back: the scan goes on from it
    QVERIFY(f.screen->pressed.isEmpty());
  }

  void the_scan_setting_is_kept_for_the_grown_ups() {
    QString folder;
    {
      Fixture f;
      QVERIFY(!f.app->keyboard().scan().on);
      f.app->keyboard().set_scan({true, 2.5}, true);
      folder = f.app.user_dir();
      // Reads the setting back from the user's folder, which shows it was stored and not just held
      // by the running app.
      QVERIFY(SwitchScanSettings::load(folder).on);
      QCOMPARE(SwitchScanSettings::load(folder).interval, 2.5);
    }
    // Zero gives the default rather than the shortest interval. Other values out of range go to
    // the nearer limit: 0.1 to the shortest, 100 to the longest.
    QCOMPARE(SwitchScanSettings::sane_interval(0), SwitchScanSettings::DEFAULT_INTERVAL);
    QCOMPARE(SwitchScanSettings::sane_interval(0.1), SwitchScanSettings::SHORTEST_INTERVAL);
    QCOMPARE(SwitchScanSettings::sane_interval(100), SwitchScanSettings::LONGEST_INTERVAL);
  }
};

QTEST_MAIN(TestKeyboardFocus)
#include "test_keyboard_focus.moc"
