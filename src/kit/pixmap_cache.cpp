/*
 * Serves decoded pictures from one process-wide hash, keyed by plain path or by path plus size,
 * mirroring or tint. Requests by path look in the hash first, then collect a prefetched read or
 * decode the file, and store the result through keep(), which evicts unused entries once the byte
 * count passes the budget. Worker threads touch only QImage; the conversion to QPixmap and the
 * unlocked store stay with the caller, so calls belong on the GUI thread.
 */
#include "kit/pixmap_cache.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <vector>

#include "engine/resources.h"

namespace {

struct Entry {
  QPixmap pixmap;
  quint64 used = 0;  // when last asked for, in asks
};

struct Store {
  QHash<QString, Entry> entries;
  qint64 budget = PixmapCache::DEFAULT_BUDGET;
  // Must equal the sum of bytes_of() over the entries: keep() adds to it and drop_unused()
  // subtracts.
  qint64 held = 0;
  quint64 asks = 0;
  QHash<QString, std::shared_future<QImage>> reading;  // prefetched, whole
};

Store& store() {
  static Store s;
  return s;
}

// Estimates the decoded size: 512 x 512 at 32 bits is 1,048,576 bytes, so 64 such pictures fill
// the default budget.
qint64 bytes_of(const QPixmap& pixmap) {
  return pixmap.isNull() ? 0 : qint64(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth() / 8);
}

// The pointer leads into the hash, so it holds only until the next insert or removal; callers
// finish with it before either happens.
const QPixmap* find(const QString& key) {
  Store& s = store();
  auto it = s.entries.find(key);
  if (it == s.entries.end()) return nullptr;
  it->used = ++s.asks;
  return &it->pixmap;
}

// The key must be absent, which callers check with find(): replacing an entry would count bytes
// twice in `held`. The caller's pixmap still shares its data during trim(), so the new entry
// cannot be evicted here, even when it alone exceeds the budget.
QPixmap keep(const QString& key, const QPixmap& pixmap) {
  Store& s = store();
  s.entries.insert(key, Entry{pixmap, ++s.asks});
  s.held += bytes_of(pixmap);
  if (s.held > s.budget) PixmapCache::trim();
  return pixmap;
}

QImage read(const QString& packaged_path, const QSize& shown) {
  if (packaged_path.isEmpty()) return {};
  QImageReader reader(Resources::path(packaged_path));
  if (shown.isValid() && !shown.isEmpty()) {
    const QSize full = reader.size();
    // Only ever shrinks: a 1200 x 800 file asked for at 320 x 320 decodes to 320 x 213, while a
    // smaller one keeps its own size.
    if (full.isValid() && (full.width() > shown.width() || full.height() > shown.height()))
      reader.setScaledSize(full.scaled(shown, Qt::KeepAspectRatio));
  }
  return reader.read();
}

// The cache's own copy is the only one left when nothing else shows the picture.
bool unused(const Entry& e) { return e.pixmap.isNull() || e.pixmap.isDetached(); }

void drop_unused(qint64 down_to) {
  Store& s = store();
  std::vector<std::pair<quint64, QString>> candidates;
  // Null entries are left out: they weigh nothing, and dropping them would forget that a file
  // failed to load.
  for (auto it = s.entries.cbegin(); it != s.entries.cend(); ++it)
    if (!it->pixmap.isNull() && unused(*it)) candidates.emplace_back(it->used, it.key());
  std::sort(candidates.begin(), candidates.end());
  for (const auto& [used, key] : candidates) {
    if (s.held <= down_to) break;
    s.held -= bytes_of(s.entries.value(key).pixmap);
    s.entries.remove(key);
  }
}

}  // namespace

QPixmap PixmapCache::get(const QString& packaged_path) {
  if (const QPixmap* p = find(packaged_path)) return *p;
  Store& s = store();
  if (const auto it = s.reading.find(packaged_path); it != s.reading.end()) {
    const QImage image = it->get();
    s.reading.erase(it);
    return keep(packaged_path, QPixmap::fromImage(image));
  }
  return keep(packaged_path, QPixmap::fromImage(read(packaged_path, QSize())));
}

namespace {
// The readers use the application's image plug-ins: a read still under way when the
// application object goes (a short run, a test) must end first.
void finish_reading() {
  for (const auto& reading : std::as_const(store().reading)) reading.wait();
  store().reading.clear();
}
}  // namespace

