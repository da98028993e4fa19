#include "engine/stage_view.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <algorithm>

#include "engine/app.h"
#include "engine/gl_stage_window.h"
#include "engine/gl_surface_format.h"
#include "engine/screen.h"

StageView::StageView(App& owner) : app(owner) {
  gl_allowed = QGuiApplication::platformName() != "offscreen" && !owner.args().has("--raster");
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
  setBackgroundBrush(QColor("#f3efd8"));
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setWindowTitle(tr("Зельворы"));
}

namespace {
// A screen that draws under its items, probed by recording one call into a picture: such a
// view (the 3D forest) renders the whole window, so a partial repaint would wipe the items
// outside the changed part.
bool draws_own_background(Screen* screen) {
  QPicture empty, probe;
  { QPainter painter(&empty); }
  {
    QPainter painter(&probe);
    screen->draw_background(&painter, QRectF(0, 0, 1, 1));
  }
  return probe.size() != empty.size();
}
}  // namespace

void StageView::show_screen(Screen* next) {
  // Between two screens the GL surface stays: the screen going away frees its GL objects
  // while the context still exists.
  const bool wants_gl = next && gl_allowed && next->wants_gl_surface();
  // Laid over the old picture first: until its first frame is drawn the window shows what
  // it showed, never a raster frame of the 3D screen.
  if (wants_gl && !gl_window) open_gl();
  screen = next;
  setViewportUpdateMode(next && draws_own_background(next) ? QGraphicsView::FullViewportUpdate
                                                           : QGraphicsView::MinimalViewportUpdate);
  setScene(next ? next->scene() : nullptr);
  if (next) next->scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(viewport()->size())));
  if (next && !wants_gl && gl_window) close_gl();
}

void StageView::open_gl() {
  // Asked once, when the first GL surface is needed, so that 2D screens never make a context:
  // a software rasteriser draws without multisampling.
  GlSurfaceFormat::fit_to_renderer();
  gl_window = new GlStageWindow([this](QPainter* painter) { paint_gl(painter); });
  gl_container = QWidget::createWindowContainer(gl_window, viewport());
  // Only the container gets a native window: the view and the window stay raster.
  gl_container->setAttribute(Qt::WA_DontCreateNativeAncestors);
  gl_container->setAttribute(Qt::WA_TransparentForMouseEvents);
  gl_container->setFocusPolicy(Qt::NoFocus);
  gl_container->setGeometry(viewport()->rect());
  gl_container->show();
}

void StageView::close_gl() {
  // The raster picture of the next screen is ready under the surface before it goes, so the
  // window shows the next screen at once.
  gl_window = nullptr;
  viewport()->repaint();
  delete gl_container;  // and with it the GL window and its context
  gl_container = nullptr;
}

bool StageView::make_gl_current() {
  if (!gl_window || !gl_window->context()) return false;
  gl_window->makeCurrent();
  return true;
}

void StageView::done_gl_current() {
  if (gl_window) gl_window->doneCurrent();
}

void StageView::paint_gl(QPainter* painter) {
  if (!screen) return;
  painter->setRenderHints(renderHints());
  const QRectF area(QPointF(0, 0), QSizeF(viewport()->size()));
  painter->fillRect(area, backgroundBrush());
  screen->draw_background(painter, area);
  screen->scene()->render(painter, area, area, Qt::IgnoreAspectRatio);
  emit frame_drawn();
}

void StageView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  if (gl_container) gl_container->setGeometry(viewport()->rect());
  const QSizeF size(viewport()->size());
  if (screen) {
    screen->scene()->setSceneRect(QRectF(QPointF(0, 0), size));
    screen->resized(size);
  }
  emit window_resized(size);
}

void StageView::paintEvent(QPaintEvent* event) {
  // Under the GL surface the raster picture is hidden: the surface draws the frame instead.
  if (gl_window) {
    gl_window->update();
    return;
  }
  paint_in_bands(event);
  // The window may paint once while it is first shown, before any screen exists; that empty
  // frame is no frame of the app.
  if (screen) emit frame_drawn();
}

