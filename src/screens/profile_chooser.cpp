/*
 * Lays out one picture button and one name label per child, all in the constructor, so a later
 * change to the profiles does not move or add tiles. The tile size follows from the number of
 * children, in one row or two, and each row is centred by itself. A press on a tile is passed on
 * as chosen() with that child's id; tile() finds a button again by its object name.
 */
#include "screens/profile_chooser.h"

#include <QPainter>
#include <algorithm>

#include "kit/box_style.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "services/profile_store.h"

namespace {
const QColor CARD_FILL("#fff8e4");
const QColor TILE_FILL("#fdf1cf");
const QColor LIT_FILL("#ffe28a");
const QColor NAME_COLOR("#3d5f4c");

// An invalid border colour, the default, leaves the border of the base style as it is.
BoxStyle tile_style(const QColor& fill, double shadow, const QColor& border = QColor()) {
  BoxStyle s = ForestUI::style(fill, 40);
  s.shadow_size = shadow;
  s.shadow_offset = QPointF(0, shadow * 0.6);
  s.shadow = QColor::fromRgbF(0.12, 0.25, 0.18, 0.22);
  if (border.isValid()) {
    s.border = border;
    s.border_width = 8;
  }
  return s;
}
}  // namespace

ProfileChooser::ProfileChooser(QGraphicsItem* parent, const ProfileStore& profiles)
    : QGraphicsObject(parent) {
  setObjectName("ProfileChooser");
  // The card itself takes no presses; its child buttons still get theirs.
  setAcceptedMouseButtons(Qt::NoButton);
  setPos(RECT.topLeft());
  const double w = RECT.width();
  auto* question = new Label(this, tr(qUtf8Printable(QUESTION)), QRectF(0, 24, w, 80));
  question->set_font(GameFont::game(56));
  question->setObjectName("ProfileQuestion");

  const QList<ProfileStore::Profile>& all = profiles.profiles();
  const int count = int(all.size());
  const int rows = count > PER_ROW ? 2 : 1;
  // Rounded up, so the first row is the fuller one: 7 children give rows of 4 and 3.
  const int per_row = (count + rows - 1) / rows;
  // The pictures are as large as the card lets them be, never past a child's hand-span.
  const double gap = 36, name_height = 48;
  const double top = 124, room_height = RECT.height() - top - 30;
  const double by_width = (w - 160 - gap * (per_row - 1)) / per_row;
  // With 7 children the room is 526 high, so a side may be 263 - 48 - 16 = 199; the width would
  // allow 258, and the smaller wins. With 2 children both limits exceed 340, which then applies.
  const double by_height = room_height / rows - name_height - (rows - 1) * 16;
  const double side = std::min({by_width, by_height, 340.0});
  const double block_height = rows * (side + name_height) + (rows - 1) * 16;
  for (int i = 0; i < count; ++i) {
    const ProfileStore::Profile& p = all[i];
    const int row = i / per_row, column = i % per_row;
    // The last row holds what is left over and is centred on its own count.
    const int in_row = row == rows - 1 ? count - per_row * (rows - 1) : per_row;
    const double row_width = in_row * side + (in_row - 1) * gap;
    const double x = (w - row_width) / 2 + column * (side + gap);
    const double y = top + (room_height - block_height) / 2 + row * (side + name_height + 16);
    const bool lit = p.id == profiles.current_id();
    auto* tile = new Button(this, QString(), QRectF(x, y, side, side));
    tile->setObjectName(QString("Profile_%1").arg(p.id));
    const QColor fill = lit ? LIT_FILL : TILE_FILL;
    const QColor border = lit ? QColor("#ffb92e") : QColor();
    tile->set_styles(
        tile_style(fill, 14, border), tile_style(BoxStyle::mixed(fill, Qt::white, 0.09), 16, border),
        tile_style(BoxStyle::mixed(fill, Qt::black, 0.06), 10, border), tile_style(QColor("#dedfc8"), 10));
    if (const ProfileStore::Animal* animal = ProfileStore::animal(p.animal))
      tile->set_picture(animal->picture);
    tile->setProperty("state", lit ? "selected" : "");
    tile->setProperty("name", p.name);
    tile->setToolTip(p.name);
    // The id is copied, so the handler does not depend on the profile reference staying valid.
    connect(tile, &Button::pressed, this, [this, id = p.id] { emit chosen(id); });
    tiles << tile;
    // Half a gap wider than the tile on each side, so neighbouring names meet but do not overlap.
    auto* name = new Label(this, p.name, QRectF(x - gap / 2, y + side + 4, side + gap, name_height - 4));
    name->set_font(GameFont::game(30, false));
    name->set_color(NAME_COLOR);
    name->setObjectName(QString("ProfileName_%1").arg(p.id));
  }
}

// The name must match the one given in the constructor; an unknown id gives nullptr.
Button* ProfileChooser::tile(int id) const {
  const QString name = QString("Profile_%1").arg(id);
  for (Button* b : tiles)
    if (b->objectName() == name) return b;
  return nullptr;
}

QRectF ProfileChooser::boundingRect() const {
  // Painting must stay inside this rectangle. The margin leaves room for the shadow of size 18,
  // which sits 10.8 lower, hence more space at the bottom.
  return QRectF(QPointF(0, 0), RECT.size()).adjusted(-30, -30, 30, 40);
}

void ProfileChooser::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  tile_style(CARD_FILL, 18).paint(painter, QRectF(QPointF(0, 0), RECT.size()));
}
