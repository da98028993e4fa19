#pragma once
// The journey's mechanics on the hidden animals search (host key "main"): every animal
// hides under a bush or a stump that the child lifts with a tap before the animal can be
// found, in one of four modes kept in the journey's accents under "search_mode":
//   0 "Прятки" - covers only;
//   1 "Силуэт" - the animals are dark silhouettes and their covers half see-through, and
//                the pictures in the target badges are dark too;
//   2 "Следы"  - a line of track marks leads away below every animal;
//   3 "Голос"  - the target badges are faded and "🔊 Кто спрятался?" plays the call of the
//                first target not found yet (owl, frog, duck, wolf and cuckoo have a call
//                made here; any other animal's name is said instead).
// The mode button cycles the four modes; each press saves the journey and reloads the level
// with its intro. Covers do nothing while the search has not started. The call is played
// through the app's audio server, and is silent while the sounds are switched off.

#include <QColor>
#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

#include "extras/activity_mechanics.h"

class AudioStreamPlayer;
class Button;
class SearchAnimalButton;
class SearchScreen;

class SearchMechanics : public ActivityMechanics {
  Q_DECLARE_TR_FUNCTIONS(SearchMechanics)

 public:
  static inline const QString MODE_ACCENT = "search_mode";
  static inline const QStringList MODE_NAMES = {
      QT_TRANSLATE_NOOP("SearchMechanics", "Прятки"), QT_TRANSLATE_NOOP("SearchMechanics", "Силуэт"),
      QT_TRANSLATE_NOOP("SearchMechanics", "Следы"), QT_TRANSLATE_NOOP("SearchMechanics", "Голос")};
  enum Mode { HIDE = 0, SILHOUETTE = 1, TRACKS = 2, VOICE = 3 };

  // Covers: the animal's box grown by this much on each side.
  static constexpr double COVER_GROW_X = 12;
  static constexpr double COVER_GROW_Y = 8;
  // By cover count mod 3.
  // Natural hiding places drawn without a box, by turns: a bush, a stump, reeds.
  // The mode button's picture for each mode: a hideout, a silhouette, tracks, a voice.
  static inline const QStringList MODE_PICTURES = {"assets/ui/search-hide.png",
                                                   "assets/ui/search-silhouette.png",
                                                   "assets/ui/search-tracks.png", "assets/ui/listen.png"};
  static inline const QStringList COVER_PICTURES = {
      "assets/search_hiding/bush.png", "assets/search_hiding/stump.png", "assets/search_hiding/reeds.png"};
  static inline const QColor SILHOUETTE_TINT = QColor::fromRgbF(0.12f, 0.2f, 0.14f);
  static inline const QColor BADGE_SHADOW_TINT = QColor::fromRgbF(0.08f, 0.16f, 0.1f);
  static constexpr double SILHOUETTE_COVER_OPACITY = 0.5;
  static constexpr double FADED_BADGE_OPACITY = 0.18;

  static inline const QString TRACK_TEXT = "● •";
  static constexpr int TRACK_COUNT = 3;
  static constexpr double TRACK_WIDTH = 60;
  static constexpr double TRACK_HEIGHT = 35;
  static constexpr double TRACK_FONT_SIZE = 23;
  static inline const QColor TRACK_COLOR{"#8c7650"};

  // Under the task panel, where no animal hides.
  static constexpr QRectF MODE_BUTTON_RECT{136, 128, 230, 66};
  static constexpr QRectF CALL_BUTTON_RECT{380, 128, 330, 66};
  static inline const QColor MODE_BUTTON_COLOR{"#f3e3b5"};
  static inline const QColor CALL_BUTTON_COLOR{"#f1c754"};
  static inline const QString CALL_BUTTON_TEXT = QT_TRANSLATE_NOOP("SearchMechanics", "🔊 Кто спрятался?");

  static inline const QString REVEAL_HINT =
      QT_TRANSLATE_NOOP("SearchMechanics", "Здесь кто-то спрятался. Теперь нажми на зверька.");

  // The made calls: one second of 16-bit mono sound at CALL_RATE samples a second.
  static constexpr int CALL_RATE = 22050;
  static constexpr double CALL_SAMPLE_SCALE = 16000;
  static inline const QStringList CALLING_ANIMALS = {"owl", "frog", "duck", "wolf", "cuckoo"};

  explicit SearchMechanics(ForestActivityExtras& owner);
  ~SearchMechanics() override;

  void build() override;
  void reveal(QObject* animal_button) override;

  // The call of an animal with one (empty for every other id): pulses of a tone, twice a
  // second for the owl and four times for the others; the frog and the duck with an
  // overtone, the wolf's howl rising and falling.
  static std::vector<qint16> call_samples(const QString& animal_id);
  // The first target of `level` whose id is not in `found` (an empty object for none).
  static QJsonObject call_target(const QJsonObject& level, const QVariantMap& found);

 private:
  struct Cover {
    QPointer<Button> button;
    QPointer<SearchAnimalButton> animal;
  };

  SearchScreen* screen() const;
  void build_cover(SearchAnimalButton* animal, int index);
  void add_tracks(SearchAnimalButton* animal);
  void set_badge_pictures(const QColor& tint);
  void set_badge_opacity(double opacity);
  void play_call();

  int mode = HIDE;
  QList<Cover> covers;
  QPointer<AudioStreamPlayer> search_tone;
};
