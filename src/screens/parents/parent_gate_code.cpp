/*
 * Draws a digit code and a shuffled order of nine buttons, then checks presses one at a time
 * against the code. A right press moves the counter on; a wrong one goes through renew(), which
 * redraws both lists and sets the counter back to zero.
 */
#include "screens/parents/parent_gate_code.h"

#include <QRandomGenerator>
#include <QStringList>
#include <iterator>

ParentGateCode::ParentGateCode(std::function<int(int)> pick_number) : pick(std::move(pick_number)) {
  if (!pick) pick = [](int n) { return int(QRandomGenerator::global()->bounded(n)); };
  renew();
}

void ParentGateCode::renew() {
  // takeAt() removes what it returns, so no digit repeats: with nine left, a pick of 6 takes the
  // 7, and the next pick is out of eight.
  QList<int> pool = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  buttons.clear();
  while (!pool.isEmpty()) buttons << pool.takeAt(pick(int(pool.size())));
  pool = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  digits.clear();
  while (digits.size() < LENGTH) digits << pool.takeAt(pick(int(pool.size())));
  if (!fixed.isEmpty()) digits = fixed;
  done = 0;
}

ParentGateCode::Result ParentGateCode::press(int digit) {
  // After the last right digit done equals digits.size(); the bound keeps digits[done] inside the
  // list, and one more press counts as Wrong.
  if (done < digits.size() && digits[done] == digit) {
    ++done;
    return done == digits.size() ? Result::Passed : Result::Right;
  }
  renew();
  return Result::Wrong;
}

void ParentGateCode::fix_code(const QList<int>& code) {
  fixed.clear();
  for (int digit : code)
    if (digit >= 1 && digit <= 9) fixed << digit;
  renew();
}

QString ParentGateCode::word(int digit) {
  static const char* const WORDS[] = {QT_TR_NOOP("ноль"),  QT_TR_NOOP("один"),   QT_TR_NOOP("два"),
                                      QT_TR_NOOP("три"),   QT_TR_NOOP("четыре"), QT_TR_NOOP("пять"),
                                      QT_TR_NOOP("шесть"), QT_TR_NOOP("семь"),   QT_TR_NOOP("восемь"),
                                      QT_TR_NOOP("девять")};
  return digit >= 0 && digit < int(std::size(WORDS)) ? tr(WORDS[digit]) : QString();
}

QString ParentGateCode::instruction() const {
  QStringList words;
  for (int digit : digits) words << word(digit);
  return tr("Нажмите цифры: %1").arg(words.join(", "));
}
