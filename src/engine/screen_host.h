#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "engine/screen.h"

class App;

// Keeps exactly one current screen. change_to() replaces it whole after the current frame;
// a name without a registered screen is ignored with a warning.
class ScreenHost : public QObject {
  Q_OBJECT

 public:
  using Factory = std::function<std::unique_ptr<Screen>(App&)>;

  explicit ScreenHost(App& app);
  ~ScreenHost() override;

  void register_screen(const QString& name, Factory factory);
  bool has_screen(const QString& name) const { return factories.contains(name); }
  // Every registered name, sorted.
  QStringList names() const;

  void change_to(const QString& name);
  // Replaces the screen at once; only for the app's start and for tests.
  void change_now(const QString& name);
  // Removes the current screen (at exit).
  void clear();

  Screen* current() const { return screen.get(); }
  QString current_name() const { return screen ? screen->name() : QString(); }
  // The last name change_to() accepted, for automated runs and tests.
  QString last_requested() const { return requested; }

 signals:
  void change_requested(const QString& name);
  void screen_removed(Screen* screen);
  void screen_changed(Screen* screen);

 private:
  void schedule_capture();

  App& app;
  QHash<QString, Factory> factories;
  std::unique_ptr<Screen> screen;
  QString requested;
  QString pending;
};
