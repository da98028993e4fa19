/*
 * Builds the runner's HUD in a bare graphics scene and checks what a player would see and trigger:
 * label texts, dialogs, stacking order, touch buttons and the button pulse. Tests feed it through
 * update_hud, show_modal, hide_modal, pulse and animate, then read its items or count its signals
 * with QSignalSpy. The HUD only reports wishes by signal here; no game listens, so nothing changes
 * on its own after a press. Dialog state affects the rest: while one is shown, hints are blank and
 * the pause button is off.
 */
#include <QtTest>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QSignalSpy>

#include "kit/button.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "runner/tinkuli_runner_hud.h"

namespace {

struct Hud {
  // addItem hands root to the scene, which deletes it, so this struct must not. The HUD hangs its
  // items under root, where the tests find them through the scene.
  explicit Hud(bool phone = false) : hud(phone) {
    root = new QGraphicsRectItem();
    scene.addItem(root);
    hud.build(root);
  }
  QGraphicsScene scene;
  QGraphicsRectItem* root;
  TinkuliRunnerHud hud;
};

}  // namespace

class TestRunnerHud : public QObject {
  Q_OBJECT

 private slots:
  void the_distance_shows_whole_metres_run_data() {
    QTest::addColumn<double>("distance");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << 0.0 << "0 / 200 м";
    // The label cuts the fraction off instead of rounding: 199.9 shows 199, so 200 appears no
    // earlier than the finish.
    QTest::newRow("199.9 is not yet 200") << 199.9 << "199 / 200 м";
    QTest::newRow("the finish") << 200.0 << "200 / 200 м";
  }
  void the_distance_shows_whole_metres_run() {
    QFETCH(double, distance);
    QFETCH(QString, text);
    Hud h;
    // Hints stay blank while a dialog is up, so it is put away before the hint text is compared.
    h.hud.hide_modal();
    h.hud.update_hud(distance, 3, 1, "Через ручей", "hint");
    QCOMPARE(h.hud.distance_label->text(), text);
    // Unlike the label, the progress value keeps the fraction, so 199.9 has to come back as 199.9.
    QCOMPARE(h.hud.progress_value(), distance);
    QCOMPARE(h.hud.leaves_label->text(), QString("Листочки  3"));
    QCOMPARE(h.hud.seeds_label->text(), QString("Семечки  1 / 3"));
    QCOMPARE(h.hud.section_label->text(), QString("Через ручей"));
    QCOMPARE(h.hud.hint_label->text(), QString("hint"));
  }

