#include "screens/title_screen.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

#include "engine/app.h"
#include "engine/game_registry.h"
#include "engine/screen_host.h"
#include "engine/tween.h"
#include "engine/window_capture.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/picture.h"
#include "kit/pixmap_cache.h"
#include "kit/stage_item.h"
#include "screens/title_card.h"
#include "services/music_manager.h"
#include "services/progress_store.h"
#include "services/ui_layout.h"
#include "services/voice_manager.h"

namespace {
const QColor WASH("#fff8e4");
}  // namespace

TitleScreen::TitleScreen(App& app) : Screen(app, "scenes/title_screen") {}

QStringList TitleScreen::first_pictures() {
  return {BACKGROUND_SMALL, TitleCard::LOGO, TitleCard::RUNNER_PREVIEW, BACKGROUND};
}

QString TitleScreen::direct_scene_for(const QStringList& arguments) {
  for (const QString& arg : arguments)
    if (const GameInfo* info = GameRegistry::by_direct_start(arg); info && info->title_start)
      return info->scene_path;
  return {};
}

QString TitleScreen::_direct_game_scene() const {
  // A game that is not built yet keeps the child on the title rather than on nothing.
  const QString scene = direct_scene_for(app().args().all());
  return app().host().has_screen(scene) ? scene : QString();
}

QGraphicsObject* TitleScreen::stage() const { return stage_item; }

QObject* TitleScreen::start_button() const { return card ? card->play_button() : nullptr; }

Screen::HelpTarget TitleScreen::highlight_target() const { return {card ? card->play_button() : nullptr, {}}; }

void TitleScreen::ready() {
  const QString direct = _direct_game_scene();
  if (direct.isEmpty()) {
    app().loop().defer(this, [this] { app().voice().install_help(this, HELP_POSITION); });
  } else {
    app().loop().defer(this, [this, direct] { app().host().change_to(direct); });
    return;
  }
  build();
  app().music().play_main_theme();
}

void TitleScreen::show_backdrop_when_read(double waited) {
  if (!backdrop) return;
  if (PixmapCache::ready(BACKGROUND) || waited >= BACKDROP_WAIT) {
    backdrop->set_path(BACKGROUND);
    return;
  }
  constexpr double POLL = 1.0 / 60;
  app().loop().after(POLL, this, [this, waited] { show_backdrop_when_read(waited + POLL); });
}

void TitleScreen::build() {
  // The start waits for no full-size backdrop: its small copy holds the first frames under
  // the wash, which hides the difference, until the worker has read it.
  const bool read = PixmapCache::ready(BACKGROUND);
  backdrop = new Picture(nullptr, read ? BACKGROUND : BACKGROUND_SMALL, QRectF(QPointF(0, 0), window_size()),
                         Picture::Mode::Cover);
  backdrop->setObjectName("Backdrop");
  if (!read) show_backdrop_when_read(0.0);
  scene()->addItem(backdrop);
  QColor wash_color = WASH;
  wash_color.setAlphaF(WASH_OPACITY);
  wash = scene()->addRect(QRectF(QPointF(0, 0), window_size()), Qt::NoPen, QBrush(wash_color));

  stage_item = new StageItem(ForestUI::BASE);
  stage_item->setObjectName("Stage");
  scene()->addItem(stage_item);
  card = new TitleCard(stage_item);
  connect(card->play_button(), &Button::pressed, this, &TitleScreen::play);
  connect(card->runner_button(), &Button::pressed, this, &TitleScreen::start_runner);
  resized(window_size());

  // Entrance: the card fades in while it rises 18 units to its place.
  const QPointF home = card->pos();
  card->setOpacity(0.0);
  card->setPos(home + QPointF(0, ENTRANCE_RISE));
  app()
      .loop()
      .tween(card)
      ->set_parallel()
      .property(card, "opacity", 1.0, ENTRANCE_SECONDS, QEasingCurve::OutQuad)
      .property(card, "pos", home, ENTRANCE_SECONDS, QEasingCurve::OutQuad);
}

void TitleScreen::resized(const QSizeF& window) {
  if (backdrop) backdrop->set_rect(QRectF(QPointF(0, 0), window));
  if (wash) wash->setRect(QRectF(QPointF(0, 0), window));
  if (stage_item) app().layout().fit_stage(stage_item, ForestUI::BASE, window);
}

void TitleScreen::play() {
  card->play_button()->set_disabled(true);
  app().host().change_to("scenes/game_hub");
}

void TitleScreen::start_runner() {
  card->play_button()->set_disabled(true);
  card->runner_button()->set_disabled(true);
  ProgressStore& progress = app().progress();
  progress.discover_runner();
  progress.remember_hub_page(0);
  progress.start_level("runner", 1);
}
