/*
 * Shows the main menu as a stack of background layers, a fitted stage of buttons and a row of game
 * cards that is thrown away and rebuilt at each page change. If the launch arguments name a known
 * scene, the menu is never built and the screen only passes on to that scene, so the item pointers
 * stay null and the handlers check them. Otherwise the stage is built first, the opening page is
 * shown next and pointer events are watched last. Arrows, keys and swipes all end in _show_page,
 * the one place that changes the page number, while a tap on a card ends in _continue_game.
 */
#include "screens/game_hub_screen.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <QPen>

#include "engine/app.h"
#include "engine/pointer_router.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "engine/tween.h"
#include "engine/window_capture.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/stage_item.h"
#include "screens/hub_card.h"
#include "screens/hub_direct_start.h"
#include "screens/hub_paging.h"
#include "services/forest_journey.h"
#include "services/language_manager.h"
#include "services/music_manager.h"
#include "services/progress_store.h"
#include "services/ui_layout.h"
#include "services/voice_manager.h"

namespace {

const QColor BACKDROP("#174b3e");
const QColor WASH("#fbf4dc");
// The wash lies over the whole picture at this opacity, so about a third of the picture's own
// colour comes through.
constexpr double WASH_OPACITY = 0.67;
const QString BACKGROUND = "assets/backgrounds/forest-clearing-base-v2.png";
const QString LOGO = "assets/branding/tinkuli-logo-soft-leaves-transparent.png";
constexpr double DIMMED = 0.72;  // brightness of a switched-off music or sounds button

// Colours of the menu buttons: soft, so that the cards stay what the eye goes to first.
const QColor HOME_COLOR("#dceac6");
const QColor MEADOW_COLOR("#bfe0a6");
const QColor ALBUM_COLOR("#f4cad6");
const QColor ADVENTURE_COLOR("#f5d98a");
const QColor CONTINUE_COLOR("#9fcb73");
const QColor DISCO_COLOR("#d9b6e8");
const QColor SWITCH_COLOR("#d6e8c0");
const QColor OPTIONS_COLOR("#ece3c4");
const QColor ARROW_COLOR("#fff3cf");
const QColor PAGE_INK("#2f5a4b");
const QColor PAGE_PILL("#fffaea");

// Games whose card picture is a landscape: their animal stands over its middle. The
// workshop's picture already shows its beavers at work, so no second beaver covers them.
const QStringList ICON_OVER_PICTURE = {"trails", "orchestra", "garden"};
// Marked here so that the translation tools collect the text under this context; the translation
// itself happens in build_card, where tr is called on it.
const char* const RUNNER_BADGE = QT_TRANSLATE_NOOP("GameHubScreen", "НОВИНКА · 3D");

// Multiplies red, green and blue and leaves alpha alone, so a dimmed button darkens without
// turning see-through. With DIMMED, #d6e8c0 (214, 232, 192) becomes about (154, 167, 138). Keep
// the factor between 0 and 1, or a channel can leave the range fromRgbF takes.
QColor scaled(const QColor& color, double factor) {
  return QColor::fromRgbF(float(color.redF() * factor), float(color.greenF() * factor),
                          float(color.blueF() * factor), float(color.alphaF()));
}

// The five pages as dots, the current one filled.
QString dots_for(int page, int count) {
  // The page counts from 0: page 1 of 5 gives one empty dot, the filled one and three more empty
  // ones. A page outside the range fills no dot.
  QStringList dots;
  for (int i = 0; i < count; ++i) dots << (i == page ? QStringLiteral("●") : QStringLiteral("○"));
  return dots.join(QStringLiteral("     "));
}

// The start and paging helpers work on standard strings, so the arguments are copied over as UTF-8
// in their given order.
std::vector<std::string> std_arguments(const LaunchArgs& args) {
  std::vector<std::string> result;
  for (const QString& a : args.all()) result.push_back(a.toStdString());
  return result;
}

}  // namespace

