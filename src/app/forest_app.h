/*
 * Holds the running app together behind the App interface: it keeps each part as a member and
 * hands it out through an accessor. The launch arguments, platform parts, user folder and frame
 * loop are plain members, while the other parts sit behind unique_ptr. Most accessors dereference
 * those pointers unchecked, so a part may be asked for only after it has been created. The view is
 * the exception: it is handed out as a plain pointer that callers can test for null.
 */
#pragma once

#include <QStringList>
#include <memory>

#include "engine/app.h"

class QKeyEvent;
class QaScript;

// The composition of the app: owns the window, the frame loop, the screen host and the seven
// application-wide services, created in this order: ProgressStore, UILayout, AppNavigator,
// AdManager, VoiceManager, MusicManager, ForestJourney; registers every screen.
class ForestApp final : public App {
  Q_OBJECT

 public:
  explicit ForestApp(const QStringList& arguments, Platform platform = {});
  ~ForestApp() override;

  void start(bool real_time = true) override;

  FrameLoop& loop() override { return frame_loop; }
  ScreenHost& host() override { return *screens; }
  const LaunchArgs& args() const override { return launch_args; }
  StageView* view() const override { return stage_view.get(); }
  PointerRouter& pointer() override { return *router; }
  Platform& platform() override { return parts; }

  ProgressStore& progress() override { return *progress_store; }
  UILayout& layout() override { return *ui_layout; }
  AppNavigator& navigator() override { return *app_navigator; }
  AdManager& ads() override { return *ad_manager; }
  VoiceManager& voice() override { return *voice_manager; }
  MusicManager& music() override { return *music_manager; }
  ForestJourney& journey() override { return *forest_journey; }
  ProfileStore& profiles() override { return *profile_store; }
  LanguageManager& language() override { return *language_manager; }
  PlayTimeRecorder& play_time() override { return *play_time_recorder; }
  KeyboardFocus& keyboard() override { return *keyboard_focus; }

  QString user_dir() const override { return user_folder; }
  QSizeF window_size() const override;
  bool is_mobile() const override;
  bool is_headless() const override;

  void quit(int code = 0) override;
  bool quitting() const override { return quit_requested_flag; }
  int exit_code() const override { return code_on_quit; }
  void send_to_background() override;

 private:
  void handle_key(QKeyEvent* event);

  // Members are destroyed in reverse of this order unless the destructor resets them earlier, so a
  // part declared lower goes first and can still rely on those above it.
  LaunchArgs launch_args;
  Platform parts;
  QString user_folder;
  // Declared above the window, the screens and the services, so by member order it outlives them.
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
  std::unique_ptr<KeyboardFocus> keyboard_focus;
  std::unique_ptr<QaScript> qa_script;
  // What quitting() reports; the QA script reads it before each further line and stops once it is
  // set.
  bool quit_requested_flag = false;
  int code_on_quit = 0;
};
