// Every Russian text of the data files has its English beside it, and the app reads the one
// of its language.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "cyrillic.h"
#include "engine/data_text.h"
#include "engine/json_file.h"

namespace {

// Matches the mark at the end (task_en) or inside (name_en_acc), always with its underscore, so a
// key such as "end" is not taken for English.
bool is_english_key(const QString& key) { return key.endsWith("_en") || key.contains("_en_"); }

// One Cyrillic string is enough to make the whole list Russian. Only direct items count; strings
// inside nested lists or objects are left to check().
bool has_russian_strings(const QJsonArray& list) {
  return std::any_of(list.begin(), list.end(), [](const QJsonValue& v) { return v.isString() && has_cyrillic(v.toString()); });
}

// Declared ahead because check() and check_object() call each other while walking down the
// document.
void check(const QJsonValue& value, const QString& where, QStringList& faults);

void check_object(const QJsonObject& object, const QString& where, QStringList& faults) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    const QString key = it.key();
    const QString at = where + "." + key;
    // Must come first: an English key has no partner to look for, it only has to be free of
    // Cyrillic.
    if (is_english_key(key)) {
      const QJsonValue english = it.value();
      // A list is written out as one line of JSON so that a single search covers all its items.
      const QString shown = english.isArray() ? QJsonDocument(english.toArray()).toJson(QJsonDocument::Compact)
                                              : english.toString();
      if (has_cyrillic(shown)) faults << at + ": Cyrillic in English: " + shown;
      continue;
    }
    // A missing partner gives an undefined value, which reads as an empty string or an empty list
    // and so fails the checks below.
    const QJsonValue english = object.value(DataText::english_key(key));
    if (it.value().isString() && has_cyrillic(it.value().toString())) {
      if (english.toString().trimmed().isEmpty())
        faults << at + ": no " + DataText::english_key(key) + " beside \"" + it.value().toString() + "\"";
    } else if (it.value().isArray() && has_russian_strings(it.value().toArray())) {
      // Equal length lets each item pair with its translation by position. A Russian list has at
      // least one item, so a missing partner, with length 0, is always reported.
      if (english.toArray().size() != it.value().toArray().size())
        faults << at + ": no list " + DataText::english_key(key) + " of the same length beside it";
    } else {
      check(it.value(), at, faults);
    }
  }
}

// Plain values end the walk here. The place grows on the way down, for example .levels, then
// .levels[0], then .levels[0].task.
void check(const QJsonValue& value, const QString& where, QStringList& faults) {
  if (value.isObject()) {
    check_object(value.toObject(), where, faults);
  } else if (value.isArray()) {
    const QJsonArray list = value.toArray();
    for (int i = 0; i < list.size(); ++i) {
      // Russian lists under a key are settled in check_object, so this meets strings in a
      // top-level list or in a list within a list. Such a string has no key of its own that could
      // carry an English partner.
      if (list[i].isString() && has_cyrillic(list[i].toString()))
        faults << QString("%1[%2]: a Russian text in a list of things: \"%3\"").arg(where).arg(i).arg(list[i].toString());
      else
        check(list[i], QString("%1[%2]").arg(where).arg(i), faults);
    }
  }
}

}  // namespace

class TestDataEnglish : public QObject {
  Q_OBJECT

 private slots:
  // Pins down the naming rule check_object relies on: a _ru mark is swapped for _en where it
  // stands, and a key without the mark gets _en at its end.
  void english_keys_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");
    QTest::newRow("plain") << "task" << "task_en";
    QTest::newRow("marked Russian") << "name_ru" << "name_en";
    QTest::newRow("marked inside") << "name_ru_acc" << "name_en_acc";
    QTest::newRow("ru only inside a word") << "rules" << "rules_en";
  }
  void english_keys() {
    QFETCH(QString, key);
    QFETCH(QString, english);
    QCOMPARE(DataText::english_key(key), english);
  }

  void the_language_picks_the_text() {
    // "hint" has no English at all and "bad" has an empty English list, to try both ways back to
    // the Russian.
    const QJsonObject level = QJsonDocument::fromJson(R"({"task": "Найди лису", "task_en": "Find the fox",
      "hint": "Подсказка", "names": ["Лиса", "Ёж"], "names_en": ["Fox", "Hedgehog"], "bad": ["Лиса"], "bad_en": []})")
                                  .object();
    DataText::set_language("ru");
    QCOMPARE(DataText::pick(level, "task"), QString("Найди лису"));
    QCOMPARE(DataText::pick_list(level, "names"), (QStringList{"Лиса", "Ёж"}));
    DataText::set_language("en");
    QCOMPARE(DataText::pick(level, "task"), QString("Find the fox"));
    QCOMPARE(DataText::pick_list(level, "names"), (QStringList{"Fox", "Hedgehog"}));
    // Without its English a text still reads, rather than going blank.
    QCOMPARE(DataText::pick(level, "hint"), QString("Подсказка"));
    QCOMPARE(DataText::pick(level, "missing", "fallback"), QString("fallback"));
    QCOMPARE(DataText::pick_list(level, "bad"), QStringList{"Лиса"});
    // The chosen language outlives this slot, so it is set back for whatever runs next.
    DataText::set_language("ru");
  }

  void every_russian_text_has_its_english_data() {
    QTest::addColumn<QString>("file");
    const QDir data(QString(ZELVORY_SOURCE_DIR) + "/data");
    for (const QString& name : data.entryList({"*.json"}, QDir::Files, QDir::Name))
      QTest::newRow(qPrintable(name)) << data.filePath(name);
  }
  void every_russian_text_has_its_english() {
    QFETCH(QString, file);
    const JsonFile json = JsonFile::read(file);
    QVERIFY2(json.ok(), qPrintable(file));
    QStringList faults;
    // A data file may hold a list or an object at the top; both are wrapped as a value so that one
    // walk serves them.
    check(json.document.isArray() ? QJsonValue(json.document.array()) : QJsonValue(json.object()), "", faults);
    // All faults are gathered before failing. The message counts every one but prints only the
    // first 40.
    QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 texts without English:\n  ").arg(faults.size()) +
                                          faults.mid(0, 40).join("\n  ")));
  }
};

QTEST_GUILESS_MAIN(TestDataEnglish)
#include "test_data_english.moc"
