#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class App;
class AdPlugin;

// Decides whether a full-screen advertisement is shown at a natural pause in play (after a
// completed level, before the next one) and makes sure the step the child asked for runs
// afterwards.
//
// Advertisements need the native plug-in, which only Android builds can have; without it
// every step runs at once, inside the call. Pacing: none in the first ten minutes of a run,
// none before the third natural pause, at least fifteen minutes from the start of one to the
// start of the next. Time is the frame loop's clock, so nothing here reads the wall clock.
//
// Failures never leave the child waiting: no plug-in, no ready interstitial or a show that
// does not start run the step at once; a plug-in that cannot report the end of its
// advertisement gets the step at once behind it; an end notice that never comes is given up
// after AD_END_TIMEOUT_MSEC. Nothing is stored: every launch starts a new count.
class AdManager : public QObject {
  Q_OBJECT
 public:
  static constexpr qint64 FIRST_AD_DELAY_MSEC = 10 * 60 * 1000;
  static constexpr qint64 AD_COOLDOWN_MSEC = 15 * 60 * 1000;
  static constexpr int COMPLETIONS_BEFORE_FIRST_AD = 3;
  static constexpr const char* DEMO_IMMEDIATE_ARGUMENT = "--ads-demo-immediate";
  // Longest wait for the plug-in's end notice before the step runs anyway.
  static constexpr qint64 AD_END_TIMEOUT_MSEC = 2 * 60 * 1000;

  using Action = std::function<void()>;

  // Uses the platform's plug-in (App's Platform::ad_plugin): none on desktop, or on a phone
  // whose build has none.
  explicit AdManager(App& app, QObject* parent = nullptr);
  ~AdManager() override;

  // Runs `action` now or once the advertisement shown for this pause has ended. Every call
  // counts as a natural pause; while an advertisement is showing the action is dropped.
  void continue_after_natural_pause(Action action);
  // The same for a step that belongs to `context`: it is skipped when `context` is gone by
  // the time it would run (the child left the screen while the advertisement was up). A null
  // `context` means the step has no owner and always runs.
  void continue_after_natural_pause(QObject* context, Action action);

  // True from the moment an advertisement is requested until its end is reported; the voice
  // service skips its per-frame work meanwhile.
  bool showing_ad() const { return _showing_ad; }
  bool has_plugin() const { return _native_plugin != nullptr; }
  int completed_natural_pauses() const { return _completed_natural_pauses; }

 private:
  bool may_show_now() const;
  void preload_if_possible();
  void run_pending_action();
  void ad_closed(const QString& reason);
  qint64 now_msec() const;

  App& app;
  QPointer<AdPlugin> _native_plugin;  // owned by the app's Platform
  qint64 _session_started_msec = 0;
  qint64 _last_ad_started_msec = -1;
  int _completed_natural_pauses = 0;
  bool _showing_ad = false;
  Action _pending_action;
  bool _demo_immediate = false;
  // Grows with every advertisement, so a late timeout of an earlier one does nothing.
  int ad_serial = 0;
};
