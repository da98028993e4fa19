/*
 * Puts a task card, a next-task button and a frame button on the camera screen and keeps them off
 * the faces in the picture. layout() decides where they stand: beside the picture when the window
 * has room, otherwise on it, in whichever candidate from arrangements() scores lowest in
 * covered(). While they stand on the picture, step() scores the present place again as faces move
 * and calls layout() when another is clearly better. The frame button draws a border round the
 * picture with a page the child has coloured in its corners, and those corners then count in the
 * scoring too. Faces, candidates and corners are all measured in the coordinates of the camera
 * area, which the layer shares.
 */
#include "extras/magic_camera_mechanics.h"

#include <QFontMetricsF>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/json_file.h"
#include "engine/stage_view.h"
#include "extras/forest_activity_extras.h"
#include "games/coloring/coloring_artwork.h"
#include "games/magic_camera/magic_camera_faces.h"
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
    // Has to run before the area changes: boundingRect() returns it, and the scene must learn of
    // the old bounds first or it may leave traces of the old outline.
    prepareGeometryChange();
    area = rect;
  }
  QRectF boundingRect() const override { return area; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    // A pen is centred on its path, so the path is drawn half a border inside the area. Without
    // that, the outer half of the stroke would fall outside boundingRect().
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
  // The help may stand beside the camera area, outside the extension's own layer.
  delete task_panel.data();
  delete task_button.data();
  delete frame_button.data();
  // Takes the frame with it, since the frame is the layer's child. It also ends the two
  // connections made in build(), whose handlers use this object.
  delete layer.data();
}

void MagicCameraMechanics::build() {
  camera = qobject_cast<MagicCameraScreen*>(extras.host());
  auto* area = camera ? qobject_cast<MagicCameraView*>(camera->camera_stage()) : nullptr;
  if (!area) return;
  // A child of the camera area, so positions inside the layer are positions on the picture.
  layer = new StageItem(area->size(), area);
  layer->setObjectName("CameraExtras");
  layer->setZValue(LAYER_Z);

  QColor paper = QColor::fromRgbF(1.0f, 0.96f, 0.82f);
  paper.setAlphaF(float(TASK_OPACITY));
  task_panel = ForestUI::panel(layer, TASK_PANEL, paper);
  task_panel->setObjectName("CameraTaskPanel");
  // The label belongs to the panel and moves with it, so only the panel is placed, and only the
  // panel is handed over as help below.
  task_label = ForestUI::label(task_panel, QString(), TASK_PANEL, TASK_FONT);
  task_label->setObjectName("CameraTask");
  task_button = ForestUI::button(
      layer, tr("Задание"), QRectF(QPointF(0, 0), BUTTON_SIZE), [this] { next_task(); }, TASK_BUTTON_COLOR,
      BUTTON_FONT);
  task_button->setObjectName("CameraNextTask");
  task_button->set_picture(TASK_PICTURE);
  frame_button = ForestUI::button(
      layer, tr("Моя рамка"), QRectF(QPointF(0, 0), BUTTON_SIZE), [this] { toggle_frame(); },
      FRAME_BUTTON_COLOR, BUTTON_FONT);
  frame_button->setObjectName("CameraFrameButton");
  frame_button->set_picture(FRAME_PICTURE);
  for (QGraphicsObject* help :
       {static_cast<QGraphicsObject*>(task_panel.data()), static_cast<QGraphicsObject*>(task_button.data()),
        static_cast<QGraphicsObject*>(frame_button.data())}) {
    help->setProperty("group", MagicCameraScreen::CAMERA_HELP_GROUP);
    camera->add_camera_help(help);
  }
  // The layer is the context of both connections, so they end when it is destroyed and no handler
  // runs on a deleted object.
  QObject::connect(area, &MagicCameraView::size_changed, layer, [this] {
    layout();
    layout_frame();
  });
  // The area may move without changing its size; the screen lays itself out first.
  QObject::connect(extras.app().view(), &StageView::window_resized, layer, [this] { layout(); });
  show_task();
  layout();
}

