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
#include "screens/profile_chooser.h"
#include "screens/title_card.h"
#include "services/music_manager.h"
#include "services/profile_store.h"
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

Screen::HelpTarget TitleScreen::highlight_target() const {
  return {chooser || !card ? nullptr : card->play_button(), {}};
}

void TitleScreen::ready() {
  const QString direct = _direct_game_scene();
  if (direct.isEmpty()) {
    // While the title asks who plays, its guide (press the green button) waits for the card.
    if (app().profiles().chosen()) install_help();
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

  ProfileStore& profiles = app().profiles();
  if (profiles.count() >= 2) {
    profile_switch = ForestUI::button(
        stage_item, QString(), PROFILE_SWITCH_RECT, [this] { ask_who_plays(); }, QColor("#fdf1cf"));
    profile_switch->setObjectName("ProfileSwitch");
    profile_switch->setToolTip(tr("Сменить ребёнка"));
    update_profile_switch();
  }
  if (!profiles.chosen()) {
    ask_who_plays();
    return;
  }
  enter(card);
}

void TitleScreen::install_help() {
  help_installed = true;
  app().loop().defer(this, [this] { app().voice().install_help(this, HELP_POSITION); });
}

void TitleScreen::enter(QGraphicsObject* item) {
  // Entrance: the item fades in while it rises 18 units to its place.
  const QPointF home = item->pos();
  item->setOpacity(0.0);
  item->setPos(home + QPointF(0, ENTRANCE_RISE));
  app()
      .loop()
      .tween(item)
      ->set_parallel()
      .property(item, "opacity", 1.0, ENTRANCE_SECONDS, QEasingCurve::OutQuad)
      .property(item, "pos", home, ENTRANCE_SECONDS, QEasingCurve::OutQuad);
}

void TitleScreen::ask_who_plays() {
  if (chooser) return;
  card->setVisible(false);
  if (profile_switch) profile_switch->setVisible(false);
  chooser = new ProfileChooser(stage_item, app().profiles());
  // The chooser speaks for itself: the title's own guide (press the green button) would be
  // wrong while there is none to see.
  chooser->setProperty("voice_key", "profile_chooser");
  connect(chooser, &ProfileChooser::chosen, this, &TitleScreen::choose_profile);
  enter(chooser);
  QPointer<ProfileChooser> asking(chooser);
  app().loop().defer(this, [this, asking] {
    if (asking) app().voice().say(asking, ProfileChooser::tr(qUtf8Printable(ProfileChooser::QUESTION)));
  });
}

void TitleScreen::choose_profile(int id) {
  ProfileStore& profiles = app().profiles();
  profiles.choose(id);
  const ProfileStore::Animal* animal = ProfileStore::animal(profiles.current_profile().animal);
  // One tap chooses: the others fade to grey, and a second tap on the lit one does nothing.
  disconnect(chooser, &ProfileChooser::chosen, this, nullptr);
  for (const ProfileStore::Profile& p : profiles.profiles()) {
    Button* tile = chooser->tile(p.id);
    tile->setProperty("state", p.id == id ? "selected" : "");
    tile->set_disabled(p.id != id);
  }
  update_profile_switch();
  // The child hears its animal while its picture is still there, then the card comes.
  if (animal) app().voice().say(chooser, animal->name_now());
  QPointer<ProfileChooser> done(chooser);
  app().voice().wait_until_quiet(chooser, this, [this, done] {
    if (done) done->deleteLater();
    card->setVisible(true);
    if (profile_switch) profile_switch->setVisible(true);
    enter(card);
    if (!help_installed) install_help();
  });
}

void TitleScreen::update_profile_switch() {
  if (!profile_switch) return;
  const ProfileStore& profiles = app().profiles();
  if (const ProfileStore::Animal* animal = ProfileStore::animal(profiles.current_profile().animal))
    profile_switch->set_picture(animal->picture);
  profile_switch->setProperty("profile", profiles.current_id());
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
