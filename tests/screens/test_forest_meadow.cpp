/*
 * Drives the meadow screen with button presses, raw touches and keys, and compares three places
 * that must agree: the decoration on the screen, its entry in the journey and, for colours, the
 * world file. Gifts are earned by writing completed levels and claimed through the journey, and
 * this has to happen before open() for the screen to show them. Positions in the tests are stage
 * coordinates, while touches are sent in window pixels, so the fixture converts between them and
 * dropped places are compared with a tolerance. Lines are checked both as the message shown and as
 * words given to speech.
 */
#include <QPointingDevice>
#include <QRegularExpression>
#include <QTest>
#include <QtMath>

#include "app/qa_script.h"
#include "engine/screen_host.h"
#include "engine/settings_file.h"
#include "engine/stage_view.h"
#include "kit/focus_ring.h"
#include "kit/forest_props.h"
#include "kit/keyboard_focus.h"
#include "kit/label.h"
#include "screens/meadow/forest_meadow_screen.h"
#include "screens/meadow/meadow_ornament.h"
#include "screens/meadow/meadow_reward_panel.h"
#include "screens/meadow/meadow_rules.h"
#include "services/app_navigator.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"
#include "speech_platform.h"
#include "support/heard_recorder.h"
#include "test_app.h"

// The meadow as a child meets it: what the rewards show, how decorations answer a press in
// and out of the arrange mode, where a dropped decoration stays and is stored, the colour
// cycle, the gift panel and what the meadow says.
namespace {

struct Fixture {
  FakeSpeechEngine* speech = nullptr;
  TestApp app{QStringList{"--window-size=800x450"}, with_speech(&speech)};

  ForestJourney& journey() { return app->journey(); }
  // Null when another screen is current, so the helpers that go through it may be called only
  // while the meadow is shown.
  ForestMeadowScreen* meadow() { return qobject_cast<ForestMeadowScreen*>(app->host().current()); }
  void open() {
    app.show(ForestMeadowScreen::SCENE);
    app.advance(0.05);
  }
  // Levels completed in one game, as the progress store records them (five earn a gift).
  void complete(const QString& game, int count) {
    // Replaces the game's list, so count is a total and not an addition: complete("search", 10)
    // after five levels leaves ten, not fifteen.
    QList<int> levels;
    for (int n = 1; n <= count; ++n) levels << n;
    app->progress().completed_levels[game] = levels;
  }
  // A won decoration, claimed as the reward panel would.
  void win(const QString& kind) {
    // Raises the total to just what one more claim needs: with two decorations held it sets 5 * (2
    // + 1) = 15 levels. No gift is left over afterwards, so open() shows no reward panel.
    complete("search", 5 * (int(journey().decorations.size()) + 1));
    QVERIFY(journey().claim_reward(kind));
  }
  QString message() { return meadow()->message()->text(); }
  QPointF centre_of(const QString& kind) { return meadow()->decoration(kind)->centre(); }
  // Two conversions: from the stage to the window's scene, then from the scene to pixels of the
  // view, where touch events are aimed.
  QPoint in_view(const QPointF& stage_point) { return app->view()->mapFromScene(app.to_window(stage_point)); }
  // A finger from one stage point, moved by `by` window units in a few steps, then lifted.
  void drag(const QPointF& from, const QPointF& by) {
    // Touches go to the viewport, the widget inside the view that receives them.
    QWidget* viewport = app->view()->viewport();
    const QPoint start = in_view(from);
    // The temporary touch sequence sends its event when it is destroyed at the end of the
    // statement, so the advance after it already sees the finger down. Kept in a variable, it
    // would send later.
    QTest::touchEvent(viewport, TestApp::finger()).press(0, start, viewport);
    app.advance(0.02);
    constexpr int STEPS = 6;
    for (int i = 1; i <= STEPS; ++i) {
      // Each point is worked out from the start, so rounding does not add up: a move of 40 pixels
      // passes 7, 13, 20, 27, 33 and 40.
      QTest::touchEvent(viewport, TestApp::finger()).move(0, start + (by * i / STEPS).toPoint(), viewport);
      app.advance(0.02);
    }
    QTest::touchEvent(viewport, TestApp::finger()).release(0, start + by.toPoint(), viewport);
    app.advance(0.5);  // past the glide back
  }
  // From one stage point to another.
  void drag_to(const QPointF& from, const QPointF& to) {
    // Takes the difference of two converted points, which leaves the scale in and cancels any
    // offset between stage and window.
    drag(from, app.to_window(to) - app.to_window(from));
  }
  void key(int key) {
    QTest::keyClick(app->view(), Qt::Key(key));
    app.advance(0.05);
  }
  // Tab until the ring is on `name`; false when it never comes there.
  bool tab_to(const QString& name) {
    // The name is checked before each key, so a control that already has the ring costs no Tab.
    // The limit of 60 ends the search when the name never comes up.
    for (int i = 0; i < 60 && app->keyboard().focused_name() != name; ++i) key(Qt::Key_Tab);
    return app->keyboard().focused_name() == name;
  }
  QString ring_state() { return app->keyboard().ring()->state(); }
  QStringList spoken(double seconds = 4.0) {
    for (double t = 0; t < seconds; t += 0.1) {
      speech->finish();
      app.advance(0.1);
    }
    return speech->texts();
  }
};

// Each axis is compared by itself. Touches land on whole pixels, and in an 800 pixel window one
// pixel covers about two stage units, so an exact match cannot be expected after a drag.
bool near(QPointF a, QPointF b, double tolerance = 3.0) {
  return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

QString text_of(QPointF p) { return QString("(%1, %2)").arg(p.x()).arg(p.y()); }

}  // namespace

class TestForestMeadow : public QObject {
  Q_OBJECT

