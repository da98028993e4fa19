/*
 * Adds up play time in short stretches. `since` marks the start of the stretch not yet added, and
 * flush() books it into the journey, saves and moves the mark on. update() starts or ends a
 * stretch when the app's state or the screen changes.
 */
#include "services/play_time_recorder.h"

#include <QGuiApplication>
#include <algorithm>

#include "engine/app.h"
#include "engine/screen_host.h"
#include "services/forest_journey.h"
#include "services/world_state.h"

PlayTimeRecorder::PlayTimeRecorder(App& app) : QObject(nullptr), app(app) {
  active = !qGuiApp || qGuiApp->applicationState() == Qt::ApplicationActive || app.is_headless();
  if (qGuiApp)
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { set_active(state == Qt::ApplicationActive); });
  connect(&app, &App::went_to_background, this, [this] { set_active(false); });
  connect(&app, &App::about_to_quit, this, [this] { flush(); });
  connect(&app.host(), &ScreenHost::screen_changed, this, [this] { update(); });
  schedule();
}

PlayTimeRecorder::~PlayTimeRecorder() = default;

// The flush comes first, while the old state still holds, so time up to the switch counts.
void PlayTimeRecorder::set_active(bool value) {
  if (active == value) return;
  flush();
  active = value;
  update();
}

void PlayTimeRecorder::update() {
  const bool should = active && app.host().current() != nullptr;
  if (should && !since.isValid()) since = clock();
  if (!should && since.isValid()) {
    flush();
    since = QDateTime();
  }
}

void PlayTimeRecorder::flush() {
  if (!since.isValid()) return;
  const QDateTime now = clock();
  // A clock set back gives 0, and a jump of three hours gives 120 seconds.
  const qint64 seconds = std::clamp<qint64>(since.secsTo(now), 0, qint64(PERIOD_SECONDS * 2));
  // Moved even when nothing is added, so counting goes on from the corrected clock.
  since = now;
  if (seconds <= 0) return;
  ForestJourney& journey = app.journey();
  add(journey.play_seconds, now, seconds);
  journey.save();
}

void PlayTimeRecorder::schedule() {
  app.loop().after(PERIOD_SECONDS, this, [this] {
    flush();
    schedule();
  });
}

// Works backwards from the end: 90 seconds ending at 00:00:30 give 30 to that day and 60 to the
// day before. At exactly midnight one second goes to the new day, so the loop always moves on.
void PlayTimeRecorder::add(QMap<QString, int>& days, const QDateTime& end, qint64 seconds) {
  QDateTime at = end;
  while (seconds > 0) {
    const QDateTime midnight(at.date(), QTime(0, 0));
    const qint64 today = std::min<qint64>(seconds, std::max<qint64>(1, midnight.secsTo(at)));
    const QString key = at.date().toString(Qt::ISODate);
    days[key] = int(std::min<qint64>(days.value(key) + today, WorldState::SECONDS_PER_DAY));
    seconds -= today;
    at = midnight.addMSecs(-1);  // the last moment of the day before
  }
}

// Days without an entry count as 0.
QList<int> PlayTimeRecorder::last_days(const QMap<QString, int>& seconds, const QDate& today, int count) {
  QList<int> result;
  for (int back = count - 1; back >= 0; --back)
    result << seconds.value(today.addDays(-back).toString(Qt::ISODate));
  return result;
}
