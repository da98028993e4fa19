#pragma once
// The motions every game shares, named once, with the durations a child is used to:
//   pop        - a right answer: grows with an overshoot, settles a little bigger while a
//                "flash" property (where the target has one) glows and fades;
//   shake      - a wrong answer: a small left-right-back around its home;
//   glide_back - a dragged piece that did not fit eases back to where it came from;
//   fly_to     - a piece travels to a place (a found item to its badge, a card to a pile);
//   pulse      - a property breathes between two values until the tween is killed
//                (a halo while the help is on).
// Each recipe names its tween after itself and first kills the same recipe still running
// on that target, so a second shake never fights the first. Tweens are owned by the
// target and die with it.
//
// Use:
//   TweenRecipes::shake(app().loop(), button, button->home());
//   TweenRecipes::pop(app().loop(), button);                  // search's found animal
//   TweenRecipes::fly_to(app().loop(), piece, slot_centre, 0.4, /*scale=*/0.6);
//   Tween* breathing = TweenRecipes::pulse(app().loop(), button, "halo", 0.4, 1.0, 1.2);
//   breathing->kill();                                         // or TweenRecipes::stop(button, "pulse")

#include <QByteArray>
#include <QEasingCurve>
#include <QPointF>

class FrameLoop;
class QObject;
class Tween;

namespace TweenRecipes {

struct Pop {
  double peak = 1.17;  // scale at the top of the pop
  double grow_seconds = 0.34;
  double settle = 1.08;  // the scale it keeps
  double settle_seconds = 0.18;
  double flash_fade_seconds = 0.35;
  bool flash = true;  // drive the target's "flash" property (0 -> 1 -> 0), when it has one
};

struct Shake {
  double distance = 10;
  double step_seconds = 0.08;
};

inline constexpr double GLIDE_BACK_SECONDS = 0.28;
inline constexpr double FLY_SECONDS = 0.45;

Tween* pop(FrameLoop& loop, QObject* target, const Pop& pop = {});
Tween* shake(FrameLoop& loop, QObject* target, QPointF home, const Shake& shake = {});
Tween* glide_back(FrameLoop& loop, QObject* target, QPointF home, double seconds = GLIDE_BACK_SECONDS);
// `scale` < 0 keeps the target's scale.
Tween* fly_to(FrameLoop& loop, QObject* target, QPointF destination, double seconds = FLY_SECONDS,
              double scale = -1, QEasingCurve curve = QEasingCurve::InOutQuad);
// One breath is `period` seconds: low -> high -> low, eased, forever.
Tween* pulse(FrameLoop& loop, QObject* target, const QByteArray& property, double low, double high,
             double period);

// Kills the recipe `name` ("pop", "shake", "glide_back", "fly_to", "pulse") running on the target.
void stop(QObject* target, const char* name);
// Whether the recipe `name` is still running on the target.
bool running(QObject* target, const char* name);

}  // namespace TweenRecipes
