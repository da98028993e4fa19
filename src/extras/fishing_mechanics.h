#pragma once
// The journey's mechanics on fishing (host key "fishing"):
// - a switch between catching by tapping a fish ("Ловить нажатием") and leading the hook
//   ("Вести крючок"), kept in the journey's `fishing_drag`; each press saves the journey
//   and reloads the level with its task spoken;
// - wider swimming: every visible, enabled fish swims around the place it stood when the
//   extension came, after the host's own motion, so this motion is the one seen;
// - in the hook mode a finger or the left mouse button in the water band (stage y 365 to
//   790) leads the line's end, and a release there catches the first visible, enabled fish
//   (in the host's order) whose centre is within 95 units. Events in the band are used up,
//   so fish are not tapped in this mode; everything outside the band passes on.
// Nothing moves and nothing is caught while the host is busy (a catch, a shake, the card).

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>

#include "extras/activity_mechanics.h"

class Button;
class FishingScreen;

class FishingMechanics : public ActivityMechanics {
  Q_DECLARE_TR_FUNCTIONS(FishingMechanics)

 public:
  static inline const QString HOOK_PICTURE = "assets/ui/hook.png";
  static inline const QString TAP_PICTURE = "assets/ui/tap.png";
  static constexpr const char* HOOK_TEXT = QT_TR_NOOP("Вести крючок");
  static constexpr const char* TAP_TEXT = QT_TR_NOOP("Ловить нажатием");
  // The status line of a level opened in the hook mode.
  static constexpr const char* HOOK_STATUS = QT_TR_NOOP("Веди крючок к подходящей рыбке");
  static constexpr double BAND_TOP = 365;
  static constexpr double BAND_BOTTOM = 790;
  static constexpr double CATCH_RADIUS = 95;
  static constexpr double SWIM_X = 45;
  static constexpr double SWIM_Y = 10;
  static constexpr double SWIM_X_RATE = 0.45;
  static constexpr double SWIM_Y_RATE = 0.8;
  // Beside the status line at the bottom, clear of the water band.
  static constexpr QRectF SWITCH_RECT{1348, 846, 306, 76};
  static constexpr double SWITCH_FONT = 25;

  explicit FishingMechanics(ForestActivityExtras& owner);

  void build() override;
  bool wants_frames() const override { return true; }
  void step(double dt) override;
  bool pointer(const PointerEvent& event) override;

  // Each fish's home, by its place in the host's `fish_entries`.
  QList<QPointF> swim;
  bool hook_drag = false;
  int hook_id = -1;

 private:
  void end_drag();
  void catch_near(const QPointF& point);

  QPointer<FishingScreen> host;
  QPointer<Button> switch_button;
  bool hook_mode = false;
};
