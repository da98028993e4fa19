#pragma once
#include "platform/ad_plugin.h"

#include <jni.h>
#include <QJniObject>
#include <QPointer>

// The interstitial plug-in of the Android build, reached through JNI.
//
// The Java side is a class registered under JAVA_CLASS that offers
//   static JAVA_CLASS getInstance(android.content.Context)   (null when ads are off)
//   void preloadInterstitial()
//   boolean isInterstitialReady()
//   boolean showInterstitial()      (true when showing has started)
// and, when it can tell that an advertisement was closed,
//   static native void nativeInterstitialClosed(String reason)
// which it calls on any thread after the advertisement is gone. A class without that native
// declaration is used without the end notification.
class AndroidAdPlugin : public AdPlugin {
  Q_OBJECT
 public:
  static constexpr const char* JAVA_CLASS = "org/zelvory/ads/InterstitialPlugin";

  // The plug-in instance, or none when the class is not packaged or declines to run.
  static std::unique_ptr<AdPlugin> find();

  ~AndroidAdPlugin() override;

  void preload_interstitial() override;
  bool is_interstitial_ready() const override;
  bool show_interstitial() override;
  bool offers_closed_notification() const override { return closed_notification; }

 private:
  AndroidAdPlugin(const QJniObject& plugin, bool closed_notification);

  static void JNICALL interstitial_closed(JNIEnv* env, jclass, jstring reason);

  QJniObject plugin;
  bool closed_notification = false;
  // The one live plug-in, read only on the main thread.
  static QPointer<AndroidAdPlugin> instance;
};
