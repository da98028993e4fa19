/*
 * Keeps the list of children and points the progress store and the journey at the files of the
 * playing one. The constructor settles the folder, loads the list and only then applies
 * --profile=, so the switch wins over the stored last child. Changes to the list are saved before
 * changed() is emitted. The list is never empty and `current` names one of its entries once
 * loading is done; load() and remove() see to that. Removing or restoring a child goes ahead only
 * after a backup has been kept.
 */
#include "services/profile_store.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

#include "engine/app.h"
#include "engine/data_text.h"
#include "engine/json_file.h"
#include "engine/settings_file.h"
#include "services/backup_archive.h"
#include "services/backup_keeper.h"
#include "services/forest_journey.h"
#include "services/play_time_recorder.h"
#include "services/progress_store.h"

namespace {
// A QA profile name becomes one plain folder name: nothing in it can reach outside qa/.
QString safe_folder_name(const QString& name) {
  static const QString forbidden = ":/\\?*\"|%<>";
  QString out;
  for (const QChar c : name) out += (forbidden.contains(c) || c.unicode() < 0x20) ? QChar('_') : c;
  // Names of dots alone would mean this folder or the one above it, so ".." becomes "__". An empty
  // name becomes "_".
  if (out.isEmpty() || std::all_of(out.begin(), out.end(), [](QChar c) { return c == '.'; }))
    out = QString(std::max<qsizetype>(1, out.size()), '_');
  return out;
}

QString section_for(int id) { return QString("profile_%1").arg(id); }

// Outer spaces go and inner runs shrink to one before the cut, so they do not use up the 24
// characters.
QString clean_name(const QString& name) { return name.simplified().left(ProfileStore::MAX_NAME_LENGTH); }
}  // namespace

ProfileStore::ProfileStore(App& owner) : QObject(nullptr), app(owner) {
  base_folder = app.user_dir();
  progress_name = PROGRESS_FILE;
  if (const auto qa = app.args().last_value(QA_PROFILE_ARGUMENT)) {
    base_folder = QDir(app.user_dir()).filePath("qa/" + safe_folder_name(*qa));
    progress_name = QA_PROGRESS_FILE;
    QDir().mkpath(base_folder);
  }
  no_save = app.args().has("--qa-no-save");
  load();
  if (const auto wanted = app.args().last_value(PROFILE_ARGUMENT)) {
    bool ok = false;
    const int id = wanted->toInt(&ok);
    if (ok && id >= 1 && id <= MAX_PROFILES) {
      // Worked out before ensure() adds the child, since afterwards find() would succeed and a new
      // child might go unsaved.
      const bool changed = !find(id) || id != current;
      if (!find(id)) ensure(id).animal = free_animal();
      current = id;
      chosen_this_run = true;
      if (changed) save();
    }
  }
}

QString ProfileStore::Animal::name_now() const {
  return DataText::english() && !name_en.isEmpty() ? name_en : name;
}

// The catalogue is read on first use and then kept unchanged, so the pointers given out by
// animal() stay good for the whole run.
const QList<ProfileStore::Animal>& ProfileStore::animals() {
  static const QList<Animal> all = [] {
    QList<Animal> out;
    const QJsonObject categories = JsonFile::read(CATALOGUE_FILE).object().value("categories").toObject();
    for (const QJsonValue category : categories)
      for (const QJsonValue entry : category.toArray()) {
        const QJsonObject record = entry.toObject();
        out << Animal{record.value("id").toString(), record.value("name_ru").toString(),
                      record.value("path").toString(), record.value("name_en").toString()};
      }
    return out;
  }();
  return all;
}

const ProfileStore::Animal* ProfileStore::animal(const QString& id) {
  for (const Animal& a : animals())
    if (a.id == id) return &a;
  return nullptr;
}

// At most 8 children share 12 pictures, so one is always free and the last line is only a
// fallback.
QString ProfileStore::free_animal() const {
  for (const QString& id : PICKER_ANIMALS)
    if (std::none_of(list.begin(), list.end(), [&](const Profile& p) { return p.animal == id; })) return id;
  return PICKER_ANIMALS.first();
}

const ProfileStore::Profile* ProfileStore::find(int id) const {
  for (const Profile& p : list)
    if (p.id == id) return &p;
  return nullptr;
}

// The fallback to the first entry relies on the list never being empty.
const ProfileStore::Profile& ProfileStore::current_profile() const {
  const Profile* p = find(current);
  return p ? *p : list.first();
}

// Finds the child or adds it in id order. Sorting moves entries, hence the second search. The
// reference points into the list, so it must not be kept across a later addition or removal.
ProfileStore::Profile& ProfileStore::ensure(int id) {
  for (Profile& p : list)
    if (p.id == id) return p;
  list.append(Profile{id, {}, {}});
  std::sort(list.begin(), list.end(), [](const Profile& a, const Profile& b) { return a.id < b.id; });
  for (Profile& p : list)
    if (p.id == id) return p;
  Q_UNREACHABLE();
}

// For child 3 this gives profiles/3/ plus the file name, while child 1 has its file directly in
// the base folder.
QString ProfileStore::progress_path(int id) const {
  const QDir base(base_folder);
  if (id == 1) return base.filePath(progress_name);
  return base.filePath(QString("%1/%2/%3").arg(PROFILE_FOLDER).arg(id).arg(progress_name));
}

QString ProfileStore::world_path(int id) const { return ForestJourney::world_path_for(progress_path(id)); }

QMap<QString, QString> ProfileStore::part_paths(int id) const {
  return {{"progress", progress_path(id)}, {"world", world_path(id)}};
}

