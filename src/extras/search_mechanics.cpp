/*
 * Hides the animals still to be found behind covers and gives clues that depend on the mode:
 * silhouettes, tracks or a call. build() sets up the covers, the clues and the button that moves
 * to the next mode. Pressing a cover leads to reveal(), which uncovers the animal and gives a
 * spoken hint. The call button leads to play_call(), which picks the next animal to find and
 * either plays a generated sound or says its name.
 */
#include "extras/search_mechanics.h"

#include <QGraphicsItem>
#include <QJsonArray>
#include <QtMath>
#include <cmath>

#include "engine/app.h"
#include "engine/data_text.h"
#include "extras/forest_activity_extras.h"
#include "games/search/search_animal_button.h"
#include "games/search/search_screen.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/label.h"
#include "kit/picture.h"
#include "kit/pixmap_cache.h"
#include "kit/stage_item.h"
#include "platform/audio/audio_stream_player.h"
#include "platform/audio/generated_sound.h"
#include "services/music_manager.h"
#include "services/voice_manager.h"

static const ActivityMechanics::Registration registration("main", ActivityMechanics::make<SearchMechanics>());

namespace {

// Within the extension's layer: covers, then the tracks, then the buttons above them all.
constexpr double COVER_Z = 0;
constexpr double TRACK_Z = 1;
constexpr double BUTTON_Z = 10;

struct CallVoice {
  double frequency;  // Hz; the wolf's is its middle pitch
  int pulses;        // per second
  bool overtone;     // a third of the loudness again at three times the frequency
};

// The last line answers for every id not named above it, so an animal added to CALLING_ANIMALS
// without its own line here sounds like the cuckoo.
CallVoice voice_of(const QString& id) {
  if (id == "owl") return {180, 2, false};
  if (id == "frog") return {95, 4, true};
  if (id == "duck") return {330, 4, true};
  if (id == "wolf") return {250, 4, false};
  return {500, 4, false};  // the cuckoo
}

}  // namespace

SearchMechanics::SearchMechanics(ForestActivityExtras& owner) : ActivityMechanics(owner) {}

// The player belongs to the extras object and can outlive this one, so a call still sounding is
// stopped here, not deleted.
SearchMechanics::~SearchMechanics() {
  if (search_tone) search_tone->stop();
}

SearchScreen* SearchMechanics::screen() const { return qobject_cast<SearchScreen*>(extras.host()); }

void SearchMechanics::build() {
  SearchScreen* host = screen();
  StageItem* root = extras.root();
  if (!host || !root) return;
  mode = extras.accent_choice(MODE_ACCENT, MODE_NAMES.size());

  const QVariantMap found = host->found();
  int index = 0;
  if (auto* layer = qobject_cast<QGraphicsObject*>(host->animals_layer())) {
    for (QGraphicsItem* item : layer->childItems()) {
      auto* animal = qobject_cast<SearchAnimalButton*>(item->toGraphicsObject());
      // Animals found before this build get no cover. The index grows only for covered ones, so
      // the cover pictures follow in turn without gaps.
      if (!animal || found.contains(animal->animal_id())) continue;
      build_cover(animal, index++);
      if (mode == SILHOUETTE) animal->set_tint(SILHOUETTE_TINT);
      if (mode == TRACKS) add_tracks(animal);
    }
  }
  if (mode == SILHOUETTE) set_badge_pictures(BADGE_SHADOW_TINT);
  if (mode == VOICE) {
    set_badge_opacity(FADED_BADGE_OPACITY);
    Button* call = ForestUI::button(
        root, tr(qUtf8Printable(CALL_BUTTON_TEXT)), CALL_BUTTON_RECT, [this] { play_call(); },
        CALL_BUTTON_COLOR, 26);
    call->setObjectName("SearchCallButton");
    call->set_picture(MODE_PICTURES.at(VOICE));
    call->setZValue(BUTTON_Z);
  }

  const int next = (mode + 1) % MODE_NAMES.size();
  Button* switcher = ForestUI::button(
      root, tr(qUtf8Printable(MODE_NAMES.at(mode))), MODE_BUTTON_RECT,
      [this, next] {
        extras.switch_accent(MODE_ACCENT, next, true, tr(qUtf8Printable(MODE_NAMES.at(next))));
      },
      MODE_BUTTON_COLOR, 27);
  switcher->setObjectName("SearchModeButton");
  switcher->set_picture(MODE_PICTURES.at(mode));
  switcher->setZValue(BUTTON_Z);
}

void SearchMechanics::build_cover(SearchAnimalButton* animal, int index) {
  StageItem* root = extras.root();
  // The animal's box is in its parent's coordinates, while the cover is a child of the root, so
  // the box is mapped before it is grown on all sides.
  const QRectF box = root->mapRectFromItem(animal->parentItem(), animal->box())
                         .adjusted(-COVER_GROW_X, -COVER_GROW_Y, COVER_GROW_X, COVER_GROW_Y);
  const QPointer<SearchAnimalButton> target = animal;
  Button* cover = ForestUI::prop_button(root, COVER_PICTURES.at(index % COVER_PICTURES.size()), box,
                                        [this, target] { reveal(target); });
  cover->setObjectName("Cover_" + animal->animal_id());
  cover->setProperty("state", "covered");
  cover->setZValue(COVER_Z);
  if (mode == SILHOUETTE) cover->setOpacity(SILHOUETTE_COVER_OPACITY);
  covers.append({cover, animal});
}

