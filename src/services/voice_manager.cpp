#include "services/voice_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QSequentialIterable>
#include <algorithm>

#include "engine/app.h"
#include "engine/json_file.h"
#include "engine/resources.h"
#include "engine/screen.h"
#include "engine/screen_host.h"
#include "engine/settings_file.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "platform/audio/audio_stream_player.h"
#include "platform/audio/ogg_stream.h"
#include "services/ad_manager.h"
#include "services/music_manager.h"
#include "services/voice_glow.h"

const QString VoiceManager::INTRO_START_TEXT =
    QStringLiteral("Нажми зелёную кнопку с треугольником, чтобы начать.");
const QStringList VoiceManager::IDLE_HINT_KEYS = {"main",          "forest_puzzle", "coloring_book",
                                                  "forest_trails", "fishing",       "spot_difference",
                                                  "mother_baby",   "memory_pairs",  "treat_choice"};

namespace {
const QString SECTION = QStringLiteral("voice");
const QColor HELP_COLOR("#dceac6");
constexpr double HELP_FONT_SIZE = 28;
const QString HELP_TEXT = QStringLiteral("🔊");
const QString HELP_TOOLTIP = QStringLiteral("Послушать подсказку");
const QStringList TASK_LABEL_KEYS = {"forest_workshop", "forest_orchestra", "forest_garden", "fishing"};
const QStringList LEVEL_TASK_KEYS = {"main",        "forest_puzzle", "coloring_book", "spot_difference",
                                     "mother_baby", "treat_choice"};

QHash<QString, QString> read_table(const QString& path) {
  QHash<QString, QString> table;
  const QJsonObject object = JsonFile::read(path).object();
  for (auto it = object.begin(); it != object.end(); ++it)
    if (it.value().isString()) table.insert(it.key().trimmed(), it.value().toString());
  return table;
}

QString text_of(QObject* object) { return object ? object->property("text").toString() : QString(); }

QObject* object_property(QObject* owner, const char* name) {
  return owner ? owner->property(name).value<QObject*>() : nullptr;
}

// A list property of QObject pointers, whichever container the screen exposes.
QList<QObject*> objects_of(const QVariant& value) {
  QList<QObject*> result;
  if (value.canConvert<QObjectList>() && value.metaType() == QMetaType::fromType<QObjectList>())
    return value.value<QObjectList>();
  if (value.canConvert<QVariantList>()) {
    for (const QVariant& item : value.value<QVariantList>())
      if (QObject* object = item.value<QObject*>()) result << object;
  }
  return result;
}

QGraphicsObject* find_item(QGraphicsItem* root, const QString& name) {
  if (!root) return nullptr;
  for (QGraphicsItem* child : root->childItems()) {
    QGraphicsObject* object = child->toGraphicsObject();
    if (object && object->objectName() == name) return object;
    if (QGraphicsObject* found = find_item(child, name)) return found;
  }
  return nullptr;
}

QRectF own_rect(QGraphicsObject* item) {
  if (auto* button = qobject_cast<Button*>(item)) return button->rect();
  const QVariant rect = item->property("rect");
  if (rect.canConvert<QRectF>() && rect.toRectF().isValid()) return rect.toRectF();
  return item->boundingRect();
}
}  // namespace

VoiceManager::VoiceManager(App& app) : app(app), engine(app.platform().speech.get()) {
  qa_run = app.args().has("--qa-no-save") || app.args().first_value("--qa-profile=").has_value();
  no_system_voice = app.args().has("--qa-no-system-voice");
  load_tables();
  if (!qa_run) load_settings();

  player = new AudioStreamPlayer(app.platform().audio.get(), this);
  player->setObjectName("SpokenInstructions");
  connect(player, &AudioStreamPlayer::finished, this, [this] {
    if (speaking && !tts_running) end_text();
  });

  connect(&app.host(), &ScreenHost::screen_removed, this, [this](Screen* screen) {
    if (!speaker || screen_of(speaker) != screen) return;
    stop();
    speaker = nullptr;
    speaker_key.clear();
  });
  connect(&app, &App::went_to_background, this, [this] { stop(); });
  app.loop().on_process(this, [this](double dt) { process(dt); });
  // Any touch or press anywhere restarts the idle clock, whoever handles it.
  qApp->installEventFilter(this);
}

