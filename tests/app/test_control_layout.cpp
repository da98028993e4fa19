// Every screen a child meets, at the window sizes the app is seen at (a laptop, a wide phone
// on its side, a tablet): no two controls a child can press lie over each other, and none
// leaves the window.
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaMethod>
#include <QtTest>

#include "app/qa_script.h"
#include "qa_dump.h"
#include "engine/screen_host.h"
#include "services/forest_journey.h"
#include "screen_cases.h"
#include "test_app.h"

namespace {

const QStringList SIZES = {"1280x720", "2400x1080", "1024x768"};
const QStringList ENGLISH_SIZES = {"1280x720", "1024x768"};
const QRectF STAGE(0, 0, 1672, 941);
// Controls closer than this touch, in stage units.
constexpr double GAP = 0.5;

// A control as the dump shows it: visible, enabled, named, not locked, and a finger that lands
// on it stops there (labels and pictures let it through).
struct Control {
  QString name;
  QStringList inside;  // the named items it lies in, outermost first
  QRectF rect;
};

// In painting order: an item's children after it.
void collect(const QJsonArray& items, const QStringList& inside, bool shown, QList<Control>& out) {
  for (const QJsonValue& value : items) {
    const QJsonObject item = value.toObject();
    const bool visible = shown && item["visible"].toBool() && item["opacity"].toDouble() > 0.01;
    if (!visible || !item["enabled"].toBool()) continue;
    const QString name = item["name"].toString();
    const QJsonArray r = item["rect"].toArray();
    const QRectF rect(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble());
    const bool locked = item["state"].toString().split(' ').contains("locked");
    if (!name.isEmpty() && item["presses"].toBool() && !locked && !rect.isEmpty())
      out.append({name, inside, rect});
    collect(item["children"].toArray(), name.isEmpty() ? inside : inside + QStringList{name}, visible, out);
  }
}

QString describe(const QString& name, const QRectF& r) {
  return QString("%1 (%2,%3 %4x%5)")
      .arg(name)
      .arg(r.x(), 0, 'f', 0)
      .arg(r.y(), 0, 'f', 0)
      .arg(r.width(), 0, 'f', 0)
      .arg(r.height(), 0, 'f', 0);
}

// A search cover lies over its own animal on purpose: lifting it is the game.
bool covers_its_own(const Control& upper, const Control& lower) {
  return upper.name.startsWith("Cover_") && lower.name == "Animal_" + upper.name.mid(6);
}

// A row that glides a control into view when it is pressed (the camera's masks): what lies
// past the window's edge in it is reached by that glide.
bool in_scrolling_row(TestApp& app, const QString& name) {
  QGraphicsObject* control = app.control(name);
  for (QGraphicsItem* at = control ? control->parentItem() : nullptr; at; at = at->parentItem()) {
    QGraphicsObject* holder = at->toGraphicsObject();
    if (holder && holder->metaObject()->indexOfMethod("ensure_visible(QGraphicsObject*)") >= 0) return true;
  }
  return false;
}

}  // namespace

class TestControlLayout : public QObject {
  Q_OBJECT

