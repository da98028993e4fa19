#include "engine/screen.h"

#include "engine/app.h"
#include "engine/stage_view.h"

Screen::Screen(App& app, const QString& name)
    : owner(app), screen_name(name), graphics_scene(new QGraphicsScene(this)) {
  graphics_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
  const QSizeF size = window_size();
  graphics_scene->setSceneRect(QRectF(QPointF(0, 0), size));
}

Screen::~Screen() = default;

QSizeF Screen::window_size() const { return owner.window_size(); }

QString Screen::voice_key() const { return screen_name.section('/', -1); }

QGraphicsObject* Screen::add_service_control(const ServiceControl& control) {
  return control_builder ? control_builder(*this, control) : nullptr;
}