VoiceManager::~VoiceManager() {
  // The music service has already gone at exit.
  closing = true;
  stop();
}

QString VoiceManager::settings_path() const { return QDir(app.user_dir()).filePath(SETTINGS_NAME); }

void VoiceManager::load_tables() {
  guide_texts = read_table(GUIDES_PATH);
  recorded_lines = read_table(MANIFEST_PATH);
}

void VoiceManager::load_settings() {
  SettingsFile file;
  if (file.load(settings_path())) enabled = file.value(SECTION, "enabled", true).toBool();
}

void VoiceManager::save_settings() const {
  SettingsFile file;
  file.set_value(SECTION, "enabled", enabled);
  file.save(settings_path());
}

double VoiceManager::now_msec() const { return app.loop().time() * 1000.0; }

// ---- owners --------------------------------------------------------------------------

Screen* VoiceManager::screen_of(QObject* owner) const {
  for (QObject* object = owner; object; object = object->parent())
    if (auto* screen = qobject_cast<Screen*>(object)) return screen;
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

QString VoiceManager::voice_key_of(QObject* owner) {
  if (!owner) return {};
  if (auto* screen = qobject_cast<Screen*>(owner)) return screen->voice_key();
  const QVariant key = owner->property("voice_key");
  return key.isValid() ? key.toString() : owner->objectName();
}

QString VoiceManager::current_task(QObject* owner) {
  const QString key = voice_key_of(owner);
  auto* screen = qobject_cast<Screen*>(owner);
  if (TASK_LABEL_KEYS.contains(key)) return screen ? text_of(screen->task_label()) : QString();
  if (key == "forest_trails") return owner->property("instruction").toString();
  if (key == "forest_meadow") return text_of(object_property(owner, "message"));
  if (LEVEL_TASK_KEYS.contains(key)) {
    if (!screen) return {};
    const QJsonArray levels = screen->levels();
    const int index = screen->level_index();
    if (index < 0 || index >= levels.size()) return {};
    const QJsonObject level = levels.at(index).toObject();
    const QString spoken = level.value("spoken_task").toString();
    return spoken.isEmpty() ? level.value("task").toString() : spoken;
  }
  if (key == "memory_pairs") {
    QString instruction;
    QMetaObject::invokeMethod(owner, "_turn_instruction", Qt::DirectConnection,
                              Q_RETURN_ARG(QString, instruction));
    return instruction;
  }
  return {};
}

void VoiceManager::become_speaker(QObject* owner) {
  if (owner == speaker) return;
  stop();
  speaker = owner;
  speaker_key = voice_key_of(owner);
  idle_time = 0.0;
  idle_hint_given = false;
}

// ---- speaking ------------------------------------------------------------------------

void VoiceManager::say(QObject* owner, const QString& text) {
  if (!is_shown(owner)) return;
  const bool fresh = owner != speaker;
  become_speaker(owner);
  if (!enabled) return;
  if (fresh && guide_texts.contains(speaker_key)) {
    queue_text(guide_texts.value(speaker_key));
    QPointer<QObject> target(owner);
    app.loop().defer(this, [this, target] { _highlight(target); });
  }
  queue_text(text);
}

void VoiceManager::hint(QObject* owner, const QString& text) {
  if (!is_shown(owner)) return;
  const double now = now_msec();
  if (now - last_hint < HINT_INTERVAL_MSEC) return;
  last_hint = now;
  say(owner, text);
}

void VoiceManager::repeat_help(QObject* owner) {
  if (!owner) return;
  if (owner == speaker)
    stop();
  else
    become_speaker(owner);
  idle_time = 0.0;
  if (!enabled) return;
  auto* screen = qobject_cast<Screen*>(owner);
  QGraphicsObject* intro = screen ? screen->intro_overlay() : nullptr;
  if (intro && intro->isVisible()) {
    queue_text(current_task(owner));
    queue_text(INTRO_START_TEXT);
    _highlight(owner);
    return;
  }
  if (guide_texts.contains(speaker_key)) queue_text(guide_texts.value(speaker_key));
  queue_text(current_task(owner));
  _highlight(owner);
}

void VoiceManager::new_round(QObject* owner) {
  if (owner && owner == speaker) stop();
  idle_time = 0.0;
  idle_hint_given = false;
}

void VoiceManager::stop() {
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
  if (text.isEmpty() || text == active || queue.contains(text)) return;
  // The oldest stays: the sentence that comes next keeps its place.
  if (queue.size() >= MAX_PENDING) queue.removeAt(1);
  queue.append(text);
  speak_next();
}

QList<SpeechEngine::Voice> VoiceManager::russian_voices() const {
  if (!engine || no_system_voice) return {};
  return engine->voices("ru");
}

void VoiceManager::speak_next() {
  if (speaking || queue.isEmpty() || !enabled) return;
  if (!speaker) {
    stop();
    return;
  }
  const QString text = queue.first();

  const QString line = recorded_lines.value(text);
  if (!line.isEmpty() && Resources::exists(line) && player) {
    if (auto stream = OggStream::load(Resources::path(line))) {
      player->set_stream(stream);
      player->play();
      if (player->playing()) {
        queue.removeFirst();
        active = text;
        speaking = true;
        _duck(true);
        return;
      }
    }
  }

  // The system voice may still be starting (speech-dispatcher takes seconds on first use):
  // texts for it wait instead of being skipped. Recorded lines above never wait.
  if (engine && !no_system_voice && engine->is_starting() && russian_voices().isEmpty()) {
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

  const auto voices = russian_voices();
  if (!voices.isEmpty()) {
    active = text;
    speaking = true;
    tts_running = true;
    tts_time = 0.0;
    tts_cutoff = std::max(TTS_MIN_LIMIT, TTS_SECONDS_PER_CHARACTER * double(text.size()));
    _duck(true);
    engine->speak(clean(text), voices.first(), TTS_VOLUME, TTS_PITCH, TTS_RATE);
    return;
  }

  // Nothing can say it: skip it and try the next one after this frame.
  app.loop().defer(this, [this] { speak_next(); });
}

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

void VoiceManager::process(double dt) {
  if (app.ads().showing_ad()) return;

  if (tts_running) {
    tts_time += dt;
    const bool silent = engine == nullptr || !engine->is_speaking();
    if ((tts_time > TTS_START_GRACE && silent) || tts_time > tts_cutoff) {
      if (engine) engine->stop();
      end_text();
    }
  }

  if (!enabled || !speaker || speaking || idle_hint_given) return;
  if (!IDLE_HINT_KEYS.contains(speaker_key)) return;
  if (auto* screen = qobject_cast<Screen*>(speaker.data())) {
    const QGraphicsObject* overlay = screen->complete_overlay();
    const QGraphicsObject* panel = screen->complete_panel();
    if ((overlay && overlay->isVisible()) || (panel && panel->isVisible())) return;
  }
  idle_time += dt;
  if (idle_time > IDLE_HINT_SECONDS && guide_texts.contains(speaker_key)) {
    idle_hint_given = true;
    hint(speaker, guide_texts.value(speaker_key));
  }
}

bool VoiceManager::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      idle_time = 0.0;
      break;
    case QEvent::MouseMove:
      if (static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton) idle_time = 0.0;
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void VoiceManager::_duck(bool active_now) {
  if (!closing) app.music().set_speech_duck(active_now);
  if (active_now) {
    if (held_player || speaker_key != "disco") return;
    auto* disco_player = qobject_cast<AudioStreamPlayer*>(object_property(speaker, "player"));
    if (!disco_player) return;
    held_player = disco_player;
    held_volume_db = disco_player->volume_db();
    disco_player->set_volume_db(held_volume_db - DISCO_DUCK_DB);
  } else if (held_player) {
    held_player->set_volume_db(held_volume_db);
    held_player = nullptr;
  } else {
    held_player = nullptr;
  }
}

QString VoiceManager::clean(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (const QChar c : text) {
    if (c == u'\'' || c == u'\u2019' || c == u'\u02BC') continue;
    if (c == u'&')
      result += QStringLiteral(" и ");
    else if (c.isLetter() || c.isDigit() || c.isSpace())
      result += c;
    else
      result += u' ';
  }
  return result.simplified();
}

// ---- help button, glow, waiting ------------------------------------------------------

void VoiceManager::install_help(QObject* owner, const QPointF& position) {
  if (!is_shown(owner)) return;
  const QString key = voice_key_of(owner);
  auto* screen = qobject_cast<Screen*>(owner);
  if ((key == "game_hub" || key == "title_screen") && screen && !screen->_direct_game_scene().isEmpty())
    return;
  if (key != "magic_camera") {
    QGraphicsObject* stage =
        screen ? screen->stage() : qobject_cast<QGraphicsObject*>(object_property(owner, "stage"));
    if (stage && !find_item(stage, "VoiceHelp")) {
      QPointer<QObject> target(owner);
      Button* button = ForestUI::button(
          stage, HELP_TEXT, QRectF(position, HELP_BUTTON_SIZE),
          [this, target] {
            if (target) repeat_help(target);
          },
          HELP_COLOR, HELP_FONT_SIZE);
      button->setObjectName("VoiceHelp");
      button->setToolTip(HELP_TOOLTIP);
    }
  }
  if (owner != speaker) say(owner, QString());
}

VoiceManager::Target VoiceManager::highlight_target(QObject* owner) const {
  auto* screen = qobject_cast<Screen*>(owner);
  if (screen) {
    QGraphicsObject* intro = screen->intro_overlay();
    if (intro && intro->isVisible()) {
      QGraphicsObject* start = find_item(intro, "IntroStart");
      return {start, start ? own_rect(start) : QRectF()};
    }
  }
  const QString key = voice_key_of(owner);
  QGraphicsObject* item = nullptr;
  if (key == "title_screen")
    item = qobject_cast<QGraphicsObject*>(object_property(owner, "start_button"));
  else if (key == "forest_trails")
    item = qobject_cast<QGraphicsObject*>(object_property(owner, "actor"));
  else if (key == "magic_camera")
    item = qobject_cast<QGraphicsObject*>(object_property(owner, "enable_camera_button"));
  else if (key == "coloring_book") {
    const auto buttons = objects_of(owner->property("palette_buttons"));
    if (!buttons.isEmpty()) item = qobject_cast<QGraphicsObject*>(buttons.first());
  } else if (key == "forest_puzzle") {
    for (QObject* piece : objects_of(owner->property("pieces"))) {
      if (piece->property("locked").toBool()) continue;
      auto* piece_item = qobject_cast<QGraphicsObject*>(piece);
      if (!piece_item) continue;
      QVariant bounds = piece->property("_hit_bounds");
      if (!bounds.isValid()) {
        QRectF rect;
        if (QMetaObject::invokeMethod(piece, "_hit_bounds", Qt::DirectConnection, Q_RETURN_ARG(QRectF, rect)))
          bounds = rect;
      }
      return {piece_item, bounds.isValid() ? bounds.toRectF() : own_rect(piece_item)};
    }
    return {};
  }
  return {item, item ? own_rect(item) : QRectF()};
}

void VoiceManager::_highlight(QObject* owner) {
  if (!is_shown(owner)) return;
  const Target target = highlight_target(owner);
  if (!target.item || target.rect.isEmpty()) return;
  if (find_item(target.item, "VoiceGlow")) return;
  new VoiceGlow(target.item, target.rect, app.loop());
}

void VoiceManager::wait_until_quiet(QObject* owner, QObject* context, std::function<void()> then) {
  QPointer<QObject> watched(owner);
  const bool quiet = !watched || !is_shown(watched) || watched != speaker || (!speaking && queue.isEmpty());
  if (quiet) {
    then();
    return;
  }
  QPointer<QObject> guard(context);
  app.loop().after(
      0.0, context ? context : this,
      [this, watched, guard, had_context = context != nullptr, then = std::move(then)]() mutable {
        if (had_context && !guard) return;
        wait_until_quiet(watched, guard, std::move(then));
      });
}

void VoiceManager::set_enabled(bool value) {
  enabled = value;
  if (!value) stop();
  if (!qa_run) save_settings();
}
