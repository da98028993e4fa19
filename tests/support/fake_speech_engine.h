#pragma once
#include <QStringList>

#include "platform/speech/speech_engine.h"

// A speech engine the test drives: it offers the voices it is given, records what it was
// asked to say, and "speaks" until the test calls finish() (or forever, like a hung engine).
class FakeSpeechEngine : public SpeechEngine {
  Q_OBJECT

 public:
  struct Spoken {
    QString text;
    QString voice;
    int volume;
    double pitch;
    double rate;
  };

  explicit FakeSpeechEngine(QObject* parent = nullptr);

  QList<Voice> voices(const QString& language) const override;
  void speak(const QString& text, const Voice& voice, int volume, double pitch, double rate) override;
  void stop() override;
  bool is_speaking() const override { return speaking; }
  bool is_starting() const override { return starting; }

  // The speech in progress ends, as a real engine reports it.
  void finish() { speaking = false; }
  QStringList texts() const;

  QList<Voice> offered;         // two Russian voices and one English voice by default
  bool starts_speaking = true;  // false: an engine that never starts
  bool starting = false;        // true: still coming up, no voices yet
  bool speaking = false;
  QList<Spoken> spoken;
  int stops = 0;
};
