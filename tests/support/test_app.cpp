/*
 * Builds a whole app for a test, drives it with simulated input and steps its clock by hand. The
 * constructor fills the empty platform slots before the app takes them over. Input helpers turn
 * stage points into viewport pixels and send Qt events there, so a touch passes through the view.
 * Time moves on in advance(), which show() also calls with zero seconds.
 */
#include "test_app.h"
#include "app/forest_app.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QTest>

#include "app/qa_script.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "fake_display.h"
#include "fake_speech_engine.h"
#include "heard_recorder.h"
#include "platform/audio/silent_audio_output.h"

QPointingDevice* TestApp::finger() {
  static QPointingDevice* device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
  return device;
}

TestApp::TestApp(const QStringList& arguments, Platform platform,
                 const std::function<void(const QString& folder)>& seed) {
  // The variable has to name the temporary folder before the app is constructed below, and the
  // seed must have written its files by then.
  qputenv("ZELVORY_USER_DIR", folder.path().toUtf8());
  if (seed) seed(folder.path());
  if (!platform.display) platform.display = std::make_unique<FakeDisplay>();
  // Never a real sound device or speech service: on a real display (GL tests) the app
  // would otherwise start both.
  if (!platform.audio) platform.audio = std::make_unique<AudioServer>(std::make_unique<SilentAudioOutput>());
  // On the offscreen platform an empty speech slot stays empty; a test that wants to listen there
  // passes its own engine.
  if (!platform.speech && QGuiApplication::platformName() != "offscreen")
    platform.speech = std::make_unique<FakeSpeechEngine>();
  instance = std::make_unique<ForestApp>(arguments, std::move(platform));
  recorder = new HeardRecorder(*instance);
  instance->view()->show();
}

TestApp::~TestApp() { instance.reset(); }

void TestApp::advance(double seconds) {
  // Events already waiting run before the step, and those the step posts are delivered before the
  // caller looks at the result.
  QCoreApplication::processEvents();
  instance->loop().advance(seconds);
  QCoreApplication::processEvents();
}

void TestApp::show(const QString& screen) {
  instance->host().change_now(screen);
  advance(0);
}

QGraphicsObject* TestApp::control(const QString& name) { return QaScript::find_control(*instance, name); }

QPointF TestApp::to_window(const QPointF& stage_point) {
  Screen* screen = instance->host().current();
  QGraphicsObject* stage = screen ? screen->stage() : nullptr;
  // Without a stage the point is taken as scene coordinates unchanged.
  return stage ? stage->mapToScene(stage_point) : stage_point;
}

bool TestApp::press(const QString& name) {
  QGraphicsObject* item = control(name);
  if (!item) return false;
  const QPoint p = instance->view()->mapFromScene(item->mapToScene(item->boundingRect().center()));
  QWidget* viewport = instance->view()->viewport();
  QTest::touchEvent(viewport, finger()).press(0, p, viewport);
  QTest::touchEvent(viewport, finger()).release(0, p, viewport);
  return true;
}

void TestApp::tap(const QPointF& stage_point) {
  const QPoint p = instance->view()->mapFromScene(to_window(stage_point));
  QWidget* viewport = instance->view()->viewport();
  QTest::touchEvent(viewport, finger()).press(0, p, viewport);
  QTest::touchEvent(viewport, finger()).release(0, p, viewport);
}

void TestApp::drag(const QPointF& from, const QPointF& to) {
  QWidget* viewport = instance->view()->viewport();
  const auto at = [this](const QPointF& p) { return instance->view()->mapFromScene(to_window(p)); };
  QTest::touchEvent(viewport, finger()).press(0, at(from), viewport);
  // From x 0 to 100 the moves land at 25, 50, 75 and 100, so the finger lifts where the last move
  // left it.
  for (int k = 1; k <= 4; ++k)
    QTest::touchEvent(viewport, finger()).move(0, at(from + (to - from) * k / 4), viewport);
  QTest::touchEvent(viewport, finger()).release(0, at(to), viewport);
}

void TestApp::click(const QPointF& stage_point) {
  const QPoint p = instance->view()->mapFromScene(to_window(stage_point));
  QTest::mouseClick(instance->view()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}
