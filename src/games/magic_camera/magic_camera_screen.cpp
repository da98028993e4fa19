/*
 * Runs the magic camera screen: builds its scene, opens a camera, keeps masks and effects on the
 * faces and saves photos of the camera area. ready() builds the items first, then connects the
 * bridge and the camera and leaves the camera off. request_camera() leads through choose_camera()
 * to `Starting`, and the first usable frame in show_frame() makes the state `Active`. From then on
 * process() places both slots each frame, on tracked faces or on the touched spot. A photo goes
 * through take_photo(), finish_photo() and on_photo_saved(), with `saving` set all the way.
 * `state` says what the screen shows, while `chosen` says whether a camera is open and its frames
 * count.
 */
#include "games/magic_camera/magic_camera_screen.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QGraphicsRectItem>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/pointer_event.h"
#include "engine/pointer_router.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "engine/tween.h"
#include "games/magic_camera/magic_camera_effect.h"
#include "games/magic_camera/magic_camera_masks.h"
#include "games/magic_camera/magic_camera_photo.h"
#include "games/magic_camera/magic_camera_scroll_row.h"
#include "games/magic_camera/magic_camera_view.h"
#include "kit/button.h"
#include "kit/feedback_sound.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/stage_item.h"
#include "platform/camera/camera_file_source.h"
#include "platform/camera/camera_format_score.h"
#include "platform/camera/qt_camera_source.h"
#include "services/ui_layout.h"
#include "services/voice_manager.h"

namespace {
const QColor VEIL("#fff6ea");
constexpr double VEIL_OPACITY = 0.28;
// The header and row titles stand on the sky and the meadow in one deep ink, drawn plain
// like the other screens' titles.
const QColor INK("#46295f");
const QColor BACK_COLOR("#dceac6");
const QColor VOICE_COLOR("#bfe0a6");
const QColor CHOICE_COLOR("#fff3d6");
const QColor SELECTED_COLOR("#f7c66b");
const QColor PHOTO_COLOR("#ff9fb8");
const QColor ENABLE_COLOR("#9ad27a");
const QColor PLACEHOLDER_FACE("#fff8ea");
constexpr double HEADER_HEIGHT = 84;
constexpr double GUIDE_HEIGHT = 28;
// fit_status() starts at the first size and stops at the second, even when the text is still too
// wide.
constexpr double STATUS_FONT = 21, STATUS_FONT_MIN = 14;
// ROW_TITLE is the height of a row's title and ROW_TITLE_WIDTH the column it stands in, so the
// scroll rows begin 128 units from the content's left edge.
constexpr double ROW_TITLE = 30, ROW_TITLE_WIDTH = 128, ROW_HEIGHT = 62, BLOCK_GAP = 12;
constexpr double CHOICE_FONT = 22;
constexpr double PHOTO_WIDTH = 190;
constexpr QSizeF PLACEHOLDER_SIZE{620, 300};
}  // namespace

// The folder is only a starting value: finish_photo() reads the public member at each photo, so it
// can be replaced before one is taken.
MagicCameraScreen::MagicCameraScreen(App& app)
    : Screen(app, "scenes/magic_camera"), pictures_folder(MagicCameraPhoto::default_folder()) {}

// `camera` is null when ready() never ran.
MagicCameraScreen::~MagicCameraScreen() {
  if (camera) camera->stop();
}

QGraphicsObject* MagicCameraScreen::stage() const { return root; }

QGraphicsObject* MagicCameraScreen::camera_stage() const { return view; }

QObject* MagicCameraScreen::camera_stage_object() const { return view; }

// `slot` must be 0 or 1: the array is indexed unchecked. The result is null until build() has run.
Picture* MagicCameraScreen::mask_item(int slot) const { return masks[size_t(slot)]; }

MagicCameraEffect* MagicCameraScreen::effect_item(int slot) const { return effects[size_t(slot)]; }

QString MagicCameraScreen::status_text() const { return status ? status->text() : QString(); }

QString MagicCameraScreen::camera_message() const { return message ? message->text() : QString(); }

// Points at the next useful button: the enable button while the camera is off and that button is
// shown, otherwise the photo button.
Screen::HelpTarget MagicCameraScreen::highlight_target() const {
  if (!camera_active() && enable_button && enable_button->isVisible()) return {enable_button, {}};
  return {photo_button, {}};
}

