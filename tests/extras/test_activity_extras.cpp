/*
 * Attaches ForestActivityExtras to a small host screen and watches it through registered probe
 * mechanics that count and record what reaches them. The host builds the extension through
 * mechanics_factory, which picks the mechanics by the host's voice key; frames, touches and calls
 * by name then pass through the extension to the probe. The probe writes to one shared log,
 * emptied before each test. The tests cover building, rebuilding, removal, the reading of stored
 * choices and the delayed reload after a choice is switched.
 */
#include <QFile>
#include <QtTest>

#include "engine/frame_loop.h"
#include "engine/pointer_router.h"
#include "engine/screen.h"
#include "extras/activity_mechanics.h"
#include "extras/forest_activity_extras.h"
#include "kit/stage_item.h"
#include "services/forest_journey.h"
#include "test_app.h"

namespace {

// Mechanics that note what the extension hands them.
struct ProbeLog {
  int built = 0;
  int destroyed = 0;
  double stepped = 0;
  int pointers = 0;
  QStringList calls;
};
// Kept outside the mechanics, because the factory creates them and their destruction has to be
// counted after they are gone.
ProbeLog probe_log;

class ProbeMechanics : public ActivityMechanics {
 public:
  using ActivityMechanics::ActivityMechanics;
  ~ProbeMechanics() override { ++probe_log.destroyed; }
  void build() override {
    ++probe_log.built;
    // Parented to the extension's root item, so the control sits in the graphics tree and goes
    // away with the layer on a rebuild.
    auto* control = new StageItem(QSizeF(10, 10), extras.root());
    control->setObjectName("ProbeControl");
  }
  // Asks for frames; the frame test relies on step() being called and adds up the dt values it
  // receives.
  bool wants_frames() const override { return true; }
  void step(double dt) override { probe_log.stepped += dt; }
  bool pointer(const PointerEvent&) override {
    ++probe_log.pointers;
    return true;
  }
  // The limit lies between the values in use: 101 is blocked, which shows that the answer came
  // from this class and is not a default.
  bool blocks_route(double candidate) override { return candidate > 100; }
  void family_reunion(const QString& id) override { probe_log.calls << "reunion " + id; }
  void reveal(QObject* button) override { probe_log.calls << "reveal " + button->objectName(); }
};
// Registered during static initialisation, before main() runs, so "probe" is known when the first
// host asks for it. A host with the key "hub" finds no mechanics.
const ActivityMechanics::Registration probe_registration("probe", ActivityMechanics::make<ProbeMechanics>());

// A host with a stage that reloads its level the way the game screens do.
class HostScreen : public Screen {
 public:
  HostScreen(App& app, const QString& key) : Screen(app, "scenes/host"), host_key(key) {
    // The scene owns the item once it is added; the member is a plain pointer for the tests to
    // look through.
    stage_item = new StageItem(QSizeF(1672, 941));
    scene()->addItem(stage_item);
  }
  QString voice_key() const override { return host_key; }
  QGraphicsObject* stage() const override { return stage_item; }
  int level_index() const override { return 2; }
  void _load_level(int index, bool show_intro) override {
    loads << QString("%1 %2").arg(index).arg(show_intro);
    _refresh_mechanics();
  }
  void _refresh_mechanics() override {
    // The old extension is deleted at once, before the new one is made, so two never stand side by
    // side. On the first call findChild() gives null, and deleting null does nothing.
    delete findChild<QObject*>(ForestActivityExtras::NAME, Qt::FindDirectChildrenOnly);
    mechanics_factory(*this);
  }
  QStringList loads;
  StageItem* stage_item;
  QString host_key;
};

// Looks only at direct children of the stage, and returns them all, so that a layer left behind by
// a rebuild shows up as a size of 2.
QList<QGraphicsItem*> layers(const HostScreen& host) {
  QList<QGraphicsItem*> found;
  for (QGraphicsItem* child : host.stage_item->childItems())
    if (auto* object = child->toGraphicsObject();
        object && object->objectName() == ForestActivityExtras::LAYER_NAME)
      found << child;
  return found;
}

}  // namespace

class TestActivityExtras : public QObject {
  Q_OBJECT
 private slots:
  // QtTest calls init() before each test function and each data row. The previous test's host is a
  // local and already destroyed by then, so its last destruction cannot leak into the new counts.
  void init() { probe_log = {}; }

  void joins_its_host_with_a_layer_that_lets_touches_pass() {
    TestApp app;
    HostScreen host(app.app(), "probe");
    host._refresh_mechanics();
    auto* extension = host.findChild<ForestActivityExtras*>(ForestActivityExtras::NAME);
    QVERIFY(extension);
    QCOMPARE(extension->parent(), &host);
    QCOMPARE(extension->key(), QString("probe"));
    QCOMPARE(layers(host).size(), 1);
    QCOMPARE(layers(host).first()->acceptedMouseButtons(), Qt::NoButton);
    QCOMPARE(probe_log.built, 1);
    QVERIFY(host.findChild<QObject*>("ProbeControl") == nullptr);  // items, not children
    QCOMPARE(extension->root()->childItems().size(), 1);
  }

