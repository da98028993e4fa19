/*
 * Gathers the spoken texts of the packaged JSON files, the game registry and the journey's stories
 * into one flat list of group, source and text. all() loads the files through read() and passes
 * the level files to from_json(), which walks the JSON tree and keeps a string by the key it sits
 * under. Two level files are first expanded by LevelFactory, so that generated levels are walked
 * too. No result is kept between calls, and repeated texts stay in the list for the caller to
 * drop.
 */
#include "data_lines.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include "engine/game_registry.h"
#include "engine/resources.h"
#include "games/level_factory.h"
#include "services/world_state.h"

namespace {
// Keys whose texts are spoken, or are names spoken inside sentences.
const QSet<QString> SPOKEN_KEYS = {"task",          "spoken_task", "explanation",   "hint",
                                   "complete_text", "title",       "intro_title",   "name",
                                   "name_acc",      "color",       "name_ru",       "name_ru_acc",
                                   "color_ru",      "baby_name",   "baby_genitive", "parent_name"};

// Level files and the part of the app they belong to.
const QList<std::pair<QString, QString>> LEVEL_FILES = {
    {"data/levels.json", "search"},
    {"data/coloring_levels.json", "coloring"},
    {"data/fishing_levels.json", "fishing"},
    {"data/garden_levels.json", "workshop/orchestra/garden"},
    {"data/orchestra_levels.json", "workshop/orchestra/garden"},
    {"data/workshop_levels.json", "workshop/orchestra/garden"},
    {"data/memory_levels.json", "memory"},
    {"data/mother_baby_levels.json", "mother-baby"},
    {"data/puzzle_levels.json", "puzzle"},
    {"data/runner_levels.json", "runner"},
    {"data/spot_difference_levels.json", "spot-difference"},
    {"data/trail_levels.json", "trails"},
    {"data/treat_levels.json", "treat"},
    {"data/disco_tracks.json", "disco"},
    {"data/animal_catalog.json", "animals"},
};

// A file that cannot be opened gives empty bytes, which parse to an empty object. A missing guide
// or manifest file therefore adds no lines and raises no error.
QByteArray read(const QString& packaged) {
  QFile file(Resources::path(packaged));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Goes depth first and appends to `out`. `key` is the nearest object key above `value`, and it
// alone decides whether a string counts.
void walk(const QString& group, const QString& file, const QString& key, const QJsonValue& value,
          QList<SpokenLine>& out) {
  if (value.isObject()) {
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) walk(group, file, it.key(), it.value(), out);
  } else if (value.isArray()) {
    // Items inherit the array's key, so both strings of "hint": ["a", "b"] are judged as "hint".
    // Objects inside an array bring their own keys.
    for (const QJsonValue& item : value.toArray()) walk(group, file, key, item, out);
  } else if (value.isString() && SPOKEN_KEYS.contains(key)) {
    // A "color" is a colour's name in the search levels, a hex code of a drawing elsewhere.
    static const QRegularExpression hex(QStringLiteral("^#[0-9a-fA-F]{3,8}$"));
    // With the key "color", "#ff8800" is dropped and "red" is kept. The pattern is anchored at
    // both ends, so a sentence that merely contains a hex code stays.
    if (!hex.match(value.toString()).hasMatch()) out.append({group, file + ": " + key, value.toString()});
  }
}
}  // namespace

QList<SpokenLine> DataLines::from_json(const QString& group, const QString& file, const QJsonValue& value) {
  QList<SpokenLine> out;
  // The root has no key, so a bare string at the top yields nothing until an object key is met.
  walk(group, file, QString(), value, out);
  return out;
}

QString DataLines::group_of_key(const QString& voice_key) {
  // The group names must be spelled as in LEVEL_FILES and SourceScan::group_of(), because the
  // report counts by this string: another spelling would split one part into two rows.
  static const QHash<QString, QString> GROUPS = {
      {"title_screen", "title"},
      {"game_hub", "hub"},
      {"level_select", "level select"},
      {"main", "search"},
      {"mother_baby", "mother-baby"},
      {"memory_pairs", "memory"},
      {"treat_choice", "treat"},
      {"spot_difference", "spot-difference"},
      {"coloring_book", "coloring"},
      {"coloring_album", "coloring"},
      {"coloring_puppet", "coloring"},
      {"forest_puzzle", "puzzle"},
      {"fishing", "fishing"},
      {"forest_trails", "trails"},
      {"forest_meadow", "meadow"},
      {"forest_adventure", "journey"},
      {"forest_celebration", "journey"},
      {"forest_options", "journey"},
      {"disco", "disco"},
      {"magic_camera", "camera"},
      {"forest_runner", "runner"},
      {"forest_workshop", "workshop/orchestra/garden"},
      {"forest_orchestra", "workshop/orchestra/garden"},
      {"forest_garden", "workshop/orchestra/garden"},
  };
  // A key without an entry becomes its own group, so a new guide still shows up in the report.
  return GROUPS.value(voice_key, voice_key);
}

QList<SpokenLine> DataLines::all() {
  QList<SpokenLine> out;
  const QJsonObject guides = QJsonDocument::fromJson(read("data/voice_guides.json")).object();
  for (auto it = guides.begin(); it != guides.end(); ++it)
    // A guide's English sits beside it (`<key>_en`); this report reads the Russian voice.
    if (!it.key().endsWith(QLatin1String("_en")))
      out.append({group_of_key(it.key()), "data/voice_guides.json: " + it.key(), it.value().toString()});
  // In the manifest the spoken text is the key itself; the value is not read.
  const QJsonObject manifest = QJsonDocument::fromJson(read("data/voice_manifest.json")).object();
  for (auto it = manifest.begin(); it != manifest.end(); ++it)
    out.append({"recorded", "data/voice_manifest.json", it.key()});

  for (const auto& [file, group] : LEVEL_FILES) {
    const QJsonObject root = QJsonDocument::fromJson(read(file)).object();
    // The whole root is walked, not just "levels", so names stored beside the levels are found as
    // well.
    QJsonValue levels = root;
    // The levels a child meets, generated ones included, in place of the hand-made list.
    if (file == "data/levels.json") {
      // Only "levels" is replaced in the copy; the file's other keys are still walked.
      QJsonObject grown = root;
      grown["levels"] =
          LevelFactory::expand_search(root.value("levels").toArray(), LevelFactory::target_count_of(root));
      levels = grown;
    } else if (file == "data/mother_baby_levels.json") {
      QJsonObject grown = root;
      // QJsonObject sorts its keys, so the order of "families" in the file can only be taken from
      // the raw bytes, which is why the file is read again here.
      grown["levels"] = LevelFactory::expand_mother_baby(
          root.value("levels").toArray(), LevelFactory::keys_in_file_order(read(file), "families"),
          LevelFactory::target_count_of(root));
      levels = grown;
    }
    out.append(from_json(group, file, levels));
  }

  for (const GameInfo& game : GameRegistry::all()) {
    if (!game.title.isEmpty()) out.append({"hub", "catalogue " + game.id + ": title", game.title});
    if (!game.subtitle.isEmpty()) out.append({"hub", "catalogue " + game.id + ": subtitle", game.subtitle});
  }
  for (const WorldState::Story& story : WorldState::STORIES) {
    out.append({"journey", "story: title", story.title});
    for (const QString& task : story.tasks) out.append({"journey", "story: task", task});
  }
  return out;
}
