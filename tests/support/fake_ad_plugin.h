#pragma once
#include "platform/ad_plugin.h"

#include <functional>

// An advertisement plug-in for tests: it records every call, is ready or not as told, starts
// showing or not as told, and closes only when the test says so.
class FakeAdPlugin : public AdPlugin {
  Q_OBJECT
 public:
  using AdPlugin::AdPlugin;

  void preload_interstitial() override;
  bool is_interstitial_ready() const override { return ready; }
  bool show_interstitial() override;
  bool offers_closed_notification() const override { return notification; }

  // Ends the advertisement on screen, as the platform would when the child closes it.
  void close(const QString& reason = QStringLiteral("dismissed"));

  bool ready = true;
  // Whether a preload makes an interstitial ready (at once: there is no network here).
  bool preload_makes_ready = true;
  bool show_starts = true;
  bool notification = true;
  // A shown interstitial is used up, as on a real device, until the next preload finishes;
  // false keeps it ready so tests of the pacing alone need no preload step.
  bool show_consumes = false;
  // Called inside show_interstitial, to see what the service had done by then.
  std::function<void()> on_show;

  int preloads = 0;
  int shows = 0;
  bool showing = false;
};
