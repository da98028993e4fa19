/*
 * Builds the two columns of cards for a level and turns taps on them into looks, task texts,
 * spoken lines, shakes and joining lines. playable_levels() fills the family table that
 * build_level() needs to choose ids and make the cards. A tap goes to the rules object first and
 * the screen acts on its answer, so the selection and the joined families live there and the cards
 * only show them. Once the last pair is joined, a delayed complete() ends the level.
 */
#include "games/mother_baby/mother_baby_screen.h"

#include <QFile>
#include <QGraphicsRectItem>
#include <QPen>

#include "engine/app.h"
#include "engine/data_text.h"
#include "engine/frame_loop.h"
#include "engine/resources.h"
#include "engine/tween.h"
#include "games/level_factory.h"
#include "games/mother_baby/connection_board.h"
#include "games/mother_baby/family_card.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/stage_item.h"
#include "kit/tween_recipes.h"
#include "services/forest_journey.h"
#include "services/voice_manager.h"

namespace {

const QRectF TASK_PANEL(150, 14, 1124, 100);
const QRectF LEVEL_LINE(170, 20, 1084, 28);
const QRectF TASK_LINE(170, 46, 1084, 62);
const QRectF PROGRESS_PANEL(1292, 14, 240, 100);
const QRectF PROGRESS_LABEL(1300, 26, 224, 76);
// The headings repeat the left edges and the width of the card columns in the rules, and end at
// 116 + 38 = 154, just above the card band at 156. If a column moves, its heading has to move too.
const QRectF BABY_HEADING(82, 116, 340, 38);
const QRectF PARENT_HEADING(1250, 116, 340, 38);
const QColor MUTED_INK("#6f8a6a");
const QColor HEART("#c8553d");
// Cards lie above the lines, the lines above the wash.
constexpr double WASH_Z = 1;
constexpr double BOARD_Z = 2;
constexpr double CARDS_Z = 3;
constexpr double TASK_FONT = 34;

// A free function, because its result goes to the base constructor, before the members of the
// screen exist.
MiniGameScreen::Setup mother_baby_setup(const App& app) {
  MiniGameScreen::Setup setup;
  setup.game_id = "mother_baby";
  setup.level_file = MotherBabyScreen::LEVEL_FILE;
  setup.level_rules = MotherBabyScreen::LEVEL_RULES;
  setup.shade_opacity = MotherBabyScreen::SHADE_OPACITY;
  setup.capture_wait =
      app.args().has("--qa-connect") ? MotherBabyScreen::QA_CONNECT_CAPTURE_WAIT : FrameLoop::STEP;
  return setup;
}

// Searches depth first, through items that are no buttons too, and returns the first button with
// the name. A null root gives null, so a caller may pass an overlay that does not exist.
Button* button_in(QGraphicsItem* root, const QString& name) {
  if (!root) return nullptr;
  for (QGraphicsItem* child : root->childItems()) {
    if (auto* button = dynamic_cast<Button*>(child); button && button->objectName() == name) return button;
    if (Button* inner = button_in(child, name)) return inner;
  }
  return nullptr;
}

QStringList ids_of(const QJsonValue& value) {
  QStringList ids;
  for (const QJsonValue& id : value.toArray()) ids.append(id.toString());
  return ids;
}

}  // namespace

MotherBabyScreen::MotherBabyScreen(App& app)
    : MiniGameScreen(app, "scenes/mother_baby", mother_baby_setup(app)) {}

MotherBabyScreen::~MotherBabyScreen() = default;

// The colour goes out as text such as "#78a94f"; the genitive is left out.
QVariantMap MotherBabyScreen::families_map() const {
  QVariantMap map;
  for (const MotherBabyRules::Family& f : family_table) {
    map.insert(f.id, QVariantMap{{"baby_name", f.baby_name},
                                 {"parent_name", f.parent_name},
                                 {"baby_texture", f.baby_texture},
                                 {"parent_texture", f.parent_texture},
                                 {"color", f.color.name()}});
  }
  return map;
}

// Walks the baby column instead of the joined set, because a QSet has no fixed order; the ids come
// out from top to bottom.
QStringList MotherBabyScreen::matched_ids() const {
  QStringList ids;
  for (const QString& id : rules.babies())
    if (rules.is_matched(id)) ids.append(id);
  return ids;
}

