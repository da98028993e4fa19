#pragma once

#include <QString>
#include <memory>
#include <vector>

class App;
class GeneratedSound;

// The short sounds that answer a child's move, made in code. A game calls one line:
//
//   FeedbackSound::play(app(), FeedbackSound::Right);
//
// `Right` a right move (two rising bell notes), `Wrong` a wrong move (a soft falling
// "uh-oh", never harsh), `Won` a level or task done (a rising chime), `Pop` something picked
// up or put in place, `Bump` an obstacle hit. They play on the music service's effects player,
// so a new one cuts the one before, and nothing plays while the sounds switch is off. Each is
// started under its name ("right", "wrong", "won", "pop", "bump"), which `--qa-log-voice`
// prints as `[SOUND] <name>`.
class FeedbackSound {
 public:
  enum Cue { Right, Wrong, Won, Pop, Bump };
  static constexpr int CUE_COUNT = 5;
  static constexpr int SAMPLE_RATE = 22050;

  static void play(App& app, Cue cue);
  static QString name_of(Cue cue);
  // The sound of a cue, made once and shared by every playback.
  static std::shared_ptr<GeneratedSound> sound(Cue cue);
  static std::vector<qint16> samples(Cue cue);
};
