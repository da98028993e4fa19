/*
 * Keeps a child's progress and surroundings between runs by turning the fields of WorldState into
 * settings-file sections and back. Saving goes through write, which converts each container into a
 * SettingsDict or list and drops or replaces values that are not finite. Loading goes through
 * read, which takes each key only if its type fits, collects the names of the keys it could not
 * use, and ends in correct_loaded_values, which brings the fields into agreement with the tables
 * here. Those tables, STORIES and DECOR, therefore also decide which saved indexes and names
 * survive a load.
 */
#include "services/world_state.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "engine/settings_dict.h"
#include "engine/settings_file.h"

// Within a story, games and tasks run in parallel: entry i of the second list is the sentence for
// game i, so both must change together. The settings file stores a story by its index here, both
// as the current one and in completed_stories, so reordering or inserting stories changes what
// existing saves mean. The texts are only marked for translation; the lookup happens when they are
// shown.
const QList<WorldState::Story> WorldState::STORIES = {
    {QT_TRANSLATE_NOOP("WorldState", "Лесной пикник"),
     {"search", "treat", "puzzle", "workshop", "trails", "mother_baby"},
     {QT_TRANSLATE_NOOP("WorldState", "Найди гостей для пикника"),
      QT_TRANSLATE_NOOP("WorldState", "Собери угощения для гостей"),
      QT_TRANSLATE_NOOP("WorldState", "Собери картинку нашего моста"),
      QT_TRANSLATE_NOOP("WorldState", "Помоги бобру построить мост"),
      QT_TRANSLATE_NOOP("WorldState", "Проводи зайчика к друзьям"),
      QT_TRANSLATE_NOOP("WorldState", "Собери лесные семьи на праздник")}},
    {QT_TRANSLATE_NOOP("WorldState", "Цветущий сад"),
     {"garden", "coloring", "trails", "spot_difference"},
     {QT_TRANSLATE_NOOP("WorldState", "Вырасти угощение в саду"),
      QT_TRANSLATE_NOOP("WorldState", "Раскрась нового жителя поляны"),
      QT_TRANSLATE_NOOP("WorldState", "Проводи садовника домой"),
      QT_TRANSLATE_NOOP("WorldState", "Верни саду потерянные детали")}},
    {QT_TRANSLATE_NOOP("WorldState", "Лесной концерт"),
     {"memory", "orchestra", "fishing", "treat"},
     {QT_TRANSLATE_NOOP("WorldState", "Собери пары музыкантов"),
      QT_TRANSLATE_NOOP("WorldState", "Разучи лесную мелодию"),
      QT_TRANSLATE_NOOP("WorldState", "Пригласи рыбок по порядку"),
      QT_TRANSLATE_NOOP("WorldState", "Угости гостей после концерта")}},
};

QString WorldState::Story::shown_title() const {
  // Translated on each call, so the result follows the translator installed at that moment. The
  // context string must match the one in the QT_TRANSLATE_NOOP marks, or the lookup falls back to
  // the Russian source.
  return QCoreApplication::translate("WorldState", title.toUtf8().constData());
}

QString WorldState::Story::shown_task(int step) const {
  // An index outside the list gives an empty string instead of failing. That happens in normal
  // use: step may equal the number of games once a story is finished, for example step 4 in a
  // story of four tasks.
  const QString task = tasks.value(step);
  return task.isEmpty() ? task : QCoreApplication::translate("WorldState", task.toUtf8().constData());
}

// These names are the keys of the saved decorations. A loaded decoration whose key is not listed
// is erased, so renaming an entry discards what was stored under the old name.
const QStringList WorldState::DECOR = {"swing", "flowers",     "lantern", "table", "nest",
                                       "bench", "butterflies", "pond",    "arch"};

namespace {

// Readers of stored values: a value of the wrong type leaves the default.
std::optional<int> whole(const QVariant& value) {
  // Integers of any listed width and reals count as whole numbers; text and booleans do not, so a
  // stored "3" is refused here.
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
      const qint64 n = value.toLongLong();
      // Values beyond int are held at its limits instead of wrapping: 3000000000 becomes
      // 2147483647.
      return int(std::clamp<qint64>(n, INT_MIN, INT_MAX));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
      const double d = value.toDouble();
      // Must come before the cast: a NaN passes through clamp unchanged, and converting it to int
      // is undefined. The cast below then drops the fraction, so 2.9 reads as 2.
      if (!std::isfinite(d)) return std::nullopt;
      return int(std::clamp<double>(d, INT_MIN, INT_MAX));
    }
    default:
      return std::nullopt;
  }
}

std::optional<bool> truth(const QVariant& value) {
  // Strict on purpose of type: a stored 0 or 1 is not taken as a switch, and the caller keeps its
  // default.
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  return std::nullopt;
}

