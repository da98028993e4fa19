// The game hub as a child meets it: pages, arrows, swipes, card taps, the switches and the
// first visit, all through the view with fingers and the mouse.
#include <QPointingDevice>
#include <QtTest>

#include "engine/app.h"
#include "engine/frame_loop.h"
#include "engine/game_registry.h"
#include "engine/resources.h"
#include "engine/screen.h"
#include "engine/screen_host.h"
#include "engine/settings_file.h"
#include "engine/stage_view.h"
#include "kit/button.h"
#include "kit/label.h"
#include "screens/game_hub_screen.h"
#include "screens/hub_card.h"
#include "services/forest_journey.h"
#include "services/music_manager.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"
#include "support/test_app.h"

namespace {

const QString HUB = "scenes/game_hub";

// A stand-in for a game screen that is not part of these tests.
class PlaceholderScreen : public Screen {
 public:
  PlaceholderScreen(App& app, const QString& name) : Screen(app, name) {}
};

void use_fixture_levels() { Resources::set_root(QStringLiteral(ZELVORY_FIXTURES_DIR "/screens")); }

GameHubScreen* hub_of(TestApp& test) { return qobject_cast<GameHubScreen*>(test->host().current()); }

QStringList card_names(TestApp& test) {
  QStringList names;
  if (GameHubScreen* hub = hub_of(test))
    for (HubCard* card : hub->cards()) names << card->objectName();
  return names;
}

QString text_of(TestApp& test, const QString& name) {
  QGraphicsObject* item = test.control(name);
  if (auto* button = qobject_cast<Button*>(item)) return button->text();
  if (auto* label = qobject_cast<Label*>(item)) return label->text();
  return {};
}

// A point of a card in window coordinates: (0, 0) is its top-left corner.
QPoint on_card(TestApp& test, const QString& game_id, const QPointF& card_point) {
  QGraphicsObject* card = test.control("GameCard_" + game_id);
  return test->view()->mapFromScene(card->mapToScene(card_point));
}

QPointF picture_middle() {
  return QPointF(HubCard::WIDTH / 2, HubCard::PICTURE_INSET + HubCard::PICTURE_HEIGHT / 2);
}

void mouse_drag(TestApp& test, const QPoint& from, const QPoint& to) {
  QWidget* viewport = test->view()->viewport();
  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(viewport, (from + to) / 2);
  QTest::mouseMove(viewport, to);
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
}

void finger_drag(TestApp& test, const QPoint& from, const QPoint& to, int finger = 0) {
  QWidget* viewport = test->view()->viewport();
  QTest::touchEvent(viewport, TestApp::finger()).press(finger, from, viewport);
  QTest::touchEvent(viewport, TestApp::finger()).move(finger, (from + to) / 2, viewport);
  QTest::touchEvent(viewport, TestApp::finger()).move(finger, to, viewport);
  QTest::touchEvent(viewport, TestApp::finger()).release(finger, to, viewport);
}

// Every test window fits inside the offscreen platform's screen (800 x 600), so that
// touches reach it everywhere; swipe and tap distances stay in window units.
QStringList with_window(QStringList arguments) {
  arguments.prepend("--window-size=800x450");
  return arguments;
}

}  // namespace

class TestGameHub : public QObject {
  Q_OBJECT

 private slots:
  void init() { use_fixture_levels(); }

