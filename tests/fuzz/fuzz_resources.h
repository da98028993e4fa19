#pragma once
// The packaged resources of the source tree, seen through a folder of links in which any
// one file of data/ or of the coloring pages can be replaced by the fuzz input.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "engine/resources.h"

class FuzzResources {
 public:
  FuzzResources() {
    const QDir source(ZELVORY_SOURCE_DIR);
    link_entries(source.path(), root.path(), {"data", "assets"});
    link_entries(source.filePath("data"), root.filePath("data"), {});
    link_entries(source.filePath("assets"), root.filePath("assets"), {"coloring"});
    link_entries(source.filePath("assets/coloring"), root.filePath("assets/coloring"), {"pages"});
    link_entries(source.filePath("assets/coloring/pages"), root.filePath("assets/coloring/pages"), {});
    Resources::set_root(root.path());
  }

  // Replaces one packaged file (of data/ or assets/coloring/pages/) with `bytes`.
  void put(const QString& packaged, const QByteArray& bytes) {
    restore();
    replaced = packaged;
    QFile::remove(root.filePath(packaged));
    QFile file(root.filePath(packaged));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }
  // Puts the shipped file back.
  void restore() {
    if (replaced.isEmpty()) return;
    QFile::remove(root.filePath(replaced));
    QFile::link(QDir(ZELVORY_SOURCE_DIR).filePath(replaced), root.filePath(replaced));
    replaced.clear();
  }

 private:
  // Links every entry of `from` into `to`, except the folders in `real`, made as folders.
  static void link_entries(const QString& from, const QString& to, const QStringList& real) {
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
      if (real.contains(entry.fileName()))
        QDir().mkpath(QDir(to).filePath(entry.fileName()));
      else
        QFile::link(entry.absoluteFilePath(), QDir(to).filePath(entry.fileName()));
    }
  }

  QTemporaryDir root;
  QString replaced;
};
