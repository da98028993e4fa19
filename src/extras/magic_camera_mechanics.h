#pragma once
// The magic camera's extras: photo tasks to play along with, and a frame made from the
// child's own coloured page laid around the camera picture. The frame stands on the camera
// area, in its units; the task panel and its two buttons stand beside the picture where
// the window has room, else on it along the edge the faces leave free. They are help: the
// camera hides them while it takes a photo. The frame is not: every photo taken while it
// shows has it.
//
// "Моя рамка" without any coloured page does nothing.

#include <QCoreApplication>
#include <QImage>
#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "extras/activity_mechanics.h"

class Button;
class Label;
class MagicCameraScreen;
class Panel;
class Picture;
class QGraphicsObject;
class StageItem;

class MagicCameraMechanics : public ActivityMechanics {
  Q_DECLARE_TR_FUNCTIONS(MagicCameraMechanics)

 public:
  static inline const QString TASK_PICTURE = "assets/ui/camera-task.png";
  static inline const QString FRAME_PICTURE = "assets/ui/camera-frame.png";
  // Shown and said through tr().
  static constexpr const char* TASKS[] = {QT_TR_NOOP("Помаши зайчику и сделай снимок"),
                                          QT_TR_NOOP("Сделайте смешное фото вдвоём"),
                                          QT_TR_NOOP("Покажи самую весёлую улыбку")};
  static constexpr int TASK_COUNT = int(std::size(TASKS));
  static constexpr QRectF TASK_PANEL{18, 18, 500, 70};
  static constexpr double TASK_FONT = 23;
  static constexpr double TASK_OPACITY = 0.87;
  static constexpr double TASK_PADDING = 14;
  // How far from its centre a face's mask may reach: up in face heights (hats, halos), to
  // either side in face widths (ears).
  static constexpr double FACE_REACH_UP = 1.1, FACE_REACH_SIDE = 0.7;
  // On the picture, the help moves when another place covers less than this share of what
  // it covers now.
  static constexpr double MOVE_WHEN_COVERING = 0.5;
  // How much a square unit of the frame's corner pictures counts against one of a face.
  static constexpr double CORNER_WEIGHT = 0.3;
  static constexpr QSizeF BUTTON_SIZE{190, 64};
  static constexpr double GAP = 12;
  static inline const QString FRAME_COLOR = "#e6abce";
  static constexpr double FRAME_BORDER = 10, FRAME_RADIUS = 20;
  static constexpr double CORNER_PICTURE = 120;
  static inline const QString COLORING_LEVELS = "data/coloring_levels.json";

  explicit MagicCameraMechanics(ForestActivityExtras& owner);
  ~MagicCameraMechanics() override;

  void build() override;
  void step(double dt) override;
  bool wants_frames() const override { return true; }

  // What the two buttons do, as a child's press runs them.
  void next_task();
  void toggle_frame();

  int task_index() const { return task; }
  bool frame_shown() const { return frame != nullptr; }
  // The page the frame shows (its number counted from 1), 0 when none.
  int frame_page() const { return page_number; }

 private:
  // The saved coloured page the frame takes: the first in the progress store's order whose
  // record the coloring level file's `levels` has; 0 when there is none.
  int first_coloured_page(const QJsonArray& levels) const;
  void layout();
  void layout_frame();
  // The task panel's height at `width`, its words wrapped.
  double task_height(double width) const;
  // Where the task and the buttons can stand on the picture, in its units.
  struct Arrangement {
    QRectF panel, task_button, frame_button;
  };
  std::vector<Arrangement> arrangements(const QSizeF& size) const;
  // What the help keeps off on the picture, in the area's units: the faces (or the touch
  // point) with the room their masks take, or the placeholder before the camera runs.
  QList<QRectF> kept_clear() const;
  // How much of it an arrangement covers, in square units.
  double covered(const Arrangement& choice) const;
  void arrange(const Arrangement& choice);
  void show_task();

  MagicCameraScreen* camera = nullptr;
  QPointer<StageItem> layer;
  QPointer<Panel> task_panel;
  QPointer<Label> task_label;
  QPointer<Button> task_button;
  QPointer<Button> frame_button;
  QPointer<QGraphicsObject> frame;
  std::array<QPointer<Picture>, 4> corners;
  int task = 0;
  int page_number = 0;
  bool inside = false;  // the help stands on the picture, as `shown`
  Arrangement shown;
};
