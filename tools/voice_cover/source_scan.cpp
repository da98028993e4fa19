/*
 * Treats C++ sources as plain text, without parsing them, to find the literals that can reach a
 * spoken call. add_folder() and add_file() store stripped copies; lines() then finds the calls by
 * pattern and passes their arguments to follow(), which collects literals and hands names to
 * follow_name(), which looks up their definitions and calls follow() again one step deeper.
 * Positions are offsets into the stripped code, so stripping must keep lengths and line breaks.
 * Add the files before calling lines(), since names are looked up across the stored ones.
 */
#include "source_scan.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {
// The call's own arguments are depth 0. Literals are still collected at depth 3, but names found
// there are not followed.
constexpr int MAX_DEPTH = 3;

// Capture 1 is the body without its quotes, escapes still in place. An escaped quote does not end
// the literal, and a match cannot run over a line break.
const QRegularExpression& literal_pattern() {
  static const QRegularExpression pattern(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
  return pattern;
}

// Goes by Unicode script rather than a range of letters; one such letter is enough, so mixed texts
// count.
bool has_cyrillic(const QString& text) {
  for (const QChar c : text)
    if (c.script() == QChar::Script_Cyrillic) return true;
  return false;
}

QString unescape(const QString& body) {
  QString out;
  out.reserve(body.size());
  for (qsizetype i = 0; i < body.size(); ++i) {
    if (body[i] != u'\\' || i + 1 >= body.size()) {
      out += body[i];
      continue;
    }
    const QChar next = body[++i];
    if (next == u'n' || next == u't')
      out += u' ';
    else if (next == u'u' && i + 4 < body.size()) {
      // `i` is on the "u" here, so the digits are at i + 1 to i + 4; moving by 4 leaves the loop's
      // own step to pass the last one.
      out += QChar(body.mid(i + 1, 4).toUShort(nullptr, 16));
      i += 4;
    } else
      out += next;
  }
  return out;
}

// The index just past the bracket that closes the one at `open`, skipping string literals;
// -1 when it never closes.
qsizetype closing(const QString& code, qsizetype open) {
  // Only the opening bracket's own kind is counted. In f(a(1), ")") with `open` at 1, the depth
  // goes 1, 2, 1, the quoted bracket is skipped, and the bracket at 11 brings it to 0, so 12 is
  // returned.
  const QChar up = code[open];
  const QChar down = up == u'(' ? u')' : up == u'{' ? u'}' : u']';
  int depth = 0;
  for (qsizetype i = open; i < code.size(); ++i) {
    const QChar c = code[i];
    if (c == u'"') {
      // Stepping over a backslash also steps over the character after it, so an escaped quote does
      // not end the literal early.
      for (++i; i < code.size() && code[i] != u'"'; ++i)
        if (code[i] == u'\\') ++i;
      continue;
    }
    if (c == up) ++depth;
    if (c == down && --depth == 0) return i + 1;
  }
  return -1;
}

// The index of the `;` that ends the statement begun at `from`, at bracket depth 0.
qsizetype statement_end(const QString& code, qsizetype from) {
  int depth = 0;
  for (qsizetype i = from; i < code.size(); ++i) {
    const QChar c = code[i];
    if (c == u'"') {
      for (++i; i < code.size() && code[i] != u'"'; ++i)
        if (code[i] == u'\\') ++i;
      continue;
    }
    if (c == u'(' || c == u'{' || c == u'[') ++depth;
    if (c == u')' || c == u'}' || c == u']') {
      // A closing bracket that was not opened since `from` ends the statement too, as for an
      // assignment inside a condition or a default argument. The index returned is that of the
      // bracket, which stays outside the slice.
      if (depth == 0) return i;
      --depth;
    }
    if (c == u';' && depth == 0) return i;
  }
  // With no end found, the rest of the code counts as the statement.
  return code.size();
}

// Offsets of the commas between top-level arguments of `args` (without its brackets).
QList<qsizetype> top_commas(const QString& args) {
  // For `owner, pick(a, b)` only the comma at 5 is listed; the one inside pick() is at depth 1.
  QList<qsizetype> commas;
  int depth = 0;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QChar c = args[i];
    if (c == u'"') {
      for (++i; i < args.size() && args[i] != u'"'; ++i)
        if (args[i] == u'\\') ++i;
      continue;
    }
    if (c == u'(' || c == u'{' || c == u'[') ++depth;
    if (c == u')' || c == u'}' || c == u']') --depth;
    if (c == u',' && depth == 0) commas.append(i);
  }
  return commas;
}

