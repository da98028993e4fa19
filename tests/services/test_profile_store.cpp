/*
 * Checks that several children can share one user folder without touching each other's progress,
 * through restarts, full disks, removal and restore. A test starts the app on a temporary folder,
 * changes things through the profile store and the progress store, ends the app and starts it
 * again on the same folder. Snapshots of the files before and after show what was written. The
 * progress and journey stores follow the child chosen last, so the order of choose() and
 * complete_level() calls decides whose file changes.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "app/forest_app.h"
#include "engine/settings_file.h"
#include "fake_display.h"
#include "file_size_limit.h"
#include "platform/audio/silent_audio_output.h"
#include "services/backup_archive.h"
#include "services/backup_keeper.h"
#include "services/forest_journey.h"
#include "services/profile_store.h"
#include "services/progress_store.h"

namespace {

// A file that cannot be opened gives the same empty bytes as an empty one, so callers that care
// must check that it exists.
QByteArray read_all(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Copies the top level only, without subfolders. The target folder has to exist, and QFile::copy
// does not replace a file already there.
void copy_folder(const QString& from, const QString& to) {
  for (const QString& name : QDir(from).entryList(QDir::Files))
    QFile::copy(from + "/" + name, to + "/" + name);
}

// Every file under a folder (relative paths) with its bytes.
QMap<QString, QByteArray> tree(const QString& folder) {
  QMap<QString, QByteArray> files;
  // Hidden files and empty folders do not show up in the snapshot, so a comparison says nothing
  // about them.
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files.insert(QDir(folder).relativeFilePath(path), read_all(path));
  }
  return files;
}

// One run of the app on a user folder; the next run on the same folder is a restart.
std::unique_ptr<App> run(const QString& folder, const QStringList& arguments = {}) {
  // The environment belongs to the whole process, so a later run redirects it for everyone. The
  // tests end one app before they start the next.
  qputenv("ZELVORY_USER_DIR", folder.toUtf8());
  Platform platform;
  platform.display = std::make_unique<FakeDisplay>();
  platform.audio = std::make_unique<AudioServer>(std::make_unique<SilentAudioOutput>());
  return std::make_unique<ForestApp>(arguments, std::move(platform));
}

}  // namespace

class TestProfileStore : public QObject {
  Q_OBJECT

 private slots:
  void a_folder_from_before_profiles_is_the_first_child_with_nothing_moved() {
    QTemporaryDir folder;
    copy_folder(QString(ZELVORY_FIXTURES_DIR) + "/profiles/before", folder.path());
    // The snapshot is taken before the app starts and compared after the block has destroyed it,
    // so a write at start or at shutdown would show up as well.
    const auto before = tree(folder.path());
    {
      auto app = run(folder.path());
      ProfileStore& profiles = app->profiles();
      QCOMPARE(profiles.count(), 1);
      QVERIFY(profiles.chosen());  // one child: the title opens as it always did
      QCOMPARE(app->progress().save_path, QDir(folder.path()).filePath("zelvory_progress.cfg"));
      QCOMPARE(app->progress().completed_levels.value("search"), (QList<int>{1, 2, 3, 7}));
      QCOMPARE(app->journey().mode, QString(WorldState::INDEPENDENT));
      QCOMPARE(app->journey().play_seconds.value("2027-01-04"), 600);
    }
    // Only looking changes nothing on disk.
    QCOMPARE(tree(folder.path()), before);

    // A second child leaves the first one's files where they were, byte for byte.
    {
      auto app = run(folder.path());
      // Adding a child returns its number but does not switch to it; choose() does that.
      const int second = app->profiles().add("owl", "Маша");
      app->profiles().choose(second);
      app->progress().complete_level("memory", 3);
      app->profiles().choose(1);
      // The fixture already had memory levels 1 and 2. Level 3 was won by the second child and
      // must not appear here.
      QCOMPARE(app->progress().completed_levels.value("memory"), (QList<int>{1, 2}));
    }
    const auto after = tree(folder.path());
    QCOMPARE(after.value("zelvory_progress.cfg"), before.value("zelvory_progress.cfg"));
    QVERIFY(after.contains("profiles/2/zelvory_progress.cfg"));
    QVERIFY(after.contains(ProfileStore::LIST_FILE));
  }

  void a_level_won_by_one_child_is_not_done_for_the_other_after_a_restart() {
    QTemporaryDir folder;
    {
      auto app = run(folder.path());
      ProfileStore& profiles = app->profiles();
      const int second = profiles.add("rabbit", "");
      QCOMPARE(second, 2);
      profiles.choose(second);
      app->progress().complete_level("search", 1);
      // Setting the mode changes only memory; save() puts it in the world file before the switch
      // to the other child.
      app->journey().mode = WorldState::INDEPENDENT;
      app->journey().save();
      profiles.choose(1);
      QVERIFY(!app->progress().is_level_completed("search", 1));
      QCOMPARE(app->journey().mode, QString(WorldState::EASY));
      app->progress().complete_level("memory", 1);
      // The last choice is stored, so the restart comes back to child 2 although child 1 played in
      // between.
      profiles.choose(second);  // the last one used
    }
    auto app = run(folder.path());
    ProfileStore& profiles = app->profiles();
    QCOMPARE(profiles.count(), 2);
    QVERIFY(!profiles.chosen());  // two children: the title asks who plays
    // The current child and the chosen flag are separate: the last one used is loaded already,
    // while the title still has to ask.
    QCOMPARE(profiles.current_id(), 2);
    QCOMPARE(profiles.current_profile().animal, QString("rabbit"));
    QVERIFY(app->progress().is_level_completed("search", 1));
    QVERIFY(!app->progress().is_level_completed("memory", 1));
    QCOMPARE(app->journey().mode, QString(WorldState::INDEPENDENT));
    profiles.choose(1);
    QVERIFY(app->progress().is_level_completed("memory", 1));
    QVERIFY(!app->progress().is_level_completed("search", 1));
  }

  void the_profile_switch_opens_a_child_and_makes_a_missing_one_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("chosen");       // no question on the title
    QTest::addColumn<QString>("progress");  // relative to the user folder
    QTest::newRow("an existing child")
        << QStringList{"--profile=2"} << 2 << 2 << true << "profiles/2/zelvory_progress.cfg";
    // The number in the switch is used as it is. With children 1 and 2 present, 4 makes a third
    // child numbered 4 and leaves 3 unused.
    QTest::newRow("a new child") << QStringList{"--profile=4"} << 4 << 3 << true
                                 << "profiles/4/zelvory_progress.cfg";
    QTest::newRow("the first child") << QStringList{"--profile=1"} << 1 << 2 << true
                                     << "zelvory_progress.cfg";
    // A switch that cannot be used is ignored, as if it were not given: child 1 stays current, no
    // child is made and the title still asks.
    QTest::newRow("not a number") << QStringList{"--profile=Маша"} << 1 << 2 << false
                                  << "zelvory_progress.cfg";
    QTest::newRow("out of range") << QStringList{"--profile=99"} << 1 << 2 << false << "zelvory_progress.cfg";
    // A QA profile has its own list of children below its own folder, and its progress file has no
    // zelvory_ prefix.
    QTest::newRow("inside a QA profile") << QStringList{"--qa-profile=script", "--profile=2"} << 2 << 2
                                         << true << "qa/script/profiles/2/progress.cfg";
  }
  void the_profile_switch_opens_a_child_and_makes_a_missing_one() {
    QFETCH(QStringList, arguments);
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(bool, chosen);
    QFETCH(QString, progress);
    QTemporaryDir folder;
    {
      auto app = run(folder.path());
      app->profiles().add("bear", "Петя");
    }
    {
      // This owl becomes child 2 of the QA profile. The ordinary list does not see it, so the rows
      // without the QA switch still start from two children.
      auto qa = run(folder.path(), {"--qa-profile=script"});
      qa->profiles().add("owl", "");
    }
    auto app = run(folder.path(), arguments);
    ProfileStore& profiles = app->profiles();
    QCOMPARE(profiles.current_id(), current);
    QCOMPARE(profiles.count(), count);
    QCOMPARE(profiles.chosen(), chosen);
    QCOMPARE(app->progress().save_path, QDir(folder.path()).filePath(progress));
    // The world file's path is derived from the progress path, so the two must move together when
    // the child changes.
    QCOMPARE(app->journey().save_path, ForestJourney::world_path_for(app->progress().save_path));
    // A made child has a picture nobody else has.
    QVERIFY(ProfileStore::animal(profiles.current_profile().animal));
    if (current == 4) QCOMPARE(profiles.current_profile().animal, QString("rabbit"));
    // The child's folder may not exist until something is saved; this first win has to create it
    // and land in the expected file.
    app->progress().complete_level("search", 1);
    QVERIFY(QFile::exists(QDir(folder.path()).filePath(progress)));
  }

  void a_save_the_disk_refuses_leaves_every_child_whole() {
    QTemporaryDir folder;
    auto app = run(folder.path());
    ProfileStore& profiles = app->profiles();
    app->progress().complete_level("search", 1);
    // The two children get different levels, 1 and 2 of the same game, so a mix-up of their files
    // would be visible after the restart.
    profiles.choose(profiles.add("owl", "Маша"));
    app->progress().complete_level("search", 2);
    const auto before = tree(folder.path());
    {
      // The limit holds until the end of this block. The snapshot and the restart come after it,
      // with writing possible again.
      const FileSizeLimit disk_full(64);
      // The progress file, the world file and the list: each write fails and says so.
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Не удалось сохранить прогресс: .+"));
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Не удалось сохранить мир леса: .+"));
      app->progress().complete_level("search", 3);
      // An expected message has to be announced before the call that logs it, and Qt Test fails
      // the test if it never comes.
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Не удалось сохранить список детей: .+"));
      profiles.rename(2, "Мария Ивановна");
    }
    // Nothing half-written, no temporary left behind: every file is the one before.
    QCOMPARE(tree(folder.path()), before);
    // The old app still has level 3 in memory. It is ended first so that the new one shows only
    // what the disk holds.
    app.reset();
    app = run(folder.path(), {"--profile=2"});
    QCOMPARE(app->profiles().current_profile().name, QString("Маша"));
    QCOMPARE(app->progress().completed_levels.value("search"), (QList<int>{2}));
    app->profiles().choose(1);
    QCOMPARE(app->progress().completed_levels.value("search"), (QList<int>{1}));
  }

  void a_save_killed_before_its_rename_leaves_the_child_as_it_was() {
    QTemporaryDir folder;
    {
      // On an empty folder the switch makes child 2 beside the first one, so the file lies below
      // profiles/2.
      auto app = run(folder.path(), {"--profile=2"});
      app->progress().complete_level("search", 1);
    }
    const QString path = QDir(folder.path()).filePath("profiles/2/zelvory_progress.cfg");
    const QByteArray whole = read_all(path);
    // What a kill between QSaveFile's write and its rename leaves: a temporary beside the file.
    QFile stale(path + ".Xk3mQ1");
    QVERIFY(stale.open(QIODevice::WriteOnly));
    // Half of the bytes makes a cut-off file, which would lose data if it were ever taken for the
    // real one.
    stale.write(whole.left(whole.size() / 2));
    stale.close();
    auto app = run(folder.path());
    // This run has no switch and there are two children, so child 2 is opened by hand before its
    // progress is read.
    app->profiles().choose(2);
    QVERIFY(app->progress().is_level_completed("search", 1));
    QCOMPARE(read_all(path), whole);
    QVERIFY(!QFile::exists(stale.fileName()));
  }

  void removing_a_child_keeps_its_backup_and_leaves_the_others_whole() {
    QTemporaryDir folder;
    auto app = run(folder.path());
    ProfileStore& profiles = app->profiles();
    app->progress().complete_level("search", 1);
    const int second = profiles.add("owl", "Маша");
    const int third = profiles.add("bear", "Петя");
    profiles.choose(second);
    app->progress().complete_level("memory", 1);
    app->progress().complete_level("memory", 2);
    // The third child plays now, so the first removal below takes away a child that is not in use.
    profiles.choose(third);
    app->progress().complete_level("puzzle", 1);
    const auto before = tree(folder.path());

    QString error, kept;
    // On success the last argument receives the path of the backup made before the files went
    // away.
    QVERIFY2(profiles.remove(second, &error, &kept), qPrintable(error));
    const auto backup = BackupKeeper::open(kept, &error);
    QVERIFY2(backup, qPrintable(error));
    // The backup holds the removed child's two memory levels, not the puzzle level of the child
    // who is playing.
    QCOMPARE(backup->summary(app->progress().game_ids()).levels, 2);
    QVERIFY(!QFileInfo::exists(QDir(folder.path()).filePath("profiles/2")));
    auto after = tree(folder.path());
    for (const QString& name : {QString("zelvory_progress.cfg"), QString("profiles/3/zelvory_progress.cfg")})
      QCOMPARE(after.value(name), before.value(name));
    QVERIFY(app->progress().is_level_completed("puzzle", 1));  // the one playing goes on

    // Removing the playing child hands over to the first one left.
    QVERIFY(profiles.remove(third, &error));
    QCOMPARE(profiles.current_id(), 1);
    QVERIFY(app->progress().is_level_completed("search", 1));
    QVERIFY(!app->progress().is_level_completed("puzzle", 1));
    // The last child stays.
    QVERIFY(!profiles.remove(1, &error));
    QVERIFY(!error.isEmpty());

    // The freed number starts clean, and the backup brings the removed child back.
    const int again = profiles.add("frog", "");
    QCOMPARE(again, 2);
    profiles.choose(again);
    QCOMPARE(app->progress().completed_count("memory"), 0);
    // The restored child is the one playing, so its progress must be reloaded at once; the next
    // check reads it without a restart.
    QVERIFY2(profiles.restore(again, *backup, &error), qPrintable(error));
    QCOMPARE(app->progress().completed_count("memory"), 2);
    app.reset();
    app = run(folder.path());
    QCOMPARE(app->profiles().count(), 2);
    QCOMPARE(app->progress().completed_levels.value("memory"), (QList<int>{1, 2}));
  }

  void a_child_without_a_backup_is_not_removed() {
    QTemporaryDir folder;
    auto app = run(folder.path(), {"--profile=2"});
    app->progress().complete_level("search", 1);
    const auto before = tree(folder.path());
    QString error;
    {
      // With so little room the backup cannot be written. Removal has to stop there, before it
      // deletes a file or changes the list.
      const FileSizeLimit disk_full(16);
      QVERIFY(!app->profiles().remove(2, &error));
    }
    QVERIFY(!error.isEmpty());
    QCOMPARE(app->profiles().count(), 2);
    QCOMPARE(tree(folder.path()), before);
  }

  void names_and_pictures_are_kept_tidy() {
    QTemporaryDir folder;
    auto app = run(folder.path());
    ProfileStore& profiles = app->profiles();
    // Numbers start at 1, so add() can return 0 to say that no child was made.
    QCOMPARE(profiles.add("dragon", "Маша"), 0);  // not a catalogue animal
    const int id = profiles.add("owl", "  Маша \n ");
    QCOMPARE(profiles.find(id)->name, QString("Маша"));
    QVERIFY(!profiles.set_animal(id, "dragon"));
    QVERIFY(profiles.set_animal(id, "frog"));
    // A name that is too long is cut to MAX_NAME_LENGTH and still accepted, unlike an unknown
    // animal, which is refused.
    QVERIFY(profiles.rename(id, QString(60, 'a')));
    QCOMPARE(profiles.find(id)->name.size(), ProfileStore::MAX_NAME_LENGTH);
    while (profiles.count() < ProfileStore::MAX_PROFILES) QVERIFY(profiles.add("duck", ""));
    // Several children may share a picture when it is asked for by name. It is the full list that
    // makes this call return 0.
    QCOMPARE(profiles.add("duck", ""), 0);
    app.reset();
    app = run(folder.path());
    QCOMPARE(app->profiles().find(id)->animal, QString("frog"));
    QCOMPARE(app->profiles().count(), ProfileStore::MAX_PROFILES);
  }
};

QTEST_MAIN(TestProfileStore)
#include "test_profile_store.moc"