  void each_dialog_mode_has_its_texts_and_main_action_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("body_start");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("signal");
    QTest::newRow("menu") << "menu"
                          << "Лесная тропа"
                          << "Короткое приключение с лисёнком:"
                          << "Побежали!  ·  Пробел"
                          << "start_requested";
    QTest::newRow("paused") << "paused"
                            << "Передохнём?"
                            << "Лисёнок подождёт."
                            << "Продолжить"
                            << "pause_requested";
    // The first line of the body is the message given to show_modal, here "oops".
    QTest::newRow("rescue") << "rescue"
                            << "Попробуем ещё"
                            << "oops\nЛисточки сохранились до конца забега."
                            << "С ближайшей тропинки"
                            << "retry_requested";
    QTest::newRow("finished") << "finished"
                              << "Мы на поляне!"
                              << "Листочки: 7     Семечки: 2 / 3\nОтличная прогулка!"
                              << "Пробежать ещё раз"
                              << "start_requested";
    // An unknown mode must still leave a usable dialog, so both its texts and its main action fall
    // back to those of the menu.
    QTest::newRow("a mode never set acts as the menu") << "other"
                                                       << "Лесная тропа"
                                                       << "Короткое"
                                                       << "Побежали!  ·  Пробел"
                                                       << "start_requested";
  }
  void each_dialog_mode_has_its_texts_and_main_action() {
    QFETCH(QString, mode);
    QFETCH(QString, heading);
    QFETCH(QString, body_start);
    QFETCH(QString, primary);
    QFETCH(QString, signal);
    Hud h;
    h.hud.update_hud(10, 0, 0, "s", "a hint");
    // The counts 7 and 2 differ from the zeros sent to update_hud just before, so the finished
    // text can pass only if it uses the values given here.
    h.hud.show_modal(mode, 7, 2, "oops");
    QCOMPARE(h.hud.heading->text(), heading);
    QVERIFY2(h.hud.description->text().startsWith(body_start), qPrintable(h.hud.description->text()));
    QCOMPARE(h.hud.primary->text(), primary);
    QCOMPARE(h.hud.secondary->text(), QString("Все мини-игры"));
    // While a dialog is shown: shade up, pause off, touch buttons gone, no hint.
    QVERIFY(h.hud.modal_shade->isVisible());
    QVERIFY(!h.hud.pause_button->isEnabled());
    QVERIFY(!h.hud.touch_controls->isVisible());
    // A later update brings the same hint again; it must not slip through while the dialog is
    // still open.
    h.hud.update_hud(11, 0, 0, "s", "a hint");
    QCOMPARE(h.hud.hint_label->text(), QString());

    QSignalSpy start(&h.hud, &TinkuliRunnerHud::start_requested);
    QSignalSpy pause(&h.hud, &TinkuliRunnerHud::pause_requested);
    QSignalSpy retry(&h.hud, &TinkuliRunnerHud::retry_requested);
    QSignalSpy menu(&h.hud, &TinkuliRunnerHud::menu_requested);
    // Both buttons are pressed once. The three counts for the main action are all compared, so a
    // mode that sends a wrong or an extra signal fails, while the second button leads to the menu
    // in every mode.
    h.hud.primary->activate();
    h.hud.secondary->activate();
    QCOMPARE(start.count(), signal == "start_requested" ? 1 : 0);
    QCOMPARE(pause.count(), signal == "pause_requested" ? 1 : 0);
    QCOMPARE(retry.count(), signal == "retry_requested" ? 1 : 0);
    QCOMPARE(menu.count(), 1);

    h.hud.hide_modal();
    QVERIFY(!h.hud.modal_shade->isVisible() && !h.hud.modal->isVisible());
    QVERIFY(h.hud.pause_button->isEnabled());
    QVERIFY(h.hud.touch_controls->isVisible());
  }

  void the_shade_takes_every_press_over_the_top_bar() {
    Hud h;
    h.hud.show_modal("paused");
    // The topmost item under the pause button is the shade, not the button.
    const QPointF at = h.hud.pause_button->mapToScene(h.hud.pause_button->rect().center());
    QGraphicsItem* top = nullptr;
    // The scene lists items from the top down. Hidden items and those that take no mouse button
    // are passed over, so the first one left is the item a press would reach.
    for (QGraphicsItem* item : h.scene.items(at))
      if (item->isVisible() && item->acceptedMouseButtons() != Qt::NoButton) {
        top = item;
        break;
      }
    // QCOMPARE needs both sides to have the same type, hence the cast to the base class.
    QCOMPARE(top, static_cast<QGraphicsItem*>(h.hud.modal_shade));
  }

  void phones_get_their_own_key_help_and_start_text() {
    Hud desk(false), phone(true);
    desk.hud.show_modal("menu");
    phone.hud.show_modal("menu");
    // The desktop label also names the space bar; a phone has no such key, so its label ends after
    // the word.
    QCOMPARE(phone.hud.primary->text(), QString("Побежали!"));
    QVERIFY(desk.hud.key_help->text().startsWith("← → / A D — дорожки"));
    QVERIFY(phone.hud.key_help->text().startsWith("Свайп влево/вправо — дорожки"));
    QCOMPARE(desk.hud.description->text(), phone.hud.description->text());
  }

  void the_touch_buttons_report_their_events() {
    Hud h;
    h.hud.hide_modal();
    QSignalSpy lane(&h.hud, &TinkuliRunnerHud::lane_requested);
    QSignalSpy jump(&h.hud, &TinkuliRunnerHud::jump_requested);
    QSignalSpy slide(&h.hud, &TinkuliRunnerHud::slide_requested);
    QSignalSpy exit(&h.hud, &TinkuliRunnerHud::exit_requested);
    // Left comes before right in this list, and the checks on the lane signal below rely on it:
    // the first report must be -1, the second 1.
    for (const char* name : {"RunnerLeft", "RunnerRight", "RunnerJump", "RunnerSlide", "RunnerHome"}) {
      Button* b = nullptr;
      for (QGraphicsItem* item : h.scene.items())
        if (auto* candidate = dynamic_cast<Button*>(item); candidate && candidate->objectName() == name)
          b = candidate;
      QVERIFY2(b, name);
      // A button that could take keyboard focus might keep keys meant for the run.
      QVERIFY(!(b->flags() & QGraphicsItem::ItemIsFocusable));
      b->activate();
    }
    QCOMPARE(lane.count(), 2);
    QCOMPARE(lane.at(0).at(0).toInt(), -1);
    QCOMPARE(lane.at(1).at(0).toInt(), 1);
    QCOMPARE(jump.count(), 1);
    QCOMPARE(slide.count(), 1);
    QCOMPARE(exit.count(), 1);
  }

  // A pulse beats only the buttons named, shows in their dump state, and ends by itself
  // (or when a new one starts) with the buttons at their own size.
  void a_pulse_beats_the_named_buttons_for_its_time() {
    Hud h;
    auto find = [&](const QString& name) {
      for (QGraphicsItem* item : h.scene.items())
        if (auto* b = dynamic_cast<Button*>(item); b && b->objectName() == name) return b;
      // The cast gives both return statements the type Button*, without which the lambda's return
      // type could not be deduced.
      return static_cast<Button*>(nullptr);
    };
    Button* jump = find("RunnerJump");
    Button* left = find("RunnerLeft");
    QVERIFY(jump && left);
    h.hud.pulse({"RunnerJump"}, 1.0);
    QCOMPARE(jump->property("state").toString(), QString("pulsing"));
    // An invalid value means the property is not set at all, which is stricter than an empty text.
    QVERIFY(!left->property("state").isValid());
    double largest = 1.0;
    // Thirty steps of 0.02 s make 0.6 s, so the one-second pulse is still running when the largest
    // size is taken.
    for (int i = 0; i < 30; ++i) {
      h.hud.animate(0.02);
      largest = std::max(largest, jump->scale());
      QCOMPARE(left->scale(), 1.0);
    }
    // The lower bound proves a visible beat; the upper one holds it to PULSE_GROWTH, with a little
    // room for rounding.
    QVERIFY(largest > 1.05 && largest <= 1.0 + TinkuliRunnerHud::PULSE_GROWTH + 1e-9);
    h.hud.pulse({"RunnerLeft"}, 1.0);  // a new pulse ends the last one
    QCOMPARE(jump->scale(), 1.0);
    QVERIFY(!jump->property("state").isValid());
    // Sixty steps make 1.2 s, past the end of the pulse, so the button must have returned to its
    // size by itself.
    for (int i = 0; i < 60; ++i) h.hud.animate(0.02);
    QVERIFY(h.hud.pulsing_buttons().empty());
    QCOMPARE(left->scale(), 1.0);
    QVERIFY(!left->property("state").isValid());
  }
};

// Items with text need a GUI application object, so the guiless variant would not do here.
QTEST_MAIN(TestRunnerHud)
#include "test_runner_hud.moc"