  void a_rebuild_leaves_one_extension_and_no_old_controls() {
    TestApp app;
    HostScreen host(app.app(), "probe");
    host._load_level(0, true);
    host._load_level(1, false);
    host._load_level(1, false);
    QCOMPARE(host.findChildren<ForestActivityExtras*>().size(), 1);
    QCOMPARE(layers(host).size(), 1);
    QCOMPARE(probe_log.built, 3);
    // Three loads build three times, and each load after the first destroys its predecessor: 3
    // built, 2 destroyed. Deleting the last extension by hand brings the count to 3.
    QCOMPARE(probe_log.destroyed, 2);
    delete host.findChild<ForestActivityExtras*>();
    QVERIFY(layers(host).isEmpty());
    QCOMPARE(probe_log.destroyed, 3);
  }

  void a_key_without_mechanics_gets_only_the_empty_layer() {
    TestApp app;
    HostScreen host(app.app(), "hub");
    host._refresh_mechanics();
    QCOMPARE(layers(host).size(), 1);
    QVERIFY(layers(host).first()->childItems().isEmpty());
    auto* extension = host.findChild<ForestActivityExtras*>();
    // Starts as the opposite of the expected answer, so the check passes only if the call really
    // wrote a result.
    bool blocked = true;
    QVERIFY(QMetaObject::invokeMethod(extension, "blocks_route", Q_RETURN_ARG(bool, blocked),
                                      Q_ARG(double, 500)));
    QVERIFY(!blocked);
  }

  void hosts_reach_the_mechanics_by_name_and_frames_and_touches_arrive() {
    TestApp app;
    HostScreen host(app.app(), "probe");
    host._refresh_mechanics();
    auto* extension = host.findChild<ForestActivityExtras*>();
    QObject button;
    button.setObjectName("Fox");
    QVERIFY(QMetaObject::invokeMethod(extension, "_reveal", Q_ARG(QObject*, &button)));
    QVERIFY(QMetaObject::invokeMethod(extension, "family_reunion", Q_ARG(QString, "bear")));
    bool blocked = false;
    QVERIFY(QMetaObject::invokeMethod(extension, "blocks_route", Q_RETURN_ARG(bool, blocked),
                                      Q_ARG(double, 101)));
    QVERIFY(blocked);
    QCOMPARE(probe_log.calls, QStringList({"reveal Fox", "reunion bear"}));

    app.advance(0.5);
    // Time arrives in frames, so the sum may miss 0.5 slightly, but elapsed() must match what the
    // mechanics received exactly.
    QVERIFY(qAbs(probe_log.stepped - 0.5) < 0.02);
    QCOMPARE(extension->elapsed(), probe_log.stepped);
    PointerEvent press;
    QVERIFY(app->pointer().offer(press));
    QCOMPARE(probe_log.pointers, 1);
    delete extension;
    // Deleting the extension must also take its handler out of the router: the same press now
    // finds nobody to accept it.
    QVERIFY(!app->pointer().offer(press));
  }

  void stored_choices_read_back_into_range_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("missing") << QVariant() << 0;
    QTest::newRow("in range") << QVariant(2) << 2;
    QTest::newRow("text number") << QVariant("3") << 3;
    QTest::newRow("past the end") << QVariant(4) << 0;
    QTest::newRow("negative") << QVariant(-1) << 0;
    QTest::newRow("not a number") << QVariant("owl") << 0;
  }
  void stored_choices_read_back_into_range() {
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    TestApp app;
    HostScreen host(app.app(), "hub");
    host._refresh_mechanics();
    // The "missing" row leaves the key out of the journey altogether, where the others store a
    // value.
    if (stored.isValid()) app->journey().accents.insert("search_mode", stored);
    // With 4 choices the valid range is 0 to 3: the text "3" is converted and kept, while 4, -1
    // and "owl" fall back to 0.
    QCOMPARE(host.findChild<ForestActivityExtras*>()->accent_choice("search_mode", 4), expected);
  }

  void a_switched_choice_is_saved_and_the_level_reloaded_after_the_frame() {
    TestApp app;
    HostScreen host(app.app(), "probe");
    host._refresh_mechanics();
    host.findChild<ForestActivityExtras*>()->switch_accent("family_mode", 1, true);
    QVERIFY(host.loads.isEmpty());  // the pressed control still stands while it is handled
    app.advance(0.05);
    // "2 1" is the host's own level_index() of 2 followed by show_intro as true: the current level
    // is loaded again, once.
    QCOMPARE(host.loads, QStringList({"2 1"}));
    QCOMPARE(probe_log.built, 2);
    // Reads the file itself, so a choice held only in memory would not pass.
    QFile world(app->journey().save_path);
    QVERIFY(world.open(QIODevice::ReadOnly));
    QVERIFY(world.readAll().contains("family_mode"));
  }
};

QTEST_MAIN(TestActivityExtras)
#include "test_activity_extras.moc"
