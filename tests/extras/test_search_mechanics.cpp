#include <QtTest>

#include "engine/screen_host.h"
#include "engine/settings_dict.h"
#include "engine/settings_file.h"
#include "extras/forest_activity_extras.h"
#include "extras/search_mechanics.h"
#include "games/search/search_animal_button.h"
#include "games/search/search_screen.h"
#include "kit/button.h"
#include "kit/label.h"
#include "kit/picture.h"
#include "kit/pixmap_cache.h"
#include "services/forest_journey.h"
#include "services/music_manager.h"
#include "services/voice_manager.h"
#include "support/fake_audio_output.h"
#include "support/fake_speech_engine.h"
#include "test_app.h"

namespace {

using M = SearchMechanics;

Platform platform_with(FakeSpeechEngine** speech, FakeAudioOutput** output) {
  Platform platform;
  auto engine = std::make_unique<FakeSpeechEngine>();
  *speech = engine.get();
  platform.speech = std::move(engine);
  auto sink = std::make_unique<FakeAudioOutput>();
  *output = sink.get();
  platform.audio = std::make_unique<AudioServer>(std::move(sink));
  return platform;
}

// The search on one of the packaged levels, in one mode, its extension attached. Level 1:
// rabbit, hedgehog, squirrel; 3: fox, hedgehog, squirrel and a mouse who is no target;
// 4: bear, owl, badger and a rabbit who is no target.
struct Fixture {
  FakeSpeechEngine* speech = nullptr;
  FakeAudioOutput* output = nullptr;
  TestApp app;
  SearchScreen* screen = nullptr;

  Fixture(int level, int mode, bool start = true)
      : app(QStringList{"--window-size=800x450", QString("--level=%1").arg(level)},
            platform_with(&speech, &output)) {
    app->journey().accents.insert(M::MODE_ACCENT, mode);
    app.show("scenes/main");
    screen = qobject_cast<SearchScreen*>(app->host().current());
    app.advance(0.05);
    if (start) {
      app.press("IntroStart");
      app.advance(0.05);
    }
    spoken_now();
  }
  ForestActivityExtras* extension() const {
    return screen->findChild<ForestActivityExtras*>(ForestActivityExtras::NAME);
  }
  // Any item of the screen by name, shown or not.
  QGraphicsObject* item(const QString& name) const {
    for (QGraphicsItem* it : screen->scene()->items())
      if (QGraphicsObject* object = it->toGraphicsObject(); object && object->objectName() == name)
        return object;
    return nullptr;
  }
  QList<QGraphicsObject*> items_starting(const QString& prefix) const {
    QList<QGraphicsObject*> found;
    for (QGraphicsItem* it : screen->scene()->items())
      if (QGraphicsObject* object = it->toGraphicsObject(); object && object->objectName().startsWith(prefix))
        found << object;
    return found;
  }
  SearchAnimalButton* animal(const QString& id) const { return screen->animal_button(id); }
  QGraphicsObject* cover(const QString& id) const { return item("Cover_" + id); }
  void tap_animal(const QString& id) {
    app.tap(animal(id)->home());
    app.advance(0.05);
  }
  QString mode_name() { return qobject_cast<Button*>(item("SearchModeButton"))->text(); }
  // What was said since the last call, each sentence spoken to its end.
  QStringList spoken_now() {
    for (int k = 0; k < 20; ++k) {
      speech->finish();
      app.advance(VoiceManager::TTS_START_GRACE + 0.05);
    }
    const QStringList all = speech->texts();
    const QStringList fresh = all.mid(heard);
    heard = all.size();
    return fresh;
  }
  // Stereo frames the sink received since the last call that are not silence, and the loudest.
  std::pair<int, int> heard_since() {
    int frames = 0, peak = 0;
    for (size_t k = 0; k + 1 < output->written.size(); k += 2) {
      const int level = std::max(std::abs(int(output->written[k])), std::abs(int(output->written[k + 1])));
      if (level > 0) ++frames;
      peak = std::max(peak, level);
    }
    output->written.clear();
    return {frames, peak};
  }
  int heard = 0;
};

// The mean brightness (0..255) of a picture's opaque pixels.
double brightness(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  int count = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() < 200) continue;
      sum += c.lightness();
      ++count;
    }
  return count ? sum / count : -1;
}

Picture* badge_picture(Fixture& f, const QString& id) {
  QGraphicsObject* badge = f.item("Portrait_" + id);
  for (QGraphicsItem* child : badge->childItems())
    if (auto* picture = qobject_cast<Picture*>(child->toGraphicsObject())) return picture;
  return nullptr;
}

