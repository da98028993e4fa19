// Usage: art_coloring_pages --out REPO [--preview DIR] [NAME ...]
// Draws every coloring page (or those named) and writes, from the same labelled pixels,
// assets/coloring/pages/NAME.png, NAME-regions.png and NAME-regions.json, plus the puppet
// masks data/coloring_puppet_NAME.json of the first five pages.
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "pages.h"
#include "region_labeller.h"

namespace {

// What the living page cuts from each side of a page, as a share of its width.
constexpr double CUT_MARGIN = 0.08;

QImage render(const PageDrawing& page, LineArt::Pass pass) {
  QImage image(page.size, QImage::Format_ARGB32);
  image.fill(pass == LineArt::Pass::Page ? Qt::white : Qt::black);
  {
    LineArt art(image, pass);
    if (page.inset) {
      // The outer 8 % of columns each side, and an outline's width more.
      const double scale = (page.size.width() * (1 - 2 * CUT_MARGIN) - 2 * LineArt::LINE) / page.size.width();
      const QPointF middle(page.size.width() / 2.0, page.size.height() / 2.0);
      art.place(QTransform::fromTranslate(middle.x(), middle.y()).scale(scale, scale).translate(-middle.x(), -middle.y()));
    }
    page.draw(art);
  }
  return image;
}

QByteArray triples(const std::vector<int>& values) {
  QByteArray text = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) text += (i % 3 == 0) ? ",\n  " : ",";
    text += QByteArray::number(values[i]);
  }
  return text + "]";
}

bool write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(bytes) == bytes.size();
}

// Every region in its own colour, for review: a patch left white would be unpaintable.
void save_preview(const PageRegions& regions, const QString& path) {
  QImage image = regions.page.copy();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (const int id = regions.ids[size_t(y) * image.width() + x])
        image.setPixel(x, y, QColor::fromHsv((id * 67) % 360, 90 + (id * 37) % 120, 230).rgb());
  image.save(path);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  QString out = ".";
  const int at = args.indexOf("--out");
  if (at >= 0 && at + 1 < args.size()) {
    out = args.at(at + 1);
    args.remove(at, 2);
  }
  std::vector<PageDrawing> pages = puppet_pages();
  for (PageDrawing& page : friend_pages()) pages.push_back(std::move(page));

  QString preview;
  const int p = args.indexOf("--preview");
  if (p >= 0 && p + 1 < args.size()) {
    preview = args.at(p + 1);
    args.remove(p, 2);
  }
  QDir(out).mkpath("assets/coloring/pages");
  int failures = 0;
  for (const PageDrawing& page : pages) {
    if (!args.isEmpty() && !args.contains(page.name)) continue;
    const PageRegions regions = RegionLabeller::label(render(page, LineArt::Pass::Page));
    const QString base = out + "/assets/coloring/pages/" + page.name;
    bool ok = regions.page.convertToFormat(QImage::Format_RGB888).save(base + ".png");
    ok = regions.map.convertToFormat(QImage::Format_RGB888).save(base + "-regions.png") && ok;
    ok = write(base + "-regions.json", RegionLabeller::run_file(regions)) && ok;
    if (!preview.isEmpty()) save_preview(regions, preview + "/" + page.name + ".png");
    if (page.puppet) {
      const QImage actor = render(page, LineArt::Pass::Actor);
      const QImage prop = render(page, LineArt::Pass::Prop);
      const QByteArray mask = "{\"actor\": " + triples(RegionLabeller::mask_runs(actor)) +
                              ",\n\"prop\": " + triples(RegionLabeller::mask_runs(prop, &actor)) + "}\n";
      ok = write(out + "/data/coloring_puppet_" + page.name + ".json", mask) && ok;
    }
    int smallest = 1 << 30;
    for (size_t id = 1; id < regions.areas.size(); ++id) smallest = std::min(smallest, regions.areas[id]);
    std::printf("%-12s %dx%d regions=%zu smallest=%d slivers_closed=%d%s\n", qPrintable(page.name),
                page.size.width(), page.size.height(), regions.areas.size() - 1, smallest,
                regions.slivers_closed, ok ? "" : " WRITE FAILED");
    if (!ok) ++failures;
  }
  return failures ? 1 : 0;
}
