#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>

// The gate's puzzle: three digits named in words ("семь, два, пять") to press in order on
// nine buttons in a shuffled order. A child who cannot read yet cannot know which; a wrong
// press starts again with new digits and a new order, so guessing does not add up.
class ParentGateCode {
  Q_DECLARE_TR_FUNCTIONS(ParentGateCode)

 public:
  static constexpr int LENGTH = 3;
  enum class Result { Right, Wrong, Passed };

  // `pick(n)` returns a number in [0, n); the default draws from the system generator.
  explicit ParentGateCode(std::function<int(int)> pick = {});

  // New digits (no two alike) and a new order of the buttons.
  void renew();
  Result press(int digit);
  // Scripts name the digits (`--qa-gate=725`); every renewal keeps them, the order still moves.
  void fix_code(const QList<int>& code);

  const QList<int>& code() const { return digits; }
  // The order of the nine buttons, 1-9.
  const QList<int>& order() const { return buttons; }
  int entered() const { return done; }
  // "Нажмите цифры: семь, два, пять"
  QString instruction() const;
  static QString word(int digit);

 private:
  std::function<int(int)> pick;
  QList<int> digits;
  QList<int> buttons;
  QList<int> fixed;
  int done = 0;
};
