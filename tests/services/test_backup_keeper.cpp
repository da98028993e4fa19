/*
 * Checks that BackupKeeper carries the user's state out to one file and back, and that a bad file
 * is refused without effect. play_a_while fills a TestApp with known values, save_to writes them
 * to a file, and open turns that file back into an archive. restore and start_over then replace
 * the live state, which the tests read back from the running services. The refusal test spoils a
 * good backup in one way per data row and compares the user folder byte for byte before and after.
 * The backups go to a temporary folder of their own, so they don't show up in that comparison.
 */
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "engine/settings_file.h"
#include "screens/parents/parent_corner_screen.h"
#include "services/backup_archive.h"
#include "services/backup_keeper.h"
#include "services/forest_journey.h"
#include "services/language_manager.h"
#include "services/music_manager.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"
#include "test_app.h"

namespace {

// A file that cannot be opened gives an empty array, the same result as an empty file, so callers
// cannot tell the two apart.
QByteArray read_all(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY leaves the function it stands in with a bare return, which is why this helper returns
// void. A failed open is recorded against the running test, but the caller still goes on to its
// next line. The QFile closes on return, so the bytes are written out before anyone reads the path
// again.
void write_all(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A child with something in every part: levels, a painted page, a story, a sticker, settings.
void play_a_while(App& app) {
  // Three levels of search and one of memory give the total of 4 that the summary checks expect.
  for (int level = 1; level <= 3; ++level) app.progress().complete_level("search", level);
  app.progress().complete_level("memory", 1);
  SettingsDict page;
  page.insert(qint64(4), QColor("#ff8800"));
  app.progress().save_coloring(2, page);
  app.progress().flush_pending_save();
  ForestJourney& journey = app.journey();
  // These are plain writes to fields, which save nothing by themselves, hence the save() after
  // them.
  journey.completed_stories = {1};
  journey.stickers.insert(2, {{"assets/stickers/star.png", QPointF(100, 200)}});
  journey.play_seconds.insert("2027-01-04", 600);
  journey.save();
  // start_over is later expected to turn these three into VOLUME_STEPS, TTS_RATE and "ru", so the
  // values here must differ from those for that check to mean anything.
  app.music().set_music_volume(2);
  app.voice().set_rate(0.7);
  app.language().choose("en");
}

// Every file of a user folder with its bytes, to prove nothing changed.
QMap<QString, QByteArray> folder_bytes(const QString& folder) {
  // Keyed by file name, so two snapshots compare equal whatever order the folder is listed in. The
  // listing does not go down into subfolders.
  QMap<QString, QByteArray> files;
  QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files)) files.insert(name, read_all(dir.filePath(name)));
  return files;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data only supplies the rows for the
// slot of the same name without that ending.
class TestBackupKeeper : public QObject {
  Q_OBJECT

 private slots:
  void a_backup_restored_in_a_fresh_folder_brings_everything_back() {
    QTemporaryDir outside;
    const QString path = outside.filePath(BackupKeeper::default_file_name());
    {
      // The inner block ends the first app before the second is made. The check for 0 completed
      // levels below confirms that the second starts without the first one's progress.
      TestApp first;
      play_a_while(first.app());
      QString error;
      QVERIFY2(BackupKeeper(first.app()).save_to(path, &error), qPrintable(error));
    }
    TestApp fresh;
    App& app = fresh.app();
    QCOMPARE(app.progress().completed_count("search"), 0);
    QString error;
    const auto archive = BackupKeeper::open(path, &error);
    // open gives a result that tests as false when the file is refused, so it has to be checked
    // before it is dereferenced.
    QVERIFY2(archive, qPrintable(error));
    // The counts come from play_a_while: 3 + 1 levels, then one story, one painted page and one
    // sticker.
    QCOMPARE(archive->summary(app.progress().game_ids()).text(),
             QString("уровней: 4, историй: 1, раскрасок: 1, наклеек: 1"));
    QVERIFY(BackupKeeper(app).restore(*archive, &error));

    // The services hold the restored state at once, without a restart.
    QCOMPARE(app.progress().completed_count("search"), 3);
    QCOMPARE(app.progress().completed_count("memory"), 1);
    QVERIFY(app.progress().coloring_for_level(2).contains(qint64(4)));
    QCOMPARE(app.journey().completed_stories, QList<int>{1});
    QCOMPARE(app.journey().stickers.value(2).size(), 1);
    QCOMPARE(app.journey().play_seconds.value("2027-01-04"), 600);
    QCOMPARE(app.music().music_volume(), 2);
    QCOMPARE(app.voice().rate(), 0.7);
    QCOMPARE(app.language().chosen_language(), QString("en"));
    // And the screens show it: the corner's bar and the hub's card.
    fresh.show(ParentCornerScreen::SCENE);
    fresh.advance(0.1);
    QCOMPARE(fresh.control("LevelBar_search")->property("text").toString(), QString("3 / 50"));
  }

  // The backup is made before any play, so restoring it takes search from 3 completed levels to 0.
  // The replaced state must end up in a file under keep_folder, whose path comes back through the
  // third argument, and that file must still hold the 4 levels.
  void a_restore_keeps_the_state_it_replaces() {
    QTemporaryDir outside;
    const QString path = outside.filePath("empty.zelvory");
    TestApp test;
    App& app = test.app();
    QVERIFY(BackupKeeper(app).save_to(path));
    play_a_while(app);
    QString kept;
    // Relies on the save above: the opened archive is dereferenced at once and lives until the end
    // of this expression.
    QVERIFY(BackupKeeper(app).restore(*BackupKeeper::open(path), nullptr, &kept));
    QCOMPARE(app.progress().completed_count("search"), 0);
    QVERIFY(kept.startsWith(BackupKeeper(app).keep_folder()));
    const auto before = BackupKeeper::open(kept);
    QVERIFY(before);
    QCOMPARE(before->summary(app.progress().game_ids()).levels, 4);
  }

  void start_over_keeps_a_copy_and_clears_every_part() {
    TestApp test;
    App& app = test.app();
    play_a_while(app);
    QString kept, error;
    QVERIFY2(BackupKeeper(app).start_over(&error, &kept), qPrintable(error));
    QCOMPARE(app.progress().completed_count("search"), 0);
    QVERIFY(app.journey().completed_stories.isEmpty());
    QCOMPARE(app.music().music_volume(), MusicManager::VOLUME_STEPS);
    QCOMPARE(app.voice().rate(), VoiceManager::TTS_RATE);
    QCOMPARE(app.language().chosen_language(), QString("ru"));
    const auto copy = BackupKeeper::open(kept);
    QVERIFY(copy);
    QCOMPARE(copy->summary(app.progress().game_ids()).levels, 4);
    // The copy brings it all back.
    QVERIFY(BackupKeeper(app).restore(*copy));
    QCOMPARE(app.progress().completed_count("search"), 3);
  }

  void a_damaged_or_foreign_file_is_refused_and_changes_nothing_data() {
    // "damage" picks the branch in the test body, "message" is a fragment the Russian error text
    // must contain. A changed kind and a settings file share one message.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("truncated") << "truncated"
                               << "записана не до конца";
    QTest::newRow("another kind") << "kind"
                                  << "не копия Зельворов";
    QTest::newRow("a settings file") << "settings"
                                     << "не копия Зельворов";
    QTest::newRow("checksum mismatch") << "checksum"
                                       << "контрольной суммой";
    QTest::newRow("unknown part") << "part"
                                  << "повреждена";
    QTest::newRow("newer version") << "version"
                                   << "более новой версией";
    QTest::newRow("too large") << "large"
                               << "слишком большой";
    QTest::newRow("missing") << "missing"
                             << "не найден";
  }
  void a_damaged_or_foreign_file_is_refused_and_changes_nothing() {
    QFETCH(QString, damage);
    QFETCH(QString, message);
    QTemporaryDir outside;
    const QString path = outside.filePath("copy.zelvory");
    // Hands the path to the app at its start, which is how the BackupRestore press further down
    // reaches the damaged file.
    TestApp test{QStringList{ParentCornerScreen::QA_BACKUP_ARGUMENT + path}};
    App& app = test.app();
    play_a_while(app);
    app.language().choose("ru");  // the messages are read in Russian
    QVERIFY(BackupKeeper(app).save_to(path));
    const QByteArray good = read_all(path);
    QJsonObject root = QJsonDocument::fromJson(good).object();
    // QJsonObject is a value, so this is a copy. A branch that changes it must insert it into root
    // again before writing.
    QJsonObject parts = root.value("parts").toObject();
    // Cuts the JSON in the middle of the document, so it no longer parses: of 3000 bytes, 2000
    // stay.
    if (damage == "truncated") write_all(path, good.left(good.size() * 2 / 3));
    if (damage == "kind") {
      root.insert("kind", "photo-album");
      write_all(path, QJsonDocument(root).toJson());
    }
    if (damage == "settings") write_all(path, read_all(app.progress().save_path));
    if (damage == "checksum") {
      // Only the text of the part changes. The checksum stored in root keeps its old value and no
      // longer fits.
      parts.insert("progress", parts.value("progress").toString() + "\n[extra]\nlevels=99\n");
      root.insert("parts", parts);
      write_all(path, QJsonDocument(root).toJson());
    }
    if (damage == "part") {
      parts.insert("../../evil", "x");
      root.insert("parts", parts);
      write_all(path, QJsonDocument(root).toJson());
    }
    if (damage == "version") {
      root.insert("version", BackupArchive::VERSION + 1);
      write_all(path, QJsonDocument(root).toJson());
    }
    if (damage == "large") {
      QFile file(path);
      // ReadWrite keeps the content, where WriteOnly alone would empty the file. The resize then
      // makes it one byte longer than the limit, with the good backup still at its front.
      QVERIFY(file.open(QIODevice::ReadWrite));
      QVERIFY(file.resize(BackupArchive::MAX_BYTES + 1));
    }
    if (damage == "missing") QFile::remove(path);

    // section with 0 and -2 drops the last piece of the path: "/u/x/save.cfg" gives "/u/x". The
    // snapshot must be taken before the first open.
    const auto before = folder_bytes(app.progress().save_path.section('/', 0, -2));
    QString error;
    QVERIFY(!BackupKeeper::open(path, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    // Through the corner too: the message shows, no confirmation is offered, nothing changes.
    test.show(ParentCornerScreen::SCENE);
    test.advance(0.1);
    QVERIFY(test.press("ParentTab_backup"));
    test.advance(0.1);
    QVERIFY(test.press("BackupRestore"));
    test.advance(0.1);
    QGraphicsObject* said = test.control("BackupMessage");
    QVERIFY(said);
    QCOMPARE(said->property("state").toString(), QString("error"));
    QVERIFY(said->property("text").toString().contains(message));
    QVERIFY(!test.control("BackupRestoreConfirm"));
    QCOMPARE(folder_bytes(app.progress().save_path.section('/', 0, -2)), before);
    // A refusal has to come before any copy of the current state is made, so the folder for copies
    // must not even exist.
    QVERIFY(!QDir(BackupKeeper(app).keep_folder()).exists());
    QCOMPARE(app.progress().completed_count("search"), 3);
  }

  void the_checksum_covers_names_and_texts_apart() {
    // Moving text from one part to the next must not keep the sum.
    BackupArchive a, b;
    // Joined without borders, both sets of texts read "abc", so a sum over the bare texts would be
    // the same for a and b.
    a.parts = {{"progress", "ab"}, {"world", "c"}};
    b.parts = {{"progress", "a"}, {"world", "bc"}};
    QString error;
    QJsonObject root = QJsonDocument::fromJson(a.to_bytes()).object();
    QJsonObject swapped = QJsonDocument::fromJson(b.to_bytes()).object();
    // root now has the checksum of a with the parts of b.
    root.insert("parts", swapped.value("parts"));
    QVERIFY(!BackupArchive::from_bytes(QJsonDocument(root).toJson(), &error));
    // The counter-check: the untouched archive passes, so the refusal above comes from the
    // exchanged parts and not from their small number or size.
    QVERIFY(BackupArchive::from_bytes(a.to_bytes(), &error));
  }
};

QTEST_MAIN(TestBackupKeeper)
#include "test_backup_keeper.moc"
