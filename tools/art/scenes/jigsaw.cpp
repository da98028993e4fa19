/*
 * Builds puzzle piece outlines whose tabs and hollows fit each other, and draws a whole board from
 * them. jigsaw_piece decides for each side whether it is flat, a tab or a hollow and has
 * append_edge trace it, clockwise from the cell's top left corner. draw_jigsaw_board lays the
 * picture down once, traces the pieces over it and draws the first missing one again, lifted and
 * turned.
 */
#include "jigsaw.h"

namespace {

// `shape` is 0 for a straight edge, 1 for a tab and -1 for a hollow, and the path must already
// stand at `from`. The profile points are control points and the curve passes through the
// midpoints between them, so with a tab of 16 the tip reaches 15.52. F and H are symmetric, which
// lets two neighbours trace the same curve from opposite ends.
void append_edge(QPainterPath& path, QPointF from, QPointF to, int shape, qreal tab) {
  static const qreal F[] = {0.28, 0.36, 0.40, 0.45, 0.50, 0.55, 0.60, 0.64, 0.72};
  static const qreal H[] = {0, 0, 0.40, 0.88, 1.00, 0.88, 0.40, 0, 0};
  if (shape != 0) {
    const QPointF along = to - from;
    // Outward normal for a clockwise outline on screen.
    const QPointF normal = QPointF(along.y(), -along.x()) / std::hypot(along.x(), along.y());
    // Smooth through the profile points rather than joining them with corners.
    QPointF previous = path.currentPosition();
    for (int k = 0; k < 9; ++k) {
      const QPointF q = from + along * F[k] + normal * (shape * tab * H[k]);
      const QPointF mid = (previous + q) / 2;
      path.quadTo(previous, mid);
      previous = q;
    }
    path.quadTo(previous, (previous + to) / 2);
  }
  path.lineTo(to);
}

}  // namespace

QPainterPath jigsaw_piece(int column, int row, int columns, int rows, const QSizeF& cell, int level_index) {
  auto horizontal = [&](int r, int c) {
    return (r + c + level_index) % 2 == 0 ? 1 : -1;
  };  // between rows r, r+1
  auto vertical = [&](int r, int c) {
    return (3 * r + c + level_index) % 2 == 0 ? 1 : -1;
  };  // between columns c, c+1
  // Neighbours read the same parity with opposite signs: with level_index 0 the top left piece
  // gets bottom 1 and the piece below it top -1, so tab meets hollow. Outer edges stay flat.
  const int top = row == 0 ? 0 : -horizontal(row - 1, column);
  const int bottom = row == rows - 1 ? 0 : horizontal(row, column);
  const int left = column == 0 ? 0 : -vertical(row, column - 1);
  const int right = column == columns - 1 ? 0 : vertical(row, column);
  const qreal w = cell.width(), h = cell.height();
  const qreal tab = 0.16 * std::min(w, h);
  QPainterPath path;
  path.moveTo(0, 0);
  append_edge(path, {0, 0}, {w, 0}, top, tab);
  append_edge(path, {w, 0}, {w, h}, right, tab);
  append_edge(path, {w, h}, {0, h}, bottom, tab);
  append_edge(path, {0, h}, {0, 0}, left, tab);
  path.closeSubpath();
  return path;
}

void draw_jigsaw_board(QPainter& p, const QImage& picture, const QRectF& board, int columns, int rows,
                       const std::set<int>& missing, QPointF lift, qreal angle) {
  const QSizeF cell(board.width() / columns, board.height() / rows);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 50, 30, 60));
  p.drawRoundedRect(board.translated(8, 12).adjusted(-10, -10, 10, 10), 24, 24);
  p.setBrush(QColor("#fffef4"));
  p.drawRoundedRect(board.adjusted(-10, -10, 10, 10), 24, 24);
  p.drawImage(board, picture);
  const QPen seam(QColor(255, 252, 236, 230), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const QPainterPath piece =
          jigsaw_piece(c, r, columns, rows, cell)
              .translated(board.left() + c * cell.width(), board.top() + r * cell.height());
      if (missing.count(r * columns + c)) {
        // The place of a piece still to come: the picture shows faintly.
        p.setPen(QPen(QColor(120, 150, 190), 4));
        p.setBrush(QColor(255, 252, 240, 205));
        p.drawPath(piece);
      } else {
        p.setPen(seam);
        p.setBrush(Qt::NoBrush);
        p.drawPath(piece);
      }
    }
  // Pieces are numbered row by row: with 4 columns, index 6 is row 1, column 2. Moving to the
  // cell's centre, turning and moving back makes the piece turn about its middle.
  if (!missing.empty()) {
    const int index = *missing.begin();
    const int r = index / columns, c = index % columns;
    const QPainterPath piece = jigsaw_piece(c, r, columns, rows, cell);
    const QPointF origin(board.left() + c * cell.width(), board.top() + r * cell.height());
    p.translate(origin + lift + QPointF(cell.width() / 2, cell.height() / 2));
    p.rotate(angle);
    p.translate(-cell.width() / 2, -cell.height() / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 45, 64));
    p.drawPath(piece.translated(10, 14));
    // The whole picture is shifted so that this piece's part, tabs included, falls inside the
    // outline. The clip is dropped before the outline is drawn, or the outer half of the pen would
    // be cut off.
    p.save();
    p.setClipPath(piece);
    p.drawImage(QRectF(-c * cell.width(), -r * cell.height(), board.width(), board.height()), picture);
    p.restore();
    p.setPen(QPen(QColor(255, 250, 232, 245), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(piece);
  }
  p.restore();
}
