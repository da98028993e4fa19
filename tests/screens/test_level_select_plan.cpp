// The level select's rules on their own: the opening page, the featured level, tile states
// and where the tiles of a page stand.
#include <QtTest>

#include <set>
#include <vector>

#include "screens/level_select_plan.h"

namespace {

// Tile states as the progress store reports them: level 1 and every level after a completed
// one are open.
LevelSelectPlan plan_for(int count, const std::set<int>& completed) {
  // Index i holds level i + 1, so the states have to be pushed in level order.
  std::vector<LevelTileState> states;
  for (int level = 1; level <= count; ++level) {
    if (completed.count(level)) {
      // Completion is tested first, so a level finished beyond a gap stays completed: with {1, 2,
      // 5}, level 5 is completed though 4 is locked, and 6 is open because it follows 5.
      states.push_back(LevelTileState::completed);
    } else if (level <= 1 || completed.count(level - 1)) {
      states.push_back(LevelTileState::open);
    } else {
      states.push_back(LevelTileState::locked);
    }
  }
  int done = 0;
  // Only levels inside 1..count add to the total, so twelve completed in a game of ten give 10, in
  // step with the states above.
  for (int level : completed) done += level >= 1 && level <= count;
  return LevelSelectPlan::from_progress(std::move(states), done);
}

QList<int> one_to(int n) {
  QList<int> result;
  for (int level = 1; level <= n; ++level) result.append(level);
  return result;
}

// One letter per level, character 0 being level 1, so a failed comparison shows at which level the
// plan differs.
QString states_text(const LevelSelectPlan& plan) {
  QString text;
  for (int level = 1; level <= plan.level_count(); ++level) {
    switch (plan.state(level)) {
      case LevelTileState::completed:
        text += 'C';
        break;
      case LevelTileState::open:
        text += 'O';
        break;
      case LevelTileState::locked:
        text += '-';
        break;
    }
  }
  return text;
}

}  // namespace