std::optional<QPointF> point(const QVariant& value) {
  if (value.typeId() == QMetaType::QPointF || value.typeId() == QMetaType::QPoint) {
    const QPointF p = value.toPointF();
    if (std::isfinite(p.x()) && std::isfinite(p.y())) return p;
  }
  return std::nullopt;
}

std::optional<QColor> colour(const QVariant& value) {
  if (value.typeId() == QMetaType::QColor) return value.value<QColor>();
  if (value.typeId() == QMetaType::QString) {
    // A colour may also be given as text, such as a name or "#rrggbb"; text that Qt cannot parse
    // yields an invalid colour and is refused.
    const QColor c = QColor::fromString(value.toString());
    if (c.isValid()) return c;
  }
  return std::nullopt;
}

// Accepts both the project's own dictionary and a plain QVariantMap, so the callers handle one
// type only.
std::optional<SettingsDict> dict(const QVariant& value) {
  if (value.typeId() == qMetaTypeId<SettingsDict>()) return value.value<SettingsDict>();
  if (value.typeId() == QMetaType::QVariantMap) return SettingsDict::from_map(value.toMap());
  return std::nullopt;
}

// Keys of the per-page maps are level numbers; a file written by hand may carry them as text.
std::optional<int> whole_key(const SettingsDict::Key& key) {
  if (std::holds_alternative<qint64>(key))
    return int(std::clamp<qint64>(std::get<qint64>(key), INT_MIN, INT_MAX));
  // Text must be a number in full: "7" gives page 7, while "7a" or an empty key gives nothing and
  // the caller skips the entry.
  bool ok = false;
  const int n = std::get<QString>(key).toInt(&ok);
  return ok ? std::optional<int>(n) : std::nullopt;
}

// Keeps the order of first appearance and silently skips items that are not numbers. A list of 2,
// 2.0, "x", 1 becomes 2, 1, because 2.0 is converted before the duplicate check.
QList<int> unique_wholes(const QVariant& value) {
  QList<int> result;
  for (const QVariant& item : value.toList()) {
    const auto n = whole(item);
    if (n && !result.contains(*n)) result << *n;
  }
  return result;
}

QVariant whole_list(const QList<int>& list) {
  QVariantList result;
  for (int n : list) result << qint64(n);
  return result;
}

bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// A value holds no real or point that is not finite, however deep.
bool finite_value(const QVariant& value) {
  // Recurses through lists, maps and SettingsDict, and stops at the first bad value. Types without
  // a case of their own, such as text, integers and colours, pass.
  switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
      return std::isfinite(value.toDouble());
    case QMetaType::QPointF:
      return finite(value.toPointF());
    case QMetaType::QVariantList: {
      const QVariantList list = value.toList();
      return std::all_of(list.begin(), list.end(), finite_value);
    }
    case QMetaType::QVariantMap: {
      const QVariantMap map = value.toMap();
      return std::all_of(map.begin(), map.end(), finite_value);
    }
    default:
      if (value.typeId() == qMetaTypeId<SettingsDict>()) {
        const SettingsDict d = value.value<SettingsDict>();
        return std::all_of(d.begin(), d.end(), [](const auto& entry) { return finite_value(entry.second); });
      }
      return true;
  }
}

}  // namespace

const WorldState::Story* WorldState::current_story() const {
  // Null for an index outside STORIES, which can occur while loading, before the index is clamped.
  // The pointer refers into the constant table, so the caller does not own it.
  return story >= 0 && story < STORIES.size() ? &STORIES[story] : nullptr;
}

int WorldState::story_step_count() const {
  const Story* current = current_story();
  // Zero when there is no current story, which lets callers use the count as an upper bound
  // without a null check.
  return current ? int(current->games.size()) : 0;
}

