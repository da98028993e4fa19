/*
 * Runs the disco screen: it loads the songs, builds the stage, plays the chosen song on a bus of
 * its own and moves the dance floor to what is heard. Taps on songs, arrows and the play button,
 * and the end of a song, lead to _select_track() or a pause change on the one player. Each frame
 * process() takes the heard position and the bass peak, feeds them to the rhythm object and hands
 * that to the floor. The player's playing and paused states are the shared truth: dancing() reads
 * both, and the buttons are redrawn from it after a change. Without an audio server the player
 * stays null and the methods that use it check for that.
 */
#include "games/disco/disco_screen.h"

#include <QDebug>
#include <QGraphicsRectItem>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstdio>

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "games/disco/disco_floor.h"
#include "kit/box_style.h"
#include "kit/button.h"
#include "kit/feedback_sound.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/picture_button.h"
#include "kit/pixmap_cache.h"
#include "kit/stage_item.h"
#include "platform/audio/audio_server.h"
#include "platform/audio/audio_spectrum_analyzer.h"
#include "platform/audio/audio_stream_player.h"
#include "platform/audio/ogg_stream.h"
#include "services/music_manager.h"
#include "services/ui_layout.h"
#include "services/voice_manager.h"

namespace {
const QColor BACKDROP("#153f38");
const QString BACKGROUND = "assets/backgrounds/forest-clearing-base-v2.png";
const QColor EVENING("#3a2f78");  // laid over the clearing: the forest at dusk
constexpr double EVENING_OPACITY = 0.55;
const QColor VEIL("#0d1430");
constexpr double VEIL_OPACITY = 0.3;

// The clearing with the dusk laid over it, painted once: every frame of a song repaints the floor
// and what lies under it, and one opaque picture costs a plain copy where three layers blended.
QPixmap at_dusk(const QPixmap& clearing) {
  // A painter cannot draw on a null image, so a picture that is not there is passed back as it is.
  if (clearing.isNull()) return clearing;
  // RGB32 carries no alpha, which is what makes the result opaque.
  QImage dusk = clearing.toImage().convertToFormat(QImage::Format_RGB32);
  QPainter painter(&dusk);
  // The layers multiply: after EVENING at 0.55 and VEIL at 0.3 a pixel keeps 0.45 × 0.7 = 0.315 of
  // the clearing's own colour.
  painter.setOpacity(EVENING_OPACITY);
  painter.fillRect(dusk.rect(), EVENING);
  painter.setOpacity(VEIL_OPACITY);
  painter.fillRect(dusk.rect(), VEIL);
  // The painter has to let go of the image before it is moved from in the return.
  painter.end();
  return QPixmap::fromImage(std::move(dusk));
}
const QColor CREAM("#fff4da");
const QColor INK("#2c2550");
const QColor LIGHT_INK("#fff7e6");
const QColor PANEL_FACE("#fff8ea");
const QColor SWITCH_COLOR("#d9b6e8");
const QColor CONTROL_COLOR("#f5d98a");
const QColor HOME_COLOR("#dceac6");
const QColor SPEAKER_COLOR("#bfe0a6");
const QColor BAR_TRACK("#e8def5");
const QColor BAR_FILL("#a88bd0");
// Beside the sound switch, off the dance floor (which takes taps of its own).
constexpr QPointF HELP_POSITION{1530, 30};
// In stage coordinates; the banner is placed from it too, so moving the floor moves both.
const QPointF FLOOR_AT{520, 150};

constexpr QRectF LIST_PANEL{30, 150, 470, 760};
// Six rows fit above the speaker button: the last one starts at 222 + 5 × 82 = 632 and ends at
// 706, and the button begins at 724. A larger step, height or SONGS_PER_PAGE has to keep that gap.
constexpr double SONG_TOP = 222, SONG_HEIGHT = 74, SONG_STEP = 82;
constexpr QRectF PLAYER_PANEL{520, 718, 1120, 192};
constexpr double PROGRESS_X = 760, PROGRESS_Y = 858, PROGRESS_W = 700, PROGRESS_H = 18;

// Scales each channel and drops the alpha, so the result is opaque. With a factor of 0.72, #d9b6e8
// (217, 182, 232) becomes about (156, 131, 167). The factor should stay within 0 to 1 to keep the
// channels in range.
QColor dimmed(const QColor& color, double factor) {
  return QColor::fromRgbF(float(color.redF() * factor), float(color.greenF() * factor),
                          float(color.blueF() * factor));
}

BoxStyle song_style(const QColor& fill, const QColor& border, double border_width) {
  BoxStyle style = ForestUI::style(fill, 22);
  style.border = border;
  style.border_width = border_width;
  return style;
}
}  // namespace

