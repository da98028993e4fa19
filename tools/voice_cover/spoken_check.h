#pragma once

#include <QString>

// What is wrong with a text the voice would read, judged on what reaches the engine (the
// voice service's cleaning): "empty" when nothing is left to read, "latin" for a Latin letter
// in the Russian voice, "sign" for a mark or a letter of another alphabet the voice would read
// out by name; empty when fine.
// Placeholders ("%1", "%L2") stand for what fills them in and are read as a number.
class SpokenCheck {
 public:
  static QString problem(const QString& text);
  // Whether the text as shown holds signs that the cleaning keeps from the voice.
  static bool has_signs(const QString& text);
};
