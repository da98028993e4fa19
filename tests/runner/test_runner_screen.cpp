#include <QtTest>

#include "engine/screen_host.h"
#include "runner/forest_runner_screen.h"
#include "runner/tinkuli_runner_world.h"
#include "test_app.h"

class TestRunnerScreen : public QObject {
  Q_OBJECT

 private slots:
  void the_camera_travels_the_middle_lane_at_running_speed() {
    TestApp app;
    app.show("scenes/forest_runner");
    auto* screen = qobject_cast<ForestRunnerScreen*>(app->host().current());
    QVERIFY2(screen, "the runner screen did not open");
    QCOMPARE(int(screen->world().pickups.size()), 52);
    app.advance(2.0);
    QVERIFY2(std::abs(screen->distance() - 16.0) < 0.2, qPrintable(QString::number(screen->distance())));
    const double d = screen->distance();
    const glm::vec3 eye = screen->route().point(d - 7.8, 0.0, 4.6);
    QVERIFY(glm::length(screen->camera().position - eye) < 1e-3f);
    const glm::vec3 ahead = glm::normalize(screen->route().point(d + 5.5, 0.0, 1.2) - eye);
    QVERIFY(glm::dot(screen->camera().forward(), ahead) > 0.9999f);
    QVERIFY(std::abs(screen->world().time - 2.0) < 0.05);
  }

  void after_the_finish_the_view_starts_over_with_every_pickup_back() {
    TestApp app;
    app.show("scenes/forest_runner");
    auto* screen = qobject_cast<ForestRunnerScreen*>(app->host().current());
    QVERIFY(screen);
    auto& first = screen->world().pickups.front();
    first.collected = true;
    first.node->visible = false;
    app.advance(26.0);  // 208 m: past the finish gate
    QVERIFY(screen->distance() < 10.0);
    QVERIFY(!first.collected && first.node->visible);
  }

  void back_leads_to_the_level_select() {
    TestApp app;
    app->host().register_screen("scenes/level_select",
                                [](App& a) { return std::make_unique<Screen>(a, "scenes/level_select"); });
    app.show("scenes/forest_runner");
    app.advance(0.2);
    QVERIFY(app.press("BackButton"));
    app.advance(0.2);
    QCOMPARE(app->host().current_name(), QString("scenes/level_select"));
  }
};

QTEST_MAIN(TestRunnerScreen)
#include "test_runner_screen.moc"
