#pragma once

#include <QString>

// The one-switch scan as the grown-ups set it: off unless switched on, stepping every
// `interval` seconds. Kept in `access_settings.cfg` of the user-data folder; the launch
// switches `--scan` and `--scan-interval=S` change it for one run without storing it.
struct SwitchScanSettings {
  static constexpr double DEFAULT_INTERVAL = 1.5;
  static constexpr double SHORTEST_INTERVAL = 0.5;
  static constexpr double LONGEST_INTERVAL = 10.0;
  static constexpr const char* FILE_NAME = "access_settings.cfg";

  bool on = false;
  double interval = DEFAULT_INTERVAL;

  static SwitchScanSettings load(const QString& user_dir);
  bool save(const QString& user_dir) const;
  // An interval a child can follow: kept between the shortest and the longest.
  static double sane_interval(double seconds);
};
