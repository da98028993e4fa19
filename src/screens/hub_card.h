#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <functional>

class Button;

// One picture card of the game hub (named GameCard_<game id>): the picture cropped to fill
// its frame, the title, the subtitle, the progress line and the Play button (Play_<id>),
// with a Levels button (Levels_<id>) beside it for games with levels. Taps on the rest of
// the card are told from swipes by the hub, which watches every pointer.
class HubCard : public QGraphicsObject {
  Q_OBJECT

 public:
  static constexpr qreal WIDTH = 460.0;
  static constexpr qreal HEIGHT = 640.0;
  static constexpr qreal PICTURE_INSET = 14.0;
  static constexpr qreal PICTURE_HEIGHT = 300.0;
  static constexpr qreal BUTTON_TOP = 526.0;
  static constexpr qreal BUTTON_HEIGHT = 88.0;
  static constexpr int LONG_TITLE = 22;  // longer titles use the smaller size

  struct Content {
    QString game_id;
    QString title;  // shown in capitals
    QString subtitle;
    QString progress;
    QColor accent;
    QString picture_path;  // cropped to fill the picture frame; missing shows a soft tint
    QString icon_path;     // drawn over the middle of the picture when set
    QString badge;         // a small ribbon on the picture's corner when set
  };

  explicit HubCard(Content content, QGraphicsItem* parent = nullptr);

  // Play alone is wide; with a Levels text the two share the row.
  void add_buttons(const QString& play_text, std::function<void()> play, const QString& levels_text = {},
                   std::function<void()> levels = {});
  Button* play_button() const { return play; }
  Button* levels_button() const { return levels; }
  // A point (card units) on one of the buttons, where a press is the button's, not the card's.
  bool on_button(const QPointF& point) const;

  const QString& game_id() const { return content.game_id; }
  QString title_text() const;
  const QString& progress_text() const { return content.progress; }
  const QString& subtitle_text() const { return content.subtitle; }
  const QString& badge_text() const { return content.badge; }
  bool has_icon() const { return !content.icon_path.isEmpty(); }
  int title_font_size() const;
  QRectF picture_rect() const;
  // The face as last drawn, at the window's pixels; null before the first frame.
  const QPixmap& face_copy() const { return face; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  // The progress line's colour: the accent darkened by 18 %.
  static QColor progress_color(const QColor& accent);

 private:
  // Everything the card draws itself, in card units.
  void paint_face(QPainter* painter) const;
  // Draws the face from a copy at the painter's scale, drawn at whole pixels; false when the
  // painter turns or skews, where the face is drawn directly.
  bool paint_face_copy(QPainter* painter);
  void paint_picture(QPainter* painter, const QRectF& frame) const;
  void paint_badge(QPainter* painter, const QRectF& frame) const;
  void paint_icon(QPainter* painter, const QRectF& frame) const;

  Content content;
  QPixmap picture;
  QPixmap icon;
  // The face at the scale it was last shown: a page that slides only moves it.
  QPixmap face;
  QSizeF face_scale;
  QPointer<Button> play;
  QPointer<Button> levels;
};
