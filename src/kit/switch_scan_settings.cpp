/*
 * Reads and writes the scan's two values through a SettingsFile; the interval is brought into
 * range on loading but stored as it stands.
 */
#include "kit/switch_scan_settings.h"

#include <QDir>
#include <algorithm>

#include "engine/settings_file.h"

namespace {
constexpr const char* SECTION = "switch_scan";
}

double SwitchScanSettings::sane_interval(double seconds) {
  // Written as a negation so that NaN, which fails every comparison, also gets the default.
  if (!(seconds > 0)) return DEFAULT_INTERVAL;
  // An interval of 0.2 becomes 0.5, and 60 becomes 10.
  return std::clamp(seconds, SHORTEST_INTERVAL, LONGEST_INTERVAL);
}

SwitchScanSettings SwitchScanSettings::load(const QString& user_dir) {
  SwitchScanSettings out;
  SettingsFile file;
  if (!file.load(QDir(user_dir).filePath(FILE_NAME))) return out;
  out.on = file.value(SECTION, "on", false).toBool();
  out.interval = sane_interval(file.value(SECTION, "interval", DEFAULT_INTERVAL).toDouble());
  return out;
}

bool SwitchScanSettings::save(const QString& user_dir) const {
  SettingsFile file;
  const QString path = QDir(user_dir).filePath(FILE_NAME);
  file.load(path);
  file.set_value(SECTION, "on", on);
  file.set_value(SECTION, "interval", interval);
  return file.save(path);
}
