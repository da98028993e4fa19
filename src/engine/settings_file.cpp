#include "engine/settings_file.h"

#include <QColor>
#include <QFile>
#include <QPointF>
#include <QSaveFile>
#include <QVector2D>
#include <cmath>

#include "engine/settings_dict.h"

namespace {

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

// A small recursive-descent reader over one value.
class Reader {
 public:
  explicit Reader(const QString& text) : s(text) {}

  bool at_end() {
    skip();
    return i >= s.size();
  }

  bool read(QVariant* out) {
    skip();
    if (i >= s.size()) return false;
    const QChar c = s[i];
    if (c == '"') {
      QString text;
      if (!read_text(&text)) return false;
      *out = text;
      return true;
    }
    if (c == '[') return read_list(out);
    if (c == '{') return read_dict(out);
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
      QList<double> n;
      if (!read_args(&n) || (n.size() != 3 && n.size() != 4)) return false;
      *out = QColor::fromRgbF(n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0);
    } else {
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
        if ((c == 'e' || c == 'E') && i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
      } else {
        break;
      }
    }
    const QString token = s.mid(start, i - start);
    bool ok = false;
    if (real) {
      *out = token.toDouble(&ok);
    } else {
      *out = token.toLongLong(&ok);
    }
    return ok;
  }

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
        default:
          *out += e;
      }
    }
    return false;
  }

  bool read_args(QList<double>* out) {
    if (!eat('(')) return false;
    if (eat(')')) return true;
    do {
      QVariant v;
      skip();
      if (!read_number(&v)) return false;
      out->append(v.toDouble());
    } while (eat(','));
    return eat(')');
  }

  bool read_list(QVariant* out) {
    ++i;
    QVariantList list;
    if (eat(']')) {
      *out = list;
      return true;
    }
    do {
      QVariant v;
      if (!read(&v)) return false;
      list.append(v);
    } while (eat(','));
    if (!eat(']')) return false;
    *out = list;
    return true;
  }

  bool read_dict(QVariant* out) {
    ++i;
    SettingsDict dict;
    if (eat('}')) {
      *out = QVariant::fromValue(dict);
      return true;
    }
    do {
      QVariant key;
      if (!read(&key)) return false;
      if (!eat(':')) return false;
      QVariant value;
      if (!read(&value)) return false;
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

}  // namespace

QString SettingsFile::encode(const QVariant& value) {
  if (value.canConvert<SettingsDict>() && value.typeId() == qMetaTypeId<SettingsDict>()) {
    const auto dict = value.value<SettingsDict>();
    QStringList parts;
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
      QVariantMap map;
      const QVariantHash hash = value.toHash();
      for (auto it = hash.begin(); it != hash.end(); ++it) map.insert(it.key(), it.value());
      return encode(map);
    }
    default:
      return "null";
  }
}

QVariant SettingsFile::decode(const QString& text, bool* ok) {
  Reader reader(text);
  QVariant v;
  const bool good = reader.read(&v) && reader.at_end();
  if (ok) *ok = good;
  return good ? v : QVariant();
}

bool SettingsFile::parse(const QString& text) {
  data.clear();
  int section = -1;
  const QStringList lines = text.split('\n');
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
    if (line.startsWith('[')) {
      if (!line.endsWith(']')) {
        data.clear();
        return false;
      }
      data.append({line.mid(1, line.size() - 2).trimmed(), {}});
      section = int(data.size()) - 1;
      continue;
    }
    const qsizetype eq = line.indexOf('=');
    if (eq <= 0 || section < 0) {
      data.clear();
      return false;
    }
    bool ok = false;
    const QVariant v = decode(line.mid(eq + 1), &ok);
    if (!ok) {
      data.clear();
      return false;
    }
    data[section].second.append({line.left(eq).trimmed(), v});
  }
  return true;
}

bool SettingsFile::load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    data.clear();
    return false;
  }
  return parse(QString::fromUtf8(file.readAll()));
}

QString SettingsFile::to_text() const {
  QString out;
  for (const auto& [name, entries] : data) {
    if (!out.isEmpty()) out += '\n';
    out += '[' + name + "]\n\n";
    for (const auto& [key, value] : entries) out += key + '=' + encode(value) + '\n';
  }
  return out;
}

bool SettingsFile::save(const QString& path, QString* error) const {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  file.write(to_text().toUtf8());
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

bool SettingsFile::has(const QString& section, const QString& key) const {
  for (const auto& s : data)
    if (s.first == section)
      for (const auto& e : s.second)
        if (e.first == key) return true;
  return false;
}

QVariant SettingsFile::value(const QString& section, const QString& key, const QVariant& fallback) const {
  for (const auto& s : data)
    if (s.first == section)
      for (const auto& e : s.second)
        if (e.first == key) return e.second;
  return fallback;
}

void SettingsFile::set_value(const QString& section, const QString& key, const QVariant& value) {
  for (auto& s : data) {
    if (s.first != section) continue;
    for (auto& e : s.second) {
      if (e.first == key) {
        e.second = value;
        return;
      }
    }
    s.second.append({key, value});
    return;
  }
  data.append({section, {{key, value}}});
}

QStringList SettingsFile::sections() const {
  QStringList out;
  for (const auto& s : data) out << s.first;
  return out;
}

QStringList SettingsFile::keys(const QString& section) const {
  QStringList out;
  for (const auto& s : data)
    if (s.first == section)
      for (const auto& e : s.second) out << e.first;
  return out;
}
