// In English the app shows and says nothing in Russian: every screen's dump and every line the
// voice takes up while it opens are free of Cyrillic letters. Control names are not texts: they
// stay the same in every language, so a script plays the game in either.
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include "app/qa_script.h"
#include "cyrillic.h"
#include "engine/screen_host.h"
#include "heard_recorder.h"
#include "screen_cases.h"
#include "test_app.h"

namespace {

void collect_russian(const QJsonValue& value, const QString& item, QStringList& out) {
  if (value.isString()) {
    if (has_cyrillic(value.toString())) out << item + ": " + value.toString();
  } else if (value.isArray()) {
    for (const QJsonValue& v : value.toArray()) collect_russian(v, item, out);
  } else if (value.isObject()) {
    const QJsonObject object = value.toObject();
    const QString name = object.value("name").toString();
    for (auto it = object.begin(); it != object.end(); ++it)
      if (it.key() != "name") collect_russian(it.value(), name.isEmpty() ? item : name, out);
  }
}

}  // namespace

class TestEnglishScreens : public QObject {
  Q_OBJECT

 private slots:
  void nothing_shown_or_heard_is_russian_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("presses");
    for (const ScreenCase& c : every_screen_case())
      QTest::addRow("%s", qPrintable(c.label))
          << c.screen << (c.arguments + QStringList{"--lang=en", "--window-size=1280x720", "--qa-no-save"})
          << c.presses;
  }

  void nothing_shown_or_heard_is_russian() {
    QFETCH(QString, screen);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, presses);
    TestApp app(arguments);
    app->start(false);
    app.show(screen);
    for (int k = 0; k < 150; ++k) app.advance(1.0 / 30);
    const QString missing = press_in_turn(app, presses);
    QVERIFY2(missing.isEmpty(), qPrintable("no control " + missing));
    QStringList russian;
    collect_russian(QaScript::dump_screen(app.app()), screen, russian);
    for (const QString& line : app.heard().voices())
      if (has_cyrillic(line)) russian << "heard: " + line;
    russian.removeDuplicates();
    QVERIFY2(russian.isEmpty(), qPrintable("\n  " + russian.join("\n  ")));
  }
};

QTEST_MAIN(TestEnglishScreens)
#include "test_english_screens.moc"
