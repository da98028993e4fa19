#pragma once

#include <QPointer>

#include "engine/screen.h"

class Button;
class QGraphicsRectItem;
class Picture;
class ProfileChooser;
class StageItem;
class TitleCard;

// The first screen: the logo card with the Play button that opens the hub and the runner
// announcement that starts the 3D run at once. With two children or more it first asks who
// plays (ProfileChooser) until one is chosen in this run; the small `ProfileSwitch` with the
// playing child's animal asks again.
class TitleScreen : public Screen {
  Q_OBJECT
  Q_PROPERTY(QObject* start_button READ start_button)

 public:
  static constexpr double ENTRANCE_SECONDS = 0.45;
  static constexpr double ENTRANCE_RISE = 18.0;
  static constexpr double WASH_OPACITY = 0.46;
  static constexpr double CAPTURE_WAIT = 0.65;
  double capture_wait() const override { return CAPTURE_WAIT; }
  static constexpr QPointF HELP_POSITION{50, 830};
  static inline const QString BACKGROUND = "assets/backgrounds/forest-clearing-base-v2.png";
  // A quarter-size copy of the backdrop, shown under the wash while the backdrop itself is
  // still being read when the app starts (tools/backdrop_copies writes it).
  static inline const QString BACKGROUND_SMALL = "assets/backgrounds/small/forest-clearing-base-v2.png";
  // Loop time after which the screen waits for the backdrop rather than show the copy longer.
  static constexpr double BACKDROP_WAIT = 0.3;
  // The pictures of the first frame, read on worker threads while the app starts.
  static QStringList first_pictures();
  static constexpr QRectF PROFILE_SWITCH_RECT{40, 36, 150, 150};

  explicit TitleScreen(App& app);

  void ready() override;
  // Nothing here moves but by tweens, which keep the frames coming by themselves.
  bool wants_frames() const override { return false; }
  void resized(const QSizeF& window) override;
  QGraphicsObject* stage() const override;
  QString _direct_game_scene() const override;
  QObject* start_button() const;
  HelpTarget highlight_target() const override;

  // The direct-start switches of the title screen and where they lead.
  static QString direct_scene_for(const QStringList& arguments);

 private:
  void build();
  void show_backdrop_when_read(double waited);
  void play();
  void start_runner();
  void install_help();
  void enter(QGraphicsObject* item);
  void ask_who_plays();
  void choose_profile(int id);
  void update_profile_switch();

  QPointer<Picture> backdrop;
  QGraphicsRectItem* wash = nullptr;
  QPointer<StageItem> stage_item;
  QPointer<TitleCard> card;
  QPointer<ProfileChooser> chooser;
  QPointer<Button> profile_switch;
  bool help_installed = false;
};
