/*
 * Plays the workshop, the orchestra and the garden on their real screen, with a fake audio output
 * that keeps the samples it is given. Fixture opens a game at a level the way the level select
 * does, and the tests then call the moves of the screen or tap it. They check four things against
 * each other: the status line, the mistakes in the journey, the saved progress, and what is heard.
 * Time moves in small steps, because melodies, swelling animals and ripening beds all run on the
 * app's clock.
 */
#include <QSignalSpy>
#include <QtTest>

#include "engine/screen_host.h"
#include "games/forest_activity/forest_activity_screen.h"
#include "games/forest_activity/workshop_bar.h"
#include "kit/button.h"
#include "kit/label.h"
#include "platform/audio/audio_stream_player.h"
#include "services/forest_journey.h"
#include "services/music_manager.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"
#include "support/fake_audio_output.h"
#include "support/heard_recorder.h"
#include "test_app.h"

namespace R = ForestActivityRules;

namespace {

// The audio server takes over the fake output, while the caller keeps a plain pointer for reading
// the samples. That pointer is good as long as the platform lives, and it must not be deleted.
Platform with_output(FakeAudioOutput** output) {
  Platform platform;
  auto fake = std::make_unique<FakeAudioOutput>();
  *output = fake.get();
  // Comes after the pointer is stored, since the moved unique_ptr is empty from here on.
  platform.audio = std::make_unique<AudioServer>(std::move(fake));
  return platform;
}

// One of the three games in independent play (the full count of places, notes and beds),
// opened at a level as the level select would open it.
struct Fixture {
  // Declared before app because with_output fills it in while app is being built; in the other
  // order, the null would overwrite the pointer.
  FakeAudioOutput* output = nullptr;
  TestApp app;
  ForestActivityScreen* screen = nullptr;

  // Levels count from 1 here, while level_index() of the screen counts from 0.
  explicit Fixture(const QString& game, int level = 1, bool easy = false, const QStringList& arguments = {})
      : app(QStringList{"--window-size=800x450"} + arguments, with_output(&output)) {
    // Set before the screen opens, since the mode decides how many places, notes and beds it lays
    // out.
    app->journey().mode = easy ? "easy" : "independent";
    // The level select's way in: the request, then the switch to the screen.
    for (int done = 1; done < level; ++done) app->progress().complete_level(game, done);
    // The levels below are already recorded as completed at this point: for level 3 these are 1
    // and 2. A test of saved progress therefore asks about the level it opened.
    app->progress().start_level(game, level);
    // Two frames of zero length carry out the switch without letting any time pass in the game.
    // The current screen is read after them.
    app.advance(0);
    app.advance(0);
    screen = qobject_cast<ForestActivityScreen*>(app->host().current());
  }
  QString status() const { return screen->status()->text(); }
  // Reads the text as a property, so labels and buttons work alike. A control that is not there
  // gives an empty text.
  QString text_of(const QString& name) {
    QGraphicsObject* item = app.control(name);
    return item ? item->property("text").toString() : QString();
  }
  // Every place gets the board of its length, turned its way.
  void build_everything() {
    // Works from the places and not from the boards, so the spare, whose length no place has, is
    // never touched.
    const auto& places = screen->place_specs();
    for (int i = 0; i < int(places.size()); ++i)
      for (int b = 0; b < screen->board_count(); ++b) {
        WorkshopBar* board = screen->board(b);
        // A board already placed is hidden. Skipping it matters from four places on, where lengths
        // repeat: the first and the fourth place want the same length.
        if (!board->isVisible() || board->length() != places[i].length) continue;
        // The turn comes before the drop, because a board of the right length lying the wrong way
        // is refused and counts as a mistake.
        if (board->quarter() != places[i].quarter) screen->turn_board(board);
        screen->drop_board(board, places[i].centre);
        break;
      }
  }
  int mistakes() { return app->journey().round_errors; }
  void step(double seconds) {
    // Many short frames instead of one jump, so that timers and audio run as in play. The time is
    // rounded up to whole frames: 0.06 s becomes two frames, 0.1 s.
    for (double t = 0; t < seconds; t += 0.05) app.advance(0.05);
  }
  // The loudest sample the sink received since the last call.
  int loudness() {
    // Stays 0 when nothing was written. The samples are cleared afterwards, so a call whose result
    // is not used serves to forget everything heard so far.
    int peak = 0;
    for (qint16 s : output->written) peak = std::max(peak, std::abs(int(s)));
    output->written.clear();
    return peak;
  }
};

}  // namespace

