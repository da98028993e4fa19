/*
 * Plays the part of a speech engine with plain state: speak() records the request and sets the
 * speaking flag, which stays set until finish() or stop() clears it.
 */
#include "fake_speech_engine.h"

FakeSpeechEngine::FakeSpeechEngine(QObject* parent) : SpeechEngine(parent) {
  offered = {{"Russian", "ru"}, {"Russian+Alex", "ru"}, {"English", "en"}};
}

QList<SpeechEngine::Voice> FakeSpeechEngine::voices(const QString& language) const {
  QList<Voice> found;
  if (starting) return found;
  // Matches the language code exactly and keeps the offered order: by default "ru" finds
  // "Russian", then "Russian+Alex".
  for (const Voice& voice : offered)
    if (voice.language == language) found << voice;
  return found;
}

void FakeSpeechEngine::speak(const QString& text, const Voice& voice, int volume, double pitch, double rate) {
  spoken.append({text, voice.name, volume, pitch, rate});
  speaking = starts_speaking;
}

void FakeSpeechEngine::stop() {
  ++stops;
  speaking = false;
}

QStringList FakeSpeechEngine::texts() const {
  QStringList result;
  for (const Spoken& item : spoken) result << item.text;
  return result;
}
