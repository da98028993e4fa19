#pragma once
#include <QObject>
#include <QString>
#include <memory>

// The native interstitial advertisement plug-in as the ad service sees it.
// Only Android has a real one (see platform/android/android_ad_plugin.h); on desktop there
// is none, exactly as on a phone whose build carries no plug-in, and tests use a fake.
// Every call is made on the main thread; `closed` must be delivered on the main loop.
class AdPlugin : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~AdPlugin() override = default;

  // Starts loading an interstitial in the background.
  virtual void preload_interstitial() = 0;
  // Whether an interstitial has been loaded and can be shown now.
  virtual bool is_interstitial_ready() const = 0;
  // Shows the loaded interstitial: true when showing has started, false when it did not.
  virtual bool show_interstitial() = 0;
  // Whether this plug-in emits `closed` at all; one that cannot tell when its advertisement
  // ends must say so, or whatever waits for the end would wait for ever.
  virtual bool offers_closed_notification() const { return true; }

  // The platform's plug-in registered under the app's advertisement plug-in name, or none:
  // always none outside Android.
  static std::unique_ptr<AdPlugin> find_native();

 signals:
  // Once after a started advertisement has been closed; the reason text is only for logs.
  void closed(const QString& reason);
};
