#include "engine/screen_host.h"

#include <QDebug>

#include "engine/app.h"
#include "engine/frame_loop.h"
#include "engine/stage_view.h"

ScreenHost::ScreenHost(App& owner) : QObject(nullptr), app(owner) {}

ScreenHost::~ScreenHost() { clear(); }

void ScreenHost::register_screen(const QString& name, Factory factory) {
  factories.insert(name, std::move(factory));
}

void ScreenHost::change_to(const QString& name) {
  if (!factories.contains(name)) {
    qWarning().noquote() << "No screen is registered as" << name;
    return;
  }
  requested = name;
  emit change_requested(name);
  const bool scheduled = !pending.isEmpty();
  pending = name;
  if (scheduled) return;
  app.loop().defer(this, [this] {
    const QString name = pending;
    pending.clear();
    change_now(name);
  });
}

void ScreenHost::change_now(const QString& name) {
  if (!factories.contains(name)) {
    qWarning().noquote() << "No screen is registered as" << name;
    return;
  }
  clear();
  screen = factories.value(name)(app);
  if (!screen) return;
  if (app.view()) app.view()->show_screen(screen.get());
  screen->resized(app.window_size());
  screen->ready();
  emit screen_changed(screen.get());
}

void ScreenHost::clear() {
  if (!screen) return;
  emit screen_removed(screen.get());
  if (app.view()) app.view()->show_screen(nullptr);
  screen.reset();
}
