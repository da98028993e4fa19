/*
 * Plays a text script against the running app by sending synthetic touches and keys to its real
 * view. next() finds the following line with a command and run() carries it out; a command that
 * succeeds queues next() on the frame loop instead of calling it, so the app gets a frame to react
 * in between. A press takes a longer path: find the control, have its scrolling holders reveal it,
 * check what lies under the finger, then touch. A script ends in fail() or finish(), which share
 * the done flag so that only the first of them prints and quits.
 */
#include "app/qa_script.h"

#include <QFile>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QMetaObject>
#include <QPointingDevice>
#include <QTest>
#include <cstdio>

#include "engine/app.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "engine/window_capture.h"
#include "kit/pressable.h"
#include "services/app_navigator.h"

namespace {
enum TouchKind { PRESS, MOVE, RELEASE };

QRectF control_rect(QGraphicsItem* item) { return Pressable::rect(item); }
bool is_locked(const QGraphicsObject* object) { return Pressable::is_locked(object); }
QString name_of(QGraphicsItem* item) { return Pressable::name_of(item); }

// A press that never settles is a fault of the row, not a reason to hang the script.
constexpr int MOST_ASKS = 20;

// Builds the record of one item and recurses into its children. Plain items among the children are
// dropped together with all that hangs below them.
QJsonObject dump_item(QGraphicsItem* item, QGraphicsObject* stage) {
  QJsonObject out;
  auto* object = item->toGraphicsObject();
  out["name"] = object ? object->objectName() : QString();
  out["class"] = object ? QString(object->metaObject()->className()) : QString("QGraphicsItem");
  if (object) {
    // A property the object lacks gives an invalid variant and its key is left out, while one that
    // exists but is empty is still written.
    const QVariant text = object->property("text");
    if (text.isValid()) out["text"] = text.toString();
    const QVariant state = object->property("state");
    if (state.isValid()) out["state"] = state.toString();
    const QString picture = object->property("picture").toString();
    if (!picture.isEmpty()) out["picture"] = picture;
  }
  out["visible"] = item->isVisible();
  out["enabled"] = item->isEnabled();
  // Whether a finger that lands on the item stops there (a control, a card that blocks what
  // lies under it) or goes through (a label, a picture).
  out["presses"] = bool(item->acceptedMouseButtons() & Qt::LeftButton);
  out["opacity"] = item->opacity();
  // Goes by way of the scene into stage coordinates, the same ones tap and drag take, so numbers
  // from a dump can be used in a script. A rotated item gives its bounding rectangle.
  QRectF rect = item->mapRectToScene(control_rect(item));
  if (stage) rect = stage->mapRectFromScene(rect);
  out["rect"] = QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()};
  QJsonArray children;
  for (QGraphicsItem* child : item->childItems())
    if (child->toGraphicsObject()) children.append(dump_item(child, stage));
  out["children"] = children;
  return out;
}
}  // namespace

QaScript::QaScript(App& owner, const QString& path) : app(owner) {
  QFile file(path);
  if (file.open(QIODevice::ReadOnly))
    lines = QString::fromUtf8(file.readAll()).split('\n');
  else
    unreadable = path;
  // Made once and shared by each touch(), so that a press, its moves and its release come from the
  // same device.
  device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
}

void QaScript::start() {
  if (!unreadable.isEmpty()) return fail("cannot open " + unreadable);
  next();
}

void QaScript::next() {
  if (done || app.quitting()) return;
  while (line_index < lines.size()) {
    // The line is cut at its first #, wherever that stands, so no name or path in a command can
    // contain one.
    const QString line = lines[line_index].section('#', 0, 0).trimmed();
    // Advanced before run(), so in a failure message it is already the number counted from 1: a
    // fault in lines[0] prints line=1.
    ++line_index;
    if (line.isEmpty()) continue;
    run(line);
    return;
  }
  finish();
}

void QaScript::fail(const QString& reason) {
  if (done) return;
  // Set before quitting, so that a step still queued on the frame loop returns without doing
  // anything.
  done = true;
  std::printf("QA_SCRIPT_FAILED line=%d reason=%s\n", line_index, qPrintable(reason));
  std::fflush(stdout);
  app.quit(3);
}

void QaScript::finish() {
  if (done) return;
  done = true;
  std::printf("QA_SCRIPT_DONE\n");
  std::fflush(stdout);
  app.quit(0);
}

QGraphicsObject* QaScript::find_control(App& app, const QString& name) {
  Screen* screen = app.host().current();
  if (!screen) return nullptr;
  // The scene lists its topmost items first, so when several controls share the name the uppermost
  // usable one wins.
  for (QGraphicsItem* item : screen->scene()->items()) {
    QGraphicsObject* object = item->toGraphicsObject();
    if (object && object->objectName() == name && object->isVisible() && object->isEnabled()) return object;
  }
  return nullptr;
}

