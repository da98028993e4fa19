#pragma once
// How well a search level hides its animals: for every animal, the share of its picture's
// pixels that lie under a front cover (a decoration of any layer but "back"). Pictures are
// placed as the screen places them (an animal kept in proportion and centred in its box,
// a cover fitted into its box, both mirrored and turned about their centres); the sway,
// and animals standing in front of one another, are left out. Runs without a window.

#include <QJsonObject>
#include <QList>
#include <QString>

class SearchCoverMeasure {
 public:
  // Each animal at least a quarter hidden, and never more than three quarters.
  static constexpr double LEAST_HIDDEN = 0.25;
  static constexpr double MOST_HIDDEN = 0.75;

  struct Share {
    QString id;
    double hidden = 0.0;  // 0..1; 0 as well for an animal whose picture is missing
    int pixels = 0;       // the animal's pixels measured (0: no picture)
  };

  // `scale` is pixels per stage unit of the measuring canvas.
  static QList<Share> measure(const QJsonObject& level, double scale = 0.5);
};
