/*
 * Sets up the stage and its content layer, then lets the subclass fill that layer through build().
 * Later changes go through rebuild(), which keeps the stage and replaces only what lies on the
 * layer.
 */
#include "screens/parents/parent_page.h"

#include "engine/app.h"
#include "engine/frame_loop.h"
#include "engine/screen_host.h"
#include "kit/forest_ui.h"
#include "kit/stage_item.h"
#include "services/voice_manager.h"

ParentPage::ParentPage(App& app, const QString& name) : Screen(app, name) {}

QGraphicsObject* ParentPage::stage() const { return stage_item; }

StageItem* ParentPage::content() const { return content_layer; }

void ParentPage::ready() {
  // Grown-ups read here; the child's voice guide stays quiet.
  app().voice().stop();
  stage_item = ForestUI::stage(this, BACKGROUND);
  content_layer = new StageItem(ForestUI::BASE, stage_item);
  content_layer->setObjectName("ParentContent");
  build();
}

bool ParentPage::handle_back() {
  go_to_hub();
  return true;
}

void ParentPage::go_to_hub() { app().host().change_to(HUB_SCENE); }

void ParentPage::rebuild() {
  // Deferred because rebuild() is called from the actions of buttons on this very layer, and
  // discarding them at once would destroy a button during its own press.
  app().loop().defer(this, [this] {
    ForestUI::discard_children(content_layer);
    build();
  });
}
