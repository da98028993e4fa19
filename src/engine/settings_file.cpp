/*
 * Reads and writes settings as text made of [section] headers and key=value lines, keeping
 * sections and keys in the order they first appeared. Loading decodes the bytes, splits them into
 * lines and hands each value to Reader; what cannot be read is noted in lost and the rest is kept.
 * A load that noted a loss marks the path in a set shared by the whole process, and the next save
 * to that path first keeps the old file beside itself, then writes the new text through QSaveFile.
 * Values are written by encode() in the notation Reader parses.
 */
#include "engine/settings_file.h"

#include <QColor>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointF>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QVector2D>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "engine/settings_dict.h"

namespace {

// A whole value gets ".0" added, so 3.0 comes back as a double, where a bare 3 would be read as an
// integer. Seventeen significant digits are enough for a finite double to read back exactly.
QString encode_real(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  QString s = QString::number(v, 'g', 17);
  if (!s.contains('.') && !s.contains('e') && !s.contains('n')) s += ".0";
  return s;
}

QString encode_text(const QString& text) {
  QString out = "\"";
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c.unicode() < 0x20)
          out += QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
        else
          out += c;
    }
  }
  return out + "\"";
}

// A small recursive-descent reader over one value. Nesting is limited, so a file of
// brackets is a damaged value and not a stack overflow.
class Reader {
 public:
  // Keeps a reference, so the text must outlive the reader.
  explicit Reader(const QString& text) : s(text) {}

  bool at_end() {
    skip();
    return i >= s.size();
  }

  // Reads one value and leaves the cursor just behind it. A failure may leave the cursor part way
  // through, so callers give up on the whole value and do not try another reading.
  bool read(QVariant* out, int depth = 0) {
    skip();
    if (i >= s.size()) return false;
    const QChar c = s[i];
    if (c == '"') {
      QString text;
      if (!read_text(&text)) return false;
      *out = text;
      return true;
    }
    if (c == '[' || c == '{') {
      // The outermost bracket is met at depth 0 and passes depth + 1 to what it holds, so
      // MAX_DEPTH brackets may nest and the next one fails.
      if (depth >= SettingsFile::MAX_DEPTH) return false;
      return c == '[' ? read_list(out, depth + 1) : read_dict(out, depth + 1);
    }
    // Has to come before read_word(), which accepts digits as well.
    if (c == '-' || c == '+' || c == '.' || c.isDigit()) return read_number(out);
    const QString word = read_word();
    if (word == "true")
      *out = true;
    else if (word == "false")
      *out = false;
    else if (word == "null")
      *out = QVariant();
    else if (word == "nan")
      *out = std::nan("");
    else if (word == "inf")
      *out = INFINITY;
    else if (word == "Vector2") {
      QList<double> n;
      if (!read_args(&n) || n.size() != 2) return false;
      *out = QPointF(n[0], n[1]);
    } else if (word == "Color") {
      // Three numbers give an opaque colour; a fourth is the alpha.
      QList<double> n;
      if (!read_args(&n) || (n.size() != 3 && n.size() != 4)) return false;
      // Tested before clamping, because clamp lets nan through and would turn inf into a valid 1.
      if (!std::all_of(n.begin(), n.end(), [](double v) { return std::isfinite(v); })) return false;
      // A colour holds 0 .. 1 a channel; beyond it a component could even overflow a float
      // and not be written back.
      const auto channel = [&n](int k) { return float(std::clamp(n[k], 0.0, 1.0)); };
      *out = QColor::fromRgbF(channel(0), channel(1), channel(2), n.size() == 4 ? channel(3) : 1.0f);
    } else {
      // An unknown word ends here, and so does the empty word read_word() returns at a character
      // such as a closing bracket.
      return false;
    }
    return true;
  }

 private:
  void skip() {
    while (i < s.size() && s[i].isSpace()) ++i;
  }

  bool eat(QChar c) {
    skip();
    if (i < s.size() && s[i] == c) {
      ++i;
      return true;
    }
    return false;
  }

  QString read_word() {
    const qsizetype start = i;
    while (i < s.size() && (s[i].isLetterOrNumber() || s[i] == '_')) ++i;
    return s.mid(start, i - start);
  }

