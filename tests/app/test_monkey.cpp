// A monkey over every screen: seeded random taps, drags, keys, back presses and pauses
// through the view, as a small child bangs on the glass. Nothing may crash, and the app
// must always show one of its own screens. ZELVORY_MONKEY_EVENTS sets the events per
// screen (a few by default; the sanitizer run in CI asks for thousands) and
// ZELVORY_MONKEY_SEED the seed.
#include <QKeyEvent>
#include <QtTest>

#include "engine/app.h"
#include "engine/pcg32_random.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "support/test_app.h"

namespace {

constexpr int DEFAULT_EVENTS = 8;
// A monkey that wandered off its screen is brought back after this many events there.
constexpr int EVENTS_AWAY = 30;
constexpr double STAGE_W = 1672, STAGE_H = 941;

const QList<int> KEYS{Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down, Qt::Key_Space,
                      Qt::Key_Return, Qt::Key_A,     Qt::Key_Escape, Qt::Key_Back, Qt::Key_F11};

int events_per_screen() {
  const int asked = qEnvironmentVariableIntValue("ZELVORY_MONKEY_EVENTS");
  return asked > 0 ? asked : DEFAULT_EVENTS;
}

QStringList registered_screens() {
  TestApp app;
  return app->host().names();
}

// Any point of the stage (the window shows the stage whole).
QPointF somewhere(Pcg32Random& random) { return {random.uniform(0, STAGE_W), random.uniform(0, STAGE_H)}; }

}  // namespace

class TestMonkey : public QObject {
  Q_OBJECT
 private slots:
  void every_screen_outlives_random_fingers_data() {
    QTest::addColumn<QString>("screen");
    for (const QString& name : registered_screens()) QTest::newRow(qPrintable(name)) << name;
  }
  void every_screen_outlives_random_fingers() {
    QFETCH(QString, screen);
    const int events = events_per_screen();
    const uint64_t seed = qEnvironmentVariableIntValue("ZELVORY_MONKEY_SEED") + qHash(screen);
    Pcg32Random random(seed);
    TestApp app({"--window-size=800x450"});
    const QStringList screens = app->host().names();
    app.show(screen);
    QSet<QString> visited{screen};
    int away = 0;
    for (int i = 0; i < events; ++i) {
      const uint32_t roll = random.below(100);
      if (roll < 45) {
        app.tap(somewhere(random));
      } else if (roll < 65) {
        app.drag(somewhere(random), somewhere(random));
      } else if (roll < 75) {
        QTest::keyClick(app->view(), Qt::Key(KEYS[random.below(KEYS.size())]));
      } else if (roll < 80) {
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
        emit app->view()->key_event(&back);
      }
      app.advance(roll < 98 ? random.uniform(0.01, 0.1) : random.uniform(0.5, 2));
      const QString now = app->host().current_name();
      QVERIFY2(
          screens.contains(now),
          qPrintable(QString("event %1 (seed %2) left the app's screens: \"%3\"").arg(i).arg(seed).arg(now)));
      visited.insert(now);
      away = now == screen ? 0 : away + 1;
      if (away > EVENTS_AWAY || app->quitting()) {
        app.show(screen);
        away = 0;
      }
    }
    qInfo().noquote() << QString("MONKEY screen=%1 events=%2 seed=%3 visited=%4")
                             .arg(screen)
                             .arg(events)
                             .arg(seed)
                             .arg(visited.size());
  }
};

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
