/*
 * Maps host keys to factories; the function-local static is built on first use, so registrations
 * during static initialisation can rely on it.
 */
#include "extras/activity_mechanics.h"

#include <QHash>

namespace {
QHash<QString, ActivityMechanics::Factory>& table() {
  static QHash<QString, ActivityMechanics::Factory> factories;
  return factories;
}
}  // namespace

void ActivityMechanics::add(const QString& key, Factory factory) { table().insert(key, std::move(factory)); }

ActivityMechanics::Factory ActivityMechanics::for_key(const QString& key) { return table().value(key); }
