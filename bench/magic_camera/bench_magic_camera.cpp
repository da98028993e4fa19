// CPU time of the magic camera per shown frame at 1280x720 (the camera's planes converted,
// the picture shown, two masks and two effects drawn, and every 0.24 s the detection frame
// scaled and encoded), against the title screen's frames in the same run; and the desktop
// face finder's time per 320 x 240 frame on its own. Usage: bench_magic_camera [frames]
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "../bench_args.h"
#include "../bench_clock.h"
#include "app/forest_app.h"
#include "engine/app.h"
#include "engine/gl_surface_format.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "games/magic_camera/magic_camera_screen.h"
#include "platform/audio/audio_server.h"
#include "platform/audio/silent_audio_output.h"
#include "platform/camera/camera_yuv.h"
#ifdef ZELVORY_HAS_OPENCV
#include "platform/camera/desktop_face_finder.h"
#endif

namespace {
// A 1280 x 720 camera delivering NV12 planes of the portrait every frame, converted as the
// Qt camera converts them.
class PlanarCamera : public CameraSource {
 public:
  PlanarCamera() {
    const QImage portrait = QImage(ZELVORY_PORTRAIT).scaled(1280, 720).convertToFormat(QImage::Format_RGB32);
    luma.resize(1280 * 720);
    chroma.resize(1280 * 360);
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1280; ++x) {
        const QRgb c = portrait.pixel(x, y);
        const double r = qRed(c), g = qGreen(c), b = qBlue(c);
        luma[size_t(y * 1280 + x)] = uchar(std::clamp(0.299 * r + 0.587 * g + 0.114 * b, 0.0, 255.0));
        if (x % 2 == 0 && y % 2 == 0) {
          chroma[size_t((y / 2) * 1280 + x)] =
              uchar(std::clamp(128 - 0.168736 * r - 0.331264 * g + 0.5 * b, 0.0, 255.0));
          chroma[size_t((y / 2) * 1280 + x + 1)] =
              uchar(std::clamp(128 + 0.5 * r - 0.418688 * g - 0.081312 * b, 0.0, 255.0));
        }
      }
  }
  QList<CameraDevice> devices() const override {
    return {CameraDevice{"bench", "bench", true, {{"YUV_420_888", 1280, 720}}}};
  }
  bool open(const CameraDevice&, const CameraFormat&) override { return true; }
  void start() override { running = true; }
  void stop() override { running = false; }
  void advance(double) override {
    if (!running) return;
    CameraYuv::Planes planes;
    planes.width = 1280;
    planes.height = 720;
    planes.y = luma.data();
    planes.y_stride = 1280;
    planes.cb = chroma.data();
    planes.cr = chroma.data() + 1;
    planes.chroma_stride = 1280;
    planes.chroma_step = 2;
    deliver(planes);
  }
  std::vector<uchar> luma, chroma;
  bool running = false;
};

// A bridge that answers at once with two faces, so both masks and effects are drawn.
class InstantBridge : public MagicCameraBridge {
 public:
  void detectFaces(const QByteArray& jpeg, bool) override {
    bytes += jpeg.size();
    ++frames;
    emit faces_detected(
        R"({"faces":[{"x":0.45,"y":0.35,"width":0.22,"height":0.4,"roll":0.1},{"x":0.75,"y":0.5,"width":0.18,"height":0.3,"roll":-0.1}]})");
  }
  qint64 bytes = 0;
  int frames = 0;
};

// One frame as the app draws it: the loop's step, then the parts of the window that changed
// (or, with `whole_window`, all of it: the worst case, as after a resize).
std::vector<double> frame_costs(App& app, int frames, bool whole_window) {
  std::vector<double> costs;
  for (int i = 0; i < frames + 30; ++i) {
    const double start = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
    app.loop().advance(1.0 / 60);
    if (whole_window) app.view()->viewport()->repaint();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (i >= 30) costs.push_back(cpu_ms(CLOCK_THREAD_CPUTIME_ID) - start);
  }
  return costs;
}
}  // namespace

static const char* const USAGE =
    R"(CPU time of the magic camera per shown frame at 1280x720 (the camera's planes converted,
