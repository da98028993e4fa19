/*
 * Lays out the gift choice on a modal card: a title, a centred row with one button for each
 * offered kind, and a button to postpone. The constructor creates everything and then opens the
 * overlay. Pressing a gift emits chosen() and does not close the panel here, while the postpone
 * button calls close() directly.
 */
#include "screens/meadow/meadow_reward_panel.h"

#include "engine/app.h"
#include "kit/button.h"
#include "kit/forest_decoration.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "screens/meadow/meadow_rules.h"

namespace {
const QColor CHOICE_PAPER("#fffdf2");
const QColor LATER_COLOR("#e9dcb5");
constexpr double SHADE_OPACITY = 0.36;
constexpr double CHOICE_GAP = 40;
constexpr double TITLE_HEIGHT = 80;
}  // namespace

MeadowRewardPanel::MeadowRewardPanel(App& app, QGraphicsItem* stage, const QStringList& offered_kinds)
    : ModalOverlay(stage, SHADE_OPACITY, CARD_SIZE), kinds(offered_kinds) {
  setObjectName("RewardPanel");
  const QRectF area = card_rect();
  auto* title =
      ForestUI::label(card(), tr(qUtf8Printable(TITLE)),
                      QRectF(area.left() + 40, area.top() + 26, area.width() - 80, TITLE_HEIGHT), 44);
  title->set_font(GameFont::game(44, true));
  title->setObjectName("RewardTitle");

  // There is one gap fewer than there are choices: three take 3 * 330 + 2 * 40 = 1070 of the
  // card's 1180, and a fourth would need 1440. The max() keeps an empty list from counting a
  // negative gap.
  const double row_width =
      kinds.size() * CHOICE_SIZE.width() + std::max(0, int(kinds.size()) - 1) * CHOICE_GAP;
  double left = area.center().x() - row_width / 2;
  const double top = area.top() + 40 + TITLE_HEIGHT;
  for (const QString& kind : kinds) {
    const QRectF box(QPointF(left, top), CHOICE_SIZE);
    // `kind` is captured by copy, because the loop's reference is gone when the press comes.
    Button* choice = ForestUI::button(
        card(), QString(), box, [this, kind] { emit chosen(kind); }, CHOICE_PAPER);
    choice->setObjectName("RewardChoice_" + kind);
    choice->setProperty("state", "offered");
    auto* preview = new ForestDecoration(app.loop(), kind, choice);
    preview->setObjectName("RewardPreview_" + kind);
    preview->set_box_size(PREVIEW_SIZE);
    preview->setPos(box.center().x() - PREVIEW_SIZE.width() / 2, box.top() + 34);
    auto* name = ForestUI::label(choice, MeadowRules::name_of(kind),
                                 QRectF(box.left() + 10, box.bottom() - 96, box.width() - 20, 70), 38);
    name->set_font(GameFont::game(38, true));
    left += CHOICE_SIZE.width() + CHOICE_GAP;
  }

  Button* later = ForestUI::button(
      card(), tr(qUtf8Printable(LATER)), QRectF(area.center().x() - 130, area.bottom() - 104, 260, 78),
      [this] { close(); }, LATER_COLOR, 32);
  later->setObjectName("RewardLaterButton");
  open();
}