// The height the task card needs at a given width, for the text it shows now. The text is measured
// in a box narrower by the full padding on both sides, while the label later gets only half of
// that taken off, which leaves some slack in the wrapping. The 1e4 is just a height no task
// reaches. A text 87.2 high counts as 88 plus twice the padding, and a short one still gets the
// standard panel height.
double MagicCameraMechanics::task_height(double width) const {
  if (!task_label) return TASK_PANEL.height();
  const QFontMetricsF metrics(task_label->font());
  const QRectF text = metrics.boundingRect(QRectF(0, 0, std::max(1.0, width - 2 * TASK_PADDING), 1e4),
                                           Qt::AlignCenter | Qt::TextWordWrap, task_label->text());
  return std::max(TASK_PANEL.height(), std::ceil(text.height()) + 2 * TASK_PADDING);
}

void MagicCameraMechanics::step(double) {
  // Only while the help stands on the picture: it moves off a face that comes under it, to
  // where it covers clearly less.
  if (!inside) return;
  auto* area = qobject_cast<MagicCameraView*>(camera->camera_stage());
  if (!area) return;
  // Scored afresh against the faces as they are now; the arrangement is remembered, its score is
  // not.
  const double now = covered(shown);
  if (now <= 0) return;
  for (const Arrangement& choice : arrangements(area->size()))
    if (covered(choice) < now * MOVE_WHEN_COVERING) {
      // The loop only settles whether moving is worth it; layout() then picks the best place
      // itself. The margin keeps the help from jumping back and forth between two places that
      // cover nearly the same.
      layout();
      return;
    }
}

void MagicCameraMechanics::layout() {
  auto* area = camera ? qobject_cast<MagicCameraView*>(camera->camera_stage()) : nullptr;
  if (!area || !layer) return;
  const QSizeF size = area->size();
  // The parent comes first, because a position is read in the parent's coordinates and the same
  // item may stand on the layer at one time and on the outside root at another.
  const auto place = [](QGraphicsObject* item, QGraphicsItem* parent, const QPointF& at) {
    item->setParentItem(parent);
    item->setPos(at);
  };
  const auto set_task = [this](double width, double height) {
    const QRectF rect(0, 0, width, height);
    task_panel->set_rect(rect);
    task_label->set_rect(rect.adjusted(TASK_PADDING / 2, 0, -TASK_PADDING / 2, 0));
  };
  const double edge = TASK_PANEL.left();
  const double stack = 2 * BUTTON_SIZE.height() + GAP;

  // Beside the picture where the window has room: the task to its left, the buttons to its
  // right, or all of it on the one side that has room. The camera's stage is the window, so
  // the room beside the area is the scene's.
  QGraphicsItem* outside = extras.root();
  if (outside && camera->scene()) {
    // Both rectangles are brought into the outside root's coordinates, so they can be subtracted
    // from each other and used directly as positions there.
    const QRectF picture = outside->mapRectFromItem(area, QRectF(QPointF(0, 0), size));
    const QRectF window = outside->mapRectFromScene(camera->scene()->sceneRect());
    // The room left after a margin at the window's edge and a gap at the picture, capped at the
    // card's normal width. With a margin of 20 and a gap of 10, a picture starting 300 from the
    // window's edge would leave 270. No room at all gives a negative number, which simply fails
    // the next test.
    const double left_room = std::min(TASK_PANEL.width(), picture.left() - window.left() - edge - GAP);
    const double right_room = std::min(TASK_PANEL.width(), window.right() - picture.right() - edge - GAP);
    const bool left = left_room >= BUTTON_SIZE.width(), right = right_room >= BUTTON_SIZE.width();
    if (left && right) {
      inside = false;
      set_task(left_room, task_height(left_room));
      place(task_panel, outside, QPointF(picture.left() - GAP - left_room, picture.top()));
      place(task_button, outside, QPointF(picture.right() + GAP, picture.top()));
      place(frame_button, outside,
            QPointF(picture.right() + GAP, picture.top() + BUTTON_SIZE.height() + GAP));
      return;
    }
    if (left || right) {
      const double width = left ? left_room : right_room;
      const double height = task_height(width);
      // With one side free, the card and both buttons share a column that must not be taller than
      // the picture. If it is, the code falls through to placing them on the picture.
      if (height + GAP + stack <= picture.height()) {
        inside = false;
        const double x = left ? picture.left() - GAP - width : picture.right() + GAP;
        // On the left, card and buttons each end one gap short of the picture, so their left edges
        // differ when their widths do. On the right they share the same left edge.
        const double button_x = left ? picture.left() - GAP - BUTTON_SIZE.width() : x;
        set_task(width, height);
        place(task_panel, outside, QPointF(x, picture.top()));
        const double y = picture.top() + height + GAP;
        place(task_button, outside, QPointF(button_x, y));
        place(frame_button, outside, QPointF(button_x, y + BUTTON_SIZE.height() + GAP));
        return;
      }
    }
  }

  // No room beside it: on the picture, in the arrangement that covers the faces least.
  inside = true;
  const std::vector<Arrangement> choices = arrangements(size);
  // There are always at least two choices. The comparison is strict, so the earlier one wins a
  // tie: when nothing is covered anywhere, the help goes along the top.
  int best = 0;
  for (int i = 1; i < int(choices.size()); ++i)
    if (covered(choices[size_t(i)]) < covered(choices[size_t(best)])) best = i;
  arrange(choices[size_t(best)]);
}

