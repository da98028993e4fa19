#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "platform/audio/audio_spectrum_analyzer.h"

// One named mixing bus: the players on it are summed, its analyser (if any) listens to that
// sum, then its volume is applied and the result goes to the bus it sends to.
class AudioBus {
 public:
  explicit AudioBus(const QString& name) : name(name) {}

  QString name;
  float volume_db = 0.0f;
  bool mute = false;
  QString send;  // empty for the master bus; an unknown name counts as the master bus

  // The effects chain; only analysers exist, and the first one is the one asked.
  std::vector<std::unique_ptr<AudioSpectrumAnalyzer>> effects;

  // The frames summed in the current mix block (interleaved stereo).
  std::vector<float> block;
};