QString QaScript::why_not_pressable(App& app, const QString& name) {
  Screen* screen = app.host().current();
  QString reason = "no visible enabled control " + name;
  if (!screen) return reason;
  // Call this only after find_control() found nothing or a locked control: a match that is neither
  // locked nor disabled is reported as hidden without a look at its visibility. That reason is
  // provisional, and a locked or disabled namesake further down replaces it.
  for (QGraphicsItem* item : screen->scene()->items()) {
    QGraphicsObject* object = item->toGraphicsObject();
    if (!object || object->objectName() != name) continue;
    if (is_locked(object)) return "control " + name + " is locked";
    if (!object->isEnabled()) return "control " + name + " is disabled";
    reason = "control " + name + " is hidden";
  }
  return reason;
}

QGraphicsObject* QaScript::control_under_finger(App& app, QGraphicsObject* control) {
  return Pressable::under_finger(app.view(), control);
}

QJsonObject QaScript::dump_screen(App& app) {
  QJsonObject out;
  Screen* screen = app.host().current();
  out["screen"] = screen ? screen->name() : QString();
  QJsonArray items;
  if (screen) {
    QGraphicsObject* stage = screen->stage();
    // Bottom to top, so a later entry is stacked over an earlier one. Only items without a parent
    // are taken here, because dump_item() reaches the others through their parents.
    const auto all = screen->scene()->items(Qt::AscendingOrder);
    for (QGraphicsItem* item : all)
      if (!item->parentItem() && item->toGraphicsObject()) items.append(dump_item(item, stage));
  }
  out["items"] = items;
  return out;
}

// The result is in scene coordinates; touch() makes the last step to viewport pixels. Without a
// screen or a stage the position passes through unchanged.
QPointF QaScript::stage_to_window(const QPointF& stage_pos) const {
  Screen* screen = app.host().current();
  QGraphicsObject* stage = screen ? screen->stage() : nullptr;
  return stage ? stage->mapToScene(stage_pos) : stage_pos;
}

void QaScript::touch(int kind, const QPointF& window_pos) {
  StageView* view = app.view();
  if (!view) return;
  const QPoint p = view->mapFromScene(window_pos);
  QWidget* target = view->viewport();
  // QTest sends the event when the temporary sequence dies at the end of the statement, so it has
  // been delivered before touch() returns. The point number 0 ties a press to its moves and its
  // release.
  if (kind == PRESS)
    QTest::touchEvent(target, device).press(0, p, target);
  else if (kind == MOVE)
    QTest::touchEvent(target, device).move(0, p, target);
  else
    QTest::touchEvent(target, device).release(0, p, target);
}

void QaScript::drag_step(QPointF from, QPointF to, int step, int steps) {
  if (done) return;
  // Step 3 of 9 lies a third of the way along. In the last step t is 1, so the finger reaches the
  // end point before it is released there, both in the same frame.
  const double t = double(step) / steps;
  touch(MOVE, from + (to - from) * t);
  if (step < steps) {
    app.loop().after(DRAG_STEP, this, [=, this] { drag_step(from, to, step + 1, steps); });
    return;
  }
  touch(RELEASE, to);
  app.loop().after(0, this, [this] { next(); });
}

// Works through holders as a queue and calls itself again from the frame loop while one is still
// gliding. Frames pass between the calls, so the control and the holders are kept as QPointer and
// checked again each time.
void QaScript::reveal_and_press(QPointer<QGraphicsObject> control, QList<QPointer<QGraphicsObject>> holders,
                                int asks) {
  if (done || app.quitting()) return;
  if (!control) return fail("the control went away while it was brought into view");
  while (!holders.isEmpty()) {
    QGraphicsObject* holder = holders.first();
    if (!holder) {
      holders.removeFirst();
      continue;
    }
    double seconds = 0.0;
    // Called by name, so a holder needs no common base class. If the call cannot be made, seconds
    // stays 0 and the holder is dropped as one that has nothing to move.
    QMetaObject::invokeMethod(holder, "ensure_visible", Qt::DirectConnection, Q_RETURN_ARG(double, seconds),
                              Q_ARG(QGraphicsObject*, control.data()));
    if (seconds <= 0) {
      holders.removeFirst();
      // The count belongs to one holder; the next one starts with its full number of asks.
      asks = 0;
      continue;
    }
    // asks starts at 0, so a holder may answer with a glide 20 times and the 21st such answer
    // fails the script.
    if (asks >= MOST_ASKS)
      return fail(
          QString("%1 never stood still with %2 in view").arg(name_of(holder), control->objectName()));
    // Ask again once the glide should be over: it answers 0 when it stands still.
    app.loop().after(seconds + DRAG_STEP, this, [=, this] { reveal_and_press(control, holders, asks + 1); });
    return;
  }
  press_now(control);
}

void QaScript::press_now(QGraphicsObject* control) {
  const QString name = control->objectName();
  QGraphicsObject* under = control_under_finger(app, control);
  if (!under) return fail("control " + name + " is out of sight where a finger would press it");
  if (under != control) return fail("press " + name + " would land on " + name_of(under));
  const QPointF hit = control->mapToScene(control_rect(control).center());
  // The app's handlers run inside these two calls and may delete the control, so it is not used
  // after them.
  touch(PRESS, hit);
  touch(RELEASE, hit);
  app.loop().after(0, this, [this] { next(); });
}

