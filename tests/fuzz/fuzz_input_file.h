#pragma once
// The fuzz input as a file, for loaders that read a path.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// A folder of its own for the whole run.
inline QTemporaryDir& fuzz_folder() {
  static QTemporaryDir folder;
  return folder;
}

// Writes `size` bytes to `name` inside the run's folder (sub-folders made) and gives the path.
inline QString write_fuzz_file(const QString& name, const uint8_t* data, size_t size) {
  const QString path = fuzz_folder().filePath(name);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  return path;
}

inline QByteArray fuzz_bytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Seeds: with ZELVORY_FUZZ_SEEDS=FOLDER a target writes its seed corpus (made from the
// shipped files, so it follows them) there and ends; `write` gets the folder.
template <typename Write>
void write_seeds_if_asked(Write write) {
  const QString folder = qEnvironmentVariable("ZELVORY_FUZZ_SEEDS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  write(QDir(folder));
  std::exit(0);
}

inline QByteArray shipped_file(const QString& packaged) {
  QFile file(QDir(ZELVORY_SOURCE_DIR).filePath(packaged));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void write_seed(const QDir& folder, const QString& name, const QByteArray& bytes) {
  QFile file(folder.filePath(name));
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}
