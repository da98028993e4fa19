#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

#include "engine/screen.h"
#include "kit/box_style.h"

class Button;
class Label;
class Panel;
class Picture;
class Screen;
class StageItem;
class QGraphicsItem;
class QObject;

// The kit's builders: every builder adds the new element to `parent` (rect in the parent's
// units) and returns it.
class ForestUI {
 public:
  static inline const QColor INK{"#26483c"};
  static inline const QColor PAPER{"#fff8dd"};
  static inline const QColor GREEN{"#78a94f"};
  static constexpr QSizeF BASE{1672, 941};
  static constexpr double HOVER_LIGHTEN = 0.09;
  static constexpr double PRESS_DARKEN = 0.06;

  static BoxStyle style(const QColor& color, double radius = 28);
  static Label* label(QGraphicsItem* parent, const QString& text, const QRectF& rect, double font_size = 28,
                      const QColor& color = INK);
  static Button* button(QGraphicsItem* parent, const QString& text, const QRectF& rect,
                        std::function<void()> action, const QColor& color = GREEN, double font_size = 27);
  // A button that is only a drawn thing (a bush, a branch, a plank): its picture fills its
  // rect, without a box.
  static Button* prop_button(QGraphicsItem* parent, const QString& picture, const QRectF& rect,
                             std::function<void()> action);
  static Picture* picture(QGraphicsItem* parent, const QString& path, const QRectF& rect);
  static Panel* panel(QGraphicsItem* parent, const QRectF& rect, const QColor& color = PAPER);
  // The standard screen frame: a covering backdrop, the stage with the background stretched
  // on it, fitted now and at every change of the window's size.
  static StageItem* stage(Screen* owner, const QString& background);
  // The four looks of a kit button of one colour.
  static void apply_button_looks(Button* button, const QColor& color);

  static void speak(Screen* owner, const QString& text);
  // Takes every child off `parent` at once and deletes the objects after the current event,
  // so a press handler running in one of them (a page arrow, a choice) can finish.
  static void discard_children(QGraphicsItem* parent);
  // A control a service asks for, as a kit button on the screen's stage (nullptr without one).
  static QGraphicsObject* service_control(Screen& screen, const Screen::ServiceControl& control);
};
