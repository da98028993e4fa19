#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_file.h"

// Every script under tests/qa/keys plays a game's level with keys alone (or, with `--scan`
// among its arguments, with Space alone while the focus steps by itself), through the real
// binary. Its header names the launch arguments and the game whose level must then be
// recorded as won, level 1 unless a number follows (a form that first comes later):
//   # args: --game=puzzle --level=1
//   # wins: puzzle
//   # wins: trails 5
class TestKeyScripts : public QObject {
  Q_OBJECT

 private slots:
  void every_script_wins_its_level_data() {
    QTest::addColumn<QString>("path");
    const QDir folder(QString(ZELVORY_SOURCE_DIR) + "/tests/qa/keys");
    const QStringList names = folder.entryList({"*.qa"}, QDir::Files, QDir::Name);
    QVERIFY(!names.isEmpty());
    for (const QString& name : names) QTest::newRow(qPrintable(name)) << folder.filePath(name);
  }

  void every_script_wins_its_level() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString script = QString::fromUtf8(file.readAll());
    const QString args = QRegularExpression("^# args: (.*)$", QRegularExpression::MultilineOption)
                             .match(script)
                             .captured(1)
                             .trimmed();
    const QRegularExpressionMatch wins =
        QRegularExpression("^# wins: (\\S+)(?: (\\d+))?", QRegularExpression::MultilineOption).match(script);
    const QString game = wins.captured(1);
    const int level = wins.captured(2).isEmpty() ? 1 : wins.captured(2).toInt();
    QVERIFY2(!args.isEmpty() && !game.isEmpty(), "the header names the arguments and the game");
    // Only keys: nothing in the script touches the screen.
    QVERIFY2(!QRegularExpression("^\\s*(press|tap|drag|back)\\b", QRegularExpression::MultilineOption)
                  .match(script)
                  .hasMatch(),
             "a key script presses keys only");
    if (args.contains("--scan"))
      QVERIFY2(!QRegularExpression("^\\s*key (?!Space)", QRegularExpression::MultilineOption)
                    .match(script)
                    .hasMatch(),
               "a scan script presses Space only");

    QTemporaryDir dir;
    AppProcess app;
    app.arguments = args.split(' ', Qt::SkipEmptyParts) << "--qa-no-system-voice";
    app.script = script;
    const AppRun run = app.run(dir);
    QVERIFY2(run.finished && run.exit_code == 0 && run.output.contains("QA_SCRIPT_DONE"),
             qPrintable(run.output));

    SettingsFile progress;
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    const QVariantList won = progress.value("progress", game).toList();
    QVERIFY2(won.contains(QVariant(qint64(level))) || won.contains(QVariant(level)),
             qPrintable(QString("%1 %2 not among %3").arg(game).arg(level).arg(progress.to_text())));
  }
};

QTEST_GUILESS_MAIN(TestKeyScripts)
#include "test_key_scripts.moc"
