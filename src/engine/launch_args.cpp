/*
 * Searches from the front or the back for a prefix; "--level=" alone gives an empty string, while
 * no match gives nullopt.
 */
#include "engine/launch_args.h"

std::optional<QString> LaunchArgs::first_value(const QString& prefix) const {
  for (const QString& a : list)
    if (a.startsWith(prefix)) return a.mid(prefix.size());
  return std::nullopt;
}

std::optional<QString> LaunchArgs::last_value(const QString& prefix) const {
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->startsWith(prefix)) return it->mid(prefix.size());
  return std::nullopt;
}