ConnectionBoard* MotherBabyScreen::connection_board() const { return board; }
// An unknown id gives null, and so does a card that has been deleted, since the map holds
// QPointers.
FamilyCard* MotherBabyScreen::baby_card(const QString& id) const { return babies.value(id); }
FamilyCard* MotherBabyScreen::parent_card(const QString& id) const { return parents.value(id); }

QString MotherBabyScreen::task_text() const { return task_line ? task_line->text() : QString(); }
QString MotherBabyScreen::progress_text() const { return progress ? progress->text() : QString(); }

QJsonArray MotherBabyScreen::playable_levels(const QJsonObject& file) {
  const QJsonValue families = file.value("families");
  // A file without a families object yields no levels and leaves the family table as it was.
  if (!families.isObject()) {
    qWarning().noquote() << "Неверный формат" << LEVEL_FILE;
    return {};
  }
  // The generated levels step through the families in the order the file gives them.
  QStringList order;
  // QJsonObject sorts its keys, so the order has to come from the raw text. If the file cannot be
  // opened or gives no keys, the sorted keys serve instead.
  QFile raw(Resources::path(LEVEL_FILE));
  if (raw.open(QIODevice::ReadOnly)) order = LevelFactory::keys_in_file_order(raw.readAll(), "families");
  if (order.isEmpty()) order = families.toObject().keys();
  // Emptied first, so that a family from an earlier reading does not linger. build_level() later
  // drops the ids that are not in this table.
  family_table.clear();
  for (const QString& id : order)
    family_table.insert(id, MotherBabyRules::family_from(id, families.toObject().value(id).toObject()));
  return LevelFactory::expand_mother_baby(file.value("levels").toArray(), order,
                                          LevelFactory::target_count_of(file));
}

QJsonObject MotherBabyScreen::prepare_level(const QJsonObject& level) {
  // Asked after the frame began the journey's round, so it is the mode of this level.
  return MotherBabyRules::for_play(level, app().journey().easy());
}

// The wash, the board and the card layer are children of the stage, which owns them. The cards get
// a layer of their own so that clear_level() can empty it without touching the other two.
void MotherBabyScreen::build_layers(StageItem* stage) {
  auto* wash = new QGraphicsRectItem(QRectF(QPointF(0, 0), ForestUI::BASE), stage);
  wash->setPen(Qt::NoPen);
  wash->setBrush(WASH);
  wash->setOpacity(WASH_OPACITY);
  wash->setZValue(WASH_Z);
  board = new ConnectionBoard(stage);
  board->setZValue(BOARD_Z);
  cards = new StageItem(ForestUI::BASE, stage);
  cards->setObjectName("CardsLayer");
  cards->setZValue(CARDS_Z);
}

void MotherBabyScreen::build_hud(QGraphicsObject* hud) {
  ForestUI::panel(hud, TASK_PANEL)->setObjectName("TaskPanel");
  // The level number, the task and the progress set here are starting texts; build_level()
  // replaces them.
  level_line = ForestUI::label(hud, tr("УРОВЕНЬ %1").arg(1), LEVEL_LINE, 19, MUTED_INK);
  level_line->set_font(GameFont::standard(19, true));
  level_line->setObjectName("LevelLine");
  task_line = ForestUI::label(hud, tr("Соедини мам и малышей"), TASK_LINE, TASK_FONT);
  task_line->set_font(GameFont::standard(TASK_FONT, true));
  task_line->setObjectName("TaskLine");
  set_task_label(task_line);
  ForestUI::panel(hud, PROGRESS_PANEL)->setObjectName("ProgressPanel");
  progress = ForestUI::label(hud, "0/2", PROGRESS_LABEL, 34, HEART);
  progress->set_font(GameFont::standard(34, true));
  progress->setObjectName("ProgressLabel");
  for (const auto& [text, rect, name] : {std::tuple{tr("МАЛЫШИ"), BABY_HEADING, "BabyHeading"},
                                         std::tuple{tr("МАМЫ"), PARENT_HEADING, "ParentHeading"}}) {
    Label* heading = ForestUI::label(hud, text, rect, 24, ForestUI::INK);
    heading->set_font(GameFont::standard(24, true));
    heading->set_outline(QColor("#fff8dd"), 1.5);
    heading->setObjectName(name);
  }
}

// The maps are emptied together with the card layer, so a lookup by id cannot find a card of the
// level before.
void MotherBabyScreen::clear_level() {
  clear_children(cards);
  babies.clear();
  parents.clear();
  // With empty columns each press is ignored and all_joined() is false until build_level() fills
  // them again.
  rules.reset({}, {});
  if (board) board->clear_connections();
}