// Settles direct_scene before ready runs, because ready chooses by it between building the menu
// and moving straight on. It stays empty when no scene was asked for.
GameHubScreen::GameHubScreen(App& app) : Screen(app, "scenes/game_hub") {
  const QString scene = QString::fromStdString(HubDirectStart::scene_for(std_arguments(app.args())));
  // A target that is not built yet keeps the child in the hub rather than on an empty screen.
  if (!scene.isEmpty() && app.host().has_screen(scene)) direct_scene = scene;
}

GameHubScreen::~GameHubScreen() = default;

QGraphicsObject* GameHubScreen::stage() const { return stage_item; }

QString GameHubScreen::_direct_game_scene() const { return direct_scene; }

void GameHubScreen::ready() {
  App& a = app();
  // Queued ahead of the direct start check, so the help is set up on both paths.
  a.loop().defer(this, [this] { app().voice().install_help(this, HELP_POSITION); });
  if (!direct_scene.isEmpty()) {
    // The change waits for the loop, so this screen is not replaced while its own ready is still
    // running. The return below leaves the stage, cards and pointer watcher uncreated.
    a.loop().defer(this, [this] { app().host().change_to(direct_scene); });
    return;
  }
  a.music().play_main_theme();
  build();
  // The items exist only from here on, so this is the call that first fits the stage to the
  // window.
  resized(window_size());

  ProgressStore& progress = a.progress();
  // The page is chosen from the launch arguments, whether the runner was already introduced and
  // the page remembered from before. The seen flag has to be read here, before discover_runner is
  // called below.
  const HubPaging::Opening opening =
      HubPaging::opening_page(std_arguments(a.args()), progress.runner_intro_seen, progress.hub_page);
  if (opening.offer_runner) progress.discover_runner();
  // Direction 0 puts the first page in place without the slide.
  _show_page(opening.page, 0);

  // Added last, so that a press finds the cards already on the page.
  a.pointer().add_watcher(this, [this](const PointerEvent& event) { return on_pointer(event); });
}

// Can be called before build or on a direct start, hence the check on each item. The background
// layers take the full window, while the stage is scaled as a whole and carries its buttons and
// cards along.
void GameHubScreen::resized(const QSizeF& window) {
  if (backdrop) backdrop->setRect(QRectF(QPointF(0, 0), window));
  if (cover) cover->set_rect(QRectF(QPointF(0, 0), window));
  if (wash) wash->setRect(QRectF(QPointF(0, 0), window));
  if (stage_item) app().layout().fit_stage(stage_item, ForestUI::BASE, window);
}

void GameHubScreen::build() {
  // Items of equal z value are drawn in the order they are added, so the order here is the
  // layering: plain colour, picture, wash, then the stage. Adding an item to the scene also hands
  // its ownership over.
  backdrop = scene()->addRect(QRectF(QPointF(0, 0), window_size()), Qt::NoPen, BACKDROP);
  cover = new Picture(nullptr, BACKGROUND, QRectF(QPointF(0, 0), window_size()), Picture::Mode::Cover);
  cover->setObjectName("Backdrop");
  scene()->addItem(cover);
  wash = scene()->addRect(QRectF(QPointF(0, 0), window_size()), Qt::NoPen, WASH);
  wash->setOpacity(WASH_OPACITY);

  stage_item = new StageItem(ForestUI::BASE);
  stage_item->setObjectName("Stage");
  scene()->addItem(stage_item);

  // Created before the header and footer so that their buttons lie above it. Cards join this row
  // later, on each page change, and still stay below those buttons. It is an item of its own so
  // that a page can slide and fade without moving the rest of the stage.
  card_row = new StageItem(ForestUI::BASE, stage_item);
  card_row->setObjectName("CardRow");

  build_header();
  build_footer();
}

