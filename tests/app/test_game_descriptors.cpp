#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "app/qa_script.h"
#include "engine/game_registry.h"
#include "engine/screen.h"
#include "engine/screen_host.h"
#include "screens/hub_direct_start.h"
#include "screens/hub_paging.h"
#include "screens/title_screen.h"
#include "services/app_navigator.h"
#include "services/progress_store.h"
#include "test_app.h"

namespace {
// The smallest game there is: one screen, registered the way every game folder registers.
class PebbleScreen : public Screen {
 public:
  explicit PebbleScreen(App& app) : Screen(app, "scenes/pebbles") {}
};

GameInfo pebbles() {
  return {.id = "pebbles",
          .title = "Камешки",
          .data_path = "data/pebble_levels.json",
          .scene_path = "scenes/pebbles",
          .voice_key = "pebbles",
          .direct_start = "pebbles",
          .hub_card = 99,
          .title_start = true,
          .factory = make_screen<PebbleScreen>};
}
}  // namespace

class TestGameDescriptors : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { GameRegistry::remove("pebbles"); }

  void the_catalogue_keeps_its_order_and_reads_each_game_from_its_folder() {
    QStringList ids;
    for (const ProgressStore::Game& game : ProgressStore::GAMES()) ids << game.id;
    QCOMPARE(ids, ProgressStore::GAME_ORDER);
    const GameInfo* search = GameRegistry::by_id("search");
    QVERIFY(search);
    QCOMPARE(search->scene_path, QString("scenes/main"));
    QCOMPARE(search->voice_key, QString("main"));
    QCOMPARE(QString::fromStdString(HubPaging::game_ids().at(8)), QString("camera"));
  }

  void a_registered_game_is_found_by_every_table_that_lists_games() {
    GameRegistry::add(pebbles());
    TestApp test;
    // Its screen opens by name, and straight from the title and the hub.
    test.show("scenes/pebbles");
    QCOMPARE(test->host().current()->name(), QString("scenes/pebbles"));
    QCOMPARE(TitleScreen::direct_scene_for({"--game=pebbles"}), QString("scenes/pebbles"));
    QCOMPARE(HubDirectStart::scene_for({"--game=pebbles"}), std::string("scenes/pebbles"));
    // Its card closes the hub, and back leads to the hub while it is not in the catalogue.
    QCOMPARE(HubPaging::game_ids().back(), std::string("pebbles"));
    QCOMPARE(AppNavigator::back_target("scenes/pebbles"), QString("scenes/game_hub"));
    QVERIFY(!ProgressStore::GAME_ORDER.contains("pebbles"));
    QVERIFY(!test->progress().game("pebbles"));
  }

  void a_game_without_its_screen_keeps_the_child_where_they_are() {
    GameInfo info = pebbles();
    info.factory = nullptr;
    GameRegistry::add(info);
    QTemporaryDir folder;
    const QString picture = folder.filePath("title.png");
    TestApp test({"--game=pebbles", "--capture=" + picture});
    test.show("scenes/title_screen");
    test.advance(0.1);
    QCOMPARE(test->host().current()->name(), QString("scenes/title_screen"));
    QVERIFY(test.control("PlayButton"));
    // A capture asked for the missing screen is answered by the screen the child stays on.
    test.advance(1.0);
    test.advance(0.1);  // the picture is saved on the frame after the one it shows
    QVERIFY(QFileInfo::exists(picture));
    QVERIFY(test->quitting());
  }
};

QTEST_MAIN(TestGameDescriptors)
#include "test_game_descriptors.moc"
