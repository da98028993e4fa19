/*
 * Builds the whole card once in the constructor, with fixed positions measured from the card's top
 * left corner. Logo, texts and the two buttons are child items that draw themselves, while paint()
 * draws just the card behind them. The buttons are connected to nothing here; the title screen
 * fetches them through the getters and decides what a press does.
 */
#include "screens/title_card.h"

#include <QPainter>

#include "kit/box_style.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/picture.h"

namespace {
const QColor CARD_FILL("#fff8e4");
const QColor ACCENT("#78a94f");
const QColor MUTED("#6f8a73");
const QColor RUNNER_FILL("#fbe7b4");
const QColor RUNNER_TAG("#c0703a");

// The label belongs to its parent item; it is returned so that the caller can add a name or an
// alignment.
Label* game_label(QGraphicsItem* parent, const QString& text, const QRectF& rect, double size,
                  const QColor& color, bool bold = true) {
  auto* l = new Label(parent, text, rect);
  l->set_font(GameFont::game(size, bold));
  l->set_color(color);
  return l;
}

// The shadow drops by 0.6 of its size, so a smaller size also brings it closer to the box: 14
// gives 8.4, 10 gives 6.
BoxStyle card_style(const QColor& fill, double radius, double shadow) {
  BoxStyle s = ForestUI::style(fill, radius);
  s.shadow_size = shadow;
  s.shadow_offset = QPointF(0, shadow * 0.6);
  s.shadow = QColor::fromRgbF(0.12, 0.25, 0.18, 0.22);
  return s;
}
}  // namespace

TitleCard::TitleCard(QGraphicsItem* parent) : QGraphicsObject(parent) {
  setObjectName("TitleCard");
  // Presses on the bare card are not taken by it; the two buttons accept their own.
  setAcceptedMouseButtons(Qt::NoButton);
  setPos(RECT.topLeft());
  const double w = RECT.width();

  auto* logo = new Picture(this, LOGO, QRectF(210, 18, w - 420, 196));
  logo->setObjectName("Logo");
  game_label(this, tr("Зельворы"), QRectF(0, 206, w, 84), 68, QColor("#26483c"))->setObjectName("PartTitle");
  game_label(this, "◆  ◆  ◆", QRectF(0, 286, w, 34), 22, ACCENT)->setObjectName("Ornament");
  game_label(this, tr("Добрые игры о животных и природе"), QRectF(40, 318, w - 80, 52), 32, QColor("#3d5f4c"),
             false)
      ->setObjectName("Tagline");

  // Centred on the card: 980 / 2 - 170 = 320, with 320 left on the other side too.
  play = new Button(this, tr("Играть  ›"), QRectF(w / 2 - 170, 386, 340, 100));
  play->setObjectName("PlayButton");
  // Called first, so that the styles, text colours and font set below have the last word.
  ForestUI::apply_button_looks(play, ACCENT);
  // A radius of 50 is half the button's height, which makes its ends fully round.
  play->set_styles(card_style(ACCENT, 50, 14), card_style(BoxStyle::mixed(ACCENT, Qt::white, 0.09), 50, 16),
                   card_style(BoxStyle::mixed(ACCENT, Qt::black, 0.06), 50, 10),
                   card_style(QColor("#dedfc8"), 50, 10));
  play->set_text_colors(QColor("#fffef4"), QColor("#82917c"));
  play->set_font(GameFont::game(44));

  const QRectF announce(90, 518, w - 180, 206);
  runner = new Button(this, QString(), announce);
  runner->setObjectName("RunnerAnnouncement");
  runner->setToolTip(tr("Открыть новую 3D-мини-игру «Лесная тропа»"));
  runner->set_styles(card_style(RUNNER_FILL, 34, 12),
                     card_style(BoxStyle::mixed(RUNNER_FILL, Qt::white, 0.09), 34, 14),
                     card_style(BoxStyle::mixed(RUNNER_FILL, Qt::black, 0.06), 34, 10),
                     card_style(QColor("#dedfc8"), 34, 10));
  // The button's children are placed in the same coordinates as its rectangle, so each adds this
  // corner. The preview starts at 90 + 18 = 108 and ends at 408.
  const double x = announce.x(), y = announce.y();
  auto* preview = new Picture(runner, RUNNER_PREVIEW, QRectF(x + 18, y + 18, 300, announce.height() - 36),
                              Picture::Mode::Cover);
  preview->setObjectName("RunnerPreview");
  // The text column runs from 436 to 866, leaving 28 after the preview and 24 before the button's
  // right edge at 890.
  const double tx = x + 346, tw = announce.width() - 370;
  game_label(runner, tr("НОВИНКА · 3D-ПРИКЛЮЧЕНИЕ"), QRectF(tx, y + 20, tw, 30), 20, RUNNER_TAG)
      ->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  game_label(runner, tr("Лесная тропа"), QRectF(tx, y + 50, tw, 56), 44, QColor("#26483c"))
      ->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  game_label(runner, tr("Побежали с лисёнком через лес и ручей!"), QRectF(tx, y + 104, tw, 56), 21,
             QColor("#3d5f4c"), false)
      ->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Just a label that looks like a link; the press is reported by the announcement button around
  // it.
  game_label(runner, tr("Играть ›"), QRectF(tx, y + 156, tw, 32), 24, RUNNER_TAG)
      ->set_alignment(Qt::AlignRight | Qt::AlignVCenter);

  // Starts at 812 - 70 = 742, which is 18 below the announcement's end at 724.
  game_label(this, tr("Первая часть игровой вселенной «Тинкули»"), QRectF(40, RECT.height() - 70, w - 80, 44),
             22, MUTED, false)
      ->setObjectName("SeriesNote");
}

QRectF TitleCard::boundingRect() const {
  // Wider than the card because the shadow of size 18 is painted outside it, shifted 10.8 down.
  return QRectF(QPointF(0, 0), RECT.size()).adjusted(-30, -30, 30, 40);
}

void TitleCard::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  card_style(CARD_FILL, 46, 18).paint(painter, QRectF(QPointF(0, 0), RECT.size()));
}