// Overwrites with spaces instead of removing, and leaves line breaks alone, so that offsets and
// line numbers still fit the source file. `to` may lie past the end.
void blank(QString& code, qsizetype from, qsizetype to) {
  for (qsizetype i = from; i < to && i < code.size(); ++i)
    if (code[i] != u'\n') code[i] = u' ';
}

// Names that lead nowhere spoken: keywords, Qt's and the containers' own members.
const QSet<QString>& stop_names() {
  // A name listed here is ignored at every depth, both as a function and as a variable, so adding
  // one can hide texts reached through it. The spoken verbs say, hint and speak can be listed
  // because lines() scans their calls by itself.
  static const QSet<QString> names = {"return",
                                      "const",
                                      "auto",
                                      "if",
                                      "else",
                                      "true",
                                      "false",
                                      "nullptr",
                                      "new",
                                      "this",
                                      "static_cast",
                                      "QString",
                                      "QStringLiteral",
                                      "QStringList",
                                      "QLatin1String",
                                      "fromUtf8",
                                      "arg",
                                      "text",
                                      "toString",
                                      "value",
                                      "trimmed",
                                      "isEmpty",
                                      "size",
                                      "at",
                                      "first",
                                      "last",
                                      "toLower",
                                      "toUpper",
                                      "mid",
                                      "left",
                                      "right",
                                      "join",
                                      "app",
                                      "voice",
                                      "host",
                                      "screen",
                                      "toObject",
                                      "toArray",
                                      "toInt",
                                      "contains",
                                      "count",
                                      "number",
                                      "int",
                                      "double",
                                      "bool",
                                      "void",
                                      "std",
                                      "say",
                                      "hint",
                                      "speak",
                                      "simplified",
                                      "isVisible",
                                      "tr",
                                      "translate",
                                      "QT_TR_NOOP",
                                      "QT_TRANSLATE_NOOP",
                                      "qUtf8Printable",
                                      "toUtf8",
                                      "constData",
                                      "data",
                                      "get",
                                      "id",
                                      "index",
                                      "i",
                                      "k",
                                      "n",
                                      "extras",
                                      "owner",
                                      "levels",
                                      "level_index",
                                      "size_t",
                                      "qsizetype",
                                      "QJsonObject",
                                      "QJsonArray",
                                      "length",
                                      "section",
                                      "replace",
                                      "split",
                                      "chop"};
  return names;
}
}  // namespace