// Sets the default loader, which reads packaged Ogg files. It is a public member, so it can be
// replaced between construction and ready(), where the first song is loaded.
DiscoScreen::DiscoScreen(App& app) : Screen(app, "scenes/disco") {
  load_song = [](const DiscoTrack& track) -> std::shared_ptr<AudioStream> {
    return OggStream::load(Resources::path(track.path));
  };
  for (const QString& argument : app.args().all())
    if (argument.startsWith("--qa-rhythm")) {
      qa_rhythm = true;
      // The OR keeps the per-frame output on when a plain --qa-rhythm follows --qa-rhythm=frames.
      qa_rhythm_frames = qa_rhythm_frames || argument == "--qa-rhythm=frames";
    }
}

// The player is a child object and is deleted only later, by the QObject base, so it is still
// there to be stopped and emptied before its bus goes.
DiscoScreen::~DiscoScreen() { tear_down_audio(); }

QGraphicsObject* DiscoScreen::stage() const { return stage_root; }

QObject* DiscoScreen::player_object() const { return music; }

AudioStreamPlayer* DiscoScreen::player() const { return music; }

AudioStreamPlayer* DiscoScreen::ducked_player() const { return music; }

// A value that is not a number keeps the default of 0.75 s, and short ones are raised:
// "--capture-delay=0" waits 0.1 s.
double DiscoScreen::capture_wait() const {
  double delay = DEFAULT_CAPTURE_DELAY;
  if (const auto given = app().args().last_value("--capture-delay=")) {
    bool ok = false;
    const double seconds = given->toDouble(&ok);
    if (ok) delay = seconds;
  }
  return std::max(MIN_CAPTURE_DELAY, delay);
}

// The order matters: the song list makes one button per loaded track, and _select_track() needs
// both the labels from build() and the player from set_up_audio(). Without the player it returns
// at once and the labels stay empty.
void DiscoScreen::ready() {
  app().loop().defer(this, [this] { app().voice().install_help(this, HELP_POSITION); });
  track_list = DiscoTrackList::load(tracks_path);
  app().music().suspend_background_music();
  build();
  set_up_audio();
  // A screenshot shows the first song chosen but quiet, unless the rhythm is being measured.
  const bool quiet = app().args().last_value("--capture=").has_value() && !qa_rhythm;
  _select_track(0, !quiet);
}

// ---- building ------------------------------------------------------------------------

