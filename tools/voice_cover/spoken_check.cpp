/*
 * Checks text against one shared punctuation list at two stages: problem() after placeholders are
 * filled and VoiceManager::clean has run, has_signs() on the raw string.
 */
#include "spoken_check.h"

#include <QRegularExpression>

#include "platform/audio/audio_server.h"
#include "services/voice_manager.h"

namespace {
// What the cleaning may leave besides letters, digits and blanks.
const QString PUNCTUATION =
    QStringLiteral(".,!?:;-\u2010\u2013\u2014\u2026()\u00ab\u00bb\"\u201e\u201c\u201d");
}  // namespace

bool SpokenCheck::has_signs(const QString& text) {
  // Placeholders are not filled here, so "%" has to be accepted or "%1" would count as a sign; "2
  // + 3" returns true for the plus.
  for (const QChar c : text)
    if (!c.isLetterOrNumber() && !c.isSpace() && !PUNCTUATION.contains(c) &&
        !QStringLiteral("%'\u2019&").contains(c))
      return true;
  return false;
}

QString SpokenCheck::problem(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%(?:L?\\d+|n)"));
  QString filled = text;
  // Must precede the cleaning and the script test: the "L" of "%L2" would otherwise be a Latin
  // letter.
  filled.replace(placeholder, QStringLiteral("1"));
  const QString read = VoiceManager::clean(filled);
  if (read.isEmpty()) return QStringLiteral("empty");
  for (const QChar c : read) {
    // Comes before the Cyrillic test, which would report Latin letters as "sign" too.
    if (c.script() == QChar::Script_Latin) return QStringLiteral("latin");
    // A letter of another alphabet is read by its name ("α" as "альфа").
    if (c.isLetter() && c.script() != QChar::Script_Cyrillic) return QStringLiteral("sign");
    if (c.isLetter() || c.isDigit() || c == u' ' || c.category() == QChar::Mark_NonSpacing) continue;
    if (!PUNCTUATION.contains(c)) return QStringLiteral("sign");
  }
  return {};
}
