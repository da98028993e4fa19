/*
 * Puts one content layer on a fixed background stage and lets the subclass fill it through
 * build(). ready() makes the stage and the layer first, since build() and hub_button() place their
 * items on that layer. A rebuild replaces only the layer's children.
 */
#include "screens/journey/journey_screen.h"

#include <QGraphicsScene>

#include "engine/app.h"
#include "engine/frame_loop.h"
#include "engine/screen_host.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/stage_item.h"
#include "services/voice_manager.h"

namespace {
const QRectF HUB_BUTTON_RECT(30, 28, 240, 84);
constexpr double HUB_BUTTON_FONT = 28;
}  // namespace

JourneyScreen::JourneyScreen(App& app, const QString& name) : Screen(app, name) {}

QGraphicsObject* JourneyScreen::stage() const { return stage_item; }

StageItem* JourneyScreen::content() const { return content_layer; }

void JourneyScreen::ready() {
  stage_item = ForestUI::stage(this, BACKGROUND);
  content_layer = new StageItem(ForestUI::BASE, stage_item);
  content_layer->setObjectName("JourneyContent");
  build();
  app().loop().defer(this, [this] { app().voice().install_help(this, HELP_POSITION); });
}

Button* JourneyScreen::hub_button(const QColor& color) {
  Button* hub = ForestUI::button(
      content_layer, tr("‹ Все игры"), HUB_BUTTON_RECT, [this] { app().host().change_to(HUB_SCENE); }, color,
      HUB_BUTTON_FONT);
  hub->setObjectName("AllGamesButton");
  return hub;
}

void JourneyScreen::rebuild() {
  // Each queued run empties the layer before it builds, so several requests in one frame don't
  // double the content.
  app().loop().defer(this, [this] {
    clear_content();
    build();
  });
}

void JourneyScreen::clear_content() { ForestUI::discard_children(content_layer); }
