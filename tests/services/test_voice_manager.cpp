/*
 * Drives the voice service through a whole test app with a fake speech engine, which records each
 * text it is given and goes on speaking until a test ends it. A test shows a fake screen, lets it
 * say something and then moves time on by hand. The service speaks one text and keeps later ones
 * pending, so tests compare the active text, the pending list and what reached the engine.
 * Recorded lines take another path, through an audio player, with the system voice as the
 * fallback. Screens matter as much as texts: the speaker decides which guide is read first, what
 * is dropped and what glows.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "engine/app.h"
#include "engine/frame_loop.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "engine/settings_file.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/panel.h"
#include "kit/stage_item.h"
#include "platform/audio/audio_stream_player.h"
#include "platform/audio/generated_sound.h"
#include "services/ad_manager.h"
#include "services/music_manager.h"
#include "services/voice_glow.h"
#include "services/voice_manager.h"
#include "support/fake_ad_plugin.h"
#include "support/fake_speech_engine.h"
#include "support/heard_recorder.h"
#include "support/test_app.h"

// A screen that answers what the voice service asks: a stage, levels with tasks, an intro
// card with its start button, a completion card, the control to light up and (as the disco
// does) a song to lower. Only "scenes/main" plays levels like a game.
class VoiceTestScreen : public Screen {
  Q_OBJECT

 public:
  VoiceTestScreen(App& app, const QString& name) : Screen(app, name), plays_levels(name == "scenes/main") {}

  // The overlays, the stage and the music exist only from here on. A screen that was constructed
  // but never shown answers null for all of them.
  void ready() override {
    stage_item = new StageItem(ForestUI::BASE);
    scene()->addItem(stage_item);
    intro = new Panel(stage_item, QRectF(400, 200, 800, 500), ForestUI::style(ForestUI::PAPER));
    intro->hide();
    // Tests reach this button as the first child of the intro card, so nothing may be added to the
    // card ahead of it.
    Button* start = ForestUI::button(intro, "▶", QRectF(700, 550, 200, 100), [] {});
    start->setObjectName("IntroStart");
    complete = new Panel(stage_item, QRectF(400, 200, 800, 500), ForestUI::style(ForestUI::PAPER));
    complete->hide();
    music = new AudioStreamPlayer(app().platform().audio.get(), this);
    // The level the disco test expects to get back once speech has ended.
    music->set_volume_db(-5);
  }
  QGraphicsObject* stage() const override { return stage_item; }
  QJsonArray levels() const override { return level_list; }
  int level_index() const override { return index; }
  QGraphicsObject* intro_overlay() const override { return intro; }
  QGraphicsObject* complete_overlay() const override { return complete; }
  QString current_task() const override {
    // An index outside the list gives an empty task, which the service must leave out: with two
    // levels, index 5 makes the help consist of the guide alone.
    if (!plays_levels || index < 0 || index >= level_list.size()) return {};
    const QJsonObject level = level_list.at(index).toObject();
    const QString spoken = level.value("spoken_task").toString();
    return spoken.isEmpty() ? level.value("task").toString() : spoken;
  }
  bool idle_hints() const override { return plays_levels; }
  AudioStreamPlayer* ducked_player() const override { return name() == "scenes/disco" ? music.data() : nullptr; }
  // An empty rect stands for the control's own rect; a filled one is a touch area in the control's
  // coordinates.
  HelpTarget highlight_target() const override { return {next_control, next_rect}; }

  const bool plays_levels;

  QJsonArray level_list = QJsonArray{QJsonObject{{"task", "Найди ёжика"}},
                                     QJsonObject{{"task", "Найди белку"}, {"spoken_task", "Где белочка?"}}};
  int index = 0;
  // Guarded pointers, because the scene items can be deleted before the screen object is; they
  // then read as null and do not dangle.
  QPointer<StageItem> stage_item;
  QPointer<Panel> intro;
  QPointer<Panel> complete;
  QPointer<AudioStreamPlayer> music;
  QGraphicsObject* next_control = nullptr;
  QRectF next_rect;
};

namespace {
// The title screen is not in this list, so the tests that show it get the real one.
const QStringList FAKE_SCREENS = {"scenes/main",          "scenes/sandbox",       "scenes/other",
                                  "scenes/game_hub",      "scenes/disco",         "scenes/coloring_book",
                                  "scenes/forest_puzzle", "scenes/forest_trails", "scenes/magic_camera"};

// Looks at direct children only, since a glow is attached to the very item it lights. Null means
// that the item is not lit.
QGraphicsObject* glow_on(QGraphicsObject* item) {
  for (QGraphicsItem* child : item->childItems())
    if (child->toGraphicsObject() && child->toGraphicsObject()->objectName() == "VoiceGlow")
      return child->toGraphicsObject();
  return nullptr;
}

// A test app with the fake speech engine and the fake screens above.
struct VoiceRig {
  // The platform owns the engine and the ad plugin, and the app owns the platform. The raw
  // pointers are therefore taken before each move and are good for as long as `test` lives.
  explicit VoiceRig(const QStringList& arguments = {}, bool with_ads = false) {
    Platform platform;
    auto engine = std::make_unique<FakeSpeechEngine>();
    speech = engine.get();
    platform.speech = std::move(engine);
    if (with_ads) {
      auto plugin = std::make_unique<FakeAdPlugin>();
      ads = plugin.get();
      platform.ad_plugin = std::move(plugin);
    }
    test = std::make_unique<TestApp>(arguments, std::move(platform));
    // The factory runs later, at each show, so it keeps its own copy of the name.
    for (const QString& name : FAKE_SCREENS)
      app().host().register_screen(name,
                                   [name](App& a) { return std::make_unique<VoiceTestScreen>(a, name); });
  }
  App& app() { return test->app(); }
  VoiceManager& voice() { return app().voice(); }
  VoiceTestScreen* show(const QString& name) {
    test->show(name);
    // Null when the screen shown is not one of the fakes, such as the real title screen.
    return qobject_cast<VoiceTestScreen*>(app().host().current());
  }
  void advance(double seconds) { test->advance(seconds); }
  // The fake voice finishes its sentence; the service believes an engine that says it is
  // quiet only half a second after a text began.
  void finish_speaking() {
    speech->finish();
    // The advance is long enough for the service to notice the silence and begin the next pending
    // text, so one call moves the queue on by one. With nothing left to say it does no harm, and
    // several tests call it once more than they have texts.
    advance(VoiceManager::TTS_START_GRACE + 0.05);
  }
  QString guide(const QString& key) { return voice().guides().value(key); }

  FakeSpeechEngine* speech = nullptr;
  // Null unless the rig was made with ads.
  FakeAdPlugin* ads = nullptr;
  std::unique_ptr<TestApp> test;
};

// One letter repeated, each a single UTF-16 unit, so that size() equals the wanted length, on
// which the watchdog's limit depends.
QString text_of_length(int length) { return QString(length, QChar(u'а')); }

// A rig whose voice manifest gives "Молодец!" a real recording, and `more` entries after it.
std::unique_ptr<VoiceRig> rig_with_recorded_line(const QString& more = {}) {
  // The folder is deleted when this function returns, so the voice service must have read the
  // manifest by then, that is, while the rig is constructed. The recording itself lies among the
  // fixtures and is still there to be played later.
  QTemporaryDir root;
  QDir().mkpath(root.filePath("data"));
  QFile manifest(root.filePath("data/voice_manifest.json"));
  if (!manifest.open(QIODevice::WriteOnly)) return nullptr;
  const QString line = QString(ZELVORY_FIXTURES_DIR) + "/voice/line.ogg";
  // Both values go in with one arg call, so a percent sign in the path is not taken for a
  // placeholder. `more` has to bring its own leading comma.
  manifest.write(QString(R"({"Молодец!": "%1"%2})").arg(line, more).toUtf8());
  // Closing flushes the text; the rig would otherwise find an incomplete manifest.
  manifest.close();
  Resources::set_root(root.path());
  auto rig = std::make_unique<VoiceRig>();
  // Puts the default root back for the tests that follow; the rig keeps what it has loaded.
  Resources::set_root(QString());
  return rig;
}
}  // namespace

// scenes/sandbox and scenes/other have no guide, so their first text is spoken at once, which
// suits tests that count texts. On scenes/main and scenes/disco the first text waits behind the
// guide and needs one more finish_speaking.
class TestVoiceManager : public QObject {
  Q_OBJECT

 private slots:
  void the_same_sentence_said_twice_while_spoken_is_spoken_once() {
    VoiceRig rig;
    auto* screen = rig.show("scenes/sandbox");
    rig.voice().say(screen, "Молодец!");
    // The blanks around it are cut off before the comparison, so this equals the active text and
    // is neither spoken again nor queued.
    rig.voice().say(screen, "  Молодец!  ");
    QCOMPARE(rig.speech->texts(), QStringList{"Молодец!"});
    QVERIFY(rig.voice().pending().isEmpty());
  }

  void six_quick_texts_drop_the_third() {
    VoiceRig rig;
    auto* screen = rig.show("scenes/sandbox");
    for (int i = 1; i <= 6; ++i) rig.voice().say(screen, QString("Фраза %1").arg(i));
    QCOMPARE(rig.voice().active_text(), QString("Фраза 1"));
    // Phrase 1 is being spoken while 2, 3, 4 and 5 wait. The sixth finds the queue full, and
    // phrase 3 makes room: the oldest waiting text is kept and the one behind it goes.
    QCOMPARE(rig.voice().pending(), (QStringList{"Фраза 2", "Фраза 4", "Фраза 5", "Фраза 6"}));
    for (int i = 0; i < 6; ++i) rig.finish_speaking();
    QCOMPARE(rig.speech->texts(), (QStringList{"Фраза 1", "Фраза 2", "Фраза 4", "Фраза 5", "Фраза 6"}));
    QVERIFY(!rig.voice().speech_active());
  }

  void the_system_voice_speaks_russian_at_the_fixed_volume_pitch_and_rate() {
    VoiceRig rig;
    auto* screen = rig.show("scenes/sandbox");
    rig.voice().say(screen, "Нашли: Ёжик!");
    QCOMPARE(rig.speech->spoken.size(), 1);
    const auto& spoken = rig.speech->spoken.first();
    QCOMPARE(spoken.text, QString("Нашли: Ёжик!"));
    QCOMPARE(spoken.voice, QString("Russian"));
    QCOMPARE(spoken.volume, 85);
    QCOMPARE(spoken.pitch, 1.0);
    QCOMPARE(spoken.rate, 0.88);
    // The background music is lowered for exactly as long as something is spoken.
    QVERIFY(rig.app().music().speech_duck());
    rig.finish_speaking();
    QVERIFY(!rig.app().music().speech_duck());
  }

  void a_screen_speaks_its_guide_first_the_first_time_only() {
    VoiceRig rig;
    auto* screen = rig.show("scenes/main");
    QVERIFY(!rig.guide("main").isEmpty());
    rig.voice().say(screen, "Найди ёжика");
    QCOMPARE(rig.voice().active_text(), rig.guide("main"));
    QCOMPARE(rig.voice().pending(), QStringList{"Найди ёжика"});
    // The first call ends the guide, the second the sentence behind it. Only then does the next
    // say show whether the guide comes again.
    rig.finish_speaking();
    rig.finish_speaking();
    rig.voice().say(screen, "Найди белку");
    QCOMPARE(rig.voice().active_text(), QString("Найди белку"));
  }

  void another_speaker_drops_what_the_old_one_queued() {
    VoiceRig rig;
    auto* first = rig.show("scenes/sandbox");
    rig.voice().say(first, "Раз");
    rig.voice().say(first, "Два");
    // A view on the same screen that speaks for itself is a speaker of its own.
    QObject puppet;
    // The parent ties the puppet to the current screen, without which it would not be allowed to
    // speak. It is a local declared after the rig, so it is destroyed first and detaches itself;
    // the screen never gets to delete it.
    puppet.setParent(first);
    puppet.setProperty("voice_key", "coloring_puppet");
    rig.voice().say(&puppet, "Три");
    QCOMPARE(rig.voice().context(), &puppet);
    QCOMPARE(rig.voice().context_key(), QString("coloring_puppet"));
    QCOMPARE(rig.voice().active_text(), rig.guide("coloring_puppet"));
    // The waiting text of the screen is gone, and the puppet's own text waits behind the puppet's
    // guide.
    QCOMPARE(rig.voice().pending(), QStringList{"Три"});
    QVERIFY(rig.speech->stops >= 1);
  }

  void nothing_outlives_its_screen() {
    VoiceRig rig;
    auto* screen = rig.show("scenes/sandbox");
    rig.voice().say(screen, "Раз");
    rig.voice().say(screen, "Два");
    rig.show("scenes/other");
    QVERIFY(rig.voice().pending().isEmpty());
    QVERIFY(!rig.voice().speech_active());
    QCOMPARE(rig.voice().context(), nullptr);
    QVERIFY(!rig.speech->speaking);
    // A screen that is not the current one cannot speak.
    VoiceTestScreen stray(rig.app(), "scenes/sandbox");
    // This screen was built directly and never shown, so the host does not know it as current and
    // its text is ignored.
    rig.voice().say(&stray, "Три");
    QCOMPARE(rig.speech->texts(), QStringList{"Раз"});
  }

  void going_to_the_background_stops_speech() {
    VoiceRig rig;
    auto* screen = rig.show("scenes/sandbox");
    rig.voice().say(screen, "Раз");
    rig.voice().say(screen, "Два");
    rig.app().send_to_background();
    // The queue has to go as well, or the next text would start while the app is hidden.
    QVERIFY(rig.voice().pending().isEmpty());
    QVERIFY(!rig.speech->speaking);
    QVERIFY(!rig.app().music().speech_duck());
  }

  void hints_keep_eight_seconds_apart_data() {
    QTest::addColumn<double>("gap");
    QTest::addColumn<bool>("spoken");
    QTest::newRow("5 s later: dropped") << 5.0 << false;
    QTest::newRow("9 s later: spoken") << 9.0 << true;
  }
  void hints_keep_eight_seconds_apart() {
    QFETCH(double, gap);
    QFETCH(bool, spoken);
    VoiceRig rig;
    auto* first = rig.show("scenes/sandbox");
    rig.voice().hint(first, "Первая подсказка");
    rig.finish_speaking();
    // finish_speaking has already used about half a second, so the second hint comes roughly 5.5
    // or 9.5 seconds after the first, well to either side of the limit of 8.
    rig.advance(gap - 1.0 / 60);
    // The rule holds over all screens.
    auto* second = rig.show("scenes/other");
    rig.voice().hint(second, "Вторая подсказка");
    QCOMPARE(rig.speech->texts().contains("Вторая подсказка"), spoken);
  }

  void the_watchdog_ends_a_system_voice_in_time_data() {
    QTest::addColumn<int>("characters");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<double>("limit");
    // The limit grows with the text but not in proportion: five times the characters get 22
    // seconds, not 40. A voice that never starts is given up after half a second, whatever the
    // length.
    QTest::newRow("100 characters: 22 s") << 100 << true << 22.0;
    QTest::newRow("20 characters: 8 s") << 20 << true << 8.0;
    QTest::newRow("a voice that never starts: 0.5 s") << 20 << false << 0.5;
  }
  void the_watchdog_ends_a_system_voice_in_time() {
    QFETCH(int, characters);
    QFETCH(bool, starts);
    QFETCH(double, limit);
    VoiceRig rig;
    rig.speech->starts_speaking = starts;  // a hung engine keeps "speaking" for ever
    auto* screen = rig.show("scenes/sandbox");
    const QString text = text_of_length(characters);
    QCOMPARE(text.size(), characters);
    rig.voice().say(screen, text);
    // A waiting text makes the watchdog visible: when it ends the first one, this one becomes
    // active.
    rig.voice().say(screen, "Дальше");
    QVERIFY(rig.voice().tts_active());
    // The two checks fall 0.1 s before and 0.1 s after the limit, so for 100 characters at 21.9
    // and 22.1 seconds.
    rig.advance(limit - 0.1);
    QCOMPARE(rig.voice().active_text(), text);
    rig.advance(0.2);
    QCOMPARE(rig.voice().active_text(), QString("Дальше"));
    QVERIFY(rig.speech->stops >= 1);
  }

  void the_idle_hint_comes_after_fifteen_quiet_seconds_data() {
    QTest::addColumn<QString>("screen_name");
    QTest::addColumn<bool>("complete_card");
    QTest::addColumn<bool>("hinted");
    QTest::newRow("a game") << "scenes/main" << false << true;
    QTest::newRow("a game with its completion card up") << "scenes/main" << true << false;
    QTest::newRow("the hub") << "scenes/game_hub" << false << false;
  }
  void the_idle_hint_comes_after_fifteen_quiet_seconds() {
    QFETCH(QString, screen_name);
    QFETCH(bool, complete_card);
    QFETCH(bool, hinted);
    VoiceRig rig;
    auto* screen = rig.show(screen_name);
    rig.voice().say(screen, "Начали");
    // Both the game and the hub read a guide before this text, so two endings are needed before
    // the screen is quiet.
    rig.finish_speaking();
    rig.finish_speaking();
    const int before = rig.speech->spoken.size();
    screen->complete->setVisible(complete_card);
    // The idle clock started during the last finish_speaking. This check falls a little short of
    // 15 seconds, and the one after the further second lies beyond it.
    rig.advance(14.5);
    QCOMPARE(rig.speech->spoken.size(), before);
    rig.advance(1.0);
    const QString key = screen->voice_key();
    QCOMPARE(rig.speech->spoken.size() > before, hinted);
    if (hinted) {
      QCOMPARE(rig.speech->spoken.last().text, VoiceManager::clean(rig.guide(key)));
      // One idle hint per level, until the next level allows it again.
      rig.finish_speaking();
      // Forty more quiet seconds would be time for two further hints, yet the count stays at one
      // until new_round allows another.
      rig.advance(40);
      QCOMPARE(rig.speech->spoken.size(), before + 1);
      rig.voice().new_round(screen);
      rig.advance(15.5);
      QCOMPARE(rig.speech->spoken.size(), before + 2);
    }
  }

  // The voice needs frames only while it speaks; the idle hint's time wakes the loop by a
  // timer, so a loop that sleeps in between still gives the hint on time.
  void a_quiet_voice_needs_no_frames_and_keeps_a_timer_for_the_idle_hint() {
    VoiceRig rig;
    auto* screen = rig.show("scenes/main");
    rig.voice().say(screen, "Начали");
    rig.finish_speaking();
    rig.finish_speaking();
    rig.advance(5);
    QVERIFY(!rig.voice().speech_active());
    const double left = VoiceManager::IDLE_HINT_SECONDS - rig.voice().idle_seconds();
    const double due = rig.app().loop().next_timer_in();
    // A timer due earlier than the hint would wake the loop for nothing, and one much later would
    // delay the hint. A tenth of a second of lateness is accepted.
    QVERIFY2(due >= left && due < left + 0.1,
             qPrintable(QString("timer in %1 s, hint in %2 s").arg(due).arg(left)));
    rig.test->tap(QPointF(100, 100));
    // One frame lets the loop take in the tap, after which the timer is set for nearly the full
    // wait again.
    rig.advance(FrameLoop::STEP);
    QVERIFY(rig.app().loop().next_timer_in() > VoiceManager::IDLE_HINT_SECONDS - 0.1);
  }

  void a_touch_restarts_the_idle_clock() {
    VoiceRig rig;
    auto* screen = rig.show("scenes/main");
    rig.voice().say(screen, "Начали");
    rig.finish_speaking();
    rig.finish_speaking();
    rig.advance(10);
    rig.test->tap(QPointF(100, 100));
    // Twenty seconds have passed since the speech but only ten since the tap, so no hint is due
    // yet. Six more make sixteen.
    rig.advance(10);
    QCOMPARE(rig.voice().idle_given(), false);
    rig.advance(6);
    QCOMPARE(rig.voice().idle_given(), true);
  }

  void an_advertisement_freezes_the_idle_clock_and_the_watchdog() {
    VoiceRig rig({"--ads-demo-immediate"}, true);
    auto* screen = rig.show("scenes/main");
    rig.voice().say(screen, "Начали");
    // Ends the guide, so the text that follows is the one in progress when the advertisement
    // comes.
    rig.finish_speaking();
    rig.advance(5);
    QVERIFY(rig.voice().speech_active());  // the task is still being read
    rig.app().ads().continue_after_natural_pause([] {});
    QVERIFY(rig.app().ads().showing_ad());
    rig.voice().say(screen, "Текст во время рекламы");
    const double elapsed = rig.voice().tts_elapsed();
    const double idle = rig.voice().idle_seconds();
    rig.advance(30);
    // Equal to the last digit after thirty seconds: neither clock moves at all while the
    // advertisement is up. Otherwise the watchdog would have cut the text off and an idle hint
    // would have come due.
    QCOMPARE(rig.voice().tts_elapsed(), elapsed);
    QCOMPARE(rig.voice().idle_seconds(), idle);
    rig.ads->close();
    rig.advance(1);
    // Either outcome shows that time runs again: the clock has moved on, or the text has already
    // come to its end.
    QVERIFY(rig.voice().tts_elapsed() > elapsed || !rig.voice().tts_active());
  }

  void with_help_off_a_screen_still_becomes_the_speaker() {
    VoiceRig rig;
    rig.voice().set_enabled(false);
    auto* screen = rig.show("scenes/main");
    rig.voice().say(screen, "Найди ёжика");
    // Who speaks is settled even when nothing may be heard, so that switching help on later finds
    // the right screen.
    QCOMPARE(rig.voice().context(), screen);
    QVERIFY(rig.speech->spoken.isEmpty());
    rig.advance(20);
    QVERIFY(rig.speech->spoken.isEmpty());  // no idle hint either
    rig.voice().set_enabled(true);
    rig.voice().say(screen, "Найди белку");
    // The guide does not come first here, although it was never heard: the screen had its first
    // turn while help was off.
    QCOMPARE(rig.speech->texts(), QStringList{"Найди белку"});
  }

  void switching_help_off_stops_speech_and_is_remembered() {
    QTemporaryDir folder;
    QString path;
    {
      VoiceRig rig;
      auto* screen = rig.show("scenes/sandbox");
      rig.voice().say(screen, "Раз");
      rig.voice().say(screen, "Два");
      rig.voice().set_enabled(false);
      QVERIFY(!rig.speech->speaking);
      QVERIFY(rig.voice().pending().isEmpty());
      path = rig.voice().settings_path();
      // The file is copied out of the app's folder so that it can still be read after the rig is
      // gone.
      QVERIFY(QFile::copy(path, folder.filePath("voice_settings.cfg")));
      // A second service over the same folder reads the switch back.
      VoiceManager again(rig.app());
      QCOMPARE(again.enabled, false);
    }
    SettingsFile file;
    QVERIFY(file.load(folder.filePath("voice_settings.cfg")));
    QCOMPARE(file.value("voice", "enabled").toBool(), false);
  }

  void qa_runs_neither_read_nor_write_the_voice_settings_data() {
    QTest::addColumn<QString>("argument");
    QTest::newRow("profile") << "--qa-profile=demo";
    QTest::newRow("no save") << "--qa-no-save";
  }
  void qa_runs_neither_read_nor_write_the_voice_settings() {
    QFETCH(QString, argument);
    VoiceRig rig({argument});
    QVERIFY(rig.voice().qa());
    SettingsFile off;
    off.set_value("voice", "enabled", false);
    // A file that says "off" is placed by hand. A service that read it would start disabled, so
    // `true` below means that the file was ignored.
    QVERIFY(off.save(rig.voice().settings_path()));
    VoiceManager fresh(rig.app());
    QCOMPARE(fresh.enabled, true);
    // Without this the file written by hand would still be there, and the last check could not
    // tell whether set_enabled had written one.
    QFile::remove(rig.voice().settings_path());
    fresh.set_enabled(false);
    QVERIFY(!QFile::exists(rig.voice().settings_path()));
  }

  void an_unreadable_settings_file_leaves_help_on() {
    VoiceRig rig;
    QFile file(rig.voice().settings_path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The header never closes and the value is not a boolean, so nothing usable comes out and the
    // default, on, has to hold.
    file.write("[voice\nenabled=maybe\x01");
    file.close();
    VoiceManager fresh(rig.app());
    QCOMPARE(fresh.enabled, true);
  }

  void no_system_voice_skips_texts_without_a_recording() {
    VoiceRig rig({"--qa-no-system-voice"});
    auto* screen = rig.show("scenes/sandbox");
    rig.voice().say(screen, "Раз");
    rig.voice().say(screen, "Два");
    rig.advance(0.1);
    QVERIFY(rig.speech->spoken.isEmpty());
    // With no voice to wait for, texts are dropped and do not pile up. A voice that is merely
    // starting is treated the other way: its texts stay pending.
    QVERIFY(rig.voice().pending().isEmpty());
    QVERIFY(!rig.voice().speech_active());
  }

  void every_text_taken_up_is_told_once_as_read_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("heard");
    const QStringList read = {"Нашли: Ёжик!", "Два"};
    // The same list is expected with and without a voice, because the report is made when a text
    // is taken up, not when an engine accepts it.
    QTest::newRow("system voice") << QStringList{} << true << read;
    // A machine without a Russian voice still tells what would be read.
    QTest::newRow("no system voice") << QStringList{"--qa-no-system-voice"} << true << read;
    QTest::newRow("help off") << QStringList{} << false << QStringList{};
  }
  void every_text_taken_up_is_told_once_as_read() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, enabled);
    QFETCH(QStringList, heard);
    VoiceRig rig(arguments);
    HeardRecorder recorder(rig.app());
    // Sets the switch directly, which writes no settings file as set_enabled would.
    rig.voice().enabled = enabled;
    auto* screen = rig.show("scenes/sandbox");
    rig.voice().say(screen, "Нашли: Ёжик!");
    rig.voice().say(screen, "Нашли: Ёжик!");
    rig.voice().say(screen, "Два");
    // Queued texts are told when they are read, not when they are queued.
    if (enabled && arguments.isEmpty()) QCOMPARE(recorder.voices(), heard.mid(0, 1));
    // One call more than there are texts, so a text reported a second time would show up in the
    // list.
    for (int i = 0; i < 3; ++i) rig.finish_speaking();
    QCOMPARE(recorder.voices(), heard);
    QVERIFY(recorder.sounds().isEmpty());
  }

  void a_recorded_line_is_told_as_its_text() {
    const auto recorded = rig_with_recorded_line();
    // The helper gives null when it cannot write the manifest, so this has to come before the
    // dereference.
    QVERIFY(recorded);
    VoiceRig& rig = *recorded;
    HeardRecorder recorder(rig.app());
    auto* screen = rig.show("scenes/sandbox");
    rig.voice().say(screen, "Молодец!");
    QVERIFY(rig.voice().speech_player()->playing());
    QVERIFY(rig.speech->spoken.isEmpty());
    QCOMPARE(recorder.events(), QStringList{"[VOICE] Молодец!"});
  }

  void texts_wait_for_a_system_voice_that_is_still_starting() {
    VoiceRig rig;
    rig.speech->starting = true;
    auto* screen = rig.show("scenes/sandbox");
    rig.voice().say(screen, "Раз");
    rig.voice().say(screen, "Два");
    rig.advance(3.0);
    QVERIFY(rig.speech->spoken.isEmpty());
    // Both texts are still waiting: neither is active, and three seconds have not set off the
    // half-second limit for a voice that does not start.
    QCOMPARE(rig.voice().pending(), (QStringList{"Раз", "Два"}));
    rig.speech->starting = false;
    rig.advance(0.3);
    QCOMPARE(rig.speech->texts(), QStringList{"Раз"});
  }

  void repeat_help_says_the_guide_and_the_current_task_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("intro_visible");
    QTest::addColumn<QStringList>("expected");
    // The real guide comes from a rig, and there is none while the rows are built; the test puts
    // it in place of this mark.
    const QString guide = "GUIDE";  // replaced by the real guide below
    QTest::newRow("task") << 0 << false << QStringList{guide, "Найди ёжика"};
    QTest::newRow("spoken task wins") << 1 << false << QStringList{guide, "Где белочка?"};
    // With the intro card up, the task and the way to start take the place of the guide.
    QTest::newRow("intro card up") << 0 << true << QStringList{"Найди ёжика", VoiceManager::INTRO_START_TEXT};
    QTest::newRow("level out of range") << 5 << false << QStringList{guide};
  }
  void repeat_help_says_the_guide_and_the_current_task() {
    QFETCH(int, level);
    QFETCH(bool, intro_visible);
    QFETCH(QStringList, expected);
    VoiceRig rig;
    for (QString& text : expected)
      if (text == "GUIDE") text = rig.guide("main");
    auto* screen = rig.show("scenes/main");
    screen->index = level;
    screen->intro->setVisible(intro_visible);
    rig.voice().say(screen, "Что-то другое");
    // The text said just before appears in no expected list, so asking for help must discard it
    // along with anything pending.
    rig.voice().repeat_help(screen);
    // The active text followed by the pending ones is everything that will be heard, in order.
    QStringList heard{rig.voice().active_text()};
    heard << rig.voice().pending();
    QCOMPARE(heard, expected);
    // The intro's start button glows.
    const bool glowing = screen->intro->childItems().first()->childItems().size() == 1;
    // The glow is a child of the start button, so one child means lit and none means dark.
    QCOMPARE(glowing, intro_visible);
  }

  void the_help_button_repeats_the_help() {
    VoiceRig rig;
    auto* screen = rig.show("scenes/main");
    rig.voice().install_help(screen, QPointF(50, 830));
    auto* button = qobject_cast<Button*>(rig.test->control("VoiceHelp"));
    QVERIFY(button);
    QCOMPARE(button->text(), QString("🔊"));
    QCOMPARE(button->toolTip(), QString("Послушать подсказку"));
    // The button's corner is mapped back to the stage, because the position is given in stage
    // units and not in those of its parent.
    QCOMPARE(button->mapToItem(screen->stage(), button->rect().topLeft()), QPointF(50, 830));
    QCOMPARE(button->rect().size(), QSizeF(96, 78));
    // Installing the button already speaks the guide, without any say from the screen.
    QCOMPARE(rig.voice().active_text(), rig.guide("main"));
    // Installing twice adds no second button.
    rig.voice().install_help(screen, QPointF(50, 830));
    int buttons = 0;
    // Goes through the whole scene, so a second button under any parent would be counted.
    for (QGraphicsItem* item : screen->scene()->items())
      if (item->toGraphicsObject() && item->toGraphicsObject()->objectName() == "VoiceHelp") ++buttons;
    QCOMPARE(buttons, 1);

    rig.finish_speaking();
    button->activate();
    rig.advance(0.05);
    QCOMPARE(rig.voice().active_text(), rig.guide("main"));
    // The first time only the guide was spoken; a press adds the current task after it.
    QCOMPARE(rig.voice().pending(), QStringList{"Найди ёжика"});
  }

  void the_title_screen_gets_its_help_button_and_speaks_its_guide() {
    VoiceRig rig;
    rig.test->show("scenes/title_screen");
    rig.advance(0.1);
    QVERIFY(rig.test->control("VoiceHelp"));
    QCOMPARE(rig.voice().context_key(), QString("title_screen"));
    QCOMPARE(rig.speech->texts(), QStringList{VoiceManager::clean(rig.guide("title_screen"))});
    // The Play button glows.
    auto* play = qobject_cast<QGraphicsObject*>(
        rig.app().host().current()->property("start_button").value<QObject*>());
    QVERIFY(play);
    bool glow = false;
    for (QGraphicsItem* child : play->childItems())
      glow = glow || (child->toGraphicsObject() && child->toGraphicsObject()->objectName() == "VoiceGlow");
    QVERIFY(glow);
  }

  void the_title_screen_about_to_start_a_game_gets_no_help_button() {
    VoiceRig rig({"--game=disco"});
    rig.app().host().register_screen(
        "scenes/disco", [](App& a) { return std::make_unique<VoiceTestScreen>(a, "scenes/disco"); });
    // Built but not yet past its first frame, when it would switch to the disco.
    rig.app().host().change_now("scenes/title_screen");
    auto* title = rig.app().host().current();
    // The precondition of this test: the title screen really has a game to go to, which is what
    // keeps the button away.
    QVERIFY(!title->_direct_game_scene().isEmpty());
    rig.voice().install_help(title, QPointF(50, 830));
    QVERIFY(!rig.test->control("VoiceHelp"));
    QVERIFY(rig.speech->spoken.isEmpty());
  }

  void the_glow_lights_what_the_screen_names_data() {
    QTest::addColumn<QRectF>("touch_area");
    QTest::newRow("a control, by its own rect") << QRectF();
    QTest::newRow("a puzzle piece, by its touch area") << QRectF(-10, -10, 160, 130);
  }
  void the_glow_lights_what_the_screen_names() {
    QFETCH(QRectF, touch_area);
    VoiceRig rig;
    auto* screen = rig.show("scenes/other");
    QList<Button*> controls;
    for (int i = 0; i < 3; ++i)
      controls << ForestUI::button(screen->stage(), QString::number(i), QRectF(100 + 150 * i, 100, 120, 90),
                                   [] {});
    Button* target = controls[1];
    screen->next_control = target;
    screen->next_rect = touch_area;
    rig.voice()._highlight(screen);
    auto* glow = qobject_cast<VoiceGlow*>(glow_on(target));
    // The cast also shows that the glow is a VoiceGlow and not just an item carrying that name.
    QVERIFY(glow);
    const QRectF expected = touch_area.isEmpty() ? target->rect() : touch_area;
    // The frame stands 6 units off on every side. A 120 by 90 button gets 132 by 102, and the
    // touch area of 160 by 130 at -10, -10 gets 172 by 142 at -16, -16.
    QCOMPARE(glow->frame(), expected.adjusted(-6, -6, 6, 6));
    for (Button* other : controls)
      if (other != target) QVERIFY(!glow_on(other));
  }

  void the_glow_pulses_and_goes_away() {
    VoiceRig rig;
    auto* screen = rig.show("scenes/main");
    screen->intro->show();
    rig.voice()._highlight(screen);
    auto* start = qobject_cast<Button*>(screen->intro->childItems().first()->toGraphicsObject());
    QVERIFY(start);
    QCOMPARE(start->childItems().size(), 1);
    auto* glow = start->childItems().first()->toGraphicsObject();
    QCOMPARE(glow->objectName(), QString("VoiceGlow"));
    // The glow lies over the button and must not take the presses meant for it.
    QCOMPARE(glow->acceptedMouseButtons(), Qt::NoButton);
    // The bounds reach 2.5 units past the frame on every side, and the frame is 6 units larger
    // than the button.
    QCOMPARE(glow->boundingRect().adjusted(2.5, 2.5, -2.5, -2.5), start->rect().adjusted(-6, -6, 6, 6));
    rig.voice()._highlight(screen);  // not twice
    QCOMPARE(start->childItems().size(), 1);
    rig.advance(0.45);
    QVERIFY(std::abs(glow->opacity() - 0.2) < 0.05);
    rig.advance(2.4);
    // After 2.85 seconds in all, the glow may be hidden or already deleted, so the check goes
    // through the button's children and never touches the old pointer.
    QVERIFY(start->childItems().isEmpty() || !start->childItems().first()->isVisible());
  }

  void a_recorded_line_plays_instead_of_the_system_voice() {
    const auto recorded = rig_with_recorded_line(R"(, "Умница!": "voice/missing.ogg")");
    QVERIFY(recorded);
    VoiceRig& rig = *recorded;
    QVERIFY(rig.voice().guides().isEmpty());  // no guides file there: an empty table
    // The entry with the missing file is still listed: whether a recording can be used is found
    // out when its text comes up.
    QCOMPARE(rig.voice().manifest().size(), 2);

    auto* screen = rig.show("scenes/sandbox");
    rig.voice().say(screen, "Молодец!");
    rig.voice().say(screen, "Умница!");
    AudioStreamPlayer* player = rig.voice().speech_player();
    QCOMPARE(player->objectName(), QString("SpokenInstructions"));
    QVERIFY(player->playing());
    QVERIFY(rig.speech->spoken.isEmpty());
    QVERIFY(rig.app().music().speech_duck());
    // Just longer than the recording, so its end and the start of the next text both fall into
    // this step.
    rig.advance(0.7);
    // The line (0.6 s) has ended; the missing recording falls back to the system voice.
    QVERIFY(!player->playing());
    QCOMPARE(rig.speech->texts(), QStringList{"Умница!"});
  }

  void a_recorded_line_does_not_wait_for_a_system_voice_still_starting() {
    const auto recorded = rig_with_recorded_line();
    QVERIFY(recorded);
    VoiceRig& rig = *recorded;
    rig.speech->starting = true;

    auto* screen = rig.show("scenes/sandbox");
    rig.voice().say(screen, "Молодец!");
    rig.voice().say(screen, "Умница!");
    // A recording needs no speech engine, so it must not be held up behind one that is not ready.
    QVERIFY(rig.voice().speech_player()->playing());
    QCOMPARE(rig.voice().active_text(), QString("Молодец!"));
    rig.advance(1.0);
    // The line is over; the next text has no recording and waits for the voice.
    QVERIFY(!rig.voice().speech_player()->playing());
    QCOMPARE(rig.voice().pending(), QStringList{"Умница!"});
    rig.speech->starting = false;
    rig.advance(0.3);
    QCOMPARE(rig.speech->texts(), QStringList{"Умница!"});
  }

  void speaking_on_the_disco_lowers_its_own_music() {
    VoiceRig rig;
    auto* disco = rig.show("scenes/disco");
    rig.voice().say(disco, "Танцуем");
    rig.voice().say(disco, "Ещё");
    // Lowered by 15 dB from -5. Doing that again for the next text would give -35, and restoring
    // once would then leave the music too quiet.
    QCOMPARE(disco->music->volume_db(), -20.0f);
    rig.finish_speaking();  // the next text keeps it lowered, not lowered twice
    QCOMPARE(disco->music->volume_db(), -20.0f);
    rig.finish_speaking();
    // The third ending: the disco's guide was spoken ahead of the two texts, and the music may
    // rise only after the last of them.
    rig.finish_speaking();
    QCOMPARE(disco->music->volume_db(), -5.0f);
  }

  void wait_until_quiet_returns_once_nothing_is_spoken() {
    VoiceRig rig;
    auto* screen = rig.show("scenes/sandbox");
    rig.voice().say(screen, "Раз");
    rig.voice().say(screen, "Два");
    bool done = false;
    rig.voice().wait_until_quiet(screen, screen, [&] { done = true; });
    rig.finish_speaking();
    rig.advance(0.1);
    // The second text has begun by now. The gap between two texts does not count as quiet.
    QVERIFY(!done);
    rig.finish_speaking();
    rig.advance(0.1);
    QVERIFY(done);
  }

  void the_voice_reads_words_and_punctuation_never_a_sign_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");
    QTest::newRow("plain sentence") << "Нашли: Ёжик! А где белка?"
                                    << "Нашли: Ёжик! А где белка?";
    QTest::newRow("dashes, quotes, ellipsis") << "Кто-то — «Ёжик» (тут)…"
                                              << "Кто-то — «Ёжик» (тут)…";
    QTest::newRow("digits") << "Уровень 3 из 12"
                            << "Уровень 3 из 12";
    // The combining accent is neither a letter nor punctuation, but it tells the voice which vowel
    // to stress and has to stay.
    QTest::newRow("stress mark") << "за\u0301мок"
                                 << "за\u0301мок";
    // Apostrophes vanish without leaving a blank, in each of the three characters used for them,
    // so a word is not torn in two.
    QTest::newRow("apostrophes") << "Fox's l’ami Бʼєм"
                                 << "Foxs lami Бєм";
    // The one sign that is turned into a word. It brings its own blanks, since the words may stand
    // right against it.
    QTest::newRow("ampersand") << "Ёж&Белка"
                               << "Ёж и Белка";
    // Guillemets that touch a word are quotation marks and stay, as in the row above; here they
    // stand apart, like the arrows on a button, and go.
    QTest::newRow("chevrons and lone guillemets") << "‹ Уровни › « Дальше » »"
                                                  << "Уровни Дальше";
    QTest::newRow("arrows") << "↪ Назад ← → ↑ ↓ ⬅ ➡ ДО↑"
                            << "Назад ДО";
    QTest::newRow("ticks and crosses") << "✓ Лёгкий ✔ ✗ ✘ ❌ ✅"
                                       << "Лёгкий";
    // Once the stars are out, the blank before the exclamation mark has to close up too.
    QTest::newRow("stars") << "★ Молодец ☆ ⭐ ✨ !"
                           << "Молодец!";
    // Joined emoji, selectors and flags must go without a trace, while the plain digit inside the
    // keycap is something to read and remains.
    QTest::newRow("emoji, joined and with selectors")
        << "🔊 Послушай 👨‍👩‍👧 ❤️ 🦊🇷🇺 1️⃣"
        << "Послушай 1";
    QTest::newRow("bullets and shapes") << "• Раз ◦ два ▪ три ● ▶ ■"
                                        << "Раз два три";
    QTest::newRow("box drawing and maths") << "─│┌ Ёж ┐ + = / * # № ½ ²"
                                           << "Ёж";
    // With the star gone, the colon would open the text, so it goes as well. The slash leaves a
    // single blank between 3 and 12.
    QTest::newRow("mark left at the start") << "★: Уровень 3 / 12 ›  "
                                            << "Уровень 3 12";
    // Punctuation without a word beside it counts as nothing to say, so the result is empty.
    QTest::newRow("signs alone") << "🔊 ✓ ★ …"
                                 << "";
  }
  void the_voice_reads_words_and_punctuation_never_a_sign() {
    QFETCH(QString, text);
    QFETCH(QString, read);
    QCOMPARE(VoiceManager::clean(text), read);
  }

  void a_text_of_signs_alone_is_never_spoken() {
    VoiceRig rig;
    auto* screen = rig.show("scenes/sandbox");
    rig.voice().say(screen, "🔊 ✓");
    // The text before it cleaned to nothing and took no place in the queue, so this one is spoken
    // at once, in its cleaned form.
    rig.voice().say(screen, "› ★ Молодец!");
    QCOMPARE(rig.speech->texts(), QStringList{"Молодец!"});
    QVERIFY(rig.voice().pending().isEmpty());
  }

  void every_voice_key_has_a_short_plain_guide() {
    VoiceRig rig;
    const QStringList keys = {"title_screen",    "game_hub",        "level_select",     "main",
                              "mother_baby",     "memory_pairs",    "treat_choice",     "spot_difference",
                              "coloring_book",   "forest_puzzle",   "fishing",          "forest_trails",
                              "forest_meadow",   "coloring_album",  "forest_adventure", "forest_celebration",
                              "forest_options",  "disco",           "magic_camera",     "forest_runner",
                              "coloring_puppet", "forest_workshop", "forest_orchestra", "forest_garden"};
    for (const QString& key : keys) {
      const QString guide = rig.guide(key);
      // A key without an entry in the guides reads as an empty string, so this also finds missing
      // keys.
      QVERIFY2(!guide.isEmpty(), qPrintable(key));
      QVERIFY2(guide.size() <= 120, qPrintable(key));
      // One or two short sentences: a small child stops listening after that.
      int sentences = 0;
      // A run of marks splits once, and the piece after the last mark is empty and not counted:
      // "Раз. Два!" gives three pieces and two sentences.
      for (const QString& part : guide.split(QRegularExpression("[.!?]+")))
        if (!part.trimmed().isEmpty()) ++sentences;
      QVERIFY2(sentences >= 1 && sentences <= 2, qPrintable(key + ": " + guide));
      // Only what the voice reads naturally: letters, blanks and plain punctuation.
      for (const QChar c : guide)
        QVERIFY2(c.isLetter() || c == ' ' || QString(",.!?").contains(c), qPrintable(key + ": " + c));
    }
  }
};

// Supplies main(). The include after it is needed because classes with Q_OBJECT are defined in
// this source file and not in a header.
QTEST_MAIN(TestVoiceManager)
#include "test_voice_manager.moc"
