/*
 * Keeps the descriptors in one process-wide list that registrations fill and lookups scan from the
 * front. Edits also raise a counter, so tables derived from the list can notice a change. Returned
 * descriptor pointers lead into the list itself and go stale at the next add() or remove().
 */
#include "engine/game_registry.h"

#include <algorithm>

namespace {
// Built on first call, so a registration in another file's static initialiser finds the list ready
// whatever the order.
QList<GameInfo>& storage() {
  static QList<GameInfo> infos;
  return infos;
}
int& changes() {
  static int count = 0;
  return count;
}
const QString DIRECT_START_PREFIX = QStringLiteral("--game=");
}  // namespace

void GameRegistry::add(GameInfo info) {
  // Removing first keeps ids unique; a replacement lands at the end and raises the counter by two.
  remove(info.id);
  storage().append(std::move(info));
  ++changes();
}

void GameRegistry::remove(const QString& id) {
  storage().removeIf([&id](const GameInfo& info) { return info.id == id; });
  ++changes();
}

int GameRegistry::generation() { return changes(); }

const QList<GameInfo>& GameRegistry::all() { return storage(); }

const GameInfo* GameRegistry::by_id(const QString& id) {
  for (const GameInfo& info : storage())
    if (info.id == id) return &info;
  return nullptr;
}

const GameInfo* GameRegistry::by_scene(const QString& scene_path) {
  for (const GameInfo& info : storage())
    if (info.scene_path == scene_path) return &info;
  return nullptr;
}

const GameInfo* GameRegistry::by_direct_start(const QString& argument) {
  if (!argument.startsWith(DIRECT_START_PREFIX)) return nullptr;
  const QString name = argument.mid(DIRECT_START_PREFIX.size());
  // Without this, a bare "--game=" would match a descriptor whose direct_start is empty.
  if (name.isEmpty()) return nullptr;
  for (const GameInfo& info : storage())
    if (info.direct_start == name) return &info;
  return nullptr;
}

QList<const GameInfo*> GameRegistry::hub_cards() {
  QList<const GameInfo*> cards;
  for (const GameInfo& info : storage())
    if (info.hub_card > 0) cards << &info;
  std::sort(cards.begin(), cards.end(),
            [](const GameInfo* a, const GameInfo* b) { return a->hub_card < b->hub_card; });
  return cards;
}