void SearchMechanics::add_tracks(SearchAnimalButton* animal) {
  StageItem* root = extras.root();
  const QRectF box = root->mapRectFromItem(animal->parentItem(), animal->box());
  for (int i = 0; i < TRACK_COUNT; ++i) {
    // The marks step right and down from below the animal. For a box at (300, 200) that is 100
    // high, the first is at (320, 310) and the second at (342, 322).
    const QRectF rect(box.left() + 20 + 22 * i, box.top() + box.height() + 10 + 12 * i, TRACK_WIDTH,
                      TRACK_HEIGHT);
    Label* mark = ForestUI::label(root, TRACK_TEXT, rect, TRACK_FONT_SIZE, TRACK_COLOR);
    mark->setObjectName(QString("Track_%1_%2").arg(animal->animal_id()).arg(i + 1));
    mark->setZValue(TRACK_Z);
  }
}

// The tint goes into the pixmap itself, and reveal() does not undo it. build() has already checked
// that the screen exists.
void SearchMechanics::set_badge_pictures(const QColor& tint) {
  auto* row = qobject_cast<QGraphicsObject*>(screen()->target_portraits());
  if (!row) return;
  for (QGraphicsItem* badge : row->childItems())
    for (QGraphicsItem* child : badge->childItems())
      if (auto* picture = qobject_cast<Picture*>(child->toGraphicsObject()); picture && picture->loaded())
        picture->set_pixmap(PixmapCache::tinted(picture->pixmap(), tint));
}

void SearchMechanics::set_badge_opacity(double opacity) {
  auto* row = qobject_cast<QGraphicsObject*>(screen()->target_portraits());
  if (!row) return;
  for (QGraphicsItem* badge : row->childItems()) badge->setOpacity(opacity);
}

void SearchMechanics::reveal(QObject* animal_button) {
  SearchScreen* host = screen();
  if (!host || !host->started()) return;
  auto* animal = qobject_cast<SearchAnimalButton*>(animal_button);
  for (const Cover& cover : covers) {
    if (!cover.button || cover.animal != animal) continue;
    // Hidden, not deleted, because this runs inside the cover's own press handler.
    cover.button->hide();
    cover.button->setProperty("state", "revealed");
  }
  if (animal) animal->set_tint(QColor());
  // Brings back the whole row of badges, not just the one for this animal.
  set_badge_opacity(1.0);
  extras.app().voice().hint(host, tr(qUtf8Printable(REVEAL_HINT)));
}

// Takes the first match in the level's order. An animal without a "target" field counts as a
// target: with an owl marked false, a frog already found and then a duck, the duck is chosen. An
// empty object means none is left.
QJsonObject SearchMechanics::call_target(const QJsonObject& level, const QVariantMap& found) {
  for (const QJsonValue& value : level.value("animals").toArray()) {
    const QJsonObject animal = value.toObject();
    if (animal.value("target").toBool(true) && !found.contains(animal.value("id").toString())) return animal;
  }
  return {};
}

std::vector<qint16> SearchMechanics::call_samples(const QString& animal_id) {
  if (!CALLING_ANIMALS.contains(animal_id)) return {};
  const CallVoice voice = voice_of(animal_id);
  // Halfway through its second the howl has made 250 * 0.5 + 100 / pi cycles, about 156.8.
  const bool howl = animal_id == "wolf";
  std::vector<qint16> samples(CALL_RATE);
  for (int i = 0; i < CALL_RATE; ++i) {
    const double t = double(i) / CALL_RATE;
    // The howl's pitch is 250 + 100 sin(pi t): its phase is that pitch summed over time, so
    // the howl rises to 350 Hz in the middle of its second and falls back to 250.
    const double cycles =
        howl ? voice.frequency * t + (100.0 / M_PI) * (1.0 - std::cos(M_PI * t)) : voice.frequency * t;
    // Cutting off the negative half of the sine leaves a silence after each pulse. The owl, at 2
    // pulses a second, sounds from 0 to 0.25 s, is silent until 0.5 s, then repeats. Each pulse
    // swells from zero and fades back to it, so it starts and ends without a click.
    const double pulse = std::max(0.0, std::sin(2 * M_PI * voice.pulses * t));
    double v = 0.5 * pulse * std::sin(2 * M_PI * cycles);
    // With the overtone the value stays within 0.65 either way, which limits how large
    // CALL_SAMPLE_SCALE can be before a sample overflows 16 bits.
    if (voice.overtone) v += 0.15 * pulse * std::sin(2 * M_PI * 3 * cycles);
    samples[i] = qint16(std::trunc(v * CALL_SAMPLE_SCALE));
  }
  return samples;
}

void SearchMechanics::play_call() {
  SearchScreen* host = screen();
  if (!host) return;
  const QJsonObject level = host->levels().at(host->level_index()).toObject();
  const QJsonObject animal = call_target(level, host->found());
  if (animal.isEmpty()) return;
  const QString id = animal.value("id").toString();
  App& app = extras.app();
  // An animal without a generated call is named aloud instead. This comes before the sound switch
  // is checked, so that switch does not stop the request here.
  if (!CALLING_ANIMALS.contains(id)) {
    const QString name = DataText::pick(animal, "name");
    app.voice().say(host, tr("Послушай, кто спрятался: %1").arg(name));
    return;
  }
  if (!app.music().is_sound_enabled()) return;
  // Made on the first call that needs it and then reused.
  if (!search_tone) {
    search_tone = new AudioStreamPlayer(app.platform().audio.get(), &extras);
    search_tone->setObjectName("SearchTone");
  }
  // One call at a time: a new press starts it again.
  app.music().play_sound(std::make_shared<GeneratedSound>(call_samples(id), CALL_RATE), "call_" + id,
                         search_tone);
}