void QaScript::run(const QString& line) {
  const QStringList words = line.split(' ', Qt::SkipEmptyParts);
  // next() passes on no blank line, so there is a first word.
  const QString command = words[0];
  // A missing word clears ok just as a malformed number does, so both end in the same message of
  // the command.
  const auto number = [&](int i, bool* ok) {
    return i < words.size() ? words[i].toDouble(ok) : (*ok = false, 0.0);
  };
  const auto proceed = [this] { app.loop().after(0, this, [this] { next(); }); };

  if (command == "wait") {
    bool ok = false;
    const double seconds = number(1, &ok);
    if (!ok || seconds < 0) return fail("wait needs seconds");
    app.loop().after(seconds, this, [this] { next(); });
  } else if (command == "press") {
    if (words.size() < 2) return fail("press needs a name");
    QGraphicsObject* control = find_control(app, words[1]);
    if (!control || is_locked(control)) return fail(why_not_pressable(app, words[1]));
    // Weak pointers, because a holder may be deleted during the frames that a glide takes.
    QList<QPointer<QGraphicsObject>> holders;
    for (QGraphicsObject* holder : Pressable::holders(control)) holders << holder;
    reveal_and_press(control, holders, 0);
  } else if (command == "tap") {
    bool ok_x = false, ok_y = false;
    const QPointF p(number(1, &ok_x), number(2, &ok_y));
    if (!ok_x || !ok_y) return fail("tap needs X Y");
    const QPointF w = stage_to_window(p);
    touch(PRESS, w);
    touch(RELEASE, w);
    proceed();
  } else if (command == "drag") {
    // The last flag starts as true because the duration is optional and is parsed only when a
    // sixth word is there.
    bool ok[5] = {false, false, false, false, true};
    const QPointF a(number(1, &ok[0]), number(2, &ok[1]));
    const QPointF b(number(3, &ok[2]), number(4, &ok[3]));
    double seconds = DRAG_SECONDS;
    if (words.size() > 5) seconds = number(5, &ok[4]);
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || !ok[4]) return fail("drag needs X1 Y1 X2 Y2 [S]");
    const QPointF from = stage_to_window(a), to = stage_to_window(b);
    touch(PRESS, from);
    // The default 0.3 seconds at 1/30 per step gives 9 moves. At least one is needed, since
    // drag_step() divides by this count; a duration of 0 still sends one move before the release.
    const int steps = std::max(1, int(seconds / DRAG_STEP));
    app.loop().after(DRAG_STEP, this, [=, this] { drag_step(from, to, 1, steps); });
  } else if (command == "key") {
    if (words.size() < 2) return fail("key needs a name");
    int key = 0;
    if (words[1] == "Back")
      key = Qt::Key_Back;
    else if (words[1] == "Escape")
      key = Qt::Key_Escape;
    else {
      const QKeySequence seq = QKeySequence::fromString(words[1]);
      // Only the key of the first combination is kept and its modifiers are dropped: Ctrl+A is
      // sent as A.
      key = seq.isEmpty() ? 0 : seq[0].key();
    }
    if (!key) return fail("unknown key " + words[1]);
    if (app.view()) QTest::keyClick(app.view(), Qt::Key(key));
    proceed();
  } else if (command == "back") {
    app.navigator()._go_back();
    proceed();
  } else if (command == "capture") {
    if (words.size() < 2) return fail("capture needs a path");
    // Joined again so that a path may contain spaces; a run of several spaces comes back as one.
    const QString path = words.mid(1).join(' ');
    // repaint() paints before it returns, so changes still waiting for a paint are on the viewport
    // when the capture is taken.
    if (app.view()) app.view()->viewport()->repaint();
    const int code = WindowCapture::save_now(app, path);
    std::printf("CAPTURE_RESULT=%d PATH=%s\n", code, qPrintable(path));
    std::fflush(stdout);
    if (code != 0) return fail("capture failed");
    proceed();
  } else if (command == "dump") {
    if (words.size() < 2) return fail("dump needs a path");
    // Closed at the end of this block, before the queued next line runs, so the dump is complete
    // by then.
    QFile file(words.mid(1).join(' '));
    if (!file.open(QIODevice::WriteOnly)) return fail("cannot write " + file.fileName());
    file.write(QJsonDocument(dump_screen(app)).toJson());
    proceed();
  } else if (command == "expect-screen") {
    if (words.size() < 2) return fail("expect-screen needs a name");
    if (app.host().current_name() != words[1])
      return fail(QString("screen is %1, not %2").arg(app.host().current_name(), words[1]));
    proceed();
  } else if (command == "mark") {
    // A landmark in the output, so a run's lines can be told apart step by step.
    if (words.size() < 2) return fail("mark needs a name");
    std::printf("QA_MARK %s\n", qPrintable(words.mid(1).join(' ')));
    std::fflush(stdout);
    proceed();
  } else if (command == "quit") {
    // Nothing is queued here, so lines after quit are not run.
    finish();
  } else {
    fail("unknown command " + command);
  }
}