 private slots:
  // The two rewards follow different rules: a puzzle alone brings the bridge but not the picnic,
  // and three games without a puzzle bring neither.
  void the_bridge_and_picnic_stand_faint_until_earned_data() {
    QTest::addColumn<QStringList>("games");
    QTest::addColumn<double>("bridge");
    QTest::addColumn<double>("picnic");
    QTest::newRow("nothing played") << QStringList{} << 0.3 << 0.25;
    QTest::newRow("a puzzle done") << QStringList{"puzzle"} << 1.0 << 0.25;
    QTest::newRow("three games, no puzzle") << QStringList{"search", "memory", "treat"} << 0.3 << 0.25;
    QTest::newRow("four games with a puzzle")
        << QStringList{"search", "memory", "treat", "puzzle"} << 1.0 << 1.0;
  }
  void the_bridge_and_picnic_stand_faint_until_earned() {
    QFETCH(QStringList, games);
    QFETCH(double, bridge);
    QFETCH(double, picnic);
    Fixture f;
    // One completed level is enough for a game to count.
    for (const QString& game : games) f.complete(game, 1);
    f.open();
    QCOMPARE(f.app.control("MeadowBridge")->opacity(), bridge);
    QCOMPARE(f.app.control("MeadowPicnic")->opacity(), picnic);
  }

  void the_bridge_comes_in_full_once_a_puzzle_is_completed() {
    Fixture f;
    f.open();
    QCOMPARE(f.app.control("MeadowBridge")->opacity(), 0.3);
    // Goes through the progress store's own call instead of writing the list, so the way a real
    // game reports its level is covered too.
    f.app->progress().complete_level("puzzle", 1);
    f.open();
    QCOMPARE(f.app.control("MeadowBridge")->opacity(), 1.0);
  }

