/*
 * Three codes are kept apart here: the one forced by --lang=, the stored choice, and the one in
 * effect, which is the forced code whenever there is one. reload() reads the stored choice and
 * choose() replaces it. Both hand over to apply(), which switches the data texts and then Qt's
 * translator.
 */
#include "services/language_manager.h"

#include <QCoreApplication>
#include <QDir>

#include "engine/data_text.h"
#include "engine/settings_file.h"

namespace {
const QString SECTION = QStringLiteral("language");
}

LanguageManager::LanguageManager(const LaunchArgs& args, const QString& user_dir) : folder(user_dir) {
  if (const auto lang = args.last_value("--lang=")) {
    // A language the app has no texts in leaves the grown-up's choice in place.
    if (LANGUAGES.contains(lang->toLower())) forced = lang->toLower();
  }
  reload();
}

LanguageManager::~LanguageManager() {
  // The application does not own an installed translator, so it is taken out before the unique_ptr
  // frees it.
  if (translator) QCoreApplication::removeTranslator(translator.get());
  DataText::set_language("ru");
}

QString LanguageManager::translation_file(const QString& code) {
  return QStringLiteral(":/translations/zelvory_%1.qm").arg(code);
}

void LanguageManager::apply() {
  DataText::set_language(language);
  // Compares with the language named inside the loaded .qm file. After a failed load there is no
  // translator, so the next call tries again.
  if (translator && translator->language() == language) return;
  if (translator) QCoreApplication::removeTranslator(translator.get());
  translator.reset();
  // Russian is the texts' own language (its counted forms are always in place).
  if (language == "ru") return;
  translator = std::make_unique<QTranslator>();
  if (!translator->load(translation_file(language))) {
    qWarning("No translation for the language \"%s\"", qPrintable(language));
    translator.reset();
    return;
  }
  QCoreApplication::installTranslator(translator.get());
}

QString LanguageManager::settings_path() const {
  return folder.isEmpty() ? QString() : QDir(folder).filePath(SETTINGS_NAME);
}

void LanguageManager::reload() {
  // Starting from "ru" lets a missing file or an unknown stored code end in Russian, not in the
  // previous choice.
  chosen = "ru";
  SettingsFile file;
  if (!folder.isEmpty() && file.load(settings_path())) {
    const QString stored = file.value(SECTION, "language", chosen).toString();
    if (LANGUAGES.contains(stored)) chosen = stored;
  }
  language = forced.isEmpty() ? chosen : forced;
  apply();
}

void LanguageManager::choose(const QString& code) {
  if (!LANGUAGES.contains(code)) return;
  chosen = code;
  // With --lang=en, choosing "ru" is stored below while English stays on.
  if (forced.isEmpty()) {
    language = chosen;
    apply();
  }
  if (folder.isEmpty()) return;
  SettingsFile file;
  file.set_value(SECTION, "language", chosen);
  file.save(settings_path());  // a failed write keeps the choice for this run only
}
