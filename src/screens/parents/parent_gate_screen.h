#pragma once
// The gate before the grown-ups' corner (screen scenes/parent_gate): three digits named in
// words to press on nine shuffled buttons. A wrong press starts again with new digits; back,
// Escape or "‹ Назад" return to the hub.

#include <QString>

#include "screens/parents/parent_gate_code.h"
#include "screens/parents/parent_page.h"

class ParentGateScreen : public ParentPage {
  Q_OBJECT

 public:
  static inline const QString SCENE = "scenes/parent_gate";
  static inline const QString CORNER_SCENE = "scenes/parent_corner";
  static inline const QString TITLE = QT_TR_NOOP("Для взрослых");
  static inline const QString QA_CODE_ARGUMENT = "--qa-gate=";

  explicit ParentGateScreen(App& app);

  const ParentGateCode& code() const { return gate; }

 protected:
  void build() override;

 private:
  void pressed(int digit);

  ParentGateCode gate;
  bool wrong_before = false;
};
