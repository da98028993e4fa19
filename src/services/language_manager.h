#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

#include "engine/launch_args.h"

// Which language the app shows and speaks. A grown-up's choice is kept in
// `language_settings.cfg` of the user-data folder; the launch switch --lang= wins over it
// for that run (the choice is still stored for the runs after). The texts of the code come
// through Qt's translator (Russian is their own language, see `RussianForms`), the texts of
// the data files through `DataText`.
class LanguageManager {
 public:
  static inline const QString SETTINGS_NAME = QStringLiteral("language_settings.cfg");
  static inline const QStringList LANGUAGES = {"ru", "en"};

  // Without a folder nothing is read or stored.
  explicit LanguageManager(const LaunchArgs& args, const QString& user_dir = {});
  ~LanguageManager();
  LanguageManager(const LanguageManager&) = delete;
  LanguageManager& operator=(const LanguageManager&) = delete;
  const QString& current_language() const { return language; }
  // What the grown-up chose, whatever the launch switch says.
  const QString& chosen_language() const { return chosen; }
  // Stores the choice and shows it from the next screen on, unless --lang= holds this run.
  void choose(const QString& code);
  // Reads the stored choice again (after a restored backup).
  void reload();
  QString settings_path() const;
  // The built-in translation file of a language.
  static QString translation_file(const QString& code);

 private:
  QString folder;
  QString forced;  // from --lang=
  QString chosen = "ru";
  QString language = "ru";
  std::unique_ptr<QTranslator> translator;

  // Puts the translation of `language` in place, for every text asked for from now on.
  void apply();
};
