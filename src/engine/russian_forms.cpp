/*
 * Installs the built-in Russian translator once, while the core application object is being
 * constructed.
 */
#include "engine/russian_forms.h"

#include <QCoreApplication>
#include <QTranslator>

bool RussianForms::install() {
  static QTranslator* translator = nullptr;
  if (translator) return true;
  auto* loaded = new QTranslator(QCoreApplication::instance());
  if (!loaded->load(QString::fromLatin1(FILE))) {
    qWarning("The Russian forms of counted texts are missing: %s", FILE);
    delete loaded;
    return false;
  }
  QCoreApplication::installTranslator(loaded);
  // Set only after a successful load, so the next call can try again after a failure.
  translator = loaded;
  return true;
}

namespace {
void install_at_start() { RussianForms::install(); }
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(install_at_start)
