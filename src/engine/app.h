#pragma once

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>

#include "engine/frame_loop.h"
#include "engine/launch_args.h"
#include "engine/platform.h"

class AdManager;
class AppNavigator;
class ForestJourney;
class LanguageManager;
class MusicManager;
class PlayTimeRecorder;
class ProfileStore;
class PointerRouter;
class QKeyEvent;
class ProgressStore;
class QaScript;
class ScreenHost;
class StageView;
class UILayout;
class VoiceManager;

// Owns the window, the frame loop, the screen host and the seven application-wide
// services, created in this order: ProfileStore, ProgressStore, UILayout, AppNavigator, AdManager,
// VoiceManager, MusicManager, ForestJourney. Screens reach everything through App.
class App : public QObject {
  Q_OBJECT

 public:
  static constexpr QSize DEFAULT_WINDOW_SIZE{1280, 720};

  App(const QStringList& arguments, Platform platform = {});
  ~App() override;

  // Shows the window and the first screen, then (in a real run) starts the clock.
  void start(bool real_time = true);

  FrameLoop& loop() { return frame_loop; }
  ScreenHost& host() { return *screens; }
  const LaunchArgs& args() const { return launch_args; }
  StageView* view() const { return stage_view.get(); }
  PointerRouter& pointer() { return *router; }
  Platform& platform() { return parts; }

  ProfileStore& profiles() { return *profile_store; }
  ProgressStore& progress() { return *progress_store; }
  UILayout& layout() { return *ui_layout; }
  AppNavigator& navigator() { return *app_navigator; }
  AdManager& ads() { return *ad_manager; }
  VoiceManager& voice() { return *voice_manager; }
  MusicManager& music() { return *music_manager; }
  ForestJourney& journey() { return *forest_journey; }
  LanguageManager& language() { return *language_manager; }
  PlayTimeRecorder& play_time() { return *play_time_recorder; }

  // The app's private folder for progress and settings.
  QString user_dir() const { return user_folder; }
  QSizeF window_size() const;
  bool is_mobile() const;
  // No window is ever shown (automated runs on the offscreen platform).
  bool is_headless() const;

  void quit(int code = 0);
  bool quitting() const { return quit_requested_flag; }
  int exit_code() const { return code_on_quit; }
  // The app was sent to the background (also called by tests).
  void send_to_background();

 signals:
  void went_to_background();
  void about_to_quit(int code);

 private:
  void handle_key(QKeyEvent* event);

  LaunchArgs launch_args;
  Platform parts;
  QString user_folder;
  FrameLoop frame_loop;
  std::unique_ptr<StageView> stage_view;
  std::unique_ptr<PointerRouter> router;
  std::unique_ptr<ScreenHost> screens;
  std::unique_ptr<LanguageManager> language_manager;
  std::unique_ptr<ProfileStore> profile_store;
  std::unique_ptr<ProgressStore> progress_store;
  std::unique_ptr<UILayout> ui_layout;
  std::unique_ptr<AppNavigator> app_navigator;
  std::unique_ptr<AdManager> ad_manager;
  std::unique_ptr<VoiceManager> voice_manager;
  std::unique_ptr<MusicManager> music_manager;
  std::unique_ptr<ForestJourney> forest_journey;
  std::unique_ptr<PlayTimeRecorder> play_time_recorder;
  std::unique_ptr<QaScript> qa_script;
  bool quit_requested_flag = false;
  int code_on_quit = 0;
};
