/*
 * Builds the bar over the search level and updates it: task and level number on the left,
 * portraits of the wanted animals in the middle, found leaves and count on the right. The fixed
 * items are made once in the constructor, while portraits and leaves hang under two row items that
 * can be emptied by themselves. Portraits are found again by object name, so no separate list of
 * them is kept.
 */
#include "games/search/search_hud.h"

#include "games/search/search_rules.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/mini_game_screen.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/stage_item.h"

namespace {

const QRectF TASK_PANEL(136, 14, 764, 102);
const QRectF FACE(148, 27, 76, 76);
const QRectF LEVEL_LINE(232, 20, 656, 26);
const QRectF TASK_LINE(232, 44, 656, 68);
const QRectF PROGRESS_PANEL(1290, 14, 246, 102);
const QRectF COUNT(1446, 30, 82, 70);
// The portraits are centred between the two panels.
constexpr double PORTRAIT_CENTRE_X = 1095;
constexpr double PORTRAIT_TOP = 31;
const QColor FACE_COLOR("#f3d28e");
const QColor MUTED_INK("#6f8a6a");
const QColor PORTRAIT_PAPER("#fff8dd");
const QColor CHECK("#4f8a3c");

}  // namespace

// Siblings with equal z are drawn in the order they are added, so each panel is made before the
// labels that lie on it.
SearchHud::SearchHud(QGraphicsObject* hud) {
  auto* panel = ForestUI::panel(hud, TASK_PANEL);
  panel->setObjectName("TaskPanel");
  ForestUI::panel(hud, FACE, FACE_COLOR)->set_style(ForestUI::style(FACE_COLOR, FACE.width() / 2));
  auto* face = ForestUI::label(hud, "• ᴗ •", FACE, 22);
  face->set_font(GameFont::standard(22, true));
  face->setObjectName("MascotFace");
  level_line = ForestUI::label(hud, tr("УРОВЕНЬ %1").arg(1), LEVEL_LINE, 19, MUTED_INK);
  level_line->set_font(GameFont::standard(19, true));
  level_line->setObjectName("LevelLine");
  task_line = ForestUI::label(hud, tr("Найди трёх зверят"), TASK_LINE, 34);
  task_line->setObjectName("TaskLine");
  // Sets the same text again to give it the font size that suits its length, in place of the 34
  // above.
  set_task(tr("Найди трёх зверят"));

  portrait_row = new StageItem(QSizeF(0, 0), hud);
  portrait_row->setObjectName("TargetPortraits");

  ForestUI::panel(hud, PROGRESS_PANEL)->setObjectName("ProgressPanel");
  leaves_row = new StageItem(QSizeF(0, 0), hud);
  count = ForestUI::label(hud, "0/3", COUNT, 32);
  count->set_font(GameFont::standard(32, true));
  count->setObjectName("FoundCount");
  // Comes last because it needs both the leaves row and the count label.
  set_progress(0, 3);
}

void SearchHud::set_level_number(int number) { level_line->set_text(tr("УРОВЕНЬ %1").arg(number)); }

void SearchHud::set_task(const QString& text) {
  // The size is worked out anew for each text, so a short task after a long one gets its own size
  // back.
  task_line->set_font(GameFont::standard(SearchRules::task_font_size(text), true));
  task_line->set_text(text);
}

QString SearchHud::task() const { return task_line->text(); }

QGraphicsObject* SearchHud::portraits() const { return portrait_row; }

void SearchHud::clear_targets() { MiniGameScreen::clear_children(portrait_row); }

// Adds one portrait with its check mark hidden until mark_found(). The id should be unique in the
// row, since it is the key by which the portrait is found.
void SearchHud::add_target(const QString& id, const QString& texture) {
  auto* badge = ForestUI::panel(portrait_row, QRectF(0, 0, PORTRAIT_SIZE, PORTRAIT_SIZE), PORTRAIT_PAPER);
  badge->set_style(ForestUI::style(PORTRAIT_PAPER, PORTRAIT_SIZE / 2));
  badge->setObjectName("Portrait_" + id);
  auto* picture = ForestUI::picture(badge, texture, QRectF(7, 7, PORTRAIT_SIZE - 14, PORTRAIT_SIZE - 14));
  picture->setObjectName("PortraitPicture");
  auto* check =
      ForestUI::label(badge, "✓", QRectF(PORTRAIT_SIZE - 28, PORTRAIT_SIZE - 30, 30, 30), 24, CHECK);
  check->set_font(GameFont::standard(26, true));
  check->setObjectName("PortraitCheck");
  check->hide();
  // Each new portrait widens the row, so all of them are moved to keep it centred.
  place_portraits();
}

// Lays out every child of the row, so the row must hold nothing but portraits. Their middle, 1095,
// is halfway between the task panel's end at 900 and the progress panel's start at 1290.
void SearchHud::place_portraits() {
  const QList<QGraphicsItem*> badges = portrait_row->childItems();
  // There is one gap fewer than portraits; the lower limit of 0 keeps an empty row from getting a
  // negative gap.
  const double width =
      badges.size() * PORTRAIT_SIZE + std::max<qsizetype>(0, badges.size() - 1) * PORTRAIT_GAP;
  double x = PORTRAIT_CENTRE_X - width / 2;
  for (QGraphicsItem* badge : badges) {
    badge->setPos(x, PORTRAIT_TOP);
    x += PORTRAIT_SIZE + PORTRAIT_GAP;
  }
}

// Recolours the portrait with this id and shows its check mark. An unknown id changes nothing, and
// a second call for the same id has no further effect. The leaves and the count are not touched;
// they need set_progress().
void SearchHud::mark_found(const QString& id) {
  for (QGraphicsItem* item : portrait_row->childItems()) {
    auto* badge = dynamic_cast<Panel*>(item);
    if (!badge || badge->objectName() != "Portrait_" + id) continue;
    badge->set_style(ForestUI::style(PORTRAIT_FOUND, PORTRAIT_SIZE / 2));
    for (QGraphicsItem* child : badge->childItems())
      if (auto* object = child->toGraphicsObject(); object && object->objectName() == "PortraitCheck")
        object->show();
  }
}

// Rebuilds all leaves on each call, so the total may change between levels. A total of 0 leaves
// the row empty and shows 0/0 when nothing is found.
void SearchHud::set_progress(int found, int total) {
  MiniGameScreen::clear_children(leaves_row);
  // The leaves sit left of the count, centred in what the panel leaves them.
  constexpr double leaf_width = 26;
  const double row_left = PROGRESS_PANEL.left() + 16;
  const double row_width = COUNT.left() - row_left - 6;
  // The row has 134 units from 1306 on. Three leaves take 78 and start at 1334; five take 130 and
  // still fit, while a sixth would run into the count's box.
  double x = row_left + (row_width - total * leaf_width) / 2;
  for (int k = 0; k < total; ++k) {
    auto* leaf = ForestUI::label(leaves_row, "●", QRectF(x, 40, leaf_width, 50), 28,
                                 k < found ? LEAF_FOUND : LEAF_MUTED);
    leaf->setObjectName(QString("Leaf_%1").arg(k + 1));
    x += leaf_width;
  }
  count->set_text(QString("%1/%2").arg(found).arg(total));
}

QString SearchHud::progress_text() const { return count->text(); }
