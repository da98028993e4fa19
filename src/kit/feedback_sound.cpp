#include "kit/feedback_sound.h"

#include <QStringList>
#include <array>
#include <cmath>

#include "engine/app.h"
#include "platform/audio/generated_sound.h"
#include "services/music_manager.h"

namespace {
constexpr double AMPLITUDE = 9000;  // well below full scale: these sit under the voice
constexpr double RISE_SECONDS = 0.006;

// One tone of `seconds` from `start_hz` gliding to `end_hz`, with a short rise and an
// exponential fall; `bright` adds the octave for a bell-like colour.
void add_tone(std::vector<qint16>& out, double offset, double seconds, double start_hz, double end_hz,
              double decay, double bright, double gain = 1.0) {
  const int first = int(offset * FeedbackSound::SAMPLE_RATE);
  const int count = int(seconds * FeedbackSound::SAMPLE_RATE);
  if (int(out.size()) < first + count) out.resize(size_t(first + count), 0);
  double phase = 0.0;
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / FeedbackSound::SAMPLE_RATE;
    const double hz = start_hz + (end_hz - start_hz) * (t / seconds);
    phase += 2 * M_PI * hz / FeedbackSound::SAMPLE_RATE;
    const double tail = 1.0 - double(i) / count;  // reaches zero at the end: no click
    const double envelope = std::min(1.0, t / RISE_SECONDS) * std::exp(-decay * t) * tail;
    const double wave = std::sin(phase) + bright * std::sin(2 * phase);
    const int mixed = out[size_t(first + i)] + int(wave * envelope * AMPLITUDE * gain);
    out[size_t(first + i)] = qint16(std::clamp(mixed, -32767, 32767));
  }
}
}  // namespace

QString FeedbackSound::name_of(Cue cue) {
  static const QStringList NAMES = {"right", "wrong", "won", "pop", "bump"};
  return NAMES.value(int(cue));
}

std::vector<qint16> FeedbackSound::samples(Cue cue) {
  std::vector<qint16> out;
  switch (cue) {
    case Right:  // E5 then A5
      add_tone(out, 0.0, 0.12, 659.3, 659.3, 14.0, 0.3);
      add_tone(out, 0.09, 0.22, 880.0, 880.0, 10.0, 0.3);
      break;
    case Wrong:  // two soft notes going down, a little flat
      add_tone(out, 0.0, 0.16, 392.0, 380.0, 8.0, 0.1, 0.8);
      add_tone(out, 0.15, 0.26, 311.1, 290.0, 7.0, 0.1, 0.8);
      break;
    case Won: {  // C5 E5 G5 and a ringing C6
      const double notes[] = {523.25, 659.3, 784.0, 1046.5};
      for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        add_tone(out, 0.11 * i, last ? 0.6 : 0.2, notes[i], notes[i], last ? 4.5 : 11.0, 0.35, 0.8);
      }
      break;
    }
    case Pop:
      add_tone(out, 0.0, 0.07, 520.0, 1100.0, 30.0, 0.0);
      break;
    case Bump:
      add_tone(out, 0.0, 0.2, 150.0, 85.0, 18.0, 0.2, 1.2);
      break;
  }
  return out;
}

std::shared_ptr<GeneratedSound> FeedbackSound::sound(Cue cue) {
  static std::array<std::shared_ptr<GeneratedSound>, CUE_COUNT> made;
  const int index = int(cue);
  if (index < 0 || index >= CUE_COUNT) return nullptr;
  if (!made[size_t(index)]) made[size_t(index)] = std::make_shared<GeneratedSound>(samples(cue), SAMPLE_RATE);
  return made[size_t(index)];
}

void FeedbackSound::play(App& app, Cue cue) { app.music().play_sound(sound(cue), name_of(cue)); }
