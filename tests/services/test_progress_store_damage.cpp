// What the progress store does with damaged files, damaged level data and failed writes:
// whatever happens, the levels a child completed are never thrown away by us.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "engine/level_file.h"
#include "engine/resources.h"
#include "engine/settings_file.h"
#include "file_size_limit.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "test_app.h"

using Levels = QHash<QString, QList<int>>;

// The damage tests write bytes to the save path of a running TestApp and then build another
// ProgressStore over the same app. The app's own store is asked for its path before those bytes
// exist, so only a store built afterwards reads them.
class TestProgressStoreDamage : public QObject {
  Q_OBJECT

  static QString fixtures() { return QString(ZELVORY_FIXTURES_DIR) + "/progress"; }

  // A progress file as the app saves it (levels of search, memory, coloring, puzzle, runner
  // and fishing, a coloured page, placed pieces).
  static QByteArray saved_file() {
    QFile file(fixtures() + "/saved/zelvory_progress.cfg");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // What the fixture file holds, kept in step with it by hand. A game absent from this table must
  // load with no levels at all, because compare_levels reads a missing key as an empty list.
  static Levels saved_levels() {
    return {{"runner", {1}},   {"search", {1, 2, 3, 7}}, {"memory", {1, 2}},
            {"coloring", {1}}, {"puzzle", {1, 2}},       {"fishing", {1}}};
  }
  static QByteArray saved_with(const QByteArray& from, const QByteArray& to) {
    QByteArray bytes = saved_file();
    // Only the first occurrence is replaced, and the two texts may differ in length. A `from` the
    // fixture no longer contains stops a debug build here, so a changed fixture cannot quietly
    // turn a damage row into an undamaged one.
    const qsizetype at = bytes.indexOf(from);
    Q_ASSERT(at >= 0);
    return bytes.replace(at, from.size(), to);
  }

  // A failed check returns from this helper only: the test is marked as failed, but the caller
  // goes on with its next line.
  static void write_file(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
  }
  static QByteArray read_file(const QString& path) {
    QFile file(path);
    // The marker tells an absent file from an empty one, which would read as no bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  static void compare_levels(const ProgressStore& store, const Levels& expected) {
    for (const QString& game : ProgressStore::GAME_ORDER)
      QVERIFY2(store.completed_levels.value(game) == expected.value(game), qPrintable(game));
  }

  // Written from inside a save, just before the world file is committed.
  static inline QString watched_progress_path;
  static inline QByteArray progress_when_world_was_written;
  static void watch_commits(const QString& path) {
    // The progress file's own commit passes through this hook too. The suffix filter skips it, so
    // the snapshot is taken at the world file's commit, when the progress file should already hold
    // the new level.
    if (path.endsWith("-world.cfg")) progress_when_world_was_written = read_file(watched_progress_path);
  }

 private slots:
  // Runs before every test function and every data row, which puts the fixtures back after a test
  // that pointed the resources at its own temporary folder.
  void init() { Resources::set_root(fixtures()); }

  void every_sound_level_of_a_damaged_file_survives_the_first_save_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lost");  // games whose line the damage covered
    QTest::addColumn<bool>("damaged");
    const QStringList after_search = {"search", "memory", "coloring", "puzzle", "fishing"};
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QTest::newRow("as the app saved it") << saved_file() << QStringList{} << false;
    QTest::newRow("stray bracket after a value")
        << saved_with("hub_page=2", "hub_page=2)") << QStringList{} << true;
    QTest::newRow("stray line") << saved_with("[progress]", ")\n[progress]") << QStringList{} << true;
    QTest::newRow("cut in the coloring section") << saved_file().chopped(20) << QStringList{} << true;
    // The 12 is the length of `search=[1, 2`, so the file ends right after the 2 and the list
    // never closes. Such a half list counts as lost, not as levels 1 and 2, and of all the games
    // only runner, whose line comes earlier, is left.
    QTest::newRow("cut in the middle of a level list")
        << saved_file().left(saved_file().indexOf("search=[1, 2") + 12) << after_search << true;
    QTest::newRow("random bytes over a section header")
        << saved_with("[navigation]", "\x8f\xff\x01\xc3(\x7f\xfe") << QStringList{} << true;
    // Thirteen zero bytes, exactly as many as `memory=[1, 2]` has, so the rest of the file stays
    // at its old offsets.
    QTest::newRow("zero bytes over a line")
        << saved_with("memory=[1, 2]", QByteArray(13, '\0')) << QStringList{"memory"} << true;
    QTest::newRow("a level list of the wrong shape")
        << saved_with("search=[1, 2, 3, 7]", "search={\"1\": 2}") << QStringList{"search"} << true;
    // Nesting 4096 deep must cost this one value and nothing after or before it, whatever depth
    // the reader can follow.
    QTest::newRow("thousands of open brackets")
        << saved_with("placed={", "placed=" + QByteArray(4096, '[') + "{") << QStringList{} << true;
    QTest::newRow("a line twice") << saved_with("memory=[1, 2]", "memory=[1, 2]\nmemory=[1, 2]")
                                  << QStringList{} << false;
    // The second section names memory alone. The games of the first one must survive, so sections
    // of the same name are merged and the later does not replace the earlier.
    QTest::newRow("a section twice") << saved_file() + "\n[progress]\nmemory=[1, 2]\n"
                                     << QStringList{} << false;
    QTest::newRow("UTF-16") << QByteArray(utf16(QString::fromUtf8(saved_file()))) << QStringList{} << false;
    QTest::newRow("empty") << QByteArray() << saved_levels().keys() << true;
  }

