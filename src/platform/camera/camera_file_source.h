#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "platform/camera/camera_source.h"

class QMediaPlayer;
class QVideoSink;

// A still picture, an animated picture or a video played as if it were a camera
// (`--camera-file=PATH`), so the magic camera runs on machines without one. Pictures and
// animations are stepped by the app's clock; a video plays in real time and loops. The one
// camera it offers faces away from the user, so the picture is shown as it is in the file.
// A file that cannot be read offers no camera; a video the player cannot play reports
// failed().
class CameraFileSource : public CameraSource {
  Q_OBJECT

 public:
  static constexpr double FRAME_INTERVAL = 1.0 / 30.0;
  static constexpr int VIDEO_WIDTH = 1280, VIDEO_HEIGHT = 720;

  explicit CameraFileSource(const QString& path, QObject* parent = nullptr);
  ~CameraFileSource() override;

  QList<CameraDevice> devices() const override;
  bool open(const CameraDevice& device, const CameraFormat& format) override;
  void start() override;
  void stop() override;
  void advance(double dt) override;

  bool is_video() const { return video; }

 private:
  void load();

  QString path;
  bool readable = false;
  bool video = false;
  bool opened = false;
  bool running = false;
  QList<QImage> pictures;
  QList<double> delays;  // seconds each picture shows
  double clock = 0.0;
  double since_frame = FRAME_INTERVAL;
  int shown = -1;
  QPointer<QMediaPlayer> player;
  QPointer<QVideoSink> sink;
};