void PixmapCache::prefetch(const QStringList& packaged_paths) {
  static const bool waits_at_exit = (qAddPostRoutine(finish_reading), true);
  Q_UNUSED(waits_at_exit);
  Store& s = store();
  for (const QString& path : packaged_paths) {
    if (s.reading.contains(path) || find(path)) continue;
    // The path is resolved here, so the worker captures only a string and never touches the store.
    const QString file = Resources::path(path);
    s.reading.insert(path,
                     std::async(std::launch::async, [file] { return QImageReader(file).read(); }).share());
  }
}

// Also true for a path never prefetched or already collected: it means get() has no background
// read to wait for, not that the picture is cached.
bool PixmapCache::ready(const QString& packaged_path) {
  const auto it = store().reading.constFind(packaged_path);
  return it == store().reading.constEnd() ||
         it->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

QPixmap PixmapCache::get(const QString& packaged_path, const QSize& shown) {
  if (!shown.isValid() || shown.isEmpty()) return get(packaged_path);
  // Sizes are rounded up to steps of 64 pixels, so that nearby requests share a copy.
  const auto step = [](int v) { return (v + 63) / 64 * 64; };
  // A request for 200 x 90 becomes 256 x 128, while 64 stays 64.
  const QSize rounded(step(shown.width()), step(shown.height()));
  const QString key =
      QStringLiteral("%1@%2x%3").arg(packaged_path).arg(rounded.width()).arg(rounded.height());
  if (const QPixmap* p = find(key)) return *p;
  if (store().reading.contains(packaged_path)) get(packaged_path);  // being read whole already
  if (const QPixmap* full = find(packaged_path)) {
    // Already decoded whole: scaling that copy is cheaper than reading the file again.
    if (full->isNull() || (full->width() <= rounded.width() && full->height() <= rounded.height()))
      return *full;
    return keep(key, full->scaled(rounded, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  const QImage image = read(packaged_path, rounded);
  // A failure is stored under the plain path, so a request at another size finds it above and
  // skips the file.
  if (image.isNull()) return keep(packaged_path, QPixmap());
  return keep(key, QPixmap::fromImage(image));
}

QPixmap PixmapCache::mirrored(const QString& packaged_path) {
  const QString key = QStringLiteral("mirrored:") + packaged_path;
  if (const QPixmap* p = find(key)) return *p;
  const QPixmap source = get(packaged_path);
  return keep(key, source.isNull() ? source : QPixmap::fromImage(source.toImage().mirrored(true, false)));
}

QPixmap PixmapCache::tinted(const QPixmap& picture, const QColor& colour) {
  if (picture.isNull()) return picture;
  QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // A colour that is partly transparent tints only partly: its channels move toward white.
  const double a = colour.alphaF();
  // Opaque white gives 256 and leaves a channel as it is; black at half alpha gives 128, so 200
  // becomes (200 * 128 + 128) >> 8 = 100.
  const auto factor = [a](double c) { return int(std::lround(256.0 * (1.0 - a + a * c))); };
  const int fr = factor(colour.redF()), fg = factor(colour.greenF()), fb = factor(colour.blueF());
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      // Premultiplied channels stay at or under alpha when multiplied by at most one.
      line[x] = qRgba((qRed(p) * fr + 128) >> 8, (qGreen(p) * fg + 128) >> 8, (qBlue(p) * fb + 128) >> 8,
                      qAlpha(p));
    }
  }
  QPixmap result = QPixmap::fromImage(image);
  result.setDevicePixelRatio(picture.devicePixelRatio());
  return result;
}

QPixmap PixmapCache::tinted(const QString& packaged_path, const QColor& colour) {
  const QString key = QStringLiteral("tinted:%1:%2").arg(colour.name(QColor::HexArgb), packaged_path);
  if (const QPixmap* p = find(key)) return *p;
  return keep(key, tinted(get(packaged_path), colour));
}

void PixmapCache::set_budget(qint64 bytes) {
  store().budget = std::max<qint64>(0, bytes);
  trim();
}

qint64 PixmapCache::budget() { return store().budget; }

qint64 PixmapCache::held_bytes() { return store().held; }

void PixmapCache::trim() { drop_unused(store().budget); }

void PixmapCache::release_unused() { drop_unused(0); }