  bool read_number(QVariant* out) {
    const qsizetype start = i;
    if (s[i] == '-' || s[i] == '+') ++i;
    if (s.mid(i, 3) == "inf") {
      i += 3;
      *out = s[start] == '-' ? -INFINITY : INFINITY;
      return true;
    }
    bool real = false;
    while (i < s.size()) {
      const QChar c = s[i];
      if (c.isDigit()) {
        ++i;
      } else if (c == '.' || c == 'e' || c == 'E') {
        real = true;
        ++i;
        // A sign belongs to the number only directly after the exponent letter, so 1e-5 is one
        // token while 1-5 stops after the 1.
        if ((c == 'e' || c == 'E') && i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
      } else {
        break;
      }
    }
    const QString token = s.mid(start, i - start);
    bool ok = false;
    // A dot or an exponent makes a double; 12 stays a 64-bit integer, which read_dict() relies on
    // to recognise number keys. An integer too large for 64 bits fails.
    if (real) {
      *out = token.toDouble(&ok);
    } else {
      *out = token.toLongLong(&ok);
    }
    return ok;
  }

  // One coordinate of a point or colour; older files may hold nan or inf there.
  bool read_real(double* out) {
    skip();
    if (i >= s.size()) return false;
    // read_number() knows inf but not nan, so nan is taken here.
    if (s.mid(i, 3) == "nan") {
      i += 3;
      *out = std::nan("");
      return true;
    }
    QVariant v;
    if (!read_number(&v)) return false;
    *out = v.toDouble();
    return true;
  }

  // Expects the cursor on the opening quote and appends to *out, which the caller passes in empty.
  bool read_text(QString* out) {
    ++i;  // opening quote
    while (i < s.size()) {
      const QChar c = s[i++];
      if (c == '"') return true;
      if (c != '\\') {
        *out += c;
        continue;
      }
      if (i >= s.size()) return false;
      const QChar e = s[i++];
      switch (e.unicode()) {
        case 'n':
          *out += '\n';
          break;
        case 'r':
          *out += '\r';
          break;
        case 't':
          *out += '\t';
          break;
        case 'u': {
          bool ok = false;
          const ushort code = s.mid(i, 4).toUShort(&ok, 16);
          if (!ok) return false;
          *out += QChar(code);
          i += 4;
          break;
        }
        // Any other escaped character stands for itself, which covers the quote and the backslash
        // written by encode_text().
        default:
          *out += e;
      }
    }
    // The text ended before its closing quote, as in a line that was cut short.
    return false;
  }

  // Empty brackets succeed with no numbers, so the callers check the count. After a comma another
  // number is required: (1, 2,) fails.
  bool read_args(QList<double>* out) {
    if (!eat('(')) return false;
    if (eat(')')) return true;
    do {
      double v = 0;
      if (!read_real(&v)) return false;
      out->append(v);
    } while (eat(','));
    return eat(')');
  }

  bool read_list(QVariant* out, int depth) {
    ++i;
    QVariantList list;
    // The empty list is handled apart because the loop demands a value after the opening bracket
    // and after each comma, so [1, ] is refused.
    if (eat(']')) {
      *out = list;
      return true;
    }
    do {
      QVariant v;
      if (!read(&v, depth)) return false;
      list.append(v);
    } while (eat(','));
    if (!eat(']')) return false;
    *out = list;
    return true;
  }

  bool read_dict(QVariant* out, int depth) {
    ++i;
    SettingsDict dict;
    if (eat('}')) {
      *out = QVariant::fromValue(dict);
      return true;
    }
    do {
      QVariant key;
      if (!read(&key, depth)) return false;
      if (!eat(':')) return false;
      QVariant value;
      if (!read(&value, depth)) return false;
      // The key was read as an ordinary value, so its kind is checked here: 1.5 or true as a key
      // fails the whole dictionary. A repeated key keeps its last value, since insert()
      // overwrites.
      if (key.typeId() == QMetaType::LongLong)
        dict.insert(key.toLongLong(), value);
      else if (key.typeId() == QMetaType::QString)
        dict.insert(key.toString(), value);
      else
        return false;
    } while (eat(','));
    if (!eat('}')) return false;
    *out = QVariant::fromValue(dict);
    return true;
  }

  const QString& s;
  qsizetype i = 0;
};

// Files we are asked to keep before they are next overwritten, by absolute path.
QSet<QString>& files_to_keep() {
  // One set for the process: damage found by one SettingsFile is also respected when another
  // object saves to the same path.
  static QSet<QString> paths;
  return paths;
}

// Lets a relative and an absolute spelling of a path meet under one key in files_to_keep().
// Symbolic links are not resolved.
QString absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// Keeps the file at `path` beside itself before a save replaces it. A hard link costs no
// space and works for a file we could not read; a copy is the fallback.
bool keep_old_file(const QString& path, QString* kept, QString* error) {
  constexpr int MAX_COPIES = 100;
  QString target;
  for (int n = 1; n <= MAX_COPIES; ++n) {
    // The first try is the bare suffix, then -2, -3 and so on up to -100. If none is free, target
    // is left at the -100 name.
    target = path + SettingsFile::DAMAGED_SUFFIX + (n == 1 ? QString() : QString("-%1").arg(n));
    if (!QFileInfo::exists(target)) break;
  }
  // With every name taken the last one is replaced: the older copies stay.
  if (QFileInfo::exists(target)) QFile::remove(target);
#ifdef Q_OS_UNIX
  // A link is enough as a backup because QSaveFile puts a new file under the name and does not
  // write into the old one, whose content stays reachable as target.
  if (::link(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) == 0) {
    *kept = target;
    return true;
  }
#endif
  QFile file(path);
  if (file.copy(target)) {
    *kept = target;
    return true;
  }
  if (error) *error = file.errorString();
  return false;
}

// Text of the stored bytes; notes what could not be decoded cleanly.
QString decode_bytes(const QByteArray& bytes, QStringList* notes) {
  const auto has_prefix = [&bytes](const char* prefix, int size) {
    return bytes.size() >= size && std::equal(prefix, prefix + size, bytes.constData());
  };
  // A byte order mark decides the encoding and is cut off, so it does not end up in front of the
  // first section header.
  QByteArray body = bytes;
  std::optional<QStringConverter::Encoding> encoding;
  if (has_prefix("\xEF\xBB\xBF", 3)) {
    body = bytes.mid(3);
    encoding = QStringConverter::Utf8;
  } else if (has_prefix("\xFF\xFE", 2)) {
    body = bytes.mid(2);
    encoding = QStringConverter::Utf16LE;
  } else if (has_prefix("\xFE\xFF", 2)) {
    body = bytes.mid(2);
    encoding = QStringConverter::Utf16BE;
  } else if (bytes.size() >= 2) {
    // Without a mark, UTF-16 of our ASCII notation has a zero in every other byte only.
    const qsizetype sample = std::min<qsizetype>(bytes.size() & ~qsizetype(1), 4096);
    qsizetype even_zeros = 0, odd_zeros = 0;
    for (qsizetype k = 0; k < sample; ++k) (k % 2 ? odd_zeros : even_zeros) += bytes[k] == '\0';
    const qsizetype half = sample / 2;
    // With 100 sampled bytes half is 50: little endian needs at least 45 zeros at odd places and
    // at most 5 at even ones, which leaves room for some non-ASCII text. A block of nothing but
    // zeros meets neither test and is read as UTF-8.
    if (odd_zeros * 10 >= half * 9 && even_zeros * 10 <= half) encoding = QStringConverter::Utf16LE;
    if (even_zeros * 10 >= half * 9 && odd_zeros * 10 <= half) encoding = QStringConverter::Utf16BE;
  }
  // Stateless makes a character cut off at the end of the bytes an error; otherwise it would be
  // held back for a next call.
  QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8), QStringDecoder::Flag::Stateless);
  // The decoding runs when the result is turned into a QString, so hasError() can only be asked
  // after this line.
  QString text = decoder(body);
  if (decoder.hasError()) *notes << "неверная кодировка";
  return text;
}

