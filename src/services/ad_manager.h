#pragma once

#include <QObject>
#include <functional>

class App;

// Advertisements at natural pauses. (Placeholder: runs every action at once.)
class AdManager : public QObject {
  Q_OBJECT

 public:
  explicit AdManager(App& app) : app(app) {}

  void continue_after_natural_pause(QObject* context, std::function<void()> action) {
    Q_UNUSED(context);
    if (action) action();
  }
  bool showing_ad() const { return false; }

 private:
  App& app;
};