// Sounding stretches of a call (separated by at least a hundredth of a second of silence).
int pulse_count(const std::vector<qint16>& samples) {
  int pulses = 0, quiet = M::CALL_RATE;
  for (qint16 s : samples) {
    if (s == 0) {
      ++quiet;
      continue;
    }
    if (quiet >= M::CALL_RATE / 100) ++pulses;
    quiet = 0;
  }
  return pulses;
}

// The pitch heard between two moments, from the number of times the wave changes sign.
double pitch_between(const std::vector<qint16>& samples, double from, double to) {
  int changes = 0, last_sign = 0;
  for (int i = int(from * M::CALL_RATE); i < int(to * M::CALL_RATE); ++i) {
    const int sign = samples[i] > 0 ? 1 : samples[i] < 0 ? -1 : 0;
    if (sign == 0) continue;
    if (last_sign != 0 && sign != last_sign) ++changes;
    last_sign = sign;
  }
  return changes / (2.0 * (to - from));
}

}  // namespace

class TestSearchMechanics : public QObject {
  Q_OBJECT
 private slots:
  void the_mode_button_goes_round_the_four_modes_reloading_the_level_with_its_intro() {
    Fixture f(2, M::HIDE);
    const QStringList names = {"Прятки", "Силуэт", "Следы", "Голос", "Прятки"};
    for (int press = 0; press < 4; ++press) {
      QCOMPARE(f.mode_name(), names[press]);
      f.spoken_now();
      QVERIFY(f.app.press("SearchModeButton"));
      // The new mode is named first; the level opens again once it is said.
      f.app.advance(0.1);
      QCOMPARE(f.screen->level_index(), 1);
      QVERIFY(f.screen->started());
      QCOMPARE(f.spoken_now().value(0), names[press + 1]);
      QCOMPARE(f.app->journey().accents.value(M::MODE_ACCENT).toInt(), (press + 1) % 4);
      QCOMPARE(f.screen->level_index(), 1);
      QVERIFY2(f.app.control("Intro"), "each switch opens the level again with its intro");
      QVERIFY(!f.screen->started());
      QCOMPARE(f.screen->findChildren<ForestActivityExtras*>().size(), 1);
      QCOMPARE(f.items_starting("SearchModeButton").size(), 1);
      SettingsFile world;
      QVERIFY(world.load(f.app->journey().save_path));
      QCOMPARE(world.value("world", "accents").value<SettingsDict>().value(M::MODE_ACCENT).toInt(),
               (press + 1) % 4);
      QVERIFY(f.app.press("IntroStart"));
      f.app.advance(0.05);
    }
    QCOMPARE(f.mode_name(), names[4]);
  }