// The most losses one warning lists; the rest are given as a number.
constexpr int MAX_NOTES = 8;

}  // namespace

// Calls itself for the items of lists and dictionaries. An invalid value, or a type the switch
// does not list, is written as null.
QString SettingsFile::encode(const QVariant& value) {
  // Tested ahead of the switch because the type id of SettingsDict is assigned at run time and
  // cannot be a case label.
  if (value.canConvert<SettingsDict>() && value.typeId() == qMetaTypeId<SettingsDict>()) {
    const auto dict = value.value<SettingsDict>();
    QStringList parts;
    // The map orders keys by kind first, so number keys come out before text keys, each kind
    // sorted.
    for (const auto& [key, v] : dict) {
      const QString k = std::holds_alternative<qint64>(key) ? QString::number(std::get<qint64>(key))
                                                            : encode_text(std::get<QString>(key));
      parts << k + ": " + encode(v);
    }
    return "{" + parts.join(", ") + "}";
  }
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool() ? "true" : "false";
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return QString::number(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
      return encode_real(value.toDouble());
    case QMetaType::QString:
      return encode_text(value.toString());
    case QMetaType::QPointF:
    // Whole-number points are written as reals too, and both kinds read back as QPointF.
    case QMetaType::QPoint: {
      const QPointF p = value.toPointF();
      return "Vector2(" + encode_real(p.x()) + ", " + encode_real(p.y()) + ")";
    }
    case QMetaType::QVector2D: {
      const QVector2D p = value.value<QVector2D>();
      return "Vector2(" + encode_real(p.x()) + ", " + encode_real(p.y()) + ")";
    }
    case QMetaType::QColor: {
      const QColor c = value.value<QColor>();
      return "Color(" + encode_real(c.redF()) + ", " + encode_real(c.greenF()) + ", " +
             encode_real(c.blueF()) + ", " + encode_real(c.alphaF()) + ")";
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
      QStringList parts;
      for (const QVariant& v : value.toList()) parts << encode(v);
      return "[" + parts.join(", ") + "]";
    }
    case QMetaType::QVariantMap:
      return encode(QVariant::fromValue(SettingsDict::from_map(value.toMap())));
    case QMetaType::QVariantHash: {
      // The sorted map gives a fixed order of keys, which the hash does not promise.
      QVariantMap map;
      const QVariantHash hash = value.toHash();
      for (auto it = hash.begin(); it != hash.end(); ++it) map.insert(it.key(), it.value());
      return encode(map);
    }
    default:
      return "null";
  }
}

