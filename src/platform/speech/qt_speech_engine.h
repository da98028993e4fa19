#pragma once
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTextToSpeech>
#include <memory>

#include "platform/speech/speech_engine.h"

// Qt TextToSpeech behind the SpeechEngine interface ("speechd" on Linux, the system engine
// on Android). Opening an engine can take seconds (speech-dispatcher is spawned on first
// use) and may never return when the speech daemon hangs, so the QTextToSpeech is built on
// a helper thread and handed to the main thread when ready. Until then there are no voices
// and nothing is spoken; an engine that never comes up simply stays silent.
class QtSpeechEngine : public SpeechEngine {
  Q_OBJECT

 public:
  // An empty engine name picks the platform's default engine.
  explicit QtSpeechEngine(const QString& engine_name = default_engine(), QObject* parent = nullptr);
  ~QtSpeechEngine() override;

  static QString default_engine();

  QList<Voice> voices(const QString& language) const override;
  void speak(const QString& text, const Voice& voice, int volume, double pitch, double rate) override;
  void stop() override;
  bool is_speaking() const override;
  bool is_starting() const override;

  bool ready() const { return speech != nullptr; }
  // An engine that has not come up by then is taken as absent.
  static constexpr qint64 STARTUP_LIMIT_MSEC = 15000;

  // Qt's scales: volume 0..`full_scale`, pitch and rate -1..1 with 0 the voice's natural value.
  static double qt_volume(int volume, double full_scale = 1.0);
  // Where volume 100 lands on Qt's scale for the speech-dispatcher engine. Its espeak voices
  // saturate well before full scale: measured on a null sink, Qt volume 0.85 gave peaks at
  // full scale with clipped samples, 0.27 peaks about 5 dB below it, speech still 12 dB
  // above the music (24 dB above it while ducked).
  static constexpr double SPEECHD_FULL_SCALE = 0.32;
  static double qt_pitch(double pitch);
  static double qt_rate(double rate);

 signals:
  void became_ready();

 private:
  struct Handoff;
  void adopt(QTextToSpeech* engine);

  QTextToSpeech* speech = nullptr;  // owned (parented to this) once handed over
  double full_scale = 1.0;          // Qt volume for our volume 100 on this engine
  bool failed = false;
  QElapsedTimer since_start;
  std::shared_ptr<Handoff> handoff;
};