class TestForestActivityScreen : public QObject {
  Q_OBJECT
 private slots:
  void each_path_opens_its_game_with_its_task() {
    // Each game gets a fresh app, so none of them sees what another left behind.
    for (const QString& game : QStringList{"workshop", "orchestra", "garden"}) {
      Fixture f(game);
      QVERIFY(f.screen);
      QCOMPARE(f.screen->game(), game);
      QCOMPARE(f.screen->voice_key(), "forest_" + game);
      QVERIFY(f.screen->idle_hints());
      QVERIFY(!f.screen->current_task().isEmpty());
      // The task given to the voice and the task on the screen must be the same text.
      QCOMPARE(f.screen->current_task(), qobject_cast<Label*>(f.screen->task_label())->text());
      QVERIFY(f.screen->started());
    }
  }

  // The bridge is built on levels 1, 3, 5 ..., the little house on 2, 4, 6 ...: the task and
  // the card name what is being built.
  void the_workshop_says_what_it_builds() {
    Fixture bridge("workshop", 3);
    QVERIFY(bridge.screen->current_task().endsWith("на мост."));
    Fixture house("workshop", 4);
    QVERIFY(house.screen->current_task().endsWith("на домик."));
    QVERIFY(!house.screen->current_task().contains("мост"));
    // The point is in the lower left corner, out of reach of every place, so the status tells
    // where boards go instead of judging the length.
    house.screen->drop_board(house.screen->board(0), QPointF(30, 900));
    QCOMPARE(house.status(), QString("Перенеси доску на светлое место домика"));
  }

  // In English each game builds its lines from whole sentences: what is built, how many notes
  // an own tune has, what each garden tool does.
  void the_workshop_speaks_english_data() {
    // Holds one odd and one even level, so that both buildings are covered in every line that
    // names them.
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("no_place");
    QTest::addColumn<QString>("done");
    QTest::newRow("bridge") << 3
                            << "Pick the board that fits. Tap it to turn it, then drag it onto the bridge."
                            << "BRIDGE"
                            << "Put the board on a bright place on the bridge"
                            << "The bridge is ready";
    QTest::newRow("little house")
        << 4
        << "Pick the board that fits. Tap it to turn it, then drag it onto the little "
           "house."
        << "LITTLE HOUSE"
        << "Put the board on a bright place on the little house"
        << "The little house is ready";
  }

  void the_workshop_speaks_english() {
    QFETCH(int, level);
    QFETCH(QString, task);
    QFETCH(QString, heading);
    QFETCH(QString, no_place);
    QFETCH(QString, done);
    Fixture f("workshop", level, false, {"--lang=en"});
    QCOMPARE(f.screen->current_task(), task);
    QCOMPARE(f.text_of("ConstructionHeading"), heading);
    QCOMPARE(f.text_of("TitleLine"), QString("Beaver's Workshop"));
    // This drop finds no place, and the board stays in play: build_everything needs it right
    // after.
    f.screen->drop_board(f.screen->board(0), QPointF(30, 900));
    QCOMPARE(f.status(), no_place);
    f.build_everything();
    QVERIFY(f.screen->is_finished());
    QCOMPARE(f.text_of("CompleteLine"), done);
    QCOMPARE(f.text_of("CompleteTitle"), QString("You did it!"));
    // Finishing is also spoken, and the voice list is read after the last board has gone in.
    QVERIFY(f.app.heard().voices().contains("All done! Thank you for helping your forest friends."));
  }

