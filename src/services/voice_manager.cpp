/*
 * Speaks texts one at a time on behalf of a single owner, the speaker. Texts enter through
 * queue_text(); speak_next() plays a recorded line where there is one and otherwise uses the
 * system voice; end_text() moves on, called from the player's signal or from process(). A change
 * of speaker silences everything and empties the queue. While a text sounds, the music and the
 * screen's own song are lowered. process() also measures how long the child has been idle and
 * gives a hint, with input events restarting that clock.
 */
#include "services/voice_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSequentialIterable>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app.h"
#include "engine/data_text.h"
#include "engine/json_file.h"
#include "engine/resources.h"
#include "engine/screen.h"
#include "engine/screen_host.h"
#include "engine/settings_file.h"
#include "platform/audio/audio_stream_player.h"
#include "platform/audio/ogg_stream.h"
#include "services/ad_manager.h"
#include "services/language_manager.h"
#include "services/music_manager.h"
#include "services/voice_glow.h"

const QString VoiceManager::INTRO_START_TEXT =
    QT_TR_NOOP("Нажми зелёную кнопку с треугольником, чтобы начать.");

namespace {
const QString SECTION = QStringLiteral("voice");
const QColor HELP_COLOR("#dceac6");
constexpr double HELP_FONT_SIZE = 28;
const QString HELP_TEXT = QStringLiteral("🔊");
const char* const HELP_TOOLTIP = QT_TRANSLATE_NOOP("VoiceManager", "Послушать подсказку");
const QString HELP_NAME = QStringLiteral("VoiceHelp");

// Keys are trimmed because queue_text() trims a text before it is looked up. Entries that are not
// text are left out.
QHash<QString, QString> read_table(const QString& path) {
  QHash<QString, QString> table;
  const QJsonObject object = JsonFile::read(path).object();
  for (auto it = object.begin(); it != object.end(); ++it)
    if (it.value().isString()) table.insert(it.key().trimmed(), it.value().toString());
  return table;
}

// Searches depth first and returns the first match; the root itself is not tested.
QGraphicsObject* find_item(QGraphicsItem* root, const QString& name) {
  if (!root) return nullptr;
  for (QGraphicsItem* child : root->childItems()) {
    QGraphicsObject* object = child->toGraphicsObject();
    if (object && object->objectName() == name) return object;
    if (QGraphicsObject* found = find_item(child, name)) return found;
  }
  return nullptr;
}

// An item's own "rect" property is preferred, since a bounding rectangle may also take in outlines
// and other extras.
QRectF own_rect(QGraphicsObject* item) {
  const QVariant rect = item->property("rect");
  if (rect.canConvert<QRectF>() && rect.toRectF().isValid()) return rect.toRectF();
  return item->boundingRect();
}
}  // namespace

VoiceManager::VoiceManager(App& app) : app(app), engine(app.platform().speech.get()) {
  // Under either of these arguments the voice settings are neither read nor written.
  qa_run = app.args().has("--qa-no-save") || app.args().first_value("--qa-profile=").has_value();
  no_system_voice = app.args().has("--qa-no-system-voice");
  log_voice = app.args().has("--qa-log-voice");
  load_tables();
  if (!qa_run) load_settings();

  player = new AudioStreamPlayer(app.platform().audio.get(), this);
  player->setObjectName("SpokenInstructions");
  connect(player, &AudioStreamPlayer::finished, this, [this] {
    // The player carries recorded lines only. The two flags keep its signal from ending a text the
    // system voice is reading, or from acting when nothing is being spoken.
    if (speaking && !tts_running) end_text();
  });

  connect(&app.host(), &ScreenHost::screen_removed, this, [this](Screen* screen) {
    // Only the removal of the speaker's own screen matters; another screen may go while this one
    // talks.
    if (!speaker || screen_of(speaker) != screen) return;
    stop();
    speaker = nullptr;
    speaker_key.clear();
  });
  connect(&app, &App::went_to_background, this, [this] { stop(); });
  // process() is the frame handler, and the last function tells the loop when speech needs frames.
  app.loop().on_process(
      this, [this](double dt) { process(dt); }, [this] { return wants_frames(); });
  // Any touch or press anywhere restarts the idle clock, whoever handles it.
  qApp->installEventFilter(this);
}