// Key names and value shapes here must match those in read; a key changed on one side only falls
// back to its default on the next load. Numbers are widened to qint64, the integer type
// SettingsDict also uses for its keys.
void WorldState::write(SettingsFile& file) const {
  const QString section = QString::fromUtf8(SECTION);
  file.set_value(section, "mode", mode);
  file.set_value(section, "memory_choice", qint64(memory_choice));
  file.set_value(section, "cooperative", cooperative);
  file.set_value(section, "puzzle_choice", qint64(puzzle_choice));
  file.set_value(section, "fishing_drag", fishing_drag);
  file.set_value(section, "story", qint64(story));
  file.set_value(section, "step", qint64(step));
  file.set_value(section, "active", active);
  file.set_value(section, "completed_stories", whole_list(completed_stories));

  SettingsDict stored_decorations;
  for (auto it = decorations.begin(); it != decorations.end(); ++it) {
    SettingsDict record;
    // A point the reader would refuse is written as where a new decoration lands.
    record.insert(QString("position"), finite(it->position) ? it->position : FIRST_REWARD_POSITION);
    record.insert(QString("color"), it->color);
    stored_decorations.insert(it.key(), QVariant::fromValue(record));
  }
  file.set_value(section, "decorations", QVariant::fromValue(stored_decorations));
  file.set_value(section, "residents", whole_list(residents));
  SettingsDict stored_accents;
  for (auto it = accents.begin(); it != accents.end(); ++it)
    if (finite_value(it.value())) stored_accents.insert(it.key(), it.value());
  file.set_value(section, "accents", QVariant::fromValue(stored_accents));

  SettingsDict stored_stickers;
  for (auto it = stickers.begin(); it != stickers.end(); ++it) {
    QVariantList list;
    for (const Sticker& sticker : *it) {
      if (!finite(sticker.position)) continue;  // a sticker nowhere cannot be shown again
      SettingsDict record;
      record.insert(QString("path"), sticker.path);
      record.insert(QString("position"), sticker.position);
      list << QVariant::fromValue(record);
    }
    // A page whose stickers were all dropped is still stored, with an empty list.
    stored_stickers.insert(qint64(it.key()), list);
  }
  file.set_value(section, "stickers", QVariant::fromValue(stored_stickers));

  SettingsDict stored_patterns;
  for (auto it = patterns.begin(); it != patterns.end(); ++it) stored_patterns.insert(qint64(it.key()), *it);
  file.set_value(section, "patterns", QVariant::fromValue(stored_patterns));

  SettingsDict stored_learning;
  for (auto it = learning.begin(); it != learning.end(); ++it) {
    SettingsDict record;
    // The same bounds are applied after loading, so a saved record comes back unchanged.
    record.insert(QString("streak"), qint64(std::clamp(it->streak, 0, MAX_LEARNING_COUNT)));
    record.insert(QString("wins"), qint64(std::clamp(it->wins, 0, MAX_LEARNING_COUNT)));
    stored_learning.insert(it.key(), QVariant::fromValue(record));
  }
  file.set_value(section, "learning", QVariant::fromValue(stored_learning));
  file.set_value(section, "suggest_harder", suggest_harder);

  // Only the latest days are kept; ISO dates sort as days do.
  const QString play_section = QString::fromUtf8(PLAY_TIME_SECTION);
  // The lower bound of zero matters while fewer days exist than are kept, as the difference would
  // be negative and the iterator would move before the beginning. With three days more than the
  // limit, the first three are passed over.
  const auto first_kept = std::max(qsizetype(0), play_seconds.size() - PLAY_TIME_DAYS_KEPT);
  auto it = play_seconds.begin();
  std::advance(it, first_kept);
  for (; it != play_seconds.end(); ++it)
    file.set_value(play_section, it.key(), qint64(std::clamp(it.value(), 0, SECONDS_PER_DAY)));
}