  void an_own_tune_counts_its_notes_data() {
    // English needs its own form for one note. The Russian line puts the number after a colon and
    // stays the same for any count.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("notes");
    QTest::addColumn<QString>("line");
    QTest::newRow("one note") << "en" << 1 << "Your tune has 1 note";
    QTest::newRow("two notes") << "en" << 2 << "Your tune has 2 notes";
    QTest::newRow("five notes") << "en" << 5 << "Your tune has 5 notes";
    QTest::newRow("Russian, one") << "ru" << 1 << "Звуков в твоей мелодии: 1";
    QTest::newRow("Russian, five") << "ru" << 5 << "Звуков в твоей мелодии: 5";
  }

  void an_own_tune_counts_its_notes() {
    QFETCH(QString, language);
    QFETCH(int, notes);
    QFETCH(QString, line);
    Fixture f("orchestra", 1, false, {"--lang=" + language});
    // Starts from an empty melody, so the number in the line is the number of presses below.
    f.screen->clear_own_melody();
    f.screen->toggle_compose();
    // The instruments are taken in turn, so any number of notes can be played.
    for (int k = 0; k < notes; ++k) f.screen->press_instrument(k % R::NOTE_COUNT);
    QCOMPARE(f.status(), line);
    if (language == "en") QCOMPARE(f.text_of("Instrument_3"), QString("SOL"));
  }

  void each_garden_tool_says_what_it_does_in_english_data() {
    // The row holds the tool as an int, the name of its button, the label on it and the line
    // spoken when it is chosen.
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("line");
    QTest::newRow("carrot") << int(R::CarrotSeeds) << "Tool_carrot"
                            << "🌱 Carrot"
                            << "Let's plant carrots";
    QTest::newRow("flower") << int(R::FlowerSeeds) << "Tool_flower"
                            << "✿ Flower"
                            << "Let's plant flowers";
    QTest::newRow("water") << int(R::Water) << "Tool_water"
                           << "💧 Water"
                           << "Let's water the garden bed";
    QTest::newRow("sun") << int(R::Sunshine) << "Tool_sun"
                         << "☀ Sunshine"
                         << "Let's give the bed some sunshine";
    QTest::newRow("harvest") << int(R::Harvest) << "Tool_harvest"
                             << "🧺 Pick"
                             << "Let's pick what has grown";
  }

  void each_garden_tool_says_what_it_does_in_english() {
    QFETCH(int, tool);
    QFETCH(QString, name);
    QFETCH(QString, button);
    QFETCH(QString, line);
    Fixture f("garden", 1, false, {"--lang=en"});
    QCOMPARE(f.text_of(name), button);
    f.screen->select_tool(tool);
    QCOMPARE(f.status(), line);
    // The voice gets the line without its punctuation, so the expected text is cleaned in the same
    // way.
    QVERIFY(f.app.heard().voices().contains(VoiceManager::clean(line)));
  }

  void boards_fit_by_length_and_turn_and_the_level_completes() {
    // Places 0 and 2 lie and place 1 stands on this level, so one game covers boards that fit at
    // once and one that must be turned.
    Fixture f("workshop", 3);  // level 3: places standing and lying in turn
    const auto& places = f.screen->place_specs();
    QCOMPARE(int(places.size()), 3);
    QCOMPARE(f.screen->board_count(), 4);
    QCOMPARE(places[0].quarter, 0);
    QCOMPARE(places[1].quarter, 1);

    // The spare fits nowhere.
    WorkshopBar* spare = f.screen->board(3);
    QCOMPARE(spare->length(), 105.0);
    // Dropped right on the centre, so the place does judge the board. That makes it a mistake,
    // unlike a drop near no place.
    f.screen->drop_board(spare, places[0].centre);
    QCOMPARE(f.status(), QString("Попробуй другую длину или поверни доску"));
    QCOMPARE(f.mistakes(), 1);

    // The right length lying on a standing place is wrong until the board is turned.
    WorkshopBar* second = f.screen->board(1);
    f.screen->drop_board(second, places[1].centre);
    QCOMPARE(f.mistakes(), 2);
    QVERIFY(!f.screen->slots_done()[1]);
    // A tap turns it, as a finger would.
    f.app.tap(second->centre());
    QCOMPARE(second->quarter(), 1);
    // The tap turns the board and selects it as well.
    QCOMPARE(f.screen->selected_board(), second);
    QCOMPARE(f.status(), QString("Сравни длину и направление доски с местом на мосту"));
    // About 45 away from the centre, which is within the reach of 130: a board need not be dropped
    // exactly.
    f.screen->drop_board(second, places[1].centre + QPointF(20, -40));
    QVERIFY(f.screen->slots_done()[1]);
    // The dragged board disappears and the place itself takes on the colour of finished wood.
    QVERIFY(!second->isVisible());
    QCOMPARE(f.status(), QString("Подходит! Доска на месте"));
    QCOMPARE(f.screen->place(1)->color(), ForestActivityScreen::DONE_WOOD);

    // Boards 0 and 2 have not been turned and their places lie flat, so they fit as they are. The
    // level ends with the last place and not before.
    f.screen->drop_board(f.screen->board(0), places[0].centre);
    QVERIFY(!f.screen->is_finished());
    f.screen->drop_board(f.screen->board(2), places[2].centre);
    QVERIFY(f.screen->is_finished());
    QVERIFY(f.screen->complete_panel()->isVisible());
    QVERIFY(f.app->progress().is_level_completed("workshop", 3));
    // A finished level takes no more boards.
    f.app.tap(spare->centre());
    // The tap would have turned the spare; it still lies, so the finished screen ignored it.
    QCOMPARE(spare->quarter(), 0);
  }

