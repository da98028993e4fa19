#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

// Where and under which name the magic camera keeps its photos when no plug-in keeps them.
class MagicCameraPhoto {
 public:
  static inline const QString FOLDER_NAME = QStringLiteral("Мирвики");

  // "zelvory_2025-03-14_09-26-53.png" for that local time; two photos in one second share it.
  static QString file_name(const QDateTime& local_time);
  // The folder inside the system's pictures folder.
  static QString default_folder();
  // Saves `photo` as PNG under `folder` (created when missing); false when it could not.
  static bool save(const QImage& photo, const QString& folder, const QString& name);
};