std::vector<MagicCameraMechanics::Arrangement> MagicCameraMechanics::arrangements(const QSizeF& size) const {
  const double edge = TASK_PANEL.left();
  const double across = size.width() - 2 * edge;
  // Two buttons and two gaps: one gap between the card and the first button, one between the
  // buttons.
  const double buttons = 2 * BUTTON_SIZE.width() + 2 * GAP;
  std::vector<Arrangement> choices;
  // Along the top or the bottom: the buttons beside the task where they fit across, else in
  // a row under it.
  const bool one_row = across - buttons >= BUTTON_SIZE.width();
  // Were a button 200 wide and the gap 10, the buttons would need 420. Of 1000 across, 580 would
  // be left for the card, so all stand in one row. Of 600 only 180 would be left, less than a
  // button's width, so the buttons go underneath and the card may use the full 600. Either way it
  // is capped at its normal width.
  const double width = std::min(TASK_PANEL.width(), one_row ? across - buttons : across);
  const double height = task_height(width);
  // The height of the whole group, needed so that the bottom version ends exactly one margin above
  // the picture's lower edge.
  const double band = one_row ? std::max(height, BUTTON_SIZE.height()) : height + GAP + BUTTON_SIZE.height();
  for (const double top : {edge, size.height() - edge - band}) {
    Arrangement choice;
    choice.panel = QRectF(edge, top, width, height);
    const QPointF first = one_row ? QPointF(edge + width + GAP, top) : QPointF(edge, top + height + GAP);
    choice.task_button = QRectF(first, BUTTON_SIZE);
    choice.frame_button = QRectF(first + QPointF(BUTTON_SIZE.width() + GAP, 0), BUTTON_SIZE);
    choices.push_back(choice);
  }
  // Down the two sides, the task on the left and the buttons on the right, at the top or the
  // bottom: beside a face in the middle.
  const double side = BUTTON_SIZE.width();
  // The card is only as wide as a button here, so its text wraps more and its height has to be
  // measured again.
  const double side_height = task_height(side);
  const double stack = 2 * BUTTON_SIZE.height() + GAP;
  if (across >= 2 * side + GAP && std::max(side_height, stack) <= size.height() - 2 * edge)
    for (const bool low : {false, true}) {
      Arrangement choice;
      // Each column is aligned to the bottom by its own height, since the card and the pair of
      // buttons are rarely equally tall.
      const double panel_top = low ? size.height() - edge - side_height : edge;
      const double buttons_top = low ? size.height() - edge - stack : edge;
      choice.panel = QRectF(edge, panel_top, side, side_height);
      choice.task_button = QRectF(QPointF(size.width() - edge - side, buttons_top), BUTTON_SIZE);
      choice.frame_button = choice.task_button.translated(0, BUTTON_SIZE.height() + GAP);
      choices.push_back(choice);
    }
  return choices;
}