VoiceManager::~VoiceManager() {
  // The music service has already gone at exit.
  closing = true;
  // With `closing` set, _duck() leaves the music service alone but still gives a held song its
  // volume back.
  stop();
}

QString VoiceManager::settings_path() const { return QDir(app.user_dir()).filePath(SETTINGS_NAME); }

void VoiceManager::load_tables() {
  guide_texts = read_table(GUIDES_PATH);
  recorded_lines = read_table(MANIFEST_PATH);
}

void VoiceManager::load_settings() {
  SettingsFile file;
  // Without a readable file the values stay as they are, which is why reload_settings() puts the
  // defaults in place first.
  if (!file.load(settings_path())) return;
  enabled = file.value(SECTION, "enabled", true).toBool();
  idle_hints_on = file.value(SECTION, "idle_hints", true).toBool();
  const QVariant stored_rate = file.value(SECTION, "rate", TTS_RATE);
  // Only a stored number counts as a rate; text such as "1.2" falls back to TTS_RATE, and so does
  // an infinite value.
  const bool number = stored_rate.typeId() == QMetaType::Double || stored_rate.typeId() == QMetaType::LongLong;
  speech_rate = number && std::isfinite(stored_rate.toDouble())
                    ? std::clamp(stored_rate.toDouble(), RATE_MIN, RATE_MAX)
                    : TTS_RATE;
}

void VoiceManager::reload_settings() {
  enabled = true;
  idle_hints_on = true;
  speech_rate = TTS_RATE;
  if (!qa_run) load_settings();
  if (!enabled) stop();
}

void VoiceManager::save_settings() const {
  SettingsFile file;
  file.set_value(SECTION, "enabled", enabled);
  file.set_value(SECTION, "idle_hints", idle_hints_on);
  file.set_value(SECTION, "rate", speech_rate);
  file.save(settings_path());
}

double VoiceManager::now_msec() const { return app.loop().time() * 1000.0; }

// ---- owners --------------------------------------------------------------------------

Screen* VoiceManager::screen_of(QObject* owner) const {
  for (QObject* object = owner; object; object = object->parent())
    if (auto* screen = qobject_cast<Screen*>(object)) return screen;
  // A graphics item may have no QObject parent leading to its screen, so the parent of its scene
  // is tried as well.
  if (auto* item = qobject_cast<QGraphicsObject*>(owner))
    if (item->scene()) return qobject_cast<Screen*>(item->scene()->parent());
  return nullptr;
}

bool VoiceManager::is_shown(QObject* owner) const {
  if (!owner) return false;
  Screen* screen = screen_of(owner);
  if (!screen || screen != app.host().current()) return false;
  if (auto* item = qobject_cast<QGraphicsObject*>(owner)) return item->isVisible();
  return true;
}

// A screen names its own key; another object may carry a "voice_key" property, and failing that
// its object name serves.
QString VoiceManager::voice_key_of(QObject* owner) {
  if (!owner) return {};
  if (auto* screen = qobject_cast<Screen*>(owner)) return screen->voice_key();
  const QVariant key = owner->property("voice_key");
  return key.isValid() ? key.toString() : owner->objectName();
}

QString VoiceManager::current_task(QObject* owner) {
  auto* screen = qobject_cast<Screen*>(owner);
  return screen ? screen->current_task() : QString();
}

void VoiceManager::become_speaker(QObject* owner) {
  // The same owner keeps its queue and the text being spoken; only a change of owner silences
  // them.
  if (owner == speaker) return;
  stop();
  speaker = owner;
  speaker_key = voice_key_of(owner);
  restart_idle_clock();
  idle_hint_given = false;
}

// ---- speaking ------------------------------------------------------------------------