void MagicCameraScreen::ready() {
  app().loop().defer(this, [this] { app().voice().install_help(this, QPointF(1290, 24)); });
  // Comes before everything below: layout() returns without a root, set_status() drops its text
  // without a label, and the extension needs the camera area.
  build();
  set_status(tr("Подготовка камеры…"));
  // One mechanics extension for the whole visit: its photo tasks and frame stand on the
  // camera area.
  if (mechanics_factory)
    if (QObject* extension = mechanics_factory(*this)) {
      // As a child of the screen the extension is deleted with it.
      extension->setParent(this);
      extension->setObjectName("MechanicsExtension");
    }
  if (app().view())
    connect(app().view(), &StageView::window_resized, this, [this](const QSizeF& size) { layout(size); });
  // Gives the items their real places. There is no camera yet, so update_display() inside it
  // returns early; the layout() run by turn_camera_off() below is what first tells the camera its
  // display size.
  layout(window_size());

  // May stay null. Then no faces arrive, the mask follows the touch, and photos are written by
  // MagicCameraPhoto.
  plugin = bridge_factory ? bridge_factory(app()) : MagicCameraBridge::find();
  if (plugin) {
    connect(plugin.get(), &MagicCameraBridge::faces_detected, this, &MagicCameraScreen::on_faces);
    connect(plugin.get(), &MagicCameraBridge::photo_saved, this,
            [this](bool success, const QString&) { on_photo_saved(success); });
  }
  // The first source that applies wins: the factory, then a file named on the command line, then
  // the device's camera.
  if (camera_factory) {
    camera = camera_factory(app());
  } else if (const auto file = app().args().first_value("--camera-file=")) {
    camera = std::make_unique<CameraFileSource>(*file);
  } else {
    camera = std::make_unique<QtCameraSource>();
  }
  // A change in the device list matters only while no camera is open, so plugging in another one
  // does not interrupt a running picture.
  connect(camera.get(), &CameraSource::devices_changed, this, [this] {
    if (!chosen) choose_camera();
  });
  connect(camera.get(), &CameraSource::frame_arrived, this, &MagicCameraScreen::show_frame);
  // A new format takes the same path as a frame, since a changed picture size may need a new
  // layout.
  connect(camera.get(), &CameraSource::format_changed, this, &MagicCameraScreen::show_frame);
  connect(camera.get(), &CameraSource::failed, this, &MagicCameraScreen::camera_broke);

  // Puts the screen in its resting state through the same code that later ends a session:
  // placeholder shown, photo button disabled, both slots hidden.
  turn_camera_off();
  counter->set_text(tr("📷  Снимков: %1").arg(photos));
  set_status(tr("Камера выключена"));
  for (const QString& argument : app().args().all()) {
    if (!argument.startsWith("--effect-preview=")) continue;
    // The text between the first and second "=": "--effect-preview=none" gives "none". A name that
    // matches no known effect changes nothing, and with several matching arguments the last one
    // stays selected.
    const QString name = argument.section('=', 1, 1);
    for (const CameraEffectChoice& effect : MagicCameraEffects::all())
      if (effect.id == name) select_effect(name);
  }
  // Automated runs start the camera at once, as the enable button would.
  if (app().args().has("--camera-on")) request_camera();
  app().pointer().add_watcher(this, [this](const PointerEvent& event) { return watch_pointer(event); });
}

// ---- building --------------------------------------------------------------------------

