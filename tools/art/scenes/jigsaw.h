#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <set>

// The outline of one puzzle piece in board units, with the game's tab shape and
// parity rule, so the cards show pieces exactly like the ones the child moves.
QPainterPath jigsaw_piece(int column, int row, int columns, int rows, const QSizeF& cell,
                          int level_index = 0);

// A board with the picture cut into pieces; `missing` pieces leave a faint place and the
// first of them is drawn lifted, moved by `lift` and turned by `angle` degrees.
void draw_jigsaw_board(QPainter& p, const QImage& picture, const QRectF& board, int columns, int rows,
                       const std::set<int>& missing, QPointF lift, qreal angle);