Button* GameHubScreen::hub_button(const QString& name, const QString& text, const QRectF& rect,
                                  const QColor& color, std::function<void()> action, double font_size) {
  // The rectangle is in stage units, not window pixels. The object name gives the button a fixed
  // identity that does not depend on its translated text.
  Button* button = ForestUI::button(stage_item, text, rect, std::move(action), color, font_size);
  button->setObjectName(name);
  button->set_font(GameFont::game(font_size, true));
  return button;
}

void GameHubScreen::open_screen(const QString& scene) {
  // Screens that are not built yet leave the child in the hub.
  if (app().host().has_screen(scene)) app().host().change_to(scene);
}

void GameHubScreen::build_header() {
  const double top = 24, height = 80;
  hub_button(
      "HomeButton", QStringLiteral("⌂"), QRectF(28, top, 92, height), HOME_COLOR,
      [this] { open_screen("scenes/title_screen"); }, 40);
  auto* logo = ForestUI::picture(stage_item, LOGO, QRectF(134, 6, 360, 120));
  logo->setObjectName("HubLogo");

  hub_button("MeadowButton", tr("Моя поляна"), QRectF(520, top, 192, height), MEADOW_COLOR,
             [this] { open_screen("scenes/forest_meadow"); });
  hub_button("AlbumButton", tr("Мой альбом"), QRectF(724, top, 192, height), ALBUM_COLOR,
             [this] { open_screen("scenes/coloring_album"); });
  hub_button("AdventureButton", tr("Приключения"), QRectF(928, top, 212, height), ADVENTURE_COLOR,
             [this] { open_screen("scenes/forest_adventure"); });
  // Goes through the progress store instead of open_screen, since the store knows what was played
  // last.
  hub_button("ContinueButton", tr("Продолжить"), QRectF(1152, top, 220, height), CONTINUE_COLOR,
             [this] { app().progress().resume_last(); });
  hub_button("DiscoButton", tr("♫  ДИСКОТЕКА"), QRectF(1384, top, 260, height), DISCO_COLOR,
             [this] { open_screen("scenes/disco"); });
}

void GameHubScreen::build_footer() {
  const double top = 850, height = 78;
  // The text is left empty because refresh_switches, at the end of this method, writes it from the
  // current setting.
  hints_button = hub_button(
      "HintsButton", QString(), QRectF(146, top, 262, height), SWITCH_COLOR, [this] { toggle_hints(); }, 24);
  // Read once while the footer is built, so a later change of the flag does not alter a button
  // already shown.
  const QString options = app().journey().suggest_harder ? tr("Умею сам?") : tr("Как играть");
  hub_button(
      "OptionsButton", options, QRectF(420, top, 230, height), OPTIONS_COLOR,
      [this] { open_screen("scenes/forest_options"); }, 24);

  // A soft pill keeps the page marks readable over the meadow's flowers.
  auto* pill = ForestUI::panel(stage_item, QRectF(676, 806, 320, 112), PAGE_PILL);
  pill->setObjectName("PagePill");
  pill->setOpacity(0.86);
  // Both page marks start empty; the first _show_page fills them. They are created after the pill
  // so that they are drawn over it.
  page_label = ForestUI::label(stage_item, QString(), QRectF(676, 814, 320, 40), 24, PAGE_INK);
  page_label->setObjectName("PageLabel");
  page_label->set_font(GameFont::game(24, true));
  page_dots = ForestUI::label(stage_item, QString(), QRectF(676, 854, 320, 54), 26, PAGE_INK);
  page_dots->setObjectName("PageDots");
  page_dots->set_font(GameFont::game(26, true));

  // The arrows stand beside the card row, where a small hand finds them.
  const double arrow_top = CARD_TOP + HubCard::HEIGHT / 2 - 75;
  // Half the button's height of 150 is the 75 taken off arrow_top, which centres the arrow on the
  // card. The action reads the page at the moment of the tap and may ask for -1; _show_page wraps
  // it.
  hub_button(
      "PreviousPageButton", QStringLiteral("←"), QRectF(14, arrow_top, 88, 150), ARROW_COLOR,
      [this] { _show_page(page - 1, -1); }, 44);
  hub_button(
      "NextPageButton", QStringLiteral("→"), QRectF(1570, arrow_top, 88, 150), ARROW_COLOR,
      [this] { _show_page(page + 1, +1); }, 44);

  // The grown-ups' corner: a small lock, a picture that invites no child; its gate keeps
  // the corner shut to whoever cannot read.
  Button* parents = hub_button(
      "ParentsButton", QString(), QRectF(1112, top + 6, 92, height - 12), SWITCH_COLOR,
      [this] { open_screen("scenes/parent_gate"); }, 24);
  parents->set_picture("assets/ui/parents-lock.png");

  music_button = hub_button(
      "MusicButton", QString(), QRectF(1222, top, 204, height), SWITCH_COLOR, [this] { toggle_music(); }, 24);
  sound_button = hub_button(
      "SoundButton", QString(), QRectF(1440, top, 204, height), SWITCH_COLOR, [this] { toggle_sound(); }, 24);
  // Needs the three switch buttons to exist already, or their first texts would be missing.
  refresh_switches();
}

