// The journey's world file: what is written, what is read back, what is corrected.
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>
#include <cmath>
#include <memory>

#include "app/forest_app.h"
#include "engine/app.h"
#include "engine/settings_file.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"

// Each case, and each data row, works in a user folder of its own below one temporary root. A case
// prepares the file or the journey, calls start() to build an app that reads the folder, and
// checks the fields. A second start() in the same case is the read back: the first app is gone by
// then, so what the new journey holds can only have come from the disk.
class TestForestJourneyWorldFile : public QObject {
  Q_OBJECT

  QTemporaryDir root;
  // Set by init() for the running case; world_path() is derived from it, so it has no use before
  // init() has run.
  QString user_dir;
  std::unique_ptr<App> app;

  // The reference belongs to the app of the moment. start() destroys that app, so a reference
  // taken before it must not be used after it; the cases fetch the journey again.
  ForestJourney& journey() { return app->journey(); }
  QString world_path() const { return user_dir + "/zelvory_progress-world.cfg"; }

  void start(const QStringList& arguments = {}) {
    // Drops the old app before the new one is built. Assigning alone would construct the new app
    // first, and for a moment two of them would share one user folder.
    app.reset();
    app = std::make_unique<ForestApp>(arguments);
  }

  // Call it before start(), which does the reading. The file is closed when the function returns,
  // so the text is on disk by then. A failed QVERIFY leaves only this helper, not the case that
  // called it.
  void write_world_file(const QString& text) {
    QFile file(world_path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
  }

  // Every persistent field set away from its default.
  void change_every_field() {
    ForestJourney& j = journey();
    // A new persistent field needs a line here, a name in the key list of the write and read case,
    // and a comparison after its second start(). Without the value set here a field that is never
    // written would still compare equal to its default.
    j.mode = "independent";
    j.memory_choice = 6;
    j.cooperative = false;
    j.puzzle_choice = 9;
    j.fishing_drag = true;
    j.story = 1;
    j.step = 2;
    j.active = true;
    // Out of numerical order on purpose of the check: a list that came back sorted as {0, 2} would
    // fail.
    j.completed_stories = {2, 0};
    j.decorations = {{"pond", {QPointF(812.5, 300), QColor("#123456")}},
                     {"swing", {QPointF(430, 580), QColor("#c6a867")}}};
    j.residents = {4, 1};
    // One entry for each kind of value the map has to carry: number, bool, colour and list. The
    // type has to survive as well as the value.
    j.accents = {{"search_mode", 2},
                 {"basket", true},
                 {"pattern_color_3", QColor("#ed5a54")},
                 {"melody", QVariantList{60, 62, 64}}};
    j.stickers = {{3,
                   {{"assets/detail_library/flowers/white-daisies.png", QPointF(220, 500)},
                    {"assets/animal_library/small_creatures/blue-butterfly.png", QPointF(290.5, 511)}}}};
    // The empty name under 5 is an entry of its own and must come back, not be dropped as if the
    // key were absent.
    j.patterns = {{3, "dots"}, {5, ""}};
    // The pairs are streak, then wins: memory has a streak of 2 and 7 wins.
    j.learning = {{"memory", {2, 7}}, {"search", {0, 1}}};
    j.suggest_harder = true;
  }

 private slots:
  void init() {
    QVERIFY(root.isValid());
    // Qt Test runs init() before every test function and again for every data row. With the
    // function name and the row tag in the path, no run finds a file left by another.
    user_dir = root.path() + "/" + QTest::currentTestFunction();
    // The tag is null in a case without data rows, and then the function name alone is enough.
    if (QTest::currentDataTag()) user_dir += QString("/") + QTest::currentDataTag();
    QDir().mkpath(user_dir);
    // Has to be set before start(), because the app takes its user folder from the environment.
    // encodeName() gives the bytes the system uses for file names.
    qputenv("ZELVORY_USER_DIR", QFile::encodeName(user_dir));
  }

  // Runs after a failed case too, where a QVERIFY has returned early, so no app lives on into the
  // next case's folder.
  void cleanup() { app.reset(); }

  void the_world_file_lies_beside_the_progress_file() {
    start();
    QCOMPARE(journey().save_path, world_path());
    // Only an extension of the last path part is replaced. The dot in the folder b.c must not be
    // taken for one, which is why the path without an extension gives the same result.
    QCOMPARE(ForestJourney::world_path_for("/a/b.c/progress.cfg"), QString("/a/b.c/progress-world.cfg"));
    QCOMPARE(ForestJourney::world_path_for("/a/b.c/progress"), QString("/a/b.c/progress-world.cfg"));
  }

  void every_field_survives_a_write_and_a_read() {
    start();
    change_every_field();
    journey().save();

    // The file is first read without the journey, so an error that writing and reading share
    // cannot hide itself.
    SettingsFile file;
    QVERIFY(file.load(world_path()));
    QCOMPARE(file.sections(), QStringList{"world"});
    // Compares the order of the keys along with their names, so moving a field in the write order
    // fails here as well.
    QCOMPARE(file.keys("world"),
             (QStringList{"mode", "memory_choice", "cooperative", "puzzle_choice", "fishing_drag", "story",
                          "step", "active", "completed_stories", "decorations", "residents", "accents",
                          "stickers", "patterns", "learning", "suggest_harder"}));
    // Points and colours keep their own notation, so the meadow reads them back as such.
    QVERIFY(file.to_text().contains("Vector2(812.5, 300.0)"));
    QVERIFY(file.to_text().contains("Color("));

    start();
    const ForestJourney& j = journey();
    QCOMPARE(j.mode, QString("independent"));
    QCOMPARE(j.memory_choice, 6);
    QCOMPARE(j.cooperative, false);
    QCOMPARE(j.puzzle_choice, 9);
    QCOMPARE(j.fishing_drag, true);
    QCOMPARE(j.story, 1);
    QCOMPARE(j.step, 2);
    QCOMPARE(j.active, true);
    QCOMPARE(j.completed_stories, (QList<int>{2, 0}));
    QCOMPARE(j.decorations.keys(), (QStringList{"pond", "swing"}));
    QCOMPARE(j.decorations["pond"].position, QPointF(812.5, 300));
    QCOMPARE(j.decorations["pond"].color.name(), QString("#123456"));
    QCOMPARE(j.decorations["swing"].position, QPointF(430, 580));
    QCOMPARE(j.residents, (QList<int>{4, 1}));
    // The keys come back in alphabetical order, not in the order change_every_field() lists them.
    QCOMPARE(j.accents.keys(), (QStringList{"basket", "melody", "pattern_color_3", "search_mode"}));
    QCOMPARE(j.accents["search_mode"].toInt(), 2);
    // toBool() alone would also be true for a stored 1 or the text "true", so the type is checked
    // on its own.
    QCOMPARE(j.accents["basket"].typeId(), QMetaType::Bool);
    QCOMPARE(j.accents["basket"].toBool(), true);
    QCOMPARE(j.accents["pattern_color_3"].value<QColor>().name(), QString("#ed5a54"));
    QCOMPARE(j.accents["melody"].toList(), (QVariantList{60, 62, 64}));
    QCOMPARE(j.stickers.keys(), QList<int>{3});
    QCOMPARE(j.stickers[3].size(), 2);
    QCOMPARE(j.stickers[3][1].path, QString("assets/animal_library/small_creatures/blue-butterfly.png"));
    QCOMPARE(j.stickers[3][1].position, QPointF(290.5, 511));
    QCOMPARE(j.patterns, (QMap<int, QString>{{3, "dots"}, {5, ""}}));
    QCOMPARE(j.learning.value("memory").streak, 2);
    QCOMPARE(j.learning.value("memory").wins, 7);
    QCOMPARE(j.learning.value("search").wins, 1);
    QCOMPARE(j.suggest_harder, true);
  }

  void a_missing_or_unreadable_file_gives_the_defaults_data() {
    QTest::addColumn<QString>("content");
    QTest::newRow("no file") << QString();
    QTest::newRow("not a settings file") << "mode = {{{ [world\n\x01";
    QTest::newRow("another section only") << "[meta]\nmode=\"independent\"\n";
    QTest::newRow("empty file") << "";
  }
  void a_missing_or_unreadable_file_gives_the_defaults() {
    QFETCH(QString, content);
    // A null string, as QString() makes it, means that no file is written at all; an empty one
    // that is not null still creates a file.
    if (!content.isNull()) write_world_file(content);
    start();
    const ForestJourney& j = journey();
    QCOMPARE(j.mode, QString("easy"));
    QCOMPARE(j.memory_choice, 0);
    QCOMPARE(j.cooperative, true);
    QCOMPARE(j.puzzle_choice, 0);
    QCOMPARE(j.fishing_drag, false);
    QCOMPARE(j.story, 0);
    QCOMPARE(j.step, 0);
    QCOMPARE(j.active, false);
    QVERIFY(j.completed_stories.isEmpty());
    QVERIFY(j.decorations.isEmpty());
    QVERIFY(j.residents.isEmpty());
    QVERIFY(j.accents.isEmpty());
    QVERIFY(j.stickers.isEmpty());
    QVERIFY(j.patterns.isEmpty());
    QVERIFY(j.learning.isEmpty());
    QCOMPARE(j.suggest_harder, false);
  }

  void stored_values_out_of_range_are_corrected_data() {
    // The content column holds only the lines below the section header; the test adds [world]
    // itself. The other columns are what the journey must hold after reading.
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("story");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("active");
    QTest::newRow("an unknown mode reads as easy") << "mode=\"expert\""
                                                   << "easy" << 0 << 0 << false;
    QTest::newRow("a mode of another type") << "mode=3"
                                            << "easy" << 0 << 0 << false;
    QTest::newRow("independent stays") << "mode=\"independent\""
                                       << "independent" << 0 << 0 << false;
    // Clamped to the last story: 5 becomes 2, while step 1 and the active flag stay as stored.
    QTest::newRow("a story past the last") << "story=5\nstep=1\nactive=true"
                                           << "easy" << 2 << 1 << true;
    QTest::newRow("a negative story") << "story=-1\nstep=2\nactive=true"
                                      << "easy" << 0 << 2 << true;
    // Story 1 has four steps, so 9 is cut to 4. A step equal to the number of steps means the
    // story is done, and active turns false although the file says true.
    QTest::newRow("a step beyond the story ends it") << "story=1\nstep=9\nactive=true"
                                                     << "easy" << 1 << 4 << false;
    // Here the step is already at the end of story 0, so it stays 6 and only active changes. The
    // row with step 5 is the other side of this border and stays active.
    QTest::newRow("the last step done ends it") << "story=0\nstep=6\nactive=true"
                                                << "easy" << 0 << 6 << false;
    // A step below zero goes back to 0, which is a story just begun, so it stays active.
    QTest::newRow("a negative step") << "story=2\nstep=-4\nactive=true"
                                     << "easy" << 2 << 0 << true;
    QTest::newRow("a story under way stays") << "story=0\nstep=5\nactive=true"
                                             << "easy" << 0 << 5 << true;
    QTest::newRow("absent keys keep their defaults") << "memory_choice=4"
                                                     << "easy" << 0 << 0 << false;
  }
  void stored_values_out_of_range_are_corrected() {
    QFETCH(QString, content);
    QFETCH(QString, mode);
    QFETCH(int, story);
    QFETCH(int, step);
    QFETCH(bool, active);
    write_world_file("[world]\n" + content + "\n");
    start();
    QCOMPARE(journey().mode, mode);
    QCOMPARE(journey().story, story);
    QCOMPARE(journey().step, step);
    QCOMPARE(journey().active, active);
  }

  void stored_lists_keep_each_entry_once() {
    write_world_file(
        "[world]\ncompleted_stories=[2, 2, 0, 7, -1]\nresidents=[3, 1, 3]\n"
        "decorations={\"swing\": {\"position\": Vector2(500, 600)}, \"rocket\": {}}\n");
    start();
    // The second 2 is a duplicate, 7 and -1 name no story; what is left keeps the order of first
    // appearance.
    QCOMPARE(journey().completed_stories, (QList<int>{2, 0}));
    QCOMPARE(journey().residents, (QList<int>{3, 1}));
    // A decoration the meadow cannot draw would take a reward place for ever.
    QCOMPARE(journey().decorations.keys(), QStringList{"swing"});
    // The entry has no colour in the file and is still kept, with its position; only the unknown
    // name "rocket" is dropped.
    QCOMPARE(journey().decorations["swing"].position, QPointF(500, 600));
  }

  void without_saving_every_change_applies_but_nothing_is_written() {
    start({"--qa-no-save"});
    journey().start_story(2);
    journey().begin_round("memory");
    journey().finished("memory", 1);
    journey().mode = "independent";
    // The direct call must be held back just like the saves that go with the steps above.
    journey().save();
    QCOMPARE(journey().step, 1);
    QCOMPARE(journey().learning.value("memory").wins, 1);
    QVERIFY(!QFile::exists(world_path()));
    // Started without the option, so this app would read a world file if one had been written.
    start();
    QCOMPARE(journey().mode, QString("easy"));
  }

  void a_profile_keeps_its_own_world_file() {
    start({"--qa-profile=tester"});
    // The profile's folder lies below the user folder, and its file name has no zelvory_ prefix,
    // unlike the one world_path() gives.
    const QString profile_world = user_dir + "/qa/tester/progress-world.cfg";
    QCOMPARE(journey().save_path, profile_world);
    journey().start_story(1);
    // No save() is called here: starting a story writes by itself, and the profile's folder exists
    // by then.
    QVERIFY(QFile::exists(profile_world));
    QVERIFY(!QFile::exists(world_path()));
  }

  void a_failed_write_keeps_the_state_for_the_run() {
    QDir().mkpath(world_path());  // a folder where the file should be: every write fails
    start();
    journey().start_story(1);
    QVERIFY(journey().active);
    QCOMPARE(journey().story, 1);
  }

  void a_damaged_line_costs_only_its_own_key_and_the_old_file_is_kept() {
    // Three kinds of damage: a stray bracket after the story number, a run of zero bytes, and a
    // patterns map that is never closed. Whole lines stand between them, so reading has to pick up
    // again after each one.
    const QByteArray damaged =
        "[world]\nmode=\"independent\"\nstory=1)\nresidents=[3, 1]\n" + QByteArray(64, '\0') +
        "\nlearning={\"memory\": {\"streak\": 2, \"wins\": 7}}\npatterns={3: \"dots\"\n";
    QFile file(world_path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();
    // The expectation has to stand before the call that causes the message. Qt Test also fails the
    // case if the message does not come, so this checks that the damage is reported on reading.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("world\\.cfg повреждён, пропущено: .+"));
    start();
    QCOMPARE(journey().mode, QString("independent"));
    QCOMPARE(journey().residents, (QList<int>{3, 1}));
    QCOMPARE(journey().learning.value("memory").wins, 7);
    QCOMPARE(journey().story, 0);  // its line was damaged
    QVERIFY(journey().patterns.isEmpty());

    // Expected only now, after start(): the copy is made when the first save is about to replace
    // the damaged file, not when it is read.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("сохранён как .*world\\.cfg\\.damaged$"));
    journey().start_story(2);
    QFile kept(world_path() + ".damaged");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Byte for byte, zero bytes included, so nothing that was skipped in reading is lost.
    QCOMPARE(kept.readAll(), damaged);
    start();
    QCOMPARE(journey().story, 2);
    // The wins were read from the damaged file and then written by the save of start_story(), so
    // they outlive the replacement.
    QCOMPARE(journey().learning.value("memory").wins, 7);
  }

  void points_an_older_version_wrote_as_nan_or_inf_cost_only_themselves() {
    write_world_file(
        "[world]\nmode=\"independent\"\n"
        "decorations={\"pond\": {\"position\": Vector2(nan, inf), \"color\": Color(0.1, 0.2, 0.3, 1.0)}, "
        "\"swing\": {\"position\": Vector2(500, 600)}}\n"
        "stickers={3: [{\"path\": \"a.png\", \"position\": Vector2(-inf, 2)}, {\"path\": \"b.png\", "
        "\"position\": "
        "Vector2(1, 2)}]}\n");
    start();
    QCOMPARE(journey().mode, QString("independent"));
    QCOMPARE(journey().decorations.keys(), (QStringList{"pond", "swing"}));
    // A decoration with a bad point stays, since it is an earned reward, and moves to the first
    // reward position. A sticker with a bad point is dropped instead, so of the two only b.png is
    // left below.
    QCOMPARE(journey().decorations["pond"].position, ForestJourney::FIRST_REWARD_POSITION);
    QCOMPARE(journey().decorations["swing"].position, QPointF(500, 600));
    QCOMPARE(journey().stickers[3].size(), 1);
    QCOMPARE(journey().stickers[3][0].path, QString("b.png"));
  }

  void no_value_that_is_not_finite_is_ever_written() {
    start();
    ForestJourney& j = journey();
    j.decorations.insert("swing", {QPointF(430, 580), QColor("#c6a867")});
    j.place_decoration("swing", QPointF(std::nan(""), INFINITY));
    // place_decoration() refuses the point as a whole and the old position stays.
    QCOMPARE(j.decorations["swing"].position, QPointF(430, 580));
    // Other parts write the fields directly.
    j.decorations.insert("pond", {QPointF(std::nan(""), 3), QColor("#123456")});
    j.stickers.insert(2, {{"a.png", QPointF(INFINITY, 1)}, {"b.png", QPointF(4, 5)}});
    j.accents.insert("spot", QPointF(std::nan(""), 0));
    j.accents.insert("volume", 0.5);
    j.save();

    QFile file(world_path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // A plain search through the bytes, so no key, name or path used in this case may contain
    // "nan" or "inf" itself.
    QVERIFY2(!text.contains("nan") && !text.contains("inf"), text.constData());
    SettingsFile back;
    // Leaving a value out must not break the text around it; the file still has to read without an
    // error.
    QVERIFY(back.read_bytes(text));
    start();
    // The same outcome as reading bad points from a file: the decoration falls back to the first
    // position and the sticker a.png is gone.
    QCOMPARE(journey().decorations["pond"].position, ForestJourney::FIRST_REWARD_POSITION);
    QCOMPARE(journey().stickers[2].size(), 1);
    QCOMPARE(journey().accents.value("volume").toDouble(), 0.5);
  }

  void learning_counts_stop_at_their_cap_instead_of_overflowing() {
    // 2147483647 is the largest int, where one more win would overflow, and 99999999999 does not
    // fit into an int at all. A negative streak is read as 0.
    write_world_file(
        "[world]\nlearning={\"search\": {\"streak\": 2147483647, \"wins\": 2147483647}, "
        "\"memory\": {\"streak\": -4, \"wins\": 99999999999}}\n");
    start();
    QCOMPARE(journey().learning.value("search").wins, ForestJourney::MAX_LEARNING_COUNT);
    QCOMPARE(journey().learning.value("memory").streak, 0);
    journey().begin_round("search");
    journey().finished("search", 1);
    // Already at the cap, a further win leaves both counts where they are.
    QCOMPARE(journey().learning.value("search").wins, ForestJourney::MAX_LEARNING_COUNT);
    QCOMPARE(journey().learning.value("search").streak, ForestJourney::MAX_LEARNING_COUNT);
    // Set directly by another part, the next win still does not overflow.
    journey().learning["memory"] = {INT_MAX, INT_MAX};
    journey().begin_round("memory");
    journey().finished("memory", 1);
    // The limit is thus applied when a win is counted, not only when the file is read.
    QCOMPARE(journey().learning.value("memory").wins, ForestJourney::MAX_LEARNING_COUNT);
  }

  void options_the_games_cannot_lay_out_read_as_the_level_says_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("memory");
    QTest::addColumn<int>("puzzle");
    QTest::newRow("offered values stay") << "memory_choice=6\npuzzle_choice=16" << 6 << 16;
    // Too large a value does not become the largest one offered; it falls back to 0, the default,
    // as do 5 and -9 in the next row.
    QTest::newRow("the top of int") << "memory_choice=2147483647\npuzzle_choice=2147483647" << 0 << 0;
    QTest::newRow("odd and negative") << "memory_choice=5\npuzzle_choice=-9" << 0 << 0;
  }

  void options_the_games_cannot_lay_out_read_as_the_level_says() {
    QFETCH(QString, content);
    QFETCH(int, memory);
    QFETCH(int, puzzle);
    write_world_file("[world]\n" + content + "\n");
    start();
    QCOMPARE(journey().memory_choice, memory);
    QCOMPARE(journey().puzzle_choice, puzzle);
  }
};

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included below, after
// the class is complete.
QTEST_MAIN(TestForestJourneyWorldFile)
#include "test_forest_journey_world_file.moc"
