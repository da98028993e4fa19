#pragma once
// The choice of a gift for the meadow, above everything on it: "Выбери подарок для поляны",
// one large button per offered decoration with its drawing (a preview that takes no input)
// and its name, and "Позже", which closes the panel.

#include <QStringList>

#include "kit/modal_overlay.h"

class App;

class MeadowRewardPanel : public ModalOverlay {
  Q_OBJECT
 public:
  static inline const QString TITLE = QT_TR_NOOP("Выбери подарок для поляны");
  static inline const QString LATER = QT_TR_NOOP("Позже");
  static constexpr QSizeF CARD_SIZE{1180, 600};
  static constexpr QSizeF CHOICE_SIZE{330, 340};
  static constexpr QSizeF PREVIEW_SIZE{190, 180};

  // Open at once, offering `kinds` (one to three).
  MeadowRewardPanel(App& app, QGraphicsItem* stage, const QStringList& kinds);

  QStringList offered() const { return kinds; }

 signals:
  void chosen(const QString& kind);

 private:
  QStringList kinds;
};