  void a_dropped_decoration_settles_at_its_clamped_place_clear_of_the_buttons_data() {
    QTest::addColumn<QPointF>("drop");
    QTest::addColumn<QPointF>("stored");
    // A decoration's centre is held between 160 and 1490 across and between 280 and 735 down, each
    // axis by itself. A drop at (700, 880) therefore keeps its 700 and only rises to 735, while
    // (30, 120) is moved on both.
    QTest::newRow("bottom right edge") << QPointF(1650, 925) << QPointF(1490, 735);
    QTest::newRow("on the bottom buttons") << QPointF(700, 880) << QPointF(700, 735);
    QTest::newRow("top left, under the header") << QPointF(30, 120) << QPointF(160, 280);
    QTest::newRow("inside the meadow") << QPointF(900, 400) << QPointF(900, 400);
  }
  void a_dropped_decoration_settles_at_its_clamped_place_clear_of_the_buttons() {
    QFETCH(QPointF, drop);
    QFETCH(QPointF, stored);
    Fixture f;
    f.win("swing");
    f.open();
    // An open panel would keep the decoration from being dragged, so its absence is a condition
    // for the rest.
    QVERIFY(!f.meadow()->reward_panel());
    const QPointF start = f.centre_of("swing");
    QCOMPARE(start, QPointF(430, 580));
    QVERIFY(f.app.press("ArrangeButton"));
    QCOMPARE(f.message(), ForestMeadowScreen::EDITOR_ON_HINT);

    f.drag_to(start, drop);
    // The item may still differ from the journey, so the place on the screen and the stored one
    // are both checked.
    QVERIFY2(near(f.centre_of("swing"), stored), qPrintable(text_of(f.centre_of("swing"))));
    QVERIFY2(near(f.journey().decorations.value("swing").position, stored),
             qPrintable(text_of(f.journey().decorations.value("swing").position)));
    MeadowOrnament* swing = f.meadow()->decoration("swing");
    // Both rectangles are brought into scene coordinates first; in their own coordinates an
    // overlap would mean nothing.
    const QRectF decoration = swing->mapRectToScene(swing->rect());
    for (const char* name : {"ArrangeButton", "ColorButton", "AdventureButton"}) {
      QGraphicsObject* button = f.app.control(name);
      QVERIFY2(!decoration.intersects(button->mapRectToScene(button->property("rect").toRectF())), qPrintable(name));
    }

    // Opened again, the meadow shows it where the journey keeps it.
    f.open();
    QVERIFY(near(f.centre_of("swing"), stored));
    QVERIFY2(!f.meadow()->editor(), "the arrange mode starts off on every visit");
  }

  // The places reach the corners of where a decoration may stand, so none is clamped away.
  void keys_carry_a_decoration_in_the_arrange_mode_to_a_place_and_store_it_there_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QPointF>("stored");
    QTest::newRow("the top left corner") << "MeadowPlace_11" << QPointF(160, 280);
    // Halfway between the corners: (160 + 1490) / 2 = 825 and (280 + 735) / 2 = 507.5.
    QTest::newRow("the middle") << "MeadowPlace_23" << QPointF(825, 507.5);
    QTest::newRow("the bottom right, above the buttons") << "MeadowPlace_35" << QPointF(1490, 735);
  }
  void keys_carry_a_decoration_in_the_arrange_mode_to_a_place_and_store_it_there() {
    QFETCH(QString, place);
    QFETCH(QPointF, stored);
    Fixture f;
    f.win("swing");
    f.open();
    const QPointF start = f.centre_of("swing");
    // Outside the arrange mode Space plays it, as a press does, and nothing is carried.
    QVERIFY(f.tab_to("Decoration_swing"));
    f.key(Qt::Key_Space);
    QCOMPARE(f.meadow()->selected(), QString("swing"));
    // The ring stays "focused": outside the arrange mode Space must not pick the decoration up.
    QCOMPARE(f.ring_state(), QString("focused"));
    QVERIFY(f.app.press("ArrangeButton"));

    QVERIFY(f.tab_to("Decoration_swing"));
    // In the arrange mode the first Space picks the decoration up and the second, with the ring on
    // a place, puts it down there.
    f.key(Qt::Key_Space);
    QCOMPARE(f.ring_state(), QString("holding Decoration_swing"));
    QVERIFY(f.tab_to(place));
    f.key(Qt::Key_Space);
    // Leaves time for the decoration to reach its place before the centre is read.
    f.app.advance(0.6);
    QVERIFY2(near(f.centre_of("swing"), stored), qPrintable(text_of(f.centre_of("swing"))));
    QVERIFY2(near(f.journey().decorations.value("swing").position, stored),
             qPrintable(text_of(f.journey().decorations.value("swing").position)));
    QVERIFY(f.centre_of("swing") != start);
    // The ring goes back from the place to the decoration, so the keys can carry on with it.
    QCOMPARE(f.app->keyboard().focused_name(), QString("Decoration_swing"));
  }

