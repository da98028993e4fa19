/*
 * Mixes the registered players into one stereo stream of 16-bit samples and hands it to an output.
 * process asks the output how many frames it wants, mixes them in blocks and writes them; mix
 * fills a caller's buffer the same way. Inside mix_block the players add to their buses, and the
 * buses flow from the back of the list to the master at index 0, so list order matters for
 * routing. Players that end are gathered while mixing and announced only afterwards, when their
 * listeners can no longer disturb the mix.
 */
#include "platform/audio/audio_server.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

#include "platform/audio/audio_stream_player.h"
#include "platform/audio/silent_audio_output.h"
#include "platform/audio/sink_audio_output.h"

namespace {
// Volume, mute and routing are read once per block; 2500 frames are mixed as 1024, 1024 and 452.
constexpr int BLOCK_FRAMES = 1024;

// Turns decibels into a linear factor: 0 gives 1 and -20 gives 0.1. At SILENT_DB and below the
// factor is exactly 0, not a tiny remainder.
float gain_of(float db) { return db <= AudioServer::SILENT_DB ? 0.0f : std::pow(10.0f, db / 20.0f); }

// The same value as std::lround of the clamped, scaled sample, without a call into libm for
// each of 88200 samples a second: the scaled float plus a half is exact in double.
qint16 to_pcm(float sample) {
  // Clamped first, so a sum beyond full scale flattens at 32767 or -32767 instead of overflowing
  // 16 bits.
  const double scaled = double(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
  // The conversion to int cuts towards zero, so the half is added away from zero: -2.5 becomes
  // -3.0 and gives -3.
  return qint16(scaled >= 0.0 ? int(scaled + 0.5) : int(scaled - 0.5));
}
}  // namespace

AudioServer::AudioServer(std::unique_ptr<AudioOutput> output, QObject* parent)
    : QObject(parent), output(std::move(output)) {
  // The parameter hides the member and has already been moved from, hence this->.
  if (!this->output) this->output = std::make_unique<SilentAudioOutput>();
  // The master goes in first and remove_bus refuses index 0, so the list is never empty and its
  // front is the master.
  buses.push_back(std::make_unique<AudioBus>(MASTER_BUS));
  since_mix.start();
}

AudioServer::~AudioServer() = default;

std::unique_ptr<AudioOutput> AudioServer::default_output() {
  if (auto sink = SinkAudioOutput::open_default()) return sink;
  return std::make_unique<SilentAudioOutput>();
}

bool AudioServer::has_device() const { return output->is_device() && !output->failed(); }

double AudioServer::output_latency() const { return has_device() ? latency : 0.0; }

double AudioServer::time_since_last_mix() const {
  return has_device() ? since_mix.nsecsElapsed() / 1e9 : 0.0;
}

void AudioServer::process(double dt) {
  if (output->is_device() && output->failed()) {
    // The device went away (sound server stopped): carry on in silence.
    output = std::make_unique<SilentAudioOutput>();
  }
  int wanted = output->frames_wanted(dt);
  std::vector<qint16> samples;
  std::vector<AudioStreamPlayer*> ended;
  std::vector<float> block(size_t(BLOCK_FRAMES) * 2);
  while (wanted > 0) {
    const int frames = std::min(wanted, BLOCK_FRAMES);
    mix_block(block.data(), frames, ended);
    samples.resize(size_t(frames) * 2);
    for (int i = 0; i < frames * 2; ++i)
      samples[size_t(i)] = to_pcm(block[size_t(i)]);
    output->write(samples.data(), frames);
    wanted -= frames;
  }
  // Latency is read and the clock restarted together after the last write, so a caller can combine
  // the two into the position being heard.
  latency = output->latency();
  since_mix.restart();
  // Players may be deleted or restarted by whoever listens to `finished`.
  std::vector<QPointer<AudioStreamPlayer>> done(ended.begin(), ended.end());
  for (const auto& player : done)
    if (player) emit player->finished();
}

// Needs room for frames * 2 samples in out. The output, the stored latency and the clock stay
// untouched.
void AudioServer::mix(qint16* out, int frames) {
  std::vector<AudioStreamPlayer*> ended;
  std::vector<float> block(size_t(BLOCK_FRAMES) * 2);
  int done_frames = 0;
  while (done_frames < frames) {
    const int count = std::min(frames - done_frames, BLOCK_FRAMES);
    mix_block(block.data(), count, ended);
    for (int i = 0; i < count * 2; ++i)
      out[size_t(done_frames) * 2 + size_t(i)] = to_pcm(block[size_t(i)]);
    done_frames += count;
  }
  // A QPointer turns null when its player is deleted, so a player removed by an earlier listener
  // is skipped.
  std::vector<QPointer<AudioStreamPlayer>> done(ended.begin(), ended.end());
  for (const auto& player : done)
    if (player) emit player->finished();
}

std::vector<qint16> AudioServer::mix(int frames) {
  std::vector<qint16> out(size_t(std::max(0, frames)) * 2);
  mix(out.data(), std::max(0, frames));
  return out;
}

void AudioServer::mix_block(float* master_out, int frames, std::vector<AudioStreamPlayer*>& ended) {
  const size_t count = size_t(frames) * 2;
  // Sets the length as well as the zeros, since the last block may be shorter than the one before.
  for (auto& bus : buses) bus->block.assign(count, 0.0f);
  // Copy: nothing may register or unregister during the loop, but stay safe if it does.
  const std::vector<AudioStreamPlayer*> players = registered;
  for (AudioStreamPlayer* player : players) {
    AudioBus* target = bus_or_master(player->bus());
    // Players add to what the bus already holds; a true result marks the player as ended.
    if (player->mix_into(target->block.data(), frames)) ended.push_back(player);
  }
  // Buses send towards the master bus; walking from the back finishes each bus before the
  // bus it sends to, as long as buses send to buses before them (the master bus always is).
  for (size_t i = buses.size(); i-- > 0;) {
    AudioBus& bus = *buses[i];
    // Fed before volume and mute are applied, so an analyser still hears a muted bus.
    for (auto& effect : bus.effects) effect->feed(bus.block.data(), frames);
    const float gain = bus.mute ? 0.0f : gain_of(bus.volume_db);
    if (i == 0) {
      for (size_t s = 0; s < count; ++s) master_out[s] = bus.block[s] * gain;
      break;
    }
    int target = bus_index(bus.send);
    // A bus that sends to an unknown name, to itself or to a later bus goes to the master, because
    // a later bus has already been passed on. With master, music and drums in that order, drums
    // can send to music, but music sending to drums lands on the master.
    if (target < 0 || size_t(target) >= i) target = 0;
    auto& into = buses[size_t(target)]->block;
    for (size_t s = 0; s < count; ++s) into[s] += bus.block[s] * gain;
  }
}

int AudioServer::bus_index(const QString& name) const {
  for (size_t i = 0; i < buses.size(); ++i)
    if (buses[i]->name == name) return int(i);
  return -1;
}

AudioBus* AudioServer::bus(const QString& name) const {
  const int index = bus_index(name);
  return index < 0 ? nullptr : buses[size_t(index)].get();
}

AudioBus* AudioServer::bus_or_master(const QString& name) const {
  AudioBus* found = bus(name);
  return found ? found : buses.front().get();
}

AudioBus* AudioServer::add_bus(const QString& name, const QString& send) {
  // An existing bus comes back as it is; its send is not changed.
  if (AudioBus* existing = bus(name)) return existing;
  buses.push_back(std::make_unique<AudioBus>(name));
  buses.back()->send = send;
  return buses.back().get();
}

void AudioServer::remove_bus(const QString& name) {
  const int index = bus_index(name);
  // Covers an unknown name (-1) and the master (0). Players and buses that named a removed bus
  // fall back to the master at the next mix.
  if (index <= 0) return;
  buses.erase(buses.begin() + index);
}

void AudioServer::set_bus_volume_db(const QString& name, float db) {
  if (AudioBus* found = bus(name)) found->volume_db = db;
}

float AudioServer::bus_volume_db(const QString& name) const {
  const AudioBus* found = bus(name);
  return found ? found->volume_db : 0.0f;
}

void AudioServer::clear_bus_effects(const QString& name) {
  // The bus owns its analysers, so pointers handed out for them earlier are invalid after this.
  if (AudioBus* found = bus(name)) found->effects.clear();
}

AudioSpectrumAnalyzer* AudioServer::add_spectrum_analyzer(const QString& bus_name, double buffer_seconds,
                                                          int fft_size) {
  AudioBus* found = bus(bus_name);
  if (!found) return nullptr;
  // A new analyser goes first in the chain: that is the one `spectrum_analyzer` answers.
  found->effects.insert(found->effects.begin(),
                        std::make_unique<AudioSpectrumAnalyzer>(buffer_seconds, fft_size));
  return found->effects.front().get();
}

AudioSpectrumAnalyzer* AudioServer::spectrum_analyzer(const QString& bus_name) const {
  const AudioBus* found = bus(bus_name);
  return found && !found->effects.empty() ? found->effects.front().get() : nullptr;
}

bool AudioServer::is_sounding() const {
  // A player on a muted bus still counts as sounding; a paused one does not.
  return std::any_of(registered.begin(), registered.end(),
                     [](const AudioStreamPlayer* p) { return p->playing() && !p->stream_paused(); });
}

void AudioServer::add_player(AudioStreamPlayer* player) {
  // A player listed twice would be mixed twice in each block.
  if (std::find(registered.begin(), registered.end(), player) == registered.end())
    registered.push_back(player);
}

void AudioServer::remove_player(AudioStreamPlayer* player) {
  // The list holds bare pointers, so a player must be taken out before it is destroyed.
  registered.erase(std::remove(registered.begin(), registered.end(), player), registered.end());
}