void MagicCameraScreen::build() {
  // Everything below is a child of this item or of the camera view, so hiding or deleting the root
  // takes the whole screen along.
  root = new StageItem(window_size());
  root->setObjectName("MagicCameraRoot");
  scene()->addItem(root);
  // Siblings with equal Z are drawn in the order they were added, so the backdrop has to come
  // first and the veil second to lie under the controls.
  background = new Picture(root, BACKGROUND, QRectF(QPointF(0, 0), window_size()), Picture::Mode::Cover);
  background->setObjectName("Backdrop");
  veil = new QGraphicsRectItem(root);
  veil->setBrush(VEIL);
  veil->setPen(Qt::NoPen);
  veil->setOpacity(VEIL_OPACITY);

  back_button = ForestUI::button(
      root, tr("‹  Назад"), QRectF(0, 0, 170, 72),
      [this] {
        // The camera is stopped before the hub is asked for, so it does not run on during the
        // change of screens.
        turn_camera_off();
        app().host().change_to("scenes/game_hub");
      },
      BACK_COLOR, 27);
  back_button->setObjectName("CameraBack");
  title = ForestUI::label(root, tr("Волшебная камера"), QRectF(0, 0, 600, 46), 36, INK);
  title->set_font(GameFont::game(36));
  title->setObjectName("CameraTitle");
  status = ForestUI::label(root, QString(), QRectF(0, 0, 600, 32), STATUS_FONT, INK);
  status->setObjectName("CameraStatus");
  counter = ForestUI::label(root, QString(), QRectF(0, 0, 230, 60), 24, INK);
  counter->setObjectName("PhotoCounter");
  voice_button = ForestUI::button(
      root, "🔊", QRectF(0, 0, 96, 72), [this] { app().voice().repeat_help(this); }, VOICE_COLOR, 34);
  voice_button->setObjectName("VoiceHelp");

  view = new MagicCameraView(root);
  // Z order inside the camera area: masks 2, effects 3, placeholder 5, flash 10. The 1×1 sizes
  // only last until place() sizes the masks and layout() the effects.
  for (int i = 0; i < 2; ++i) {
    masks[size_t(i)] = new Picture(view, QString(), QRectF(0, 0, 1, 1), Picture::Mode::Fit);
    masks[size_t(i)]->setObjectName(QStringLiteral("Mask_%1").arg(i));
    masks[size_t(i)]->setVisible(false);
    masks[size_t(i)]->setZValue(2);
  }
  for (int i = 0; i < 2; ++i) {
    effects[size_t(i)] = new MagicCameraEffect(view, QSizeF(1, 1));
    effects[size_t(i)]->setObjectName(QStringLiteral("Effect_%1").arg(i));
    effects[size_t(i)]->setZValue(3);
  }
  // A child of the camera view, so it moves with the area; show_frame() hides it on the first
  // picture, and both ways of ending a session show it again.
  placeholder = ForestUI::panel(view, QRectF(QPointF(0, 0), PLACEHOLDER_SIZE), PLACEHOLDER_FACE);
  placeholder->setObjectName("CameraPlaceholder");
  placeholder->setZValue(5);
  placeholder_icon = ForestUI::label(placeholder, "📷", QRectF(0, 18, PLACEHOLDER_SIZE.width(), 80), 60);
  message = ForestUI::label(placeholder, QString(), QRectF(30, 104, PLACEHOLDER_SIZE.width() - 60, 80), 25);
  message->setObjectName("CameraMessage");
  enable_button = ForestUI::button(
      placeholder, tr("📷  Включить камеру"), QRectF((PLACEHOLDER_SIZE.width() - 380) / 2, 196, 380, 80),
      [this] { request_camera(); }, ENABLE_COLOR, 27);
  enable_button->setObjectName("EnableCamera");
  // Under the picture, so it covers neither a face nor the photo frame's corners.
  guide = ForestUI::label(root, tr("Можно вдвоём · маски обрабатываются только на устройстве"),
                          QRectF(0, 0, 100, GUIDE_HEIGHT), 18, INK);
  guide->setObjectName("CameraGuide");
  // Stays invisible except while flash() runs.
  flash_item = new QGraphicsRectItem(view);
  flash_item->setBrush(Qt::white);
  flash_item->setPen(Qt::NoPen);
  flash_item->setOpacity(0);
  flash_item->setZValue(10);
  flash_item->setVisible(false);

  masks_title = ForestUI::label(root, tr("Маски"), QRectF(0, 0, ROW_TITLE_WIDTH - 8, ROW_TITLE), 22, INK);
  masks_title->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  mask_row = new MagicCameraScrollRow(root, app());
  mask_row->setObjectName("MaskRow");
  for (const CameraMask& mask : MagicCameraMasks::all()) {
    // Copies for the click handler, which runs long after the loop variable is gone.
    const QString id = mask.id, spoken = mask.shown_name();
    // The object name is more than a label: refresh_choice_buttons() finds the selected button by
    // comparing it with the prefix plus the id, so both places must build it alike.
    mask_buttons << add_row_button(mask_row, spoken, "Mask_" + id, [this, id, spoken] {
      select_mask(id);
      chosen_aloud(spoken);
    });
  }
  effects_title = ForestUI::label(root, tr("Эффекты"), QRectF(0, 0, ROW_TITLE_WIDTH - 8, ROW_TITLE), 22, INK);
  effects_title->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  effect_row = new MagicCameraScrollRow(root, app());
  effect_row->setObjectName("EffectRow");
  for (const CameraEffectChoice& effect : MagicCameraEffects::all()) {
    const QString id = effect.id, spoken = effect.shown_name();
    effect_buttons << add_row_button(effect_row, spoken, "Effect_" + id, [this, id, spoken] {
      select_effect(id);
      chosen_aloud(spoken);
    });
  }
  // The photo button stays in reach at the row's end while the effects scroll.
  photo_button = ForestUI::button(
      root, tr("📸 Снимок"), QRectF(0, 0, PHOTO_WIDTH, ROW_HEIGHT), [this] { take_photo(); },
      PHOTO_COLOR, 24);
  photo_button->setObjectName("TakePhoto");
  // Needs both button lists filled, because it marks the default mask and effect in one go.
  refresh_choice_buttons();
  // select_mask() has not run yet, so the default mask's picture is set here; without it the first
  // face would get an empty mask.
  for (int i = 0; i < 2; ++i) masks[size_t(i)]->set_path(MagicCameraMasks::picture(mask_id));
}

// The button is as wide as its text plus 44 units, but at least 120: a text of 90.3 gives 91 + 44
// = 135, one of 60 gives 104 and so 120. add_width() returns the button's left edge, so the order
// of calls is the order in the row.
Button* MagicCameraScreen::add_row_button(MagicCameraScrollRow* row, const QString& text, const QString& name,
                                          std::function<void()> action) {
  const QFontMetricsF metrics(GameFont::standard(CHOICE_FONT));
  const double width = std::max(120.0, std::ceil(metrics.horizontalAdvance(text)) + 44);
  Button* button = ForestUI::button(row->content(), text, QRectF(row->add_width(width), 0, width, ROW_HEIGHT),
                                    std::move(action), CHOICE_COLOR, CHOICE_FONT);
  button->setObjectName(name);
  return button;
}

void MagicCameraScreen::refresh_choice_buttons() {
  // Goes over all buttons, so the one selected before loses its mark in the same pass. Buttons
  // already deleted read as null and are skipped.
  auto mark = [](const QList<QPointer<Button>>& buttons, const QString& prefix, const QString& chosen) {
    for (Button* button : buttons) {
      if (!button) continue;
      const bool on = button->objectName() == prefix + chosen;
      ForestUI::apply_button_looks(button, on ? SELECTED_COLOR : CHOICE_COLOR);
      button->setProperty("state", on ? "selected" : "");
    }
  };
  mark(mask_buttons, "Mask_", mask_id);
  mark(effect_buttons, "Effect_", effect_id);
}

