/*
 * Lists the screens and states to visit, partly from the game registry and partly by hand, and
 * presses named items in order on a running app. The list is plain data: building it opens no
 * screen. A registered game with a factory and a scene path gets its basic cases without a change
 * here, while a special state needs a row of its own.
 */
#include "screen_cases.h"

#include <QDir>

#include "engine/game_registry.h"
#include "test_app.h"

QList<ScreenCase> every_screen_case() {
  // The title and five hub pages come first, so the list holds six cases before any game is added.
  QList<ScreenCase> all = {{"title", "scenes/title_screen", {}}};
  for (int page = 1; page <= 5; ++page)
    all.append({QString("hub page %1").arg(page), "scenes/game_hub", {QString("--hub-page=%1").arg(page)}});
  for (const GameInfo& info : GameRegistry::all()) {
    // A game needs both a factory and a scene path to get cases; one that lacks either is left out
    // entirely.
    if (!info.factory || info.scene_path.isEmpty()) continue;
    // Only games with a data path get a level select case. With the id "demo" such a game adds
    // "level select demo", "demo intro" and "demo"; without a data path it adds the last two.
    if (!info.data_path.isEmpty())
      all.append({"level select " + info.id,
                  "scenes/level_select",
                  {"--game-select=" + info.id, "--qa-completed=3"}});
    // The same scene appears twice: without arguments under the intro name, then with the intro
    // and preview skipped under the bare id.
    all.append({info.id + " intro", info.scene_path, {}});
    all.append({info.id, info.scene_path, {"--skip-intro", "--mode=solo", "--skip-preview"}});
  }
  // The same three arguments as the bare game case above. Adding a list to it with + makes a new
  // list, so one row's extra flag does not reach the next.
  const QStringList solo = {"--skip-intro", "--mode=solo", "--skip-preview"};
  // The fields are positional: name, scene, arguments, the story flag and the presses. A row with
  // presses must therefore spell out false before them, while a row without them can stop early.
  // The order of presses matters: the garden row picks a tool and then the bed it is used on,
  // again and again.
  all += QList<ScreenCase>{
      {"puzzle solved", "scenes/forest_puzzle", {"--skip-intro", "--qa-solve"}},
      {"puzzle solved in a story", "scenes/forest_puzzle", {"--skip-intro", "--qa-solve"}, true},
      {"fishing complete", "scenes/fishing", {"--skip-intro", "--qa-complete"}},
      {"fishing complete in a story", "scenes/fishing", {"--skip-intro", "--qa-complete"}, true},
      {"memory complete", "scenes/memory_pairs", solo + QStringList{"--qa-match-twice"}},
      {"memory complete in a story", "scenes/memory_pairs", solo + QStringList{"--qa-match-twice"}, true},
      {"treat picked", "scenes/treat_choice", {"--skip-intro", "--qa-correct"}},
      {"spot difference found", "scenes/spot_difference", {"--skip-intro", "--qa-find-first"}},
      {"mother baby joined", "scenes/mother_baby", {"--skip-intro", "--qa-connect"}},
      {"puppet", "scenes/coloring_book", {"--skip-intro", "--qa-color"}},
      {"puppet in a story", "scenes/coloring_book", {"--skip-intro", "--qa-color"}, true},
      {"living page", "scenes/coloring_book", {"--skip-intro", "--level=6", "--qa-color"}},
      {"living page in a story", "scenes/coloring_book", {"--skip-intro", "--level=6", "--qa-color"}, true},
      {"fishing sequence", "scenes/fishing", {"--skip-intro", "--level=44"}},
      {"trail 3", "scenes/forest_trails", {"--skip-intro", "--level=3"}},
      {"trail 5", "scenes/forest_trails", {"--skip-intro", "--level=5"}},
      {"trail 9", "scenes/forest_trails", {"--skip-intro", "--level=9"}},
      {"trail 14", "scenes/forest_trails", {"--skip-intro", "--level=14"}},
      {"search level 12", "scenes/main", {"--skip-intro", "--level=12"}},
      {"memory, many pairs", "scenes/memory_pairs", solo + QStringList{"--level=50"}},
      {"mother and baby, five families", "scenes/mother_baby", {"--skip-intro", "--level=40"}},
      {"treat, nine cards", "scenes/treat_choice", {"--skip-intro", "--level=4"}},
      {"puzzle, many pieces", "scenes/forest_puzzle", {"--skip-intro", "--level=30"}},
      // Each mode switch opens the level again, with its card.
      {"search, by voice",
       "scenes/main",
       {"--skip-intro"},
       false,
       {"SearchModeButton", "IntroStart", "SearchModeButton", "IntroStart", "SearchModeButton",
        "IntroStart"}},
      {"treat, a basket for the guests", "scenes/treat_choice", {"--skip-intro"}, false, {"BasketSwitch"}},
      {"orchestra played", "scenes/forest_orchestra", solo, false, {"Instrument_1", "Instrument_2"}},
      {"garden harvested", "scenes/forest_garden", solo, false,
       {"Bed_1", "Tool_water", "Bed_1", "Tool_sun", "Bed_1", "Tool_flower", "Bed_2", "Tool_water", "Bed_2",
        "Tool_sun", "Bed_2", "Tool_harvest", "Bed_1", "Tool_harvest", "Bed_2"}},
      {"runner paused", "scenes/forest_runner", {}, false, {"RunnerPrimary", "RunnerPause"}},
      {"runner rescue", "scenes/forest_runner", {}, false, {"RunnerPrimary", "RunnerJump", "RunnerJump"}},
  };
  // The gate after a wrong digit, and every tab and question of the grown-ups' corner.
  const QString corner = "scenes/parent_corner";
  // One path is shared by the rows that save a copy and the row that goes on to restore it; it
  // lies in the temporary folder, outside the source tree.
  const QString copy = QDir::temp().filePath("zelvory-screen-case-copy.zelvory");
  // Each row carries its whole route. The restore row presses BackupSave first and the removal row
  // presses ChildAdd first, so neither relies on another row having run.
  all += QList<ScreenCase>{
      {"gate, wrong digit", "scenes/parent_gate", {"--qa-gate=725"}, false, {"GateDigit_1"}},
      {"corner settings", corner, {}, false, {"ParentTab_settings"}},
      {"corner backup", corner, {}, false, {"ParentTab_backup"}},
      {"corner backup saved", corner, {"--qa-backup=" + copy}, false, {"ParentTab_backup", "BackupSave"}},
      {"corner restore asked",
       corner,
       {"--qa-backup=" + copy},
       false,
       {"ParentTab_backup", "BackupSave", "BackupRestore"}},
      {"corner start over asked", corner, {}, false, {"ParentTab_backup", "StartOver"}},
      {"corner start over asked twice", corner, {}, false, {"ParentTab_backup", "StartOver", "StartOverYes"}},
      {"corner children", corner, {}, false, {"ParentTab_children"}},
      {"corner child page", corner, {}, false, {"ParentTab_children", "Child_1"}},
      {"corner child added", corner, {}, false, {"ParentTab_children", "ChildAdd"}},
      {"corner child removal asked twice",
       corner,
       {},
       false,
       {"ParentTab_children", "ChildAdd", "ChildRemove", "ChildRemoveYes"}},
      {"who plays", corner, {}, false, {"ParentTab_children", "ChildAdd", "AllGamesButton", "HomeButton"}},
  };
  return all;
}

// Returns the name of the first press that fails and tries none after it; an empty result means
// that all of them worked, or that the list was empty.
QString press_in_turn(TestApp& app, const QStringList& presses) {
  for (const QString& name : presses) {
    if (!app.press(name)) return name;
    // Thirty steps of 1/30 add up to 1.0 after each press, the last included, so the screen moves
    // on in small frames before the next item is looked for or the caller inspects it.
    for (int k = 0; k < 30; ++k) app.advance(1.0 / 30);
  }
  return {};
}
