/*
 * Declares a card that places itself in its parent by RECT and lends out its two buttons, so that
 * the owner connects their presses.
 */
#pragma once

#include <QGraphicsObject>
#include <QPointer>
#include <QString>

class Button;

// The title screen's cream card: logo, part title, tagline, Play and the runner
// announcement.
class TitleCard : public QGraphicsObject {
  Q_OBJECT

 public:
  static constexpr QRectF RECT{346, 62, 980, 812};
  static inline const QString LOGO = "assets/branding/tinkuli-logo-soft-leaves-transparent.png";
  static inline const QString RUNNER_PREVIEW = "assets/hub_cards/wide/runner-wide.png";

  explicit TitleCard(QGraphicsItem* parent);

  Button* play_button() const { return play; }
  Button* runner_button() const { return runner; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  // Both buttons are child items deleted with the card; these pointers do not own them and turn
  // null when a button is destroyed.
  QPointer<Button> play;
  QPointer<Button> runner;
};