class TestLevelSelectPlan : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this first, then runs the test of the same name once for each row. Pages count
  // from 0, levels from 1.
  void opening_page_and_featured_level_follow_progress_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("completed");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("featured");
    QTest::addColumn<QString>("states");
    QTest::newRow("fresh game") << 12 << QList<int>{} << 0 << 1 << "O-----------";
    // The lowest open level is featured: 3, not 6, which is open as well.
    QTest::newRow("one to five with a gap") << 12 << QList<int>{1, 2, 5} << 0 << 3 << "CCO-CO------";
    // Level 13 is the first open one and stands on the second page, levels 11 to 20, which has
    // index 1.
    QTest::newRow("twelve of twenty-three") << 23 << one_to(12) << 1 << 13 << "CCCCCCCCCCCCO----------";
    // With nothing left open, the last level is still the featured one and decides the page.
    QTest::newRow("all completed") << 23 << one_to(23) << 2 << 23 << "CCCCCCCCCCCCCCCCCCCCCCC";
    QTest::newRow("levels beyond the count are not counted") << 10 << one_to(12) << 0 << 10 << "CCCCCCCCCC";
  }
  void opening_page_and_featured_level_follow_progress() {
    QFETCH(int, count);
    QFETCH(QList<int>, completed);
    QFETCH(int, page);
    QFETCH(int, featured);
    QFETCH(QString, states);
    const LevelSelectPlan plan = plan_for(count, std::set<int>(completed.begin(), completed.end()));
    QCOMPARE(plan.opening_page(), page);
    QCOMPARE(plan.featured_level(), featured);
    QCOMPARE(states_text(plan), states);
    for (int level = 1; level <= count; ++level) {
      // is_featured() is stricter than featured_level(): in the "all completed" row the latter
      // gives 23, yet no tile counts as featured because level 23 is completed.
      QCOMPARE(plan.is_featured(level), level == featured && plan.state(level) == LevelTileState::open);
    }
  }

  void preview_pretends_the_first_levels_are_completed_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("completed");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("featured");
    QTest::addColumn<bool>("featured_tile");
    QTest::newRow("none completed") << 23 << 0 << 0 << 0 << 1 << true;
    QTest::newRow("below zero counts as zero") << 23 << -4 << 0 << 0 << 1 << true;
    QTest::newRow("twelve") << 23 << 12 << 12 << 1 << 13 << true;
    QTest::newRow("all but the last") << 23 << 22 << 22 << 2 << 23 << true;
    // More than the game has: everything completed, the last level featured but not stressed.
    QTest::newRow("more than the count") << 23 << 40 << 23 << 2 << 23 << false;
    // With no levels the featured level is 0, so is_featured() is asked about a level that does
    // not exist and has to answer false.
    QTest::newRow("no levels") << 0 << 3 << 0 << 0 << 0 << false;
  }
  void preview_pretends_the_first_levels_are_completed() {
    QFETCH(int, count);
    QFETCH(int, n);
    QFETCH(int, completed);
    QFETCH(int, page);
    QFETCH(int, featured);
    QFETCH(bool, featured_tile);
    const LevelSelectPlan plan = LevelSelectPlan::preview(count, n);
    QCOMPARE(plan.level_count(), count);
    QCOMPARE(plan.completed_count(), completed);
    QCOMPARE(plan.opening_page(), page);
    QCOMPARE(plan.featured_level(), featured);
    QCOMPARE(plan.is_featured(featured), featured_tile);
    for (int level = 1; level <= count; ++level) {
      // When completed equals count, no level reaches completed + 1 and none is expected open;
      // with 22 of 23, level 23 is the open one.
      const LevelTileState expected = level <= completed       ? LevelTileState::completed
                                      : level == completed + 1 ? LevelTileState::open
                                                               : LevelTileState::locked;
      QCOMPARE(plan.state(level), expected);
    }
  }

  void pages_do_not_wrap() {
    const LevelSelectPlan plan = LevelSelectPlan::preview(23, 0);
    // Ten levels to a page: 10 + 10 + 3.
    QCOMPARE(plan.page_count(), 3);
    QCOMPARE(plan.clamp_page(-1), 0);
    QCOMPARE(plan.clamp_page(3), 2);
    QCOMPARE(plan.first_level(1), 11);
    QCOMPARE(plan.last_level(1), 20);
    QCOMPARE(plan.first_level(2), 21);
    QCOMPARE(plan.last_level(2), 23);

    const LevelSelectPlan empty = LevelSelectPlan::preview(0, 0);
    QCOMPARE(empty.page_count(), 0);
    // An empty game has no last page to clamp to, so the answer must be 0 and not page_count() -
    // 1, which would be -1.
    QCOMPARE(empty.clamp_page(2), 0);
    QVERIFY(empty.tiles_of_page(0).empty());
  }

  void tiles_stand_in_centred_rows_of_five_from_284() {
    const LevelSelectPlan plan = LevelSelectPlan::preview(23, 0);
    const std::vector<LevelSelectPlan::Slot> full = plan.tiles_of_page(0);
    QCOMPARE(full.size(), std::size_t(10));
    // Five tiles of 224 with gaps of 30 are 1240 wide: 216 from either side of the stage.
    QCOMPARE(full[0].x, 216.0);
    QCOMPARE(full[0].y, 284.0);
    // 254 is the step from one tile to the next: the width 224 plus the gap 30.
    QCOMPARE(full[4].x, 216.0 + 4 * 254.0);
    QCOMPARE(full[5].x, 216.0);
    QCOMPARE(full[5].y, 284.0 + 170.0 + 22.0);
    QCOMPARE(full[9].level, 10);

    const std::vector<LevelSelectPlan::Slot> last = plan.tiles_of_page(2);
    QCOMPARE(last.size(), std::size_t(3));
    QCOMPARE(last[0].level, 21);
    const double width = 3 * 224.0 + 2 * 30.0;
    // Three tiles are 732 wide, so the short row starts at 470 and ends at 1202, leaving 470 on
    // both sides.
    QCOMPARE(last[0].x, (1672.0 - width) / 2);
    QCOMPARE(last[2].x + 224.0, (1672.0 + width) / 2);
    QCOMPARE(last[2].y, 284.0);

    // Seven on a page: a full row of five, then two starting at the left of that row.
    const std::vector<LevelSelectPlan::Slot> seven = LevelSelectPlan::preview(17, 0).tiles_of_page(1);
    QCOMPARE(seven.size(), std::size_t(7));
    QCOMPARE(seven[5].x, 216.0);
    QCOMPARE(seven[6].y, 476.0);
  }
};

// The plan is tested on plain values, so no application object is needed.
QTEST_APPLESS_MAIN(TestLevelSelectPlan)
#include "test_level_select_plan.moc"
