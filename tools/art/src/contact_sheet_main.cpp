// Usage: art_contact_sheet OUT_DIR [--name NAME FILE...]  (one review sheet per picture folder of assets/)
#include "art_kit.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>

namespace {

// A picture cell is square with a label strip below. With the gaps, columns repeat every 252
// pixels and rows every 298; six columns make a sheet 1524 pixels wide.
constexpr int CELL = 240;
constexpr int LABEL = 46;
constexpr int COLUMNS = 6;
constexpr int GAP = 12;

QImage load_picture(const QString& path) {
  if (path.endsWith(".svg")) {
    QSvgRenderer renderer(path);
    QSize size = renderer.defaultSize();
    // A drawing that states no size of its own is shown as a square.
    if (size.isEmpty()) size = QSize(512, 512);
    // Small drawings are enlarged as well: 100 by 50 becomes 512 by 256. The label later shows
    // this rendered size.
    size.scale(512, 512, Qt::KeepAspectRatio);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p);
    return image;
  }
  return QImage(path);
}

void draw_checkerboard(QPainter& p, QRect area) {
  constexpr int SQUARE = 12;
  p.save();
  // Cuts off squares that would stick out if the area were not a multiple of 12.
  p.setClipRect(area);
  for (int y = area.top(); y < area.bottom(); y += SQUARE)
    for (int x = area.left(); x < area.right(); x += SQUARE) {
      const bool dark = ((x - area.left()) / SQUARE + (y - area.top()) / SQUARE) % 2;
      p.fillRect(QRect(x, y, SQUARE, SQUARE), dark ? QColor("#c9c9c9") : QColor("#f2f2f2"));
    }
  p.restore();
}

bool write_sheet(const QString& title, const QStringList& files, const QString& out_path) {
  // Rounds up, so 7 files take (7 + 5) / 6 = 2 rows. With no files the sheet is just its header
  // and a gap.
  const int rows = (int(files.size()) + COLUMNS - 1) / COLUMNS;
  const int header = 44;
  QImage sheet(COLUMNS * (CELL + GAP) + GAP, header + rows * (CELL + LABEL + GAP) + GAP,
               QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor("#fbf7ea"));
  QPainter p(&sheet);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  QFont font("DejaVu Sans");
  font.setPixelSize(20);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor("#3d3a2c"));
  p.drawText(QRect(GAP, 0, sheet.width(), header), Qt::AlignVCenter, title);
  font.setPixelSize(12);
  font.setBold(false);
  p.setFont(font);
  const QString root = QDir(art::repo_root()).absolutePath();
  for (int i = 0; i < files.size(); ++i) {
    const int x = GAP + (i % COLUMNS) * (CELL + GAP);
    const int y = header + (i / COLUMNS) * (CELL + LABEL + GAP);
    const QRect cell(x, y, CELL, CELL);
    draw_checkerboard(p, cell);
    const QImage image = load_picture(files[i]);
    QString label = QFileInfo(files[i]).absoluteFilePath();
    // Shortens the label to a path inside the repository; the extra 1 drops the slash. Files
    // elsewhere keep their full path.
    if (label.startsWith(root)) label = label.mid(root.size() + 1);
    // A picture that fails to load gets a red cell and does not stop the sheet.
    if (image.isNull()) {
      p.fillRect(cell, QColor(255, 0, 0, 90));
      label += "\nUNREADABLE";
    } else {
      QSize size = image.size();
      // Leaves at least 4 pixels of checkerboard around the picture. Small ones grow: 32 by 16 is
      // drawn as 232 by 116.
      size.scale(CELL - 8, CELL - 8, Qt::KeepAspectRatio);
      const QRect target(QPoint(x + (CELL - size.width()) / 2, y + (CELL - size.height()) / 2), size);
      p.drawImage(target, image);
      label += QString("\n%1 × %2").arg(image.width()).arg(image.height());
    }
    p.setPen(QColor("#3d3a2c"));
    p.drawText(QRect(x, y + CELL + 2, CELL, LABEL - 2),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, label);
  }
  // Painting must end before the image is saved.
  p.end();
  QDir().mkpath(QFileInfo(out_path).absolutePath());
  return sheet.save(out_path);
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs this object before fonts can be used, even when drawing into an image.
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.isEmpty()) {
    std::fprintf(stderr, "usage: art_contact_sheet OUT_DIR [--name NAME FILE...]\n");
    return 2;
  }
  const QString out_dir = args[0];
  // Makes one sheet from the files listed, without splitting it into pages; the name serves as
  // title and as file name.
  if (args.size() > 2 && args[1] == "--name") {
    const QStringList files = args.mid(3);
    return write_sheet(args[2], files, out_dir + "/" + args[2] + ".png") ? 0 : 1;
  }
  const QString assets = art::repo_root() + "/assets";
  QMap<QString, QStringList> folders;
  const QStringList roots = {assets, art::repo_root() + "/minigames/forest_runner/assets"};
  for (const QString& root : roots) {
    QDirIterator it(root, {"*.png", "*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      // Pictures are grouped by the folder directly holding them, so subfolders get sheets of
      // their own.
      folders[QFileInfo(file).absolutePath()].append(file);
    }
  }
  int written = 0;
  for (auto it = folders.begin(); it != folders.end(); ++it) {
    QStringList files = it.value();
    // The directory iterator promises no order; sorting keeps cells and pages in place from run to
    // run.
    std::sort(files.begin(), files.end());
    QString name = QDir(art::repo_root()).relativeFilePath(it.key());
    // Slashes would create folders, so "assets/ui" is written as "assets_ui.png".
    const QString stem = QString(name).replace('/', '_');
    // 36 files fill six rows. A folder with 80 gives pages of 36, 36 and 8, named -1 to -3; up to
    // 36 files there is no suffix.
    for (int start = 0, page = 1; start < files.size(); start += 36, ++page) {
      const QString suffix = files.size() > 36 ? QString("-%1").arg(page) : QString();
      // The first sheet that cannot be written ends the run with exit code 1; sheets written
      // before it stay.
      if (!write_sheet(name + suffix, files.mid(start, 36), out_dir + "/" + stem + suffix + ".png")) return 1;
      ++written;
    }
  }
  std::printf("%d sheets in %s\n", written, qPrintable(out_dir));
  return 0;
}