 private slots:
  void no_control_hides_another_or_leaves_the_window_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("story_step_done");
    QTest::addColumn<QStringList>("presses");
    for (const QString& size : SIZES)
      for (const ScreenCase& c : every_screen_case())
        QTest::addRow("%s %s", qPrintable(size), qPrintable(c.label))
            << c.screen << (c.arguments + QStringList{"--window-size=" + size, "--qa-no-save"}) << c.story_step_done
            << c.presses;
    // English texts run longer or shorter than the Russian ones.
    for (const QString& size : ENGLISH_SIZES)
      for (const ScreenCase& c : every_screen_case())
        QTest::addRow("%s %s, English", qPrintable(size), qPrintable(c.label))
            << c.screen << (c.arguments + QStringList{"--window-size=" + size, "--qa-no-save", "--lang=en"})
            << c.story_step_done << c.presses;
  }

  void no_control_hides_another_or_leaves_the_window() {
    QFETCH(QString, screen);
    QFETCH(QStringList, arguments);
    QFETCH(bool, story_step_done);
    QFETCH(QStringList, presses);
    TestApp app(arguments);
    app->start(false);
    app.show(screen);
    app->journey().story_advanced = story_step_done;
    for (int k = 0; k < 150; ++k) app.advance(1.0 / 30);
    const QString missing = press_in_turn(app, presses);
    QVERIFY2(missing.isEmpty(), qPrintable("no control " + missing));
    // Presses may lead on to another screen (the corner's way home to the chooser).
    if (presses.isEmpty()) QCOMPARE(app->host().current_name(), screen);
    if (story_step_done) QVERIFY(app.control(ForestJourney::STORY_BUTTON_NAME));

    QList<Control> painted;
    collect(QaScript::dump_screen(app.app())["items"].toArray(), {}, true, painted);
    QGraphicsObject* stage = app->host().current()->stage();
    const QRectF window_in_scene(QPointF(0, 0), app->window_size());
    const QRectF window = stage ? stage->mapRectFromScene(window_in_scene) : window_in_scene;
    const QRectF whole = stage ? STAGE.intersected(window) : window;

    // A layer over the whole stage that takes every touch (a modal card's shade) puts what
    // was painted before it out of reach; only what lies on it or over it can be pressed.
    QList<Control> reachable;
    QStringList faults;
    for (const Control& c : painted) {
      if (c.rect.contains(whole.adjusted(1, 1, -1, -1))) {
        reachable.removeIf([&c](const Control& under) { return !c.inside.contains(under.name); });
        continue;
      }
      if (!window.adjusted(-1, -1, 1, 1).contains(c.rect) && !in_scrolling_row(app, c.name))
        faults << describe(c.name, c.rect) + " leaves the window " + describe("", window);
      for (const Control& under : reachable) {
        if (c.inside.contains(under.name) || under.inside.contains(c.name) || covers_its_own(c, under)) continue;
        // Two controls that touch read as one to a child's finger: a gap is kept between them.
        const QRectF both = c.rect.adjusted(-GAP, -GAP, GAP, GAP).intersected(under.rect);
        if (std::max(both.width(), both.height()) > 1 && !both.isEmpty())
          faults << describe(c.name, c.rect) + (c.rect.intersects(under.rect) ? " lies over " : " touches ") +
                        describe(under.name, under.rect);
      }
      reachable.append(c);
    }
    QVERIFY2(faults.isEmpty(), qPrintable("\n  " + faults.join("\n  ")));
  }

  // The journey's button stands off what the finished card shows: the puzzle's picture, the
  // friend that came alive and its caption.
  void the_story_button_covers_nothing_the_card_shows_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("shown");
    for (const QString& size : SIZES) {
      const QStringList window{"--window-size=" + size, "--qa-no-save"};
      QTest::addRow("%s puzzle", qPrintable(size))
          << "scenes/forest_puzzle" << QStringList{"--skip-intro", "--qa-solve"} + window
          << QStringList{"CompletePicture"};
      QTest::addRow("%s puppet", qPrintable(size))
          << "scenes/coloring_book" << QStringList{"--skip-intro", "--qa-color"} + window
          << QStringList{"PuppetCaptionPaper", "PuppetProp"};
      QTest::addRow("%s living page", qPrintable(size))
          << "scenes/coloring_book" << QStringList{"--skip-intro", "--level=6", "--qa-color"} + window
          << QStringList{"LivingCaptionPaper", "LivingAnimal"};
    }
  }
  void the_story_button_covers_nothing_the_card_shows() {
    QFETCH(QString, screen);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, shown);
    TestApp app(arguments);
    app->start(false);
    app.show(screen);
    app->journey().story_advanced = true;
    for (int k = 0; k < 150; ++k) app.advance(1.0 / 30);
    const QJsonArray items = QaScript::dump_screen(app.app())["items"].toArray();
    const auto rect_of = [&items](const QString& name) {
      const QJsonArray r = dump_item(items, name)["rect"].toArray();
      return QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble());
    };
    const QRectF button = rect_of(ForestJourney::STORY_BUTTON_NAME);
    QVERIFY(!button.isEmpty());
    for (const QString& name : shown) {
      QRectF part = rect_of(name);
      // The friend walks and hops about its place.
      if (name == "LivingAnimal") part.adjust(-100, -30, 100, 0);
      QVERIFY2(!part.isEmpty(), qPrintable(name));
      QVERIFY2(!button.intersects(part), qPrintable(describe("the button", button) + " covers " + describe(name, part)));
    }
  }
};

QTEST_MAIN(TestControlLayout)
#include "test_control_layout.moc"