// The places the help should avoid, in the camera area's coordinates. An empty list means that
// only the frame's corners, if there are any, count in covered().
QList<QRectF> MagicCameraMechanics::kept_clear() const {
  auto* area = qobject_cast<MagicCameraView*>(camera->camera_stage());
  const QSizeF size = area ? area->size() : QSizeF(1, 1);
  // Before the picture runs there is no face, only the placeholder with its enable button.
  if (!camera->camera_active()) {
    QList<QRectF> waiting;
    if (area)
      for (QGraphicsItem* item : area->childItems())
        if (auto* object = item->toGraphicsObject();
            object && object->objectName() == "CameraPlaceholder" && object->isVisible())
          waiting << object->mapRectToParent(object->boundingRect());
    return waiting;
  }
  // Each face with what its mask may cover: ears and hats above it, a wide mask beside it.
  const auto box = [&](double x, double y, double w, double h) {
    // Face values are fractions of the picture, with x and y at the face's centre. The box reaches
    // equally far to both sides, but down only to the face's lower edge. For an upward reach of
    // 1.5, a face at y 0.5 with height 0.2 in a picture 1000 high gives a box from 200 to 600.
    return QRectF((x - FACE_REACH_SIDE * w) * size.width(), (y - FACE_REACH_UP * h) * size.height(),
                  2 * FACE_REACH_SIDE * w * size.width(), (FACE_REACH_UP + 0.5) * h * size.height());
  };
  QList<QRectF> faces;
  for (int slot = 0; slot < MagicCameraFaces::SLOTS; ++slot) {
    const CameraFace& face = camera->faces().shown(slot);
    if (face.valid) faces << box(face.x, face.y, face.width, face.height);
  }
  // With the camera running but no valid face, the place of the fallback face is kept clear
  // instead, so a running camera always yields at least one box.
  if (faces.isEmpty()) {
    const QPointF at = camera->fallback_face();
    faces << box(at.x(), at.y(), MagicCameraScreen::FALLBACK_WIDTH, MagicCameraScreen::FALLBACK_HEIGHT);
  }
  return faces;
}

double MagicCameraMechanics::covered(const Arrangement& choice) const {
  double total = 0;
  const auto add = [&](const QRectF& kept, double weight) {
    for (const QRectF& rect : {choice.panel, choice.task_button, choice.frame_button}) {
      // Rectangles that do not meet give an empty one with zero width and height, so they add
      // nothing. An overlap of 100 by 50 with a face adds 5000.
      const QRectF shared = kept & rect;
      total += weight * shared.width() * shared.height();
    }
  };
  for (const QRectF& face : kept_clear()) add(face, 1.0);
  // The frame's corner pictures matter less than a face, but a place that leaves them
  // showing is better.
  for (const auto& corner : corners)
    if (corner) add(corner->mapRectToItem(layer, corner->rect()), CORNER_WEIGHT);
  return total;
}

void MagicCameraMechanics::arrange(const Arrangement& choice) {
  // step() measures this remembered arrangement, so it has to match where the items really stand.
  shown = choice;
  const QRectF local(QPointF(0, 0), choice.panel.size());
  task_panel->set_rect(local);
  task_label->set_rect(local.adjusted(TASK_PADDING / 2, 0, -TASK_PADDING / 2, 0));
  for (auto [item, rect] : {std::pair<QGraphicsObject*, QRectF>{task_panel, choice.panel},
                            {task_button, choice.task_button},
                            {frame_button, choice.frame_button}}) {
    // The items may still belong to the outside root from an earlier layout beside the picture.
    item->setParentItem(layer);
    item->setPos(rect.topLeft());
  }
}

