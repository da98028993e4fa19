/*
 * Names photos by local time to the second, picks a folder under the user's pictures, or under
 * home when that location is empty, and writes PNG files there.
 */
#include "games/magic_camera/magic_camera_photo.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

QString MagicCameraPhoto::file_name(const QDateTime& local_time) {
  return QStringLiteral("zelvory_%1.png").arg(local_time.toString("yyyy-MM-dd_HH-mm-ss"));
}

QString MagicCameraPhoto::default_folder() {
  QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (pictures.isEmpty()) pictures = QDir::homePath();
  return QDir(pictures).filePath(FOLDER_NAME);
}

bool MagicCameraPhoto::save(const QImage& photo, const QString& folder, const QString& name) {
  // The null check comes first, so an empty image does not create the folder; an existing folder
  // counts as success.
  if (photo.isNull() || !QDir().mkpath(folder)) return false;
  // Written whole or not at all, so a full disk never leaves half a picture.
  QSaveFile file(QDir(folder).filePath(name));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!photo.save(&file, "PNG")) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}
