#include "platform/android/android_ad_plugin.h"

#include <QtCore/qcoreapplication_platform.h>
#include <QCoreApplication>
#include <QJniEnvironment>
#include <QMetaObject>

QPointer<AndroidAdPlugin> AndroidAdPlugin::instance;

namespace {

// A Java exception thrown by the plug-in must not cross into Qt: clear it and report failure.
bool clear_exception(QJniEnvironment& env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionDescribe();
  env->ExceptionClear();
  return true;
}

QString signature_of_instance() {
  return QStringLiteral("(Landroid/content/Context;)L%1;").arg(QLatin1String(AndroidAdPlugin::JAVA_CLASS));
}

}  // namespace

std::unique_ptr<AdPlugin> AndroidAdPlugin::find() {
  QJniEnvironment env;
  jclass java_class = env.findClass(JAVA_CLASS);
  if (clear_exception(env) || !java_class) return nullptr;

  const jobject context = QNativeInterface::QAndroidApplication::context();
  const QByteArray signature = signature_of_instance().toUtf8();
  QJniObject plugin =
      QJniObject::callStaticObjectMethod(java_class, "getInstance", signature.constData(), context);
  if (clear_exception(env) || !plugin.isValid()) return nullptr;

  // Registering fails when the class does not declare the native callback: no end notification.
  const JNINativeMethod methods[] = {
      {const_cast<char*>("nativeInterstitialClosed"), const_cast<char*>("(Ljava/lang/String;)V"),
       reinterpret_cast<void*>(&AndroidAdPlugin::interstitial_closed)},
  };
  const bool notification = env->RegisterNatives(java_class, methods, 1) == JNI_OK;
  clear_exception(env);

  std::unique_ptr<AndroidAdPlugin> result(new AndroidAdPlugin(plugin, notification));
  instance = result.get();
  return result;
}

AndroidAdPlugin::AndroidAdPlugin(const QJniObject& plugin, bool closed_notification)
    : plugin(plugin), closed_notification(closed_notification) {}

AndroidAdPlugin::~AndroidAdPlugin() {
  if (instance == this) instance = nullptr;
}

void AndroidAdPlugin::preload_interstitial() {
  QJniEnvironment env;
  plugin.callMethod<void>("preloadInterstitial", "()V");
  clear_exception(env);
}

bool AndroidAdPlugin::is_interstitial_ready() const {
  QJniEnvironment env;
  const jboolean ready = plugin.callMethod<jboolean>("isInterstitialReady", "()Z");
  return !clear_exception(env) && ready;
}

bool AndroidAdPlugin::show_interstitial() {
  QJniEnvironment env;
  const jboolean started = plugin.callMethod<jboolean>("showInterstitial", "()Z");
  return !clear_exception(env) && started;
}

// Called by Java on whatever thread closed the advertisement; the notice is handed to the
// main loop, where the ad service expects it.
void JNICALL AndroidAdPlugin::interstitial_closed(JNIEnv* env, jclass, jstring reason) {
  QString text;
  if (reason) {
    const char* chars = env->GetStringUTFChars(reason, nullptr);
    if (chars) {
      text = QString::fromUtf8(chars);
      env->ReleaseStringUTFChars(reason, chars);
    }
  }
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [text] {
        if (instance) emit instance->closed(text);
      },
      Qt::QueuedConnection);
}