// Text left behind the value is an error: "5 abc" fails although the 5 was read. A failure returns
// an invalid QVariant, just as a stored null does, so only ok tells the two apart.
QVariant SettingsFile::decode(const QString& text, bool* ok) {
  Reader reader(text);
  QVariant v;
  const bool good = reader.read(&v) && reader.at_end();
  if (ok) *ok = good;
  return good ? v : QVariant();
}

// A bad line is noted in lost and reading goes on with the next one; the result is true only when
// nothing was noted.
bool SettingsFile::parse(const QString& text) {
  clear();
  QString section;
  bool in_section = false;
  bool saw_nul = false;
  // Takes line numbers counted from 1, hence the n + 1 in the calls.
  const auto drop = [this](int line_number, const QString& what) {
    lost << QString("строка %1 (%2)").arg(line_number).arg(what);
  };
  const QStringList lines = text.split('\n');
  for (int n = 0; n < lines.size(); ++n) {
    // A zero byte ends a line too: a block of zeros left by a crash costs only what it covers.
    const QStringList pieces = lines[n].split(QChar(0));
    saw_nul = saw_nul || pieces.size() > 1;
    for (const QString& piece : pieces) {
      // Trimming also removes the carriage return of Windows line ends.
      const QString line = piece.trimmed();
      // Comment lines are not stored, so a later save writes the file without them.
      if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
      if (line.startsWith('[')) {
        const qsizetype close = line.indexOf(']');
        if (close < 0) {
          drop(n + 1, "заголовок раздела");
          in_section = false;  // its keys cannot be placed
          continue;
        }
        if (close != line.size() - 1) drop(n + 1, "лишнее после заголовка");
        // For [window] the bracket is at 7, and mid(1, 6) gives window.
        section = line.mid(1, close - 1).trimmed();
        in_section = true;
        // A repeated section continues the first.
        if (!section_positions.contains(section)) {
          // data holds the sections in order and section_positions maps a name to its index there,
          // so the two have to grow together.
          data.append({section, {}, {}});
          section_positions.insert(section, data.size() - 1);
        }
        continue;
      }
      const qsizetype eq = line.indexOf('=');
      // Only the first equals sign splits the line, so a value may contain more of them. A sign at
      // the very start, or none at all, leaves the key empty.
      const QString key = eq > 0 ? line.left(eq).trimmed() : QString();
      if (key.isEmpty()) {
        drop(n + 1, "строка без ключа");
        continue;
      }
      if (!in_section) {
        drop(n + 1, key + " вне раздела");
        continue;
      }
      const QString place = section + "/" + key;
      bool ok = false;
      const QVariant v = decode(line.mid(eq + 1), &ok);
      if (!ok) {
        drop(n + 1, place);
        continue;
      }
      // The later line wins; the earlier value survives in the kept copy of the file.
      if (const QVariant* earlier = find(section, key); earlier && *earlier != v)
        drop(n + 1, "повтор " + place);
      // A repeated key takes the new value but keeps its first place in the section.
      set_value(section, key, v);
    }
  }
  // Added once however many zero bytes were met, and enough by itself to make the file count as
  // damaged.
  if (saw_nul) lost << "нулевые байты";
  return lost.isEmpty();
}

