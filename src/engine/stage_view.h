#pragma once

#include <QGraphicsView>
#include <QImage>
#include <QPointer>

class App;
class Screen;

// The app's one window: shows the current screen's scene with scene units = window units.
// Normal runs draw through an OpenGL viewport with 4x multisampling; the offscreen platform
// (tests) uses the raster viewport. Only what changed is repainted, except on a screen that
// draws its own background under the items (the 3D view), which is repainted whole.
class StageView : public QGraphicsView {
  Q_OBJECT

 public:
  explicit StageView(App& app);

  void show_screen(Screen* screen);
  // True while the current screen is repainted whole on every change.
  bool whole_window_updates() const { return viewportUpdateMode() == QGraphicsView::FullViewportUpdate; }
  // Exactly what the window shows.
  QImage grab_window();
  void toggle_full_screen();

 signals:
  // A frame of the current screen was drawn.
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
