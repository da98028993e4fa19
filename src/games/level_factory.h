#pragma once
// Grows the hand-made level lists of the search, mother-and-baby and memory games to the
// count their level files ask for. Generated levels depend only on their position and the
// inputs (no random numbers), so a child's level 23 is the same level in every install.
//
// Every expander returns a deep copy whose first levels are the hand-made ones, unchanged.
// An expander never fails: when the catalogue or the family table is too small for the
// next level, the list stops at the last level that can be formed and this is logged once
// per call.

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

#include "games/search/search_level_generator.h"

class LevelFactory {
  Q_DECLARE_TR_FUNCTIONS(LevelFactory)

 public:
  static const QStringList BACKGROUNDS;
  // Stems of the generated levels' titles, in Russian: generated_title() translates them.
  static const QStringList SEARCH_TITLES;
  static const QStringList FAMILY_TITLES;
  static const QStringList MEMORY_TITLES;
  // Hiding places of the search game, in stage units.
  static constexpr const std::array<QRect, 8>& SEARCH_POSITIONS = SearchLevelGenerator::POSITIONS;
  static constexpr int DEFAULT_TARGET_COUNT = 50;
  static constexpr const char* CATALOG_PATH = "data/animal_catalog.json";

  // Characters of a catalogue text: categories in file order, characters in array order.
  // A text that is not an object with "categories" gives an empty list.
  static QJsonArray characters_from_catalog(const QByteArray& catalog_json, bool keep_aquatic);
  // The same, read from the packaged catalogue.
  static QJsonArray catalog_characters(bool keep_aquatic);

  // Keys of the object `member` of a JSON object text, in the order the file gives them
  // (QJsonObject sorts its keys, which would reorder a family table).
  static QStringList keys_in_file_order(const QByteArray& json, const QString& member);

  // The "target_level_count" of a level file object, DEFAULT_TARGET_COUNT when absent.
  static int target_count_of(const QJsonObject& level_file);

  static QJsonArray expand_search(const QJsonArray& base_levels, int target_count);
  static QJsonArray expand_search(const QJsonArray& base_levels, int target_count,
                                  const QJsonArray& characters);
  static QJsonArray expand_mother_baby(const QJsonArray& base_levels, const QStringList& family_ids,
                                       int target_count);
  static QJsonArray expand_memory(const QJsonArray& base_levels, int target_count);
  static QJsonArray expand_memory(const QJsonArray& base_levels, int target_count,
                                  const QJsonArray& characters);

  static int memory_columns(int pair_count);

  // "Тихая полянка · 14" / "Quiet Clearing · 14" for stem list `stems` and position 13.
  static QString generated_title(const QStringList& stems, int i);
  // One generated level; empty when it cannot be formed from these inputs. Each game's
  // generator lives in its own folder (the search's in SearchLevelGenerator).
  static QJsonObject search_level(const QJsonArray& base_levels, const QJsonArray& characters, int i);
  static QJsonObject mother_baby_level(const QStringList& family_ids, int i);
  static QJsonObject memory_level(const QJsonArray& characters, int i);
};