void DiscoScreen::build() {
  // Backdrop and clearing cover the whole window, while the stage keeps its base size and is
  // fitted into it. They are added from back to front, since items of equal z stack in the order
  // they come.
  const QRectF window(QPointF(0, 0), window_size());
  auto* backdrop = new QGraphicsRectItem(window);
  backdrop->setBrush(BACKDROP);
  backdrop->setPen(Qt::NoPen);
  scene()->addItem(backdrop);
  auto* clearing = new Picture(nullptr, BACKGROUND, window, Picture::Mode::Cover);
  clearing->setObjectName("Backdrop");
  clearing->set_pixmap(at_dusk(PixmapCache::get(BACKGROUND)));
  scene()->addItem(clearing);

  stage_root = new StageItem(ForestUI::BASE);
  stage_root->setObjectName("DiscoSafeArea1672x941");
  scene()->addItem(stage_root);
  build_header(stage_root);
  build_song_list(stage_root);
  dance_floor = new DiscoFloor(stage_root, app().loop());
  dance_floor->setPos(FLOOR_AT);
  connect(dance_floor, &DiscoFloor::dancer_pressed, this, [this](int i) { dancer_pressed(i); });
  auto* banner = ForestUI::label(stage_root, tr("ТАНЦПОЛ ТИНКУЛЕЙ"),
                                 QRectF(FLOOR_AT + QPointF(330, 118), QSizeF(460, 40)), 26, LIGHT_INK);
  banner->set_font(GameFont::game(26));
  banner->set_outline(QColor("#241c45"), 5);
  banner->setZValue(1);
  build_player(stage_root);

  // The stage is the connection's context, so resizing stops calling this once the stage is
  // deleted. The direct call below is needed because the signal reports only later changes of
  // size.
  auto fit = [this, backdrop, clearing](const QSizeF& size) {
    const QRectF rect(QPointF(0, 0), size);
    backdrop->setRect(rect);
    clearing->set_rect(rect);
    if (stage_root) app().layout().fit_stage(stage_root, ForestUI::BASE, size);
  };
  if (app().view()) connect(app().view(), &StageView::window_resized, stage_root, fit);
  fit(window_size());
}

void DiscoScreen::build_header(StageItem* stage) {
  Button* home = ForestUI::button(
      stage, "⌂", QRectF(30, 30, 96, 78),
      [this] {
        // Silences the song right at the tap, ahead of the change of screen.
        if (music) music->stop();
        app().host().change_to("scenes/game_hub");
      },
      HOME_COLOR, 34);
  home->setObjectName("DiscoHome");
  home->setToolTip(tr("Вернуться к играм"));
  auto* title = ForestUI::label(stage, tr("ЛЕСНАЯ ДИСКОТЕКА"), QRectF(150, 22, 900, 62), 46, LIGHT_INK);
  title->set_font(GameFont::game(46));
  title->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  title->set_outline(QColor("#241c45"), 6);
  auto* subtitle = ForestUI::label(stage, tr("Выбирай песню и танцуй вместе с Тинкулями!"),
                                   QRectF(152, 84, 900, 40), 25, LIGHT_INK);
  subtitle->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  subtitle->set_outline(QColor("#241c45"), 4);
  sound_switch = ForestUI::button(
      stage, "", QRectF(1190, 30, 300, 78), [this] { toggle_sound(); }, SWITCH_COLOR, 28);
  sound_switch->setObjectName("DiscoSound");
  // The switch was made with an empty text; this gives it its words and colour from the music
  // setting.
  refresh_sound_switch();
}