// Leaves both columns with the same ids, each once, which join() relies on to find both cards.
// With a and b in the family table but not x, pairs a b b x and the mothers' order b give babies a
// b and mothers b a.
void MotherBabyScreen::build_level(const QJsonObject& level) {
  QStringList baby_ids, mother_ids;
  for (const QString& id : ids_of(level.value("pairs")))
    if (family_table.contains(id) && !baby_ids.contains(id)) baby_ids.append(id);
  for (const QString& id : ids_of(level.value("parent_order")))
    if (baby_ids.contains(id) && !mother_ids.contains(id)) mother_ids.append(id);
  // A mother the order forgot still stands in her column, so every baby can be joined.
  for (const QString& id : baby_ids)
    if (!mother_ids.contains(id)) mother_ids.append(id);
  // Has to come before update_progress(), which reads its counts from the rules.
  rules.reset(baby_ids, mother_ids);

  // A level without a number of its own shows its index plus one: index 4 reads as level 5.
  level_line->set_text(
      tr("УРОВЕНЬ %1 ИЗ %2").arg(level.value("number").toInt(level_index() + 1)).arg(levels().size()));
  const QString task = DataText::pick(level, "task");
  set_task(task);
  add_column(baby_ids, true);
  add_column(mother_ids, false);
  update_progress();
}

void MotherBabyScreen::add_column(const QStringList& ids, bool baby) {
  const int count = ids.size();
  for (int row = 0; row < count; ++row) {
    // operator[] would add an empty family for an unknown id; build_level() has already dropped
    // such ids.
    const MotherBabyRules::Family& family = family_table[ids[row]];
    auto* card = new FamilyCard(cards, family.id, baby, baby ? family.baby_texture : family.parent_texture,
                                baby ? family.baby_name : family.parent_name,
                                MotherBabyRules::card_rect(count, row, baby),
                                MotherBabyRules::caption_font_size(count));
    // The handlers outlive this loop, so they capture a copy of the id and not the reference to
    // the family.
    const QString id = family.id;
    if (baby) {
      connect(card, &Button::pressed, this, [this, id] { _on_baby_pressed(id); });
      babies.insert(id, card);
    } else {
      connect(card, &Button::pressed, this, [this, id] { _on_parent_pressed(id); });
      parents.insert(id, card);
    }
  }
}

void MotherBabyScreen::set_task(const QString& text) {
  if (task_line) task_line->set_text(text);
}

void MotherBabyScreen::update_progress() {
  progress->set_text(MotherBabyRules::progress_text(rules.matched_count(), rules.pair_count()));
}

void MotherBabyScreen::on_started() {
  const QString task = DataText::pick(current_level(), "task");
  set_task(task);
}

// An empty level has no title or task to read, so general texts take their place.
MiniGameScreen::IntroTexts MotherBabyScreen::intro_texts(const QJsonObject& level) const {
  IntroTexts texts;
  texts.small_line = tr("МАМА И МАЛЫШ");
  texts.title = level.isEmpty() ? tr("Первые семьи") : DataText::pick(level, "title");
  texts.body = level.isEmpty() ? tr("Нажми на малыша, а потом найди его маму.") : spoken_task();
  return texts;
}

MiniGameScreen::CompletionTexts MotherBabyScreen::completion_texts(bool last_level) const {
  if (last_level)
    return {"✦  ♥  ✦", MotherBabyRules::all_levels_title(levels().size()),
            tr("Ты отлично знаешь лесные семьи")};
  return {"✦  ♥  ✦", tr("Все семьи вместе!"), tr("Спасибо за помощь малышам!")};
}

void MotherBabyScreen::_on_baby_pressed(const QString& family_id) {
  // Read before the press, because press_baby() overwrites the selection.
  const QString previous = rules.selected();
  if (rules.press_baby(family_id, started()) != MotherBabyRules::Press::SELECTED) return;
  // With nothing selected before, the lookup of the empty id finds no card. A second tap on the
  // same baby skips this step and only repeats the task and the spoken line.
  if (FamilyCard* old = babies.value(previous); old && previous != family_id)
    old->set_look(FamilyCard::Look::NORMAL);
  babies.value(family_id)->set_look(FamilyCard::Look::SELECTED);
  const MotherBabyRules::Family& family = family_table[family_id];
  set_task(MotherBabyRules::looking_task(family));
  say(MotherBabyRules::looking_line(family));
}

