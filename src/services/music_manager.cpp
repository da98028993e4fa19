/*
 * Plays either the main theme, which starts again each time it ends, or a shuffled playlist, both
 * through one player. _main_theme_mode says which of the two is wanted, and on_stream_finished()
 * follows it. Switching music off pauses the stream and does not stop it, so each start is
 * followed by setting the pause state. Levels are worked out afresh from the two volume steps and
 * the duck flag in apply_volume(), which has to run after any of them changes. Settings are read
 * before the first level is set and written after each change of a switch or step.
 */
#include "services/music_manager.h"

#include <QDateTime>
#include <QDir>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/settings_file.h"
#include "platform/audio/audio_server.h"
#include "platform/audio/audio_stream_player.h"
#include "platform/audio/ogg_stream.h"

// The order matters: MAIN_THEME_INDEX counts from 0 into this list, so an entry added before
// meadow-theme.ogg would make another track the theme.
const QStringList MusicManager::MUSIC_PATHS = {
    "assets/music/forest-morning.ogg",     "assets/music/forest-morning (1).ogg",
    "assets/music/hedgehog-walk.ogg",      "assets/music/hedgehog-walk (1).ogg",
    "assets/music/brook-song.ogg",         "assets/music/brook-song (1).ogg",
    "assets/music/squirrel-dance.ogg",     "assets/music/squirrel-dance (1).ogg",
    "assets/music/meadow-theme.ogg",       "assets/music/owl-lullaby.ogg",
    "assets/music/owl-lullaby (1).ogg",    "assets/music/berry-picking.ogg",
    "assets/music/berry-picking (1).ogg",  "assets/music/rainy-leaves.ogg",
    "assets/music/rainy-leaves (1).ogg",   "assets/music/sunny-glade.ogg",
    "assets/music/sunny-glade (1).ogg",    "assets/music/little-fox.ogg",
    "assets/music/little-fox (1).ogg",     "assets/music/mushroom-march.ogg",
    "assets/music/mushroom-march (1).ogg", "assets/music/butterfly-waltz.ogg",
    "assets/music/dragonfly-hop.ogg",
};

// Has to stay below MUSIC_PATHS. Globals of one source file are initialised from top to bottom,
// and this one reads the list.
const QString MusicManager::MAIN_THEME_PATH = MusicManager::MUSIC_PATHS[MusicManager::MAIN_THEME_INDEX];

namespace {
const QString SECTION = QStringLiteral("audio");

// A step as a level in dB: each step down is a quarter of the loudness.
float step_db(int step) { return 20.0f * std::log10(float(step) / float(MusicManager::VOLUME_STEPS)); }

// Gives full volume for a missing value or one that is not a whole number. Other numbers are
// pulled into range: 0 becomes 1 and 9 becomes 4. The lower limit also keeps step_db() from taking
// the logarithm of 0.
int stored_step(const SettingsFile& file, const QString& key) {
  const QVariant value = file.value(SECTION, key, qint64(MusicManager::VOLUME_STEPS));
  if (value.typeId() != QMetaType::LongLong) return MusicManager::VOLUME_STEPS;
  return int(std::clamp<qint64>(value.toLongLong(), 1, MusicManager::VOLUME_STEPS));
}

// Null means the track is missing or did not load; the callers then move on to something else.
std::shared_ptr<OggStream> load_music(const QString& packaged) {
  if (!Resources::exists(packaged)) return nullptr;
  return OggStream::load(Resources::path(packaged));
}
}  // namespace

MusicManager::MusicManager(App& app)
    : app(app), _random(quint32(QDateTime::currentMSecsSinceEpoch())), is_headless(app.is_headless()) {
  load_settings();
  music_player = new AudioStreamPlayer(app.platform().audio.get(), this);
  music_player->setObjectName("BackgroundMusic");
  apply_volume();
  // This connection is what loops the theme and moves the playlist on.
  connect(music_player, &AudioStreamPlayer::finished, this, &MusicManager::on_stream_finished);
  effects = new AudioStreamPlayer(app.platform().audio.get(), this);
  effects->setObjectName("SoundEffects");
  log_sounds = app.args().has("--qa-log-voice");
  // Both players exist even in a headless run, so volumes and switches need no special case.
  if (is_headless) return;
  play_main_theme();
}

