/*
 * Builds one of the two questions into the content item, chosen by the caller's step counter. A
 * button press changes that counter and then calls rebuild, or calls act on the second yes.
 * Nothing is updated in place: showing the next state is left to rebuild.
 */
#include "screens/parents/twice_asked_panel.h"

#include <QColor>

#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"

namespace {
const QColor PAPER("#fff8e6");
const QColor DANGER_COLOR("#f0b9a0");
const QColor OTHER_COLOR("#f3ead0");

void text(QGraphicsItem* parent, const QString& name, const QString& text, const QRectF& rect, double size,
          bool bold) {
  auto* label = ForestUI::label(parent, text, rect, size);
  label->setObjectName(name);
  label->set_font(bold ? GameFont::game(size, true) : GameFont::standard(size, false));
  label->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);
}
}  // namespace

void TwiceAskedPanel::build(QGraphicsItem* content, const Question& question, int& step,
                            std::function<void()> rebuild, std::function<void()> act) {
  // Any value but 1 counts as the second question, 0 included, so the caller decides whether to
  // build at all.
  const bool first = step == 1;
  const int k = first ? 0 : 1;
  auto* panel = ForestUI::panel(content, QRectF(336, 220, 1000, 500), PAPER);
  panel->setObjectName(question.name + "Panel");
  panel->setProperty("state", first ? "asked once" : "asked twice");
  text(content, question.name + "Title", question.title[k], QRectF(386, 246, 900, 50), 30, true);
  text(content, question.name + "Line", question.line[k], QRectF(386, 310, 900, 200), 26, false);
  // The handlers keep a reference to step, so the caller's variable must live as long as the
  // buttons; rebuild and act are copied. The step is read at the press, not at the build.
  Button* yes = ForestUI::button(
      content, question.yes[k], QRectF(386, 580, 420, 96),
      [&step, rebuild, act] {
        if (step == 1) {
          step = 2;
          rebuild();
        } else {
          act();
        }
      },
      DANGER_COLOR, 30);
  yes->setObjectName(question.name + (first ? "Yes" : "Confirm"));
  Button* no = ForestUI::button(
      content, tr("Отмена"), QRectF(866, 580, 420, 96),
      [&step, rebuild] {
        // Reset before rebuild, which needs to see the new value.
        step = 0;
        rebuild();
      },
      OTHER_COLOR, 30);
  no->setObjectName(question.name + "Cancel");
}