bool SettingsFile::read_bytes(const QByteArray& bytes) {
  QStringList notes;
  const QString text = decode_bytes(bytes, &notes);
  // The result is not needed here: the losses are judged below together with the notes from
  // decoding.
  parse(text);
  lost = notes + lost;
  // We never write an empty file: one that is empty now lost its content.
  if (text.trimmed().isEmpty()) lost << "файл пуст";
  return lost.isEmpty();
}

// Returns true once the file could be opened, even if parts of it were lost; the losses are then
// in lost. A file that does not exist gives false and is not marked as damaged.
bool SettingsFile::load(const QString& path) {
  clear();
  remove_stale_temporaries(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    // A file that is there but cannot be read is kept before anything is written over it.
    if (QFileInfo(path).isFile()) report_damage(path, {"не читается: " + file.errorString()});
    return false;
  }
  if (!read_bytes(file.readAll())) report_damage(path, lost);
  return true;
}

// Only warns and marks the path; the copy itself is made by the next save(). With 11 losses the
// warning lists 8 and adds that there are 3 more.
void SettingsFile::report_damage(const QString& path, const QStringList& what) {
  QStringList shown = what.mid(0, MAX_NOTES);
  if (what.size() > MAX_NOTES) shown << QString("и ещё %1").arg(what.size() - MAX_NOTES);
  qWarning().noquote() << QString("Файл %1 повреждён, пропущено: %2").arg(path, shown.join("; "));
  files_to_keep().insert(absolute(path));
}

void SettingsFile::remove_stale_temporaries(const QString& path) {
  const QFileInfo info(path);
  const QRegularExpression temporary("^" + QRegularExpression::escape(info.fileName()) +
                                     "\\.[A-Za-z0-9]{6}$");
  QDir folder = info.absoluteDir();
  for (const QString& name : folder.entryList({info.fileName() + ".*"}, QDir::Files | QDir::Hidden))
    if (temporary.match(name).hasMatch()) folder.remove(name);
}

QString SettingsFile::to_text() const {
  QString out;
  for (const Section& section : data) {
    // True from the second section on, so the blank line stands between sections and not at the
    // top.
    if (!out.isEmpty()) out += '\n';
    out += '[' + section.name + "]\n\n";
    for (const auto& [key, value] : section.entries) out += key + '=' + encode(value) + '\n';
  }
  return out;
}