// Lets go of the streams while the players are still there. As children of this object they are
// deleted later, by the QObject destructor.
MusicManager::~MusicManager() {
  if (music_player) music_player->set_stream(nullptr);
  if (effects) effects->set_stream(nullptr);
}

bool MusicManager::play_sound(const std::shared_ptr<AudioStream>& stream, const QString& name,
                              AudioStreamPlayer* player) {
  if (!_sound_enabled || !stream) return false;
  AudioStreamPlayer* target = player ? player : effects.data();
  if (!target) return false;
  target->stop();
  target->set_stream(stream);
  target->play();
  if (log_sounds) {
    std::printf("[SOUND] %s\n", name.toUtf8().constData());
    std::fflush(stdout);
  }
  // Sent only once playback was asked for, so a refused sound is never announced.
  emit sound_started(name);
  return true;
}

QString MusicManager::settings_path() const { return QDir(app.user_dir()).filePath(SETTINGS_NAME); }

void MusicManager::load_settings() {
  SettingsFile file;
  if (!file.load(settings_path())) return;
  _music_enabled = file.value(SECTION, "music", true).toBool();
  _sound_enabled = file.value(SECTION, "sounds", true).toBool();
  _music_volume = stored_step(file, "music_volume");
  _sound_volume = stored_step(file, "sound_volume");
}

// load_settings() leaves the fields alone when the file cannot be read, so they go back to their
// defaults first. Otherwise the old values would survive.
void MusicManager::reload_settings() {
  _music_enabled = _sound_enabled = true;
  _music_volume = _sound_volume = VOLUME_STEPS;
  load_settings();
  apply_volume();
  if (music_player && music_player->stream()) music_player->set_stream_paused(!_music_enabled);
}

// Built from these four values alone, without reading the old file, so a setting added to
// load_settings() has to be added here too. The volumes go in as qint64, the type stored_step()
// insists on.
void MusicManager::save_settings() const {
  SettingsFile file;
  file.set_value(SECTION, "music", _music_enabled);
  file.set_value(SECTION, "sounds", _sound_enabled);
  file.set_value(SECTION, "music_volume", qint64(_music_volume));
  file.set_value(SECTION, "sound_volume", qint64(_sound_volume));
  file.save(settings_path());  // a failed write keeps the switches for this run only
}

// Computes whole levels, never a change to the last one, so repeated calls do not add up. With
// sounds at step 2 of 4 and music at 4, the master is at about -6 dB and music_db is +6, so the
// music still comes out at -18 dB. With both at step 2, music_db is 0 and the music comes out at
// -24 dB.
void MusicManager::apply_volume() {
  if (AudioServer* audio = app.platform().audio.get())
    audio->set_bus_volume_db(AudioServer::MASTER_BUS, step_db(_sound_volume));
  // The master level already lowers the music; its own step is set against full.
  const float music_db = step_db(_music_volume) - step_db(_sound_volume);
  if (music_player)
    music_player->set_volume_db(MUSIC_VOLUME_DB + music_db - (ducked ? SPEECH_DUCK_DB : 0.0f));
}

void MusicManager::play_main_theme() {
  if (is_headless) return;
  _main_theme_mode = true;
  const auto current = music_player->stream();
  // Going from menu to menu ends here, so the theme is not started over.
  if (music_player->playing() && current && current->path() == Resources::path(MAIN_THEME_PATH)) return;
  const auto theme = load_music(MAIN_THEME_PATH);
  if (!theme) {
    qWarning("Could not load main theme: %s", qPrintable(MAIN_THEME_PATH));
    // Leaving theme mode before the playlist takes over matters twice: the end of a track then
    // leads to the next one, and the delayed retry in _play_next_track() is not turned away.
    _main_theme_mode = false;
    _play_next_track();
    return;
  }
  music_player->stop();
  music_player->set_stream(theme);
  music_player->play();
  // A switched-off theme waits at its beginning.
  music_player->set_stream_paused(!_music_enabled);
}

