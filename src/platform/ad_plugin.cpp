/*
 * Chooses the plug-in at compile time, keeping JNI out of desktop builds.
 */
#include "platform/ad_plugin.h"

#ifdef Q_OS_ANDROID
#include "platform/android/android_ad_plugin.h"
#endif

std::unique_ptr<AdPlugin> AdPlugin::find_native() {
#ifdef Q_OS_ANDROID
  return AndroidAdPlugin::find();
#else
  return nullptr;
#endif
}
