#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "engine/game_registry.h"
#include "engine/json_file.h"
#include "platform/audio/audio_server.h"
#include "services/voice_manager.h"

namespace {

// Every game has a script in tests/qa/heard/<id>.qa that makes one right move, one wrong move
// and then leaves the child idle, each step after a `mark right`, `mark wrong`, `mark idle`.
// Its first line `# args: ...` names the launch switches that open the game.
const QString SCRIPTS = QStringLiteral(ZELVORY_SOURCE_DIR "/tests/qa/heard");
const QStringList STEPS = {"right", "wrong", "idle"};
constexpr int RUN_TIMEOUT_MS = 120000;

// The games a child can play: every hub card and every screen the title opens straight away,
// but the forest run, whose voice is checked with the runner.
QStringList games() {
  QStringList ids;
  for (const GameInfo& info : GameRegistry::all())
    if ((info.hub_card > 0 || info.title_start) && info.factory && info.id != "runner") ids << info.id;
  ids.sort();
  return ids;
}

QStringList launch_arguments(const QString& script) {
  QFile file(script);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString first = QString::fromUtf8(file.readLine()).trimmed();
  if (!first.startsWith("# args:")) return {};
  return first.mid(7).split(' ', Qt::SkipEmptyParts);
}

// One script run through the app binary, offscreen, with the heard log on.
struct Run {
  QTemporaryDir folder;
  std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
  QString output;
  bool finished = false;
};

// The lines of one step: from its mark to the next mark or the end of the script.
QStringList step_lines(const QStringList& lines, const QString& step) {
  QStringList found;
  bool inside = false;
  for (const QString& line : lines) {
    if (line.startsWith("QA_MARK ")) {
      inside = line == "QA_MARK " + step;
      continue;
    }
    if (line == "QA_SCRIPT_DONE") break;
    if (inside) found << line;
  }
  return found;
}

QStringList heard(const QStringList& lines) {
  static const QRegularExpression pattern("^\\[(VOICE|SOUND)\\] ");
  return lines.filter(pattern);
}

}  // namespace

class TestHeardFeedback : public QObject {
  Q_OBJECT

  std::map<QString, std::unique_ptr<Run>> runs;

 private slots:
  // The scripts run side by side: each one mostly waits for the idle hint.
  void initTestCase() {
    for (const QString& id : games()) {
      const QString script = SCRIPTS + "/" + id + ".qa";
      if (!QFile::exists(script)) continue;
      auto run = std::make_unique<Run>();
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert("ZELVORY_USER_DIR", run->folder.filePath("user"));
      env.insert("ZELVORY_RESOURCES", ZELVORY_SOURCE_DIR);
      env.insert("QT_QPA_PLATFORM", "offscreen");
      run->process->setProcessEnvironment(env);
      run->process->start(ZELVORY_BINARY,
                          launch_arguments(script) + QStringList{"--qa-no-save", "--qa-no-system-voice",
                                                                 "--qa-log-voice", "--qa-script=" + script});
      runs[id] = std::move(run);
    }
    for (auto& [id, run] : runs) {
      run->finished = run->process->waitForFinished(RUN_TIMEOUT_MS);
      if (!run->finished) {
        run->process->kill();
        run->process->waitForFinished();
      }
      run->output = QString::fromUtf8(run->process->readAllStandardOutput());
    }
  }

  void every_game_has_a_heard_script() {
    for (const QString& id : games())
      QVERIFY2(QFile::exists(SCRIPTS + "/" + id + ".qa"), qPrintable("no tests/qa/heard/" + id + ".qa"));
  }

  void each_step_of_a_game_is_heard_data() {
    QTest::addColumn<QString>("game");
    for (const QString& id : games()) QTest::newRow(qPrintable(id)) << id;
  }

  // After the right move and after the wrong move the child hears a word or a sound; left idle,
  // the child hears the screen's guide again. Nothing is said twice within one step.
  void each_step_of_a_game_is_heard() {
    QFETCH(QString, game);
    if (!runs.count(game)) QSKIP("no script");
    const Run& run = *runs.at(game);
    QVERIFY2(run.finished, qPrintable(run.output));
    QVERIFY2(run.process->exitCode() == 0 && run.output.contains("QA_SCRIPT_DONE"), qPrintable(run.output));
    const QStringList lines = run.output.split('\n', Qt::SkipEmptyParts);
    for (const QString& step : STEPS)
      QVERIFY2(lines.contains("QA_MARK " + step), qPrintable("the script has no mark " + step));

    for (const QString& step : STEPS) {
      const QStringList step_heard = heard(step_lines(lines, step));
      QVERIFY2(!step_heard.isEmpty(),
               qPrintable(QString("nothing heard after the %1 move:\n%2").arg(step, run.output)));
      const QStringList voices = step_heard.filter(QRegularExpression("^\\[VOICE\\] "));
      QVERIFY2(QSet<QString>(voices.begin(), voices.end()).size() == voices.size(),
               qPrintable(QString("a line is said twice after the %1 move:\n%2").arg(step, run.output)));
    }

    QSet<QString> guides;
    const QJsonObject table = JsonFile::read(ZELVORY_SOURCE_DIR "/data/voice_guides.json").object();
    for (auto it = table.begin(); it != table.end(); ++it)
      guides << "[VOICE] " + VoiceManager::clean(it.value().toString());
    bool guide_heard = false;
    for (const QString& line : heard(step_lines(lines, "idle")))
      guide_heard = guide_heard || guides.contains(line);
    QVERIFY2(guide_heard, qPrintable("no guide as the idle hint:\n" + run.output));
  }
};

QTEST_MAIN(TestHeardFeedback)
#include "test_heard_feedback.moc"
