/*
 * Counts preload and show requests, refused ones included, and holds the showing flag until
 * close() clears it.
 */
#include "support/fake_ad_plugin.h"

void FakeAdPlugin::preload_interstitial() {
  ++preloads;
  if (preload_makes_ready) ready = true;
}

bool FakeAdPlugin::show_interstitial() {
  ++shows;
  // Runs before the readiness test, so the callback can still change this call's result.
  if (on_show) on_show();
  if (!ready || !show_starts) return false;
  if (show_consumes) ready = false;
  showing = true;
  return true;
}

void FakeAdPlugin::close(const QString& reason) {
  showing = false;
  emit closed(reason);
}
