/*
 * Turns a level record and its saved colours into a finished page picture. render_page() takes the
 * decoded page and its runs from a small cache, writes the region colours into the pixels, then
 * has _apply_decoration() blend stickers and pattern on top; actor_image() instead clears the
 * paper out of a page. Decorations are placed through page_factor(), page_offset() and
 * page_pixel(), which map stage units to page pixels. The pixel loops assume four bytes per pixel
 * in RGBA8888 order, so a picture must have that format before it reaches them.
 */
#include "games/coloring/coloring_artwork.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>
#include <list>
#include <utility>

#include "engine/app.h"
#include "engine/resources.h"
#include "games/coloring/lanczos_resampler.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/world_state.h"

namespace {

// Accepts a stored QColor or a text such as "#f3c14b"; colour names like "red" and other types
// give an invalid colour, which callers test with isValid().
QColor colour_of(const QVariant& value) {
  if (value.typeId() == QMetaType::QColor) return value.value<QColor>();
  if (value.typeId() == QMetaType::QString) {
    const QString text = value.toString().trimmed();
    if (text.startsWith('#') && QColor::isValidColorName(text)) return QColor::fromString(text);
  }
  return {};
}

// Straight-alpha "source over" of one RGBA8888 pixel.
void blend_over(uchar* d, const uchar* s) {
  const int sa = s[3];
  // Also keeps out_a above zero for the division below.
  if (sa == 0) return;
  if (sa == 255) {
    d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = 255;
    return;
  }
  const int da = d[3];
  const int keep = da * (255 - sa);   // the page's share, times 255
  // For alpha 102 over an opaque pixel, keep is 255 × 153 = 39015 and out_a is 26010 + 39015 =
  // 65025; a channel of 200 over 100 becomes 140, and the alpha stays 255.
  const int out_a = sa * 255 + keep;  // times 255
  for (int c = 0; c < 3; ++c) d[c] = uchar((s[c] * sa * 255 + d[c] * keep + out_a / 2) / out_a);
  d[3] = uchar((out_a + 127) / 255);
}

// Runs are triples of first column, last column (inclusive) and row; an incomplete triple at the
// end is ignored. Pixels are overwritten as opaque, whatever alpha `color` has.
void paint_runs(QImage& image, const QJsonArray& runs, QColor color) {
  const uchar r = uchar(color.red()), g = uchar(color.green()), b = uchar(color.blue());
  const int w = image.width(), h = image.height();
  for (qsizetype i = 0; i + 2 < runs.size(); i += 3) {
    // A value that is not a number reads as -1 here and is skipped; for the last column, -1 leaves
    // the loop below empty.
    const int y = runs[i + 2].toInt(-1);
    if (y < 0 || y >= h) continue;
    const int first = std::max(0, runs[i].toInt(0)), last = std::min(w - 1, runs[i + 1].toInt(-1));
    uchar* p = image.scanLine(y) + first * 4;
    for (int x = first; x <= last; ++x, p += 4) p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
  }
}

// Packaged pictures never change while the app runs, so the last few decoded pages (with
// their runs) and resized stickers are kept: the album, the meadow and the camera frame ask
// for the same ones again and again. Small, so a phone's memory is not spent on them.
template <typename Value>
class RecentCache {
 public:
  explicit RecentCache(std::size_t capacity) : capacity(capacity) {}
  const Value* find(const QString& key) {
    for (auto it = entries.begin(); it != entries.end(); ++it)
      if (it->first == key) {
        // Moves the hit to the front without copying it. List nodes stay where they are in memory,
        // so pointers handed out earlier remain valid until their entry is dropped.
        entries.splice(entries.begin(), entries, it);
        return &entries.front().second;
      }
    return nullptr;
  }
  // Does not look for an existing key, so call it only after find() has missed. The reference
  // lasts until later puts push the entry out.
  const Value& put(const QString& key, Value value) {
    entries.emplace_front(key, std::move(value));
    if (entries.size() > capacity) entries.pop_back();
    return entries.front().second;
  }

