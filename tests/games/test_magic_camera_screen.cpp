/*
 * Drives the magic camera screen inside a test app whose camera, face detector and speech engine
 * are fakes, and checks what is shown, said and saved. CameraRig puts the fakes into the screen's
 * static factories, shows the scene and keeps bare pointers to them, so a test can send a frame,
 * answer with faces or break the camera and then read the screen. The usual path is to press
 * EnableCamera, advance, send a first frame and advance again, since the camera counts as active
 * once a frame has come. Tests move the app on by passing seconds to advance(), which the timeout,
 * detection and fading-face checks rely on.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "engine/pointer_event.h"
#include "engine/pointer_router.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "fake_speech_engine.h"
#include "games/magic_camera/magic_camera_effect.h"
#include "games/magic_camera/magic_camera_screen.h"
#include "games/magic_camera/magic_camera_view.h"
#include "kit/button.h"
#include "kit/keyboard_focus.h"
#include "kit/label.h"
#include "kit/picture.h"
#include "services/voice_manager.h"
#include "test_app.h"

namespace {
// A camera of the test's making: its cameras, whether it refuses to open, and frames on demand.
class FakeCamera : public CameraSource {
 public:
  QList<CameraDevice> devices() const override { return cameras; }
  // The request is recorded before the answer, so a test can see which device and format were
  // asked for even when `refuse` is set.
  bool open(const CameraDevice& device, const CameraFormat& format) override {
    opened_device = device.id;
    opened_format = format;
    return !refuse;
  }
  // Re-arms the failure report on each start, because one test breaks the camera, turns it on
  // again and needs the new run to begin afresh.
  void start() override {
    running = true;
    rearm_failure();
  }
  void stop() override { running = false; }
  // One flat colour fills the frame, so a test can compare single pixels of a saved photo with it.
  void send_frame(const QColor& colour = QColor("#806040")) {
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(colour);
    deliver(frame);
  }
  // Leaves `running` as it is: when a test finds it false after a breakdown, the screen itself has
  // called stop().
  void break_down(const QString& reason) { report_failure(reason); }
  // The device joins the list before the notice goes out, so whoever reads devices() in answer to
  // the notice finds it there.
  void plug_in(const CameraDevice& device) {
    cameras << device;
    notify_devices_changed();
  }

  QList<CameraDevice> cameras;
  bool refuse = false;
  bool running = false;
  QString opened_device;
  CameraFormat opened_format;
};

// The bridge as the plug-in would be: it records the frames and answers when told.
class FakeBridge : public MagicCameraBridge {
 public:
  // Records and stays silent: no face reaches the screen until a test calls answer(), so the test
  // alone decides when faces are found or lost.
  void detectFaces(const QByteArray& jpeg, bool mirrored) override {
    frames << jpeg;
    mirrored_flags << mirrored;
  }
  void answer(const QString& payload) { emit faces_detected(payload); }
  // A face wears a mask once it has been found twice.
  void answer_twice(const QString& payload) {
    // Both answers go out with no time between them, so the face counts as found twice by the next
    // advance.
    answer(payload);
    answer(payload);
  }
  QList<QByteArray> frames;
  QList<bool> mirrored_flags;
};

// Makes a device whose first two fields are both the id. Without a format list it gets one usable
// 640 by 480 format; pass an empty list for a camera that has none.
CameraDevice camera(const QString& id, bool front,
                    QList<CameraFormat> formats = {{"YUV_420_888", 640, 480}}) {
  return CameraDevice{id, id, front, formats};
}

// Positions and sizes are fractions of the picture, x and y are the face's centre, and roll is in
// radians. The first face is the same in both payloads, so going from TWO_FACES to ONE_FACE takes
// away the second.
const QString ONE_FACE = R"({"faces":[{"x":0.3,"y":0.4,"width":0.2,"height":0.3,"roll":0}]})";
const QString TWO_FACES =
    R"({"faces":[{"x":0.3,"y":0.4,"width":0.2,"height":0.3,"roll":0},{"x":0.7,"y":0.5,"width":0.25,"height":0.3,"roll":0.2}]})";

// Builds the app around the fakes. The factories have to be set before the scene is shown, as the
// screen takes its camera and bridge from them. They are static, so two rigs must not live at the
// same time.
struct CameraRig {
  explicit CameraRig(QList<CameraDevice> cameras = {camera("back", false), camera("front", true)},
                     bool with_bridge = true, const QStringList& arguments = {}) {
    auto fake = std::make_unique<FakeCamera>();
    fake->cameras = cameras;
    // The bare pointer is taken before ownership moves on. It is valid only as long as the screen
    // keeps the camera alive.
    fake_camera = fake.get();
    // A lambda holding the unique_ptr itself could not be copied, as std::function demands; a
    // shared holder makes it copyable. The camera can be handed out once, and a second call of the
    // factory would return null.
    auto held = std::make_shared<std::unique_ptr<FakeCamera>>(std::move(fake));
    MagicCameraScreen::camera_factory = [held](App&) -> std::unique_ptr<CameraSource> {
      return std::move(*held);
    };
    if (with_bridge) {
      auto bridge = std::make_unique<FakeBridge>();
      fake_bridge = bridge.get();
      auto kept = std::make_shared<std::unique_ptr<FakeBridge>>(std::move(bridge));
      MagicCameraScreen::bridge_factory = [kept](App&) -> std::unique_ptr<MagicCameraBridge> {
        return std::move(*kept);
      };
    } else {
      // A null bridge stands for a device without face detection, where the mask follows touch and
      // mouse.
      MagicCameraScreen::bridge_factory = [](App&) -> std::unique_ptr<MagicCameraBridge> { return nullptr; };
    }
    Platform platform;
    auto fake_speech = std::make_unique<FakeSpeechEngine>();
    speech = fake_speech.get();
    platform.speech = std::move(fake_speech);
    test = std::make_unique<TestApp>(arguments, std::move(platform));
    test->show("scenes/magic_camera");
    screen = qobject_cast<MagicCameraScreen*>((*test)->host().current());
    // Photos go to a folder inside the temporary directory, so a test run leaves nothing among the
    // user's pictures. The folder is not created here; saving a photo has to make it.
    screen->pictures_folder = pictures.filePath("Мирвики");
    test->advance(0.1);
  }
  // The factories outlive the rig, so they are cleared here, before the members go, and no later
  // screen is given a spent holder.
  ~CameraRig() {
    MagicCameraScreen::camera_factory = nullptr;
    MagicCameraScreen::bridge_factory = nullptr;
  }
  // Brings the screen from Off through Starting to active, which takes one frame. A failing
  // QVERIFY in here leaves this helper but not the calling test, which then runs on.
  void start_camera() {
    QVERIFY(test->press("EnableCamera"));
    test->advance(0.05);
    fake_camera->send_frame();
    test->advance(0.05);
    QVERIFY(screen->camera_active());
  }
  // The centre of mask `slot` in camera-area fractions.
  QPointF mask_centre(int slot) const {
    // The mask's pos() is read as its centre, so a mask at x 400 in an area 800 wide gives 0.5.
    Picture* mask = screen->mask_item(slot);
    const QSizeF area = qobject_cast<MagicCameraView*>(screen->camera_stage())->size();
    return QPointF(mask->pos().x() / area.width(), mask->pos().y() / area.height());
  }
  // Turns area fractions into the scene coordinates the pointer router is given. Values outside 0
  // to 1 are allowed: a y of 1.2 is a point below the area.
  QPointF area_point(double fx, double fy) const {
    auto* view = qobject_cast<MagicCameraView*>(screen->camera_stage());
    return view->mapToScene(QPointF(fx * view->size().width(), fy * view->size().height()));
  }
  // Whether a line was said (each sentence spoken to its end; the engine gets it cleaned).
  bool voice_heard(const QString& text) {
    // Each round ends the current sentence and waits just past the start grace, so a queued line
    // gets its turn. Twelve rounds take a good while of app time, so check anything that changes
    // with time before calling this.
    for (int k = 0; k < 12; ++k) {
      speech->finish();
      test->advance(VoiceManager::TTS_START_GRACE + 0.05);
    }
    // The text is cleaned the same way as the spoken line, so a label can be passed in with its
    // emoji.
    return speech->texts().contains(VoiceManager::clean(text));
  }

  // Declared before `test`, so it is destroyed after it: the folder still exists while the app is
  // being torn down.
  QTemporaryDir pictures;
  FakeCamera* fake_camera = nullptr;
  FakeBridge* fake_bridge = nullptr;
  FakeSpeechEngine* speech = nullptr;
  std::unique_ptr<TestApp> test;
  MagicCameraScreen* screen = nullptr;
};

// The default tolerance suits values the screen stores, such as the fallback face. Positions read
// back from a mask item are compared with 1e-3.
bool near(double a, double b, double tolerance = 1e-6) { return std::abs(a - b) < tolerance; }
}  // namespace

// Qt Test calls each private slot as a test, and a slot ending in _data fills the table of rows
// for the slot of the same name. Every test builds its own rig, so no state passes from one to the
// next.
class TestMagicCameraScreen : public QObject {
  Q_OBJECT

 private slots:
  void the_screen_opens_with_the_camera_off() {
    CameraRig rig;
    QCOMPARE(rig.screen->camera_state(), MagicCameraScreen::CameraState::Off);
    QCOMPARE(rig.screen->status_text(), QString("Камера выключена"));
    QCOMPARE(rig.screen->camera_message(), QString("Камера работает только на этом устройстве"));
    QVERIFY(rig.test->control("EnableCamera"));
    // control() finds nothing for a disabled button, which is how these tests tell disabled from
    // enabled.
    QVERIFY(!rig.test->control("TakePhoto"));  // disabled until a frame arrives
    QCOMPARE(rig.screen->highlight_target().item, rig.test->control("EnableCamera"));
    QCOMPARE(rig.screen->selected_mask(), QString("glasses"));
    QCOMPARE(rig.screen->selected_effect(), QString("none"));
    QCOMPARE(rig.screen->camera_stage()->objectName(), QString("CameraStage"));
    // The screen does not watch the list of cameras before the button is pressed.
    QVERIFY(!rig.fake_camera->is_watching());
    for (const QString& name :
         QStringList{"Mask_none", "Mask_horns", "Effect_none", "Effect_bubbles", "VoiceHelp", "CameraBack"})
      QVERIFY2(rig.screen->scene()->items().size() > 0 && rig.test->control(name) != nullptr,
               qPrintable(name));
  }

  void english_texts_come_from_the_language_service() {
    CameraRig rig({camera("front", true)}, true, {"--lang=en"});
    QCOMPARE(rig.screen->status_text(), QString("Camera is off"));
    QCOMPARE(qobject_cast<Button*>(rig.test->control("EnableCamera"))->text(), QString("📷  Turn on camera"));
    QCOMPARE(qobject_cast<Button*>(rig.test->control("Mask_bunny"))->text(), QString("🐰 Bunny"));
  }

  // Each mask and effect is shown and said by its English name; "none" is a whole phrase.
  // The buttons past the row's visible end are read, not pressed.
  void masks_and_effects_have_english_names_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("in_view");
    QTest::newRow("no mask") << "Mask_none"
                             << "No mask" << true;
    QTest::newRow("ears") << "Mask_ears"
                          << "🐱 Ears" << true;
    QTest::newRow("bunny") << "Mask_bunny"
                           << "🐰 Bunny" << true;
    QTest::newRow("pirate") << "Mask_pirate"
                            << "🏴‍☠️ Pirate" << false;
    QTest::newRow("horns") << "Mask_horns"
                           << "😈 Horns" << false;
    QTest::newRow("no effect") << "Effect_none"
                               << "No effect" << true;
    QTest::newRow("hearts") << "Effect_hearts"
                            << "💗 Hearts" << true;
    QTest::newRow("bubbles") << "Effect_bubbles"
                             << "🫧 Bubbles" << false;
  }
  void masks_and_effects_have_english_names() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(bool, in_view);
    CameraRig rig({camera("front", true)}, true, {"--lang=en"});
    QCOMPARE(qobject_cast<Button*>(rig.test->control(control))->text(), name);
    // The row would have to scroll before such a button could be pressed, so for these rows the
    // check ends with the text.
    if (!in_view) return;
    QVERIFY(rig.test->press(control));
    QVERIFY(rig.voice_heard(name));
  }

  void a_broken_camera_asks_for_a_grown_up_in_english() {
    CameraRig rig({camera("front", true)}, true, {"--lang=en"});
    QVERIFY(rig.test->press("EnableCamera"));
    rig.test->advance(0.05);
    // Has to stand before the breakdown that causes the warning. It is also a check: Qt Test fails
    // the test if no such message comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Magic camera: "));
    rig.fake_camera->break_down("unplugged");
    rig.test->advance(0.05);
    QCOMPARE(
        rig.screen->camera_message(),
        QString("The camera is not responding… Check that it is connected and free, and turn it on again."));
    QVERIFY(rig.voice_heard("The camera did not turn on. Ask a grown-up to help."));
  }

  // The rows only scroll: a ring on one would press nothing a child could see.
  void the_keys_go_over_the_masks_and_effects_and_never_their_rows() {
    CameraRig rig;
    // The camera must be active here, because TakePhoto is disabled without a frame and the keys
    // could not reach it.
    rig.start_camera();
    QStringList reached;
    // Round the reading order twice: a row that glides changes the order of what it holds.
    for (int i = 0; i < 60; ++i) {
      // Sixty steps of half a second give each row time to finish its glide before the next Tab.
      // Names are gathered in a set-like list, so neither the order nor a second visit matters.
      QTest::keyClick((*rig.test)->view(), Qt::Key_Tab);
      rig.test->advance(0.5);  // a row glides a control into view
      const QString name = (*rig.test)->keyboard().focused_name();
      if (!reached.contains(name)) reached << name;
    }
    for (const char* name :
         {"Mask_none", "Mask_horns", "Effect_none", "Effect_confetti", "Effect_bubbles", "TakePhoto"})
      QVERIFY2(reached.contains(name), qPrintable(reached.join(' ')));
    for (const char* name : {"MaskRow", "EffectRow"})
      QVERIFY2(!reached.contains(name), qPrintable(reached.join(' ')));
  }

  void the_front_camera_opens_in_its_best_format_mirrored() {
    // The wanted camera and the wanted format both stand second in their lists, and the format is
    // the smaller one, so neither "take the first" nor "take the largest" would pass.
    CameraRig rig({camera("back", false, {{"RGBA_8888", 1280, 720}}),
                   camera("front", true, {{"RGBA_8888", 1280, 720}, {"YUV_420_888", 640, 480}})});
    QVERIFY(rig.test->press("EnableCamera"));
    rig.test->advance(0.05);
    QCOMPARE(rig.fake_camera->opened_device, QString("front"));
    QCOMPARE(rig.fake_camera->opened_format.name, QString("YUV_420_888"));
    QCOMPARE(rig.fake_camera->opened_format.width, 640);
    QVERIFY(rig.fake_camera->running);
    QVERIFY(rig.screen->mirrored());
    // open() and start() have succeeded, but the state stays Starting until a frame is delivered.
    QCOMPARE(rig.screen->camera_state(), MagicCameraScreen::CameraState::Starting);
    QCOMPARE(rig.screen->camera_message(), QString("Запускаю камеру…"));
    rig.fake_camera->send_frame();
    rig.test->advance(0.05);
    QVERIFY(rig.screen->camera_active());
    QVERIFY(!rig.test->control("CameraPlaceholder"));
    QVERIFY(rig.test->control("TakePhoto"));
    QCOMPARE(rig.screen->status_text(), QString("Касайся экрана, если маску нужно передвинуть"));
  }

  void a_back_camera_alone_is_shown_as_it_is() {
    CameraRig rig({camera("back", false)});
    rig.start_camera();
    QVERIFY(!rig.screen->mirrored());
  }

  void camera_failures_leave_the_enable_button_and_a_message_data() {
    // `adult` tells whether the line asking for a grown-up is spoken. Of these failures only the
    // missing camera asks for help; the others just show their message.
    QTest::addColumn<QList<CameraDevice>>("cameras");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("adult");
    QTest::newRow("no camera") << QList<CameraDevice>{} << false
                               << "Камера не найдена. Проверь разрешение в настройках" << true;
    QTest::newRow("no formats") << QList<CameraDevice>{camera("front", true, {})} << false
                                << "У камеры нет подходящего режима" << false;
    QTest::newRow("no format with a size")
        << QList<CameraDevice>{camera("front", true, {{"YUV_420_888", 0, 0}})} << false
        << "Не удалось подготовить камеру" << false;
    QTest::newRow("the camera refuses")
        << QList<CameraDevice>{camera("front", true)} << true << "Не удалось подготовить камеру" << false;
  }
  void camera_failures_leave_the_enable_button_and_a_message() {
    QFETCH(QList<CameraDevice>, cameras);
    QFETCH(bool, refuse);
    QFETCH(QString, message);
    QFETCH(bool, adult);
    CameraRig rig(cameras);
    // Set after the rig is built and still in time, since open() is first called when the button
    // is pressed.
    rig.fake_camera->refuse = refuse;
    QVERIFY(rig.test->press("EnableCamera"));
    rig.test->advance(0.05);
    QCOMPARE(rig.screen->camera_state(), MagicCameraScreen::CameraState::Off);
    QCOMPARE(rig.screen->camera_message(), message);
    QVERIFY(rig.test->control("EnableCamera"));  // enabled again: try once more
    QVERIFY(rig.test->control("CameraPlaceholder"));
    // Compared rather than verified, so the rows with false also prove that the line was not said.
    QCOMPARE(rig.voice_heard(MagicCameraScreen::ADULT_NEEDED), adult);
  }

  void a_camera_that_breaks_or_stays_dark_ends_the_start_data() {
    // `first_frame` brings the camera to active before it fails, `report` picks a reported error
    // over plain silence, and `wait` is the time given to the screen to notice.
    QTest::addColumn<bool>("first_frame");
    QTest::addColumn<bool>("report");
    QTest::addColumn<double>("wait");
    QTest::newRow("an error while starting") << false << true << 0.05;
    QTest::newRow("an error while showing") << true << true << 0.05;
    QTest::newRow("no first frame in time") << false << false << MagicCameraScreen::START_TIMEOUT + 0.1;
  }
  void a_camera_that_breaks_or_stays_dark_ends_the_start() {
    QFETCH(bool, first_frame);
    QFETCH(bool, report);
    QFETCH(double, wait);
    CameraRig rig({camera("front", true)});
    QVERIFY(rig.test->press("EnableCamera"));
    rig.test->advance(0.05);
    if (first_frame) {
      rig.fake_camera->send_frame();
      rig.test->advance(0.05);
      QVERIFY(rig.screen->camera_active());
    }
    // Just short of the timeout nothing is given up yet.
    if (!report) {
      // With the 0.05 s already gone since the press, this stops 0.25 s short of the timeout.
      rig.test->advance(MagicCameraScreen::START_TIMEOUT - 0.3);
      QCOMPARE(rig.screen->camera_state(), MagicCameraScreen::CameraState::Starting);
    }
    // Placed after the check above and before either kind of failure, as a reported error and a
    // timeout both log this warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Magic camera: "));
    if (report) rig.fake_camera->break_down("unplugged");
    rig.test->advance(wait);
    QCOMPARE(rig.screen->camera_state(), MagicCameraScreen::CameraState::Off);
    QVERIFY(!rig.fake_camera->running);
    QCOMPARE(rig.screen->camera_message(), MagicCameraScreen::NOT_RESPONDING);
    QVERIFY(rig.test->control("CameraPlaceholder"));
    QVERIFY(rig.test->control("EnableCamera"));
    QVERIFY(!rig.test->control("TakePhoto"));
    QVERIFY(!rig.screen->mask_item(0)->isVisible());
    QVERIFY(rig.voice_heard(MagicCameraScreen::ADULT_NEEDED));
    // A second report of the broken run changes nothing; the grown-up can try again.
    rig.fake_camera->break_down("again");
    QVERIFY(rig.test->press("EnableCamera"));
    rig.test->advance(0.05);
    rig.fake_camera->send_frame();
    rig.test->advance(0.05);
    QVERIFY(rig.screen->camera_active());
  }

  // Pressing the button with no camera leaves the state Off, yet the screen goes on watching the
  // list. The camera plugged in later therefore starts without a second press.
  void a_camera_plugged_in_later_is_found() {
    CameraRig rig(QList<CameraDevice>{});
    QVERIFY(rig.test->press("EnableCamera"));
    rig.test->advance(0.05);
    QCOMPARE(rig.screen->camera_state(), MagicCameraScreen::CameraState::Off);
    rig.fake_camera->plug_in(camera("usb", false));
    rig.test->advance(0.05);
    QCOMPARE(rig.screen->camera_state(), MagicCameraScreen::CameraState::Starting);
    QCOMPARE(rig.fake_camera->opened_device, QString("usb"));
    // Once chosen, further changes of the list change nothing.
    rig.fake_camera->plug_in(camera("front", true));
    rig.test->advance(0.05);
    // A front camera is preferred when the choice is made, but one that arrives afterwards does
    // not replace the back camera in use.
    QCOMPARE(rig.fake_camera->opened_device, QString("usb"));
  }

  void back_turns_the_camera_off_and_goes_to_the_hub() {
    CameraRig rig;
    rig.start_camera();
    QVERIFY(rig.test->press("CameraBack"));
    // The camera stops with the press itself, before any time passes; the hub is looked for only
    // after an advance.
    QVERIFY(!rig.fake_camera->running);
    QVERIFY(!rig.fake_camera->is_watching());
    rig.test->advance(0.1);
    QCOMPARE(rig.test->app().host().current()->name(), QString("scenes/game_hub"));
  }

  void without_faces_the_mask_follows_touch_and_mouse_within_bounds_data() {
    QTest::addColumn<bool>("touch");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("centre");
    // The rows show the limits of the mask's centre: x stays within 0.12 to 0.88 and y within 0.2
    // to 0.82. A touch at x 0.01 therefore ends at 0.12, while points inside the limits are kept
    // as they are.
    QTest::newRow("touch inside") << true << QPointF(0.3, 0.6) << QPointF(0.3, 0.6);
    QTest::newRow("touch at the left edge") << true << QPointF(0.01, 0.5) << QPointF(0.12, 0.5);
    QTest::newRow("touch at the top") << true << QPointF(0.5, 0.02) << QPointF(0.5, 0.2);
    QTest::newRow("mouse at the bottom right") << false << QPointF(0.99, 0.99) << QPointF(0.88, 0.82);
    QTest::newRow("mouse inside") << false << QPointF(0.7, 0.4) << QPointF(0.7, 0.4);
  }
  void without_faces_the_mask_follows_touch_and_mouse_within_bounds() {
    QFETCH(bool, touch);
    QFETCH(QPointF, to);
    QFETCH(QPointF, centre);
    // Without a bridge no face can be found, so slot 0 alone is shown and follows the pointer,
    // starting from the middle.
    CameraRig rig({camera("front", true)}, false);
    rig.start_camera();
    rig.test->advance(0.1);
    QVERIFY(rig.screen->mask_item(0)->isVisible());
    QVERIFY(!rig.screen->mask_item(1)->isVisible());
    QVERIFY(near(rig.mask_centre(0).x(), 0.5, 1e-3));
    // Pressed in the middle, dragged to the point, released.
    PointerRouter& router = rig.test->app().pointer();
    const int id = touch ? 3 : PointerEvent::MOUSE;
    QVERIFY(router.offer({id, PointerEvent::Kind::Press, rig.area_point(0.5, 0.5)}));
    QVERIFY(router.offer({id, PointerEvent::Kind::Move, rig.area_point(to.x(), to.y())}));
    QVERIFY(router.offer({id, PointerEvent::Kind::Release, rig.area_point(to.x(), to.y())}));
    // The fallback face is moved by the pointer events themselves, so it is read without an
    // advance. The mask item catches up when the app moves on, which is why it is checked later.
    QVERIFY(near(rig.screen->fallback_face().x(), centre.x()));
    QVERIFY(near(rig.screen->fallback_face().y(), centre.y()));
    rig.test->advance(0.1);
    QVERIFY(near(rig.mask_centre(0).x(), centre.x(), 1e-3));
    // A move after the release moves nothing.
    QVERIFY(!router.offer({id, PointerEvent::Kind::Move, rig.area_point(0.5, 0.5)}));
    QVERIFY(near(rig.screen->fallback_face().x(), centre.x()));
  }

  void a_second_finger_and_touches_outside_the_area_are_left_alone() {
    // The finger that pressed first keeps the mask. A second one is refused for its press and for
    // its moves, and the face stays at the first finger's 0.3.
    CameraRig rig({camera("front", true)}, false);
    rig.start_camera();
    PointerRouter& router = rig.test->app().pointer();
    QVERIFY(router.offer({1, PointerEvent::Kind::Press, rig.area_point(0.3, 0.5)}));
    QVERIFY(!router.offer({2, PointerEvent::Kind::Press, rig.area_point(0.7, 0.5)}));
    QVERIFY(!router.offer({2, PointerEvent::Kind::Move, rig.area_point(0.8, 0.5)}));
    QVERIFY(near(rig.screen->fallback_face().x(), 0.3));
    QVERIFY(router.offer({1, PointerEvent::Kind::Release, rig.area_point(0.3, 0.5)}));
    // The first finger has been released by now, so this press is refused for its place below the
    // area and not because another finger holds the mask.
    QVERIFY(!router.offer({4, PointerEvent::Kind::Press, rig.area_point(0.5, 1.2)}));
  }

  void the_enable_button_keeps_its_touch() {
    CameraRig rig({camera("front", true)}, false);
    QVERIFY(rig.test->press("EnableCamera"));
    rig.test->advance(0.05);
    QCOMPARE(rig.screen->camera_state(), MagicCameraScreen::CameraState::Starting);
    // The press went to the button and did not count as a touch on the camera area: the face is
    // still at its starting x.
    QVERIFY(near(rig.screen->fallback_face().x(), 0.5));
  }

  void detection_frames_go_out_every_quarter_second() {
    CameraRig rig;
    rig.start_camera();
    // Drops what was sent during the start, so the count covers exactly the next second. The
    // mirrored flags are not cleared, so their first entry belongs to the first frame of the run.
    rig.fake_bridge->frames.clear();
    rig.test->advance(1.0);
    // 0.24 s apart: four in a second, never five.
    QCOMPARE(rig.fake_bridge->frames.size(), 4);
    const QImage frame = QImage::fromData(rig.fake_bridge->frames.first(), "JPEG");
    // The camera's 640 by 480 frame goes to the detector at half its width and height.
    QCOMPARE(frame.size(), QSize(320, 240));
    QVERIFY(rig.fake_bridge->mirrored_flags.first());
  }

  void two_faces_wear_the_mask_and_a_face_that_goes_hides_its_own() {
    CameraRig rig;
    rig.start_camera();
    rig.fake_bridge->answer(TWO_FACES);
    rig.test->advance(0.05);
    // Found once: not yet a face of its own.
    QVERIFY(!rig.screen->mask_item(1)->isVisible());
    rig.fake_bridge->answer(TWO_FACES);
    rig.test->advance(0.05);
    QCOMPARE(rig.screen->status_text(), QString("Найдено лиц: 2 · маски следуют за вами"));
    for (int slot : {0, 1}) {
      QVERIFY(rig.screen->mask_item(slot)->isVisible());
      QCOMPARE(rig.screen->mask_item(slot)->path(), QString("assets/magic_camera/masks/rainbow_glasses.svg"));
    }
    // A new face jumps to its place: the glasses sit 0.08 face heights above its centre.
    QVERIFY(near(rig.mask_centre(1).x(), 0.7, 1e-3));
    // With a centre at 0.5 and a height of 0.3 the glasses sit at 0.5 - 0.024 = 0.476.
    QVERIFY(near(rig.mask_centre(1).y(), 0.5 - 0.08 * 0.3, 1e-3));
    // The payload's roll is in radians and the item's rotation in degrees: 0.2 becomes about
    // 11.46.
    QVERIFY(near(rig.screen->mask_item(1)->rotation(), 0.2 * 180 / M_PI, 1e-3));
    rig.test->press("Effect_hearts");
    rig.test->advance(0.05);
    QVERIFY(rig.screen->effect_item(0)->isVisible() && rig.screen->effect_item(1)->isVisible());
    // The second child steps away: a missed find or two keep the mask, a second without
    // one hides it.
    rig.fake_bridge->answer(ONE_FACE);
    // About 0.6 s after the second face was last found, so its mask is still kept.
    rig.test->advance(0.5);
    QVERIFY(rig.screen->mask_item(1)->isVisible());
    // Three more answers add 0.72 s and carry the second face past its second. They have to keep
    // coming, or the first face would time out as well.
    for (int i = 0; i < 3; ++i) {
      rig.fake_bridge->answer(ONE_FACE);
      rig.test->advance(0.24);
    }
    QVERIFY(!rig.screen->mask_item(1)->isVisible());
    QVERIFY(!rig.screen->effect_item(1)->isVisible());
    QVERIFY(rig.screen->mask_item(0)->isVisible());
    QCOMPARE(rig.screen->status_text(), QString("Найдено лиц: 1 · маски следуют за вами"));
  }

  void faces_without_an_answer_for_a_second_give_way_to_the_fallback() {
    CameraRig rig;
    rig.start_camera();
    rig.fake_bridge->answer_twice(ONE_FACE);
    // The two advances meet the one-second limit from both sides: at 0.9 s the mask is still on
    // the face at 0.3, at 1.1 s it is back in the middle.
    rig.test->advance(0.9);
    QVERIFY(near(rig.mask_centre(0).x(), 0.3, 1e-3));
    rig.test->advance(0.2);
    QCOMPARE(rig.screen->faces().count(), 0);
    QCOMPARE(rig.screen->status_text(), QString("Коснись лица на экране, чтобы передвинуть маску"));
    QVERIFY(near(rig.mask_centre(0).x(), 0.5, 1e-3));
    // Malformed answers change nothing.
    rig.fake_bridge->answer("[1, 2]");
    rig.fake_bridge->answer(R"({"faces": "many"})");
    rig.test->advance(0.05);
    QCOMPARE(rig.screen->faces().count(), 0);
  }

  void no_mask_hides_the_masks_but_keeps_the_effects() {
    CameraRig rig;
    rig.start_camera();
    rig.fake_bridge->answer_twice(TWO_FACES);
    rig.screen->select_effect("bubbles");  // far along its row, out of sight
    QVERIFY(rig.test->press("Mask_none"));
    rig.test->advance(0.1);
    QVERIFY(!rig.screen->mask_item(0)->isVisible() && !rig.screen->mask_item(1)->isVisible());
    QVERIFY(rig.screen->effect_item(0)->isVisible() && rig.screen->effect_item(1)->isVisible());
    QCOMPARE(rig.test->control("Mask_none")->property("state").toString(), QString("selected"));
    // A mask that is not chosen has an empty state, so choosing another must clear the old button.
    QCOMPARE(rig.test->control("Mask_glasses")->property("state").toString(), QString());
    // A chosen mask pops in from 0.72 of its size.
    QVERIFY(rig.test->press("Mask_crown"));
    // A single frame at sixty a second: the pop has begun, but the scale is still below 0.85.
    rig.test->advance(1.0 / 60);
    QVERIFY(rig.screen->mask_item(0)->scale() < 0.85);
    rig.test->advance(0.4);
    QVERIFY(near(rig.screen->mask_item(0)->scale(), 1.0, 1e-6));
  }

  void the_effect_preview_switch_chooses_an_effect() {
    // Whatever follows a second equals sign is dropped, so the first switch means rainbow, and the
    // unknown name after it does not undo that choice.
    CameraRig rig({camera("front", true)}, true,
                  {"--effect-preview=rainbow=ignored", "--effect-preview=nonsense"});
    QCOMPARE(rig.screen->selected_effect(), QString("rainbow"));
  }

  void a_photo_shows_the_camera_area_without_the_help() {
    CameraRig rig;
    QVERIFY(!rig.test->control("TakePhoto"));
    // Called directly, because the disabled button cannot be pressed.
    rig.screen->take_photo();
    QCOMPARE(rig.screen->status_text(), QString("Сначала включи камеру"));
    QVERIFY(rig.voice_heard("Сначала нажми Включить камеру."));

    rig.start_camera();
    // The colour differs from the frame sent by start_camera(), so the pixel checks below prove
    // that the photo shows the latest frame.
    rig.fake_camera->send_frame(QColor("#20c040"));
    rig.test->advance(0.1);
    // The label belongs to the stage, its parent. The group property marks it as help, which is
    // left out of the photo and is visible again afterwards.
    auto* help = new Label(rig.screen->camera_stage(), "Задание", QRectF(10, 10, 200, 60));
    help->setProperty("group", MagicCameraScreen::CAMERA_HELP_GROUP);
    QVERIFY(rig.test->press("TakePhoto"));
    QVERIFY(!rig.test->control("TakePhoto"));
    // The photo is not ready at once, so this polls for up to 1 s and stops as soon as the count
    // rises.
    for (int i = 0; i < 20 && rig.screen->photo_count() == 0; ++i) rig.test->advance(0.05);
    QCOMPARE(rig.screen->photo_count(), 1);
    QVERIFY(help->isVisible());
    QVERIFY(rig.test->control("CameraGuide"));
    QVERIFY(rig.test->control("TakePhoto"));
    QCOMPARE(rig.screen->status_text(), QString("Снимок сохранён в папку «Изображения» ✨"));
    QVERIFY(rig.voice_heard("Снимок готов и сохранён!"));
    const QStringList files = QDir(rig.screen->pictures_folder).entryList({"zelvory_*.png"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY(QRegularExpression(R"(^zelvory_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png$)")
                .match(files.first())
                .hasMatch());
    // The photo is the camera area: its size, the green picture, and no help label at the top left.
    const QImage photo(QDir(rig.screen->pictures_folder).filePath(files.first()));
    const QSizeF area = qobject_cast<MagicCameraView*>(rig.screen->camera_stage())->size();
    QVERIFY(std::abs(photo.width() - area.width()) <= 2 && std::abs(photo.height() - area.height()) <= 2);
    // Taken 40 pixels from the right edge at half height, away from the mask in the middle.
    QCOMPARE(photo.pixelColor(photo.width() - 40, photo.height() / 2), QColor("#20c040"));
    // The point (60, 40) lies inside the help label's rectangle, so plain green here means the
    // label was hidden for the shot.
    QCOMPARE(photo.pixelColor(60, 40), QColor("#20c040"));
    QCOMPARE(rig.test->control("PhotoCounter")->property("text").toString(), QString("📷  Снимков: 1"));
  }

  void a_failed_save_is_reported_and_the_button_comes_back() {
    CameraRig rig;
    rig.start_camera();
    // A plain file stands where a folder is needed, so the folder below it cannot be made and the
    // save fails without any change of permissions.
    QFile blocker(rig.pictures.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    rig.screen->pictures_folder = rig.pictures.filePath("blocker/Мирвики");
    QVERIFY(rig.test->press("TakePhoto"));
    // Waits for the button and not for the count, which does not rise when a save fails.
    for (int i = 0; i < 20 && !rig.test->control("TakePhoto"); ++i) rig.test->advance(0.05);
    QCOMPARE(rig.screen->status_text(), QString("Не удалось сохранить снимок"));
    QCOMPARE(rig.screen->photo_count(), 0);
    QVERIFY(rig.test->control("TakePhoto"));
  }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestMagicCameraScreen)
#include "test_magic_camera_screen.moc"