void ProfileStore::load() {
  list.clear();
  SettingsFile file;
  const QString path = QDir(base_folder).filePath(LIST_FILE);
  if (file.load(path)) {
    for (const QString& section : file.sections()) {
      if (!section.startsWith("profile_")) continue;
      bool ok = false;
      const int id = section.mid(8).toInt(&ok);
      // Ids outside 1 to 8 are skipped, and of two sections with the same id the first wins.
      if (!ok || id < 1 || id > MAX_PROFILES || find(id)) continue;
      Profile p{id, clean_name(file.value(section, "name").toString()),
                file.value(section, "animal").toString()};
      // A picture no longer in the catalogue must not cost the child its entry, so it gets the
      // first picker animal.
      if (!animal(p.animal)) p.animal = PICKER_ANIMALS.first();
      ensure(id) = p;
    }
    current = int(file.value("profiles", "last", 1).toLongLong());
  }
  // Before there were profiles there was one child: its files are the first profile's.
  if (list.isEmpty()) ensure(1).animal = PICKER_ANIMALS.first();
  // Checked only now, when the list is complete: the stored last child may be one that was skipped
  // above.
  if (!find(current)) current = list.first().id;
}

void ProfileStore::save() const {
  if (no_save) return;
  SettingsFile file;
  file.set_value("profiles", "last", qint64(current));
  for (const Profile& p : list) {
    file.set_value(section_for(p.id), "name", p.name);
    file.set_value(section_for(p.id), "animal", p.animal);
  }
  QString error;
  if (!file.save(QDir(base_folder).filePath(LIST_FILE), &error))
    qWarning().noquote() << tr("Не удалось сохранить список детей: %1").arg(error);
}

// The order is what keeps the children's data apart. Pending minutes and progress are written
// while both stores still hold the old paths; after the paths change they would land in the new
// child's files. Choosing the child already playing skips the switch but still marks the choice,
// saves and emits changed().
void ProfileStore::choose(int id) {
  if (!find(id)) return;
  chosen_this_run = true;
  if (id != current) {
    // The child before keeps its minutes and its last painted page.
    app.play_time().flush();
    app.progress().flush_pending_save();
    current = id;
    ProgressStore& progress = app.progress();
    progress.save_path = progress_path(id);
    // A later child's folder may not exist yet, and its first save needs it.
    QDir().mkpath(QFileInfo(progress.save_path).absolutePath());
    progress.reload();
    app.journey().save_path = world_path(id);
    app.journey().reload();
  }
  save();
  emit changed();
}

int ProfileStore::add(const QString& animal_id, const QString& name) {
  if (list.size() >= MAX_PROFILES || !animal(animal_id)) return 0;
  // Takes the lowest free number: with children 1 and 3 the new one is 2. The size check above
  // makes sure that a number up to 8 is free.
  int id = 1;
  while (find(id)) ++id;
  // Files left by a child removed before (its backup is kept) would come back: start clean.
  for (const QString& path : part_paths(id)) QFile::remove(path);
  Profile& p = ensure(id);
  p.animal = animal_id;
  p.name = clean_name(name);
  save();
  emit changed();
  return id;
}

bool ProfileStore::rename(int id, const QString& name) {
  if (!find(id)) return false;
  ensure(id).name = clean_name(name);
  save();
  emit changed();
  return true;
}

bool ProfileStore::set_animal(int id, const QString& animal_id) {
  if (!find(id) || !animal(animal_id)) return false;
  ensure(id).animal = animal_id;
  save();
  emit changed();
  return true;
}

BackupArchive ProfileStore::archive_of(int id) const {
  // Only the playing child can have unsaved progress, so it is written out before the files are
  // read.
  if (id == current) app.progress().flush_pending_save();
  return BackupKeeper::read_parts(part_paths(id));
}

bool ProfileStore::remove(int id, QString* error, QString* kept) {
  if (!find(id)) return false;
  if (list.size() < 2) {
    if (error) *error = tr("Одного ребёнка удалить нельзя: начните с чистого листа во вкладке «Копия».");
    return false;
  }
  const QString copy = BackupKeeper(app).keep(archive_of(id), error);
  // Without a kept copy nothing has been touched yet, and the child stays.
  if (copy.isEmpty()) return false;
  if (kept) *kept = copy;
  // Taken off the list before the handover, so that list.first() is a child who remains.
  list.erase(std::remove_if(list.begin(), list.end(), [id](const Profile& p) { return p.id == id; }),
             list.end());
  if (id == current) {
    const int next = list.first().id;
    chosen_this_run = false;
    choose(next);  // writes what the removed child had pending before its files go
  }
  for (const QString& path : part_paths(id)) {
    QFile::remove(path);
    QFile::remove(path + SettingsFile::DAMAGED_SUFFIX);
  }
  // Child 1 has no folder of its own. Its files lie in the base folder, and removing that would
  // take the list and the other children's files with it.
  if (id != 1) QDir(QFileInfo(progress_path(id)).absolutePath()).removeRecursively();
  save();
  emit changed();
  return true;
}

bool ProfileStore::restore(int id, const BackupArchive& archive, QString* error, QString* kept) {
  if (!find(id)) return false;
  BackupKeeper keeper(app);
  // Held in memory as well as kept as a backup, so the old files can be put back if writing fails
  // halfway.
  const BackupArchive before = archive_of(id);
  const QString copy = keeper.keep(before, error);
  if (copy.isEmpty()) return false;
  if (kept) *kept = copy;
  const QMap<QString, QString> paths = part_paths(id);
  const bool written = BackupKeeper::write_parts(paths, archive, error);
  // Passes no error pointer, so the caller still sees why the first write failed.
  if (!written) BackupKeeper::write_parts(paths, before, nullptr);
  // Reloads after a failed write too, so memory matches whatever is now in the files.
  if (id == current) {
    app.progress().reload();
    app.journey().reload();
  }
  emit changed();
  return written;
}