 private:
  std::size_t capacity;
  std::list<std::pair<QString, Value>> entries;
};

struct PageSource {
  QImage picture;  // RGBA8888, uncoloured
  // Stays false when the run file cannot be opened or is not a JSON object; render_page() then
  // returns the bare page.
  bool has_runs = false;
  QJsonObject regions;
};

constexpr std::size_t PAGES_KEPT = 4;      // 3.2 MB each for a 900 x 900 page
constexpr std::size_t STICKERS_KEPT = 24;  // about 100 KB each

// The reference points into the cache, so use it before asking for other pages. A picture that
// failed to load is remembered as well and is not tried again while its entry is kept.
const PageSource& page_source(const QString& texture) {
  static RecentCache<PageSource> cache(PAGES_KEPT);
  const QString file_path = Resources::path(texture);
  if (const PageSource* kept = cache.find(file_path)) return *kept;
  PageSource source;
  source.picture = QImage(file_path);
  if (!source.picture.isNull()) source.picture = source.picture.convertToFormat(QImage::Format_RGBA8888);
  QFile file(Resources::path(ColoringArtwork::runs_path(texture)));
  if (file.open(QIODevice::ReadOnly)) {
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    source.has_runs = document.isObject();
    source.regions = document.object().value("regions").toObject();
  }
  return cache.put(file_path, std::move(source));
}

// The sticker at `path` resized by `factor` of the page (a null picture when it cannot be loaded).
QImage sticker_picture(const QString& path, double factor) {
  static RecentCache<QImage> cache(STICKERS_KEPT);
  const QString file_path = Resources::path(path);
  // The factor belongs in the key because the same sticker needs a different pixel size on a page
  // of another size.
  const QString key = file_path + QLatin1Char('@') + QString::number(factor, 'g', 10);
  if (const QImage* kept = cache.find(key)) return *kept;
  QImage picture(file_path);
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) return cache.put(key, QImage());
  // The box is in stage units, and dividing by `factor` turns it into page pixels: on a 900 x 900
  // page the factor is about 0.687, so a square sticker comes out 167 pixels wide.
  const double scale = std::min(ColoringArtwork::STICKER_BOX / picture.width(),
                                ColoringArtwork::STICKER_BOX / picture.height()) /
                       factor;
  const QSize scaled(std::max(1, int(std::lround(picture.width() * scale))),
                     std::max(1, int(std::lround(picture.height() * scale))));
  return cache.put(key, LanczosResampler::resized(picture, scaled));
}

}  // namespace

// Stage units per page pixel, the smaller ratio so the whole page fits: 900 x 900 gives 618 / 900.
// An empty size gives 1.0, which keeps the division in page_pixel() defined.
double ColoringArtwork::page_factor(QSize size) {
  if (size.isEmpty()) return 1.0;
  return std::min(PAGE_AREA.width() / size.width(), PAGE_AREA.height() / size.height());
}

// Centres the scaled page in PAGE_AREA: for 900 x 900 the spare width is 480, so the page starts
// at (282, 170).
QPointF ColoringArtwork::page_offset(QSize size) {
  const double factor = page_factor(size);
  return PAGE_AREA.topLeft() +
         (QPointF(PAGE_AREA.width(), PAGE_AREA.height()) - QPointF(size.width(), size.height()) * factor) / 2;
}

// For that page, stage point (400, 300) is pixel (171, 189). Cutting toward zero also puts a point
// less than one pixel outside the left or top edge on pixel 0.
QPoint ColoringArtwork::page_pixel(QPointF stage, QSize size) {
  const QPointF p = (stage - page_offset(size)) / page_factor(size);
  return QPoint(int(std::trunc(p.x())), int(std::trunc(p.y())));
}

QString ColoringArtwork::runs_path(const QString& texture) {
  QString base = texture;
  if (base.endsWith(".png")) base.chop(4);
  return base + "-regions.json";
}

void ColoringArtwork::blend_pixel(QImage& image, int x, int y, QColor color, int alpha) {
  // Marks near the border may reach past the picture, so their outside pixels are dropped here.
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
  const uchar s[4] = {uchar(color.red()), uchar(color.green()), uchar(color.blue()), uchar(alpha)};
  blend_over(image.scanLine(y) + x * 4, s);
}

QImage ColoringArtwork::render_page(const QJsonObject& level, const SettingsDict& colors,
                                    const WorldState* journey) {
  const PageSource& source = page_source(level.value("texture").toString());
  // Shares its pixels with the cached page until the first write, when QImage detaches; the cached
  // original stays uncoloured.
  QImage image = source.picture;
  if (image.isNull() || !source.has_runs) return image;
  const QJsonObject& regions = source.regions;

  for (const auto& [key, value] : colors) {
    const QColor color = colour_of(value);
    if (!color.isValid()) continue;
    const QJsonValue runs = regions.value(SettingsDict::key_text(key).trimmed());
    if (!runs.isArray()) continue;  // an id the page does not have paints nothing
    paint_runs(image, runs.toArray(), color);
  }
  // Comes after the colours, which are opaque and would cover the decorations.
  _apply_decoration(image, level.value("number").toInt(0), journey);
  return image;
}

