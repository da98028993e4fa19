#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "engine/screen.h"
#include "games/magic_camera/magic_camera_faces.h"
#include "platform/camera/camera_source.h"
#include "platform/camera/magic_camera_bridge.h"

class Button;
class Label;
class MagicCameraEffect;
class MagicCameraScrollRow;
class MagicCameraView;
class Panel;
class Picture;
class QGraphicsRectItem;
class StageItem;

// The magic camera: the device camera full window with masks and effects on the faces in
// it, photos of the camera area. Free play, no levels. Faces come from the bridge (the
// Android plug-in, or the desktop face finder); without one, or while no face is found, the
// mask sits where the child touches. Nothing leaves the device.
class MagicCameraScreen : public Screen {
  Q_OBJECT
  Q_PROPERTY(QObject* camera_stage READ camera_stage_object)

 public:
  enum class CameraState { Off, Asking, Looking, Starting, Active };

  static constexpr double DETECTION_INTERVAL = 0.24;
  static constexpr QSize DETECTION_SIZE{320, 240};
  static constexpr int DETECTION_QUALITY = 58;
  static constexpr double CAPTURE_DELAY = 0.5;
  // A camera without a first frame by then is given up, so the start never hangs.
  static constexpr double START_TIMEOUT = 4.0;
  static constexpr double FALLBACK_WIDTH = 0.34, FALLBACK_HEIGHT = 0.48;
  static constexpr double WOBBLE = 0.018, WOBBLE_MS = 900.0;
  static constexpr double POP_FROM = 0.72, POP_SECONDS = 0.26;
  static constexpr double FLASH_OPACITY = 0.78, FLASH_SECONDS = 0.38;
  static constexpr double SIDE_MARGIN = 24.0, END_MARGIN = 18.0;
  static inline const QString CAMERA_HELP_GROUP = QStringLiteral("camera_help_ui");
  static inline const QString BACKGROUND = QStringLiteral("assets/magic_camera/sunset_rainbow.png");
  // Shown and said through tr().
  static constexpr const char* ADULT_NEEDED =
      QT_TR_NOOP("Не получилось включить камеру. Позови взрослого, он поможет.");
  // For the child's grown-up, when a camera that was found breaks or never shows a picture.
  static constexpr const char* NOT_RESPONDING =
      QT_TR_NOOP("Камера не отвечает… Проверьте, что она подключена и не занята, и включите снова.");

  // Where the camera and the bridge come from; tests put their own here.
  static inline std::function<std::unique_ptr<CameraSource>(App&)> camera_factory;
  static inline std::function<std::unique_ptr<MagicCameraBridge>(App&)> bridge_factory;

  explicit MagicCameraScreen(App& app);
  ~MagicCameraScreen() override;

  void ready() override;
  void process(double dt) override;
  QGraphicsObject* stage() const override;
  bool idle_hints() const override { return true; }
  double capture_wait() const override { return CAPTURE_DELAY; }
  HelpTarget highlight_target() const override;

  void select_mask(const QString& id);
  void select_effect(const QString& id);
  void request_camera();
  void turn_camera_off();
  void take_photo();

  // Places a help control of the mechanics extension in the group the photos leave out.
  void add_camera_help(QGraphicsObject* item);

  QGraphicsObject* camera_stage() const;
  QObject* camera_stage_object() const;
  CameraState camera_state() const { return state; }
  bool camera_active() const { return state == CameraState::Active; }
  bool mirrored() const { return mirror; }
  const MagicCameraFaces& faces() const { return face_tracker; }
  QPointF fallback_face() const { return fallback; }
  QString selected_mask() const { return mask_id; }
  QString selected_effect() const { return effect_id; }
  int photo_count() const { return photos; }
  QString status_text() const;
  QString camera_message() const;
  Picture* mask_item(int slot) const;
  MagicCameraEffect* effect_item(int slot) const;
  CameraSource* source() const { return camera.get(); }
  MagicCameraBridge* bridge() const { return plugin.get(); }
  // The last photo taken, as saved.
  const QImage& last_photo() const { return photo; }

  // Where photos go without a plug-in that keeps them.
  QString pictures_folder;

 private:
  // A mask or an effect the child picked: a pop, and its name said.
  void chosen_aloud(const QString& name);
  void build();
  void layout(const QSizeF& window);
  Button* add_row_button(MagicCameraScrollRow* row, const QString& text, const QString& name,
                         std::function<void()> action);
  void refresh_choice_buttons();
  void turn_camera_on();
  void choose_camera();
  void camera_failed(const QString& message, bool ask_adult);
  // The camera broke after it was chosen: `reason` goes to the log.
  void camera_broke(const QString& reason);
  void show_frame();
  void update_display();
  void set_status(const QString& text);
  void fit_status();
  void set_message(const QString& text);
  void show_face_status(int count);
  void on_faces(const QString& payload);
  void on_photo_saved(bool success);
  void send_detection_frame();
  void place(int slot, const CameraFace& face, bool show_mask, double roll);
  void hide_slot(int slot);
  void pop_masks();
  void finish_photo();
  void flash();
  bool watch_pointer(const struct PointerEvent& event);
  void set_fallback(const QPointF& local);

  std::unique_ptr<CameraSource> camera;
  std::unique_ptr<MagicCameraBridge> plugin;
  MagicCameraFaces face_tracker;
  CameraState state = CameraState::Off;
  bool chosen = false;
  bool mirror = false;
  bool saving = false;
  QString mask_id = QStringLiteral("glasses");
  QString effect_id = QStringLiteral("none");
  int photos = 0;
  int last_face_count = -1;
  QPointF fallback{0.5, 0.48};
  int tracked_touch = -1;
  bool mouse_dragging = false;
  double since_detection = 0.0;
  double since_start = 0.0;   // while starting
  double frame_aspect = 0.0;  // of the camera's picture, 0 before one came
  std::array<double, 2> mask_scale{1.0, 1.0};
  QImage photo;
  QList<QPointer<QGraphicsObject>> help_hidden;
  QList<QPointer<QGraphicsObject>> help_items;

  QPointer<StageItem> root;
  QGraphicsRectItem* veil = nullptr;
  QPointer<Picture> background;
  QPointer<Button> back_button;
  QPointer<Label> title;
  QPointer<Label> status;
  QPointer<Label> counter;
  QPointer<Button> voice_button;
  QPointer<MagicCameraView> view;
  QPointer<Panel> placeholder;
  QPointer<Label> placeholder_icon;
  QPointer<Label> message;
  QPointer<Button> enable_button;
  QPointer<Label> guide;
  QGraphicsRectItem* flash_item = nullptr;
  std::array<QPointer<Picture>, 2> masks;
  std::array<QPointer<MagicCameraEffect>, 2> effects;
  QPointer<Label> masks_title;
  QPointer<Label> effects_title;
  QPointer<MagicCameraScrollRow> mask_row;
  QPointer<MagicCameraScrollRow> effect_row;
  QList<QPointer<Button>> mask_buttons;
  QList<QPointer<Button>> effect_buttons;
  QPointer<Button> photo_button;
};
