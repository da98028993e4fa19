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
  QList<CameraDevice> devices() const override {
    return {CameraDevice{"cam", "cam", false, {{"RGBA_8888", 640, 360}}}};
  }
  bool open(const CameraDevice&, const CameraFormat&) override { return true; }
  void start() override {}
  void stop() override {}
  void send(const QColor& colour) {
    QImage frame(640, 360, QImage::Format_RGB32);
    frame.fill(colour);
    deliver(frame);
  }
};

// Saved coloring pages: page number and whether its record holds colours.
using Pages = QList<QPair<int, bool>>;

const QColor CAMERA_GREEN("#20c040");
const QColor FRAME_PINK("#e6abce");

struct Fixture {
  explicit Fixture(const Pages& coloured = {}) {
    auto made = std::make_unique<OneColourCamera>();
    camera = made.get();
    auto held = std::make_shared<std::unique_ptr<OneColourCamera>>(std::move(made));
    MagicCameraScreen::camera_factory = [held](App&) -> std::unique_ptr<CameraSource> {
      return std::move(*held);
    };
    MagicCameraScreen::bridge_factory = [](App&) -> std::unique_ptr<MagicCameraBridge> { return nullptr; };
    Platform platform;
    auto fake_speech = std::make_unique<FakeSpeechEngine>();
    speech = fake_speech.get();
    platform.speech = std::move(fake_speech);
    app =
        std::make_unique<TestApp>(QStringList{"--window-size=800x600", "--qa-no-save"}, std::move(platform));
    for (const auto& [page, colours] : coloured) {
      SettingsDict record;
      if (colours) record.insert(qint64(3), QColor("#ed5a54"));
      (*app)->progress().coloring_pages.insert(page, record);
    }
    app->show("scenes/magic_camera");
    screen = qobject_cast<MagicCameraScreen*>((*app)->host().current());
    screen->pictures_folder = pictures.filePath("photos");
    app->advance(0.1);
  }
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
  QString task() const { return app->control("CameraTask")->property("text").toString(); }
  bool heard(const QString& text) {
    for (int k = 0; k < 12; ++k) {
      speech->finish();
      app->advance(VoiceManager::TTS_START_GRACE + 0.05);
    }
    return speech->texts().contains(VoiceManager::clean(text));
  }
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

Q_DECLARE_METATYPE(Pages)

class TestMagicCameraMechanics : public QObject {
  Q_OBJECT

 private slots:
  void one_extension_puts_its_help_on_the_camera_area() {
    Fixture fixture;
    QCOMPARE(fixture.extensions().size(), 1);
    QVERIFY(fixture.mechanics());
    // The panel, its label and both buttons stand on the camera area, in its units.
    QGraphicsObject* panel = fixture.app->control("CameraTaskPanel");
    QVERIFY(panel);
    QVERIFY(fixture.area()->isAncestorOf(panel));
    QCOMPARE(panel->mapToItem(fixture.area(), QPointF(18, 18)), QPointF(18, 18));
    for (const char* name : {"CameraTaskPanel", "CameraNextTask", "CameraFrameButton"})
      QCOMPARE(fixture.app->control(name)->property("group").toString(),
               MagicCameraScreen::CAMERA_HELP_GROUP);
    // The buttons stay inside the camera area, clear of the task, whatever its size.
    for (const char* name : {"CameraNextTask", "CameraFrameButton"}) {
      QGraphicsObject* control = fixture.app->control(name);
      const QRectF button = control->mapRectToItem(fixture.area(), control->property("rect").toRectF());
      QVERIFY2(QRectF(QPointF(0, 0), fixture.area()->size()).contains(button.center()), name);
      QVERIFY(!button.intersects(MagicCameraMechanics::TASK_PANEL));
    }
    // Leaving takes every control with it.
    delete fixture.extensions().first();
    QVERIFY(!fixture.app->control("CameraTaskPanel"));
    QVERIFY(!fixture.app->control("CameraNextTask"));
  }

  void tasks_come_in_order_and_are_said() {
    Fixture fixture;
    QCOMPARE(fixture.task(), QString("Помаши зайчику и сделай снимок"));
    // The help waits under the placeholder until the camera runs.
    fixture.start_camera();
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
    QTest::newRow("nothing coloured: no frame") << Pages{} << 0;
    QTest::newRow("a page opened but not coloured: no frame") << Pages{{1, false}} << 0;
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
    QVERIFY(frame->acceptedMouseButtons() == Qt::NoButton);
    // The page's picture in each corner, 120 units with its proportions.
    const std::array<QPointF, 4> corners = {QPointF(0, 0), QPointF(size.width(), 0),
                                            QPointF(0, size.height()), QPointF(size.width(), size.height())};
    for (int i = 0; i < 4; ++i) {
      auto* picture = qobject_cast<Picture*>(fixture.app->control(QString("CameraFrameCorner_%1").arg(i)));
      QVERIFY(picture && picture->loaded());
      const QRectF drawn = picture->mapRectToItem(fixture.area(), picture->drawn_rect());
      QVERIFY(std::max(drawn.width(), drawn.height()) <= 120.5);
      QVERIFY(std::max(drawn.width(), drawn.height()) >= 119.5);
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
    QVERIFY(before != after);
    QGraphicsObject* frame = fixture.app->control("CameraFrame");
    QCOMPARE(frame->mapRectToItem(fixture.area(), frame->boundingRect()), QRectF(QPointF(0, 0), after));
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
    for (int i = 0; i < 20 && fixture.screen->photo_count() == 0; ++i) fixture.app->advance(0.05);
    QCOMPARE(fixture.screen->photo_count(), 1);
    const QImage photo = fixture.screen->last_photo();
    QVERIFY(!photo.isNull());
    const QSizeF size = fixture.area()->size();
    const double sx = photo.width() / size.width(), sy = photo.height() / size.height();
    auto at = [&](double x, double y) { return photo.pixelColor(int(x * sx), int(y * sy)); };
    // The frame's border runs along every side (5 units in, the middle of the 10 wide line).
    QCOMPARE(at(size.width() / 2, 5), FRAME_PINK);
    QCOMPARE(at(5, size.height() / 2), FRAME_PINK);
    // Where the task panel and the task button stand, the photo shows the camera picture.
    const QRectF button =
        fixture.app->control("CameraNextTask")
            ->mapRectToItem(fixture.area(), fixture.app->control("CameraNextTask")->boundingRect());
    QCOMPARE(at(300, 60), CAMERA_GREEN);
    QCOMPARE(at(button.center().x(), button.center().y()), CAMERA_GREEN);
    // And the help is back afterwards.
    QVERIFY(fixture.app->control("CameraTaskPanel"));
    QVERIFY(fixture.app->control("CameraNextTask"));
    QVERIFY(fixture.app->control("CameraFrame"));
  }
};

QTEST_MAIN(TestMagicCameraMechanics)
#include "test_magic_camera_mechanics.moc"
