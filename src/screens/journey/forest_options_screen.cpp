/*
 * Draws the options as rows of buttons whose texts, colours and marks are read from the journey
 * each time build() runs. A press writes one value straight into the journey and then goes through
 * changed(), which saves it, asks for a rebuild and speaks the new choice. The buttons keep no
 * choice of their own, so whatever changes the journey has to be followed by a rebuild, or the
 * screen shows the old state.
 */
#include "screens/journey/forest_options_screen.h"

#include "engine/app.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/stage_item.h"
#include "services/forest_journey.h"
#include "services/voice_manager.h"

namespace {
const QColor HUB_COLOR("#efd17e");
const QColor CHOSEN_COLOR("#abd17b");
const QColor OTHER_COLOR("#f5e4b4");
const QColor SWITCH_COLOR("#d7e8b0");
const QColor PAPER("#fff8e6");
const QColor SOFT_INK("#4f6f61");
// The x about which the title, panel and rows are centred: the panel runs from 236 to 1436, so its
// middle is 836.
constexpr double STAGE_MIDDLE = 836;
constexpr double ROW_HEIGHT = 84;
constexpr double CHOICE_WIDTH = 210;
constexpr double CHOICE_GAP = 22;
constexpr double BUTTON_FONT = 28;
}  // namespace

ForestOptionsScreen::ForestOptionsScreen(App& app) : JourneyScreen(app, SCENE) {}

QString ForestOptionsScreen::choice_text(const QString& text, bool chosen) {
  return chosen ? MARK + text : text;
}

QString ForestOptionsScreen::value_text(int value) {
  return value == 0 ? tr(qUtf8Printable(BY_LEVEL)) : QString::number(value);
}

// Follows mode_button, which each rebuild points at the newly made button of the chosen mode.
Screen::HelpTarget ForestOptionsScreen::highlight_target() const { return {mode_button, {}}; }

void ForestOptionsScreen::build() {
  hub_button(HUB_COLOR);
  auto* title = ForestUI::label(content(), tr(qUtf8Printable(TITLE)), QRectF(300, 22, 1072, 74), 50);
  title->setObjectName("OptionsTitle");
  title->set_font(GameFont::game(50, true));
  title->set_outline(PAPER, 6);
  auto* line = ForestUI::label(content(), tr(qUtf8Printable(LINE)), QRectF(300, 94, 1072, 44), 30, SOFT_INK);
  line->setObjectName("OptionsLine");
  line->set_outline(PAPER, 5);

  ForestUI::panel(content(), QRectF(236, 156, 1200, 690), PAPER)->setObjectName("OptionsPanel");
  const ForestJourney& journey = app().journey();
  build_mode_row(180);

  auto* pairs = ForestUI::label(content(), tr(qUtf8Printable(PAIRS_LABEL)), QRectF(286, 290, 1100, 50), 32);
  pairs->setObjectName("PairsLabel");
  pairs->set_font(GameFont::game(32, true));
  // The tops are set by hand: this row ends at 344 + 84 = 428, 18 above its switch at 446. A
  // greater ROW_HEIGHT needs new tops here and for the pieces below.
  build_choice_row(
      "PairsButton_", WorldState::MEMORY_CHOICES, journey.memory_choice, 344,
      [](ForestJourney& j, int value) { j.memory_choice = value; },
      [](int value) { return tr("%n пар", nullptr, value); });
  build_switch(
      "CooperativeSwitch",
      [](const ForestJourney& j) -> QString {
        return j.cooperative ? tr("Парочки: вместе") : tr("Парочки: соревнование");
      },
      446, 560, [](ForestJourney& j) { j.cooperative = !j.cooperative; });

  auto* pieces = ForestUI::label(content(), tr(qUtf8Printable(PIECES_LABEL)), QRectF(286, 556, 1100, 50), 32);
  pieces->setObjectName("PiecesLabel");
  pieces->set_font(GameFont::game(32, true));
  build_choice_row(
      "PiecesButton_", WorldState::PUZZLE_CHOICES, journey.puzzle_choice, 610,
      [](ForestJourney& j, int value) { j.puzzle_choice = value; },
      [](int value) { return tr("%n деталей", nullptr, value); });
  build_switch(
      "FishingSwitch",
      [](const ForestJourney& j) -> QString {
        return j.fishing_drag ? tr("Рыбалка: ведём крючок") : tr("Рыбалка: нажимаем на рыбку");
      },
      730, 660, [](ForestJourney& j) { j.fishing_drag = !j.fishing_drag; });
}