void MagicCameraScreen::layout(const QSizeF& window) {
  // Places everything from the window size alone, so it can be run again at any time: on a resize,
  // when the picture's proportions change and when the camera goes off. All items of build() must
  // exist, since only the root is checked.
  if (!root) return;
  QRectF safe(QPointF(0, 0), window);
  if (app().is_mobile()) safe = app().layout().safe_viewport_rect(window);
  // Each margin is the fixed one plus the rounded unsafe strip on that side: a safe area starting
  // at 40.4 gives 24 + 40 = 64. Off mobile the strips are 0.
  const double left = SIDE_MARGIN + std::round(safe.left());
  const double right = SIDE_MARGIN + std::round(window.width() - safe.right());
  const double top = END_MARGIN + std::round(safe.top());
  const double bottom = END_MARGIN + std::round(window.height() - safe.bottom());
  // At least one unit each way, so a tiny window yields no negative size.
  const QRectF content(left, top, std::max(1.0, window.width() - left - right),
                       std::max(1.0, window.height() - top - bottom));
  scene()->setSceneRect(QRectF(QPointF(0, 0), window));
  background->set_rect(QRectF(QPointF(0, 0), window));
  veil->setRect(QRectF(QPointF(0, 0), window));

  back_button->setPos(content.left(), content.top());
  voice_button->setPos(content.right() - 96, content.top());
  counter->setPos(content.right() - 96 - 12 - 230, content.top() + 6);
  // The back button's 170 units and a gap of 20. In a window 1280 wide without unsafe strips the
  // title starts at 214 and the counter at 918, which leaves 918 - 12 - 214 = 692 for the title
  // and the status.
  const double title_left = content.left() + 190;
  const double title_width = std::max(100.0, counter->x() - 12 - title_left);
  title->set_rect(QRectF(0, 0, title_width, 46));
  title->setPos(title_left, content.top() - 4);
  status->set_rect(QRectF(0, 0, title_width, 32));
  status->setPos(title_left, content.top() + 44);
  // The width has just changed, so the letter size that fitted before may no longer do.
  fit_status();

  // The camera area gets what the header, guide and two rows leave. In a window 720 high without
  // unsafe strips the rows take 2 × 62 + 12 = 136, the area runs from 102 to 526 and is 424 high.
  const double toolbar = 2 * ROW_HEIGHT + BLOCK_GAP;
  const double camera_top = content.top() + HEADER_HEIGHT;
  const double camera_bottom = content.bottom() - toolbar - BLOCK_GAP - GUIDE_HEIGHT;
  QSizeF camera_size(content.width(), std::max(1.0, camera_bottom - camera_top));
  // The picture fills the area stretched; the area takes the camera's proportions, so a
  // face is never squeezed, and the background shows beside it.
  if (frame_aspect > 0) {
    // Only the width gives way. At 4:3 and 424 high it becomes 565; in a content 1232 wide the
    // area then starts at 24 + 333.5, rounded to 358. Before the first frame the aspect is 0 and
    // the area keeps the full width.
    const double width = std::min(camera_size.width(), std::round(camera_size.height() * frame_aspect));
    camera_size = QSizeF(std::max(1.0, width), camera_size.height());
  }
  // On whole units, so the picture is copied pixel for pixel and a photo cuts no half pixel.
  view->setPos(std::round(content.left() + (content.width() - camera_size.width()) / 2), camera_top);
  view->set_size(camera_size);
  for (auto& effect : effects) effect->set_size(camera_size);
  // Has to follow set_size(), because it reads the view's new size to tell the camera how large to
  // make its frames.
  update_display();
  flash_item->setRect(QRectF(QPointF(0, 0), camera_size));
  placeholder->setPos((camera_size.width() - PLACEHOLDER_SIZE.width()) / 2,
                      (camera_size.height() - PLACEHOLDER_SIZE.height()) / 2);
  guide->set_rect(QRectF(0, 0, content.width(), GUIDE_HEIGHT));
  guide->setPos(content.left(), camera_bottom);

  double y = camera_bottom + GUIDE_HEIGHT + BLOCK_GAP;
  const double rows_left = content.left() + ROW_TITLE_WIDTH;
  masks_title->setPos(content.left(), y + (ROW_HEIGHT - ROW_TITLE) / 2);
  mask_row->setPos(rows_left, y);
  mask_row->set_size(QSizeF(content.right() - rows_left, ROW_HEIGHT + 8));
  y += ROW_HEIGHT + BLOCK_GAP;
  effects_title->setPos(content.left(), y + (ROW_HEIGHT - ROW_TITLE) / 2);
  effect_row->setPos(rows_left, y);
  // Shorter than the mask row by the photo button and a gap of 12, so the scrolling effects end
  // before the button.
  effect_row->set_size(QSizeF(content.right() - rows_left - PHOTO_WIDTH - 12, ROW_HEIGHT + 8));
  photo_button->setPos(content.right() - PHOTO_WIDTH, y);
}

// ---- choices ---------------------------------------------------------------------------

void MagicCameraScreen::select_mask(const QString& id) {
  // Selects without sound; the row buttons add that through chosen_aloud(). An id without a
  // picture means no mask: both items are hidden here, and place() keeps them hidden. With a
  // picture they are not shown here, as place() does so on the next frame with a face.
  mask_id = id;
  refresh_choice_buttons();
  const QString path = MagicCameraMasks::picture(id);
  for (auto& mask : masks) {
    if (path.isEmpty()) {
      mask->setVisible(false);
      continue;
    }
    mask->set_path(path);
  }
  if (!path.isEmpty()) pop_masks();
}