the picture shown, two masks and two effects drawn, and every 0.24 s the detection frame
scaled and encoded), against the title screen's frames in the same run; and the desktop
face finder's time per 320 x 240 frame on its own. Usage: bench_magic_camera [frames]
Finds the packaged data as the app does, else in the build tree; ZELVORY_RESOURCES overrides.
)";

int main(int argc, char** argv) {
  const BenchArgs args(argc, argv, USAGE);
  GlSurfaceFormat::install();
  QApplication application(argc, argv);
  find_packaged_data("bench_magic_camera");
  const int frames = std::max(10, args.number(300));
  InstantBridge* bridge = nullptr;
  MagicCameraScreen::camera_factory = [](App&) -> std::unique_ptr<CameraSource> {
    return std::make_unique<PlanarCamera>();
  };
  MagicCameraScreen::bridge_factory = [&bridge](App&) -> std::unique_ptr<MagicCameraBridge> {
    auto made = std::make_unique<InstantBridge>();
    bridge = made.get();
    return made;
  };
  Platform platform;
  platform.audio = std::make_unique<AudioServer>(std::make_unique<SilentAudioOutput>());
  ForestApp app({"--qa-no-system-voice", "--qa-no-save", "--effect-preview=sparkles"}, std::move(platform));
  app.view()->resize(1280, 720);
  app.view()->show();
  app.host().change_now("scenes/title_screen");
  const double title = median(frame_costs(app, frames, false));
  const double title_whole = median(frame_costs(app, frames, true));

  app.host().change_now("scenes/magic_camera");
  auto* camera = qobject_cast<MagicCameraScreen*>(app.host().current());
  if (!camera) return 1;
  camera->request_camera();
  const double shown = median(frame_costs(app, frames, false));
  const double shown_whole = median(frame_costs(app, frames, true));
  if (!camera->camera_active() || !bridge || bridge->frames == 0) {
    std::fprintf(stderr, "the camera did not run\n");
    return 1;
  }

  // The parts alone: the conversion of one 1280x720 frame to the size it is shown at (and,
  // for comparison, to its own size), and one detection frame.
  const QSize shown_size = camera->source()->display_size();
  PlanarCamera planes, full;
  planes.set_display(shown_size, true);
  planes.start();
  full.start();
  std::vector<double> conversion, full_conversion, detection_frame;
  for (int i = 0; i < 60; ++i) {
    double start = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
    planes.advance(0);
    conversion.push_back(cpu_ms(CLOCK_THREAD_CPUTIME_ID) - start);
    start = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
    full.advance(0);
    full_conversion.push_back(cpu_ms(CLOCK_THREAD_CPUTIME_ID) - start);
    start = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    planes.luminance()
        .scaled(320, 240, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .save(&buffer, "JPEG", 58);
    detection_frame.push_back(cpu_ms(CLOCK_THREAD_CPUTIME_ID) - start);
  }
  std::printf("title frame          %7.3f ms (baseline; %.3f ms repainting the whole window)\n", title,
              title_whole);
  std::printf("camera frame         %7.3f ms (%.2fx the title), target < 5 ms\n", shown,
              shown / std::max(1e-6, title));
  std::printf("  whole window       %7.3f ms repainted every frame\n", shown_whole);
  std::printf("  of it: conversion  %7.3f ms per frame to %dx%d mirrored (%.3f ms to 1280x720)\n",
              median(conversion), shown_size.width(), shown_size.height(), median(full_conversion));
  std::printf("  detection frame    %7.3f ms each 0.24 s (%.3f ms per frame at 60 fps)\n",
              median(detection_frame), median(detection_frame) / (0.24 * 60));

#ifdef ZELVORY_HAS_OPENCV
  if (DesktopFaceFinder::available()) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage(ZELVORY_PORTRAIT)
        .convertToFormat(QImage::Format_Grayscale8)
        .scaled(320, 240)
        .save(&buffer, "JPEG", 58);
    DesktopFaceFinder::Detector detector;
    std::vector<double> found;
    for (int i = 0; i < 40; ++i) {
      const double start = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
      detector.detect(jpeg, false);
      found.push_back(cpu_ms(CLOCK_THREAD_CPUTIME_ID) - start);
    }
    std::printf("face finder          %7.3f ms per 320x240 frame on its thread, target < 25 ms\n",
                median(found));
  }
#endif
  return 0;
}
