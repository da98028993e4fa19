// backdrop_copies: writes the small copy of each picture the first frame shows before the
// picture itself is read (a quarter of its size, under "small/" beside it).
// Usage: backdrop_copies ASSETS_ROOT PACKAGED_PATH...   (target: cmake --build build --target
// backdrop_copies_write)
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: backdrop_copies ASSETS_ROOT PACKAGED_PATH...\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  int failed = 0;
  for (int i = 2; i < argc; ++i) {
    const QString path = root + '/' + QString::fromLocal8Bit(argv[i]);
    const QImage full(path);
    if (full.isNull()) {
      std::fprintf(stderr, "backdrop_copies: cannot read %s\n", qPrintable(path));
      ++failed;
      continue;
    }
    const QImage small = full.scaled(full.size() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QFileInfo where(path);
    QDir(where.absolutePath()).mkpath("small");
    const QString out = where.absolutePath() + "/small/" + where.fileName();
    if (!small.save(out, "PNG", 9)) {
      std::fprintf(stderr, "backdrop_copies: cannot write %s\n", qPrintable(out));
      ++failed;
    }
  }
  return failed ? 1 : 0;
}
