#include "services/language_manager.h"

#include <QDir>

#include "engine/settings_file.h"

namespace {
const QString SECTION = QStringLiteral("language");
}

LanguageManager::LanguageManager(const LaunchArgs& args, const QString& user_dir) : folder(user_dir) {
  if (const auto lang = args.last_value("--lang=")) {
    if (!lang->isEmpty()) forced = lang->toLower();
  }
  reload();
}

QString LanguageManager::settings_path() const {
  return folder.isEmpty() ? QString() : QDir(folder).filePath(SETTINGS_NAME);
}

void LanguageManager::reload() {
  chosen = "ru";
  SettingsFile file;
  if (!folder.isEmpty() && file.load(settings_path())) {
    const QString stored = file.value(SECTION, "language", chosen).toString();
    if (LANGUAGES.contains(stored)) chosen = stored;
  }
  language = forced.isEmpty() ? chosen : forced;
}

void LanguageManager::choose(const QString& code) {
  if (!LANGUAGES.contains(code)) return;
  chosen = code;
  if (forced.isEmpty()) language = chosen;
  if (folder.isEmpty()) return;
  SettingsFile file;
  file.set_value(SECTION, "language", chosen);
  file.save(settings_path());  // a failed write keeps the choice for this run only
}
