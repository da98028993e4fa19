#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <array>

#include "platform/camera/camera_yuv.h"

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
// thread as colour pictures made ready to show: converted (or scaled) once per camera frame
// to the size set by set_display() and mirrored there, so the screen only copies them out.
// `luminance()` is the grey picture of the last frame at the camera's own size (its Y plane
// when the camera delivers separate planes).
//
// open() answers false when the camera refuses the format. A camera that breaks later (it
// reports an error, is taken away or stops by itself, a file that cannot be played) sends
// failed() once with a line for the log; the screen also gives up on a camera that sends
// no first frame in time, since some break without a word.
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

  // How the frames are shown: `size` in device pixels (empty: the camera's own size),
  // flipped left to right when `mirror`, marked with the screen's pixel ratio.
  void set_display(const QSize& size, bool mirror, double pixel_ratio = 1.0);
  QSize display_size() const { return display; }

  // The last frame, as shown.
  const QImage& last_frame() const { return shown[size_t(current)]; }
  // The camera's own size of the last frame (empty before one came).
  QSize frame_size() const { return camera_size; }
  const QImage& luminance() const;

 signals:
  void devices_changed();
  void format_changed();
  void frame_arrived();
  void failed(const QString& reason);

 protected:
  // Keeps a new frame in colour at the camera's size.
  void deliver(const QImage& colour);
  // Keeps a new frame of separate luminance and chroma planes (valid only during the call).
  void deliver(const CameraYuv::Planes& planes);
  void notify_devices_changed();
  // Sends failed() for the camera started last; later reports of the same run are dropped.
  void report_failure(const QString& reason);
  // A new run of the camera may report its own failure.
  void rearm_failure() { failure_reported = false; }

 private:
  // The buffer the next frame is written into: the one the screen let go of.
  QImage& next_buffer();
  void finish_frame(QSize camera);

  // Two pictures in turn: the screen holds the last one while the next is written.
  std::array<QImage, 2> shown;
  int current = 0;
  CameraYuv::Converter converter;
  QImage colour_frame;     // the last colour frame as it came (null for planes)
  qint64 scaled_from = 0;  // the colour frame last scaled, by its cache key
  mutable QImage luma_image;
  mutable bool luma_stale = false;
  QSize camera_size;
  QSize display;
  bool display_mirror = false;
  double display_ratio = 1.0;
  bool watching = false;
  bool failure_reported = false;
};