void ForestOptionsScreen::build_mode_row(double top) {
  // Any stored mode other than INDEPENDENT counts as the easy one, so exactly one of the two
  // buttons is marked even for an unexpected value.
  const bool independent = app().journey().mode == WorldState::INDEPENDENT;
  struct Mode {
    QString value, text;
  };
  const QList<Mode> modes = {{WorldState::EASY, tr("Первые шаги")},
                             {WorldState::INDEPENDENT, tr("Умею сам")}};
  constexpr double width = 420, gap = 40;
  // Centres the pair: 836 - 420 - 20 = 396, so the buttons span 396 to 816 and 856 to 1276, each
  // 20 from the middle.
  double left = STAGE_MIDDLE - width - gap / 2;
  for (const Mode& mode : modes) {
    const bool chosen = (mode.value == WorldState::INDEPENDENT) == independent;
    // The handler holds copies of the value and text, since the list it is built from is gone by
    // the time of a press.
    Button* button = ForestUI::button(
        content(), choice_text(mode.text, chosen), QRectF(left, top, width, 92),
        [this, value = mode.value, text = mode.text] {
          app().journey().mode = value;
          changed(text);
        },
        chosen ? CHOSEN_COLOR : OTHER_COLOR, 32);
    button->setObjectName("ModeButton_" + mode.value);
    button->setProperty("state", chosen ? "selected" : "");
    if (chosen) mode_button = button;
    left += width + gap;
  }
}

// `store` and `spoken` are plain function pointers, so the lambdas passed for them can't capture
// anything; that is why the journey is handed to `store` as an argument.
void ForestOptionsScreen::build_choice_row(const QString& prefix, const QList<int>& values, int chosen,
                                           double top, void (*store)(ForestJourney&, int),
                                           QString (*spoken)(int)) {
  // Four values would take 4 * 210 + 3 * 22 = 906 and start at 836 - 453 = 383. Five (1138) still
  // fit the panel's 1200, six (1370) don't.
  const double row_width = values.size() * CHOICE_WIDTH + (values.size() - 1) * CHOICE_GAP;
  double left = STAGE_MIDDLE - row_width / 2;
  for (int value : values) {
    const bool is_chosen = value == chosen;
    Button* button = ForestUI::button(
        content(), choice_text(value_text(value), is_chosen), QRectF(left, top, CHOICE_WIDTH, ROW_HEIGHT),
        [this, store, spoken, value] {
          // Stored first, because changed() saves the journey as it stands.
          store(app().journey(), value);
          changed(value == 0 ? tr(qUtf8Printable(BY_LEVEL)) : spoken(value));
        },
        is_chosen ? CHOSEN_COLOR : OTHER_COLOR, BUTTON_FONT);
    button->setObjectName(prefix + QString::number(value));
    button->setProperty("state", is_chosen ? "selected" : "");
    left += CHOICE_WIDTH + CHOICE_GAP;
  }
}

Button* ForestOptionsScreen::build_switch(const QString& name, QString (*text)(const ForestJourney&),
                                          double top, double width, void (*flip)(ForestJourney&)) {
  Button* button = ForestUI::button(
      content(), text(app().journey()), QRectF(STAGE_MIDDLE - width / 2, top, width, ROW_HEIGHT),
      [this, text, flip] {
        // Flipped before `text` is asked again, so the voice names the new state and not the one
        // just left.
        flip(app().journey());
        changed(text(app().journey()));
      },
      SWITCH_COLOR, BUTTON_FONT);
  button->setObjectName(name);
  return button;
}

void ForestOptionsScreen::changed(const QString& spoken) {
  // `spoken` may refer to a string kept in the pressed button's handler. It stays valid through
  // say() because rebuild() only queues the work and the old buttons are still there.
  app().journey().save();
  rebuild();
  app().voice().say(this, spoken);
}
