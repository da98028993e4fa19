/*
 * Looks up, prints and builds dictionaries whose keys are whole numbers or texts.
 */
#include "engine/settings_dict.h"

QVariant SettingsDict::value(const Key& key, const QVariant& fallback) const {
  const auto it = entries.find(key);
  return it == entries.end() ? fallback : it->second;
}

// The number 3 and the text "3" both give "3", so the result no longer shows the kind of key.
QString SettingsDict::key_text(const Key& key) {
  if (const auto* n = std::get_if<qint64>(&key)) return QString::number(*n);
  return std::get<QString>(key);
}

SettingsDict SettingsDict::from_map(const QVariantMap& map) {
  SettingsDict d;
  for (auto it = map.begin(); it != map.end(); ++it) d.insert(it.key(), it.value());
  return d;
}