void VoiceManager::say(QObject* owner, const QString& text) {
  if (!is_shown(owner)) return;
  // Worked out before become_speaker(), which makes the owner the speaker and would hide the
  // difference.
  const bool fresh = owner != speaker;
  become_speaker(owner);
  if (!enabled) return;
  // An owner's guide comes before its first text. An empty text then still brings the guide, since
  // queue_text() drops the empty one.
  if (fresh && guide_texts.contains(speaker_key)) {
    queue_text(guide(speaker_key));
    // The owner may be deleted before the deferred call; the pointer is then null and _highlight()
    // does nothing.
    QPointer<QObject> target(owner);
    app.loop().defer(this, [this, target] { _highlight(target); });
  }
  queue_text(text);
}

void VoiceManager::hint(QObject* owner, const QString& text) {
  if (!is_shown(owner)) return;
  const double now = now_msec();
  // One interval is shared by all owners, so a hint that comes too soon after another is dropped,
  // not delayed.
  if (now - last_hint < HINT_INTERVAL_MSEC) return;
  last_hint = now;
  say(owner, text);
}

void VoiceManager::repeat_help(QObject* owner) {
  if (!owner) return;
  // The current speaker must be silenced by hand, because become_speaker() does nothing for it and
  // a repeated guide would be dropped as a duplicate.
  if (owner == speaker)
    stop();
  else
    become_speaker(owner);
  restart_idle_clock();
  if (!enabled) return;
  auto* screen = qobject_cast<Screen*>(owner);
  QGraphicsObject* intro = screen ? screen->intro_overlay() : nullptr;
  // While the intro covers the game, the child hears the task and how to start, in place of the
  // guide.
  if (intro && intro->isVisible()) {
    queue_text(current_task(owner));
    queue_text(tr(qUtf8Printable(INTRO_START_TEXT)));
    _highlight(owner);
    return;
  }
  if (guide_texts.contains(speaker_key)) queue_text(guide(speaker_key));
  queue_text(current_task(owner));
  _highlight(owner);
}

void VoiceManager::new_round(QObject* owner) {
  // Only the speaker's own round cuts speech short, but the idle clock restarts and a new hint is
  // allowed in either case.
  if (owner && owner == speaker) stop();
  restart_idle_clock();
  idle_hint_given = false;
}

void VoiceManager::stop() {
  // The queue is emptied first, so that nothing run by the steps below finds a next text to start.
  // The speaker itself stays, and can go on with a new text.
  queue.clear();
  if (player) {
    player->stop();
    player->set_stream(nullptr);
  }
  if (engine && (tts_running || engine->is_speaking())) engine->stop();
  tts_running = false;
  speaking = false;
  active.clear();
  _duck(false);
}

void VoiceManager::queue_text(const QString& raw) {
  const QString text = raw.trimmed();
  // A text of signs alone ("🔊", "✓") has nothing to read.
  if (clean(text).isEmpty() || text == active || queue.contains(text)) return;
  // The oldest stays: the sentence that comes next keeps its place.
  if (queue.size() >= MAX_PENDING) queue.removeAt(1);
  queue.append(text);
  speak_next();
}

QList<SpeechEngine::Voice> VoiceManager::system_voices() const {
  if (!engine || no_system_voice) return {};
  return engine->voices(app.language().current_language());
}

// In English the entry with "_en" added to the key comes first; when it is missing or empty the
// plain entry is used.
QString VoiceManager::guide(const QString& key) const {
  if (DataText::english()) {
    const QString english = guide_texts.value(key + "_en");
    if (!english.isEmpty()) return english;
  }
  return guide_texts.value(key);
}