  void arrows_wrap_around_and_slide_the_new_page_in_from_the_side_of_travel_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<double>("slide_from");
    QTest::newRow("next on page 5 shows page 1")
        << "--hub-page=5"
        << "NextPageButton" << 0 << QStringList{"GameCard_runner", "GameCard_search", "GameCard_mother_baby"}
        << 55.0;
    QTest::newRow("previous on page 1 shows page 5")
        << "--hub-page=1"
        << "PreviousPageButton" << 4 << QStringList{"GameCard_orchestra", "GameCard_garden"} << -55.0;
    QTest::newRow("next on page 3 shows page 4")
        << "--hub-page=3"
        << "NextPageButton" << 3 << QStringList{"GameCard_fishing", "GameCard_trails", "GameCard_workshop"}
        << 55.0;
  }
  void arrows_wrap_around_and_slide_the_new_page_in_from_the_side_of_travel() {
    QFETCH(QString, start);
    QFETCH(QString, arrow);
    QFETCH(int, page);
    QFETCH(QStringList, cards);
    QFETCH(double, slide_from);
    TestApp test(with_window({start}));
    test.show(HUB);
    QVERIFY(test.press(arrow));
    GameHubScreen* hub = hub_of(test);
    QCOMPARE(hub->page_index(), page);
    QCOMPARE(card_names(test), cards);
    QCOMPARE(test->progress().hub_page, page);
    QCOMPARE(text_of(test, "PageLabel"), QString("СТРАНИЦА %1 ИЗ 5").arg(page + 1));

    QGraphicsObject* row = test.control("CardRow");
    QVERIFY(row);
    QCOMPARE(row->x(), slide_from);
    QCOMPARE(row->opacity(), 0.25);
    test.advance(0.12);
    QVERIFY(std::abs(row->x()) < std::abs(slide_from) / 2);  // eased out: most of the way at half time
    test.advance(0.2);
    QCOMPARE(row->x(), 0.0);
    QCOMPARE(row->opacity(), 1.0);
  }

  void arrow_keys_turn_pages() {
    TestApp test(with_window({"--hub-page=2"}));
    test.show(HUB);
    QTest::keyClick(test->view(), Qt::Key_Right);
    QCOMPARE(hub_of(test)->page_index(), 2);
    QTest::keyClick(test->view(), Qt::Key_Left);
    QTest::keyClick(test->view(), Qt::Key_Left);
    QCOMPARE(hub_of(test)->page_index(), 0);
    QTest::keyClick(test->view(), Qt::Key_Left);
    QCOMPARE(hub_of(test)->page_index(), 4);
  }

  void page_dots_mark_the_current_page() {
    TestApp test(with_window({"--hub-page=2"}));
    test.show(HUB);
    QCOMPARE(text_of(test, "PageDots"), QString("○     ●     ○     ○     ○"));
  }

  void swipes_turn_pages_only_when_long_and_flat_enough_data() {
    QTest::addColumn<bool>("finger");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("page");
    QTest::newRow("mouse 80 across: nothing") << false << -80 << 0 << 1;
    QTest::newRow("mouse 100 across and 90 down: nothing") << false << -100 << 90 << 1;
    QTest::newRow("mouse 100 left and 70 down: next page") << false << -100 << 70 << 2;
    QTest::newRow("mouse 100 right and 70 up: previous page") << false << 100 << -70 << 0;
    QTest::newRow("finger 80 across: nothing") << true << 80 << 0 << 1;
    QTest::newRow("finger 100 across and 90 down: nothing") << true << 100 << 90 << 1;
    QTest::newRow("finger 100 left and 70 down: next page") << true << -100 << 70 << 2;
    QTest::newRow("finger 100 right: previous page") << true << 100 << 0 << 0;
  }
  void swipes_turn_pages_only_when_long_and_flat_enough() {
    QFETCH(bool, finger);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, page);
    TestApp test(with_window({"--hub-page=2"}));
    test.show(HUB);
    // Start on the middle card's subtitle, away from every button.
    const QPoint from = on_card(test, "treat", QPointF(HubCard::WIDTH / 2, 420));
    const QPoint to = from + QPoint(dx, dy);
    if (finger)
      finger_drag(test, from, to);
    else
      mouse_drag(test, from, to);
    test.advance(0.05);
    QCOMPARE(hub_of(test)->page_index(), page);
    // A drag is never a tap: no game started.
    QVERIFY(test->progress().requested_levels.isEmpty());
  }

  void a_swipe_that_starts_on_a_button_only_turns_the_page_data() {
    QTest::addColumn<bool>("finger");
    QTest::addColumn<QString>("button");
    QTest::newRow("finger along the runner's Play") << true << "Play_runner";
    QTest::newRow("mouse along the runner's Play") << false << "Play_runner";
    QTest::newRow("finger along Continue") << true << "ContinueButton";
    QTest::newRow("mouse along Continue") << false << "ContinueButton";
  }
  void a_swipe_that_starts_on_a_button_only_turns_the_page() {
    QFETCH(bool, finger);
    QFETCH(QString, button);
    TestApp test(with_window({"--hub-page=1"}));
    test->progress().completed_levels["search"] = {1};
    test.show(HUB);
    // A swipe of 95 window units to the left that starts and ends on the same button.
    auto* pressed = qobject_cast<Button*>(test.control(button));
    QVERIFY(pressed);
    const QRectF area = pressed->rect();
    const QPoint from =
        test->view()->mapFromScene(pressed->mapToScene(QPointF(area.right() - 6, area.center().y())));
    const QPoint to = from - QPoint(95, 0);
    QVERIFY(pressed->mapRectToScene(area).contains(QPointF(to)));
    if (finger)
      finger_drag(test, from, to);
    else
      mouse_drag(test, from, to);
    test.advance(0.05);
    QCOMPARE(hub_of(test)->page_index(), 1);
    QVERIFY(test->progress().requested_levels.isEmpty());
  }

  void the_next_click_after_a_swipe_from_a_button_reaches_its_control() {
    TestApp test(with_window({"--hub-page=2"}));
    test.show(HUB);
    auto* pressed = qobject_cast<Button*>(test.control("ContinueButton"));
    const QRectF area = pressed->rect();
    const QPoint from =
        test->view()->mapFromScene(pressed->mapToScene(QPointF(area.right() - 6, area.center().y())));
    mouse_drag(test, from, from - QPoint(95, 0));
    test.advance(0.05);
    QCOMPARE(hub_of(test)->page_index(), 2);
    QGraphicsObject* next = test.control("NextPageButton");
    const QPoint at = test->view()->mapFromScene(next->mapToScene(next->boundingRect().center()));
    QTest::mouseClick(test->view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    test.advance(0.05);
    QCOMPARE(hub_of(test)->page_index(), 3);
  }

  void a_tap_on_a_card_picture_starts_the_next_open_level_data() {
    QTest::addColumn<bool>("finger");
    QTest::addColumn<int>("wobble");
    QTest::addColumn<bool>("starts");
    QTest::newRow("finger, still") << true << 0 << true;
    QTest::newRow("finger, wobbling 30") << true << 30 << true;
    QTest::newRow("finger, moved 40") << true << 40 << false;
    QTest::newRow("mouse, still") << false << 0 << true;
    QTest::newRow("mouse, wobbling 15") << false << 15 << true;
    QTest::newRow("mouse, moved 25") << false << 25 << false;
  }
  void a_tap_on_a_card_picture_starts_the_next_open_level() {
    QFETCH(bool, finger);
    QFETCH(int, wobble);
    QFETCH(bool, starts);
    TestApp test(with_window({"--hub-page=2"}));
    test->progress().completed_levels["memory"] = {1, 2, 4};
    test.show(HUB);
    const QPoint at = on_card(test, "memory", picture_middle());
    // Straight down, so that no swipe is involved.
    if (finger)
      finger_drag(test, at, at + QPoint(0, wobble));
    else
      mouse_drag(test, at, at + QPoint(0, wobble));
    test.advance(0.05);
    ProgressStore& progress = test->progress();
    if (starts) {
      QCOMPARE(progress.requested_levels.value("memory"), 3);
      QCOMPARE(progress.last_game, QString("memory"));
    } else {
      QVERIFY(progress.requested_levels.isEmpty());
    }
  }

  void play_starts_the_next_open_level_and_levels_opens_the_level_select() {
    TestApp test(with_window({"--hub-page=2"}));
    ProgressStore& progress = test->progress();
    progress.completed_levels["treat"] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    test.show(HUB);
    QCOMPARE(text_of(test, "Play_treat"), QString("ИГРАТЬ"));
    QVERIFY(test.press("Play_treat"));
    // Everything completed: the last level is played again.
    QCOMPARE(progress.requested_levels.value("treat"), 12);

    TestApp again(with_window({"--hub-page=2"}));
    again.show(HUB);
    QVERIFY(again.press("Levels_spot_difference"));
    QCOMPARE(again->progress().selected_game_id, QString("spot_difference"));
  }

  void play_on_a_game_without_levels_does_nothing_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("game");
    QTest::newRow("level file missing") << "--hub-page=4"
                                        << "fishing";
    QTest::newRow("level file broken") << "--hub-page=2"
                                       << "spot_difference";
  }
  void play_on_a_game_without_levels_does_nothing() {
    QFETCH(QString, page);
    QFETCH(QString, game);
    TestApp test(with_window({page}));
    test.show(HUB);
    auto* card = qobject_cast<HubCard*>(test.control("GameCard_" + game));
    QVERIFY(card);
    QCOMPARE(card->progress_text(), QString("★  ПРОЙДЕНО 0 ИЗ 0"));
    QVERIFY(test.press("Play_" + game));
    test.tap(QPointF());  // nothing under the stage corner
    const QPoint at = on_card(test, game, picture_middle());
    finger_drag(test, at, at);
    test.advance(0.05);
    QVERIFY(test->progress().requested_levels.isEmpty());
    QCOMPARE(test->host().current_name(), HUB);
  }

  void cards_show_their_game_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("title_size");
    QTest::addColumn<QString>("progress");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("levels_button");
    QTest::newRow("runner") << "--hub-page=1"
                            << "runner"
                            << "ЛЕСНАЯ ТРОПА" << 31 << "СЕМЕЧКИ 2/3 · РЕКОРД 41"
                            << "НОВИНКА · 3D" << false << false;
    QTest::newRow("memory") << "--hub-page=2"
                            << "memory"
                            << "ЛЕСНЫЕ ПАРОЧКИ" << 31 << "★  ПРОЙДЕНО 3 ИЗ 23"
                            << "" << false << true;
    QTest::newRow("camera") << "--hub-page=3"
                            << "camera"
                            << "ВОЛШЕБНАЯ КАМЕРА" << 31 << "∞  СВОБОДНАЯ ИГРА"
                            << "" << false << false;
    QTest::newRow("trails") << "--hub-page=4"
                            << "trails"
                            << "ЛЕСНЫЕ ТРОПИНКИ" << 31 << "★  ПРОЙДЕНО 0 ИЗ 4"
                            << "" << true << true;
    QTest::newRow("garden") << "--hub-page=5"
                            << "garden"
                            << "САД ЗАЙЧИКА" << 31 << "★  ПРОЙДЕНО 0 ИЗ 0"
                            << "" << true << true;
  }
  void cards_show_their_game() {
    QFETCH(QString, page);
    QFETCH(QString, game);
    QFETCH(QString, title);
    QFETCH(int, title_size);
    QFETCH(QString, progress);
    QFETCH(QString, badge);
    QFETCH(bool, icon);
    QFETCH(bool, levels_button);
    TestApp test(with_window({page}));
    ProgressStore& store = test->progress();
    store.runner_best = {41, 2, 5};
    store.completed_levels["memory"] = {1, 2, 3};
    test.show(HUB);
    auto* card = qobject_cast<HubCard*>(test.control("GameCard_" + game));
    QVERIFY(card);
    QCOMPARE(card->title_text(), title);
    QCOMPARE(card->title_font_size(), title_size);
    QCOMPARE(card->progress_text(), progress);
    QCOMPARE(card->badge_text(), badge);
    QCOMPARE(card->has_icon(), icon);
    QVERIFY(test.control("Play_" + game));
    QCOMPARE(test.control("Levels_" + game) != nullptr, levels_button);
  }

  void a_page_of_two_cards_is_centred_like_a_page_of_three() {
    for (const QString& page : {QString("--hub-page=1"), QString("--hub-page=5")}) {
      TestApp test(with_window({page}));
      test.show(HUB);
      const QList<HubCard*> cards = hub_of(test)->cards();
      QVERIFY(cards.size() >= 2);
      const double left = cards.first()->x();
      const double right = cards.last()->x() + HubCard::WIDTH;
      QCOMPARE(left + right, 1672.0);
      QCOMPARE(cards[1]->x() - (cards[0]->x() + HubCard::WIDTH), GameHubScreen::CARD_GAP);
    }
  }

  void the_first_visit_offers_the_runner_and_later_visits_reopen_the_last_page() {
    TestApp test(with_window({}));
    ProgressStore& progress = test->progress();
    progress.hub_page = 3;  // a page from before the runner existed
    QVERIFY(!progress.runner_intro_seen);
    test.show(HUB);
    QCOMPARE(hub_of(test)->page_index(), 0);
    QVERIFY(test.control("GameCard_runner"));
    QVERIFY(progress.runner_intro_seen);

    QVERIFY(test.press("NextPageButton"));
    QVERIFY(test.press("NextPageButton"));
    test.show("scenes/title_screen");
    test.show(HUB);
    QCOMPARE(hub_of(test)->page_index(), 2);
  }

  void the_page_and_the_runner_offer_are_written_to_the_progress_file() {
    TestApp test(with_window({}));
    test.show(HUB);
    QVERIFY(test.press("PreviousPageButton"));
    SettingsFile file;
    QVERIFY(file.load(test->progress().save_path));
    QCOMPARE(file.value("navigation", "hub_page").toInt(), 4);
    QCOMPARE(file.value("features", "runner_intro_seen").toBool(), true);
  }

  void a_stored_page_out_of_range_is_clamped() {
    TestApp test(with_window({}));
    test->progress().runner_intro_seen = true;
    test->progress().hub_page = 9;
    test.show(HUB);
    QCOMPARE(hub_of(test)->page_index(), 4);
    QCOMPARE(card_names(test), (QStringList{"GameCard_orchestra", "GameCard_garden"}));
  }

  void launch_switches_choose_the_opening_page_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("page");
    QTest::newRow("card 9 is the camera on page 3") << QStringList{"--hub-game=9"} << 2;
    QTest::newRow("card number that is no number") << QStringList{"--hub-game=fox"} << 0;
    QTest::newRow("page number that is no number") << QStringList{"--hub-page=two"} << 0;
    QTest::newRow("page beyond the last") << QStringList{"--hub-page=12"} << 4;
    QTest::newRow("the first of either kind") << QStringList{"--hub-game=14", "--hub-page=2"} << 4;
  }
  void launch_switches_choose_the_opening_page() {
    QFETCH(QStringList, arguments);
    QFETCH(int, page);
    TestApp test(with_window(arguments));
    test->progress().runner_intro_seen = true;
    test->progress().hub_page = 1;
    test.show(HUB);
    QCOMPARE(hub_of(test)->page_index(), page);
  }

  void direct_start_switches_to_the_game_at_every_visit() {
    TestApp test(with_window({"--game=fishing"}));
    test->host().register_screen("scenes/fishing", [](App& app) {
      return std::make_unique<PlaceholderScreen>(app, "scenes/fishing");
    });
    int hubs = 0;
    bool built = false;
    QObject::connect(&test->host(), &ScreenHost::screen_changed, [&](Screen* screen) {
      if (auto* hub = qobject_cast<GameHubScreen*>(screen)) {
        ++hubs;
        built = built || hub->stage();  // nothing of the hub is built on the way through
      }
    });
    for (int visit = 1; visit <= 2; ++visit) {
      test.show(HUB);
      test.advance(0.05);
      QCOMPARE(test->host().current_name(), QString("scenes/fishing"));
    }
    QCOMPARE(hubs, 2);
    QVERIFY(!built);
  }

  void direct_start_to_a_screen_not_built_yet_stays_in_the_hub() {
    // A descriptor without a screen, as a game has before its screen is written.
    GameRegistry::add({.id = "unbuilt", .scene_path = "scenes/unbuilt", .direct_start = "unbuilt"});
    TestApp test(with_window({"--game=unbuilt"}));
    test.show(HUB);
    test.advance(0.05);
    GameRegistry::remove("unbuilt");
    QCOMPARE(test->host().current_name(), HUB);
    QVERIFY(test.control("GameCard_runner"));
  }

  void the_disco_button_opens_the_disco() {
    TestApp test(with_window({"--hub-page=2"}));
    test.show(HUB);
    QVERIFY(test.press("DiscoButton"));
    test.advance(0.05);
    QCOMPARE(test->host().current_name(), QString("scenes/disco"));
  }

  void the_journey_buttons_open_their_screens_and_home_leads_to_the_title_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("scene");
    QTest::newRow("meadow") << "MeadowButton"
                            << "scenes/forest_meadow";
    QTest::newRow("adventure") << "AdventureButton"
                               << "scenes/forest_adventure";
    QTest::newRow("options") << "OptionsButton"
                             << "scenes/forest_options";
    QTest::newRow("home") << "HomeButton"
                          << "scenes/title_screen";
  }
  void the_journey_buttons_open_their_screens_and_home_leads_to_the_title() {
    QFETCH(QString, button);
    QFETCH(QString, scene);
    TestApp test(with_window({"--hub-page=2"}));
    test.show(HUB);
    QCOMPARE(text_of(test, "OptionsButton"), QString("Как играть"));
    QVERIFY(test.press(button));
    test.advance(0.05);
    QCOMPARE(test->host().current_name(), scene);
  }

  void continue_resumes_the_last_game() {
    TestApp test(with_window({"--hub-page=2"}));
    ProgressStore& progress = test->progress();
    progress.last_game = "memory";
    progress.last_level = 2;
    progress.completed_levels["memory"] = {1};
    test.show(HUB);
    QVERIFY(test.press("ContinueButton"));
    QCOMPARE(progress.requested_levels.value("memory"), 2);
  }

  void switching_music_and_sounds_off_dims_their_buttons() {
    TestApp test(with_window({}));
    test.show(HUB);
    MusicManager& music = test->music();
    QCOMPARE(text_of(test, "MusicButton"), QString("♫  МУЗЫКА"));
    QCOMPARE(text_of(test, "SoundButton"), QString("●  ЗВУКИ"));
    QCOMPARE(test.control("MusicButton")->property("dimmed").toBool(), false);

    QVERIFY(test.press("MusicButton"));
    QVERIFY(!music.is_music_enabled());
    QCOMPARE(text_of(test, "MusicButton"), QString("♫  ВЫКЛ"));
    QCOMPARE(test.control("MusicButton")->property("dimmed").toBool(), true);

    QVERIFY(test.press("SoundButton"));
    QVERIFY(!music.is_sound_enabled());
    QCOMPARE(text_of(test, "SoundButton"), QString("○  ВЫКЛ"));
    QCOMPARE(test.control("SoundButton")->property("dimmed").toBool(), true);

    // A new visit shows the switches as they were left.
    test.show(HUB);
    QCOMPARE(text_of(test, "MusicButton"), QString("♫  ВЫКЛ"));
    QVERIFY(test.press("MusicButton"));
    QVERIFY(music.is_music_enabled());
    QCOMPARE(test.control("MusicButton")->property("dimmed").toBool(), false);
  }

  void the_hints_switch_turns_spoken_help_off_and_on() {
    TestApp test(with_window({}));
    test.show(HUB);
    VoiceManager& voice = test->voice();
    QCOMPARE(text_of(test, "HintsButton"), QString("Подсказки: вкл"));
    QVERIFY(test.press("HintsButton"));
    QVERIFY(!voice.enabled);
    QCOMPARE(text_of(test, "HintsButton"), QString("Подсказки: выкл"));
    QVERIFY(test.press("HintsButton"));
    QVERIFY(voice.enabled);
    QCOMPARE(text_of(test, "HintsButton"), QString("Подсказки: вкл"));
  }

  void the_options_button_offers_harder_play_when_the_journey_suggests_it() {
    TestApp test(with_window({}));
    test->journey().suggest_harder = true;
    test.show(HUB);
    QCOMPARE(text_of(test, "OptionsButton"), QString("Умею сам?"));
  }

  void the_camera_card_opens_the_magic_camera_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("play button") << "Play_camera";
    QTest::newRow("picture") << "";
  }
  void the_camera_card_opens_the_magic_camera() {
    QFETCH(QString, how);
    TestApp test(with_window({"--hub-page=3"}));
    test->host().register_screen("scenes/magic_camera", [](App& app) {
      return std::make_unique<PlaceholderScreen>(app, "scenes/magic_camera");
    });
    test.show(HUB);
    QVERIFY(!test.control("Levels_camera"));
    if (how.isEmpty()) {
      const QPoint at = on_card(test, "camera", picture_middle());
      finger_drag(test, at, at);
    } else {
      QVERIFY(test.press(how));
    }
    test.advance(0.05);
    QCOMPARE(test->host().current_name(), QString("scenes/magic_camera"));
  }

  void english_texts_follow_the_language_switch() {
    TestApp test(with_window({"--lang=en", "--hub-page=3"}));
    test.show(HUB);
    QCOMPARE(text_of(test, "Play_puzzle"), QString("PLAY"));
    QCOMPARE(text_of(test, "Levels_puzzle"), QString("LEVELS"));
    QCOMPARE(text_of(test, "PageLabel"), QString("PAGE 3 OF 5"));
    QCOMPARE(text_of(test, "DiscoButton"), QString("♫  DISCO"));
    QCOMPARE(text_of(test, "MusicButton"), QString("♫  MUSIC"));
    auto* camera = qobject_cast<HubCard*>(test.control("GameCard_camera"));
    QVERIFY(camera);
    QCOMPARE(camera->title_text(), QString("MAGIC CAMERA"));
    QCOMPARE(camera->progress_text(), QString("∞  FREE PLAY"));
    auto* puzzle = qobject_cast<HubCard*>(test.control("GameCard_puzzle"));
    QCOMPARE(puzzle->progress_text(), QString("★  COMPLETED 0 OF 0"));
  }
};

QTEST_MAIN(TestGameHub)
#include "test_game_hub.moc"
