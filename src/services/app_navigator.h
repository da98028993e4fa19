#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class App;
class Screen;

// Handles "back" everywhere: asks the current screen first (handle_back), otherwise goes
// one level up: game -> its level select -> hub -> title -> quit. A second back request
// while a switch is under way is dropped, so a double press never skips a level.
class AppNavigator : public QObject {
  Q_OBJECT

 public:
  // The catalogue game whose screen this is, else empty.
  static QString game_by_scene(const QString& scene);

  explicit AppNavigator(App& app);

  void _go_back();
  bool navigating() const { return is_navigating; }
  Screen* observed_scene() const { return observed; }
  // Where back leads from a screen; empty for no target, "quit" on the title screen.
  static QString back_target(const QString& screen);

 private:
  App& app;
  bool is_navigating = false;
  QPointer<Screen> observed;
};