// The character pass has to come first: the patterns below, and the bracket helpers used later,
// would otherwise trip over quotes and brackets inside comments. Each step works on the result of
// the one before.
QString SourceScan::strip(const QString& code) {
  QString out = code;
  const qsizetype n = out.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = out[i];
    if (c == u'/' && i + 1 < n && out[i + 1] == u'/') {
      // The line break is left in place, and without one the comment runs to the end of the code.
      const qsizetype end = out.indexOf(u'\n', i);
      blank(out, i, end < 0 ? n : end);
      i = end < 0 ? n : end;
    } else if (c == u'/' && i + 1 < n && out[i + 1] == u'*') {
      const qsizetype end = out.indexOf(QStringLiteral("*/"), i + 2);
      blank(out, i, end < 0 ? n : end + 2);
      // Lands on the closing slash, so the loop's step continues just after the comment.
      i = end < 0 ? n : end + 1;
    } else if (c == u'"') {
      // Strings are passed over unchanged, so "a//b" does not start a comment. Stopping at a line
      // break keeps an unclosed quote from swallowing the following lines.
      for (++i; i < n && out[i] != u'"' && out[i] != u'\n'; ++i)
        if (out[i] == u'\\') ++i;
    } else if (c == u'\'' && !(i > 0 && out[i - 1].isLetterOrNumber())) {
      // A character literal ('"', '\''); a digit separator has a digit before it.
      qsizetype end = i + 1;
      // For '\'' the backslash moves `end` one further, so the search for the closing quote starts
      // after the escaped one.
      if (end < n && out[end] == u'\\') ++end;
      ++end;
      while (end < n && out[end] != u'\'' && end - i < 12) ++end;
      blank(out, i, end + 1);
      i = end;
    }
  }
  // Log lines and the English text of a two-language pair are never spoken in Russian.
  static const QRegularExpression log(
      QStringLiteral(R"re(\b(qWarning|qDebug|qInfo|qCritical|std::printf|std::fprintf|printf)\b)re"));
  // The iterator keeps matching against the text as it was when the loop began, while blank()
  // changes `out`. The offsets stay valid because blanking never changes the length; the same
  // holds for the three loops below.
  for (auto it = log.globalMatch(out); it.hasNext();) {
    const auto match = it.next();
    blank(out, match.capturedStart(), statement_end(out, match.capturedEnd()));
  }
  static const QRegularExpression pair(
      QStringLiteral(R"re(\b_?t\(\s*"(?:[^"\\\n]|\\.)*"\s*,\s*("(?:[^"\\\n]|\\.)*")\s*\))re"));
  // Only capture 1, the second literal with its quotes, is blanked: t("A", "B") keeps "A" and the
  // comma.
  for (auto it = pair.globalMatch(out); it.hasNext();) {
    const auto match = it.next();
    blank(out, match.capturedStart(1), match.capturedEnd(1));
  }
  // Translation wrappers keep the Russian text as it is; what else they hold is no text: the
  // context of translate() and QT_TRANSLATE_NOOP(), the note for translators of tr() and
  // QT_TR_NOOP() (a literal after the text).
  static const QRegularExpression context(QStringLiteral(
      R"re(\b(?:translate|QT_TRANSLATE_NOOP3?|QT_TRANSLATE_N_NOOP3?)\s*\(\s*("(?:[^"\\\n]|\\.)*")\s*,)re"));
  // Blanks the first literal and keeps the second, the reverse of the pair above, since here the
  // context comes before the text.
  for (auto it = context.globalMatch(out); it.hasNext();) {
    const auto match = it.next();
    blank(out, match.capturedStart(1), match.capturedEnd(1));
  }
  static const QRegularExpression note(QStringLiteral(
      R"re(\b(?:tr|QT_TR_NOOP|QT_TR_N_NOOP)\s*\(\s*"(?:[^"\\\n]|\\.)*"\s*,\s*("(?:[^"\\\n]|\\.)*"))re"));
  for (auto it = note.globalMatch(out); it.hasNext();) {
    const auto match = it.next();
    blank(out, match.capturedStart(1), match.capturedEnd(1));
  }
  return out;
}

QString SourceScan::group_of(const QString& path) {
  // The first matching prefix wins, so narrow entries must stand before the broad ones:
  // "screens/journey/" before "screens/", "services/world_state" before "services/". Moved below
  // "extras/", the entry "extras/fishing_mechanics" would never be reached and its texts would
  // count as "kit".
  static const QList<std::pair<QString, QString>> PLACES = {
      {"games/forest_activity/", "workshop/orchestra/garden"},
      {"extras/forest_activity_extras", "workshop/orchestra/garden"},
      {"games/magic_camera/", "camera"},
      {"extras/magic_camera_mechanics", "camera"},
      {"games/mother_baby/", "mother-baby"},
      {"extras/mother_baby_mechanics", "mother-baby"},
      {"games/spot_difference/", "spot-difference"},
      {"games/search/", "search"},
      {"extras/search_mechanics", "search"},
      {"games/coloring/", "coloring"},
      {"extras/coloring_book_mechanics", "coloring"},
      {"games/fishing/", "fishing"},
      {"extras/fishing_mechanics", "fishing"},
      {"games/trails/", "trails"},
      {"extras/forest_trails_mechanics", "trails"},
      {"games/treat/", "treat"},
      {"extras/treat_choice_mechanics", "treat"},
      {"games/memory/", "memory"},
      {"games/puzzle/", "puzzle"},
      {"games/disco/", "disco"},
      {"games/level_factory", "levels"},
      {"screens/journey/", "journey"},
      {"screens/meadow/", "meadow"},
      {"screens/title", "title"},
      {"screens/level_", "level select"},
      {"screens/", "hub"},
      {"runner/", "runner"},
      {"extras/", "kit"},
      {"kit/", "kit"},
      {"services/world_state", "journey"},
      {"services/forest_journey", "journey"},
      {"services/", "services"},
  };
  for (const auto& [prefix, group] : PLACES)
    if (path.startsWith(prefix)) return group;
  // For a path no entry covers, the first folder names the group.
  return path.section(u'/', 0, 0);
}

void SourceScan::add_file(const QString& path, const QString& code) { files.append({path, strip(code)}); }

void SourceScan::add_folder(const QString& src_root) {
  QDirIterator it(src_root, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
  QStringList paths;
  while (it.hasNext()) paths.append(it.next());
  // The directory iterator promises no order; sorting keeps the report's order the same from run
  // to run.
  paths.sort();
  for (const QString& full : paths) {
    // Cuts off the root and one slash: with "src", "src/kit/a.cpp" becomes "kit/a.cpp". The root
    // must therefore come without a trailing slash, or the prefixes here and in group_of() would
    // not match.
    const QString path = full.mid(src_root.size() + 1);
    // The engine, the platform and the app's composition never speak.
    if (path.startsWith("services/voice_manager") || path.startsWith("platform/") ||
        path.startsWith("engine/") || path.startsWith("app/"))
      continue;
    QFile file(full);
    if (file.open(QIODevice::ReadOnly)) add_file(path, QString::fromUtf8(file.readAll()));
  }
}

// Counts the line breaks before `position` and adds 1, so the first line is 1. This fits the real
// file only because strip() keeps its line breaks.
int SourceScan::line_of(int file, int position) const {
  return int(QStringView(files[file].code).left(position).count(u'\n')) + 1;
}

// `expression` is a slice of the file's stripped code and `offset` is where it starts there, so a
// literal's place is `offset` plus its place in the slice. `own` is true for the arguments of the
// spoken call itself, whose literals count without a Cyrillic letter.
void SourceScan::follow(int file, const QString& expression, int offset, bool own, int depth,
                        QList<Found>& out, QSet<QString>& seen) const {
  // Literals, the ones written side by side joined into one.
  static const QRegularExpression key_call(QStringLiteral(
      R"re((value|property|setProperty|contains|setObjectName|startsWith|endsWith|path)\s*\(\s*$)re"));
  qsizetype glued_end = -1;
  for (auto it = literal_pattern().globalMatch(expression); it.hasNext();) {
    const auto match = it.next();
    const QString text = unescape(match.captured(1));
    // Literals are glued when only blanks or line breaks lie between them, as C++ joins them:
    // "Find " "the fox" becomes one text, placed where the first began.
    const bool glued =
        glued_end >= 0 && expression.mid(glued_end, match.capturedStart() - glued_end).trimmed().isEmpty();
    glued_end = match.capturedEnd();
    if (glued && !out.isEmpty()) {
      out.last().text += text;
      continue;
    }
    // A literal that directly follows the opening bracket of such a call is a key, an object name
    // or a path, not a text.
    if (key_call.match(expression.left(match.capturedStart())).hasMatch()) continue;
    // Blanks and marks alone join texts (`title + " " + body`); a sign alone is a text.
    const bool joiner =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace() || c.isPunct(); });
    if (joiner) continue;
    if (own || has_cyrillic(text)) out.append({file, offset + int(match.capturedStart()), text});
  }
  if (depth >= MAX_DEPTH) return;
  // Names, without member fields (`texts.title`): the object holding them is followed.
  static const QRegularExpression name(QStringLiteral(R"re((?<![\w"])(\.|->)?\s*([A-Za-z_]\w*)\s*(\()?)re"));
  // Literals are blanked in a copy so that words inside them are not taken for names.
  QString bare = expression;
  for (auto it = literal_pattern().globalMatch(expression); it.hasNext();) {
    const auto match = it.next();
    blank(bare, match.capturedStart(), match.capturedEnd());
  }
  for (auto it = name.globalMatch(bare); it.hasNext();) {
    const auto match = it.next();
    const QString word = match.captured(2);
    const bool call = !match.captured(3).isEmpty();
    const bool member = !match.captured(1).isEmpty();
    if (stop_names().contains(word) || word.front().isDigit()) continue;
    // A plain field is skipped, but a member call goes on: in `level.title` only `level` is
    // followed, in `level.title()` also `title`.
    if (member && !call) continue;
    follow_name(file, word, call, depth, out, seen);
  }
}

void SourceScan::follow_name(int file, const QString& name, bool call, int depth, QList<Found>& out,
                             QSet<QString>& seen) const {
  static const QRegularExpression upper(QStringLiteral("^[A-Z][A-Z0-9_]+$"));
  const bool constant = !call && upper.match(name).hasMatch();
  // Function and constant names are looked up in all files, so they are marked by name alone; a
  // variable is marked together with its file's stem, since the same name elsewhere is another
  // variable.
  const QString key = call       ? name + "()"
                      : constant ? name
                                 : files[file].path.section(u'.', 0, 0) + ":" + name;
  // Marking a name before following it also ends recursion: a function that calls itself is
  // entered once for each spoken call.
  if (seen.contains(key)) return;
  seen.insert(key);
  const QString word = QRegularExpression::escape(name);

  if (call) {
    // Every definition of a function of that name: its parameter list, then its body.
    const QRegularExpression head(QStringLiteral(R"re((?<![\w.>])(?:\w+::)*%1\s*\()re").arg(word));
    // Types are not resolved, so same-named functions of different classes are all followed; the
    // report may list a text too many rather than miss one.
    for (int f = 0; f < files.size(); ++f) {
      const QString& code = files[f].code;
      for (auto it = head.globalMatch(code); it.hasNext();) {
        const auto match = it.next();
        const qsizetype params_end = closing(code, match.capturedEnd() - 1);
        if (params_end < 0) continue;
        static const QRegularExpression tail(QStringLiteral(
            R"re(^\s*(?:const\s*)?(?:override\s*)?(?:noexcept\s*)?(?:->\s*[\w:<>]+\s*)?\{)re"));
        // A parameter list followed by an opening brace marks a definition. A plain call or a
        // declaration is followed by something else, such as a semicolon, and is passed over.
        const auto found = tail.match(QStringView(code).mid(params_end));
        if (!found.hasMatch()) continue;
        // The match was made on the part after the parameters, so `params_end` is added back, and
        // 1 is taken off to land on the brace itself.
        const qsizetype open = params_end + found.capturedEnd() - 1;
        const qsizetype end = closing(code, open);
        if (end < 0) continue;
        follow(f, code.mid(open, end - open), int(open), false, depth + 1, out, seen);
      }
    }
    return;
  }

  // A constant anywhere, a variable in its own file and the file's header or source.
  const QRegularExpression assigned(
      QStringLiteral(R"re((?<![\w.>])%1\s*(?:\[\s*\w*\s*\])?\s*(?:\+?=(?!=)|\{))re").arg(word));
  // The path up to its first dot is shared by a header and its source, so a member declared in the
  // .h and assigned in the .cpp is found from either.
  const QString stem = files[file].path.section(u'.', 0, 0);
  for (int f = 0; f < files.size(); ++f) {
    if (!constant && files[f].path.section(u'.', 0, 0) != stem) continue;
    const QString& code = files[f].code;
    for (auto it = assigned.globalMatch(code); it.hasNext();) {
      const auto match = it.next();
      // For NAME{"a"}; the match ends after the brace. Stepping back onto it lets statement_end()
      // count it as opened and run on to the semicolon.
      const qsizetype from = match.capturedEnd() - (code[match.capturedEnd() - 1] == u'{' ? 1 : 0);
      const qsizetype end = statement_end(code, from);
      follow(f, code.mid(from, end - from), int(from), false, depth + 1, out, seen);
    }
  }
}

QList<SpokenLine> SourceScan::lines() const {
  static const QRegularExpression spoken(
      QStringLiteral(R"re((?<![\w])(say|hint|speak|set_task|set_status)\s*\()re"));
  static const QRegularExpression declaration(
      QStringLiteral(R"re(\bconst\s+[\w:]+\s*&|^\s*(QString|int|bool)\s+\w+)re"));
  QList<SpokenLine> result;
  QSet<QString> listed;
  for (int f = 0; f < files.size(); ++f) {
    const QString& code = files[f].code;
    for (auto it = spoken.globalMatch(code); it.hasNext();) {
      const auto match = it.next();
      const qsizetype open = match.capturedEnd() - 1;
      const qsizetype end = closing(code, open);
      if (end < 0) continue;
      // `end` is one past the closing bracket, so 2 is taken off to leave out both brackets: for
      // say("Hi"), `open` is 3, `end` is 9, and the 4 characters of the quoted literal remain.
      QString args = code.mid(open + 1, end - open - 2);
      if (declaration.match(args).hasMatch()) continue;  // a declaration or definition
      int offset = int(open + 1);
      const QList<qsizetype> commas = top_commas(args);
      const QString verb = match.captured(1);
      if (!commas.isEmpty() && (verb == "say" || verb == "hint" || verb == "speak")) {
        // The offset moves by exactly what is cut from the front; otherwise the reported line
        // could be wrong. set_task() and set_status() keep all their arguments.
        offset += int(commas.first() + 1);
        args = args.mid(commas.first() + 1);
      }
      QList<Found> found;
      // Fresh for each call, so a helper used by two calls is followed for both; `listed` then
      // drops the text found twice at the same place.
      QSet<QString> seen;
      follow(f, args, offset, true, 0, found, seen);
      for (const Found& one : found) {
        const QString source =
            QStringLiteral("%1:%2").arg(files[one.file].path).arg(line_of(one.file, one.position));
        if (listed.contains(source + one.text)) continue;
        listed.insert(source + one.text);
        // The group comes from the file the literal is written in, not from the one that makes the
        // call.
        result.append({group_of(files[one.file].path), source, one.text});
      }
    }
  }
  return result;
}
