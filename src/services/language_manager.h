#pragma once

#include <QString>

#include "engine/launch_args.h"

// Which language the screens with English texts show: "en" with the launch switch
// --lang=en, "ru" otherwise.
class LanguageManager {
 public:
  explicit LanguageManager(const LaunchArgs& args);
  const QString& current_language() const { return language; }
  // The language choice of the screens that carry English texts.
  QString _t(const QString& russian, const QString& english) const {
    return language == "en" ? english : russian;
  }

 private:
  QString language = "ru";
};
