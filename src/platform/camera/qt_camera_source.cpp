/*
 * Opens one device camera in an exact format and size and hands its frames on, as YUV planes where
 * it can and as RGB32 pictures otherwise. open() builds the camera, the capture session and the
 * sink and connects their signals, start() sets the camera running, and the sink then calls take()
 * for each frame. stop() takes all of it down, and also runs at the start of open() and in the
 * destructor. `started` separates a wanted stop from a camera that goes inactive by itself.
 */
#include "platform/camera/qt_camera_source.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/camera/camera_yuv.h"

QtCameraSource::QtCameraSource(QObject* parent) : CameraSource(parent) {
  connect(&media_devices, &QMediaDevices::videoInputsChanged, this, [this] {
    // The camera in use taken away (unplugged, or the system gave it to another program).
    if (camera && !QMediaDevices::videoInputs().contains(camera->cameraDevice()))
      report_failure(QStringLiteral("the camera %1 was removed").arg(camera->cameraDevice().description()));
    notify_devices_changed();
  });
}

QtCameraSource::~QtCameraSource() { stop(); }

// Several Qt formats share one name, so open() takes the first one in the camera's list with the
// wanted name and size.
QString QtCameraSource::format_name(QVideoFrameFormat::PixelFormat format) {
  switch (format) {
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YV12:
      return QStringLiteral("YUV_420_888");
    case QVideoFrameFormat::Format_ARGB8888:
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied:
    case QVideoFrameFormat::Format_XRGB8888:
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
    case QVideoFrameFormat::Format_BGRX8888:
    case QVideoFrameFormat::Format_ABGR8888:
    case QVideoFrameFormat::Format_XBGR8888:
    case QVideoFrameFormat::Format_RGBA8888:
    case QVideoFrameFormat::Format_RGBX8888:
      return QStringLiteral("RGBA_8888");
    default:
      return QVideoFrameFormat::pixelFormatToString(format);
  }
}

QList<CameraDevice> QtCameraSource::devices() const {
  QList<CameraDevice> result;
  for (const QCameraDevice& input : QMediaDevices::videoInputs()) {
    CameraDevice device;
    // open() finds the camera again by this same conversion of the id, so both must change
    // together.
    device.id = QString::fromUtf8(input.id());
    device.description = input.description();
    device.front = input.position() == QCameraDevice::FrontFace;
    for (const QCameraFormat& format : input.videoFormats())
      device.formats << CameraFormat{format_name(format.pixelFormat()), format.resolution().width(),
                                     format.resolution().height()};
    result << device;
  }
  return result;
}

bool QtCameraSource::open(const CameraDevice& device, const CameraFormat& wanted) {
  // The camera in use is closed even when the wanted one is then not found and open() returns
  // false.
  stop();
  for (const QCameraDevice& input : QMediaDevices::videoInputs()) {
    if (QString::fromUtf8(input.id()) != device.id) continue;
    for (const QCameraFormat& format : input.videoFormats()) {
      if (format_name(format.pixelFormat()) != wanted.name ||
          format.resolution() != QSize(wanted.width, wanted.height))
        continue;
      camera = new QCamera(input, this);
      camera->setCameraFormat(format);
      // Session and sink do not exist yet here; stop() copes with that and disposes of the camera
      // alone.
      if (camera->error() != QCamera::NoError) {
        stop();
        return false;
      }
      connect(camera, &QCamera::errorOccurred, this, [this](QCamera::Error error, const QString& text) {
        if (error != QCamera::NoError) report_failure(QStringLiteral("the camera failed: %1").arg(text));
      });
      // A camera that stops by itself (busy, suspended by the system) is gone for this run.
      connect(camera, &QCamera::activeChanged, this, [this](bool active) {
        if (!active && started) report_failure(QStringLiteral("the camera stopped by itself"));
      });
      session = new QMediaCaptureSession(this);
      sink = new QVideoSink(this);
      session->setCamera(camera);
      session->setVideoSink(sink);
      connect(sink, &QVideoSink::videoFrameChanged, this, &QtCameraSource::take);
      return true;
    }
  }
  return false;
}

