/*
 * Builds the kit's labels, buttons, panels and pictures in one common look, and the frame a screen
 * puts them in. The builders keep no state: they create an element under the given parent, style
 * it and hand it back. Box colours start from style(), and service_control() goes through
 * button(), so a change there reaches both. stage() also stays connected to the view, refitting
 * its items when the window changes size.
 */
#include "kit/forest_ui.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/screen.h"
#include "engine/stage_view.h"
#include "kit/button.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/stage_item.h"
#include "services/ui_layout.h"
#include "services/voice_manager.h"

BoxStyle ForestUI::style(const QColor& color, double radius) {
  BoxStyle s;
  s.fill = color;
  s.radius = radius;
  return s;
}

Label* ForestUI::label(QGraphicsItem* parent, const QString& text, const QRectF& rect, double font_size,
                       const QColor& color) {
  auto* l = new Label(parent, text, rect);
  l->set_font(GameFont::standard(font_size));
  l->set_color(color);
  return l;
}

void ForestUI::apply_button_looks(Button* b, const QColor& color) {
  b->set_styles(style(color), style(BoxStyle::mixed(color, Qt::white, HOVER_LIGHTEN)),
                style(BoxStyle::mixed(color, Qt::black, PRESS_DARKEN)), style(QColor("#dedfc8")));
  b->set_text_colors(INK, QColor("#82917c"));
}

Button* ForestUI::button(QGraphicsItem* parent, const QString& text, const QRectF& rect,
                         std::function<void()> action, const QColor& color, double font_size) {
  auto* b = new Button(parent, text, rect);
  apply_button_looks(b, color);
  b->set_font(GameFont::standard(font_size));
  b->set_action(std::move(action));
  return b;
}

Button* ForestUI::prop_button(QGraphicsItem* parent, const QString& picture, const QRectF& rect,
                              std::function<void()> action) {
  auto* b = new Button(parent, QString(), rect);
  // With an empty text and no box, the picture is all that shows.
  b->set_boxed(false);
  b->set_picture(picture);
  b->set_action(std::move(action));
  return b;
}

Picture* ForestUI::picture(QGraphicsItem* parent, const QString& path, const QRectF& rect) {
  return new Picture(parent, path, rect, Picture::Mode::Fit);
}

Panel* ForestUI::panel(QGraphicsItem* parent, const QRectF& rect, const QColor& color) {
  return new Panel(parent, rect, style(color));
}

StageItem* ForestUI::stage(Screen* owner, const QString& background) {
  App& app = owner->app();
  // The background is used twice: this copy is in window units and covers the whole window, while
  // the one on the stage is stretched to BASE and scales with it. The backdrop enters the scene
  // first, so at equal z values the stage lies above it.
  auto* backdrop =
      new Picture(nullptr, background, QRectF(QPointF(0, 0), owner->window_size()), Picture::Mode::Cover);
  backdrop->setObjectName("Backdrop");
  owner->scene()->addItem(backdrop);
  auto* stage = new StageItem(BASE);
  stage->setObjectName("Stage");
  owner->scene()->addItem(stage);
  auto* stretched = new Picture(stage, background, QRectF(QPointF(0, 0), BASE), Picture::Mode::Stretch);
  stretched->setObjectName("StageBackground");

  // The backdrop and the stage are separate top-level items, so one may be deleted before the
  // other. The guarded pointers let a later resize skip whichever is gone.
  const QPointer<Picture> cover(backdrop);
  const QPointer<StageItem> fitted(stage);
  auto fit = [&app, cover, fitted](const QSizeF& window) {
    if (cover) cover->set_rect(QRectF(QPointF(0, 0), window));
    if (fitted) app.layout().fit_stage(fitted, BASE, window);
  };
  // Using the stage as the context ends the connection when the stage is deleted. Without a view,
  // the stage is fitted once, by the call below.
  if (app.view()) QObject::connect(app.view(), &StageView::window_resized, stage, fit);
  fit(owner->window_size());
  return stage;
}

void ForestUI::speak(Screen* owner, const QString& text) { owner->app().voice().say(owner, text); }

QGraphicsObject* ForestUI::service_control(Screen& screen, const Screen::ServiceControl& control) {
  QGraphicsObject* stage = screen.stage();
  if (!stage) return nullptr;
  Button* button = ForestUI::button(stage, control.text, control.rect, control.pressed,
                                    control.color.isValid() ? control.color : GREEN, control.font_size);
  button->setObjectName(control.name);
  if (!control.tooltip.isEmpty()) button->setToolTip(control.tooltip);
  if (control.on_top) {
    // Starts at 0, so the button gets at least 1 even when its siblings lie lower. With siblings
    // at 0 and 5 it gets 6. Siblings added or raised later are not taken into account.
    double top = 0;
    for (const QGraphicsItem* item : stage->childItems())
      if (item != button) top = std::max(top, item->zValue());
    button->setZValue(top + 1);
  }
  return button;
}

void ForestUI::discard_children(QGraphicsItem* parent) {
  if (!parent) return;
  // childItems() returns a list of its own, so detaching children inside the loop does not disturb
  // the iteration.
  for (QGraphicsItem* child : parent->childItems()) {
    if (auto* object = dynamic_cast<QGraphicsObject*>(child)) {
      // Clearing the parent alone would leave the object in the scene as a top-level item, still
      // visible until its deletion, so it is also removed from the scene.
      object->setParentItem(nullptr);
      if (object->scene()) object->scene()->removeItem(object);
      object->deleteLater();
    } else {
      // Plain graphics items are not QObjects and have no deleteLater(), so they go at once. Code
      // running inside such an item must not call this on its parent.
      delete child;
    }
  }
}
