#pragma once
// What the gate and the grown-ups' corner share: a calm stage, a layer of content that is
// built again in place after every change, and back (Escape, the system back) to the hub.

#include <QPointer>
#include <QString>

#include "engine/screen.h"

class StageItem;

class ParentPage : public Screen {
  Q_OBJECT

 public:
  static inline const QString BACKGROUND = "assets/backgrounds/birch-woodland-edge.png";
  static inline const QString HUB_SCENE = "scenes/game_hub";

  ParentPage(App& app, const QString& name);

  void ready() override;
  QGraphicsObject* stage() const override;
  bool wants_frames() const override { return false; }
  bool handle_back() override;

  StageItem* content() const;
  // Empties the content and builds it again after the current frame.
  void rebuild();

 protected:
  virtual void build() = 0;
  void go_to_hub();

 private:
  QPointer<StageItem> stage_item;
  QPointer<StageItem> content_layer;
};
