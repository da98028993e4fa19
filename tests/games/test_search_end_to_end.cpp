#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/settings_file.h"

namespace {

// Runs the app with a QA script in its own user folder; returns what it printed.
QString run_app(const QTemporaryDir& dir, const QString& name, const QString& script_text, int* exit_code) {
  const QString script = dir.filePath(name + ".txt");
  QFile file(script);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the script");
  file.write(script_text.toUtf8());
  file.close();
  QProcess app;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("ZELVORY_USER_DIR", dir.filePath("user"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("ZELVORY_RESOURCES", ZELVORY_SOURCE_DIR);
  app.setProcessEnvironment(env);
  // The offscreen screen is 800 x 600; a window inside it gets every touch.
  app.start(ZELVORY_BINARY, {"--qa-script=" + script, "--window-size=800x450"});
  if (!app.waitForFinished(90000)) qFatal("the app did not finish");
  *exit_code = app.exitCode();
  return QString::fromUtf8(app.readAllStandardOutput());
}

QStringList first_level_targets() {
  QFile file(QString(ZELVORY_SOURCE_DIR) + "/data/levels.json");
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QJsonObject first = QJsonDocument::fromJson(file.readAll()).object().value("levels").toArray().at(0).toObject();
  QStringList ids;
  for (const QJsonValue& animal : first.value("animals").toArray())
    if (animal.toObject().value("target").toBool(true)) ids.append(animal.toObject().value("id").toString());
  return ids;
}

}  // namespace

class TestSearchEndToEnd : public QObject {
  Q_OBJECT
private slots:
  void a_child_finds_every_animal_of_level_one_and_level_two_opens_after_a_restart() {
    const QStringList targets = first_level_targets();
    QVERIFY(!targets.isEmpty());
    QTemporaryDir dir;
    const QString capture = dir.filePath("complete.png");

    QString script = "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
                     "press Play_search\nwait 0.5\nexpect-screen scenes/main\n"
                     "press IntroStart\nwait 0.3\n";
    for (const QString& id : targets) script += "press Animal_" + id + "\nwait 0.3\n";
    script += "wait 1.0\ncapture " + capture + "\ndump " + dir.filePath("complete.json") + "\n";
    int code = -1;
    QString out = run_app(dir, "first", script, &code);
    QVERIFY2(code == 0, qPrintable(out));
    QVERIFY(out.contains("QA_SCRIPT_DONE"));
    QVERIFY(QFile::exists(capture));
    QFile dump(dir.filePath("complete.json"));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QString shown = QString::fromUtf8(dump.readAll());
    QVERIFY2(shown.contains("Все нашлись!"), "the completion card is up");
    QVERIFY(shown.contains("Следующий уровень  ›"));

    SettingsFile progress;
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    QCOMPARE(progress.value("progress", "search").toList(), QVariantList{1});
    QCOMPARE(progress.value("navigation", "last_game").toString(), QString("search"));

    // A new start: the card's Play opens the next open level, which is level 2.
    out = run_app(dir, "second",
                  "wait 0.8\npress PlayButton\nwait 0.8\npress Play_search\nwait 0.5\n"
                  "expect-screen scenes/main\ndump " + dir.filePath("second.json") + "\n",
                  &code);
    QVERIFY2(code == 0, qPrintable(out));
    QFile second(dir.filePath("second.json"));
    QVERIFY(second.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(second.readAll()).contains("УРОВЕНЬ 2"));
  }

  void the_capture_switch_saves_the_started_level_and_quits() {
    QTemporaryDir dir;
    const QString capture = dir.filePath("level5.png");
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZELVORY_USER_DIR", dir.filePath("user"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZELVORY_RESOURCES", ZELVORY_SOURCE_DIR);
    app.setProcessEnvironment(env);
    app.start(ZELVORY_BINARY, {"--game=search", "--level=5", "--skip-intro", "--capture=" + capture});
    QVERIFY(app.waitForFinished(60000));
    const QString out = QString::fromUtf8(app.readAllStandardOutput());
    QVERIFY2(out.contains("CAPTURE_RESULT=0 PATH=" + capture), qPrintable(out));
    QCOMPARE(app.exitCode(), 0);
    QCOMPARE(QImage(capture).size(), QSize(1280, 720));
  }
};

QTEST_MAIN(TestSearchEndToEnd)
#include "test_search_end_to_end.moc"