  void a_played_decoration_is_named_with_a_verb_that_agrees_with_it_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");
    QTest::newRow("one lantern") << "lantern" << "Фонарик радует лесных друзей";
    // One swing, but its Russian name has only a plural form, so the verb follows the word and not
    // the number of things.
    QTest::newRow("the swing, plural") << "swing" << "Качели радуют лесных друзей";
    QTest::newRow("butterflies") << "butterflies" << "Бабочки радуют лесных друзей";
  }
  void a_played_decoration_is_named_with_a_verb_that_agrees_with_it() {
    QFETCH(QString, kind);
    QFETCH(QString, line);
    Fixture f;
    // Gifts are offered in their order: every one before it is won first.
    for (const QString& won : MeadowRules::KINDS.mid(0, MeadowRules::KINDS.indexOf(kind) + 1)) f.win(won);
    f.open();
    QVERIFY(f.app.press("Decoration_" + kind));
    f.app.advance(0.1);
    QCOMPARE(f.message(), line);
  }

  void a_short_tap_in_the_arrange_mode_selects_and_plays_without_moving_data() {
    QTest::addColumn<QPointF>("movement");  // window units
    QTest::addColumn<bool>("tap");
    QTest::newRow("still") << QPointF(0, 0) << true;
    // A move of 9 by 10 pixels is about 13.5 pixels long and still counts as a tap; 40 pixels does
    // not.
    QTest::newRow("a shaky finger") << QPointF(9, 10) << true;
    QTest::newRow("a real drag") << QPointF(40, 0) << false;
  }
  void a_short_tap_in_the_arrange_mode_selects_and_plays_without_moving() {
    QFETCH(QPointF, movement);
    QFETCH(bool, tap);
    Fixture f;
    f.win("swing");
    f.win("flowers");
    f.open();
    QVERIFY(f.app.press("ArrangeButton"));
    const QPointF start = f.centre_of("flowers");
    f.drag(start, movement);
    MeadowOrnament* flowers = f.meadow()->decoration("flowers");
    if (tap) {
      // Compared exactly, without the tolerance: a tap must not shift the decoration at all, not
      // even by the finger's few pixels.
      QCOMPARE(f.centre_of("flowers"), start);
      QCOMPARE(f.journey().decorations.value("flowers").position, start);
      QCOMPARE(f.meadow()->selected(), QString("flowers"));
      QCOMPARE(flowers->property("state").toString(), QString("selected"));
      QCOMPARE(f.message(), QString("Выбран предмет: Клумба"));
      QVERIFY2(flowers->active > 0, "a tap plays the decoration");
    } else {
      // A drag only moves: it neither selects the decoration nor makes it play, so arranging is
      // not mixed up with choosing one to colour.
      QVERIFY(!near(f.centre_of("flowers"), start));
      QVERIFY(f.meadow()->selected().isEmpty());
      QCOMPARE(flowers->active, 0.0);
    }
  }

  void every_won_decoration_stands_at_its_place_in_its_colour_and_plays_on_a_press() {
    Fixture f;
    // The order matters, since places are given out in the order of claiming: "nest" has to be the
    // fifth and "arch" the last for the checks below.
    const QStringList kinds = {"swing", "flowers",     "lantern", "table", "nest",
                               "bench", "butterflies", "pond",    "arch"};
    for (const QString& kind : kinds) f.win(kind);
    // Changed before open(), so one decoration differs from its starting colour and the tint check
    // shows that the journey's colour is used.
    f.journey().decorations["pond"].color = QColor("#80b4d4");
    f.open();
    QVERIFY(!f.meadow()->reward_panel());
    for (int n = 0; n < kinds.size(); ++n) {
      const QString& kind = kinds.at(n);
      MeadowOrnament* ornament = f.meadow()->decoration(kind);
      QVERIFY2(ornament, qPrintable(kind));
      QCOMPARE(ornament->kind, kind);
      QCOMPARE(f.centre_of(kind), f.journey().decorations.value(kind).position);
      QCOMPARE(ornament->tint, f.journey().decorations.value(kind).color);
    }
    // Rows of four from the journey: the fifth starts the second row.
    QCOMPARE(f.centre_of("nest"), QPointF(430, 665));
    // The last one claimed stands on top, so each press reaches the one the child sees.
    QVERIFY(f.app.press("Decoration_arch"));
    QVERIFY(f.meadow()->decoration("arch")->active > 0);
    QCOMPARE(f.message(), QString("Арка радует лесных друзей"));
  }

  void outside_the_arrange_mode_a_press_plays_and_names_the_decoration_and_nothing_moves() {
    Fixture f;
    f.win("swing");
    f.win("flowers");
    f.win("lantern");
    f.open();
    QCOMPARE(f.message(), ForestMeadowScreen::HINT);
    // Made before the first press so that it hears that line as well.
    HeardRecorder heard(f.app.app());
    QVERIFY(f.app.press("Decoration_lantern"));
    f.app.advance(0.1);
    QCOMPARE(f.message(), QString("Фонарик радует лесных друзей"));
    QCOMPARE(f.meadow()->selected(), QString("lantern"));
    QVERIFY(f.meadow()->decoration("lantern")->active > 0);

    const QPointF start = f.centre_of("swing");
    // The same kind of drag that moves a decoration in the arrange mode; here both the item and
    // its stored place must stay exactly as they were.
    f.drag(start, QPointF(80, 40));
    QCOMPARE(f.centre_of("swing"), start);
    QCOMPARE(f.journey().decorations.value("swing").position, start);

    // On and off again: the line says how to bring decorations to life.
    QVERIFY(f.app.press("ArrangeButton"));
    QVERIFY(f.app.press("ArrangeButton"));
    QCOMPARE(f.message(), ForestMeadowScreen::EDITOR_OFF_HINT);

    // Each line is also said, for a child who cannot read it.
    for (int k = 0; k < 10; ++k) {
      f.speech->finish();
      f.app.advance(VoiceManager::TTS_START_GRACE + 0.05);
    }
    for (const QString& line : {QString("Фонарик радует лесных друзей"), ForestMeadowScreen::EDITOR_ON_HINT,
                                ForestMeadowScreen::EDITOR_OFF_HINT})
      QVERIFY2(heard.voices().contains(VoiceManager::clean(line)), qPrintable(heard.events().join('\n')));
  }

  void four_colour_changes_bring_a_decoration_back_to_its_first_colour_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QList<QColor>>("steps");
    // Each press takes the next of four colours and the fourth returns to the first.
    QTest::newRow("a new decoration")
        << QColor("#c6a867")
        << QList<QColor>{QColor("#d582a9"), QColor("#85b878"), QColor("#80b4d4"), QColor("#c6a867")};
    // A colour outside the palette is followed by the palette's first, so here four presses end on
    // its last colour and the old one does not come back.
    QTest::newRow("a colour from elsewhere starts the palette")
        << QColor("#123456")
        << QList<QColor>{QColor("#c6a867"), QColor("#d582a9"), QColor("#85b878"), QColor("#80b4d4")};
  }
  void four_colour_changes_bring_a_decoration_back_to_its_first_colour() {
    QFETCH(QColor, first);
    QFETCH(QList<QColor>, steps);
    Fixture f;
    f.win("swing");
    // Written to the journey before open(), which gives the decoration its tint.
    f.journey().decorations["swing"].color = first;
    f.open();
    HeardRecorder heard(f.app.app());
    QVERIFY(f.app.press("ColorButton"));
    QCOMPARE(f.message(), ForestMeadowScreen::SELECT_FIRST_HINT);
    // With nothing selected the button must not colour a decoration by itself, even when there is
    // only one.
    QCOMPARE(f.journey().decorations.value("swing").color, first);
    // Nothing chosen yet: the child hears it, a soft "uh-oh" and the line.
    QCOMPARE(heard.sounds(), QStringList{"wrong"});
    for (int k = 0; k < 10; ++k) {
      f.speech->finish();
      f.app.advance(VoiceManager::TTS_START_GRACE + 0.05);
    }
    QVERIFY(heard.voices().contains(VoiceManager::clean(ForestMeadowScreen::SELECT_FIRST_HINT)));

    QVERIFY(f.app.press("Decoration_swing"));
    // The selection made by the press above lasts through all four changes; the decoration is not
    // pressed again.
    for (const QColor& expected : steps) {
      QVERIFY(f.app.press("ColorButton"));
      f.app.advance(0.05);
      QCOMPARE(f.journey().decorations.value("swing").color, expected);
      QCOMPARE(f.meadow()->decoration("swing")->tint, expected);
    }
    // The colour went to the world file: a new visit shows it.
    SettingsFile file;
    QVERIFY(file.load(f.journey().save_path));
    // Read into a fresh object, so the colour can only have come from the file.
    WorldState reloaded;
    reloaded.read(file);
    QCOMPARE(reloaded.decorations.value("swing").color, steps.last());
  }

  void no_decoration_can_be_dragged_while_the_gift_panel_is_open() {
    Fixture f;
    f.win("swing");
    // Beside the panel's card, so the finger presses no gift button.
    f.journey().place_decoration("swing", QPointF(1480, 700));
    f.complete("search", 10);  // a second gift waits
    f.open();
    MeadowRewardPanel* panel = f.meadow()->reward_panel();
    QVERIFY(panel && panel->is_open());
    // Turns the arrange mode on under the open panel. Without it the drag would fail simply
    // because the mode is off, and the check would say nothing about the panel.
    f.meadow()->_toggle_editor();
    const QPointF start = f.centre_of("swing");
    f.drag(start, QPointF(0, -120));
    QCOMPARE(f.centre_of("swing"), start);
    QCOMPARE(f.journey().decorations.value("swing").position, start);

    QVERIFY(f.app.press("RewardLaterButton"));
    f.app.advance(0.05);
    QVERIFY(!panel->is_open());
    // The same drag as before, now with the panel closed: that it works shows the panel was what
    // held the decoration.
    f.drag(start, QPointF(0, -120));
    QVERIFY2(!near(f.centre_of("swing"), start), "once the panel is closed the decoration moves");
  }

  void a_chosen_gift_is_claimed_and_stands_at_its_place_when_the_meadow_opens_again() {
    Fixture f;
    f.win("swing");
    // Fifteen levels make three gifts in all, and the swing has taken one.
    f.complete("search", 15);  // two more gifts
    f.open();
    QVERIFY(f.meadow()->reward_panel());
    // Up to three kinds are offered, in their fixed order and without those already won, although
    // only two can still be claimed.
    QCOMPARE(f.meadow()->reward_panel()->offered(), (QStringList{"flowers", "lantern", "table"}));
    QVERIFY(f.app.control("RewardPreview_lantern"));
    QVERIFY(f.app.press("RewardChoice_lantern"));
    f.app.advance(0.1);
    QCOMPARE(f.app->host().current_name(), ForestMeadowScreen::SCENE);
    QVERIFY(f.journey().decorations.contains("lantern"));
    // The second place in the row, as the second decoration claimed. The place follows the order
    // of claiming, not the order in which gifts are offered.
    QCOMPARE(f.centre_of("lantern"), QPointF(670, 580));
    // The last gift of the budget is offered at once, without the chosen one.
    QCOMPARE(f.meadow()->reward_panel()->offered(), (QStringList{"flowers", "table", "nest"}));
    QVERIFY(f.app.press("RewardChoice_nest"));
    f.app.advance(0.1);
    QVERIFY2(!f.meadow()->reward_panel(), "nothing left to offer, no panel");
    // Third to be claimed, so it stands in the third place; when it is claimed fifth it starts the
    // second row instead.
    QCOMPARE(f.centre_of("nest"), QPointF(910, 580));
  }

  void the_meadow_says_the_gift_line_before_its_greeting_data() {
    QTest::addColumn<int>("levels");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("a gift waits") << 5
                                  << QStringList{ForestMeadowScreen::REWARD_SPOKEN,
                                                 ForestMeadowScreen::GREETING};
    // Four levels are one short of a gift, so only the greeting is expected.
    QTest::newRow("nothing to offer") << 4 << QStringList{ForestMeadowScreen::GREETING};
  }
  void the_meadow_says_the_gift_line_before_its_greeting() {
    QFETCH(int, levels);
    QFETCH(QStringList, lines);
    Fixture f;
    f.complete("search", levels);
    f.open();
    // The engine is handed the words without their stops.
    const auto plain = [](QString text) { return text.remove(QRegularExpression("[.!?,]")).trimmed(); };
    QStringList expected;
    for (const QString& line : lines) expected << plain(line);
    QStringList heard = f.spoken();
    for (QString& text : heard) text = plain(text);
    // Other lines are taken out, but the two that matter keep their order and their number, so a
    // greeting spoken twice would fail.
    heard.removeIf([&](const QString& text) {
      return text != plain(ForestMeadowScreen::REWARD_SPOKEN) && text != plain(ForestMeadowScreen::GREETING);
    });
    QCOMPARE(heard, expected);
    // The current task is the hint, whichever lines were spoken on arrival.
    QCOMPARE(f.meadow()->current_task(), ForestMeadowScreen::HINT);
  }

  void back_from_the_meadow_leads_to_the_hub_even_while_a_gift_waits() {
    Fixture f;
    f.complete("search", 5);
    f.open();
    QVERIFY(f.meadow()->reward_panel());
    // Goes back without answering the open panel, which must not hold the child on the meadow.
    f.app->navigator()._go_back();
    f.app.advance(0.1);
    QCOMPARE(f.app->host().current_name(), QString("scenes/game_hub"));
    QVERIFY2(f.journey().decorations.isEmpty(), "leaving claims nothing; the gift waits for the next visit");
  }

  void the_rabbit_and_the_residents_sway_about_their_feet() {
    Fixture f;
    f.open();
    const QList<QGraphicsObject*> swaying = f.meadow()->animated();
    QVERIFY(!swaying.isEmpty());
    f.app.advance(1.0);
    // The sway reaches 0.035 radians, about 2 degrees, to each side. Taking the screen's own time
    // keeps the comparison exact whatever the length of the frames.
    const double expected = qRadiansToDegrees(std::sin(1.6 * f.meadow()->time()) * 0.035);
    QVERIFY2(std::abs(swaying.first()->rotation() - expected) < 1e-6,
             qPrintable(QString::number(swaying.first()->rotation())));
    // Guards against a clock that stands still, where both sides above would be zero and agree.
    QVERIFY(swaying.first()->rotation() != 0);
  }
};

QTEST_MAIN(TestForestMeadow)
#include "test_forest_meadow.moc"