void MagicCameraScreen::pop_masks() {
  // Both masks grow from 0.72 to full size with a slight overshoot, about their centre.
  // The first frame already shows them small: the tween starts a frame later.
  mask_scale = {POP_FROM, POP_FROM};
  // The tween only changes numbers; place() puts them on the masks each frame. The pop is
  // therefore visible only while the camera is active.
  app().loop().tween(this)->method(
      [this](double value) {
        mask_scale = {value, value};
      },
      POP_FROM, 1.0, POP_SECONDS, QEasingCurve::OutBack);
}

void MagicCameraScreen::chosen_aloud(const QString& name) {
  FeedbackSound::play(app(), FeedbackSound::Pop);
  app().voice().say(this, name);
}

void MagicCameraScreen::select_effect(const QString& id) {
  // Both slots get the effect, including a hidden one, so a second face appearing later shows the
  // same choice.
  effect_id = id;
  refresh_choice_buttons();
  for (auto& effect : effects) effect->set_effect(id);
}

// ---- the camera ------------------------------------------------------------------------

void MagicCameraScreen::request_camera() {
  // Stays disabled while a camera is being looked for or started; camera_failed() and
  // turn_camera_off() enable it again.
  enable_button->set_disabled(true);
  state = CameraState::Asking;
  set_message(tr("Запрашиваю доступ к камере…"));
  // On the desktop there is no permission to wait for.
  turn_camera_on();
}

void MagicCameraScreen::turn_camera_on() {
  state = CameraState::Looking;
  set_message(tr("Ищу доступную камеру…"));
  // Comes first, since choose_camera() does nothing while the source is not watching. Should the
  // source report devices during this call and one be opened, `chosen` makes the next line return
  // at once.
  camera->set_watching(true);
  choose_camera();
}

// The common end of each failed attempt. It keeps the source watching and clears `chosen`, so a
// later devices_changed starts a new attempt without a press. `text` is shown; `ask_adult` adds a
// fixed spoken sentence.
void MagicCameraScreen::camera_failed(const QString& text, bool ask_adult) {
  if (state == CameraState::Active) {
    // The picture goes with the camera; the masks go back to the waiting screen's.
    face_tracker.clear();
    // Cleared before layout(), which then gives the area its full width again.
    frame_aspect = 0;
    view->clear_frame();
    layout(window_size());
    photo_button->set_disabled(true);
    set_status(tr("Камера выключена"));
  }
  // Set before the camera is stopped, so a failure reported during stop() is ignored by
  // camera_broke().
  state = CameraState::Off;
  if (camera) camera->stop();
  chosen = false;
  placeholder->setVisible(true);
  enable_button->set_disabled(false);
  set_message(text);
  if (ask_adult) app().voice().say(this, tr(ADULT_NEEDED));
}

void MagicCameraScreen::camera_broke(const QString& reason) {
  // A report that comes after the camera was turned off, or before one was opened, must not bring
  // up an error.
  if (state != CameraState::Starting && state != CameraState::Active) return;
  qWarning().noquote() << "Magic camera:" << reason;
  camera_failed(tr(NOT_RESPONDING), true);
}

void MagicCameraScreen::choose_camera() {
  // Watching goes on after a failure, so a camera plugged in later is still found.
  if (chosen || !root || !root->isVisible() || !camera->is_watching()) return;
  const QList<CameraDevice> devices = camera->devices();
  if (devices.isEmpty()) {
    camera_failed(tr("Камера не найдена. Проверь разрешение в настройках"), true);
    return;
  }
  // The first front camera wins, wherever it stands in the list; without one the first device is
  // taken. With a back camera listed before a front one, the front one is opened.
  const auto front =
      std::find_if(devices.begin(), devices.end(), [](const CameraDevice& d) { return d.front; });
  const CameraDevice device = front != devices.end() ? *front : devices.first();
  if (device.formats.isEmpty()) {
    camera_failed(tr("У камеры нет подходящего режима"), false);
    return;
  }
  // A negative index means no format was chosen. It is tested before the list is indexed with it.
  const int index = CameraFormatScore::choose(device.formats);
  if (index < 0 || !camera->open(device, device.formats[index])) {
    camera_failed(tr("Не удалось подготовить камеру"), false);
    return;
  }
  // All of this stands before start(): show_frame() ignores frames unless `chosen` is set, and
  // camera_broke() ignores failures unless the state is `Starting`, so either may already arrive
  // from within that call.
  chosen = true;
  enable_button->set_disabled(true);
  mirror = device.front;
  // The display has to be set again because `mirror` may have changed with the device.
  update_display();
  state = CameraState::Starting;
  since_start = 0;
  set_message(tr("Запускаю камеру…"));
  camera->start();
}

void MagicCameraScreen::update_display() {
  if (!camera || !view) return;
  // The source makes each frame at the area's size in device pixels, mirrored as shown.
  const double ratio = app().view() ? app().view()->viewport()->devicePixelRatioF() : 1.0;
  const QSizeF size = view->size() * ratio;
  camera->set_display(QSize(int(std::lround(size.width())), int(std::lround(size.height()))), mirror, ratio);
}

