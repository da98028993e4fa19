#include <QTest>

#include "engine/screen_host.h"
#include "screens/level_select_screen.h"
#include "screens/level_tile.h"
#include "services/progress_store.h"
#include "test_app.h"

// The coloring book's level select shows each page the child has painted on its tile.
class TestColoringLevelTiles : public QObject {
  Q_OBJECT

 private slots:
  void painted_pages_show_on_their_tiles_and_the_others_keep_their_number() {
    TestApp test({"--qa-no-save"});
    SettingsDict colors;
    colors.insert(qint64(1), QColor("#e05a47"));
    colors.insert(qint64(2), QColor("#3f8fd1"));
    test->progress().coloring_pages.insert(3, colors);
    test->progress().selected_game_id = "coloring";
    test.show("scenes/level_select");
    test.advance(0.5);  // the pictures come one tile a frame
    auto* select = qobject_cast<LevelSelectScreen*>(test->host().current());
    QVERIFY(select);
    QList<int> with_picture;
    for (LevelTile* tile : select->tiles())
      if (tile->has_picture()) with_picture << tile->level();
    QCOMPARE(with_picture, QList<int>{3});
  }
};

QTEST_MAIN(TestColoringLevelTiles)
#include "test_coloring_level_tiles.moc"
