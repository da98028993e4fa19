#pragma once
#include <QList>
#include <QObject>
#include <QString>

// The platform's text-to-speech as the voice service sees it: voices for a language, speak
// with volume, pitch and rate, stop, and whether it is still speaking. Engines report
// nothing by signal; the voice service polls `is_speaking` once per frame.
class SpeechEngine : public QObject {
  Q_OBJECT

 public:
  struct Voice {
    QString name;
    QString language;  // two-letter code, "ru"
  };

  using QObject::QObject;

  // Voices whose locale is of `language` ("ru"); empty while the engine is still starting.
  virtual QList<Voice> voices(const QString& language) const = 0;
  // `volume` 0..100; `pitch` and `rate` are factors, 1.0 being the voice's natural ones.
  virtual void speak(const QString& text, const Voice& voice, int volume, double pitch, double rate) = 0;
  virtual void stop() = 0;
  virtual bool is_speaking() const = 0;
  // True while the engine is still coming up and may offer voices soon; texts wait for it
  // rather than being skipped.
  virtual bool is_starting() const { return false; }
};
