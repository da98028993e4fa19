/*
 * Answers what a tap means and works out the card layout, the joining curve and the sentences,
 * without touching any scene item. The state of a round is the two columns of ids, the selected
 * baby and the set of joined families. reset() starts it; press_baby() sets the selection that
 * press_parent() compares with the tapped mother. A joined family ignores further taps until the
 * next reset(). The level, layout and text helpers keep no state and can be called at any time.
 */
#include "games/mother_baby/mother_baby_rules.h"

#include <QJsonArray>
#include <algorithm>

#include "engine/data_text.h"

namespace {

// A missing key or a value that is no array gives an empty list; an element that is no string
// becomes an empty id.
QStringList ids_of(const QJsonValue& value) {
  QStringList ids;
  for (const QJsonValue& id : value.toArray()) ids.append(id.toString());
  return ids;
}

QJsonArray array_of(const QStringList& ids) {
  QJsonArray array;
  for (const QString& id : ids) array.append(id);
  return array;
}

}  // namespace

MotherBabyRules::Family MotherBabyRules::family_from(const QString& id, const QJsonObject& record) {
  Family family;
  family.id = id;
  family.baby_name = DataText::pick(record, "baby_name");
  family.baby_genitive = DataText::pick(record, "baby_genitive");
  family.parent_name = DataText::pick(record, "parent_name");
  family.baby_texture = record.value("baby_texture").toString();
  family.parent_texture = record.value("parent_texture").toString();
  // An absent colour reads as an empty string, which makes an invalid QColor, so it takes the
  // fallback as well.
  family.color = QColor(record.value("color").toString());
  if (!family.color.isValid()) family.color = QColor("#78a94f");
  return family;
}

QJsonObject MotherBabyRules::for_play(const QJsonObject& level, bool easy) {
  const QStringList pairs = ids_of(level.value("pairs"));
  if (!easy || pairs.size() <= EASY_PAIRS) return level;
  QJsonObject easy_level = level;
  const QStringList kept = pairs.mid(0, EASY_PAIRS);
  // With pairs a b c d e and mothers d a e b c, the kept mothers come out as a b c, level with the
  // babies, and are turned to b c a.
  QStringList mothers;
  for (const QString& id : ids_of(level.value("parent_order")))
    if (kept.contains(id)) mothers.append(id);
  // Cut from a rotated order, the mothers can come out level with their babies, and the
  // child would only tap straight across: they move on by one place then.
  if (mothers == kept) mothers.append(mothers.takeFirst());
  easy_level["pairs"] = array_of(kept);
  easy_level["parent_order"] = array_of(mothers);
  // The level's own English is of its own tasks, not of these.
  easy_level.remove(DataText::english_key("task"));
  easy_level.remove(DataText::english_key("spoken_task"));
  easy_level["task"] = tr("Соедини три семьи");
  easy_level["spoken_task"] = tr("Нажми на малыша и найди его маму. Собери три семьи.");
  return easy_level;
}

// One card and five cards both stand 128 high. Six get (704 - 8 * 7) / 6 = 108.
double MotherBabyRules::card_height(int count) {
  switch (count) {
    case 2:
      return 270;
    case 3:
      return 202;
    case 4:
      return 158;
    default:
      break;
  }
  // Six or more would overlap at 128: they share the band with a small gap instead.
  if (count > 5) return std::min(128.0, (BAND_HEIGHT - MIN_GAP * (count + 1)) / count);
  return 128;
}

// The free height is split evenly above, between and below the cards, hence count + 1 gaps: three
// cards leave (704 - 606) / 4 = 24.5. An empty column returns early, which also keeps a count of
// -1 from dividing by zero.
double MotherBabyRules::card_gap(int count) {
  if (count <= 0) return 0;
  return (BAND_HEIGHT - card_height(count) * count) / (count + 1);
}

// In a column of three, row 1 starts at 156 + 24.5 + (202 + 24.5) = 407.
QRectF MotherBabyRules::card_rect(int count, int row, bool baby) {
  const double height = card_height(count);
  const double gap = card_gap(count);
  const double top = BAND_TOP + gap + row * (height + gap);
  return QRectF(baby ? BABY_LEFT : PARENT_LEFT, top, CARD_WIDTH, height);
}

