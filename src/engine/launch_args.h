#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The launch arguments after the platform's own, as the app's switches read them.
class LaunchArgs {
 public:
  LaunchArgs() = default;
  explicit LaunchArgs(QStringList arguments) : list(std::move(arguments)) {}

  const QStringList& all() const { return list; }
  bool has(const QString& flag) const { return list.contains(flag); }
  // The text after `prefix` ("--level=") of the first or the last argument that starts with it.
  std::optional<QString> first_value(const QString& prefix) const;
  std::optional<QString> last_value(const QString& prefix) const;

 private:
  QStringList list;
};
