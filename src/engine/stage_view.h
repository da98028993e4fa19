#pragma once

#include <QGraphicsView>
#include <QImage>
#include <QPointer>

class App;
class Screen;

class GlStageWindow;

// The app's one window: shows the current screen's scene with scene units = window units.
// Every 2D screen draws through the raster backing store, repainting only what changed, and
// no GL context exists. A screen that wants a GL surface (the 3D run) gets one while it is
// shown: a GL child window over the viewport that draws the screen's background and its
// items whole every frame. The window itself stays a raster window, so nothing is recreated
// and nothing goes blank when the run opens or closes. The offscreen platform and
// `--raster` never ask for GL.
class StageView : public QGraphicsView {
  Q_OBJECT

 public:
  explicit StageView(App& app);

  void show_screen(Screen* screen);
  // True while the current screen is repainted whole on every change.
  bool whole_window_updates() const { return viewportUpdateMode() == QGraphicsView::FullViewportUpdate; }
  // True while the GL surface is shown.
  bool on_gl() const { return gl_window != nullptr; }
  // Makes the GL surface's context current (false without one), for freeing GL objects.
  bool make_gl_current();
  void done_gl_current();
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
  void open_gl();
  void close_gl();
  void paint_gl(QPainter* painter);
  void paint_in_bands(QPaintEvent* event);

  // Fewer rows than Qt's raster engine shares out among its threads.
  static constexpr int BAND_ROWS = 90;
  // A repaint of most of the window (a new screen, a change over all of it) goes in one pass:
  // every band is a pass over the scene's items, and over a whole window of them those passes
  // cost more than the thread pool they avoid.
  static constexpr double WHOLE_SHARE = 0.75;
  bool most_of_the_window(const QRect& device_area) const;

  App& app;
  QPointer<Screen> screen;
  // GL may be used at all: a display is there and `--raster` was not asked for.
  bool gl_allowed = false;
  GlStageWindow* gl_window = nullptr;
  QWidget* gl_container = nullptr;
};
