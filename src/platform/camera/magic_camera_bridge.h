#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

// The face finder and photo keeper the magic camera talks to. On Android it is the native
// plug-in found by name; on the desktop the face finder of our own when it was built in.
//
// detectFaces() takes a small JPEG of the current camera picture and answers later, on the
// main loop, with faces_detected(payload): a JSON object whose "faces" array holds face
// records with "x", "y" (the centre) and "width", "height" as fractions of the picture, and
// "roll" in radians, positive turning clockwise; x is mirrored when `mirrored` is true.
// savePhoto() stores a PNG among the device's pictures and answers with photo_saved().
class MagicCameraBridge : public QObject {
  Q_OBJECT

 public:
  static inline const QString ANDROID_BRIDGE_NAME = QStringLiteral("MagicCameraBridge");

  using QObject::QObject;

  // The bridge of this system: the plug-in on Android, else the desktop face finder when it
  // was built in and its cascade is installed; nullptr without any.
  static std::unique_ptr<MagicCameraBridge> find();

  virtual void detectFaces(const QByteArray& jpeg, bool mirrored) = 0;
  // Whether this bridge keeps photos (the desktop finder does not; the screen saves them).
  virtual bool saves_photos() const { return false; }
  virtual void savePhoto(const QByteArray& png, const QString& file_name) {
    Q_UNUSED(png);
    Q_UNUSED(file_name);
  }

 signals:
  void faces_detected(const QString& payload);
  void photo_saved(bool success, const QString& location);
};