  void the_learning_help_lights_the_next_place() {
    Fixture f("workshop", 1);
    // Level 1 has three places, so board 3 is the spare. Dropping it twice makes the two mistakes
    // that bring the help, which lights the first open place.
    f.screen->drop_board(f.screen->board(3), f.screen->place_specs()[0].centre);
    f.screen->drop_board(f.screen->board(3), f.screen->place_specs()[0].centre);
    QCOMPARE(f.screen->place(0)->color(), ForestActivityScreen::PLACE_HELP);
    QCOMPARE(f.screen->place(0)->property("state").toString(), QString("hinted"));
  }

  // The level's melody plays one note every 0.6 s under a ducked music; the notes reach the
  // sink; at the end the music is back at its volume and the child's turn begins.
  void the_melody_sounds_under_ducked_music() {
    Fixture f("orchestra", 1);
    QSignalSpy sounded(f.screen, &ForestActivityScreen::note_sounded);
    // Taken before the melody starts, to compare with both the lowered and the restored volume.
    const float normal = f.app->music().player()->volume_db();
    // Forgets what was written before the melody, so the loudness measured next belongs to the
    // first note.
    f.loudness();
    f.screen->play_level_melody();
    QVERIFY(f.screen->is_busy());
    QCOMPARE(f.app->music().player()->volume_db(), normal - 12.0f);
    // At 0.3 s the first note has sounded and the second, due at 0.6 s, has not.
    f.step(0.3);
    QVERIFY2(f.loudness() > 5000, "the first note is heard");
    QCOMPARE(sounded.count(), 1);
    f.step(0.6);
    QCOMPARE(sounded.count(), 2);
    // Instruments wait while the melody plays.
    f.screen->press_instrument(0);
    // The press was dropped, so it counts neither as a right nor as a wrong answer.
    QCOMPARE(f.screen->response(), 0);
    // Now 2.1 s in all: the third note came at 1.2 s and its time ran out at 1.8 s.
    f.step(1.2);
    QCOMPARE(sounded.count(), 3);
    // The signal carries the note. The third of 0, 1, 3 is 3.
    QCOMPARE(sounded.at(2).at(0).toInt(), 3);
    QVERIFY(!f.screen->is_busy());
    QCOMPARE(f.app->music().player()->volume_db(), normal);
    QCOMPARE(f.status(), QString("Теперь твоя очередь"));
  }

