#pragma once

#include <QByteArray>
#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <vector>

// Values eased over time on the frame loop. Steps run one after another; after
// set_parallel() they run together until chain() starts the next group. Created by
// FrameLoop::tween(context) and owned by that context.
class Tween : public QObject {
  Q_OBJECT

 public:
  explicit Tween(QObject* owner);

  Tween& set_parallel(bool parallel = true);
  Tween& chain();
  // 0 loops forever; the default plays once.
  Tween& set_loops(int loops);

  // Eases a Qt property (double, int, QPointF, QSizeF, QRectF, QColor) from its value when
  // the step starts, or from `from` when given, to `to`.
  Tween& property(QObject* target, const QByteArray& name, const QVariant& to, double duration,
                  QEasingCurve curve = QEasingCurve::Linear);
  Tween& property_from(QObject* target, const QByteArray& name, const QVariant& from, const QVariant& to,
                       double duration, QEasingCurve curve = QEasingCurve::Linear);
  Tween& method(std::function<void(double)> apply, double from, double to, double duration,
                QEasingCurve curve = QEasingCurve::Linear);
  Tween& interval(double seconds);
  Tween& callback(std::function<void()> fn);

  void kill();
  bool is_running() const { return !dead; }

  // Called by the frame loop.
  void step(double dt);

  static QVariant interpolate(const QVariant& from, const QVariant& to, double t);

 signals:
  void finished();

 private:
  struct Step {
    QPointer<QObject> target;
    bool has_target = false;
    QByteArray name;
    QVariant from;
    bool fixed_from = false;
    QVariant to;
    std::function<void(double)> apply;
    std::function<void()> call;
    double duration = 0.0;
    QEasingCurve curve;
    double elapsed = 0.0;
    bool begun = false;
    bool done = false;
  };

  Tween& add(Step s);
  void restart();

  std::vector<std::vector<Step>> groups;
  bool parallel = false;
  bool open_group = false;
  size_t current = 0;
  int loops = 1;
  int loops_done = 0;
  bool dead = false;
};