// Reads each setting back from its service instead of being told the new value, so one method
// serves both the first build and every toggle.
void GameHubScreen::refresh_switches() {
  MusicManager& music = app().music();
  // Dims the face and the lettering by the same factor. A dimmed button can still be pressed,
  // which is how the setting is turned on again.
  const auto look = [](Button* button, bool on) {
    if (!button) return;
    const double factor = on ? 1.0 : DIMMED;
    ForestUI::apply_button_looks(button, scaled(SWITCH_COLOR, factor));
    button->set_text_colors(scaled(ForestUI::INK, factor), QColor("#82917c"));
    button->setProperty("dimmed", !on);
    button->setProperty("state", on ? "on" : "off");
  };
  const bool music_on = music.is_music_enabled();
  const bool sound_on = music.is_sound_enabled();
  if (music_button) music_button->set_text(music_on ? tr("♫  МУЗЫКА") : tr("♫  ВЫКЛ"));
  if (sound_button) sound_button->set_text(sound_on ? tr("●  ЗВУКИ") : tr("○  ВЫКЛ"));
  look(music_button, music_on);
  look(sound_button, sound_on);
  // The hints switch shows its state in words alone; it is not dimmed like the other two.
  if (hints_button)
    hints_button->set_text(app().voice().enabled ? tr("Подсказки: вкл") : tr("Подсказки: выкл"));
}

void GameHubScreen::toggle_music() {
  MusicManager& music = app().music();
  music.set_music_enabled(!music.is_music_enabled());
  refresh_switches();
}

void GameHubScreen::toggle_sound() {
  MusicManager& music = app().music();
  music.set_sound_enabled(!music.is_sound_enabled());
  refresh_switches();
}

void GameHubScreen::toggle_hints() {
  VoiceManager& voice = app().voice();
  voice.set_enabled(!voice.enabled);
  refresh_switches();
  // Switching the hints on speaks the help at once, so the child hears what the button does.
  // Switching them off adds nothing.
  if (voice.enabled) voice.repeat_help(this);
}

// The text is fixed when the card is built, so new progress appears only after the cards are
// rebuilt.
QString GameHubScreen::progress_line(const QString& game_id) {
  ProgressStore& progress = app().progress();
  if (game_id == "runner") {
    return tr("СЕМЕЧКИ %1/3 · РЕКОРД %2").arg(progress.runner_best.seeds).arg(progress.runner_best.leaves);
  }
  if (game_id == "camera") return tr("∞  СВОБОДНАЯ ИГРА");
  // Each arg call fills the lowest marker still open, so the order matters: 4 completed of 10
  // reads as 4 in %1 and 10 in %2.
  return tr("★  ПРОЙДЕНО %1 ИЗ %2")
      .arg(progress.completed_count(game_id))
      .arg(progress.total_levels(game_id));
}