  void a_level_change_stops_the_melody_at_once() {
    // Level 12 has six notes, so after 0.7 s two have sounded and four are still to come.
    Fixture f("orchestra", 12);
    QSignalSpy sounded(f.screen, &ForestActivityScreen::note_sounded);
    const float normal = f.app->music().player()->volume_db();
    f.screen->play_level_melody();
    f.step(0.7);
    QCOMPARE(sounded.count(), 2);
    f.screen->_load_level(1, false);
    // Checked without advancing the clock: the load itself has to end the melody, free the screen,
    // restore the music volume and stop the player.
    QVERIFY(!f.screen->is_busy());
    QCOMPARE(f.app->music().player()->volume_db(), normal);
    QVERIFY(!f.screen->note_player()->playing());
    f.loudness();
    // Longer than the 3.6 s the whole melody takes, so a note left waiting would show up in the
    // count or in the samples.
    f.step(4.0);
    QCOMPARE(sounded.count(), 2);
    QCOMPARE(f.loudness(), 0);
    QCOMPARE(f.screen->level_index(), 1);
  }

  void leaving_during_a_melody_gives_the_music_back() {
    Fixture f("orchestra", 1);
    const float normal = f.app->music().player()->volume_db();
    f.screen->play_level_melody();
    f.step(0.2);
    // Leaves in the middle of a note. The lowered volume belongs to the shared music player, so
    // the next screen would stay quiet if it were not given back.
    f.app.show("scenes/game_hub");
    QCOMPARE(f.app->music().player()->volume_db(), normal);
  }

  // The line a move writes is also said, and the move sounds right or wrong: a child who cannot
  // read hears what happened. (These games used to write it only, and a wrong step in the
  // garden made no sound at all.)
  void a_move_is_heard_data() {
    // The move is a short word that the test below turns into an action, followed by the sound and
    // the line expected for it.
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("said");
    QTest::newRow("a board on its place") << "workshop"
                                          << "fits"
                                          << "right"
                                          << "Подходит! Доска на месте";
    QTest::newRow("the spare board") << "workshop"
                                     << "spare"
                                     << "wrong"
                                     << "Попробуй другую длину или поверни доску";
    QTest::newRow("a board far from the bridge") << "workshop"
                                                 << "away"
                                                 << "wrong"
                                                 << "Перенеси доску на светлое место моста";
    QTest::newRow("a wrong note") << "orchestra"
                                  << "note"
                                  << "wrong"
                                  << "Послушаем ещё раз. Начни с первого звука";
    QTest::newRow("a seed in its bed") << "garden"
                                       << "seed"
                                       << "right"
                                       << "Растение радуется твоей заботе";
    QTest::newRow("water on an empty bed") << "garden"
                                           << "water"
                                           << "wrong"
                                           << "Сначала семена, потом вода, свет и урожай";
  }
  void a_move_is_heard() {
    QFETCH(QString, game);
    QFETCH(QString, move);
    QFETCH(QString, sound);
    QFETCH(QString, said);
    Fixture f(game, 1);
    // The recorder starts a second after the screen opens, so the greeting of the level is not
    // mixed up with the answer to the move.
    f.step(1);
    HeardRecorder heard(f.app.app());
    if (move == "fits") f.screen->drop_board(f.screen->board(0), f.screen->place_specs()[0].centre);
    if (move == "spare")
      f.screen->drop_board(f.screen->board(f.screen->board_count() - 1), f.screen->place_specs()[0].centre);
    if (move == "away") f.screen->drop_board(f.screen->board(0), QPointF(60, 880));
    // The next note after the first one, wrapping round at the end, is sure to differ from it.
    if (move == "note") f.screen->press_instrument((f.screen->sequence().first() + 1) % R::NOTE_COUNT);
    // Carrot seeds are in hand from the start and the first bed of level 1 wants carrots, so this
    // press is right.
    if (move == "seed") f.screen->press_bed(0);
    if (move == "water") {
      f.screen->select_tool(R::Water);
      // Choosing a tool speaks a line of its own. It is cleared so that just the answer of the bed
      // is judged.
      heard.clear();
      f.screen->press_bed(0);
    }
    f.step(0.5);
    QVERIFY2(heard.sounds().contains(sound), qPrintable(heard.events().join('\n')));
    const QString read = VoiceManager::clean(said);
    QVERIFY2(heard.voices().contains(read), qPrintable(heard.events().join('\n')));
    // The same line is written and spoken, and it must not be spoken twice for one move.
    QCOMPARE(heard.voices().count(read), 1);
  }