  void each_mode_dresses_the_level_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("dark_animals");
    QTest::addColumn<double>("cover_opacity");
    QTest::addColumn<int>("tracks");
    QTest::addColumn<double>("badge_opacity");
    QTest::addColumn<bool>("call_button");
    QTest::newRow("Прятки") << int(M::HIDE) << false << 1.0 << 0 << 1.0 << false;
    QTest::newRow("Силуэт") << int(M::SILHOUETTE) << true << 0.5 << 0 << 1.0 << false;
    QTest::newRow("Следы") << int(M::TRACKS) << false << 1.0 << 3 << 1.0 << false;
    QTest::newRow("Голос") << int(M::VOICE) << false << 1.0 << 0 << 0.18 << true;
  }
  void each_mode_dresses_the_level() {
    QFETCH(int, mode);
    QFETCH(bool, dark_animals);
    QFETCH(double, cover_opacity);
    QFETCH(int, tracks);
    QFETCH(double, badge_opacity);
    QFETCH(bool, call_button);
    Fixture f(3, mode);
    QCOMPARE(f.mode_name(), M::MODE_NAMES[mode]);
    // Every animal, target or not, sits under its own cover, grown around its box.
    for (const QString id : {"fox", "hedgehog", "squirrel", "mouse"}) {
      auto* cover = qobject_cast<Button*>(f.cover(id));
      QVERIFY2(cover && cover->isVisible(), qPrintable(id));
      QCOMPARE(cover->rect(), f.animal(id)->box().adjusted(-12, -8, 12, 8));
      QVERIFY(cover->zValue() + cover->parentItem()->zValue() > f.animal(id)->parentItem()->zValue());
      QCOMPARE(cover->opacity(), cover_opacity);
      QCOMPARE(f.animal(id)->tint() == M::SILHOUETTE_TINT, dark_animals);
      QCOMPARE(f.items_starting("Track_" + id + "_").size(), tracks);
    }
    // The covers are hiding places drawn without a box, by turns a bush, a stump and reeds.
    auto cover_picture = [&f](const QString& id) {
      return qobject_cast<Button*>(f.cover(id))->picture_path();
    };
    QCOMPARE(cover_picture("fox"), QString("assets/search_hiding/bush.png"));
    QCOMPARE(cover_picture("hedgehog"), QString("assets/search_hiding/stump.png"));
    QCOMPARE(cover_picture("squirrel"), QString("assets/search_hiding/reeds.png"));
    QCOMPARE(cover_picture("mouse"), QString("assets/search_hiding/bush.png"));
    QVERIFY(!qobject_cast<Button*>(f.cover("fox"))->is_boxed());
    if (tracks) {
      auto* first = qobject_cast<Label*>(f.item("Track_fox_1"));
      auto* third = qobject_cast<Label*>(f.item("Track_fox_3"));
      const QRectF box = f.animal("fox")->box();
      QCOMPARE(first->text(), QString("● •"));
      QCOMPARE(first->rect(), QRectF(box.left() + 20, box.bottom() + 10, 60, 35));
      QCOMPARE(third->rect(), QRectF(box.left() + 64, box.bottom() + 34, 60, 35));
    }
    for (const QString id : {"fox", "hedgehog", "squirrel"})
      QCOMPARE(f.item("Portrait_" + id)->opacity(), badge_opacity);
    QCOMPARE(f.item("SearchCallButton") != nullptr, call_button);
  }

  void covers_wait_for_the_search_and_a_lifted_cover_lets_the_animal_be_found() {
    Fixture f(1, M::HIDE, /*start=*/false);
    // During the intro neither a tap nor the extension's reveal lifts a cover.
    f.app.tap(f.animal("rabbit")->home());
    QMetaObject::invokeMethod(f.extension(), "_reveal", Q_ARG(QObject*, f.animal("rabbit")));
    f.app.advance(0.05);
    QVERIFY(f.cover("rabbit")->isVisible());
    QVERIFY(f.app.press("IntroStart"));
    f.spoken_now();

    // A tap on a covered animal lands on its cover: the cover goes, nobody is found yet.
    f.tap_animal("rabbit");
    QVERIFY(!f.cover("rabbit")->isVisible());
    QVERIFY(f.cover("hedgehog")->isVisible());
    QVERIFY(f.screen->found().isEmpty());
    QCOMPARE(f.app->journey().round_errors, 0);
    QCOMPARE(f.spoken_now(), QStringList{VoiceManager::clean(M::REVEAL_HINT)});
    f.tap_animal("rabbit");
    QVERIFY(f.screen->found().contains("rabbit"));
  }

  void the_learning_help_lifts_the_cover_of_the_animal_it_marks() {
    Fixture f(1, M::SILHOUETTE);
    f.tap_animal("rabbit");
    f.tap_animal("rabbit");
    QVERIFY(f.screen->show_learning_help(false));
    // The first target not found is the hedgehog: its cover alone goes.
    QVERIFY(!f.cover("hedgehog")->isVisible());
    QVERIFY(f.cover("squirrel")->isVisible());
    QCOMPARE(f.animal("hedgehog")->tint(), SearchScreen::HELP_TINT);
    QCOMPARE(f.animal("squirrel")->tint(), M::SILHOUETTE_TINT);
  }

  void a_revealed_silhouette_shows_in_colour_while_its_badge_stays_dark() {
    Fixture f(1, M::SILHOUETTE);
    const double colour = brightness(PixmapCache::get("assets/animal_library/mammals/squirrel.png"));
    QVERIFY(colour > 60);
    const double badge_before = brightness(badge_picture(f, "squirrel")->pixmap());
    QVERIFY2(badge_before < colour / 3, qPrintable(QString("%1 vs %2").arg(badge_before).arg(colour)));
    QCOMPARE(f.animal("squirrel")->tint(), M::SILHOUETTE_TINT);

    f.tap_animal("squirrel");
    QVERIFY(!f.cover("squirrel")->isVisible());
    QVERIFY2(!f.animal("squirrel")->tint().isValid(), "the animal is in its own colours");
    QCOMPARE(f.animal("rabbit")->tint(), M::SILHOUETTE_TINT);
    QCOMPARE(brightness(badge_picture(f, "squirrel")->pixmap()), badge_before);
    f.tap_animal("squirrel");
    QVERIFY(f.screen->found().contains("squirrel"));
    QVERIFY(brightness(badge_picture(f, "squirrel")->pixmap()) < colour / 3);
  }

  void calls_pulse_at_their_pace_and_pitch_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("pulses");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("pitch");
    QTest::newRow("owl") << "owl" << 2 << 0.0 << 0.25 << 180.0;
    QTest::newRow("frog") << "frog" << 4 << 0.0 << 0.125 << 95.0;
    QTest::newRow("duck") << "duck" << 4 << 0.0 << 0.125 << 330.0;
    QTest::newRow("cuckoo") << "cuckoo" << 4 << 0.0 << 0.125 << 500.0;
    // The howl: 250 + 100 sin(pi t), averaged over its first, third and last pulse.
    QTest::newRow("wolf starts low") << "wolf" << 4 << 0.0 << 0.125 << 269.4;
    QTest::newRow("wolf at its highest") << "wolf" << 4 << 0.5 << 0.625 << 347.5;
    QTest::newRow("wolf falling") << "wolf" << 4 << 0.75 << 0.875 << 305.2;
  }
  void calls_pulse_at_their_pace_and_pitch() {
    QFETCH(QString, id);
    QFETCH(int, pulses);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, pitch);
    const std::vector<qint16> samples = M::call_samples(id);
    QCOMPARE(int(samples.size()), 22050);
    QCOMPARE(pulse_count(samples), pulses);
    const double heard = pitch_between(samples, from, to);
    QVERIFY2(std::abs(heard - pitch) < pitch * 0.05, qPrintable(QString("%1 Hz").arg(heard)));
    int peak = 0;
    for (qint16 s : samples) peak = std::max(peak, std::abs(int(s)));
    QVERIFY2(peak > 7000 && peak <= 8000, qPrintable(QString::number(peak)));
    QVERIFY(M::call_samples("fox").empty());
  }

  void the_call_is_of_the_first_target_not_found_and_is_heard() {
    Fixture f(4, M::VOICE);
    // The bear has no call of its own: its name is said, nothing is played.
    QVERIFY(f.app.press("SearchCallButton"));
    f.app.advance(0.5);
    QCOMPARE(f.spoken_now(), QStringList{VoiceManager::clean("Послушай, кто спрятался: Медведь")});
    f.heard_since();
    f.app.advance(0.5);
    QCOMPARE(f.heard_since().first, 0);

    f.tap_animal("bear");
    f.tap_animal("bear");
    QVERIFY(f.screen->found().contains("bear"));
    f.spoken_now();
    f.heard_since();
    // Now the owl is the first target not found: one second of its call, nothing said.
    QVERIFY(f.app.press("SearchCallButton"));
    f.app.advance(1.2);
    const auto [frames, peak] = f.heard_since();
    // Half of the second sounds, at the mixer's 44100 frames a second.
    QVERIFY2(frames > 18000 && frames < 24000, qPrintable(QString::number(frames)));
    QVERIFY2(peak > 4000, qPrintable(QString::number(peak)));
    QVERIFY(f.spoken_now().isEmpty());

    f.app->music().set_sound_enabled(false);
    QVERIFY(f.app.press("SearchCallButton"));
    f.app.advance(1.2);
    QCOMPARE(f.heard_since().first, 0);
  }

  void a_fox_first_in_line_is_named_and_with_every_target_found_nobody_is_called() {
    Fixture f(3, M::VOICE);
    f.heard_since();
    QVERIFY(f.app.press("SearchCallButton"));
    f.app.advance(0.5);
    QCOMPARE(f.spoken_now(), QStringList{VoiceManager::clean("Послушай, кто спрятался: Лиса")});
    QCOMPARE(f.heard_since().first, 0);
    // The mouse is no target: once the three are found there is nobody left to call.
    const QVariantMap found{{"fox", true}, {"hedgehog", true}};
    QCOMPARE(M::call_target(f.screen->current_level(), found).value("id").toString(), QString("squirrel"));
    QVERIFY(M::call_target(f.screen->current_level(), {{"fox", true}, {"hedgehog", true}, {"squirrel", true}})
                .isEmpty());
  }
};

QTEST_MAIN(TestSearchMechanics)
#include "test_search_mechanics.moc"
