#include "services/ad_manager.h"

#include "engine/app.h"
#include "engine/frame_loop.h"
#include "platform/ad_plugin.h"
#include "services/voice_manager.h"

#include <cmath>

AdManager::AdManager(App& app, QObject* parent)
    : QObject(parent), app(app), _native_plugin(app.platform().ad_plugin.get()) {
  _session_started_msec = now_msec();
  _demo_immediate = app.args().has(QString::fromLatin1(DEMO_IMMEDIATE_ARGUMENT));
  if (!_native_plugin) return;
  if (_native_plugin->offers_closed_notification())
    connect(_native_plugin, &AdPlugin::closed, this, &AdManager::ad_closed);
  _native_plugin->preload_interstitial();
}

AdManager::~AdManager() = default;

qint64 AdManager::now_msec() const { return qint64(std::llround(app.loop().time() * 1000.0)); }

void AdManager::continue_after_natural_pause(QObject* context, Action action) {
  // Without an owner the step simply runs, as timers on the frame loop do.
  if (!action || !context) {
    continue_after_natural_pause(std::move(action));
    return;
  }
  QPointer<QObject> guard(context);
  continue_after_natural_pause([guard, action = std::move(action)] {
    if (guard) action();
  });
}

void AdManager::continue_after_natural_pause(Action action) {
  ++_completed_natural_pauses;
  if (_showing_ad || !action) return;

  if (!may_show_now()) {
    preload_if_possible();
    action();
    return;
  }

  _pending_action = std::move(action);
  _showing_ad = true;
  const int serial = ++ad_serial;
  app.voice().stop();

  if (!_native_plugin->show_interstitial()) {
    _showing_ad = false;
    run_pending_action();
    preload_if_possible();
    return;
  }
  _last_ad_started_msec = now_msec();
  // The plug-in may report the end while it is still starting (and the step may have asked
  // for the next pause already): this advertisement is then over.
  if (!_showing_ad || serial != ad_serial) return;

  if (!_native_plugin->offers_closed_notification()) {
    // Nothing will ever say that this advertisement is gone: the step goes on behind it.
    _showing_ad = false;
    run_pending_action();
    preload_if_possible();
    return;
  }
  app.loop().after(AD_END_TIMEOUT_MSEC / 1000.0, this, [this, serial] {
    if (_showing_ad && serial == ad_serial) ad_closed(QStringLiteral("timeout"));
  });
}

bool AdManager::may_show_now() const {
  if (!_native_plugin || _showing_ad) return false;
  if (!_native_plugin->is_interstitial_ready()) return false;
  if (_demo_immediate) return true;
  if (_completed_natural_pauses < COMPLETIONS_BEFORE_FIRST_AD) return false;
  const qint64 now = now_msec();
  if (now - _session_started_msec < FIRST_AD_DELAY_MSEC) return false;
  return _last_ad_started_msec < 0 || now - _last_ad_started_msec >= AD_COOLDOWN_MSEC;
}

void AdManager::preload_if_possible() {
  if (_native_plugin && !_native_plugin->is_interstitial_ready()) _native_plugin->preload_interstitial();
}

void AdManager::run_pending_action() {
  // Cleared before the call, so an action that asks for the next pause starts clean.
  Action action = std::move(_pending_action);
  _pending_action = nullptr;
  if (action) action();
}

void AdManager::ad_closed(const QString&) {
  if (!_showing_ad) return;
  _showing_ad = false;
  run_pending_action();
  preload_if_possible();
}
