/*
 * Chooses between a text and its English neighbour in a JSON object by deriving the neighbour's
 * key. One flag for the whole process steers the lookups, so texts picked earlier stay as they
 * were when the language changes.
 */
#include "engine/data_text.h"

#include <QJsonArray>

namespace {
bool& english_flag() {
  static bool english = false;
  return english;
}

QStringList strings(const QJsonValue& value) {
  QStringList out;
  for (const QJsonValue& item : value.toArray()) out.append(item.toString());
  return out;
}
}  // namespace

QString DataText::english_key(const QString& key) {
  if (key.endsWith(QLatin1String("_ru"))) return key.chopped(3) + QLatin1String("_en");
  const qsizetype mark = key.indexOf(QLatin1String("_ru_"));
  if (mark >= 0) return QString(key).replace(mark, 4, QLatin1String("_en_"));
  return key + QLatin1String("_en");
}

QString DataText::pick(const QJsonObject& object, const QString& key, const QString& fallback) {
  if (english()) {
    // A missing, empty or non-string English value comes out empty here and falls through to the
    // text under the plain key.
    const QString english = object.value(english_key(key)).toString();
    if (!english.isEmpty()) return english;
  }
  return object.value(key).toString(fallback);
}

QStringList DataText::pick_list(const QJsonObject& object, const QString& key) {
  const QStringList own = strings(object.value(key));
  if (english()) {
    const QStringList english = strings(object.value(english_key(key)));
    if (english.size() == own.size()) return english;
  }
  return own;
}

bool DataText::english() { return english_flag(); }

// Any code other than "en" switches English off, which is also the state at startup.
void DataText::set_language(const QString& code) { english_flag() = code == QLatin1String("en"); }
