/*
 * Turns packaged resource names into file paths by putting a root folder in front; path() asks for
 * the root on each call, so an override or environment variable set later still takes effect.
 */
#include "engine/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& override_root() {
  static QString root;
  return root;
}
}  // namespace

QString Resources::root() {
  if (!override_root().isEmpty()) return override_root();
  const QString env = qEnvironmentVariable("ZELVORY_RESOURCES");
  if (!env.isEmpty()) return env;
#ifdef Q_OS_ANDROID
  return "assets:";
#else
  // The binary does not move while it runs: look once, after the application exists.
  static QString beside_binary;
  // applicationDirPath() needs the application object. A call before it exists returns an empty
  // root and leaves the cache empty, so a later call looks again.
  if (beside_binary.isEmpty() && QCoreApplication::instance())
    beside_binary = root_beside(QCoreApplication::applicationDirPath());
  return beside_binary;
#endif
}

QString Resources::root_beside(const QString& binary_folder) {
  const QString installed = QDir::cleanPath(binary_folder + "/../share/zelvory");
  if (QFileInfo(installed + "/data").isDir()) return installed;
  return binary_folder;
}

QString Resources::path(const QString& packaged) {
  if (packaged.isEmpty()) return {};
  if (packaged.startsWith(':') || packaged.startsWith("assets:") || QDir::isAbsolutePath(packaged))
    return packaged;
  QString rel = packaged;
  if (rel.startsWith("res://")) rel = rel.mid(6);
  return root() + '/' + rel;
}

bool Resources::exists(const QString& packaged) { return QFileInfo::exists(path(packaged)); }

void Resources::set_root(const QString& folder) { override_root() = folder; }