  // Left alone for a while, the child hears the game's guide once; a melody being listened to
  // is not talked into.
  void a_quiet_while_brings_the_guide_but_not_into_a_melody() {
    Fixture f("orchestra", 1);
    f.step(1);
    HeardRecorder heard(f.app.app());
    f.screen->play_level_melody();
    QVERIFY(!f.screen->idle_hints());
    // Three notes at 0.6 s and a little more: 2.0 s, by which time the melody is over and the
    // hints are allowed again.
    f.step(R::NOTE_SPACING * f.screen->sequence().size() + 0.2);
    QVERIFY(f.screen->idle_hints());
    // Drops whatever was said when the melody ended, so that the waiting time starts with an empty
    // list.
    heard.clear();
    f.step(VoiceManager::IDLE_HINT_SECONDS + 1);
    // The whole list is compared, so the guide must come once and nothing else may be said with
    // it.
    QCOMPARE(heard.voices(),
             QStringList{VoiceManager::clean(f.app->voice().guides().value("forest_orchestra"))});
  }

  void a_wrong_note_starts_the_repetition_over() {
    Fixture f("orchestra", 2);  // 3, 0, 2
    f.screen->press_instrument(3);
    f.screen->press_instrument(0);
    QCOMPARE(f.status(), QString("Повторено: 2 / 3"));
    // The third note is 2, so 1 is wrong. The two right notes before it are lost as well, and the
    // answer starts again from the first.
    f.screen->press_instrument(1);
    QCOMPARE(f.screen->response(), 0);
    QCOMPARE(f.status(), QString("Послушаем ещё раз. Начни с первого звука"));
    QCOMPARE(f.mistakes(), 1);
    // The full melody is needed again; playing the missing note alone would not finish it.
    for (int note : {3, 0, 2}) f.screen->press_instrument(note);
    QVERIFY(f.screen->is_finished());
    QVERIFY(f.app->progress().is_level_completed("orchestra", 2));
    // Composing after the card clears it; back to repeating, the melody is asked again.
    f.screen->toggle_compose();
    // Switching to composing takes back the finished state and hides the card, though the level
    // stays recorded.
    QVERIFY(!f.screen->is_finished());
    QVERIFY(!f.screen->complete_panel()->isVisible());
    f.screen->toggle_compose();
    QCOMPARE(f.status(), QString("Повтори услышанную мелодию"));
    f.screen->press_instrument(3);
    // The answer counts from 1 again, so the repetition had been reset and did not stay finished.
    QCOMPARE(f.screen->response(), 1);
  }

  void the_own_melody_is_kept_in_the_journey_up_to_32_notes() {
    Fixture f("orchestra", 1);
    f.screen->toggle_compose();
    // Three presses more than the melody can hold. They change neither the recording nor the count
    // in the status line.
    for (int k = 0; k < 35; ++k) f.screen->press_instrument(k % 4);
    QCOMPARE(f.screen->recording().size(), 32);
    QCOMPARE(f.status(), QString("Звуков в твоей мелодии: 32"));
    // The journey keeps the melody under this key, which is how it outlives the screen.
    QCOMPARE(f.app->journey().accents.value("melody").toList().size(), 32);
    // A new visit finds it; a garbled entry is left out.
    QVariantList kept = f.app->journey().accents.value("melody").toList();
    // Makes 34 entries, of which two are no notes: 7 is beyond the instruments and "x" is no
    // number.
    kept.append(7);
    kept.prepend("x");
    f.app->journey().accents.insert("melody", kept);
    f.app.show("scenes/forest_orchestra");
    // Showing the path again opens the screen anew, so it is fetched from the host instead of
    // using the pointer of the first visit.
    auto* again = qobject_cast<ForestActivityScreen*>(f.app->host().current());
    QCOMPARE(again->recording().size(), 32);
    // The first note is 0 again, so the bad entry in front was dropped and not read as a note.
    QCOMPARE(again->recording().first(), 0);
    again->clear_own_melody();
    // Clearing empties the copy in the journey too, or the next visit would bring the old melody
    // back.
    QVERIFY(f.app->journey().accents.value("melody").toList().isEmpty());
    QCOMPARE(again->status()->text(), QString("Выбирай звуки для своей мелодии"));
  }