HubCard* GameHubScreen::build_card(const QString& game_id, const QPointF& position) {
  HubCard::Content content;
  content.game_id = game_id;
  if (game_id == "camera") {
    content.title = tr("Волшебная камера");
    content.subtitle = tr("Примеряй маски добавляй эффекты и делай снимки");
    content.picture_path = "assets/magic_camera/sunset_rainbow.png";
    content.accent = CAMERA_ACCENT;
  } else if (const ProgressStore::Game* game = app().progress().game(game_id)) {
    content.title = game->shown_title();
    content.subtitle = game->shown_subtitle();
    // Games without a card picture show their icon in the picture's place.
    content.picture_path = game->card_path.isEmpty() ? game->icon_path : game->card_path;
    content.accent = QColor(game->accent);
    if (ICON_OVER_PICTURE.contains(game_id)) content.icon_path = game->icon_path;
  }
  // An id the store does not know leaves the content nearly empty; the fallbacks from here on
  // still give it a title and a usable colour. They also cover a stored accent that QColor cannot
  // read.
  if (content.title.isEmpty()) content.title = tr("Игра");
  if (!content.accent.isValid()) content.accent = ForestUI::GREEN;
  if (game_id == "runner") content.badge = tr(RUNNER_BADGE);
  content.progress = progress_line(game_id);

  auto* card = new HubCard(content, card_row);
  card->setPos(position);
  // Captures the id by value, because the action runs long after the reference passed to this
  // method is gone.
  auto play = [this, game_id] { _continue_game(game_id); };
  // The camera has no levels and the runner one route: their Play stands alone.
  if (game_id == "camera" || game_id == "runner") {
    card->add_buttons(tr("ИГРАТЬ"), std::move(play));
  } else {
    card->add_buttons(tr("ИГРАТЬ"), std::move(play), tr("УРОВНИ"), [this, game_id] { _open_game(game_id); });
  }
  // Listed in page order; hit tests and cards() walk this list.
  shown_cards.append(card);
  return card;
}

void GameHubScreen::build_cards() {
  for (const QPointer<HubCard>& card : shown_cards) {
    if (!card) continue;
    // Taking the card out of the scene hides it at once and passes its ownership back here. The
    // delete waits for the event loop, so a page turn that begins during a card's own event
    // handling does not destroy it mid-call.
    scene()->removeItem(card);
    card->deleteLater();
  }
  shown_cards.clear();
  const std::vector<std::string> ids = HubPaging::cards_on_page(page);
  const int count = int(ids.size());
  // The row is centred, a page of two as well.
  const double width = count * HubCard::WIDTH + (count - 1) * CARD_GAP;
  const double left = (ForestUI::BASE.width() - width) / 2;
  for (int i = 0; i < count; ++i)
    build_card(QString::fromStdString(ids[i]), QPointF(left + i * (HubCard::WIDTH + CARD_GAP), CARD_TOP));
}

QList<HubCard*> GameHubScreen::cards() const {
  QList<HubCard*> result;
  for (const QPointer<HubCard>& card : shown_cards)
    if (card) result.append(card);
  return result;
}

void GameHubScreen::refresh_page_markers() {
  // The page counts from 0 inside and from 1 on the label.
  if (page_label) page_label->set_text(tr("СТРАНИЦА %1 ИЗ %2").arg(page + 1).arg(HubPaging::page_count()));
  if (page_dots) page_dots->set_text(dots_for(page, HubPaging::page_count()));
}

