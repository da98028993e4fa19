/*
 * Builds the app's services around one stage view, passes keys and lifecycle changes to them, and
 * drives screens and sound from a frame loop. The constructor fills in missing platform parts,
 * creates the view, screens and services, then connects signals and frame callbacks; start
 * afterwards shows the view and enters the first screen. Several objects receive a reference to
 * this one while it is still being built, so what their constructors can reach depends on the
 * creation order.
 */
#include "app/forest_app.h"

#include "app/qa_script.h"
#include "app/screen_registry.h"
#include "extras/forest_activity_extras.h"
#include "kit/forest_ui.h"
#include "kit/pixmap_cache.h"
#include "screens/title_screen.h"
#include "kit/keyboard_focus.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStandardPaths>

#include "engine/pointer_router.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "platform/audio/silent_audio_output.h"
#include "platform/speech/qt_speech_engine.h"
#include "platform/system_display.h"
#include "services/ad_manager.h"
#include "services/app_navigator.h"
#include "services/forest_journey.h"
#include "services/language_manager.h"
#include "services/music_manager.h"
#include "services/play_time_recorder.h"
#include "services/profile_store.h"
#include "services/progress_store.h"
#include "services/ui_layout.h"
#include "services/voice_manager.h"

namespace {
// A non-empty ZELVORY_USER_DIR replaces the system's per-app data folder, which lets a run keep
// its data apart. mkpath also creates missing parents and accepts a folder that already exists.
QString user_data_folder() {
  const QString env = qEnvironmentVariable("ZELVORY_USER_DIR");
  QString folder = env.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : env;
  QDir().mkpath(folder);
  return folder;
}

// Reads width x height: --window-size=800x600 gives 800 by 600. Other forms, such as 800, 800x0 or
// 800xabc, fall back to the default size without a message.
QSize requested_window_size(const LaunchArgs& args) {
  if (const auto v = args.last_value("--window-size=")) {
    const QStringList parts = v->split('x');
    if (parts.size() == 2) {
      bool ok_w = false, ok_h = false;
      const int w = parts[0].toInt(&ok_w), h = parts[1].toInt(&ok_h);
      if (ok_w && ok_h && w > 0 && h > 0) return QSize(w, h);
    }
  }
  return App::DEFAULT_WINDOW_SIZE;
}
}  // namespace

ForestApp::ForestApp(const QStringList& arguments, Platform platform)
    : launch_args(arguments), parts(std::move(platform)), user_folder(user_data_folder()) {
  // A run that shows the title reads its pictures on worker threads while the rest of the
  // app is built; a direct start passes the title by and never asks for them.
  if (TitleScreen::direct_scene_for(launch_args.all()).isEmpty())
    PixmapCache::prefetch(TitleScreen::first_pictures());
  // Parts supplied by the caller are kept; only empty ones get a default here.
  if (!parts.display) parts.display = std::make_unique<SystemDisplay>();
  if (!parts.ad_plugin) parts.ad_plugin = AdPlugin::find_native();
  if (!parts.audio)
    parts.audio = std::make_unique<AudioServer>(is_headless() ? std::make_unique<SilentAudioOutput>()
                                                              : AudioServer::default_output());
  // Speech stays null in a headless run or with the flag, so code using it has to allow for that.
  if (!parts.speech && !is_headless() && !launch_args.has("--qa-no-system-voice"))
    parts.speech = std::make_unique<QtSpeechEngine>();

  stage_view = std::make_unique<StageView>(*this);
  stage_view->resize(requested_window_size(launch_args));
  router = std::make_unique<PointerRouter>();
  // The router needs the viewport, so the view must be created first.
  router->attach(stage_view->viewport());
  screens = std::make_unique<ScreenHost>(*this);
  register_screens(*screens);
  // Services ask for their controls (the voice help, the story button); the kit builds them.
  Screen::control_builder = ForestUI::service_control;
  ForestActivityExtras::install();

  language_manager = std::make_unique<LanguageManager>(launch_args, user_folder);
  profile_store = std::make_unique<ProfileStore>(*this);  // reads --profile= and --qa-profile=
  progress_store = std::make_unique<ProgressStore>(*this);
  ui_layout = std::make_unique<UILayout>(*parts.display);
  app_navigator = std::make_unique<AppNavigator>(*this);
  ad_manager = std::make_unique<AdManager>(*this);
  voice_manager = std::make_unique<VoiceManager>(*this);
  music_manager = std::make_unique<MusicManager>(*this);
  forest_journey = std::make_unique<ForestJourney>(*this);
  play_time_recorder = std::make_unique<PlayTimeRecorder>(*this);
  keyboard_focus = std::make_unique<KeyboardFocus>(*this);

  connect(stage_view.get(), &StageView::key_event, this, &ForestApp::handle_key);
  connect(stage_view.get(), &StageView::focus_lost, router.get(), &PointerRouter::cancel_all);
  // On a desktop, Inactive merely means another window has the focus, so it counts as leaving only
  // on mobile.
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden ||
        (is_mobile() && state == Qt::ApplicationInactive))
      send_to_background();
  });
  // The current screen is looked up on every call because it changes during the run. The second
  // callable tells whether that screen wants frames, and is false when there is none.
  frame_loop.on_process(
      this,
      [this](double dt) {
        if (Screen* s = screens->current()) s->process(dt);
      },
      [this] {
        Screen* s = screens->current();
        return s && s->wants_frames();
      });
  // Mixing comes last in the frame, after everything that starts or stops sounds. With
  // nothing sounding the device is left to run dry, which it hears as silence.
  AudioServer* audio = parts.audio.get();
  frame_loop.on_process(
      this, [audio](double dt) { audio->process(dt); }, [audio] { return audio->is_sounding(); });
  // With nothing sounding, the mixing callback asks for no frames, so a newly started player has
  // to wake the loop.
  connect(audio, &AudioServer::player_started, &frame_loop, &FrameLoop::wake);
}