void MagicCameraScreen::show_frame() {
  // Drops a frame still on its way when the camera was turned off; it would otherwise make the
  // screen active again.
  if (!chosen || !view) return;
  const QSize camera_size = camera->frame_size();
  // Nothing usable yet: the state stays as it is, and in `Starting` the time limit goes on
  // running.
  if (camera->last_frame().isNull() || camera_size.isEmpty()) return;
  const double aspect = double(camera_size.width()) / std::max(1, camera_size.height());
  // The layout is redone only for a real change of proportions, such as 640×480 (1.333) to
  // 1280×720 (1.778), not for every frame. It precedes set_frame(), so the picture meets an area
  // of the right shape.
  if (std::abs(aspect - frame_aspect) > 1e-3) {
    frame_aspect = aspect;
    layout(window_size());
  }
  view->set_frame(camera->last_frame());
  // The rest belongs to the first picture alone; repeating it would overwrite the status with each
  // frame.
  if (state == CameraState::Active) return;
  state = CameraState::Active;
  placeholder->setVisible(false);
  // A photo from before a restart may still be being saved; then on_photo_saved() enables the
  // button.
  photo_button->set_disabled(saving);
  set_status(tr("Касайся экрана, если маску нужно передвинуть"));
}

// Ends a session on purpose. Unlike camera_failed() it also stops watching, so a camera plugged in
// afterwards does not start by itself. It drops any drag in progress too, so the next touch begins
// anew.
void MagicCameraScreen::turn_camera_off() {
  tracked_touch = -1;
  mouse_dragging = false;
  if (camera) {
    camera->stop();
    camera->set_watching(false);
  }
  chosen = false;
  state = CameraState::Off;
  face_tracker.clear();
  frame_aspect = 0;
  if (view) {
    view->clear_frame();
    layout(window_size());
  }
  if (placeholder) placeholder->setVisible(true);
  if (enable_button) enable_button->set_disabled(false);
  if (photo_button) photo_button->set_disabled(true);
  set_message(tr("Камера работает только на этом устройстве"));
  // Done here as well as in process(), so the masks are gone at once and not one frame later.
  for (int i = 0; i < 2; ++i) hide_slot(i);
}

void MagicCameraScreen::set_status(const QString& text) {
  if (!status) return;
  status->set_text(text);
  fit_status();
}

// Tries sizes from 21 downwards in steps of 1 and takes the first that fits, or 14. It starts from
// the top each time, so a shorter text or a wider window gets large letters back.
void MagicCameraScreen::fit_status() {
  // One line under the title: a long status in a narrow window takes smaller letters.
  double size = STATUS_FONT;
  while (size > STATUS_FONT_MIN &&
         QFontMetricsF(GameFont::standard(size)).horizontalAdvance(status->text()) > status->rect().width())
    size -= 1;
  status->set_font(GameFont::standard(size));
}

void MagicCameraScreen::set_message(const QString& text) {
  if (message) message->set_text(text);
}

// Writes only when the number changes, so repeated answers do not wipe out other messages, such as
// the one about a saved photo. The initial -1 equals no count, so a first 0 is shown as well.
void MagicCameraScreen::show_face_status(int count) {
  if (count == last_face_count) return;
  last_face_count = count;
  if (count == 0)
    set_status(tr("Коснись лица на экране, чтобы передвинуть маску"));
  else
    set_status(tr("Найдено лиц: %n · маски следуют за вами", nullptr, count));
}

// ---- faces -----------------------------------------------------------------------------

void MagicCameraScreen::on_faces(const QString& payload) {
  // Detection answers later than it was asked, so an answer may arrive when the camera is already
  // off.
  if (!camera_active()) return;
  // The time is in milliseconds on the same clock process() hands to drop_if_lost(); the two must
  // stay alike for a lost face to be noticed in time.
  if (!face_tracker.take_answer(payload, app().loop().time() * 1000.0)) return;
  show_face_status(face_tracker.count());
}

