/*
 * Checks the rules of the progress store: how many levels a game has, which are open, what gets
 * written and when, and how a damaged file is repaired on loading. The tests set the store's
 * fields directly or call its methods, then look at the fields, the file or a second store that
 * reads the same file. The level data comes from the fixtures, whose root is set before each app
 * starts.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "engine/resources.h"
#include "engine/screen_host.h"
#include "engine/settings_file.h"
#include "services/progress_store.h"
#include "test_app.h"

// Level counts of the fixture data: search 23 (3 listed, target 23), coloring 5, puzzle 4,
// runner 1, memory 3, fishing 2; mother_baby is malformed, treat is missing.
class TestProgressStore : public QObject {
  Q_OBJECT

  static QString fixtures() { return QString(ZELVORY_FIXTURES_DIR) + "/progress"; }

  // Writes the text as it is, so a test can store broken content. The running app has read its
  // progress already; a new ProgressStore has to be made afterwards to see this file. A failed
  // QVERIFY in here returns only from this helper.
  static void write_progress(const QString& folder, const QString& text) {
    QFile file(QDir(folder).filePath("zelvory_progress.cfg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }

 private slots:
  // Qt Test calls init() before each test function and each data row, so no test depends on a root
  // left by another.
  void init() { Resources::set_root(fixtures()); }

  void level_counts_come_from_the_data_files_data() {
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("count");
    QTest::newRow("target count wins over the listed levels") << "search" << 23;
    QTest::newRow("listed levels without a target") << "coloring" << 5;
    QTest::newRow("malformed file") << "mother_baby" << 0;
    QTest::newRow("missing file") << "treat" << 0;
    QTest::newRow("not an object with levels") << "spot_difference" << 0;
    QTest::newRow("outside the catalogue") << "camera" << 0;
  }

  void level_counts_come_from_the_data_files() {
    QFETCH(QString, game);
    QFETCH(int, count);
    TestApp app;
    QCOMPARE(app->progress().total_levels(game), count);
  }

  void a_missing_level_file_is_asked_again_but_a_malformed_one_is_remembered() {
    TestApp app;
    ProgressStore& store = app->progress();
    store.total_levels("treat");
    store.total_levels("mother_baby");
    QVERIFY(!store.total_cache.contains("treat"));
    // The default of -1 tells a remembered count of 0 apart from a game that was never stored in
    // the cache.
    QCOMPARE(store.total_cache.value("mother_baby", -1), 0);
  }

  void unlocking_and_the_next_open_level_data() {
    QTest::addColumn<QList<int>>("completed");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<int>("next");
    QTest::newRow("nothing done: level 1 open") << QList<int>{} << 1 << true << 1;
    QTest::newRow("nothing done: level 2 locked") << QList<int>{} << 2 << false << 1;
    QTest::newRow("level 0 and below are open") << QList<int>{} << -3 << true << 1;
    QTest::newRow("after 1, level 2 opens") << QList<int>{1} << 2 << true << 2;
    QTest::newRow("after 1, level 3 stays locked") << QList<int>{1} << 3 << false << 2;
    QTest::newRow("a completed level stays open") << QList<int>{1, 2, 5} << 5 << true << 3;
    // Level 6 is open because 5 is done, even though 3 and 4 are not. The next level is still 3,
    // the lowest one not done.
    QTest::newRow("after a gap the level past 5 opens") << QList<int>{1, 2, 5} << 6 << true << 3;
  }

  void unlocking_and_the_next_open_level() {
    QFETCH(QList<int>, completed);
    QFETCH(int, level);
    QFETCH(bool, unlocked);
    QFETCH(int, next);
    TestApp app;
    ProgressStore& store = app->progress();
    store.completed_levels["search"] = completed;
    QCOMPARE(store.is_level_unlocked("search", level), unlocked);
    QCOMPARE(store.next_level_for("search"), next);
  }

  void with_every_level_done_the_last_one_is_next_and_resume_starts_it() {
    TestApp app({}, {});
    // The resume below asks for this screen by name, so a plain screen is registered under it.
    app->host().register_screen("scenes/memory_pairs",
                                [](App& a) { return std::make_unique<Screen>(a, "scenes/memory_pairs"); });
    ProgressStore& store = app->progress();
    store.completed_levels["memory"] = {1, 2, 3};
    QCOMPARE(store.next_level_for("memory"), 3);
    store.last_game = "memory";
    // Level 2 was played last, but resuming goes by next_level_for() and so requests level 3.
    store.last_level = 2;
    store.resume_last();
    QCOMPARE(store.requested_levels.value("memory"), 3);
    QCOMPARE(app->host().last_requested(), QString("scenes/memory_pairs"));
    // A game without levels has no next one, which is 0 and not 1.
    QCOMPARE(store.next_level_for("treat"), 0);
  }

  void completing_saves_once_and_ignores_levels_outside_the_game() {
    TestApp app;
    ProgressStore& store = app->progress();
    // Level 0 is below the first, 24 is above the 23 of this game, and camera is not in the
    // catalogue. None of them may even create the file.
    store.complete_level("search", 0);
    store.complete_level("search", 24);
    store.complete_level("camera", 1);
    QVERIFY(!QFile::exists(store.save_path));

    store.complete_level("search", 3);
    store.complete_level("search", 1);
    // The list is kept sorted, whatever the order in which the levels were won.
    QCOMPARE(store.completed_levels.value("search"), (QList<int>{1, 3}));
    // With the file gone, its return would prove that the repeated win below had written it.
    QVERIFY(QFile::remove(store.save_path));
    store.complete_level("search", 3);  // already done: no write
    QVERIFY(!QFile::exists(store.save_path));
  }

  void a_locked_level_is_not_started_and_leaves_no_request() {
    TestApp app;
    ProgressStore& store = app->progress();
    // With nothing done only level 1 is open. Neither a locked level nor an unknown game may leave
    // a request that a later screen would pick up.
    store.start_level("search", 4);
    store.start_level("camera", 1);
    QVERIFY(store.requested_levels.isEmpty());
    QVERIFY(app->host().last_requested().isEmpty());
  }

  void the_requested_level_is_taken_once_and_clamped() {
    TestApp app;
    ProgressStore& store = app->progress();
    QCOMPARE(store.take_requested_level("search"), 1);
    store.requested_levels["search"] = 99;
    // Taking a request clamps it to the 23 levels and removes it, so the second call falls back to
    // level 1.
    QCOMPARE(store.take_requested_level("search"), 23);
    QCOMPARE(store.take_requested_level("search"), 1);
    store.requested_levels["treat"] = 5;
    // This game has no levels to clamp to, and the result is still 1, so a caller never gets level
    // 0 here.
    QCOMPARE(store.take_requested_level("treat"), 1);
  }

  void puzzle_pieces_are_kept_per_level_and_per_grid() {
    TestApp app;
    ProgressStore& store = app->progress();
    store.save_puzzle(3, {0, 2});
    // The same level on another grid is a separate entry; it must not overwrite the pieces saved
    // just before.
    store.save_puzzle(3, {1, 5, 7}, 16);
    store.save_puzzle(9, {1});  // beyond the four puzzle levels
    QCOMPARE(store.puzzle_for_level(3), (QVariantList{0, 2}));
    QCOMPARE(store.puzzle_for_level(3, 16), (QVariantList{1, 5, 7}));
    QVERIFY(store.puzzle_for_level(9).isEmpty());

    SettingsFile file;
    QVERIFY(file.load(store.save_path));
    const SettingsDict placed = file.value("puzzles", "placed").value<SettingsDict>();
    // The two kinds of key differ in type as well: a plain integer when no grid is given, and the
    // text "level:grid" when one is. Loading has to accept both.
    QVERIFY(placed.contains(qint64(3)));
    QVERIFY(placed.contains(QString("3:16")));
  }

  void the_runner_keeps_best_leaves_and_best_seeds_apart() {
    TestApp app;
    ProgressStore& store = app->progress();
    // The order is leaves, seeds, runs. A result of 5 leaves and 1 seed keeps the 12 leaves,
    // raises the seeds from 0 to 1 and counts a fifth run.
    store.runner_best = {12, 0, 4};
    store.record_runner_result(5, 1);
    QCOMPARE(store.runner_best.leaves, 12);
    QCOMPARE(store.runner_best.seeds, 1);
    QCOMPARE(store.runner_best.runs, 5);
    // Results are capped before they are stored: 5000 leaves become 1000 and 9 seeds become 3.
    store.record_runner_result(5000, 9);
    QCOMPARE(store.runner_best.leaves, 1000);
    QCOMPARE(store.runner_best.seeds, 3);
    // Recording a result also completes the runner's one level.
    QVERIFY(store.is_level_completed("runner", 1));
  }

  void a_burst_of_coloring_saves_is_written_once_after_the_last() {
    TestApp app;
    ProgressStore& store = app->progress();
    SettingsDict page;
    page.insert(qint64(4), QColor("#ff8800"));
    store.save_coloring(2, page);
    app.advance(0.3);
    // The second save starts the wait again. After the next 0.6 seconds nothing is written, and at
    // 0.7 seconds after this save the file is there.
    store.save_coloring(2, page);
    app.advance(0.6);  // 0.9 s after the first: a write for it would have happened by now
    QVERIFY(!QFile::exists(store.save_path));
    app.advance(0.1);
    QVERIFY(QFile::exists(store.save_path));
    QVERIFY(!store.pending_coloring_save());
  }

  void a_pending_coloring_save_is_flushed_when_the_app_goes_to_the_background() {
    TestApp app;
    ProgressStore& store = app->progress();
    SettingsDict page;
    page.insert(qint64(1), QColor("#112233"));
    store.save_coloring(1, page);
    store.save_coloring(6, page);  // beyond the five coloring pages
    // No time passes in this test, so the file can come only from the flush on going to the
    // background.
    app->send_to_background();
    SettingsFile file;
    QVERIFY(file.load(store.save_path));
    QVERIFY(file.has("coloring", "1"));
    QVERIFY(!file.has("coloring", "6"));
  }

  void loading_corrects_what_is_out_of_range() {
    TestApp app;
    write_progress(app.user_dir(),
                   "[meta]\ncoloring_data_version=3\n"
                   "[navigation]\nhub_page=-4\nlast_game=\"camera\"\nlast_level=77\n"
                   "[runner]\nbest={\"leaves\": 5000, \"seeds\": -1}\n"
                   "[progress]\nsearch=[3, 1, 3, 999]\nmemory=\"not a list\"\nfishing=[2.0, \"1\", true]\n"
                   "[coloring]\n1={4: Color(1, 0, 0, 1)}\n2=[1, 2]\n9={1: Color(0, 0, 1, 1)}\n");
    // This second store reads the file written above, which the app's own store has not seen.
    ProgressStore store(app.app());
    QCOMPARE(store.hub_page, 0);
    QCOMPARE(store.last_game, QString("search"));
    // The unknown game is replaced first and the level is then clamped to the new game: 77 becomes
    // 23, the top of search.
    QCOMPARE(store.last_level, 23);
    QCOMPARE(store.runner_best.leaves, 1000);
    QCOMPARE(store.runner_best.seeds, 0);
    QCOMPARE(store.runner_best.runs, 0);
    // Out of [3, 1, 3, 999] the repeated 3 and the level past 23 are dropped, and the rest is
    // sorted.
    QCOMPARE(store.completed_levels.value("search"), (QList<int>{1, 3}));
    QCOMPARE(store.completed_levels.value("memory"), QList<int>{});
    // The 2.0 counts as level 2, and level 1 is listed once although both "1" and true follow it.
    QCOMPARE(store.completed_levels.value("fishing"), (QList<int>{1, 2}));
    // Page 2 holds a list where a dictionary belongs and page 9 is past the five pages, so only
    // page 1 is left.
    QCOMPARE(store.coloring_pages.keys(), QList<int>{1});
  }

  void numbers_too_big_for_the_game_are_clamped_to_the_top_not_wrapped() {
    TestApp app;
    write_progress(app.user_dir(),
                   "[navigation]\nlast_game=\"search\"\nlast_level=99999999999\n"
                   "[runner]\nbest={\"leaves\": 99999999999, \"seeds\": 1e300, \"runs\": 99999999999}\n");
    ProgressStore store(app.app());
    // 99999999999 does not fit a 32-bit integer and 1e300 not even a 64-bit one, so the limit must
    // be applied before the value is narrowed.
    QCOMPARE(store.last_level, 23);
    QCOMPARE(store.runner_best.leaves, ProgressStore::RUNNER_MAX_LEAVES);
    QCOMPARE(store.runner_best.seeds, ProgressStore::RUNNER_MAX_SEEDS);
    QCOMPARE(store.runner_best.runs, ProgressStore::RUNNER_MAX_RUNS);
  }

  void coloring_pages_of_another_data_version_are_dropped() {
    TestApp app;
    write_progress(app.user_dir(), "[meta]\ncoloring_data_version=2\n[coloring]\n1={4: Color(1, 0, 0, 1)}\n");
    ProgressStore store(app.app());
    // The page itself is well formed; it is dropped for its version alone, 2, where the earlier
    // test loads pages marked 3.
    QVERIFY(store.coloring_pages.isEmpty());
  }

  void a_broken_progress_file_gives_the_defaults() {
    TestApp app;
    write_progress(app.user_dir(), "[navigation]\nhub_page=[[[\n");
    ProgressStore store(app.app());
    // A file that cannot be parsed does not stop the store from starting; it begins as if nothing
    // had been saved.
    QCOMPARE(store.hub_page, 0);
    QCOMPARE(store.last_game, QString("search"));
  }

  void everything_saved_loads_back_the_same() {
    TestApp app;
    ProgressStore& store = app->progress();
    store.completed_levels["search"] = {1, 2};
    store.hub_page = 3;
    store.runner_intro_seen = true;
    SettingsDict page;
    page.insert(qint64(12), QColor("#336699"));
    store.coloring_pages.insert(4, page);
    // The fields above were set without saving. This call writes the whole state, so they reach
    // the file along with the game and level.
    store.remember_activity("coloring", 4);
    ProgressStore again(app.app());
    QCOMPARE(again.completed_levels.value("search"), (QList<int>{1, 2}));
    QCOMPARE(again.hub_page, 3);
    QCOMPARE(again.last_game, QString("coloring"));
    QCOMPARE(again.last_level, 4);
    QVERIFY(again.runner_intro_seen);
    QCOMPARE(again.coloring_for_level(4).value(qint64(12)).value<QColor>(), QColor("#336699"));
  }

  void a_failed_write_is_logged_and_tried_again_next_time() {
    TestApp app;
    ProgressStore& store = app->progress();
    const QString good = store.save_path;
    store.save_path = app.user_dir() + "/no/such/folder/progress.cfg";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Не удалось сохранить прогресс: .+"));
    // The write fails, but level 1 stays completed in memory.
    store.complete_level("search", 1);
    store.save_path = good;
    // A save writes all the progress and not just the change, so this one stores level 1 as well.
    store.complete_level("search", 2);
    ProgressStore again(app.app());
    QCOMPARE(again.completed_levels.value("search"), (QList<int>{1, 2}));
  }

  void a_qa_profile_stays_inside_qa_and_no_save_writes_nothing_data() {
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "demo"
                           << "demo";
    QTest::newRow("slashes") << "../../etc"
                             << ".._.._etc";
    // A name made only of dots would lead to the folder above, so its dots are replaced too; in
    // the row before they stay, because only the slashes matter there.
    QTest::newRow("only dots") << ".."
                               << "__";
    QTest::newRow("forbidden characters") << "a:b*c?\"d<e>|"
                                          << "a_b_c__d_e__";
  }

  void a_qa_profile_stays_inside_qa_and_no_save_writes_nothing() {
    QFETCH(QString, profile);
    QFETCH(QString, folder);
    TestApp app({"--qa-profile=" + profile});
    ProgressStore& store = app->progress();
    QCOMPARE(store.save_path, app.user_dir() + "/qa/" + folder + "/progress.cfg");
    store.complete_level("search", 1);
    QVERIFY(QFile::exists(store.save_path));

    // The win counts in memory as usual, but with this switch no file appears.
    TestApp quiet({"--qa-no-save"});
    quiet->progress().complete_level("search", 1);
    QVERIFY(!QFile::exists(quiet->progress().save_path));
  }

  void meadow_rewards_follow_the_completed_games() {
    TestApp app;
    ProgressStore& store = app->progress();
    store.completed_levels["search"] = {1, 2};
    store.completed_levels["puzzle"] = {1};
    const QVariantMap rewards = store.meadow_rewards();
    QCOMPARE(rewards.value("total").toInt(), 3);
    // The total counts levels, 2 + 1 = 3, while the varieties count the games with a level done,
    // here search and puzzle. That is enough for the bridge and the friends, not for the picnic or
    // the album.
    QCOMPARE(rewards.value("varieties").toInt(), 2);
    QVERIFY(rewards.value("bridge").toBool());
    QVERIFY(rewards.value("friends").toBool());
    QVERIFY(!rewards.value("picnic").toBool());
    QVERIFY(!rewards.value("album").toBool());
  }
};

QTEST_MAIN(TestProgressStore)
#include "test_progress_store.moc"