double MotherBabyRules::caption_font_size(int count) { return count <= 3 ? 23 : 19; }

// A cubic Bézier curve whose control points sit at the middle x, each at the height of its own
// end. From (422, 257) to (1250, 509) the middle sample is (836, 383).
QList<QPointF> MotherBabyRules::curve_points(const QPointF& from, const QPointF& to) {
  const double mx = (from.x() + to.x()) / 2;
  const QPointF c1(mx, from.y()), c2(mx, to.y());
  QList<QPointF> points;
  for (int k = 0; k < CURVE_SAMPLES; ++k) {
    // Dividing by one less than the sample count makes the last t exactly 1, so the curve ends on
    // the mother's edge.
    const double t = double(k) / (CURVE_SAMPLES - 1), u = 1 - t;
    points.append(u * u * u * from + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * to);
  }
  return points;
}

void MotherBabyRules::reset(const QStringList& babies, const QStringList& mothers) {
  baby_ids = babies;
  mother_ids = mothers;
  selected_id.clear();
  joined.clear();
}

// Tapping another baby moves the selection, and tapping the selected one again answers SELECTED
// once more.
MotherBabyRules::Press MotherBabyRules::press_baby(const QString& id, bool playing) {
  if (!playing || !baby_ids.contains(id) || joined.contains(id)) return Press::IGNORED;
  selected_id = id;
  return Press::SELECTED;
}

// The joined check comes before the others, so tapping a mother who already has her baby is not a
// mistake. A wrong mother leaves the selection alone, and the child can try the next one without
// tapping the baby again.
MotherBabyRules::Press MotherBabyRules::press_parent(const QString& id, bool playing) {
  if (!playing || !mother_ids.contains(id) || joined.contains(id)) return Press::IGNORED;
  if (selected_id.isEmpty()) return Press::NO_BABY;
  if (selected_id != id) return Press::WRONG_MOTHER;
  joined.insert(id);
  selected_id.clear();
  return Press::JOINED;
}

QString MotherBabyRules::hint_family() const {
  if (!selected_id.isEmpty()) return selected_id;
  for (const QString& id : baby_ids)
    if (!joined.contains(id)) return id;
  return {};
}

// Only the first character changes: "the fox cub" becomes "The fox cub".
QString MotherBabyRules::capitalised(const QString& text) {
  if (text.isEmpty()) return text;
  return text.left(1).toUpper() + text.mid(1);
}

QString MotherBabyRules::subject(const Family& family) {
  // English names the baby in a sentence with its article, as the file's object form has it
  // ("the fox cub"); Russian by its name.
  return DataText::english() && !family.baby_genitive.isEmpty() ? family.baby_genitive : family.baby_name;
}

QString MotherBabyRules::looking_task(const Family& family) {
  return tr("Найди маму: %1").arg(subject(family));
}

QString MotherBabyRules::looking_line(const Family& family) {
  return tr("Где мама? %1 ищет маму.").arg(capitalised(subject(family)));
}

// Expects the family of the baby that is looking, not of the mother that was tapped.
QString MotherBabyRules::wrong_mother_line(const Family& selected) {
  // "для" wants the genitive; without one the baby is named as the subject instead.
  if (!selected.baby_genitive.isEmpty())
    return tr("Это другая мама. Найди маму для %1.").arg(selected.baby_genitive.toLower());
  return tr("Это другая мама. %1 ищет свою маму.").arg(capitalised(subject(selected)));
}

QString MotherBabyRules::joined_task(const Family& family) {
  return tr("%1 нашёл маму!").arg(capitalised(subject(family)));
}

QString MotherBabyRules::joined_line(const Family& family) {
  return tr("Правильно! %1 нашёл маму.").arg(capitalised(subject(family)));
}

QString MotherBabyRules::progress_text(int joined_count, int pairs) {
  return QString("♥  %1/%2").arg(joined_count).arg(pairs);
}

// %n takes the count and lets a loaded translation choose its plural form.
QString MotherBabyRules::all_levels_title(int level_count) {
  return tr("Все %n уровней пройдены!", nullptr, level_count);
}
