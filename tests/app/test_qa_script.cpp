#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "app_process.h"

// A QA press taps the centre of the named control through the view, as a finger would; where
// that finger would land on something else, the press fails and names what lies there.
class TestQaScript : public QObject {
  Q_OBJECT

 private slots:
  void a_press_that_would_land_on_another_control_fails() {
    // The intro card takes every touch until it is closed: the game's own buttons lie under it.
    QTemporaryDir dir;
    AppProcess app;
    app.arguments = {"--game=search", "--level=1", "--qa-no-system-voice"};
    app.script = "wait 0.6\nexpect-screen scenes/main\npress BackButton\n";
    const AppRun run = app.run(dir);
    QVERIFY(run.finished);
    QVERIFY2(run.output.contains("QA_SCRIPT_FAILED line=3 reason=press BackButton would land on Intro"),
             qPrintable(run.output));
    QCOMPARE(run.exit_code, 3);
  }

  void the_same_control_is_pressed_once_its_cover_is_gone() {
    // Closing the intro card uncovers the back button, which then leads to the level select.
    QTemporaryDir dir;
    AppProcess app;
    app.arguments = {"--game=search", "--level=1", "--qa-no-system-voice"};
    app.script =
        "wait 0.6\npress IntroStart\nwait 0.6\npress BackButton\nwait 0.8\nexpect-screen "
        "scenes/level_select\n";
    const AppRun run = app.run(dir);
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0 && run.output.contains("QA_SCRIPT_DONE"), qPrintable(run.output));
  }

  // Every control that shows a picture names it in the dump by its packaged path, and that
  // picture is packaged; a control without one has no `picture`.
  void the_dump_names_the_picture_every_control_shows() {
    QTemporaryDir dir;
    AppProcess app;
    app.arguments = {"--game=coloring", "--level=1", "--skip-intro", "--qa-no-system-voice"};
    app.script = "wait 0.8\nexpect-screen scenes/coloring_book\ndump " + dir.filePath("dump.json") + "\n";
    const AppRun run = app.run(dir);
    QVERIFY2(run.finished && run.exit_code == 0, qPrintable(run.output));
    QFile file(dir.filePath("dump.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QHash<QString, QJsonObject> named;
    QStringList pictures;
    std::function<void(const QJsonArray&)> walk = [&](const QJsonArray& items) {
      for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        if (!item.value("name").toString().isEmpty()) named.insert(item.value("name").toString(), item);
        if (item.contains("picture")) pictures.append(item.value("picture").toString());
        walk(item.value("children").toArray());
      }
    };
    walk(QJsonDocument::fromJson(file.readAll()).object().value("items").toArray());
    const QList<QPair<QString, QString>> expected{{"UndoButton", "assets/ui/undo.png"},
                                                  {"AlbumButton", "assets/ui/album.png"},
                                                  {"AnimateButton", "assets/ui/bring-to-life.png"},
                                                  {"NextPageButton", "assets/ui/next.png"},
                                                  {"StickersButton", "assets/ui/stickers.png"},
                                                  {"PatternsButton", "assets/ui/patterns.png"},
                                                  {"ToMeadowButton", "assets/ui/to-meadow.png"}};
    for (const auto& [name, picture] : expected) {
      QVERIFY2(named.contains(name), qPrintable(name));
      QCOMPARE(named[name].value("picture").toString(), picture);
      QVERIFY2(!named[name].value("text").toString().isEmpty(), "the words stay beside the picture");
    }
    QVERIFY(named.contains("Swatch_00"));
    QVERIFY(!named["Swatch_00"].contains("picture"));
    for (const QString& picture : pictures)
      QVERIFY2(QFile::exists(QString(ZELVORY_SOURCE_DIR) + "/" + picture),
               qPrintable(picture + " is not packaged"));
  }

  void qa_log_voice_prints_what_is_heard_in_order() {
    // The orchestra: its guide and task are spoken, then a pressed instrument (the melody's
    // first) sounds its note.
    QTemporaryDir dir;
    AppProcess app;
    app.arguments = {"--hub-game=13", "--qa-log-voice", "--qa-no-system-voice"};
    app.script =
        "wait 1\npress PlayButton\nwait 1\npress Play_orchestra\nwait 4\npress Instrument_1\nwait 0.3\n";
    const AppRun run = app.run(dir);
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    QStringList heard;
    for (const QString& line : run.output.split('\n'))
      if (line.startsWith("[VOICE] ") || line.startsWith("[SOUND] ")) heard.append(line);
    QVERIFY2(heard.size() >= 3, qPrintable(run.output));
    QVERIFY2(heard.first().startsWith("[VOICE] Привет"), qPrintable(heard.join('\n')));
    QCOMPARE(heard.last(), QString("[SOUND] note_1"));
    // Each line is what the voice reads: the help button's loudspeaker is never read out.
    for (const QString& line : heard) QVERIFY2(!line.contains(QStringLiteral("🔊")), qPrintable(line));
  }
};

QTEST_MAIN(TestQaScript)
#include "test_qa_script.moc"
