#pragma once
// What the adventure, celebration and options screens share: the flower meadow stage, the
// voice help in the lower left corner, and a layer of content that is built again in place
// when the journey changes, so the help button and the voice stay with the screen.

#include <QPointF>
#include <QPointer>
#include <QString>

#include "engine/screen.h"

class Button;
class StageItem;

class JourneyScreen : public Screen {
  Q_OBJECT

 public:
  static inline const QString BACKGROUND = "assets/backgrounds/spring-flower-meadow.png";
  static inline const QString HUB_SCENE = "scenes/game_hub";
  static constexpr QPointF HELP_POSITION{30, 830};

  JourneyScreen(App& app, const QString& name);

  void ready() override;
  QGraphicsObject* stage() const override;
  // Nothing moves on these screens unless a tween or a timer runs.
  bool wants_frames() const override { return false; }

  // The layer that build() fills; emptied before every rebuild.
  StageItem* content() const;
  // Empties the content and builds it again after the current frame (a press never
  // removes the button that is still handling it).
  void rebuild();

 protected:
  virtual void build() = 0;
  // The "‹ Все игры" button in the top left corner.
  Button* hub_button(const QColor& color);
  void clear_content();

 private:
  QPointer<StageItem> stage_item;
  QPointer<StageItem> content_layer;
};
