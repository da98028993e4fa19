#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <map>
#include <variant>

// A dictionary that keeps whole-number keys and text keys apart (3 and "3:16" can sit side
// by side), as the settings files need.
class SettingsDict {
 public:
  using Key = std::variant<qint64, QString>;
  using Map = std::map<Key, QVariant>;

  bool contains(const Key& key) const { return entries.count(key) > 0; }
  QVariant value(const Key& key, const QVariant& fallback = {}) const;
  void insert(const Key& key, const QVariant& value) { entries[key] = value; }
  int size() const { return int(entries.size()); }
  bool empty() const { return entries.empty(); }
  const Map& items() const { return entries; }
  Map::const_iterator begin() const { return entries.begin(); }
  Map::const_iterator end() const { return entries.end(); }
  bool operator==(const SettingsDict& other) const { return entries == other.entries; }

  static QString key_text(const Key& key);

  // Text-keyed maps (from JSON or code) become dictionaries with text keys.
  static SettingsDict from_map(const QVariantMap& map);

 private:
  Map entries;
};

Q_DECLARE_METATYPE(SettingsDict)
