#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class App;
class BackupArchive;

// The children who play on this device. Each one has an animal picture from the animal
// catalogue, an optional name typed by a grown-up and files of its own: the progress file
// (levels, coloured pages, puzzles) and the world file beside it (stories, the meadow, the
// journey mode, play time). The device's settings (music, sound, language, voice) stay shared.
//
// The first child keeps the files the app has always written, where they are; a later child
// n lives in `profiles/<n>/`. The list is `profiles.cfg` in the same folder. A QA profile
// (--qa-profile=NAME) is a folder of its own, qa/NAME/, holding a whole set of the same
// shape, so scripts never touch the real children. --profile=N opens child N at once and
// makes it, with a default picture, when it does not exist.
//
// Choosing a child writes what is pending for the one before and has the progress store and
// the journey read the new child's files: no restart.
class ProfileStore : public QObject {
  Q_OBJECT

 public:
  struct Profile {
    int id = 0;
    QString name;    // may be empty: the children themselves go by the picture
    QString animal;  // a catalogue id
  };
  struct Animal {
    QString id, name, picture;
    QString name_en;  // the catalogue's English name, empty where it has none
    // The name in the language of the moment.
    QString name_now() const;
  };

  static inline const QString LIST_FILE = QStringLiteral("profiles.cfg");
  static inline const QString PROFILE_FOLDER = QStringLiteral("profiles");
  static inline const QString PROGRESS_FILE = QStringLiteral("zelvory_progress.cfg");
  static inline const QString QA_PROGRESS_FILE = QStringLiteral("progress.cfg");
  static inline const QString PROFILE_ARGUMENT = QStringLiteral("--profile=");
  static inline const QString QA_PROFILE_ARGUMENT = QStringLiteral("--qa-profile=");
  static inline const QString CATALOGUE_FILE = QStringLiteral("data/animal_catalog.json");
  // The pictures a grown-up picks from, in this order; a new child gets the first one free.
  static inline const QStringList PICKER_ANIMALS = {"fox",      "rabbit", "hedgehog", "bear",
                                                    "squirrel", "owl",    "wolf",     "raccoon",
                                                    "deer",     "beaver", "frog",     "duck"};
  static constexpr int MAX_PROFILES = 8;
  static constexpr int MAX_NAME_LENGTH = 24;

  explicit ProfileStore(App& app);

  const QList<Profile>& profiles() const { return list; }
  int count() const { return int(list.size()); }
  const Profile* find(int id) const;
  int current_id() const { return current; }
  const Profile& current_profile() const;
  // A child has been chosen in this run, or there is nobody to choose between.
  bool chosen() const { return chosen_this_run || list.size() < 2; }

  // The files of child `id` (they need not exist).
  QString progress_path(int id) const;
  QString world_path(int id) const;

  // Makes `id` the playing child: what is pending is written for the one before, then the
  // progress and the journey read this child's files.
  void choose(int id);
  // A new child; its id, or 0 when the list is full or the animal unknown.
  int add(const QString& animal, const QString& name);
  bool rename(int id, const QString& name);
  bool set_animal(int id, const QString& animal);
  // Keeps a backup of the child's files (nothing is removed when that fails), then removes
  // the child and its files. The last child cannot be removed; the playing one hands over
  // to the first child left.
  bool remove(int id, QString* error = nullptr, QString* kept = nullptr);

  // One child's own files as a backup (the device's settings are not in it).
  BackupArchive archive_of(int id) const;
  // Replaces one child's files with a backup's after keeping the current ones.
  bool restore(int id, const BackupArchive& archive, QString* error = nullptr, QString* kept = nullptr);

  // The catalogue's animals, and one of them by id (nullptr when unknown).
  static const QList<Animal>& animals();
  static const Animal* animal(const QString& id);
  // What a new child gets: the first picker animal nobody has yet.
  QString free_animal() const;

 signals:
  void changed();

 private:
  void load();
  void save() const;
  Profile& ensure(int id);
  QMap<QString, QString> part_paths(int id) const;

  App& app;
  QString base_folder;
  QString progress_name;
  bool no_save = false;
  QList<Profile> list;
  int current = 1;
  bool chosen_this_run = false;
};