  void with_sounds_off_the_animals_swell_in_silence() {
    Fixture f("orchestra", 1);
    f.app->music().set_sound_enabled(false);
    f.loudness();
    f.screen->press_instrument(2);
    // Two frames, 0.1 s, are enough to catch the animal while it is larger.
    f.step(0.06);
    QVERIFY(f.screen->instrument(2)->scale() > 1.0);
    QVERIFY(!f.screen->note_player()->playing());
    // The scale must come back to exactly 1.0, so that repeated presses do not let the animal
    // grow.
    f.step(0.4);
    QCOMPARE(f.screen->instrument(2)->scale(), 1.0);
    QCOMPARE(f.loudness(), 0);
  }

  void a_bed_needs_seed_water_sun_and_then_waits_to_ripen() {
    Fixture f("garden", 1);  // two beds: carrot, flower
    QCOMPARE(f.screen->garden_tool(), int(R::CarrotSeeds));
    f.screen->press_bed(1);  // carrot seeds on the flower bed
    // A refused tool counts as a mistake and leaves the bed empty, so flowers can still be sown
    // there below.
    QCOMPARE(f.mistakes(), 1);
    QCOMPARE(f.status(), QString("Сначала семена, потом вода, свет и урожай"));
    f.screen->press_bed(0);
    QCOMPARE(f.screen->crop(0), int(R::Sown));
    QCOMPARE(f.screen->planted(0), 0);
    QCOMPARE(f.screen->bed(0)->text(), QString("🌱"));
    f.screen->select_tool(R::FlowerSeeds);
    f.screen->press_bed(1);
    // Each tool is used on both beds before the next is chosen, so the two beds move through the
    // same states together.
    for (int tool : {R::Water, R::Sunshine}) {
      f.screen->select_tool(tool);
      f.screen->press_bed(0);
      f.screen->press_bed(1);
    }
    QCOMPARE(f.screen->crop(0), int(R::Growing));
    f.screen->select_tool(R::Harvest);
    // A growing bed refuses the basket, and trying it is the second mistake.
    f.screen->press_bed(0);  // still growing
    QCOMPARE(f.mistakes(), 2);
    // The plants need 2.5 s after the sun. At 2.3 s they are still growing, and with the 0.4 s
    // below they are ripe.
    f.step(2.3);
    QCOMPARE(f.screen->crop(0), int(R::Growing));
    f.step(0.4);
    QCOMPARE(f.screen->crop(0), int(R::Ripe));
    QCOMPARE(f.status(), QString("Урожай готов! Выбери корзинку и собери"));
    // The basket is still in hand from the early try, so it is not chosen again.
    f.screen->press_bed(0);
    // One harvested bed is not enough: the level ends when the last bed is empty.
    QVERIFY(!f.screen->is_finished());
    f.screen->press_bed(1);
    QVERIFY(f.screen->is_finished());
    QVERIFY(f.app->progress().is_level_completed("garden", 1));
  }

  void the_garden_help_picks_the_tool_the_first_bed_needs() {
    Fixture f("garden", 2);  // first bed wants flowers
    // Carrot seeds are in hand and the bed wants flowers, so these two presses are the mistakes
    // that bring the help.
    f.screen->press_bed(0);
    f.screen->press_bed(0);
    QCOMPARE(f.screen->garden_tool(), int(R::FlowerSeeds));
    // The help has only changed the tool. The bed is sown by this press, which now carries the
    // right seeds.
    f.screen->press_bed(0);
    QCOMPARE(f.screen->crop(0), int(R::Sown));
  }

  void the_next_task_after_level_12_is_level_1() {
    Fixture f("garden", 12);
    QCOMPARE(f.screen->level_index(), 11);
    // Index 12 would be level 13; with twelve levels it wraps round to index 0.
    f.screen->_load_level(12, false);
    QCOMPARE(f.screen->level_index(), 0);
  }
};

QTEST_MAIN(TestForestActivityScreen)
#include "test_forest_activity_screen.moc"