void MagicCameraMechanics::layout_frame() {
  auto* area = camera ? qobject_cast<MagicCameraView*>(camera->camera_stage()) : nullptr;
  // Without a frame there is nothing to do, so a size change may call this at any time.
  if (!area || !frame) return;
  const QSizeF size = area->size();
  // The cast relies on toggle_frame() storing nothing but a FrameOutline here.
  static_cast<FrameOutline*>(frame.data())->set_rect(QRectF(QPointF(0, 0), size));
  const double inset = FRAME_BORDER;
  const double far_x = size.width() - inset - CORNER_PICTURE, far_y = size.height() - inset - CORNER_PICTURE;
  // Top left, top right, bottom left, bottom right, matching the indexes of the corner pictures.
  const std::array<QPointF, 4> at = {QPointF(inset, inset), QPointF(far_x, inset), QPointF(inset, far_y),
                                     QPointF(far_x, far_y)};
  for (size_t i = 0; i < corners.size(); ++i)
    if (corners[i]) corners[i]->set_rect(QRectF(at[i], QSizeF(CORNER_PICTURE, CORNER_PICTURE)));
}

void MagicCameraMechanics::show_task() {
  if (!task_label) return;
  // The text is set before the layout because task_height() measures what the label holds. Nothing
  // is spoken here, so the first task appears silently and only next_task() says one aloud.
  task_label->set_text(tr(TASKS[task]));
  // A longer task may need another line.
  layout();
}

void MagicCameraMechanics::next_task() {
  // After the last task the count starts again at the first.
  task = (task + 1) % TASK_COUNT;
  show_task();
  extras.app().voice().say(camera, tr(TASKS[task]));
}

// Returns a page number counted from 1, or 0 when there is none. Pages without any colouring are
// skipped, and so are numbers beyond the level list, so the result minus one is a valid index.
// With four levels, an empty page 2 and a coloured page 5 give 0.
int MagicCameraMechanics::first_coloured_page(const QJsonArray& levels) const {
  const ProgressStore& store = extras.app().progress();
  for (auto it = store.coloring_pages.cbegin(); it != store.coloring_pages.cend(); ++it)
    if (!it.value().empty() && it.key() >= 1 && it.key() <= levels.size()) return it.key();
  return 0;
}

void MagicCameraMechanics::toggle_frame() {
  if (frame) {
    // The corner pictures are the frame's children and go with it. The layout comes afterwards,
    // because places the corners made costly may now be the better ones.
    delete frame.data();
    page_number = 0;
    if (inside) layout();
    frame_button->setProperty("state", "");
    return;
  }
  const QJsonArray levels = JsonFile::read(COLORING_LEVELS).object().value("levels").toArray();
  const int number = first_coloured_page(levels);
  // With no coloured page yet, the press changes nothing: this is checked before anything is
  // created or marked as selected.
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
  // If the page could not be drawn, the corners stay empty and the border still appears. All four
  // start at the origin and get their real places in layout_frame().
  for (size_t i = 0; i < corners.size(); ++i) {
    corners[i] =
        new Picture(frame, QString(), QRectF(0, 0, CORNER_PICTURE, CORNER_PICTURE), Picture::Mode::Fit);
    corners[i]->setObjectName(QStringLiteral("CameraFrameCorner_%1").arg(i));
    corners[i]->set_pixmap(picture);
  }
  page_number = number;
  frame_button->setProperty("state", "selected");
  // The corners must be in place before the help is laid out again, since covered() reads their
  // rectangles; in the other order it would weigh all four at the top left. Help that stands
  // beside the picture needs no new layout.
  layout_frame();
  if (inside) layout();
}
