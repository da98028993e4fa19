#pragma once

#include <QByteArray>
#include <QMutex>
#include <QThread>
#include <memory>

#include "platform/camera/magic_camera_bridge.h"

// Faces on the desktop, in the small JPEG frames: a face-detection network
// (DesktopFaceNetwork) where OpenCV has its DNN module and the model is packaged, else
// OpenCV's frontal face cascade (Debian's opencv-data), the eyes inside each face giving its
// roll. Both give the face box the masks are made for. Detection runs on a thread of its
// own; the answer comes back through the main loop as faces_detected(). While a frame is
// being searched only the newest frame sent after it waits, so a slow machine answers
// less often but never with old faces. Photos are left to the screen.
class DesktopFaceFinder : public MagicCameraBridge {
  Q_OBJECT

 public:
  // Finds faces in one frame, on the calling thread (the finder's thread, tests, the bench).
  class Detector {
   public:
    enum class Kind { Best, Cascade };
    // Best: the network when it loads, else the cascades.
    explicit Detector(Kind kind = Kind::Best);
    ~Detector();
    bool loaded() const;
    bool uses_network() const;
    // The faces_detected payload for one JPEG frame ({"faces": []} when none or unreadable).
    QString detect(const QByteArray& jpeg, bool mirrored);

   private:
    struct Cascades;
    std::unique_ptr<Cascades> cascades;
  };

  // The face cascade's file, empty when it is not installed.
  static QString cascade_path();
  static QString eye_cascade_path();
  // Whether the face cascade or the packaged network can find faces here.
  static bool available();

  explicit DesktopFaceFinder(QObject* parent = nullptr);
  ~DesktopFaceFinder() override;

  void detectFaces(const QByteArray& jpeg, bool mirrored) override;

 signals:
  // From the finder's thread; connected to faces_detected through the main loop.
  void found(const QString& payload);

 private:
  void work();

  QThread thread;
  QObject* worker = nullptr;  // lives on `thread`, deleted when it finishes
  QMutex lock;
  QByteArray pending;
  bool pending_mirrored = false;
  bool scheduled = false;
};
