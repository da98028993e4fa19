#pragma once

#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QString>

#include "engine/frame_loop.h"
#include "engine/launch_args.h"
#include "engine/platform.h"

class AdManager;
class AppNavigator;
class ForestJourney;
class KeyboardFocus;
class LanguageManager;
class MusicManager;
class PlayTimeRecorder;
class ProfileStore;
class PointerRouter;
class ProgressStore;
class ScreenHost;
class StageView;
class UILayout;
class VoiceManager;

// What screens, services and the engine reach the running app through: the window, the frame
// loop, the screen host, the platform parts and the application-wide services. The engine
// only declares it; the composition that creates the services in their order and registers
// the screens lives above everything (ForestApp in src/app/).
class App : public QObject {
  Q_OBJECT

 public:
  static constexpr QSize DEFAULT_WINDOW_SIZE{1280, 720};

  ~App() override = default;

  // Shows the window and the first screen, then (in a real run) starts the clock.
  virtual void start(bool real_time = true) = 0;

  virtual FrameLoop& loop() = 0;
  virtual ScreenHost& host() = 0;
  virtual const LaunchArgs& args() const = 0;
  virtual StageView* view() const = 0;
  virtual PointerRouter& pointer() = 0;
  virtual Platform& platform() = 0;

  virtual ProfileStore& profiles() = 0;
  virtual ProgressStore& progress() = 0;
  virtual UILayout& layout() = 0;
  virtual AppNavigator& navigator() = 0;
  virtual AdManager& ads() = 0;
  virtual VoiceManager& voice() = 0;
  virtual MusicManager& music() = 0;
  virtual ForestJourney& journey() = 0;
  virtual LanguageManager& language() = 0;
  virtual PlayTimeRecorder& play_time() = 0;
  // The focus ring of the keyboard and the one-switch scan.
  virtual KeyboardFocus& keyboard() = 0;

  // The app's private folder for progress and settings.
  virtual QString user_dir() const = 0;
  virtual QSizeF window_size() const = 0;
  virtual bool is_mobile() const = 0;
  // No window is ever shown (automated runs on the offscreen platform).
  virtual bool is_headless() const = 0;

  virtual void quit(int code = 0) = 0;
  virtual bool quitting() const = 0;
  virtual int exit_code() const = 0;
  // The app was sent to the background (also called by tests).
  virtual void send_to_background() = 0;

 signals:
  void went_to_background();
  void about_to_quit(int code);
};