// Starts at most one text. It may be called at any time, since it returns at once while another
// text is being spoken.
void VoiceManager::speak_next() {
  if (speaking || queue.isEmpty() || !enabled) return;
  if (!speaker) {
    stop();
    return;
  }
  const QString text = queue.first();

  // Recordings are found by the text as queued, not by its cleaned form, so the table's keys must
  // match it exactly.
  const QString line = recorded_lines.value(text);
  if (!line.isEmpty() && Resources::exists(line) && player) {
    if (auto stream = OggStream::load(Resources::path(line))) {
      player->set_stream(stream);
      player->play();
      // The text leaves the queue only once the player is really playing; a recording that fails
      // to load or start falls through to the system voice.
      if (player->playing()) {
        queue.removeFirst();
        // The state is set before hand_over(), because a receiver of `spoken` may call back into
        // this class and must find the text already active.
        active = text;
        speaking = true;
        _duck(true);
        hand_over(text);
        return;
      }
    }
  }

  // The system voice may still be starting (speech-dispatcher takes seconds on first use):
  // texts for it wait instead of being skipped. Recorded lines above never wait.
  if (engine && !no_system_voice && engine->is_starting() && system_voices().isEmpty()) {
    // One retry timer is enough however often this is reached; the text stays at the head of the
    // queue until then.
    if (!waiting_for_engine) {
      waiting_for_engine = true;
      app.loop().after(ENGINE_RETRY_SECONDS, this, [this] {
        waiting_for_engine = false;
        speak_next();
      });
    }
    return;
  }
  queue.removeFirst();

  const auto voices = system_voices();
  if (!voices.isEmpty()) {
    active = text;
    speaking = true;
    tts_running = true;
    tts_time = 0.0;
    // The time allowed grows with the length of the text but has a lower limit. process() uses it
    // to end a voice that never reports silence.
    tts_cutoff = std::max(TTS_MIN_LIMIT, TTS_SECONDS_PER_CHARACTER * double(text.size()));
    _duck(true);
    // The system voice plays outside our mixer, so the sounds' step scales it here.
    const int volume = TTS_VOLUME * app.music().sound_volume() / MusicManager::VOLUME_STEPS;
    // The voice gets the cleaned text, while `active` keeps the queued form that later texts are
    // compared with.
    engine->speak(clean(text), voices.first(), volume, TTS_PITCH, speech_rate);
    hand_over(text);
    return;
  }

  // Nothing can say it: skip it and try the next one after this frame. It is still told,
  // so what a screen says can be checked on a machine without a Russian voice, and stays the
  // active text until then, so that saying it again at once is dropped as on a real voice.
  active = text;
  hand_over(text);
  // Deferring also keeps a queue that nothing can say from running through nested calls in a
  // single frame.
  app.loop().defer(this, [this, text] {
    // Another text may have started in the meantime, and its state must not be cleared.
    if (!speaking && active == text) active.clear();
    speak_next();
  });
}

void VoiceManager::hand_over(const QString& text) {
  const QString heard = clean(text);
  if (log_voice) {
    std::printf("[VOICE] %s\n", heard.toUtf8().constData());
    std::fflush(stdout);
  }
  emit spoken(heard);
}

// Unlike stop() this keeps the queue. The music is restored first, and lowered again if another
// text starts.
void VoiceManager::end_text() {
  speaking = false;
  tts_running = false;
  active.clear();
  if (player) {
    player->stop();
    player->set_stream(nullptr);
  }
  _duck(false);
  speak_next();
}

// Idle counting is left out on purpose of this test: the loop may sleep through the silence, and
// schedule_idle_wake() wakes it when a hint is due.
bool VoiceManager::wants_frames() const { return speaking || tts_running || !queue.isEmpty(); }

void VoiceManager::restart_idle_clock() {
  idle_time = 0.0;
  // A negative value means that no frame has been seen since the restart.
  idle_seen_at = -1.0;
}

