#include "extras/magic_camera_mechanics.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QPainter>
#include <QPixmap>

#include "engine/app.h"
#include "engine/json_file.h"
#include "engine/stage_view.h"
#include "extras/forest_activity_extras.h"
#include "games/coloring/coloring_artwork.h"
#include "games/magic_camera/magic_camera_screen.h"
#include "games/magic_camera/magic_camera_view.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/stage_item.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"

namespace {
const ActivityMechanics::Registration registration("magic_camera",
                                                   ActivityMechanics::make<MagicCameraMechanics>());

// The frame's outline over the whole camera area: a rounded border, no fill; touches pass.
class FrameOutline : public QGraphicsObject {
 public:
  explicit FrameOutline(QGraphicsItem* parent) : QGraphicsObject(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptTouchEvents(false);
  }
  void set_rect(const QRectF& rect) {
    prepareGeometryChange();
    area = rect;
  }
  QRectF boundingRect() const override { return area; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    const double half = MagicCameraMechanics::FRAME_BORDER / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(MagicCameraMechanics::FRAME_COLOR), MagicCameraMechanics::FRAME_BORDER));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(area.adjusted(half, half, -half, -half), MagicCameraMechanics::FRAME_RADIUS,
                             MagicCameraMechanics::FRAME_RADIUS);
    painter->restore();
  }

 private:
  QRectF area;
};

const QColor TASK_BUTTON_COLOR("#ffe6a6");
const QColor FRAME_BUTTON_COLOR("#f6c9df");
constexpr double BUTTON_FONT = 23;
// Above the masks and effects, below the placeholder, the guide line and the flash.
constexpr double LAYER_Z = 4;
}  // namespace

MagicCameraMechanics::MagicCameraMechanics(ForestActivityExtras& owner) : ActivityMechanics(owner) {}

MagicCameraMechanics::~MagicCameraMechanics() {
  // The controls stand on the host's camera area (the buttons may stand beside it), not in
  // the extension's own layer.
  delete task_button.data();
  delete frame_button.data();
  delete layer.data();
}

void MagicCameraMechanics::build() {
  camera = qobject_cast<MagicCameraScreen*>(extras.host());
  auto* area = camera ? qobject_cast<MagicCameraView*>(camera->camera_stage()) : nullptr;
  if (!area) return;
  layer = new StageItem(area->size(), area);
  layer->setObjectName("CameraExtras");
  layer->setZValue(LAYER_Z);

  QColor paper = QColor::fromRgbF(1.0f, 0.96f, 0.82f);
  paper.setAlphaF(float(TASK_OPACITY));
  task_panel = ForestUI::panel(layer, TASK_PANEL, paper);
  task_panel->setObjectName("CameraTaskPanel");
  task_label = ForestUI::label(task_panel, QString(), TASK_PANEL, TASK_FONT);
  task_label->setObjectName("CameraTask");
  task_button = ForestUI::button(
      layer, "Задание", QRectF(QPointF(0, 0), BUTTON_SIZE), [this] { next_task(); }, TASK_BUTTON_COLOR,
      BUTTON_FONT);
  task_button->setObjectName("CameraNextTask");
  task_button->set_picture(TASK_PICTURE);
  frame_button = ForestUI::button(
      layer, "Моя рамка", QRectF(QPointF(0, 0), BUTTON_SIZE), [this] { toggle_frame(); }, FRAME_BUTTON_COLOR,
      BUTTON_FONT);
  frame_button->setObjectName("CameraFrameButton");
  frame_button->set_picture(FRAME_PICTURE);
  for (QGraphicsObject* help :
       {static_cast<QGraphicsObject*>(task_panel.data()), static_cast<QGraphicsObject*>(task_button.data()),
        static_cast<QGraphicsObject*>(frame_button.data())}) {
    help->setProperty("group", MagicCameraScreen::CAMERA_HELP_GROUP);
    camera->add_camera_help(help);
  }
  QObject::connect(area, &MagicCameraView::size_changed, layer, [this] { layout(); });
  // The area may move without changing its size; the screen lays itself out first.
  QObject::connect(extras.app().view(), &StageView::window_resized, layer, [this] { layout(); });
  show_task();
  layout();
}

