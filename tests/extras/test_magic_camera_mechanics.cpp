/*
 * Runs the magic camera screen inside the test process with a fake camera and a fake speech
 * engine, and checks the help its extension adds: the task panel, the next-task button and the
 * coloured frame. Fixture swaps the screen's static factories, builds the app, fills in the saved
 * coloring pages and only then shows the screen. Tests press controls by name and move time on
 * with advance. Camera pictures arrive only when a test sends them, so whatever needs a running
 * camera calls start_camera first.
 */
#include <QImage>
#include <QtTest>
#include <cmath>
#include <memory>

#include "engine/screen_host.h"
#include "extras/forest_activity_extras.h"
#include "extras/magic_camera_mechanics.h"
#include "fake_speech_engine.h"
#include "games/magic_camera/magic_camera_screen.h"
#include "games/magic_camera/magic_camera_view.h"
#include "kit/label.h"
#include "kit/picture.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"
#include "test_app.h"

namespace {
// A camera that shows one colour whenever told.
class OneColourCamera : public CameraSource {
 public:
  explicit OneColourCamera(QSize size) : size(size) {}
  QList<CameraDevice> devices() const override {
    return {CameraDevice{"cam", "cam", false, {{"RGBA_8888", size.width(), size.height()}}}};
  }
  bool open(const CameraDevice&, const CameraFormat&) override { return true; }
  // Starting delivers nothing by itself; a frame reaches the screen only through send.
  void start() override {}
  void stop() override {}
  void send(const QColor& colour) {
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(colour);
    deliver(frame);
  }
  QSize size;
};

// Saved coloring pages: page number and whether its record holds colours.
using Pages = QList<QPair<int, bool>>;

const QColor CAMERA_GREEN("#20c040");
const QColor FRAME_PINK("#e6abce");

// Owns the app and the temporary photo folder. The camera, speech and screen pointers are borrowed
// from objects handed on to the app, so they must not be used once it is gone.
struct Fixture {
  explicit Fixture(const Pages& coloured = {}, const QString& window = "800x600",
                   QSize picture = {640, 360}) {
    auto made = std::make_unique<OneColourCamera>(picture);
    camera = made.get();
    // A copyable callable cannot capture a unique_ptr directly, so the camera sits behind a shared
    // pointer. The factory can hand it out once; a second call would return null.
    auto held = std::make_shared<std::unique_ptr<OneColourCamera>>(std::move(made));
    MagicCameraScreen::camera_factory = [held](App&) -> std::unique_ptr<CameraSource> {
      return std::move(*held);
    };
    MagicCameraScreen::bridge_factory = [](App&) -> std::unique_ptr<MagicCameraBridge> { return nullptr; };
    Platform platform;
    auto fake_speech = std::make_unique<FakeSpeechEngine>();
    speech = fake_speech.get();
    platform.speech = std::move(fake_speech);
    app = std::make_unique<TestApp>(QStringList{"--window-size=" + window, "--qa-no-save"},
                                    std::move(platform));
    for (const auto& [page, colours] : coloured) {
      // Key 3 with a colour is enough to make a record count as coloured. With colours false the
      // record stays empty but is still inserted, which stands for a page that was opened and left
      // blank.
      SettingsDict record;
      if (colours) record.insert(qint64(3), QColor("#ed5a54"));
      (*app)->progress().coloring_pages.insert(page, record);
    }
    app->show("scenes/magic_camera");
    screen = qobject_cast<MagicCameraScreen*>((*app)->host().current());
    // Sends the photos to the temporary folder, which goes away with the fixture.
    screen->pictures_folder = pictures.filePath("photos");
    app->advance(0.1);
  }
  // The factories are static and outlive the fixture, so they are cleared for the next test. This
  // body runs before the members are destroyed, so the app goes down with both already unset.
  ~Fixture() {
    MagicCameraScreen::camera_factory = nullptr;
    MagicCameraScreen::bridge_factory = nullptr;
  }
  QList<ForestActivityExtras*> extensions() const {
    return screen->findChildren<ForestActivityExtras*>(ForestActivityExtras::NAME,
                                                       Qt::FindDirectChildrenOnly);
  }
  MagicCameraMechanics* mechanics() const {
    return extensions().isEmpty()
               ? nullptr
               : dynamic_cast<MagicCameraMechanics*>(extensions().first()->active_mechanics());
  }
  MagicCameraView* area() const { return qobject_cast<MagicCameraView*>(screen->camera_stage()); }
  // A control's rectangle in the camera area's units.
  QRectF on_area(const char* name) const {
    // Controls beside the picture get coordinates outside the area, such as a negative x. A
    // missing control gives a null rectangle, which no rectangle contains, so the contains checks
    // fail on it.
    QGraphicsObject* control = app->control(name);
    return control ? control->mapRectToItem(area(), control->property("rect").toRectF()) : QRectF();
  }
  QString task() const { return app->control("CameraTask")->property("text").toString(); }
  // Ends the current speech and waits out the start grace twelve times, so that lines queued ahead
  // of the text get their turn. The text is cleaned as VoiceManager does it before it is looked
  // up, because the engine receives the cleaned form.
  bool heard(const QString& text) {
    for (int k = 0; k < 12; ++k) {
      speech->finish();
      app->advance(VoiceManager::TTS_START_GRACE + 0.05);
    }
    return speech->texts().contains(VoiceManager::clean(text));
  }
  // Opens the camera with the button, then feeds it two frames with time to handle each. The first
  // frame can resize the area, so sizes and rectangles read before this call may no longer hold.
  void start_camera() {
    QVERIFY(app->press("EnableCamera"));
    app->advance(0.05);
    camera->send(CAMERA_GREEN);
    app->advance(0.1);
    camera->send(CAMERA_GREEN);
    app->advance(0.1);
    QVERIFY(screen->camera_active());
  }

