#include "engine/stage_view.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QOpenGLWidget>
#include <QPainter>
#include <QPicture>
#include <QScreen>
#include <QWindow>

#include "engine/app.h"
#include "engine/screen.h"

StageView::StageView(App& owner) : app(owner) {
  gl = QGuiApplication::platformName() != "offscreen" && !owner.args().has("--raster");
  if (gl) {
    auto* viewport = new QOpenGLWidget;
    // Without partial updates grab() returns only the clear colour.
    viewport->setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    setViewport(viewport);
  }
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
  setBackgroundBrush(QColor("#f3efd8"));
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setWindowTitle("Зельворы");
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
  screen = next;
  setViewportUpdateMode(next && draws_own_background(next) ? QGraphicsView::FullViewportUpdate
                                                           : QGraphicsView::MinimalViewportUpdate);
  setScene(next ? next->scene() : nullptr);
  if (next) next->scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(viewport()->size())));
}

void StageView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  const QSizeF size(viewport()->size());
  if (screen) {
    screen->scene()->setSceneRect(QRectF(QPointF(0, 0), size));
    screen->resized(size);
  }
  emit window_resized(size);
}

void StageView::paintEvent(QPaintEvent* event) {
  QGraphicsView::paintEvent(event);
  // The GL viewport paints once while the window is first shown, before any screen exists;
  // that empty frame is no frame of the app.
  if (screen) emit frame_drawn();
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
  if (gl) {
    // The GL viewport only grabs reliably through the screen.
    if (QScreen* s = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen()) {
      const QImage image = s->grabWindow(winId()).toImage();
      if (!image.isNull()) return image;
    }
  }
  return viewport()->grab().toImage();
}
