#pragma once
// What "✨ Оживить" opens over the coloring book: a full-stage scene where the painted
// animal moves. It takes every touch while open, runs its animation every frame from the
// time it was opened (or since "Ещё раз"), and closes with its button or the back key,
// sending `closed` exactly once before it goes.

#include <QGraphicsObject>
#include <QPointer>
#include <QRectF>

class App;
class Button;
class Panel;

class ColoringLifeOverlay : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(double time READ time)

 public:
  static constexpr QSizeF STAGE_SIZE{1672, 941};
  // The caption's paper at the bottom, and the corner beside it kept free for the journey's
  // "Продолжить историю ›".
  static constexpr QRectF CAPTION_RECT{236, 800, 1000, 96};
  static constexpr QRectF STORY_BUTTON_RECT{1256, 805, 396, 86};
  static constexpr const char* BACK_TEXT = QT_TR_NOOP("‹ К рисунку");
  static constexpr const char* AGAIN_TEXT = QT_TR_NOOP("Ещё раз");

  ColoringLifeOverlay(App& app, QGraphicsItem* stage);

  double time() const { return elapsed; }
  // Starts the animation over.
  void restart();
  // Sends `closed`, then removes the overlay; a second call does nothing.
  void _close();
  bool closing() const { return is_closing; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 signals:
  void closed();

 protected:
  // The background, the header with its title and the two buttons; `extra` is the third
  // button's text and action, if any.
  void build_frame(const QString& background, const QString& title);
  Button* add_header_button(const QString& name, const QString& text, const QRectF& rect, const QColor& color,
                            std::function<void()> action);
  virtual void animate(double t) = 0;
  App& app() const { return owner; }

  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  App& owner;
  double elapsed = 0;
  bool is_closing = false;
};