bool SettingsFile::write_all(QIODevice& device, const QByteArray& bytes, QString* error) {
  // A file that fills up part way takes only some of the bytes and reports no error; the
  // rest is offered again, and the write that takes none says why. That reason is kept as
  // the system gave it: QSaveFile's own text is "Unknown error" after such a write.
  int reason = 0;
  // Counts the bytes accepted so far: if 6 of 10 were taken, the next round offers the last 4 from
  // offset 6.
  qsizetype written = 0;
  while (written < bytes.size()) {
    // Cleared first, so a value left by an earlier call is not taken for the reason of this one.
    errno = 0;
    const qint64 taken = device.write(bytes.constData() + written, bytes.size() - written);
    // Zero has to stop the loop as well, or a device that takes nothing would keep it running
    // forever.
    if (taken <= 0) {
      reason = errno;
      break;
    }
    written += taken;
  }
  bool good = written == bytes.size();
  // The write may only have filled a buffer: the disk says no at the flush.
  if (auto* file = qobject_cast<QFileDevice*>(&device); good && file) {
    errno = 0;
    good = file->flush();
    if (!good) reason = errno;
  }
  // A reason of 0 means the system named none, and the device's own text is used.
  if (!good && error) *error = reason ? QString::fromLocal8Bit(std::strerror(reason)) : device.errorString();
  return good;
}

// The order matters: a damaged file is kept first, then the new text goes to a temporary file, and
// only commit() replaces the file at path. A failure before that leaves the old one in place.
bool SettingsFile::save(const QString& path, QString* error) const {
  const QString key = absolute(path);
  if (files_to_keep().contains(key)) {
    // The marked file may have been deleted since; then there is nothing to keep and only the mark
    // is removed.
    if (QFileInfo(path).isFile()) {
      QString kept;
      QString why;
      if (!keep_old_file(path, &kept, &why)) {
        // Nothing is written over a damaged file until it is kept; the next save tries again.
        if (error) *error = tr("не удалось сохранить копию %1: %2").arg(path, why);
        return false;
      }
      qWarning().noquote() << QString("Старый файл %1 сохранён как %2").arg(path, kept);
    }
    // Removed before the write, so a retry after a failed write does not make a second copy of the
    // same old file.
    files_to_keep().remove(key);
  }

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  if (!write_all(file, to_text().toUtf8(), error)) {
    file.cancelWriting();
    return false;
  }
  // Called while the new text is fully written and the old file is still in place.
  if (before_commit) before_commit(path);
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

// Returns nullptr for an unknown section or key, which tells a missing entry from a stored null.
// The pointer leads into the entry list, so it must not be kept across a change such as
// set_value().
const QVariant* SettingsFile::find(const QString& section, const QString& key) const {
  const auto s = section_positions.constFind(section);
  if (s == section_positions.cend()) return nullptr;
  const Section& found = data[*s];
  const auto e = found.positions.constFind(key);
  return e == found.positions.cend() ? nullptr : &found.entries[*e].second;
}

bool SettingsFile::has(const QString& section, const QString& key) const {
  return find(section, key) != nullptr;
}

// The fallback serves only for a missing entry; a stored null is returned as it is.
QVariant SettingsFile::value(const QString& section, const QString& key, const QVariant& fallback) const {
  const QVariant* found = find(section, key);
  return found ? *found : fallback;
}

void SettingsFile::set_value(const QString& section, const QString& key, const QVariant& value) {
  auto s = section_positions.constFind(section);
  if (s == section_positions.cend()) {
    data.append({section, {}, {}});
    // The iterator from constFind() is the end marker here, so it is replaced by the one insert()
    // returns before it is read below.
    s = section_positions.insert(section, data.size() - 1);
  }
  Section& target = data[*s];
  if (const auto e = target.positions.constFind(key); e != target.positions.cend()) {
    target.entries[*e].second = value;
    return;
  }
  // size() is the index the new entry is about to get, so this must run before the append: the
  // first key gets 0.
  target.positions.insert(key, target.entries.size());
  target.entries.append({key, value});
}

// Gives the names in the order to_text() writes them.
QStringList SettingsFile::sections() const {
  QStringList out;
  for (const Section& s : data) out << s.name;
  return out;
}

// An unknown section gives an empty list, the same as a section without keys.
QStringList SettingsFile::keys(const QString& section) const {
  QStringList out;
  const auto s = section_positions.constFind(section);
  if (s != section_positions.cend())
    for (const auto& e : data[*s].entries) out << e.first;
  return out;
}
