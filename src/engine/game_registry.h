#pragma once

#include <QList>
#include <QString>

#include "engine/game_info.h"

// The descriptors every game folder registers at start (see GameInfo). Registration runs
// during static initialisation, so lookups are only valid once main() has begun.
class GameRegistry {
 public:
  // Registers a descriptor from a game's own file; a second one with the same id replaces
  // the first (tests register small games of their own this way).
  struct Registration {
    explicit Registration(GameInfo info) { add(std::move(info)); }
  };

  static void add(GameInfo info);
  static void remove(const QString& id);
  // Every descriptor, in no particular order.
  static const QList<GameInfo>& all();
  static const GameInfo* by_id(const QString& id);
  static const GameInfo* by_scene(const QString& scene_path);
  // The descriptor a launch argument `--game=<direct_start>` names, else nullptr.
  static const GameInfo* by_direct_start(const QString& argument);
  // Descriptors that have a hub card, in card order.
  static QList<const GameInfo*> hub_cards();
  // Grows with every change, so that tables derived from the descriptors know when to rebuild.
  static int generation();
};
