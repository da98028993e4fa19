/*
 * Builds a QGraphicsItem overlay once and afterwards only changes texts, widths, scales and
 * visibility. Presses leave as Qt signals, and state comes back through show_modal(), hide_modal()
 * and update_hud(), which use the items made by build() and so must come after it. The dialog's
 * mode string picks both its texts and the signal its main button sends, while the dialog's
 * visibility decides whether the hint line may show. The touch buttons can beat for a set time,
 * started by pulse() and advanced by animate().
 */
#include "runner/tinkuli_runner_hud.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QPen>
#include <cmath>

#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/stage_item.h"
#include "runner/tinkuli_runner_route.h"

namespace {

const QColor ACCENT("#f2c14e");
const QColor PLAIN("#fff4dc");
const QColor BAR("#21382f");
const QColor BAR_TEXT("#fff8dd");
const QColor SHADE(12, 24, 18, 150);

// Stage units. The bar, the dialog, the hint line and the block of touch buttons share one centre:
// 20 + 1632 / 2 = 476 + 720 / 2 = 836. Widen one of them on both sides alike, or it drifts off
// that axis.
const QRectF BAR_RECT(20, 14, 1632, 100);
const QRectF PROGRESS_RECT(560, 76, 300, 14);
const QRectF MODAL_RECT(476, 170, 720, 560);

// The dark cover under a dialog: it swallows every press, so nothing under it reacts.
class Shade : public QGraphicsRectItem {
 public:
  using QGraphicsRectItem::QGraphicsRectItem;