QImage ColoringArtwork::render_page(App& app, const QJsonObject& level) {
  const int number = level.value("number").toInt(0);
  return render_page(level, app.progress().coloring_for_level(number), &app.journey());
}

void ColoringArtwork::_apply_decoration(QImage& image, int number, const WorldState* journey) {
  if (!journey || number <= 0 || image.isNull()) return;
  if (image.format() != QImage::Format_RGBA8888) image = image.convertToFormat(QImage::Format_RGBA8888);
  const QSize size = image.size();
  const double factor = page_factor(size);

  for (const WorldState::Sticker& sticker : journey->stickers.value(number)) {
    const QImage small = sticker_picture(sticker.path, factor);
    if (small.isNull()) continue;
    // A sticker's position is its top-left corner in stage units; the loops below clip whatever
    // hangs over the page edge. Later stickers cover earlier ones.
    const QPoint corner = page_pixel(sticker.position, size);
    for (int y = 0; y < small.height(); ++y) {
      const int py = corner.y() + y;
      if (py < 0 || py >= size.height()) continue;
      const uchar* s = small.constScanLine(y);
      uchar* d = image.scanLine(py);
      for (int x = 0; x < small.width(); ++x) {
        const int px = corner.x() + x;
        if (px >= 0 && px < size.width()) blend_over(d + px * 4, s + x * 4);
      }
    }
  }

  const QString pattern = journey->patterns.value(number);
  // Other pattern names draw nothing. The pattern comes after the stickers, so it tints them too.
  if (pattern != "dots" && pattern != "stripes") return;
  QColor color = colour_of(journey->accents.value(QString("pattern_color_%1").arg(number)));
  if (!color.isValid()) color = QColor(PATTERN_DEFAULT_COLOR);
  const int alpha = int(std::lround(PATTERN_OPACITY * 255));
  // Sizes are turned into page pixels: with factor 0.687, r is int(8.74) = 8 and band is max(2, 8
  // / 3) = 2.
  const int r = std::max(2, int(6 / factor));
  const int band = std::max(2, r / 3);
  for (int i = 0; i < PATTERN_MARKS; ++i) {
    // The 24 marks form 3 rows of 8, from (115, 220) to (955, 590), all within PAGE_AREA.
    const QPointF stage(115 + (i % PATTERN_COLUMNS) * 120, 220 + (i / PATTERN_COLUMNS) * 185);
    const QPoint centre = page_pixel(stage, size);
    for (int y = -r; y <= r; ++y)
      for (int x = -r; x <= r; ++x) {
        // Dots are filled discs of radius r. Stripes are short diagonals cut off by the square; a
        // band of 2 keeps x + y at -1, 0 or 1.
        const bool on = pattern == "dots" ? x * x + y * y <= r * r : std::abs(x + y) < band;
        if (on) blend_pixel(image, centre.x() + x, centre.y() + y, color, alpha);
      }
  }
}

QImage ColoringArtwork::actor_image(const QImage& source, const QImage& blank) {
  if (source.isNull()) return {};
  QImage image = source.convertToFormat(QImage::Format_RGBA8888);
  // A blank of another size cannot be compared pixel by pixel and is treated as if none was given.
  const QImage page = blank.size() == image.size() ? blank.convertToFormat(QImage::Format_RGBA8888) : QImage();
  const int w = image.width();
  // For a width of 640 the limits are 51.2 and 588.8, so columns 0 to 51 and 589 to 639 are
  // cleared.
  const double left = MARGIN * w, right = (1.0 - MARGIN) * w;
  // 0.94 × 255 is 239.7, so a pixel is pale when all three channels are 240 or more.
  const double paper = PAPER_LIMIT * 255;
  for (int y = 0; y < image.height(); ++y) {
    uchar* p = image.scanLine(y);
    const uchar* b = page.isNull() ? nullptr : page.constScanLine(y);
    for (int x = 0; x < w; ++x, p += 4) {
      const bool pale = p[0] > paper && p[1] > paper && p[2] > paper;
      const bool untouched = !b || (p[0] == b[4 * x] && p[1] == b[4 * x + 1] && p[2] == b[4 * x + 2]);
      if (x < left || x > right || (pale && untouched)) p[0] = p[1] = p[2] = p[3] = 0;
    }
  }
  return image;
}

QImage ColoringArtwork::blank_page(const QJsonObject& level) {
  return page_source(level.value("texture").toString()).picture;
}
