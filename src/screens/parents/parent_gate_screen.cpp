/*
 * Draws the digit puzzle held by a ParentGateCode and passes each button press to it. The drawing
 * is a snapshot: pressed() changes the puzzle, then rebuild() draws the instruction, the progress
 * marks and the buttons again from its new state. When the code is complete the screen changes to
 * the corner instead.
 */
#include "screens/parents/parent_gate_screen.h"

#include "engine/app.h"
#include "engine/screen_host.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/stage_item.h"

namespace {
const QColor PAPER("#fff8e6");
const QColor DIGIT_COLOR("#e3ecd4");
const QColor BACK_COLOR("#efd17e");
const QColor SOFT_INK("#4f6f61");
const QColor WRONG_INK("#a4553a");
constexpr QSizeF DIGIT_SIZE{170, 112};
constexpr double DIGIT_GAP = 26;
}  // namespace

ParentGateScreen::ParentGateScreen(App& app) : ParentPage(app, SCENE) {
  if (const auto digits = app.args().last_value(QA_CODE_ARGUMENT)) {
    QList<int> code;
    // digitValue() gives -1 for a character that is not a digit; fix_code() drops it along with 0,
    // and if nothing is left the code is drawn at random as usual.
    for (QChar c : *digits) code << c.digitValue();
    gate.fix_code(code);
  }
}

void ParentGateScreen::build() {
  Button* back = ForestUI::button(
      content(), tr("‹ Назад"), QRectF(30, 28, 220, 84), [this] { go_to_hub(); }, BACK_COLOR, 28);
  back->setObjectName("GateClose");

  auto* panel = ForestUI::panel(content(), QRectF(386, 60, 900, 840), PAPER);
  panel->setObjectName("ParentGate");
  panel->setProperty("state", QString("entered %1 of %2").arg(gate.entered()).arg(gate.code().size()));

  auto* title = ForestUI::label(content(), tr(qUtf8Printable(TITLE)), QRectF(386, 84, 900, 64), 46);
  title->setObjectName("GateTitle");
  title->set_font(GameFont::game(46, true));
  auto* line = ForestUI::label(content(), gate.instruction(), QRectF(406, 152, 860, 56), 34);
  line->setObjectName("GateInstruction");
  line->set_font(GameFont::standard(34, true));

  QString marks;
  // One mark for each digit of the code: after one right press of three the line reads "● ○ ○".
  for (int i = 0; i < gate.code().size(); ++i) marks += i < gate.entered() ? "● " : "○ ";
  auto* progress = ForestUI::label(content(), marks.trimmed(), QRectF(386, 210, 900, 50), 34, SOFT_INK);
  progress->setObjectName("GateProgress");
  if (wrong_before) {
    auto* again = ForestUI::label(content(), tr("Не та цифра. Начнём сначала."), QRectF(386, 258, 900, 40),
                                  26, WRONG_INK);
    again->setObjectName("GateAgain");
  }

  const double grid_width = 3 * DIGIT_SIZE.width() + 2 * DIGIT_GAP;
  // 836 is the middle of the panel (386 + 900 / 2). The grid is 3 * 170 + 2 * 26 = 562 wide, so it
  // starts at 555.
  const double left = 836 - grid_width / 2, top = 322;
  for (int i = 0; i < gate.order().size(); ++i) {
    // Copied out of the order because the button's action captures it by value; a wrong press
    // reshuffles the list, so an index would no longer name the same digit.
    const int digit = gate.order()[i];
    const QRectF rect(left + (i % 3) * (DIGIT_SIZE.width() + DIGIT_GAP),
                      top + (i / 3) * (DIGIT_SIZE.height() + DIGIT_GAP), DIGIT_SIZE.width(),
                      DIGIT_SIZE.height());
    Button* button = ForestUI::button(
        content(), QString::number(digit), rect, [this, digit] { pressed(digit); }, DIGIT_COLOR, 52);
    button->setObjectName(QString("GateDigit_%1").arg(digit));
    button->set_font(GameFont::standard(52, true));
  }
  auto* note = ForestUI::label(content(), tr("Здесь успехи ребёнка, настройки и копия"),
                               QRectF(386, 800, 900, 40), 24, SOFT_INK);
  note->setObjectName("GateNote");
}

void ParentGateScreen::pressed(int digit) {
  const ParentGateCode::Result result = gate.press(digit);
  if (result == ParentGateCode::Result::Passed) {
    app().host().change_to(CORNER_SCENE);
    return;
  }
  // Assigned on every press that stays here, so a right digit also takes the "start again" line
  // away. The rebuild is deferred, which keeps the pressed button alive while its own action is
  // still running.
  wrong_before = result == ParentGateCode::Result::Wrong;
  rebuild();
}