void MusicManager::play_game_playlist() {
  if (is_headless) return;
  // Only a track that is heard goes on into the next game; with music off the playlist still
  // moves on, and the new track waits paused at its start.
  if (!_main_theme_mode && music_player->playing() && !music_player->stream_paused()) return;
  _main_theme_mode = false;
  music_player->stop();
  // Each new request gets a full round of attempts, even if an earlier one gave up.
  failed_in_a_row = 0;
  _play_next_track();
}

void MusicManager::on_stream_finished() {
  if (_main_theme_mode)
    play_main_theme();
  else
    _play_next_track();
}

// Shuffles all the indexes; tracks are then taken from the back. If the last track played was 2
// and the shuffle gives 0, 1, 2, the ends are swapped to 2, 1, 0, so 0 plays next and 2 comes
// last.
void MusicManager::refill() {
  const int count = int(MUSIC_PATHS.size());
  _remaining_tracks.resize(size_t(count));
  for (int i = 0; i < count; ++i) _remaining_tracks[size_t(i)] = i;
  for (int i = count - 1; i >= 1; --i) {
    // The range includes i itself, so an entry may stay where it is; without that the orders would
    // not be equally likely.
    std::uniform_int_distribution<int> pick(0, i);
    std::swap(_remaining_tracks[size_t(i)], _remaining_tracks[size_t(pick(_random))]);
  }
  // The first track of a cycle is never the one that ended the cycle before.
  if (count > 1 && _remaining_tracks.back() == _last_track_index)
    std::swap(_remaining_tracks.front(), _remaining_tracks.back());
}

void MusicManager::_play_next_track() {
  if (MUSIC_PATHS.isEmpty()) return;
  if (_remaining_tracks.empty()) refill();
  const int index = _remaining_tracks.back();
  // Taken off before loading, so a broken track is passed over for the rest of the cycle.
  _remaining_tracks.pop_back();
  const QString& path = MUSIC_PATHS[index];
  const auto track = load_music(path);
  if (!track) {
    qWarning("Could not load music track: %s", qPrintable(path));
    // Next frame, the next track; but a playlist where nothing loads is not retried for ever.
    if (++failed_in_a_row >= MUSIC_PATHS.size()) return;
    // By the time this runs the theme may have been asked for or another track may be playing, so
    // both are checked again.
    app.loop().after(0.0, this, [this] {
      if (!_main_theme_mode && !music_player->playing()) _play_next_track();
    });
    return;
  }
  failed_in_a_row = 0;
  // Set only for a track that loaded, so refill() compares with the last one really started.
  _last_track_index = index;
  music_player->stop();
  music_player->set_stream(track);
  music_player->play();
  music_player->set_stream_paused(!_music_enabled);
}

// With no stream left, set_music_enabled() and reload_settings() have nothing to unpause. Music
// returns with the next call for the theme or the playlist.
void MusicManager::suspend_background_music() {
  music_player->stop();
  music_player->set_stream(nullptr);
}

void MusicManager::set_music_enabled(bool enabled) {
  _music_enabled = enabled;
  if (music_player->stream()) music_player->set_stream_paused(!enabled);
  save_settings();
}

void MusicManager::set_sound_enabled(bool enabled) {
  _sound_enabled = enabled;
  save_settings();
}

void MusicManager::set_music_volume(int step) {
  _music_volume = std::clamp(step, 1, VOLUME_STEPS);
  apply_volume();
  save_settings();
}

// The music player's level changes here too, because it makes up for the new master level.
void MusicManager::set_sound_volume(int step) {
  _sound_volume = std::clamp(step, 1, VOLUME_STEPS);
  apply_volume();
  save_settings();
}

// The duck flag is not stored; it belongs to the speech of the moment.
void MusicManager::set_speech_duck(bool active) {
  ducked = active;
  apply_volume();
}