void MagicCameraMechanics::layout() {
  auto* area = camera ? qobject_cast<MagicCameraView*>(camera->camera_stage()) : nullptr;
  if (!area || !layer) return;
  const QSizeF size = area->size();
  // The task keeps inside a narrow area; its words wrap.
  QRectF task_rect = TASK_PANEL;
  task_rect.setWidth(std::min(TASK_PANEL.width(), size.width() - 2 * TASK_PANEL.left()));
  task_panel->set_rect(task_rect);
  task_label->set_rect(task_rect);

  // The buttons stand one above the other at the right edge, under the frame's corner
  // picture, when the area is wide and tall enough; else beside the area where the stage has
  // room, so they never cover a face; else under the task.
  const double beside = TASK_PANEL.right() + GAP + BUTTON_SIZE.width() + TASK_PANEL.left();
  const double top = FRAME_BORDER + CORNER_PICTURE + GAP;
  const double tall = top + 2 * BUTTON_SIZE.height() + GAP + GAP + CORNER_PICTURE + FRAME_BORDER;
  // The camera's stage is the window: the room beside the area is the scene's.
  QGraphicsItem* outside = extras.root();
  const QRectF on_stage = outside ? outside->mapRectFromItem(area, QRectF(QPointF(0, 0), size)) : QRectF();
  const double window_right =
      outside ? outside->mapFromScene(camera->scene()->sceneRect().topRight()).x() : 0.0;
  const bool room_beside = outside && window_right - on_stage.right() >= BUTTON_SIZE.width() + 2 * GAP;
  const auto place = [](Button* button, QGraphicsItem* parent, const QPointF& at) {
    button->setParentItem(parent);
    button->setPos(at);
  };
  if (size.width() >= beside && size.height() >= tall) {
    const double x = size.width() - TASK_PANEL.left() - BUTTON_SIZE.width();
    place(task_button, layer, QPointF(x, top));
    place(frame_button, layer, QPointF(x, top + BUTTON_SIZE.height() + GAP));
  } else if (room_beside) {
    const QPointF at(on_stage.right() + GAP, on_stage.top() + top);
    place(task_button, outside, at);
    place(frame_button, outside, at + QPointF(0, BUTTON_SIZE.height() + GAP));
  } else {
    // Side by side where the two fit across, else one above the other.
    const double y = TASK_PANEL.bottom() + GAP;
    const bool row = size.width() >= 2 * (TASK_PANEL.left() + BUTTON_SIZE.width()) + GAP;
    place(task_button, layer, QPointF(TASK_PANEL.left(), y));
    place(frame_button, layer,
          row ? QPointF(TASK_PANEL.left() + BUTTON_SIZE.width() + GAP, y)
              : QPointF(TASK_PANEL.left(), y + BUTTON_SIZE.height() + GAP));
  }
  if (frame) {
    static_cast<FrameOutline*>(frame.data())->set_rect(QRectF(QPointF(0, 0), size));
    const double inset = FRAME_BORDER;
    const double far_x = size.width() - inset - CORNER_PICTURE,
                 far_y = size.height() - inset - CORNER_PICTURE;
    const std::array<QPointF, 4> at = {QPointF(inset, inset), QPointF(far_x, inset), QPointF(inset, far_y),
                                       QPointF(far_x, far_y)};
    for (size_t i = 0; i < corners.size(); ++i)
      if (corners[i]) corners[i]->set_rect(QRectF(at[i], QSizeF(CORNER_PICTURE, CORNER_PICTURE)));
  }
}

void MagicCameraMechanics::show_task() {
  if (task_label) task_label->set_text(TASKS.at(task));
}

void MagicCameraMechanics::next_task() {
  task = (task + 1) % int(TASKS.size());
  show_task();
  extras.app().voice().say(camera, TASKS.at(task));
}

int MagicCameraMechanics::first_coloured_page(const QJsonArray& levels) const {
  const ProgressStore& store = extras.app().progress();
  for (auto it = store.coloring_pages.cbegin(); it != store.coloring_pages.cend(); ++it)
    if (!it.value().empty() && it.key() >= 1 && it.key() <= levels.size()) return it.key();
  return 0;
}

void MagicCameraMechanics::toggle_frame() {
  if (frame) {
    delete frame.data();
    page_number = 0;
    frame_button->setProperty("state", "");
    return;
  }
  const QJsonArray levels = JsonFile::read(COLORING_LEVELS).object().value("levels").toArray();
  const int number = first_coloured_page(levels);
  if (number == 0) return;
  const QJsonObject level = levels.at(number - 1).toObject();
  App& app = extras.app();
  const QImage page =
      ColoringArtwork::render_page(level, app.progress().coloring_for_level(number), &app.journey());

  frame = new FrameOutline(layer);
  frame->setObjectName("CameraFrame");
  // Under the task and the buttons, so they stay in reach over it.
  frame->setZValue(-1);
  // Made small once; the four corners share it.
  const QPixmap picture =
      page.isNull() ? QPixmap()
                    : QPixmap::fromImage(page.scaled(int(CORNER_PICTURE), int(CORNER_PICTURE),
                                                     Qt::KeepAspectRatio, Qt::SmoothTransformation));
  for (size_t i = 0; i < corners.size(); ++i) {
    corners[i] =
        new Picture(frame, QString(), QRectF(0, 0, CORNER_PICTURE, CORNER_PICTURE), Picture::Mode::Fit);
    corners[i]->setObjectName(QStringLiteral("CameraFrameCorner_%1").arg(i));
    corners[i]->set_pixmap(picture);
  }
  page_number = number;
  frame_button->setProperty("state", "selected");
  layout();
}
