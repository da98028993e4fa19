#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

// One picture format a camera offers: its name (as the phone platforms call them:
// "YUV_420_888", "RGBA_8888", ...) and its size.
struct CameraFormat {
  QString name;
  int width = 0;
  int height = 0;
};

// One camera the system knows.
struct CameraDevice {
  QString id;
  QString description;
  bool front = false;  // faces the user; its picture is shown mirrored
  QList<CameraFormat> formats;
};

// The device cameras and their frames. The real source sits on Qt Multimedia, the file
// source plays a picture or a video as if it were a camera. Frames arrive on the main
// thread as colour pictures; `luminance()` is the grey picture of the last frame (its Y
// plane when the camera delivers separate planes).
//
// Failures are quiet: open() answers false when the camera refuses the format, and a
// camera that stops delivering simply sends no more frames.
class CameraSource : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  virtual QList<CameraDevice> devices() const = 0;
  // Prepares `device` in `format`; false when the camera refuses.
  virtual bool open(const CameraDevice& device, const CameraFormat& format) = 0;
  virtual void start() = 0;
  // Stops the pictures and forgets the camera.
  virtual void stop() = 0;
  // Called every frame of the app (the file source steps its video here).
  virtual void advance(double dt) { Q_UNUSED(dt); }
  // Whether devices_changed() is sent at all (the screen watches only while it looks).
  void set_watching(bool on) { watching = on; }
  bool is_watching() const { return watching; }

  const QImage& last_frame() const { return frame_image; }
  const QImage& luminance() const { return luma_image; }

 signals:
  void devices_changed();
  void format_changed();
  void frame_arrived();

 protected:
  // Keeps a new frame; `luma` may be null, then it is taken from the colour picture when asked.
  void deliver(const QImage& colour, const QImage& luma = {});
  void notify_devices_changed();

 private:
  QImage frame_image;
  QImage luma_image;
  bool watching = false;
};