// The caller makes sure there is a bridge. The picture is squeezed to 320×240 whatever its
// proportions, which is harmless to positions given as fractions of the picture. `mirror` goes
// along with it.
void MagicCameraScreen::send_detection_frame() {
  const QImage& frame = camera->luminance();
  if (frame.isNull() || frame.width() == 0 || frame.height() == 0) return;
  const QImage small = frame.scaled(DETECTION_SIZE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  small.save(&buffer, "JPEG", DETECTION_QUALITY);
  // Empty when the JPEG could not be written; this round is then left out and the next one comes
  // after the usual interval.
  if (!jpeg.isEmpty()) plugin->detectFaces(jpeg, mirror);
}

void MagicCameraScreen::hide_slot(int slot) {
  if (masks[size_t(slot)]) masks[size_t(slot)]->setVisible(false);
  // The last argument turns the effect off; place() passes true there.
  if (effects[size_t(slot)]) effects[size_t(slot)]->set_pose(QPointF(0.5, 0.5), 0.3, 0.45, 0, false);
}

// Shows one slot on a face whose position and size are fractions of the area. `roll` tilts only
// the mask, while the effect takes the face's own roll, so the idle wobble does not shake the
// effect.
void MagicCameraScreen::place(int slot, const CameraFace& face, bool show_mask, double roll) {
  Picture* mask = masks[size_t(slot)];
  const QSizeF area = view->size();
  if (show_mask && !MagicCameraMasks::picture(mask_id).isEmpty()) {
    CameraFace at = face;
    at.roll = roll;
    const MaskBox box = MagicCameraMasks::box(mask_id, at, area);
    // The rectangle is centred on the item's origin, so rotation and scale work about the mask's
    // middle. A box of 200×100 centred at (300, 150) becomes a rectangle from (-100, -50) and a
    // position of (300, 150).
    mask->set_rect(
        QRectF(-box.rect.width() / 2, -box.rect.height() / 2, box.rect.width(), box.rect.height()));
    mask->setPos(box.rect.center());
    // The box has its roll in radians, the item wants degrees.
    mask->setRotation(box.roll * 180.0 / M_PI);
    mask->setScale(mask_scale[size_t(slot)]);
    mask->setVisible(true);
  } else {
    mask->setVisible(false);
  }
  effects[size_t(slot)]->set_pose(QPointF(face.x, face.y), face.width, face.height, face.roll, true);
}

void MagicCameraScreen::process(double dt) {
  // Runs in each state and before the early returns, as the source needs its time while starting
  // too.
  if (camera) camera->advance(dt);
  // The time is added only in `Starting`. The failure moves the state to `Off`, so it is reported
  // once.
  if (state == CameraState::Starting && (since_start += dt) >= START_TIMEOUT)
    camera_broke(QStringLiteral("no picture came within %1 s").arg(START_TIMEOUT));
  for (auto& effect : effects)
    if (effect) effect->advance_time(dt);
  if (!view || view->size().width() <= 1 || !root || !root->isVisible()) return;
  if (!camera_active()) {
    hide_slot(0);
    hide_slot(1);
    return;
  }
  since_detection += dt;
  // At 60 frames a second this comes true on about every 15th frame. The counter goes back to 0
  // without keeping the rest, so one long frame causes a single detection and no burst.
  if (since_detection >= DETECTION_INTERVAL) {
    since_detection = 0;
    if (plugin) send_detection_frame();
  }
  const double now_ms = app().loop().time() * 1000.0;
  // Removes faces that have had no fresh answer for too long, which may lead straight into the
  // branch below.
  if (face_tracker.drop_if_lost(now_ms)) show_face_status(face_tracker.count());
  if (face_tracker.count() == 0) {
    hide_slot(1);
    CameraFace face{fallback.x(), fallback.y(), FALLBACK_WIDTH, FALLBACK_HEIGHT, 0.0, true};
    // The mask sways by 0.018 radians, about 1 degree, to each side; a full swing takes 2π × 900
    // ms, about 5.7 seconds.
    place(0, face, true, WOBBLE * std::sin(now_ms / WOBBLE_MS));
    face_tracker.invalidate_shown();
    return;
  }
  // Moves the shown faces on by `dt`, so it has to run before they are read. Detection is much
  // rarer than drawing, and this fills the frames in between.
  face_tracker.follow(dt);
  // SLOTS must not exceed 2, the length of the mask and effect arrays.
  for (int i = 0; i < MagicCameraFaces::SLOTS; ++i) {
    const CameraFace& shown = face_tracker.shown(i);
    if (!shown.valid)
      hide_slot(i);
    else
      place(i, shown, true, shown.roll);
  }
}

// ---- the fallback face -----------------------------------------------------------------

void MagicCameraScreen::set_fallback(const QPointF& local) {
  // Kept as fractions, so the mask stays at the same relative spot when the area changes size. The
  // limits hold it away from the edges: in an area of 800×400 a touch at (40, 200) is 0.05 and
  // 0.5, stored as 0.12 and 0.5.
  const QSizeF area = view->size();
  fallback = QPointF(std::clamp(local.x() / area.width(), 0.12, 0.88),
                     std::clamp(local.y() / area.height(), 0.2, 0.82));
}

// Follows one pointer at a time to move the fallback face, and returns true for the events it
// used. It works while faces are tracked too; the new spot then shows once they are lost.
bool MagicCameraScreen::watch_pointer(const PointerEvent& event) {
  if (!view || !view->isVisible()) return false;
  const QPointF local = view->mapFromScene(event.pos);
  const bool inside = view->boundingRect().contains(local);
  // A control on the camera area (the enable button, the extension's buttons) keeps its touch.
  auto on_control = [this, &event] {
    // The scene lists items from the top down, so reaching the view means no active control lies
    // above it at this point.
    for (QGraphicsItem* item : scene()->items(event.pos)) {
      if (item == view) return false;
      if (item->isVisible() && item->isEnabled() && (item->acceptedMouseButtons() & Qt::LeftButton))
        return true;
    }
    return false;
  };
  using Kind = PointerEvent::Kind;
  if (event.is_touch()) {
    if (event.kind == Kind::Press) {
      // A second finger is left alone while the first one drags.
      if (tracked_touch != -1 || !inside || on_control()) return false;
      tracked_touch = event.id;
      set_fallback(local);
      return true;
    }
    // Only the finger that began the drag moves or ends it. It may leave the area, since the
    // position is clamped.
    if (event.id != tracked_touch) return false;
    if (event.kind == Kind::Move)
      set_fallback(local);
    else
      tracked_touch = -1;
    return true;
  }
  // While a finger drags, mouse events must not move the mask as well.
  if (tracked_touch != -1) return false;
  if (event.kind == Kind::Press) {
    if (!inside || on_control()) return false;
    mouse_dragging = true;
    set_fallback(local);
    return true;
  }
  // Moves and releases count only after a press that began on the area.
  if (!mouse_dragging) return false;
  if (event.kind == Kind::Move)
    set_fallback(local);
  else
    mouse_dragging = false;
  return true;
}

// ---- photos ----------------------------------------------------------------------------

void MagicCameraScreen::add_camera_help(QGraphicsObject* item) {
  // Held as guarded pointers: an item deleted later reads as null and take_photo() skips it.
  if (item) help_items << item;
}

// Starts a photo in two steps: the help is hidden now, and the window is grabbed only after a
// frame without it was drawn. With no active camera it only tells the child what to press.
void MagicCameraScreen::take_photo() {
  if (!camera_active()) {
    set_status(tr("Сначала включи камеру"));
    FeedbackSound::play(app(), FeedbackSound::Wrong);
    app().voice().say(this, tr("Сначала нажми Включить камеру."));
    return;
  }
  // A second press before the first photo is done would clear `help_hidden`, and the help hidden
  // for the first would stay invisible.
  if (saving) return;
  saving = true;
  photo_button->set_disabled(true);
  help_hidden.clear();
  QList<QPointer<QGraphicsObject>> group = help_items;
  for (QGraphicsItem* item : view->childItems())
    if (auto* object = item->toGraphicsObject();
        object && object->property("group").toString() == CAMERA_HELP_GROUP)
      group << object;
  // Only visible items are hidden and remembered, so those already hidden stay so afterwards. An
  // item that is in both groups is hidden the first time and skipped the second.
  for (const auto& item : group)
    if (item && item->isVisible()) {
      item->setVisible(false);
      help_hidden << item;
    }
  StageView* stage_view = app().view();
  if (!stage_view) {
    finish_photo();
    return;
  }
  // Once the frame without the help has been drawn, the window is grabbed.
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = connect(stage_view, &StageView::frame_drawn, this, [this, connection] {
    // The handler needs the handle of its own connection, which exists only once connect() has
    // returned, hence the shared pointer. Without the disconnect each later frame would ask for
    // another photo.
    disconnect(*connection);
    app().loop().defer(this, [this] { finish_photo(); });
  });
  // Requests a repaint, so the awaited frame comes even when nothing else on the stage changes.
  stage_view->viewport()->update();
}

void MagicCameraScreen::finish_photo() {
  if (!saving) return;
  // Clears the last photo first, so a failed grab cannot save the old one under a new name.
  photo = QImage();
  if (StageView* stage_view = app().view()) {
    const QImage window = stage_view->grab_window();
    if (!window.isNull()) {
      // The camera area as shown on the window, in the picture's device pixels.
      const QRectF shown = stage_view->mapFromScene(view->sceneBoundingRect()).boundingRect();
      // The grabbed image is in device pixels, the view's rectangle is not: one at (100, 50) of
      // 400×300 becomes (150, 75) and 600×450 at a ratio of 1.5. The cut is widened to whole
      // pixels and then limited to the window.
      const double ratio = window.devicePixelRatio();
      const QRect pixels =
          QRectF(shown.topLeft() * ratio, shown.size() * ratio).toAlignedRect() & window.rect();
      if (!pixels.isEmpty()) photo = window.copy(pixels);
    }
  }
  // The help returns right after the grab, whether or not saving succeeds.
  for (const auto& item : help_hidden)
    if (item) item->setVisible(true);
  help_hidden.clear();
  const QString name = MagicCameraPhoto::file_name(QDateTime::currentDateTime());
  if (plugin && plugin->saves_photos()) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    // The bridge reports back through photo_saved, and `saving` stays set until then. The path
    // below knows its result at once and calls on_photo_saved() itself.
    plugin->savePhoto(png, name);
    // Only after the grab, or the white would be in the photo.
    flash();
    return;
  }
  on_photo_saved(MagicCameraPhoto::save(photo, pictures_folder, name));
  flash();
}

void MagicCameraScreen::on_photo_saved(bool success) {
  saving = false;
  // The camera may have been turned off while the photo was being saved; then the button stays
  // disabled.
  if (photo_button) photo_button->set_disabled(!camera_active());
  if (success) {
    // Only saved photos count, and the count lasts as long as this screen.
    ++photos;
    counter->set_text(tr("📷  Снимков: %1").arg(photos));
    set_status(tr("Снимок сохранён в папку «Изображения» ✨"));
    app().voice().say(this, tr("Снимок готов и сохранён!"));
  } else {
    set_status(tr("Не удалось сохранить снимок"));
    app().voice().say(this, tr("Не получилось сохранить снимок. Позови взрослого."));
  }
}

void MagicCameraScreen::flash() {
  // Shown first and faded from 0.78 to 0; at 0 the item is hidden again, so no transparent sheet
  // stays over the camera area.
  flash_item->setVisible(true);
  app().loop().tween(this)->method(
      [this](double value) {
        flash_item->setOpacity(value);
        if (value <= 0) flash_item->setVisible(false);
      },
      FLASH_OPACITY, 0.0, FLASH_SECONDS);
}