// Keeps one timer aimed at the moment the idle limit is reached. As time passes the due moment
// stays put: if the limit were 20 s, then 5 s counted at loop time 100 and 6 s at 101 both give
// 115, so the running timer is kept.
void VoiceManager::schedule_idle_wake(bool counting) {
  FrameLoop& loop = app.loop();
  const double due = loop.time() + std::max(0.0, IDLE_HINT_SECONDS - idle_time);
  if (counting && idle_wake && std::abs(due - idle_wake_due) < 1e-6) return;
  if (idle_wake) loop.cancel(idle_wake);
  idle_wake = 0;
  if (!counting) return;
  // Nothing to do when it fires: waking is all, the next frame counts the time slept.
  idle_wake_due = due;
  // The extra step carries the wake past the limit, because process() asks for more than the
  // limit, not just for reaching it.
  idle_wake = loop.after(due - loop.time() + FrameLoop::STEP, this, [this] { idle_wake = 0; });
}

void VoiceManager::process(double dt) {
  // The time since the last frame, sleep included: a loop that slept while the child did
  // nothing still counts that time as idle. Right after a restart, only this frame counts.
  const double now = app.loop().time();
  const double idle_step = idle_seen_at < 0.0 ? dt : std::max(0.0, now - idle_seen_at);
  idle_seen_at = now;
  bool counting = false;
  // Runs on every way out below. Any return that leaves `counting` false thus also cancels a wake
  // that is no longer wanted.
  const auto finish = qScopeGuard([this, &counting] { schedule_idle_wake(counting); });

  // The clock mark above has already moved on, so the time an ad takes is never counted as idle.
  if (app.ads().showing_ad()) return;

  if (tts_running) {
    tts_time += dt;
    const bool silent = engine == nullptr || !engine->is_speaking();
    // Silence is not believed during the grace period, since a voice may need a moment to begin;
    // beyond the cutoff the text is ended even if the engine still claims to speak.
    if ((tts_time > TTS_START_GRACE && silent) || tts_time > tts_cutoff) {
      if (engine) engine->stop();
      end_text();
    }
  }

  // Idle time stands still while any of these holds; it is not set back to zero.
  if (!enabled || !idle_hints_on || !speaker || speaking || idle_hint_given) return;
  auto* screen = qobject_cast<Screen*>(speaker.data());
  if (!screen || !screen->idle_hints()) return;
  {
    const QGraphicsObject* overlay = screen->complete_overlay();
    const QGraphicsObject* panel = screen->complete_panel();
    if ((overlay && overlay->isVisible()) || (panel && panel->isVisible())) return;
  }
  idle_time += idle_step;
  // Without a guide there is nothing to hint at, so no wake is needed either.
  counting = guide_texts.contains(speaker_key);
  if (idle_time > IDLE_HINT_SECONDS && counting) {
    counting = false;
    // Set even if hint() then drops the text for coming too soon. Touches restart the clock but do
    // not clear this flag; only a new round or a new speaker does.
    idle_hint_given = true;
    hint(speaker, guide(speaker_key));
  }
}

bool VoiceManager::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      restart_idle_clock();
      break;
    case QEvent::MouseMove:
      // Moving the mouse with no button held does not count as activity.
      if (static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton) restart_idle_clock();
      break;
    default:
      break;
  }
  // The filter only watches; events go on to their receivers.
  return QObject::eventFilter(watched, event);
}

void VoiceManager::_duck(bool active_now) {
  if (!closing) app.music().set_speech_duck(active_now);
  if (active_now) {
    // A song already lowered must not be measured again, or its lowered volume would be kept as
    // the one to restore.
    if (held_player) return;
    auto* screen = qobject_cast<Screen*>(speaker.data());
    AudioStreamPlayer* song = screen ? screen->ducked_player() : nullptr;
    if (!song) return;
    held_player = song;
    held_volume_db = song->volume_db();
    song->set_volume_db(held_volume_db - SONG_DUCK_DB);
  } else if (held_player) {
    // Restores the song that was lowered, whoever is the speaker by now.
    held_player->set_volume_db(held_volume_db);
    held_player = nullptr;
  } else {
    held_player = nullptr;
  }
}

