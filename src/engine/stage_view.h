#pragma once

#include <QGraphicsView>
#include <QImage>
#include <QPointer>

class App;
class Screen;

// The app's one window: shows the current screen's scene with scene units = window units.
// Normal runs draw through an OpenGL viewport with 4x multisampling; the offscreen platform
// (tests) uses the raster viewport.
class StageView : public QGraphicsView {
  Q_OBJECT

 public:
  explicit StageView(App& app);

  void show_screen(Screen* screen);
  // Exactly what the window shows.
  QImage grab_window();
  void toggle_full_screen();

 signals:
  void frame_drawn();
  void window_resized(const QSizeF& size);
  void key_event(QKeyEvent* event);
  void focus_lost();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void drawBackground(QPainter* painter, const QRectF& rect) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;

 private:
  App& app;
  QPointer<Screen> screen;
  bool gl = false;
};