bool StageView::most_of_the_window(const QRect& device_area) const {
  const QSizeF window = QSizeF(viewport()->size()) * viewport()->devicePixelRatioF();
  return double(device_area.width()) * device_area.height() >= WHOLE_SHARE * window.width() * window.height();
}

void StageView::paint_in_bands(QPaintEvent* event) {
  // Qt's raster engine hands a fill of more than about a hundred rows to its thread pool in
  // parts and waits for them: for the small moving parts of a 2D screen, waking the threads
  // costs more than the filling, and even a whole new screen costs less CPU without them.
  // So every repaint is drawn as bands of fewer rows, each clipped to one rectangle (which
  // also keeps plain picture copies on their direct path).
  // While it paints, the viewport draws through the engine of the window's backing store.
  QPaintEngine* engine = nullptr;
  {
    QPainter probe(viewport());
    engine = probe.paintEngine();
  }
  const QRegion exposed = event->region();
  const QRect area = exposed.boundingRect();
  // The engine's clip is in device pixels, offset to where the viewport sits in the window.
  const QRegion device_clip = engine ? engine->systemClip() : QRegion();
  if (device_clip.isEmpty() || whole_window_updates() || most_of_the_window(device_clip.boundingRect())) {
    QGraphicsView::paintEvent(event);
    return;
  }
  const QRect device_area = device_clip.boundingRect();
  const double ratio = viewport()->devicePixelRatioF();
  const QPoint offset = device_area.topLeft() - (QPointF(area.topLeft()) * ratio).toPoint();
  // One pass a band over all that changed: a region of many small parts is drawn in as few
  // passes over the scene as its height needs, not one pass for each part.
  for (int top = device_area.top(); top <= device_area.bottom(); top += BAND_ROWS) {
    const QRect band(device_area.left(), top, device_area.width(), std::min(BAND_ROWS, device_area.bottom() + 1 - top));
    const QRegion piece_clip = device_clip.intersected(band);
    if (piece_clip.isEmpty()) continue;
    engine->setSystemClip(piece_clip);
    const QRect shown = piece_clip.boundingRect().translated(-offset);
    QPaintEvent piece(QRectF(QPointF(shown.topLeft()) / ratio, QSizeF(shown.size()) / ratio).toAlignedRect());
    QGraphicsView::paintEvent(&piece);
  }
  engine->setSystemClip(device_clip);
}

void StageView::drawBackground(QPainter* painter, const QRectF& rect) {
  QGraphicsView::drawBackground(painter, rect);
  if (screen) screen->draw_background(painter, rect);
}

void StageView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F11 && !event->isAutoRepeat()) {
    toggle_full_screen();
    return;
  }
  emit key_event(event);
}

void StageView::keyReleaseEvent(QKeyEvent* event) {
  // Android closes the app on a back release nobody accepts; the navigator has already acted
  // on the press, and only the title screen quits.
  if (event->key() == Qt::Key_Back) {
    event->accept();
    return;
  }
  QGraphicsView::keyReleaseEvent(event);
}

void StageView::focusOutEvent(QFocusEvent* event) {
  QGraphicsView::focusOutEvent(event);
  emit focus_lost();
}

bool StageView::event(QEvent* event) {
  // Android delivers its back gesture as a close request of the window.
  if (event->type() == QEvent::Close && app.is_mobile()) {
    event->ignore();
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    emit key_event(&back);
    return true;
  }
  return QGraphicsView::event(event);
}

void StageView::toggle_full_screen() {
  if (isFullScreen())
    showNormal();
  else
    showFullScreen();
}

QImage StageView::grab_window() {
  if (gl_window) return gl_window->grabFramebuffer();
  return viewport()->grab().toImage();
}
