#include <QTest>

#include "engine/screen_host.h"
#include "engine/settings_file.h"
#include "screens/journey/forest_options_screen.h"
#include "services/app_navigator.h"
#include "services/forest_journey.h"
#include "services/voice_manager.h"
#include "support/heard_recorder.h"
#include "test_app.h"

namespace {

struct Fixture {
  TestApp app{QStringList{"--window-size=800x450"}};

  ForestJourney& journey() { return app->journey(); }
  void open() { app.show(ForestOptionsScreen::SCENE); }
  QString text(const QString& name) {
    QGraphicsObject* item = app.control(name);
    return item ? item->property("text").toString() : QString("<no %1>").arg(name);
  }
  // The buttons of a group that carry the mark.
  QStringList marked(const QString& prefix, const QList<int>& values) {
    QStringList names;
    for (int value : values)
      if (text(prefix + QString::number(value)).startsWith("✓ ")) names << prefix + QString::number(value);
    return names;
  }
  QVariant stored(const QString& key) {
    SettingsFile file;
    file.load(journey().save_path);
    return file.value("world", key);
  }
};

}  // namespace

class TestForestOptions : public QObject {
  Q_OBJECT

 private slots:
  void each_group_marks_only_its_chosen_button_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QString>("chosen_mode");
    QTest::newRow("defaults") << "easy" << 0 << 0 << "ModeButton_easy";
    QTest::newRow("four pairs") << "easy" << 4 << 0 << "ModeButton_easy";
    QTest::newRow("independent, eight pairs, sixteen pieces")
        << "independent" << 8 << 16 << "ModeButton_independent";
  }
  void each_group_marks_only_its_chosen_button() {
    QFETCH(QString, mode);
    QFETCH(int, pairs);
    QFETCH(int, pieces);
    QFETCH(QString, chosen_mode);
    Fixture f;
    f.journey().mode = mode;
    f.journey().memory_choice = pairs;
    f.journey().puzzle_choice = pieces;
    f.open();
    QStringList modes;
    for (const QString name : {"ModeButton_easy", "ModeButton_independent"})
      if (f.text(name).startsWith("✓ ")) modes << name;
    QCOMPARE(modes, QStringList{chosen_mode});
    QCOMPARE(f.app.control(chosen_mode)->property("state").toString(), QString("selected"));
    QCOMPARE(f.marked("PairsButton_", WorldState::MEMORY_CHOICES),
             QStringList{"PairsButton_" + QString::number(pairs)});
    QCOMPARE(f.marked("PiecesButton_", WorldState::PUZZLE_CHOICES),
             QStringList{"PiecesButton_" + QString::number(pieces)});
    QCOMPARE(f.text("PairsButton_0"), pairs == 0 ? QString("✓ По уровню") : QString("По уровню"));
    QCOMPARE(f.text("PairsButton_4"), pairs == 4 ? QString("✓ 4") : QString("4"));
  }

  void every_press_is_saved_and_shown_at_once_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("said");
    QTest::newRow("independent mode") << "ModeButton_independent"
                                      << "mode" << QVariant("independent") << "✓ Умею сам"
                                      << "Умею сам";
    QTest::newRow("six pairs") << "PairsButton_6"
                               << "memory_choice" << QVariant(6) << "✓ 6"
                               << "6 пар";
    QTest::newRow("nine pieces") << "PiecesButton_9"
                                 << "puzzle_choice" << QVariant(9) << "✓ 9"
                                 << "9 деталей";
    QTest::newRow("contest") << "CooperativeSwitch"
                             << "cooperative" << QVariant(false) << "Парочки: соревнование"
                             << "Парочки: соревнование";
    QTest::newRow("hook") << "FishingSwitch"
                          << "fishing_drag" << QVariant(true) << "Рыбалка: ведём крючок"
                          << "Рыбалка: ведём крючок";
  }
  void every_press_is_saved_and_shown_at_once() {
    QFETCH(QString, control);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QFETCH(QString, said);
    Fixture f;
    f.open();
    f.app.advance(0.2);
    HeardRecorder heard(f.app.app());
    QVERIFY(f.app.press(control));
    f.app.advance(0.05);
    // A child who cannot read hears what is chosen now.
    QCOMPARE(heard.voices(), QStringList{VoiceManager::clean(said)});
    QCOMPARE(f.stored(key).toString(), value.toString());
    QCOMPARE(f.text(control), shown);
    // The screen stays, built again in place with its voice help.
    QCOMPARE(f.app->host().current_name(), ForestOptionsScreen::SCENE);
    QVERIFY(f.app.control("VoiceHelp"));
    QCOMPARE(f.marked("PairsButton_", WorldState::MEMORY_CHOICES).size(), 1);
  }

  void switches_flip_back_and_choices_move_the_mark() {
    Fixture f;
    f.open();
    for (int press = 0; press < 2; ++press) {
      QVERIFY(f.app.press("CooperativeSwitch"));
      f.app.advance(0.05);
    }
    QVERIFY(f.journey().cooperative);
    QCOMPARE(f.text("CooperativeSwitch"), QString("Парочки: вместе"));
    QCOMPARE(f.text("FishingSwitch"), QString("Рыбалка: нажимаем на рыбку"));

    QVERIFY(f.app.press("PiecesButton_4"));
    f.app.advance(0.05);
    QVERIFY(f.app.press("PiecesButton_0"));
    f.app.advance(0.05);
    QCOMPARE(f.journey().puzzle_choice, 0);
    QCOMPARE(f.marked("PiecesButton_", WorldState::PUZZLE_CHOICES), QStringList{"PiecesButton_0"});
    QCOMPARE(f.text("ModeButton_easy"), QString("✓ Первые шаги"));
  }

  void all_games_and_back_lead_to_the_hub() {
    Fixture f;
    f.open();
    QVERIFY(f.app.press("AllGamesButton"));
    QCOMPARE(f.app->host().last_requested(), QString("scenes/game_hub"));
    f.app.advance(0.05);
    f.open();
    f.app->navigator()._go_back();
    QCOMPARE(f.app->host().last_requested(), QString("scenes/game_hub"));
  }
};

QTEST_MAIN(TestForestOptions)
#include "test_forest_options.moc"
