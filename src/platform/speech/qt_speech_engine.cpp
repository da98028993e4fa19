#include "platform/speech/qt_speech_engine.h"

#include <QCoreApplication>
#include <QLocale>
#include <QThread>
#include <QVoice>
#include <algorithm>
#include <mutex>
#include <thread>

// Shared between the engine and its helper thread: the helper hands the finished
// QTextToSpeech over only while the engine still exists.
struct QtSpeechEngine::Handoff {
  std::mutex lock;
  QtSpeechEngine* receiver = nullptr;
};

QtSpeechEngine::QtSpeechEngine(const QString& engine_name, QObject* parent)
    : SpeechEngine(parent),
      full_scale(engine_name == QStringLiteral("speechd") ? SPEECHD_FULL_SCALE : 1.0),
      handoff(std::make_shared<Handoff>()) {
  handoff->receiver = this;
  since_start.start();
  QThread* main_thread = thread();
  // Detached: a speech daemon that never answers must not hold up the app's exit either.
  std::thread([engine_name, main_thread, shared = handoff]() {
    auto* engine = new QTextToSpeech(engine_name);
    std::lock_guard<std::mutex> guard(shared->lock);
    if (!shared->receiver) return;  // the app has moved on; the engine is left behind
    engine->moveToThread(main_thread);
    QtSpeechEngine* receiver = shared->receiver;
    QMetaObject::invokeMethod(
        receiver, [receiver, engine]() { receiver->adopt(engine); }, Qt::QueuedConnection);
  }).detach();
}

QtSpeechEngine::~QtSpeechEngine() {
  std::lock_guard<std::mutex> guard(handoff->lock);
  handoff->receiver = nullptr;
}

QString QtSpeechEngine::default_engine() {
#ifdef Q_OS_ANDROID
  return QString();
#else
  return QStringLiteral("speechd");
#endif
}

void QtSpeechEngine::adopt(QTextToSpeech* engine) {
  engine->setParent(this);
  if (engine->state() == QTextToSpeech::Error) {
    qWarning("Speech engine unavailable: %s", qPrintable(engine->errorString()));
    failed = true;
    return;
  }
  speech = engine;
  emit became_ready();
}

QList<SpeechEngine::Voice> QtSpeechEngine::voices(const QString& language) const {
  QList<Voice> found;
  if (!speech) return found;
  // The language's own country first ("en" is en_US, "ru" ru_RU), so English is not read in
  // whichever accent the engine happens to list first; else any country of the language.
  const QLocale wanted(language);
  const auto same_place = [&](const QLocale& locale) {
    return locale.language() == wanted.language() && locale.territory() == wanted.territory();
  };
  if (speech->locale().language() != wanted.language()) {
    const auto locales = speech->availableLocales();
    auto match = std::find_if(locales.begin(), locales.end(), same_place);
    if (match == locales.end())
      match = std::find_if(locales.begin(), locales.end(),
                           [&](const QLocale& locale) { return locale.language() == wanted.language(); });
    if (match == locales.end()) return found;
    speech->setLocale(*match);
  }
  QList<Voice> elsewhere;
  for (const QVoice& voice : speech->availableVoices()) {
    if (voice.locale().language() != wanted.language()) continue;
    (same_place(voice.locale()) ? found : elsewhere).append({voice.name(), language});
  }
  return found + elsewhere;
}

// The voice service speaks at volume 85 of 100, pitch 1.0 and rate 0.88 (factors of the
// voice's natural pitch and speed). Qt wants volume 0..1 and pitch and rate in -1..1 with 0
// as the natural value; the speechd and Android engines stretch -1..1 over roughly half to
// double speed (and an octave down to up), so a factor f maps to (f - 1) / 0.5 below 1 and
// to f - 1 above. Rate 0.88 becomes -0.24, pitch 1.0 becomes 0, volume 85 becomes 0.85 of
// the engine's full scale (0.27 on speech-dispatcher, whose voices clip above it).
double QtSpeechEngine::qt_volume(int volume, double full_scale) {
  return std::clamp(volume, 0, 100) / 100.0 * full_scale;
}

double QtSpeechEngine::qt_pitch(double pitch) {
  const double offset = pitch < 1.0 ? (pitch - 1.0) / 0.5 : pitch - 1.0;
  return std::clamp(offset, -1.0, 1.0);
}

double QtSpeechEngine::qt_rate(double rate) { return qt_pitch(rate); }

void QtSpeechEngine::speak(const QString& text, const Voice& voice, int volume, double pitch, double rate) {
  if (!speech) return;
  voices(voice.language);  // makes sure the engine is on the voice's language
  const auto available = speech->availableVoices();
  const auto match = std::find_if(available.begin(), available.end(),
                                  [&](const QVoice& item) { return item.name() == voice.name; });
  if (match != available.end() && speech->voice().name() != voice.name) speech->setVoice(*match);
  speech->setVolume(qt_volume(volume, full_scale));
  speech->setPitch(qt_pitch(pitch));
  speech->setRate(qt_rate(rate));
  speech->say(text);
}

void QtSpeechEngine::stop() {
  if (speech) speech->stop();
}

bool QtSpeechEngine::is_starting() const {
  return !speech && !failed && since_start.elapsed() < STARTUP_LIMIT_MSEC;
}

bool QtSpeechEngine::is_speaking() const { return speech && speech->state() == QTextToSpeech::Speaking; }
