#pragma once
// A puppet file: the runs of the painted page's pixels that are the animal ("actor") and the
// still part behind it ("prop"), each a flat list of (first column, count, row) triples.
// A damaged file is told apart from a sound one, so the page can be shown still instead of
// an empty meadow.

#include <QByteArray>
#include <QJsonArray>
#include <QSize>
#include <QString>

struct PuppetMask {
  // Fewer pixels than this are no animal to bend (every shipped one has over 150,000).
  static constexpr int MIN_ACTOR_PIXELS = 2000;

  QJsonArray actor;
  QJsonArray prop;      // empty when absent or damaged
  QString damage;       // why the animal cannot move; empty when it can
  QString prop_damage;  // why the prop was left out; empty when it is sound or absent

  bool moves() const { return damage.isEmpty(); }

  // Reads a packaged puppet file for a page of `page` pixels; never fails, logs the damage.
  static PuppetMask read(const QString& path, const QSize& page);
  // The same from the file's bytes, without logging.
  static PuppetMask parse(const QByteArray& bytes, const QSize& page);
  // Why `runs` do not fit a page of `page` pixels; empty when every triple does. `pixels`
  // receives the number of pixels they cover.
  static QString runs_damage(const QJsonArray& runs, const QSize& page, qint64* pixels = nullptr);
};