namespace {
// Marks a voice reads as a pause or a tune, never by name.
const QString KEPT_PUNCTUATION =
    QStringLiteral(".,!?:;-\u2010\u2013\u2014\u2026()\u00ab\u00bb\"\u201e\u201c\u201d");
// Marks that close what comes before them: no blank in front.
const QString CLOSING = QStringLiteral(".,!?:;\u2026)\u00bb");

bool is_apostrophe(char32_t c) { return c == U'\'' || c == U'\u2019' || c == U'\u02BC'; }

// Invisible joiners and presentation selectors that hold emoji together: dropped outright,
// so a word they sit in stays one word.
bool is_invisible(char32_t c) {
  return (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0xE0000 && c <= 0xE007F);
}

// Blocks of signs only: letterlike symbols and number forms, arrows, maths, technical
// signs, enclosed and boxed characters, shapes, dingbats, stars, braille; combining marks
// for symbols (the keycap); private use; every emoji plane block.
bool is_sign(char32_t c) {
  return (c >= 0x20D0 && c <= 0x20FF) || (c >= 0x2100 && c <= 0x2BFF) || (c >= 0x2E00 && c <= 0x2E7F) ||
         (c >= 0x3200 && c <= 0x32FF) || (c >= 0xE000 && c <= 0xF8FF) || (c >= 0x1F000 && c <= 0x1FAFF);
}
}  // namespace

// Works in two passes: the first keeps what can be read and turns other signs into blanks, the
// second tidies blanks and marks. "Let's go 🔊 !" becomes "Let's go!" in English and "Lets go!"
// otherwise. An empty result means there is nothing to say.
QString VoiceManager::clean(const QString& text) {
  // English reads "let's" and "who's" by their apostrophes; Russian has none to read.
  const bool keep_apostrophes = DataText::english();
  QString spaced;
  spaced.reserve(text.size());
  // Goes by whole code points, so an emoji is judged as one character and not as two halves.
  for (const char32_t c : text.toUcs4()) {
    if (is_apostrophe(c) && keep_apostrophes) {
      spaced += u'\'';
      continue;
    }
    if (is_apostrophe(c) || is_invisible(c)) continue;
    if (c == U'&') {
      spaced += u' ' + tr("и") + u' ';
      continue;
    }
    // Non-spacing marks are kept for letters stored as a base letter plus an accent.
    const bool sound =
        QChar::isLetter(c) || QChar::isDigit(c) || QChar::category(c) == QChar::Mark_NonSpacing;
    // The sign test overrides the letter test: U+2113 counts as a letter by category, yet becomes
    // a blank here.
    if (sound && !is_sign(c))
      spaced += QString::fromUcs4(&c, 1);
    else if (c < 0x10000 && KEPT_PUNCTUATION.contains(QChar(c)))
      spaced += QChar(c);
    else
      spaced += u' ';
  }
  // Blanks: single, none before a closing mark or after an opening one; marks left at the
  // start (by a dropped symbol) go, and so do guillemets standing alone, which are arrows.
  const QString blanked = spaced.simplified();
  QString result;
  result.reserve(blanked.size());
  for (qsizetype i = 0; i < blanked.size(); ++i) {
    const QChar c = blanked[i];
    const bool before_blank = i + 1 >= blanked.size() || blanked[i + 1] == u' ';
    if (c == u'\u00ab' && before_blank) continue;
    if (c == u'\u00bb' && (result.isEmpty() || result.endsWith(u' '))) continue;
    if (c == u' ' &&
        (result.isEmpty() || result.endsWith(u' ') || result.endsWith(u'(') || result.endsWith(u'\u00ab')))
      continue;
    // Removing one blank is enough, because the check above never lets two follow each other.
    if (CLOSING.contains(c) && result.endsWith(u' ')) result.chop(1);
    // For "✓ - Привет!" the check mark has become a blank, and the dash now at the start is
    // dropped, leaving "Привет!".
    if (result.isEmpty() && (CLOSING.contains(c) || c == u'-' || c == u'\u2013' || c == u'\u2014')) continue;
    result += c;
  }
  result = result.trimmed();
  const bool sayable =
      std::any_of(result.cbegin(), result.cend(), [](QChar c) { return c.isLetter() || c.isDigit(); });
  return sayable ? result : QString();
}

