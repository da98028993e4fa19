#include "engine/screen_host.h"

#include <QDebug>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/app.h"
#include "engine/frame_loop.h"
#include "engine/stage_view.h"
#include "engine/window_capture.h"

ScreenHost::ScreenHost(App& owner) : QObject(nullptr), app(owner) {}

ScreenHost::~ScreenHost() { clear(); }

QStringList ScreenHost::names() const {
  QStringList all = factories.keys();
  all.sort();
  return all;
}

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
#ifdef __GLIBC__
  // A screen leaves its pictures, scene and (the 3D run) GL driver heap free but held by the
  // allocator; given back here, a walk through the screens does not pile them up.
  malloc_trim(0);
#endif
  screen = factories.value(name)(app);
  if (!screen) return;
  if (app.view()) app.view()->show_screen(screen.get());
  screen->resized(app.window_size());
  screen->ready();
  emit screen_changed(screen.get());
  schedule_capture();
}

// `--capture=` is answered by whichever screen the app settles on: a screen that hands over
// at once (a direct start) passes it on, and a screen that goes before the picture is taken
// drops it for the next one.
void ScreenHost::schedule_capture() {
  const auto path = app.args().last_value("--capture=");
  if (!path || !screen || !screen->_direct_game_scene().isEmpty()) return;
  Screen* shown = screen.get();
  app.loop().defer(shown, [this, shown, path = *path] {
    WindowCapture::schedule(app, shown, shown->capture_wait(), path, shown->name());
  });
}

void ScreenHost::clear() {
  if (!screen) return;
  emit screen_removed(screen.get());
  if (app.view()) app.view()->show_screen(nullptr);
  screen.reset();
}