void DiscoScreen::build_song_list(StageItem* stage) {
  ForestUI::panel(stage, LIST_PANEL, PANEL_FACE);
  ForestUI::label(stage, tr("ВЫБЕРИ ПЕСНЮ"), QRectF(LIST_PANEL.x() + 70, 162, LIST_PANEL.width() - 140, 46),
                  28, INK)
      ->set_font(GameFont::game(28));
  for (int i = 0; i < track_list.size(); ++i) {
    const DiscoTrack& track = track_list[i];
    // The three texts go in with one arg() call, so a "%2" inside a title is not taken for a
    // placeholder. A duration of 212 shows as 3:32.
    const QString text = QStringLiteral("%1\n%2  ·  %3")
                             .arg(track.title, track.badge, DiscoRhythm::format_time(track.duration));
    // The y of 0 is provisional: show_song_page() sets the row. The captured i indexes track_list,
    // which therefore must not be reordered once the buttons exist.
    auto* button = ForestUI::button(
        stage, text, QRectF(LIST_PANEL.x() + 18, 0, LIST_PANEL.width() - 36, SONG_HEIGHT),
        [this, i] { choose_track(i); }, CREAM, 24);
    button->setObjectName(QStringLiteral("Track_%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    song_buttons << button;
  }
  // More songs than the list holds are shown a page at a time.
  if (track_list.size() > SONGS_PER_PAGE) {
    // Neither arrow is ever disabled at an end, as show_song_page() wraps the page number.
    page_back = ForestUI::button(
        stage, "‹", QRectF(LIST_PANEL.x() + 14, 162, 56, 50), [this] { show_song_page(page - 1); },
        CONTROL_COLOR, 30);
    page_back->setObjectName("SongsPreviousPage");
    page_forward = ForestUI::button(
        stage, "›", QRectF(LIST_PANEL.right() - 70, 162, 56, 50), [this] { show_song_page(page + 1); },
        CONTROL_COLOR, 30);
    page_forward->setObjectName("SongsNextPage");
  }
  Button* speaker = ForestUI::button(
      stage, tr("♫  ПЕСНИ НА КОЛОНКЕ"), QRectF(LIST_PANEL.x() + 18, 724, LIST_PANEL.width() - 36, 70),
      [this] { app().voice().say(this, tr(MORE_SONGS_TEXT)); }, SPEAKER_COLOR, 25);
  speaker->setObjectName("SmartSpeaker");
  speaker->setToolTip(tr(MORE_SONGS_TEXT));
  ForestUI::label(stage,
                  tr("Песни Тинкули можно включить\nна умной колонке. Скажите:\nВключи песни Тинкули."),
                  QRectF(LIST_PANEL.x() + 18, 800, LIST_PANEL.width() - 36, 100), 21, INK);
  // Gives each button its row, hides those past the first page and applies the song colours.
  show_song_page(0);
}

void DiscoScreen::build_player(StageItem* stage) {
  ForestUI::panel(stage, PLAYER_PANEL, PANEL_FACE);
  player_badge =
      ForestUI::label(stage, "", QRectF(PLAYER_PANEL.x() + 30, 732, 420, 34), 22, QColor("#7a5aa8"));
  player_badge->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  player_title = ForestUI::label(stage, "", QRectF(PLAYER_PANEL.x() + 30, 766, 520, 54), 34, INK);
  player_title->set_font(GameFont::game(34));
  player_title->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);

  // Asking for one below the first song or one past the last is fine here: _select_track() wraps
  // the index.
  Button* previous = ForestUI::button(
      stage, "‹", QRectF(1190, 738, 100, 84), [this] { choose_track(current_track - 1); }, CONTROL_COLOR, 44);
  previous->setObjectName("DiscoPrevious");
  play_button = ForestUI::button(
      stage, "▶", QRectF(1300, 732, 120, 96), [this] { toggle_play(); }, CONTROL_COLOR, 40);
  play_button->setObjectName("DiscoPlay");
  Button* next = ForestUI::button(
      stage, "›", QRectF(1430, 738, 100, 84), [this] { choose_track(current_track + 1); }, CONTROL_COLOR, 44);
  next->setObjectName("DiscoNext");

  elapsed_label = ForestUI::label(stage, "0:00", QRectF(PLAYER_PANEL.x() + 30, 846, 200, 42), 26, INK);
  elapsed_label->setObjectName("DiscoElapsed");
  duration_label =
      ForestUI::label(stage, "0:00", QRectF(PROGRESS_X + PROGRESS_W + 20, 846, 140, 42), 26, INK);
  duration_label->setObjectName("DiscoDuration");
  // A radius of half the height gives the bar fully round ends. The fill copies this style and
  // changes only the colour, so both keep the same shape.
  BoxStyle track = ForestUI::style(BAR_TRACK, PROGRESS_H / 2);
  track.border_width = 0;
  track.shadow_size = 0;
  progress_track = new Panel(stage, QRectF(PROGRESS_X, PROGRESS_Y, PROGRESS_W, PROGRESS_H), track);
  progress_track->setObjectName("DiscoProgress");
  BoxStyle fill = track;
  fill.fill = BAR_FILL;
  // Starts with no width; show_progress() stretches it over the track, which was made first and so
  // lies beneath.
  progress_fill = new Panel(stage, QRectF(PROGRESS_X, PROGRESS_Y, 0, PROGRESS_H), fill);
  refresh_play_button();
}

// ---- audio ---------------------------------------------------------------------------

void DiscoScreen::set_up_audio() {
  // No audio server means no player and no analyser; the screen can still be shown, with
  // raw_bass() at 0 and dancing() false.
  AudioServer* server = app().platform().audio.get();
  if (!server) return;
  server->add_bus(DISCO_BUS_NAME, AudioServer::MASTER_BUS);
  // Emptying the bus first leaves the new analyser as its only effect.
  server->clear_bus_effects(DISCO_BUS_NAME);
  analyser = server->add_spectrum_analyzer(DISCO_BUS_NAME, ANALYSER_SECONDS, ANALYSER_SIZE);
  music = new AudioStreamPlayer(server, this);
  music->setObjectName("DiscoMusic");
  music->set_bus(DISCO_BUS_NAME);
  music->set_volume_db(MUSIC_DB);
  // When a song ends the next one starts, and after the last the list begins again, because the
  // index wraps.
  connect(music, &AudioStreamPlayer::finished, this, [this] { next_track(); });
}

// Undoes set_up_audio() from the listener down: the player lets go of its stream, the borrowed
// analyser pointer is cleared, and only then do the effects that own the analyser and the bus
// itself go. Each step checks what exists, so it also works when there was no audio to set up.
void DiscoScreen::tear_down_audio() {
  if (music) {
    music->stop();
    music->set_stream(nullptr);
  }
  analyser = nullptr;
  if (AudioServer* server = app().platform().audio.get()) {
    if (server->bus(DISCO_BUS_NAME)) {
      server->clear_bus_effects(DISCO_BUS_NAME);
      server->remove_bus(DISCO_BUS_NAME);
    }
  }
}

double DiscoScreen::raw_bass() const {
  if (!analyser) return 0.0;
  const auto band = analyser->magnitude_for_frequency_range(BASS_FROM_HZ, BASS_TO_HZ);
  // The louder side counts, so a bass line mixed to one channel still moves the floor in full.
  return std::max(band.left, band.right);
}

// A paused song still counts as playing(), so its position holds during a pause and drops to 0
// only when the player is stopped.
double DiscoScreen::music_position() const {
  return music && music->playing() ? music->heard_position() : 0.0;
}

bool DiscoScreen::dancing() const {
  return !track_list.isEmpty() && music && music->playing() && !music->stream_paused();
}

// ---- playback ------------------------------------------------------------------------

void DiscoScreen::_select_track(int index, bool autoplay) {
  if (track_list.isEmpty() || !music) return;
  const int count = int(track_list.size());
  // The remainder of a negative number is negative in C++, hence the added count. With 8 songs, -1
  // gives (-1 + 8) % 8 = 7, the last one, and 8 gives 0.
  current_track = ((index % count) + count) % count;
  const DiscoTrack& track = track_list[current_track];
  std::shared_ptr<AudioStream> stream = load_song ? load_song(track) : nullptr;
  if (!stream) {
    qWarning().noquote() << QStringLiteral("Не удалось загрузить песню: %1").arg(track.path);
    return;
  }
  music->stop();
  music->set_stream(stream);
  // Without this the last fired beat of the old song would stay, and the new one would launch no
  // sparkles until its beat count had passed it.
  beat.reset();
  const bool music_on = app().music().is_music_enabled();
  // With the app's music off the song is loaded but not started, and the player is marked paused;
  // toggle_sound() and toggle_play() later do both halves. With it on, the second call also clears
  // a pause left over from the song before.
  if (autoplay && music_on) music->play();
  music->set_stream_paused(!music_on);

  // Has to be set before show_progress(), which divides by it.
  progress_maximum = track.duration;
  show_progress(0.0);
  if (duration_label) duration_label->set_text(DiscoRhythm::format_time(track.duration));
  if (player_title) player_title->set_text(track.title);
  if (player_badge) player_badge->set_text(track.badge);
  // Turns the list to the page of the song, even when it was reached by the arrows or by the end
  // of another: index 7 is on page 1, counted from 0. It also moves the highlight.
  show_song_page(current_track / SONGS_PER_PAGE);
  refresh_play_button();
  if (dance_floor) dance_floor->greet_new_song(elapsed_visual);
}

// Unlike next_track(), which runs when a song ends by itself, this also says the title. It reads
// current_track afterwards, because index may lie outside the list.
void DiscoScreen::choose_track(int index) {
  _select_track(index, true);
  if (!track_list.isEmpty()) app().voice().say(this, track_list[current_track].title);
}

void DiscoScreen::dancer_pressed(int dancer) {
  if (!dance_floor) return;
  // The move comes with or without a song; only the sound that follows differs.
  dance_floor->special_move(dancer, elapsed_visual);
  if (dancing())
    FeedbackSound::play(app(), FeedbackSound::Pop);
  else
    app().voice().say(this, tr(NO_SONG_TEXT));
}

// Four cases in order: no song loaded, the app's music off, a song under way (sounding or paused),
// and a song that is stopped. The music setting is checked before playing(), since flipping the
// pause alone would leave the setting off while a song sounds.
void DiscoScreen::toggle_play() {
  if (!music) return;
  if (!music->stream()) {
    _select_track(current_track, true);
  } else if (!app().music().is_music_enabled()) {
    // Play turns the app's music back on.
    app().music().set_music_enabled(true);
    music->set_stream_paused(false);
    if (!music->playing()) music->play();
  } else if (music->playing()) {
    // playing() stays true through a pause, so this one branch both pauses and resumes.
    music->set_stream_paused(!music->stream_paused());
  } else {
    music->play();
  }
  // The music setting may have changed above, so the sound switch is redrawn along with the play
  // button.
  refresh_sound_switch();
  refresh_play_button();
}

// Switching off pauses rather than stops, so the song goes on from the same place when switched
// back on. A song chosen while the music was off was never started, which is why play() may be
// needed first.
void DiscoScreen::toggle_sound() {
  const bool on = !app().music().is_music_enabled();
  app().music().set_music_enabled(on);
  if (music && music->stream()) {
    if (on && !music->playing()) music->play();
    music->set_stream_paused(!on);
  }
  refresh_sound_switch();
  refresh_play_button();
}

// ---- every frame ---------------------------------------------------------------------

void DiscoScreen::process(double dt) {
  // Runs on through pauses and silence, so the floor has a steady clock for greetings and special
  // moves.
  elapsed_visual += dt;
  if (dancing()) {
    const DiscoTrack& track = track_list[current_track];
    // Read once, so that the beat and the printed lines describe the same moment.
    const double position = music_position();
    const bool new_beat = beat.dance(dt, position, track.bpm, track.beat_offset, raw_bass());
    if (qa_rhythm_frames) {
      std::printf("RHYTHM_FRAME position=%.3f bass=%.3f raw=%.4f\n", position, beat.bass_level,
                  beat.bass_energy);
      // Flushed at once so that a program reading the output through a pipe gets each line as it
      // happens.
      std::fflush(stdout);
    }
    if (new_beat) {
      if (dance_floor) {
        dance_floor->launch_sparkle();
        // Beats 0, 4, 8 and so on launch a second sparkle. A slow frame that passes several beats
        // still reports one, with the latest index.
        if (beat.beat_index % 4 == 0) dance_floor->launch_sparkle();
      }
      if (qa_rhythm) {
        std::printf("RHYTHM_BEAT index=%d position=%.3f bass=%.3f raw=%.4f\n", beat.beat_index, position,
                    beat.bass_level, beat.bass_energy);
        std::fflush(stdout);
      }
    }
  } else {
    beat.rest(dt);
  }
  // Comes after the rhythm has moved on, so the floor draws this frame's beat. It is called in
  // silence too, to let the dying flash be seen.
  if (dance_floor && !track_list.isEmpty()) dance_floor->dance(beat, dancing(), elapsed_visual);
  if (music && music->playing()) show_progress(music_position());
}

// ---- looks ---------------------------------------------------------------------------

void DiscoScreen::show_progress(double position) {
  if (elapsed_label) elapsed_label->set_text(DiscoRhythm::format_time(position));
  if (!progress_fill) return;
  // A length of 0 gives an empty bar instead of a division by zero. At 60 s of 240 s the share is
  // 0.25 and the fill 175 wide; past the end it stays at 700.
  const double share = progress_maximum > 0 ? std::clamp(position / progress_maximum, 0.0, 1.0) : 0.0;
  progress_fill->set_rect(QRectF(PROGRESS_X, PROGRESS_Y, PROGRESS_W * share, PROGRESS_H));
  progress_fill->setVisible(share > 0);
  // Holds the position in seconds as given, not the clamped share.
  if (progress_track) progress_track->setProperty("value", position);
}

void DiscoScreen::show_song_page(int new_page) {
  // Rounds up: 13 songs give (13 + 5) / 6 = 3 pages. An empty list gives 0, raised to 1 so that
  // the remainder below never divides by zero.
  const int pages = std::max(1, int((track_list.size() + SONGS_PER_PAGE - 1) / SONGS_PER_PAGE));
  // Wraps both ways: of 3 pages, -1 becomes 2 and 3 becomes 0.
  page = ((new_page % pages) + pages) % pages;
  for (int i = 0; i < song_buttons.size(); ++i) {
    Button* button = song_buttons[i];
    if (!button) continue;
    const bool shown = i / SONGS_PER_PAGE == page;
    button->setVisible(shown);
    // The row counts from the top of the page: song index 8 is third on its page, at 222 + 2 × 82
    // = 386.
    if (shown) button->setPos(0, SONG_TOP + (i % SONGS_PER_PAGE) * SONG_STEP);
  }
  refresh_song_buttons();
}

// Relies on button i belonging to track i. All buttons are restyled, hidden ones included, so the
// old highlight is cleared wherever it was.
void DiscoScreen::refresh_song_buttons() {
  for (int i = 0; i < song_buttons.size(); ++i) {
    Button* button = song_buttons[i];
    if (!button) continue;
    const QColor accent = track_list[i].color;
    const bool current = i == current_track;
    const QColor face = current ? BoxStyle::mixed(accent, Qt::white, 0.25) : CREAM;
    const BoxStyle normal = song_style(face, accent, current ? 5 : 3);
    button->set_styles(normal, song_style(BoxStyle::mixed(face, Qt::white, 0.12), accent, current ? 5 : 3),
                       song_style(BoxStyle::mixed(face, Qt::black, 0.08), accent, current ? 5 : 3), normal);
    button->set_text_colors(INK, INK);
    button->setProperty("state", current ? "current" : "");
  }
}

// The face has two looks but "state" has three values: paused and stopped both show the play sign,
// and only the property tells them apart.
void DiscoScreen::refresh_play_button() {
  if (!play_button) return;
  const bool sounding = dancing();
  play_button->set_text(sounding ? "Ⅱ" : "▶");
  play_button->setProperty("state",
                           sounding ? "playing" : (music && music->playing() ? "paused" : "stopped"));
}

// The text says what the music does while on and offers to turn it on while off. The colours are
// applied anew on each call, because the dimmed look has to be undone as well.
void DiscoScreen::refresh_sound_switch() {
  if (!sound_switch) return;
  const bool on = app().music().is_music_enabled();
  sound_switch->set_text(on ? tr("♫  ПЕСНИ") : tr("♫  ВКЛЮЧИТЬ"));
  ForestUI::apply_button_looks(sound_switch, on ? SWITCH_COLOR : dimmed(SWITCH_COLOR, SWITCH_DIMMED));
  sound_switch->setProperty("state", on ? "on" : "off");
}
