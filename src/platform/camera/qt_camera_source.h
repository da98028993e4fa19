#pragma once

#include <QCameraDevice>
#include <QCameraFormat>
#include <QList>
#include <QMediaDevices>
#include <QPointer>
#include <QVideoFrameFormat>

#include "platform/camera/camera_source.h"

class QCamera;
class QMediaCaptureSession;
class QVideoFrame;
class QVideoSink;

// The device cameras through Qt Multimedia (GStreamer on Debian). Formats are named the
// way the phone platforms name them: planar and semi-planar 4:2:0 YUV as "YUV_420_888",
// 32-bit RGB as "RGBA_8888", 24-bit RGB as "RGB_888"; every other kind keeps Qt's own name.
// Planar frames are converted with CameraYuv, the rest by Qt. An error, a camera that goes
// inactive by itself and a camera taken from the device list are reported as failed().
class QtCameraSource : public CameraSource {
  Q_OBJECT

 public:
  explicit QtCameraSource(QObject* parent = nullptr);
  ~QtCameraSource() override;

  static QString format_name(QVideoFrameFormat::PixelFormat format);

  QList<CameraDevice> devices() const override;
  bool open(const CameraDevice& device, const CameraFormat& format) override;
  void start() override;
  void stop() override;

 private:
  void take(const QVideoFrame& frame);

  QMediaDevices media_devices;
  QPointer<QCamera> camera;
  QPointer<QMediaCaptureSession> session;
  QPointer<QVideoSink> sink;
  QVideoFrameFormat::PixelFormat last_format = QVideoFrameFormat::Format_Invalid;
  QSize last_size;
  bool started = false;  // stopping on purpose is no failure
};
