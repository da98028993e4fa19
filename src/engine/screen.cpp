/*
 * Gives a screen its scene, sized to the window, and merges what the screen itself lets a child
 * drag with what its DragSource children offer.
 */
#include "engine/screen.h"

#include "engine/app.h"
#include "engine/stage_view.h"

Screen::Screen(App& app, const QString& name)
    : owner(app), screen_name(name), graphics_scene(new QGraphicsScene(this)) {
  // Without an index the scene has no item tree to update when items move; lookups go through the
  // items instead.
  graphics_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
  const QSizeF size = window_size();
  graphics_scene->setSceneRect(QRectF(QPointF(0, 0), size));
}

Screen::~Screen() = default;

QSizeF Screen::window_size() const { return owner.window_size(); }

// Takes the part after the last slash: "games/memory" gives "memory", and a name without a slash
// comes back whole.
QString Screen::voice_key() const { return screen_name.section('/', -1); }

QGraphicsObject* Screen::add_service_control(const ServiceControl& control) {
  return control_builder ? control_builder(*this, control) : nullptr;
}

QList<QGraphicsObject*> Screen::all_drag_items() const {
  QList<QGraphicsObject*> out = drag_items();
  for (QObject* child : children())
    if (const auto* source = dynamic_cast<const DragSource*>(child)) out += source->drag_items();
  return out;
}

QList<Screen::DropPlace> Screen::all_drop_places(QGraphicsObject* item) const {
  QList<DropPlace> out = drop_places(item);
  for (QObject* child : children())
    if (const auto* source = dynamic_cast<const DragSource*>(child)) out += source->drop_places(item);
  return out;
}