void MotherBabyScreen::_on_parent_pressed(const QString& family_id) {
  FamilyCard* card = parents.value(family_id);
  // The line for a wrong mother names the baby that is looking for her, so the selected id is
  // needed there besides the tapped one.
  const QString selected = rules.selected();
  switch (rules.press_parent(family_id, started())) {
    // press_parent() does not return SELECTED; the case is here so that the switch covers the
    // whole enum.
    case MotherBabyRules::Press::IGNORED:
    case MotherBabyRules::Press::SELECTED:
      return;
    // Tapping a mother before any baby also goes through wrong_answer(), just as a wrong mother
    // does.
    case MotherBabyRules::Press::NO_BABY:
      wrong_mother(card, tr("Сначала выбери малыша"), tr("Сначала выбери малыша."));
      return;
    case MotherBabyRules::Press::WRONG_MOTHER:
      wrong_mother(card, tr("Попробуй ещё раз"), MotherBabyRules::wrong_mother_line(family_table[selected]));
      return;
    case MotherBabyRules::Press::JOINED:
      join(family_id);
      return;
  }
}

void MotherBabyScreen::wrong_mother(FamilyCard* card, const QString& task, const QString& line) {
  wrong_answer();
  // The shake is given home(), which comes from the card's fixed place, and not its current
  // position, which an unfinished shake may have displaced.
  if (card) TweenRecipes::shake(app().loop(), card, card->home(), {SHAKE_DISTANCE, SHAKE_STEP_SECONDS});
  set_task(task);
  say(line);
}

// Runs after press_parent() has answered JOINED, so the rules already count this pair when the
// progress and the end of the level are worked out.
void MotherBabyScreen::join(const QString& family_id) {
  const MotherBabyRules::Family& family = family_table[family_id];
  FamilyCard* baby = babies.value(family_id);
  FamilyCard* mother = parents.value(family_id);
  for (FamilyCard* card : {baby, mother}) {
    card->set_look(FamilyCard::Look::MATCHED);
    pop(card);
  }
  board->add_connection(baby->endpoint(), mother->endpoint(), family.color);
  right_answer();
  // The extension is optional: it is looked up by name among the direct children and called by
  // method name, so this file needs no header of it.
  if (QObject* extension = findChild<QObject*>("MechanicsExtension", Qt::FindDirectChildrenOnly))
    QMetaObject::invokeMethod(extension, "family_reunion", Q_ARG(QString, family_id));
  set_task(MotherBabyRules::joined_task(family));
  say(MotherBabyRules::joined_line(family));
  update_progress();
  // Reached once a level, since a joined family ignores further taps. The pause leaves the last
  // pair's pop and line in view before the level completes.
  if (rules.all_joined()) later(COMPLETION_PAUSE, [this] { complete(); });
}

// Grows the card to 1.1 and settles it at full size in 0.24 + 0.22 = 0.46 s. Both the completion
// pause of 0.9 s and the QA capture wait of 0.6 s are chosen longer than that; keep them so when
// changing the times.
void MotherBabyScreen::pop(FamilyCard* card) {
  TweenRecipes::Pop recipe;
  recipe.peak = POP_SCALE;
  recipe.grow_seconds = POP_GROW_SECONDS;
  recipe.settle = 1.0;
  recipe.settle_seconds = POP_SETTLE_SECONDS;
  recipe.flash = false;
  TweenRecipes::pop(app().loop(), card, recipe);
}

// Lights the baby and its mother together. It returns true even when every pair is joined and
// nothing is left to light.
bool MotherBabyScreen::show_learning_help(bool demonstrate) {
  Q_UNUSED(demonstrate);
  const QString id = rules.hint_family();
  if (id.isEmpty()) return true;
  for (FamilyCard* card : {babies.value(id).data(), parents.value(id).data()})
    if (card) card->set_hint(true);
  app().voice().hint(this, tr("Посмотри на подсвеченного малыша и его маму."));
  return true;
}

void MotherBabyScreen::apply_test_switches() {
  if (!app().args().has("--qa-connect") || rules.babies().isEmpty()) return;
  // As a child would: start, tap the first baby, then its mother.
  if (Button* start = button_in(intro_overlay(), "IntroStart"); start && intro_overlay()->isVisible())
    start->activate();
  // The handlers are called directly, but they still ignore a press while started() is false, so
  // the start button has to come first. Only babies().first() is used, so one pair is joined and a
  // level with more pairs stays open.
  const QString first = rules.babies().first();
  _on_baby_pressed(first);
  _on_parent_pressed(first);
}