  void every_sound_level_of_a_damaged_file_survives_the_first_save() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lost);
    QFETCH(bool, damaged);
    Levels expected = saved_levels();
    for (const QString& game : lost) expected.remove(game);

    TestApp app;
    const QString path = app->progress().save_path;
    write_file(path, bytes);
    // The expectation has to be registered before the store is built, since loading is what prints
    // the warning. QtTest fails the row if the message never comes.
    if (damaged)
      QTest::ignoreMessage(QtWarningMsg,
                           QRegularExpression("zelvory_progress\\.cfg повреждён, пропущено: .+"));
    ProgressStore store(app.app());
    compare_levels(store, expected);

    // The first save, as opening the hub makes one, keeps the damaged file beside the new one.
    if (damaged)
      QTest::ignoreMessage(QtWarningMsg,
                           QRegularExpression("сохранён как .*zelvory_progress\\.cfg\\.damaged$"));
    // One more than the loaded page, so there is a real change to save.
    store.remember_hub_page(store.hub_page + 1);
    if (damaged)
      QCOMPARE(read_file(path + ".damaged"), bytes);
    else
      QVERIFY(!QFile::exists(path + ".damaged"));
    // Reads the file just written, which proves that the save carried over every level and did not
    // merely keep them in memory.
    compare_levels(ProgressStore(app.app()), expected);
  }

  void a_save_the_disk_refuses_leaves_the_file_as_it_was_and_says_so() {
    TestApp app;
    const QString path = app->progress().save_path;
    write_file(path, saved_file());
    ProgressStore store(app.app());
    {
      // Holds for this block only. The store was loaded before it, and the save after it has room
      // again.
      const FileSizeLimit disk_full(64);
      // The progress file and then the world file fail, each with its own line and the
      // system's reason.
      const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
      QTest::ignoreMessage(QtWarningMsg, qPrintable("Не удалось сохранить прогресс: " + reason));
      QTest::ignoreMessage(QtWarningMsg, qPrintable("Не удалось сохранить мир леса: " + reason));
      store.complete_level("search", 4);
    }
    QCOMPARE(read_file(path), saved_file());
    QVERIFY(store.is_level_completed("search", 4));  // kept for this run
    // The exact listing also rules out a half-written world file, a left-over temporary and a
    // `.damaged` copy.
    QCOMPARE(QDir(app.user_dir()).entryList(QDir::Files), QStringList{"zelvory_progress.cfg"});

    store.complete_level("search", 5);  // room again: this save writes both
    // Level 4 was refused by the disk but stayed in memory, so the save for level 5 writes both:
    // 1, 2, 3, 7 becomes 1, 2, 3, 4, 5, 7.
    QCOMPARE(ProgressStore(app.app()).completed_levels.value("search"), (QList<int>{1, 2, 3, 4, 5, 7}));
  }

  // Each row is the search game's level file; the stored levels must outlive it.
  void levels_of_a_game_whose_level_file_cannot_tell_its_count_are_kept_data() {
    QTest::addColumn<QByteArray>("level_file");
    // A null array, unlike an empty one, makes the test write no level file at all.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("{\"levels\": [ {");
    QTest::newRow("not an object") << QByteArray("[1, 2, 3]");
    QTest::newRow("levels not a list") << QByteArray("{\"levels\": 3}");
    QTest::newRow("target count as text") << QByteArray("{\"levels\": [{}], \"target_level_count\": \"50\"}");
    QTest::newRow("target count zero") << QByteArray("{\"levels\": [{}], \"target_level_count\": 0}");
    QTest::newRow("target count negative") << QByteArray("{\"levels\": [{}], \"target_level_count\": -5}");
    QTest::newRow("target count not whole") << QByteArray("{\"levels\": [{}], \"target_level_count\": 12.5}");
  }

  void levels_of_a_game_whose_level_file_cannot_tell_its_count_are_kept() {
    QFETCH(QByteArray, level_file);
    QTemporaryDir data;
    Resources::set_root(data.path());
    if (!level_file.isNull()) write_file(data.filePath("data/levels.json"), level_file);
    TestApp app;
    const QString path = app->progress().save_path;
    // Level 40 is the one at stake: the broken level file lists at most one level, so a store that
    // trusted its length would drop 40. The list is out of order to show that loading sorts it.
    write_file(path, "[navigation]\nlast_game=\"search\"\nlast_level=40\n[progress]\nsearch=[40, 1, 7, 2]\n");
    {
      ProgressStore store(app.app());
      QCOMPARE(store.completed_levels.value("search"), (QList<int>{1, 2, 7, 40}));
      QCOMPARE(store.last_level, 40);
      // This save overwrites the file with what was loaded. A level dropped at loading would be
      // gone for good here, even after the level file is repaired.
      store.remember_hub_page(3);  // a save while the data is broken
    }
    // The data is repaired (an update, a finished download): every level is still there.
    write_file(data.filePath("data/levels.json"), "{\"levels\": [{}], \"target_level_count\": 50}");
    ProgressStore repaired(app.app());
    QCOMPARE(repaired.completed_levels.value("search"), (QList<int>{1, 2, 7, 40}));
    QCOMPARE(repaired.completed_count("search"), 4);
  }

  void a_huge_level_count_is_capped_and_said_once_data() {
    QTest::addColumn<QByteArray>("count");
    QTest::newRow("the top of int") << QByteArray("2147483647");
    QTest::newRow("a million") << QByteArray("1000000");
    QTest::newRow("beyond every whole number") << QByteArray("1e300");
  }

  void a_huge_level_count_is_capped_and_said_once() {
    QFETCH(QByteArray, count);
    QTemporaryDir data;
    Resources::set_root(data.path());
    write_file(data.filePath("data/levels.json"),
               "{\"levels\": [{}], \"target_level_count\": " + count + "}");
    TestApp app;
    // With the cap at 1000, level 1000 is the last one that exists and 1001 falls outside. As 1 is
    // done, the next level to play is 2.
    write_file(app->progress().save_path, "[progress]\nsearch=[1, 1000, 1001]\n");
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression("^Слишком много уровней в data/levels\\.json: target_level_count=.+, "
                           "взято 1000$"));
    ProgressStore store(app.app());
    QCOMPARE(store.total_levels("search"), LevelFile::MAX_LEVEL_COUNT);
    QCOMPARE(store.completed_levels.value("search"), (QList<int>{1, 1000}));
    QCOMPARE(store.next_level_for("search"), 2);
  }

  void temporaries_of_saves_killed_before_their_rename_are_removed_at_start() {
    TestApp app;
    const QDir folder(app.user_dir());
    // A temporary's name is the target's name, a dot and six characters. The names in `others`
    // come close but must stay: `damaged` has seven letters, and the picture does not belong to
    // these two services.
    const QStringList stale = {"zelvory_progress.cfg.Ab12Cd", "zelvory_progress-world.cfg.x9Y8z7"};
    const QStringList others = {"zelvory_progress.cfg", "zelvory_progress.cfg.damaged",
                                "zelvory_1230.png.Ab12Cd"};
    for (const QString& name : stale + others) write_file(folder.filePath(name), saved_file());
    ProgressStore store(app.app());
    // Both services are built anew because the files were put there after the app had started;
    // between them they must clear away both stale names.
    ForestJourney journey(app.app());
    QStringList expected = others;
    expected.sort();
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), expected);
  }

  void a_completed_level_is_on_disk_before_the_world_file_is_written() {
    TestApp app;
    ProgressStore& store = app->progress();
    app->journey().begin_round("search");
    watched_progress_path = store.save_path;
    progress_when_world_was_written.clear();
    // The hook is static and would outlive this test, so it is set around the one save and cleared
    // right after it.
    SettingsFile::before_commit = &watch_commits;
    store.complete_level("search", 2);
    SettingsFile::before_commit = nullptr;
    // A kill at the world file's write keeps the level.
    SettingsFile file;
    QVERIFY(file.read_bytes(progress_when_world_was_written));
    QCOMPARE(file.value("progress", "search").toList(), QVariantList{qint64(2)});
    QCOMPARE(app->journey().learning.value("search").wins, 1);
  }
};

QTEST_MAIN(TestProgressStoreDamage)
#include "test_progress_store_damage.moc"
