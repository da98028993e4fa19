#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <functional>

class App;

// Counts how long the child plays each day, into the journey's play time (a section of the
// world file). Time counts only while a screen is shown and the app is active; it is added
// every minute, when the app goes to the background or quits. A clock that jumps (a laptop
// that slept) adds at most one period at a time.
class PlayTimeRecorder : public QObject {
  Q_OBJECT

 public:
  static constexpr double PERIOD_SECONDS = 60.0;

  explicit PlayTimeRecorder(App& app);
  ~PlayTimeRecorder() override;

  // Whether the app is active (the platform tells; tests set it).
  void set_active(bool active);
  bool counting() const { return since.isValid(); }
  // Adds the time counted so far and goes on counting.
  void flush();

  // Seconds per day of the last `count` days up to `today`, oldest first.
  static QList<int> last_days(const QMap<QString, int>& seconds, const QDate& today, int count);
  // Adds `seconds` of play that ended at `end` to `days`, split at midnight.
  static void add(QMap<QString, int>& days, const QDateTime& end, qint64 seconds);

  // The wall clock; tests replace it.
  std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

 private:
  void update();
  void schedule();

  App& app;
  bool active = true;
  QDateTime since;  // start of the time not yet added, invalid while not counting
};