  QTemporaryDir pictures;
  OneColourCamera* camera = nullptr;
  FakeSpeechEngine* speech = nullptr;
  std::unique_ptr<TestApp> app;
  MagicCameraScreen* screen = nullptr;
};
}  // namespace

// Lets the data tables carry Pages as a column type. The macro specialises a Qt template, so it
// has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Pages)

class TestMagicCameraMechanics : public QObject {
  Q_OBJECT

 private slots:
  void one_extension_puts_its_help_on_the_camera_area() {
    Fixture fixture;
    QCOMPARE(fixture.extensions().size(), 1);
    QVERIFY(fixture.mechanics());
    QVERIFY(fixture.area()->isAncestorOf(fixture.app->control("CameraTaskPanel")));
    for (const char* name : {"CameraTaskPanel", "CameraNextTask", "CameraFrameButton"})
      QCOMPARE(fixture.app->control(name)->property("group").toString(),
               MagicCameraScreen::CAMERA_HELP_GROUP);
    // Leaving takes every control with it.
    delete fixture.extensions().first();
    QVERIFY(!fixture.app->control("CameraTaskPanel"));
    QVERIFY(!fixture.app->control("CameraNextTask"));
  }

  // The help stands beside the picture where the window has room, else on it along the edge
  // the face leaves free; never on another control or out of the window.
  void the_help_keeps_off_the_picture_or_off_the_face_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("picture");
    // In these rows the window alone decides: 1280x720 has room beside both camera shapes,
    // 1024x768 beside neither.
    QTest::addColumn<bool>("beside");
    QTest::newRow("1280x720, a 4:3 camera") << "1280x720" << QSize(640, 480) << true;
    QTest::newRow("1024x768, a 4:3 camera") << "1024x768" << QSize(640, 480) << false;
    QTest::newRow("1024x768, a wide camera") << "1024x768" << QSize(1280, 720) << false;
    QTest::newRow("1280x720, a wide camera") << "1280x720" << QSize(1280, 720) << true;
  }
  void the_help_keeps_off_the_picture_or_off_the_face() {
    QFETCH(QString, window);
    QFETCH(QSize, picture);
    QFETCH(bool, beside);
    Fixture fixture({}, window, picture);
    fixture.start_camera();
    const QRectF area(QPointF(0, 0), fixture.area()->size());
    const QRectF shown = fixture.area()->mapRectFromScene(fixture.screen->scene()->sceneRect());
    // The face where the mask waits, from the top of a wizard's hat to the chin.
    auto face = [&] {
      const QPointF at = fixture.screen->fallback_face();
      const double w = MagicCameraScreen::FALLBACK_WIDTH * area.width();
      const double h = MagicCameraScreen::FALLBACK_HEIGHT * area.height();
      // A pixel less all round: standing right beside the cheek is off the face.
      return QRectF(at.x() * area.width() - w / 2, at.y() * area.height() - 1.1 * h, w, 1.6 * h)
          .adjusted(1, 1, -1, -1);
    };
    // The first pass checks the mask at its starting place, the second after it was dragged down.
    // Help that stands beside the picture needs only the first.
    for (int move = 0; move < 2; ++move) {
      const QList<const char*> names = {"CameraTaskPanel", "CameraNextTask", "CameraFrameButton"};
      for (const char* name : names) {
        const QRectF rect = fixture.on_area(name);
        QVERIFY2(shown.contains(rect), name);
        if (beside)
          QVERIFY2(!rect.intersects(area), name);
        else {
          QVERIFY2(area.contains(rect), name);
          QVERIFY2(!rect.intersects(face()), name);
        }
        for (const char* other : names)
          if (other != name) QVERIFY2(!rect.intersects(fixture.on_area(other)), name);
      }
      if (beside || move == 1) break;
      // The child drags the mask down to their face low in the picture: the help goes up.
      const double before = fixture.on_area("CameraTaskPanel").top();
      fixture.app->drag(fixture.area()->mapToScene(QPointF(area.width() / 2, area.height() * 0.3)),
                        fixture.area()->mapToScene(QPointF(area.width() / 2, area.height() * 0.8)));
      fixture.app->advance(0.1);
      QVERIFY(fixture.screen->fallback_face().y() > 0.75);
      // Scene y grows downwards, so a smaller top means the panel moved up.
      QVERIFY(fixture.on_area("CameraTaskPanel").top() < before);
    }
  }

  void tasks_come_in_order_and_are_said() {
    Fixture fixture;
    QCOMPARE(fixture.task(), QString("Помаши зайчику и сделай снимок"));
    // The help waits under the placeholder until the camera runs.
    fixture.start_camera();
    // The first task is on show before any press, so the third press has to wrap round to it.
    const QStringList next = {"Сделайте смешное фото вдвоём", "Покажи самую весёлую улыбку",
                              "Помаши зайчику и сделай снимок"};
    for (const QString& text : next) {
      QVERIFY(fixture.app->press("CameraNextTask"));
      QCOMPARE(fixture.task(), text);
      QVERIFY2(fixture.heard(text), qPrintable(text));
    }
  }

  void the_frame_takes_the_first_coloured_page_data() {
    QTest::addColumn<Pages>("pages");
    QTest::addColumn<int>("page");
    // Page 0 in these rows means that no frame is expected.
    QTest::newRow("nothing coloured: no frame") << Pages{} << 0;
    QTest::newRow("a page opened but not coloured: no frame") << Pages{{1, false}} << 0;
    // Page 1 has no colours and 2 comes before 4, whatever the order they were saved in.
    QTest::newRow("the first page with colours, in page order")
        << Pages{{4, true}, {1, false}, {2, true}} << 2;
    QTest::newRow("a page the level file does not know is passed over")
        << Pages{{9999, true}, {3, true}} << 3;
  }
  void the_frame_takes_the_first_coloured_page() {
    QFETCH(Pages, pages);
    QFETCH(int, page);
    Fixture fixture(pages);
    fixture.start_camera();
    QVERIFY(fixture.app->press("CameraFrameButton"));
    MagicCameraMechanics* mechanics = fixture.mechanics();
    QCOMPARE(mechanics->frame_page(), page);
    QCOMPARE(mechanics->frame_shown(), page != 0);
    if (page == 0) {
      QVERIFY(!fixture.app->control("CameraFrame"));
      return;
    }
    QGraphicsObject* frame = fixture.app->control("CameraFrame");
    QVERIFY(frame);
    const QSizeF size = fixture.area()->size();
    QCOMPARE(frame->mapRectToItem(fixture.area(), frame->boundingRect()), QRectF(QPointF(0, 0), size));
    // With no accepted buttons, presses on the frame go through to what lies under it.
    QVERIFY(frame->acceptedMouseButtons() == Qt::NoButton);
    // The page's picture in each corner, 120 units with its proportions.
    const std::array<QPointF, 4> corners = {QPointF(0, 0), QPointF(size.width(), 0),
                                            QPointF(0, size.height()), QPointF(size.width(), size.height())};
    // The index follows the order of corners: top left, top right, bottom left, bottom right.
    for (int i = 0; i < 4; ++i) {
      auto* picture = qobject_cast<Picture*>(fixture.app->control(QString("CameraFrameCorner_%1").arg(i)));
      QVERIFY(picture && picture->loaded());
      const QRectF drawn = picture->mapRectToItem(fixture.area(), picture->drawn_rect());
      QVERIFY(std::max(drawn.width(), drawn.height()) <= 120.5);
      QVERIFY(std::max(drawn.width(), drawn.height()) >= 119.5);
      // A 120 by 120 picture set 10 units in from both sides has its centre at (70, 70), about 99
      // from the corner, so 110 leaves a little room.
      QVERIFY2(QLineF(drawn.center(), corners[size_t(i)]).length() < 110, qPrintable(QString::number(i)));
    }
    // Pressed again, the frame goes.
    QVERIFY(fixture.app->press("CameraFrameButton"));
    QVERIFY(!fixture.app->control("CameraFrame"));
    QVERIFY(!mechanics->frame_shown());
  }

  void the_frame_follows_the_camera_area_when_it_changes() {
    Fixture fixture({{1, true}});
    // Shown before the camera runs (under the placeholder).
    fixture.mechanics()->toggle_frame();
    const QSizeF before = fixture.area()->size();
    // The first frame gives the area the camera's proportions.
    fixture.start_camera();
    const QSizeF after = fixture.area()->size();
    // Without a real change of size the checks below would prove nothing about following it.
    QVERIFY(before != after);
    QGraphicsObject* frame = fixture.app->control("CameraFrame");
    QCOMPARE(frame->mapRectToItem(fixture.area(), frame->boundingRect()), QRectF(QPointF(0, 0), after));
    // The bottom right corner depends on both width and height, so a frame left at its old size
    // would show here.
    auto* last = qobject_cast<Picture*>(fixture.app->control("CameraFrameCorner_3"));
    QVERIFY(QLineF(last->mapRectToItem(fixture.area(), last->drawn_rect()).center(),
                   QPointF(after.width(), after.height()))
                .length() < 110);
  }

  void a_photo_has_the_frame_but_not_the_task_or_buttons() {
    Fixture fixture({{1, true}});
    fixture.start_camera();
    QVERIFY(fixture.app->press("CameraFrameButton"));
    QVERIFY(fixture.app->press("TakePhoto"));
    // Waits at most one second of app time and stops as soon as the photo is counted.
    for (int i = 0; i < 20 && fixture.screen->photo_count() == 0; ++i) fixture.app->advance(0.05);
    QCOMPARE(fixture.screen->photo_count(), 1);
    const QImage photo = fixture.screen->last_photo();
    QVERIFY(!photo.isNull());
    const QSizeF size = fixture.area()->size();
    // Photo pixels per area unit, since the photo need not be as large as the area: at 0.8, the
    // point 5 units in is read at pixel 4.
    const double sx = photo.width() / size.width(), sy = photo.height() / size.height();
    auto at = [&](double x, double y) { return photo.pixelColor(int(x * sx), int(y * sy)); };
    // The frame's border runs along every side (5 units in, the middle of the 10 wide line).
    QCOMPARE(at(size.width() / 2, 5), FRAME_PINK);
    QCOMPARE(at(5, size.height() / 2), FRAME_PINK);
    // Where the task panel and the buttons stand (clear of the frame's corner pictures), the
    // photo shows the camera picture.
    const double corner = MagicCameraMechanics::FRAME_BORDER + MagicCameraMechanics::CORNER_PICTURE + 4;
    for (const char* name : {"CameraTaskPanel", "CameraNextTask", "CameraFrameButton"}) {
      const QRectF rect = fixture.on_area(name).adjusted(8, 8, -8, -8);
      // Moves the sample point sideways out of the corner pictures: if corner is 134, a control
      // centred at x = 100 is read at 134. The clamp needs an area at least twice corner wide.
      const double x = std::clamp(rect.center().x(), corner, size.width() - corner);
      // The moved point must still lie within the control, or a green pixel there would not show
      // that the control was left out.
      QVERIFY2(rect.left() <= x && x <= rect.right(), name);
      QCOMPARE(at(x, rect.center().y()), CAMERA_GREEN);
    }
    // And the help is back afterwards.
    QVERIFY(fixture.app->control("CameraTaskPanel"));
    QVERIFY(fixture.app->control("CameraNextTask"));
    QVERIFY(fixture.app->control("CameraFrame"));
  }
};

QTEST_MAIN(TestMagicCameraMechanics)
#include "test_magic_camera_mechanics.moc"