ForestApp::~ForestApp() {
  // Screens go first, while the services they call still exist.
  play_time_recorder.reset();
  screens->clear();
  // Flushed after the screens are cleared, so progress recorded while they close is still written.
  progress_store->flush_pending_save();
}

// With real_time false the frame loop is not started here, which leaves driving it to the caller.
void ForestApp::start(bool real_time) {
  if (stage_view) {
    if (is_mobile())
      stage_view->showFullScreen();
    else
      stage_view->show();
  }
  // Scripts reach the grown-ups' corner without its gate.
  screens->change_now(launch_args.has("--qa-parent") ? "scenes/parent_corner" : "scenes/title_screen");
  if (const auto script = launch_args.last_value("--qa-script=")) {
    qa_script = std::make_unique<QaScript>(*this, *script);
    // Handed to the frame loop because the loop has not been started yet at this point; the first
    // screen is already chosen.
    frame_loop.defer(qa_script.get(), [this] { qa_script->start(); });
  }
  if (real_time) frame_loop.start();
}

// Measures the viewport, the same widget the pointer router is attached to, not the outer view.
QSizeF ForestApp::window_size() const {
  return stage_view ? QSizeF(stage_view->viewport()->size()) : QSizeF(DEFAULT_WINDOW_SIZE);
}

bool ForestApp::is_mobile() const { return parts.display && parts.display->is_mobile(); }

// Qt knows the platform name only once a QGuiApplication exists, so one must be created before
// this object.
bool ForestApp::is_headless() const { return QGuiApplication::platformName() == "offscreen"; }

void ForestApp::quit(int code) {
  // The flag is set before the signal goes out, so a slot that calls quit again returns here. The
  // first code wins: quit(0) followed by quit(3) exits with 0.
  if (quit_requested_flag) return;
  quit_requested_flag = true;
  code_on_quit = code;
  emit about_to_quit(code);
  frame_loop.stop();
  QCoreApplication::exit(code);
}

void ForestApp::send_to_background() {
  // Saved before anything else, since a mobile system may end a suspended app without further
  // notice.
  progress_store->flush_pending_save();
  emit went_to_background();
}

// A key is offered to keyboard focus, then the screen, then keyboard focus again, and the first to
// return true ends the chain. Only a key nobody took can mean going back.
void ForestApp::handle_key(QKeyEvent* event) {
  Screen* screen = screens->current();
  if (keyboard_focus->key_before_screen(event)) return;
  if (screen && screen->key_pressed(event)) return;
  if (keyboard_focus->key_after_screen(event)) return;
  const int key = event->key();
  // Auto-repeat is ignored, so holding the key down goes back one step, not several.
  if ((key == Qt::Key_Escape || key == Qt::Key_Back || key == Qt::Key_Backspace) && !event->isAutoRepeat()) {
    event->accept();
    app_navigator->_go_back();
  }
}
