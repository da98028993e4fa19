#pragma once

#include <QByteArray>
#include <QMutex>
#include <QThread>
#include <memory>

#include "platform/camera/magic_camera_bridge.h"

// Faces on the desktop: OpenCV's frontal face cascade (Debian's opencv-data) on the small
// JPEG frames, the eyes inside each face giving its roll. Detection runs on a thread of its
// own; the answer comes back through the main loop as faces_detected(). While a frame is
// being searched only the newest frame sent after it waits, so a slow machine answers
// less often but never with old faces. Photos are left to the screen.
class DesktopFaceFinder : public MagicCameraBridge {
  Q_OBJECT

 public:
  // Finds faces in one frame, on the calling thread (the finder's thread, tests, the bench).
  class Detector {
   public:
    Detector();
    ~Detector();
    bool loaded() const;
    // The faces_detected payload for one JPEG frame ({"faces": []} when none or unreadable).
    QString detect(const QByteArray& jpeg, bool mirrored);

   private:
    struct Cascades;
    std::unique_ptr<Cascades> cascades;
  };

  // The face cascade's file, empty when it is not installed.
  static QString cascade_path();
  static QString eye_cascade_path();
  static bool available() { return !cascade_path().isEmpty(); }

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