// Returns the names of unusable entries as "section/key" and carries on past each of them, so one
// bad value does not cost the rest. The dictionaries are filled by insertion without being
// cleared, so it expects a freshly constructed object.
QStringList WorldState::read(const SettingsFile& file) {
  const QString section = QString::fromUtf8(SECTION);
  QStringList unusable;
  const auto stored = [&](const char* key) { return file.value(section, QString::fromUtf8(key)); };
  // A key that is there but of the wrong shape keeps its default and is reported.
  const auto check = [&](const char* key, bool usable) {
    // An absent key gives an invalid QVariant and is not reported, so a new or older file without
    // the key loads quietly with defaults.
    if (!usable && stored(key).isValid()) unusable << section + "/" + QString::fromUtf8(key);
  };
  const auto take_whole = [&](const char* key, int* field) {
    const auto n = whole(stored(key));
    if (n) *field = *n;
    check(key, n.has_value());
  };
  const auto take_truth = [&](const char* key, bool* field) {
    const auto b = truth(stored(key));
    if (b) *field = *b;
    check(key, b.has_value());
  };

  if (stored("mode").typeId() == QMetaType::QString) mode = stored("mode").toString();
  check("mode", stored("mode").typeId() == QMetaType::QString);
  take_whole("memory_choice", &memory_choice);
  take_truth("cooperative", &cooperative);
  take_whole("puzzle_choice", &puzzle_choice);
  take_truth("fishing_drag", &fishing_drag);
  take_whole("story", &story);
  take_whole("step", &step);
  take_truth("active", &active);
  // Unlike the single values, this list is replaced even when the key is missing or has the wrong
  // type.
  completed_stories = unique_wholes(stored("completed_stories"));
  check("completed_stories", stored("completed_stories").typeId() == QMetaType::QVariantList);

  const auto decorations_stored = dict(stored("decorations"));
  check("decorations", decorations_stored.has_value());
  if (decorations_stored) {
    for (const auto& [key, value] : *decorations_stored) {
      // Bad entries inside a usable dictionary are skipped without being reported; only the
      // dictionary as a whole goes through check.
      if (!std::holds_alternative<QString>(key)) continue;
      const auto record = dict(value);
      if (!record) continue;
      // Starts from the default place and colour and overrides each separately, so a decoration
      // with an unreadable colour keeps its position.
      Decoration decoration{QPointF(FIRST_REWARD_POSITION), QColor(REWARD_COLOR)};
      if (auto p = point(record->value(QString("position")))) decoration.position = *p;
      if (auto c = colour(record->value(QString("color")))) decoration.color = *c;
      decorations.insert(std::get<QString>(key), decoration);
    }
  }
  residents = unique_wholes(stored("residents"));
  check("residents", stored("residents").typeId() == QMetaType::QVariantList);
  const auto accents_stored = dict(stored("accents"));
  check("accents", accents_stored.has_value());
  if (accents_stored) {
    // Accent values are kept as they are, without a type check, so whoever uses them has to
    // examine the type.
    for (const auto& [key, value] : *accents_stored) accents.insert(SettingsDict::key_text(key), value);
  }
  const auto stickers_stored = dict(stored("stickers"));
  check("stickers", stickers_stored.has_value());
  if (stickers_stored) {
    for (const auto& [key, value] : *stickers_stored) {
      const auto level = whole_key(key);
      if (!level) continue;
      QList<Sticker> list;
      for (const QVariant& item : value.toList()) {
        const auto record = dict(item);
        if (!record) continue;
        const QVariant path = record->value(QString("path"));
        const auto position = point(record->value(QString("position")));
        // A sticker needs both fields, as there is no default for either; one lacking a path or a
        // finite position is left out while the others on the page stay.
        if (path.typeId() != QMetaType::QString || !position) continue;
        list << Sticker{path.toString(), *position};
      }
      stickers.insert(*level, list);
    }
  }
  const auto patterns_stored = dict(stored("patterns"));
  check("patterns", patterns_stored.has_value());
  if (patterns_stored) {
    for (const auto& [key, value] : *patterns_stored) {
      const auto level = whole_key(key);
      if (level && value.typeId() == QMetaType::QString) patterns.insert(*level, value.toString());
    }
  }
  const auto learning_stored = dict(stored("learning"));
  check("learning", learning_stored.has_value());
  if (learning_stored) {
    for (const auto& [key, value] : *learning_stored) {
      const auto record = dict(value);
      if (!record) continue;
      LearningRecord entry;
      // A missing or unusable count starts at zero, and the other count is still read.
      entry.streak = whole(record->value(QString("streak"))).value_or(0);
      entry.wins = whole(record->value(QString("wins"))).value_or(0);
      learning.insert(SettingsDict::key_text(key), entry);
    }
  }
  take_truth("suggest_harder", &suggest_harder);

  const QString play_section = QString::fromUtf8(PLAY_TIME_SECTION);
  for (const QString& day : file.keys(play_section)) {
    const auto seconds = whole(file.value(play_section, day));
    // Here the key is data as well: it must be a real ISO date, so "2024-02-30" is reported and
    // skipped even with a proper number of seconds.
    if (!QDate::fromString(day, Qt::ISODate).isValid() || !seconds) {
      unusable << play_section + "/" + day;
      continue;
    }
    play_seconds.insert(day, std::clamp(*seconds, 0, SECONDS_PER_DAY));
  }
  // Has to run last, since it compares fields with each other, such as step with the chosen story.
  correct_loaded_values();
  return unusable;
}

void WorldState::correct_loaded_values() {
  if (mode != EASY && mode != INDEPENDENT) mode = EASY;
  // Other values would ask the games for pairs or pieces they cannot lay out.
  if (!MEMORY_CHOICES.contains(memory_choice)) memory_choice = 0;
  if (!PUZZLE_CHOICES.contains(puzzle_choice)) puzzle_choice = 0;
  // The story is settled before the step because story_step_count depends on it. A stored story 7
  // with step 9 becomes story 2, which has four games, so step becomes 4 and active is switched
  // off.
  story = std::clamp(story, 0, int(STORIES.size()) - 1);
  step = std::clamp(step, 0, story_step_count());
  if (step >= story_step_count()) active = false;
  // Only real stories count towards the meadow's rewards.
  completed_stories.removeIf([](int index) { return index < 0 || index >= STORIES.size(); });
  for (auto it = decorations.begin(); it != decorations.end();) {
    // erase returns the iterator after the removed entry, which is why the loop header does not
    // advance; stepping there too would skip an entry.
    it = DECOR.contains(it.key()) ? std::next(it) : decorations.erase(it);
  }
  for (LearningRecord& record : learning) {
    record.streak = std::clamp(record.streak, 0, MAX_LEARNING_COUNT);
    record.wins = std::clamp(record.wins, 0, MAX_LEARNING_COUNT);
  }
}
