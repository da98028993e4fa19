#include "services/language_manager.h"

LanguageManager::LanguageManager(const LaunchArgs& args) {
  if (const auto lang = args.last_value("--lang=")) {
    if (!lang->isEmpty()) language = lang->toLower();
  }
}