// The direction is the side the new page comes from: +1 right, -1 left, 0 for no movement. It
// affects only the animation, not which page is shown.
void GameHubScreen::_show_page(int new_page, int direction) {
  // Callers pass the current page plus or minus a step without checking the ends, so the number
  // has to be wrapped before it is stored or used.
  page = HubPaging::wrap(new_page);
  app().progress().remember_hub_page(page);
  // A press still held belongs to a card that is about to go, so it must not count as a tap on the
  // new page.
  card_tap.clear();
  build_cards();
  refresh_page_markers();
  if (direction == 0 || !card_row) return;
  // A quick second page turn would otherwise leave two tweens pulling at the same row.
  if (page_animation) page_animation->kill();
  // The row jumps to its starting state and then returns to rest: going forward it starts 55 units
  // to the right at a quarter opacity and reaches (0, 0), fully opaque, in 0.24 seconds.
  card_row->setOpacity(PAGE_FADE_FROM);
  card_row->setPos(PAGE_SLIDE * direction, 0);
  page_animation = app().loop().tween(card_row);
  page_animation->set_parallel()
      .property(card_row, "opacity", 1.0, PAGE_SLIDE_TIME, QEasingCurve::OutQuad)
      .property(card_row, "pos", QPointF(0, 0), PAGE_SLIDE_TIME, QEasingCurve::OutQuad);
}

void GameHubScreen::_continue_game(const QString& game_id) {
  if (game_id == "camera") {
    open_screen(CAMERA_SCENE);
    return;
  }
  ProgressStore& progress = app().progress();
  // A game without levels has nothing to start, so the tap is ignored.
  if (progress.total_levels(game_id) <= 0) return;
  progress.start_level(game_id, progress.next_level_for(game_id));
}

void GameHubScreen::_open_game(const QString& game_id) {
  if (game_id == "camera") {
    open_screen(CAMERA_SCENE);
    return;
  }
  app().progress().open_level_selector(game_id);
}

bool GameHubScreen::key_pressed(QKeyEvent* event) {
  // On a direct start there are no pages to turn, so the key is left unhandled.
  if (!stage_item) return false;
  if (event->key() == Qt::Key_Left) {
    _show_page(page - 1, -1);
    return true;
  }
  if (event->key() == Qt::Key_Right) {
    _show_page(page + 1, +1);
    return true;
  }
  return false;
}

QString GameHubScreen::card_under(const QPointF& window_pos, bool outside_buttons) const {
  // Scene units are window units.
  for (const QPointer<HubCard>& card : shown_cards) {
    if (!card) continue;
    // Mapping through the card takes in the stage's scale and the row's offset, so the test is
    // right even in the middle of a slide.
    const QPointF local = card->mapFromScene(window_pos);
    if (!QRectF(0, 0, HubCard::WIDTH, HubCard::HEIGHT).contains(local)) continue;
    // A point on a button gives an empty id, as if no card were there; the button has its own
    // action.
    if (outside_buttons && card->on_button(local)) return {};
    return card->game_id();
  }
  return {};
}

bool GameHubScreen::on_pointer(const PointerEvent& event) {
  const double x = event.pos.x(), y = event.pos.y();
  switch (event.kind) {
    case PointerEvent::Kind::Press: {
      // Every press may become a swipe or a tap; which one it was is settled at the release. Only
      // presses outside the card's buttons arm the tap, or one touch on Play would start the game
      // twice.
      swipe.press(event.id, x, y);
      const QString game = card_under(event.pos, true);
      if (!game.isEmpty()) card_tap.press(game.toStdString(), event.id, x, y);
      return false;
    }
    case PointerEvent::Kind::Release: {
      // The swipe is asked first. If it turns the page, the tap is dropped, so dragging across a
      // card does not also open its game.
      const int step = swipe.release(event.id, x, y);
      if (step != 0) {
        card_tap.clear();
        _show_page(page + step, step);
        return true;
      }
      // Buttons are not excluded here, because the press has already ruled out touches that began
      // on one.
      const std::string tapped = card_tap.release(card_under(event.pos, false).toStdString(), event.id, x, y);
      if (!tapped.empty()) _continue_game(QString::fromStdString(tapped));
      return false;
    }
    case PointerEvent::Kind::Cancel:
      // The system took the pointer away, so neither a page turn nor a tap may follow from it.
      swipe.cancel(event.id);
      card_tap.clear();
      return false;
    case PointerEvent::Kind::Move:
      // Swipes are judged from the press and release points alone, so movement needs no work.
      return false;
  }
  return false;
}


