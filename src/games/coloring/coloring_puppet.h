#pragma once
// The puppet (levels 1 to 5): the animal cut out of the painted page along the page's mask
// and bent as a mesh, so the rabbit moves its ears, the hedgehog walks, the squirrel waves
// its tail, the owl tries a wing and the frog jumps over its lily pad. A still part of the
// page (the prop) stays behind the animal. A missing or damaged mask file shows the painted
// page still.

#include <QImage>
#include <QJsonArray>
#include <QPointer>

#include "games/coloring/coloring_life_overlay.h"

class PuppetMeshItem;
class QGraphicsPathItem;
class Picture;

class ColoringPuppet : public ColoringLifeOverlay {
  Q_OBJECT
  Q_PROPERTY(int kind READ kind)

 public:
  static inline const QStringList KIND_NAMES = {"rabbit", "hedgehog", "squirrel", "owl", "frog"};
  // What each kind of friend does, by kind.
  static constexpr const char* LINES[] = {
      QT_TR_NOOP("Зайчик слушает лес и любуется твоим цветком"), QT_TR_NOOP("Ёжик несёт яблоко домой"),
      QT_TR_NOOP("Белочка радуется орешку и машет хвостом"), QT_TR_NOOP("Совёнок пробует свои крылышки"),
      QT_TR_NOOP("Лягушка прыгает над твоей кувшинкой")};
  static inline const QString MEADOW = "assets/backgrounds/spring-flower-meadow.png";
  static inline const QString POND = "assets/backgrounds/forest-pond-small.png";
  static constexpr const char* TITLE = QT_TR_NOOP("ТВОЙ РИСУНОК ОЖИЛ!");
  static constexpr QPointF ORIGIN{575, 220};
  static constexpr double SCALE = 0.58;

  ColoringPuppet(App& app, QGraphicsItem* stage);
  void setup(const QImage& painted, int index);

  int kind() const { return puppet_kind; }
  PuppetMeshItem* mesh() const { return body; }
  static QString mask_path(int kind);

  // A transparent picture of the source's size holding only the pixels of `runs`, read as
  // (first column, count, row) triples; runs past the picture's edge are cut there.
  static QImage _masked_image(const QImage& source, const QJsonArray& runs);

 protected:
  void animate(double t) override;

 private:
  int puppet_kind = 0;
  PuppetMeshItem* body = nullptr;
};