void QtCameraSource::start() {
  if (!camera) return;
  rearm_failure();
  // Set before the camera runs, so a camera that goes inactive straight away is still reported.
  started = true;
  camera->start();
  if (camera->error() != QCamera::NoError)
    report_failure(QStringLiteral("the camera did not start: %1").arg(camera->errorString()));
}

void QtCameraSource::stop() {
  // The flag is cleared and the signals are cut before camera->stop(), so the activeChanged it
  // causes is not taken for a failure.
  started = false;
  if (camera) {
    camera->disconnect(this);
    camera->stop();
  }
  if (sink) sink->disconnect(this);
  // The camera may still be sending from inside this frame's signal, so it goes later.
  if (session) session->deleteLater();
  if (sink) sink->deleteLater();
  if (camera) camera->deleteLater();
  // Deletion is only queued, so the pointers would still look valid until the event loop runs;
  // cleared now, start() does nothing and open() can fill them again.
  session = nullptr;
  sink = nullptr;
  camera = nullptr;
  // Forgetting the last format makes the first frame of the next run emit format_changed().
  last_format = QVideoFrameFormat::Format_Invalid;
  last_size = {};
}

void QtCameraSource::take(const QVideoFrame& incoming) {
  if (!incoming.isValid()) return;
  // map() needs a frame that is not const; the copy shares the same pixel data.
  QVideoFrame frame(incoming);
  const QVideoFrameFormat::PixelFormat kind = frame.pixelFormat();
  // Announced before the frame itself is delivered, so listeners know the new format first.
  if (kind != last_format || frame.size() != last_size) {
    last_format = kind;
    last_size = frame.size();
    emit format_changed();
  }
  const bool planar = kind == QVideoFrameFormat::Format_NV12 || kind == QVideoFrameFormat::Format_NV21 ||
                      kind == QVideoFrameFormat::Format_YUV420P || kind == QVideoFrameFormat::Format_YV12;
  // When mapping fails, a planar frame takes the toImage() way below instead.
  if (planar && frame.map(QVideoFrame::ReadOnly)) {
    CameraYuv::Planes planes;
    planes.width = frame.width();
    planes.height = frame.height();
    planes.y = frame.bits(0);
    planes.y_stride = frame.bytesPerLine(0);
    if (kind == QVideoFrameFormat::Format_NV12 || kind == QVideoFrameFormat::Format_NV21) {
      const uchar* chroma = frame.bits(1);
      const bool nv21 = kind == QVideoFrameFormat::Format_NV21;
      // NV12 stores Cb, Cr, Cb, Cr and NV21 stores Cr, Cb, Cr, Cb, so the two pointers start one
      // byte apart and each steps by 2.
      planes.cb = chroma + (nv21 ? 1 : 0);
      planes.cr = chroma + (nv21 ? 0 : 1);
      planes.chroma_stride = frame.bytesPerLine(1);
      planes.chroma_step = 2;
    } else {
      const bool yv12 = kind == QVideoFrameFormat::Format_YV12;
      // YV12 has its Cr plane before its Cb plane, the reverse of YUV420P.
      planes.cb = frame.bits(yv12 ? 2 : 1);
      planes.cr = frame.bits(yv12 ? 1 : 2);
      planes.chroma_stride = frame.bytesPerLine(1);
      planes.chroma_step = 1;
    }
    // Converted straight to the shown size while the frame is mapped.
    deliver(planes);
    // The pointers in `planes` are valid only up to here, so deliver() must not leave them for
    // later use.
    frame.unmap();
    return;
  }
  const QImage picture = frame.toImage();
  if (!picture.isNull()) deliver(picture.convertToFormat(QImage::Format_RGB32));
}