 protected:
  // By default an item that is neither movable nor selectable ignores a press, and the scene then
  // offers it to the item below. Accepting stops that and makes the shade the mouse grabber, so
  // the release ends here too.
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
};

// An empty item that only holds others; a graphics object, so that QA dumps list its children.
class Group : public QGraphicsObject {
 public:
  using QGraphicsObject::QGraphicsObject;
  // The empty bounds give the group no area of its own to hit or draw; presses reach its children
  // directly, and hiding the group hides them all in one call.
  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

QFont hud_font(double size, bool bold = false) {
  QFont font;
  font.setFamilies({"Avenir Next", "Arial", "sans-serif"});
  // Pixels rather than points, so the text keeps its proportion to the stage whatever the screen's
  // DPI. A fraction in the size is dropped.
  font.setPixelSize(int(size));
  font.setBold(bold);
  return font;
}

Label* text(QGraphicsItem* parent, const QString& content, const QRectF& rect, double size,
            const QColor& colour, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false) {
  Label* label = ForestUI::label(parent, content, rect, size, colour);
  // The factory call above has no argument for weight, so the font is set afterwards.
  label->set_font(hud_font(size, bold));
  label->set_alignment(align);
  return label;
}

Button* button(QGraphicsItem* parent, const QString& content, const QRectF& rect, bool accent,
               std::function<void()> action, double size = 26) {
  Button* b = ForestUI::button(parent, content, rect, std::move(action), accent ? ACCENT : PLAIN, size);
  b->set_font(hud_font(size, true));
  // A focused item is the first to get key events, so a pressed button that took the focus would
  // then stand between the keyboard and the game.
  b->setFlag(QGraphicsItem::ItemIsFocusable, false);
  return b;
}

}  // namespace

TinkuliRunnerHud::TinkuliRunnerHud(bool on_phone, QObject* parent) : QObject(parent), phone(on_phone) {}

// The items live in the graphics tree under root, so the HUD keeps plain pointers and deletes none
// of them. The button actions capture this, so the HUD must outlive those items.
void TinkuliRunnerHud::build(QGraphicsItem* parent) {
  // Every text a frame can show is made once here, so that a frame builds no strings.
  distance_texts.clear();
  // The end value is included, giving 201 texts for 0 to 200, so that the index equals the metres.
  for (int metres = 0; metres <= int(PROGRESS_MAX); ++metres) distance_texts.push_back(distance_text(metres));
  leaves_texts.clear();
  for (int count = 0; count <= COUNTED_LEAVES; ++count) leaves_texts.push_back(leaves_text(count));
  seeds_texts.clear();
  for (int count = 0; count <= 3; ++count) seeds_texts.push_back(seeds_text(count));
  root = new StageItem(ForestUI::BASE, parent);
  root->setObjectName("RunnerHud");

  Panel* bar = ForestUI::panel(root, BAR_RECT, QColor(33, 56, 47, 210));
  bar->setObjectName("RunnerTopBar");
  home_button = button(
      root, QStringLiteral("⌂"), QRectF(34, 24, 84, 80), false, [this] { emit exit_requested(); }, 40);
  home_button->setObjectName("RunnerHome");
  text(root, tr("ЛЕСНАЯ ТРОПА"), QRectF(136, 22, 400, 44), 30, BAR_TEXT, Qt::AlignLeft | Qt::AlignVCenter,
       true);
  section_label =
      text(root, TinkuliRunnerRoute::section(0.0), QRectF(136, 64, 400, 36), 22, QColor("#cfe6b8"));
  section_label->setObjectName("RunnerSection");
  distance_label = text(root, distance_text(0.0), QRectF(560, 24, 300, 46), 28, BAR_TEXT,
                        Qt::AlignLeft | Qt::AlignVCenter, true);
  distance_label->setObjectName("RunnerDistance");
  progress = ForestUI::panel(root, PROGRESS_RECT, QColor(255, 248, 221, 70));
  progress->setObjectName("RunnerProgress");
  // Starts at zero width on the track's own corner, and is made after the track so that it draws
  // over it. update_hud() changes only the width.
  progress_fill =
      ForestUI::panel(root, QRectF(PROGRESS_RECT.topLeft(), QSizeF(0.0, PROGRESS_RECT.height())), ACCENT);
  leaves_label = text(root, leaves_text(0), QRectF(910, 30, 270, 66), 28, QColor("#c7f296"),
                      Qt::AlignLeft | Qt::AlignVCenter, true);
  leaves_label->setObjectName("RunnerLeaves");
  seeds_label = text(root, seeds_text(0), QRectF(1190, 30, 300, 66), 28, QColor("#ffe3a0"),
                     Qt::AlignLeft | Qt::AlignVCenter, true);
  seeds_label->setObjectName("RunnerSeeds");
  pause_button = button(
      root, QStringLiteral("Ⅱ"), QRectF(1554, 24, 84, 80), true, [this] { emit pause_requested(); }, 34);
  pause_button->setObjectName("RunnerPause");

  hint_label = text(root, QString(), QRectF(236, 690, 1200, 56), 30, BAR_TEXT, Qt::AlignCenter, true);
  hint_label->set_outline(QColor(10, 22, 16, 200), 2.5);
  hint_label->setObjectName("RunnerHint");

  auto* touch_row = new Group(root);
  touch_row->setObjectName("RunnerTouchControls");
  touch_controls = touch_row;
  struct TouchButton {
    const char* name;
    QString label;
    QRectF rect;
    std::function<void()> action;
  };
  // The names here are what pulse() matches against; after a rename, callers passing the old name
  // get no beat. The lane signal carries -1 for left and 1 for right.
  const TouchButton touch[] = {
      {"RunnerLeft", QStringLiteral("←"), QRectF(236, 756, 180, 96), [this] { emit lane_requested(-1); }},
      {"RunnerRight", QStringLiteral("→"), QRectF(432, 756, 180, 96), [this] { emit lane_requested(1); }},
      {"RunnerJump", tr("Прыжок  ↑"), QRectF(896, 756, 262, 96), [this] { emit jump_requested(); }},
      {"RunnerSlide", tr("Пригнуться  ↓"), QRectF(1174, 756, 262, 96), [this] { emit slide_requested(); }},
  };
  for (const TouchButton& t : touch) {
    // Labels longer than two characters are words and get size 27; a lone arrow gets 44.
    Button* b = button(touch_controls, t.label, t.rect, false, t.action, t.label.size() > 2 ? 27 : 44);
    b->setObjectName(t.name);
    // setScale() grows an item about this point. With the default origin the button would slide
    // away as it beats.
    b->setTransformOriginPoint(t.rect.center());
    touch_buttons.push_back(b);
  }
  key_help =
      text(root,
           phone ? tr("Свайп влево/вправо — дорожки   ·   вверх — прыжок   ·   вниз — пригнуться")
                 : tr("← → / A D — дорожки     Пробел — прыжок     ↓ / S — пригнуться     Esc — пауза"),
           QRectF(236, 862, 1200, 44), 21, BAR_TEXT, Qt::AlignCenter);
  key_help->set_outline(QColor(10, 22, 16, 180), 2.0);
  key_help->setObjectName("RunnerKeyHelp");

  // The shade reaches far past the stage, so that it covers the letterbox of any window.
  modal_shade =
      new Shade(QRectF(-4000, -4000, 8000 + ForestUI::BASE.width(), 8000 + ForestUI::BASE.height()), root);
  modal_shade->setBrush(SHADE);
  modal_shade->setPen(Qt::NoPen);
  modal_shade->setAcceptedMouseButtons(Qt::AllButtons);
  modal_shade->setVisible(false);
  // Siblings of equal z stack in order of creation, so making the dialog after the shade keeps it
  // above the cover, while the bar and touch buttons made earlier lie beneath.
  modal = ForestUI::panel(root, MODAL_RECT, ForestUI::PAPER);
  modal->setObjectName("RunnerDialog");
  modal->setProperty("state", mode);
  modal->setVisible(false);
  // Children of a panel sit in its parent's units, so the dialog's rows are placed from its corner.
  const QRectF inner = MODAL_RECT;
  // Takes the offset from the dialog's top, the margin kept on both sides, and the height. For
  // example row(330, 90, 96) gives x 476 + 90 = 566, y 170 + 330 = 500 and width 720 - 180 = 540.
  auto row = [&](double top, double side, double height) {
    return QRectF(inner.left() + side, inner.top() + top, inner.width() - 2 * side, height);
  };
  text(modal, tr("ТИНКУЛИ · ЗЕЛЬВОРЫ"), row(26, 40, 30), 20, QColor("#7b8f5c"), Qt::AlignCenter, true);
  heading = text(modal, tr("Лесная тропа"), row(62, 40, 64), 44, ForestUI::INK, Qt::AlignCenter, true);
  heading->setObjectName("RunnerHeading");
  description = text(modal, QString(), row(136, 20, 170), 26, ForestUI::INK, Qt::AlignCenter);
  description->setObjectName("RunnerDescription");
  primary = button(
      modal, tr("Побежали!"), row(330, 90, 96), true, [this] { primary_pressed(); }, 32);
  primary->setObjectName("RunnerPrimary");
  secondary = button(
      modal, tr("На поляну"), row(444, 150, 80), false, [this] { emit menu_requested(); }, 26);
  secondary->setObjectName("RunnerSecondary");
}

QString TinkuliRunnerHud::distance_text(double distance) {
  // Rounds down, so 199.9 still reads 199 and the full distance appears only once it is reached.
  // Negative distances read 0.
  return tr("%1 / 200 м").arg(int(std::floor(std::max(0.0, distance))));
}

QString TinkuliRunnerHud::leaves_text(int leaves) { return tr("Листочки  %1").arg(leaves); }

QString TinkuliRunnerHud::seeds_text(int seeds) { return tr("Семечки  %1 / 3").arg(seeds); }

// An index outside the prepared list is formatted on the spot: leaves 0 to 60 come from the list,
// 61 is made here. That result lives in spare_text, so the reference holds only until the next
// such call.
const QString& TinkuliRunnerHud::text_of(const std::vector<QString>& made, int index, QString (*make)(int)) {
  if (index >= 0 && index < int(made.size())) return made[size_t(index)];
  spare_text = make(index);
  return spare_text;
}

// False before build(). isVisible() also turns false when a parent item is hidden, not just the
// dialog itself.
bool TinkuliRunnerHud::modal_shown() const { return modal && modal->isVisible(); }

void TinkuliRunnerHud::primary_pressed() {
  // Resuming sends the same signal as the pause button, so the receiver has to tell the two apart
  // by its own state. The menu, the result and any other mode start a run.
  if (mode == QLatin1String("paused"))
    emit pause_requested();
  else if (mode == QLatin1String("rescue"))
    emit retry_requested();
  else
    emit start_requested();
}

// The counts are used only by "finished" and the message only by "rescue". An unknown mode gets
// the menu texts, in line with primary_pressed().
void TinkuliRunnerHud::show_modal(const QString& new_mode, int leaves, int seeds, const QString& message) {
  mode = new_mode;
  modal->setProperty("state", mode);
  modal->setVisible(true);
  modal_shade->setVisible(true);
  secondary->setVisible(true);
  pause_button->set_disabled(true);
  touch_controls->setVisible(false);
  hint_label->set_text(QString());
  if (mode == QLatin1String("paused")) {
    heading->set_text(tr("Передохнём?"));
    description->set_text(tr("Лисёнок подождёт.\nПродолжим с того же места."));
    primary->set_text(tr("Продолжить"));
  } else if (mode == QLatin1String("rescue")) {
    heading->set_text(tr("Попробуем ещё"));
    description->set_text(tr("%1\nЛисточки сохранились до конца забега.").arg(message));
    primary->set_text(tr("С ближайшей тропинки"));
  } else if (mode == QLatin1String("finished")) {
    heading->set_text(tr("Мы на поляне!"));
    description->set_text(tr("Листочки: %1     Семечки: %2 / 3\nОтличная прогулка!").arg(leaves).arg(seeds));
    primary->set_text(tr("Пробежать ещё раз"));
  } else {
    heading->set_text(tr("Лесная тропа"));
    description->set_text(
        tr("Короткое приключение с лисёнком:\nповороты, ручей и ствол над озером.\nСобери три "
           "золотые семечки!"));
    primary->set_text(phone ? tr("Побежали!") : tr("Побежали!  ·  Пробел"));
  }
  secondary->set_text(tr("Все мини-игры"));
}

// The mode is left as it was, so modal_mode() still names the last dialog; modal_shown() tells
// whether one is open. The hint returns with the next update_hud().
void TinkuliRunnerHud::hide_modal() {
  modal->setVisible(false);
  modal_shade->setVisible(false);
  pause_button->set_disabled(false);
  touch_controls->setVisible(true);
}

void TinkuliRunnerHud::update_hud(double distance, int leaves, int seeds, const QString& section,
                                  const QString& hint) {
  const int metres = int(std::floor(std::max(0.0, distance)));
  // The shown values start at -1, which no count from zero up equals, so the first call writes the
  // label.
  if (metres != shown_metres) {
    shown_metres = metres;
    distance_label->set_text(text_of(distance_texts, metres, [](int m) { return distance_text(m); }));
  }
  progress_value_now = std::clamp(distance, 0.0, PROGRESS_MAX);
  // Rounded to whole units: at 50 m the fill is 300 * 50 / 200 = 75 wide. Different widths are
  // then at least 1 apart, and the 0.5 test below redraws only on a real step, about every 0.67 m.
  const double width = std::round(PROGRESS_RECT.width() * progress_value_now / PROGRESS_MAX);
  if (std::abs(progress_fill->rect().width() - width) > 0.5)
    progress_fill->set_rect(QRectF(PROGRESS_RECT.topLeft(), QSizeF(width, PROGRESS_RECT.height())));
  if (leaves != shown_leaves) {
    shown_leaves = leaves;
    leaves_label->set_text(text_of(leaves_texts, leaves, leaves_text));
  }
  if (seeds != shown_seeds) {
    shown_seeds = seeds;
    seeds_label->set_text(text_of(seeds_texts, seeds, seeds_text));
  }
  if (section_label->text() != section) section_label->set_text(section);
  // The dialog wins over the caller's hint, so updates arriving while it is open keep the line
  // empty.
  const QString wanted = modal_shown() ? QString() : hint;
  if (hint_label->text() != wanted) hint_label->set_text(wanted);
}

void TinkuliRunnerHud::pulse(const QStringList& names, double seconds) {
  // Returns the earlier buttons to normal size before the list is refilled; otherwise one not
  // named again would stay enlarged, and one named again would be listed twice.
  stop_pulse();
  for (Button* b : touch_buttons)
    if (names.contains(b->objectName())) {
      pulsing.push_back(b);
      b->setProperty("state", "pulsing");
    }
  pulse_left = seconds;
  // Age zero is the low point of the beat, so the buttons start from their normal size without a
  // jump.
  pulse_age = 0.0;
}

void TinkuliRunnerHud::stop_pulse() {
  for (Button* b : pulsing) {
    // A pulse can end in mid-beat, so the scale is put back by hand.
    b->setScale(1.0);
    // An invalid QVariant removes the dynamic property altogether.
    b->setProperty("state", QVariant());
  }
  pulsing.clear();
  pulse_left = 0.0;
}

void TinkuliRunnerHud::animate(double dt) {
  if (pulsing.empty()) return;
  pulse_left -= dt;
  if (pulse_left <= 0.0) {
    stop_pulse();
    return;
  }
  pulse_age += dt;
  // About two beats a second, growing by up to an eighth: seen from the corner of an eye.
  const double beat = 0.5 - 0.5 * std::cos(pulse_age * 2.0 * 3.14159265358979 * PULSE_RATE);
  // The beat runs from 0 to 1 and back: at age 0.25 s the cosine is -1, the beat 1 and the scale
  // 1.12; at 0.5 s the scale is 1 again.
  for (Button* b : pulsing) b->setScale(1.0 + PULSE_GROWTH * beat);
}