// ---- help button, glow, waiting ------------------------------------------------------

void VoiceManager::install_help(QObject* owner, const QPointF& position) {
  if (!is_shown(owner)) return;
  auto* screen = qobject_cast<Screen*>(owner);
  // A screen about to hand over to a direct start neither shows nor says anything.
  if (screen && !screen->_direct_game_scene().isEmpty()) return;
  // Looking for the name first keeps a second call from adding a second button.
  if (screen && !find_item(screen->stage(), HELP_NAME)) {
    QPointer<QObject> target(owner);
    Screen::ServiceControl help;
    help.name = HELP_NAME;
    help.text = HELP_TEXT;
    help.tooltip = tr(HELP_TOOLTIP);
    help.rect = QRectF(position, HELP_BUTTON_SIZE);
    help.color = HELP_COLOR;
    help.font_size = HELP_FONT_SIZE;
    // The control may outlive the owner, so the press tests the guarded pointer.
    help.pressed = [this, target] {
      if (target) repeat_help(target);
    };
    screen->add_service_control(help);
  }
  // The empty text makes the owner the speaker and brings its guide; an owner already speaking is
  // not made to repeat it.
  if (owner != speaker) say(owner, QString());
}

VoiceManager::Target VoiceManager::highlight_target(QObject* owner) const {
  auto* screen = qobject_cast<Screen*>(owner);
  if (screen) {
    QGraphicsObject* intro = screen->intro_overlay();
    if (intro && intro->isVisible()) {
      QGraphicsObject* start = find_item(intro, "IntroStart");
      // With a visible intro the start button is the only candidate; if it is missing there is no
      // target at all.
      return {start, start ? own_rect(start) : QRectF()};
    }
  }
  if (!screen) return {};
  const Screen::HelpTarget target = screen->highlight_target();
  if (!target.item) return {};
  // An empty rectangle from the screen stands for the whole item.
  return {target.item, target.rect.isEmpty() ? own_rect(target.item) : target.rect};
}

void VoiceManager::_highlight(QObject* owner) {
  if (!is_shown(owner)) return;
  const Target target = highlight_target(owner);
  if (!target.item || target.rect.isEmpty()) return;
  // One glow per target at a time. A finished glow gives up its name, so it does not block the
  // next.
  if (find_item(target.item, "VoiceGlow")) return;
  new VoiceGlow(target.item, target.rect, app.loop());
}

void VoiceManager::wait_until_quiet(QObject* owner, QObject* context, std::function<void()> then) {
  QPointer<QObject> watched(owner);
  // An owner that is gone, hidden or no longer the speaker also counts as quiet, so that `then` is
  // not held up by somebody else's speech.
  const bool quiet = !watched || !is_shown(watched) || watched != speaker || (!speaking && queue.isEmpty());
  if (quiet) {
    then();
    return;
  }
  QPointer<QObject> guard(context);
  // Looks again through a zero-delay timer until it is quiet, passing `then` along each time.
  app.loop().after(
      0.0, context ? context : this,
      [this, watched, guard, had_context = context != nullptr, then = std::move(then)]() mutable {
        // A null guard alone could also mean that no context was given; only a context that
        // existed and has been deleted cancels the call.
        if (had_context && !guard) return;
        wait_until_quiet(watched, guard, std::move(then));
      });
}

void VoiceManager::set_enabled(bool value) {
  enabled = value;
  if (!value) stop();
  if (!qa_run) save_settings();
}

void VoiceManager::set_rate(double value) {
  // Clamping would let NaN through, so values that are not finite take the default rate. A text
  // already being spoken keeps its old rate.
  speech_rate = std::isfinite(value) ? std::clamp(value, RATE_MIN, RATE_MAX) : TTS_RATE;
  if (!qa_run) save_settings();
}

void VoiceManager::set_idle_hints(bool value) {
  idle_hints_on = value;
  if (!qa_run) save_settings();
}
