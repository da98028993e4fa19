#pragma once

#include <QObject>
#include <QPointF>
#include <QString>

class App;
class Screen;

// Spoken guides, tasks and hints. (Placeholder: speaks nothing yet.)
class VoiceManager : public QObject {
  Q_OBJECT

 public:
  explicit VoiceManager(App& app) : app(app) {}

  void say(QObject* owner, const QString& text) {
    Q_UNUSED(owner);
    Q_UNUSED(text);
  }
  void stop() {}
  void new_round(Screen* screen) { Q_UNUSED(screen); }
  void install_help(Screen* screen, const QPointF& position) {
    Q_UNUSED(screen);
    Q_UNUSED(position);
  }
  void repeat_help(Screen* screen) { Q_UNUSED(screen); }
  // Spoken help on or off (the hub's hints switch).
  void set_enabled(bool on) { enabled = on; }
  bool enabled = true;

 private:
  App& app;
};
