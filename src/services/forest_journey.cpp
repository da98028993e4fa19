#include "services/forest_journey.h"

#include "engine/app.h"
#include "engine/frame_loop.h"
#include "engine/screen.h"
#include "engine/screen_host.h"
#include "engine/settings_dict.h"
#include "engine/settings_file.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsObject>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

const QList<ForestJourney::Story> ForestJourney::STORIES = {
    {"Лесной пикник",
     {"search", "treat", "puzzle", "workshop", "trails", "mother_baby"},
     {"Найди гостей для пикника", "Собери угощения для гостей", "Собери картинку нашего моста",
      "Помоги бобру построить мост", "Проводи зайчика к друзьям", "Собери лесные семьи на праздник"}},
    {"Цветущий сад",
     {"garden", "coloring", "trails", "spot_difference"},
     {"Вырасти угощение в саду", "Раскрась нового жителя поляны", "Проводи садовника домой",
      "Верни саду потерянные детали"}},
    {"Лесной концерт",
     {"memory", "orchestra", "fishing", "treat"},
     {"Собери пары музыкантов", "Разучи лесную мелодию", "Пригласи рыбок по порядку",
      "Угости гостей после концерта"}},
};

const QStringList ForestJourney::DECOR = {"swing", "flowers",     "lantern", "table", "nest",
                                          "bench", "butterflies", "pond",    "arch"};

namespace {

// Where the story button sits: on the shade under the 690 x 380 completion card.
constexpr QRectF STORY_BUTTON_RECT(626, 720, 420, 86);

// Readers of stored values: a value of the wrong type leaves the default.
std::optional<int> whole(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
      const qint64 n = value.toLongLong();
      return int(std::clamp<qint64>(n, INT_MIN, INT_MAX));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
      const double d = value.toDouble();
      if (!std::isfinite(d)) return std::nullopt;
      return int(std::clamp<double>(d, INT_MIN, INT_MAX));
    }
    default:
      return std::nullopt;
  }
}

std::optional<bool> truth(const QVariant& value) {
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
    const QColor c = QColor::fromString(value.toString());
    if (c.isValid()) return c;
  }
  return std::nullopt;
}

std::optional<SettingsDict> dict(const QVariant& value) {
  if (value.typeId() == qMetaTypeId<SettingsDict>()) return value.value<SettingsDict>();
  if (value.typeId() == QMetaType::QVariantMap) return SettingsDict::from_map(value.toMap());
  return std::nullopt;
}

// Keys of the per-page maps are level numbers; a file written by hand may carry them as text.
std::optional<int> whole_key(const SettingsDict::Key& key) {
  if (std::holds_alternative<qint64>(key)) return int(std::get<qint64>(key));
  bool ok = false;
  const int n = std::get<QString>(key).toInt(&ok);
  return ok ? std::optional<int>(n) : std::nullopt;
}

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

}  // namespace

ForestJourney::ForestJourney(App& app, QObject* parent) : QObject(parent), app(app) {
  save_path = world_path_for(app.progress().save_path);
  load();
  app.loop().on_process(this, [this](double) { process_story_button(); });
  connect(&app.host(), &ScreenHost::screen_changed, this, [this] { story_button_handle = nullptr; });
}

QString ForestJourney::world_path_for(const QString& progress_path) {
  const int slash = int(progress_path.lastIndexOf('/'));
  const int dot = int(progress_path.lastIndexOf('.'));
  const QString base = dot > slash + 1 ? progress_path.left(dot) : progress_path;
  return base + "-world.cfg";
}

// Rounds and help ------------------------------------------------------------------------

void ForestJourney::begin_round(const QString& game) {
  round_game = game;
  round_errors = 0;
  round_success = false;
}

void ForestJourney::begin_round(const Screen* screen) { begin_round(game_for_screen(screen)); }

QString ForestJourney::game_for_screen(const Screen* screen) const {
  if (!screen) return {};
  ProgressStore& progress = app.progress();
  for (const QString& game : progress.game_ids()) {
    if (progress.game(game)->scene_path == screen->name()) return game;
  }
  return {};
}

bool ForestJourney::easy() const { return mode == EASY || round_errors >= ERRORS_FOR_EASY; }

void ForestJourney::mistake(QObject* owner) {
  ++round_errors;
  if (round_errors < ERRORS_FOR_HELP || !owner) return;
  auto* screen = qobject_cast<Screen*>(owner);
  if (screen && screen->show_learning_help(round_errors >= ERRORS_FOR_DEMONSTRATION)) return;
  // A screen without a help of its own gets the spoken hint and the glow on its target.
  app.voice().hint(owner, QString::fromUtf8(HELP_HINT));
  app.voice()._highlight(owner);
}

void ForestJourney::finished(const QString& game, int level) {
  Q_UNUSED(level);  // a story step is done by its game at any level
  if (!round_success && game == round_game) {
    round_success = true;
    LearningRecord record = learning.value(game);
    record.wins += 1;
    record.streak = round_errors == 0 ? record.streak + 1 : 0;
    learning.insert(game, record);
    if (record.streak >= FLAWLESS_WINS_FOR_HARDER && mode == EASY) suggest_harder = true;
  }
  const Story* current = current_story();
  if (active && current && step >= 0 && step < current->games.size() && current->games[step] == game) {
    ++step;
    story_advanced = true;
    if (step == current->games.size()) {
      active = false;
      if (!completed_stories.contains(story)) completed_stories << story;
    }
  }
  save();
}

// Stories --------------------------------------------------------------------------------

void ForestJourney::start_story(int index) {
  story = std::clamp(index, 0, int(STORIES.size()) - 1);
  step = 0;
  active = true;
  story_advanced = false;
  save();
}

// Other parts write the fields directly, so an index is checked before it is used.
const ForestJourney::Story* ForestJourney::current_story() const {
  return story >= 0 && story < STORIES.size() ? &STORIES[story] : nullptr;
}

int ForestJourney::story_step_count() const {
  const Story* current = current_story();
  return current ? int(current->games.size()) : 0;
}

void ForestJourney::continue_story() {
  if (!active || step < 0 || step >= story_step_count()) return;
  story_advanced = false;
  const QString game = current_story()->games[step];
  ProgressStore& progress = app.progress();
  progress.start_level(game, progress.next_level_for(game));
}

// Rewards --------------------------------------------------------------------------------

int ForestJourney::reward_budget() const {
  int levels = 0;
  for (const QString& game : app.progress().game_ids()) levels += app.progress().completed_count(game);
  return std::min<int>(MAX_REWARDS, int(completed_stories.size()) + levels / LEVELS_PER_REWARD);
}

QStringList ForestJourney::reward_choices() const {
  QStringList choices;
  if (decorations.size() >= reward_budget()) return choices;
  for (const QString& kind : DECOR) {
    if (decorations.contains(kind)) continue;
    choices << kind;
    if (choices.size() == REWARD_CHOICES) break;
  }
  return choices;
}

bool ForestJourney::claim_reward(const QString& kind) {
  if (!reward_choices().contains(kind)) return false;
  const int n = int(decorations.size());
  const QPointF position(FIRST_REWARD_POSITION.x() + (n % REWARDS_PER_ROW) * REWARD_SPACING.x(),
                         FIRST_REWARD_POSITION.y() + (n / REWARDS_PER_ROW) * REWARD_SPACING.y());
  decorations.insert(kind, {position, QColor(REWARD_COLOR)});
  save();
  return true;
}

void ForestJourney::place_decoration(const QString& kind, QPointF point) {
  auto it = decorations.find(kind);
  if (it == decorations.end()) return;
  it->position = QPointF(std::clamp(point.x(), DECORATION_MIN_X, DECORATION_MAX_X),
                         std::clamp(point.y(), DECORATION_MIN_Y, DECORATION_MAX_Y));
  save();
}

bool ForestJourney::add_resident(int level) {
  if (app.progress().coloring_for_level(level).empty()) return false;
  if (!residents.contains(level)) residents << level;
  save();
  return true;
}

// The story button -----------------------------------------------------------------------

void ForestJourney::process_story_button() {
  if (!story_advanced) return;
  Screen* screen = app.host().current();
  if (!screen) return;

  QGraphicsObject* shown = nullptr;
  const auto consider = [&shown](QGraphicsObject* item) {
    if (item && item->isVisible()) shown = item;
  };
  consider(screen->complete_overlay());
  consider(screen->complete_panel());
  consider(screen->puppet_view());
  // The button shows only while its card does: left standing, it would cover the next
  // level's play.
  if (story_button_handle) {
    story_button_handle->setVisible(shown != nullptr);
    return;
  }
  if (!shown) return;

  Screen::ServiceControl story_button;
  story_button.name = QString::fromUtf8(STORY_BUTTON_NAME);
  story_button.text = QString::fromUtf8(STORY_BUTTON_TEXT);
  story_button.rect = STORY_BUTTON_RECT;
  story_button.on_top = true;
  story_button.pressed = [this] { app.host().change_to(QString::fromUtf8(ADVENTURE_SCENE)); };
  QGraphicsObject* button = screen->add_service_control(story_button);
  if (!button) return;
  story_button_handle = button;
}

// Persistence ----------------------------------------------------------------------------

bool ForestJourney::no_save() const { return app.args().has(QString::fromUtf8(NO_SAVE_ARGUMENT)); }

void ForestJourney::save() {
  if (no_save()) return;
  const QString section = QString::fromUtf8(SECTION);
  SettingsFile file;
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
    record.insert(QString("position"), it->position);
    record.insert(QString("color"), it->color);
    stored_decorations.insert(it.key(), QVariant::fromValue(record));
  }
  file.set_value(section, "decorations", QVariant::fromValue(stored_decorations));
  file.set_value(section, "residents", whole_list(residents));
  file.set_value(section, "accents", QVariant::fromValue(SettingsDict::from_map(accents)));

  SettingsDict stored_stickers;
  for (auto it = stickers.begin(); it != stickers.end(); ++it) {
    QVariantList list;
    for (const Sticker& sticker : *it) {
      SettingsDict record;
      record.insert(QString("path"), sticker.path);
      record.insert(QString("position"), sticker.position);
      list << QVariant::fromValue(record);
    }
    stored_stickers.insert(qint64(it.key()), list);
  }
  file.set_value(section, "stickers", QVariant::fromValue(stored_stickers));

  SettingsDict stored_patterns;
  for (auto it = patterns.begin(); it != patterns.end(); ++it) stored_patterns.insert(qint64(it.key()), *it);
  file.set_value(section, "patterns", QVariant::fromValue(stored_patterns));

  SettingsDict stored_learning;
  for (auto it = learning.begin(); it != learning.end(); ++it) {
    SettingsDict record;
    record.insert(QString("streak"), qint64(it->streak));
    record.insert(QString("wins"), qint64(it->wins));
    stored_learning.insert(it.key(), QVariant::fromValue(record));
  }
  file.set_value(section, "learning", QVariant::fromValue(stored_learning));
  file.set_value(section, "suggest_harder", suggest_harder);

  QDir().mkpath(QFileInfo(save_path).absolutePath());
  file.save(save_path);  // a failed write is ignored: the state stays for this run
}

void ForestJourney::load() {
  SettingsFile file;
  if (!file.load(save_path)) return;
  const QString section = QString::fromUtf8(SECTION);
  const auto stored = [&](const char* key) { return file.value(section, QString::fromUtf8(key)); };

  if (stored("mode").typeId() == QMetaType::QString) mode = stored("mode").toString();
  if (auto n = whole(stored("memory_choice"))) memory_choice = *n;
  if (auto b = truth(stored("cooperative"))) cooperative = *b;
  if (auto n = whole(stored("puzzle_choice"))) puzzle_choice = *n;
  if (auto b = truth(stored("fishing_drag"))) fishing_drag = *b;
  if (auto n = whole(stored("story"))) story = *n;
  if (auto n = whole(stored("step"))) step = *n;
  if (auto b = truth(stored("active"))) active = *b;
  completed_stories = unique_wholes(stored("completed_stories"));

  if (auto d = dict(stored("decorations"))) {
    for (const auto& [key, value] : *d) {
      if (!std::holds_alternative<QString>(key)) continue;
      const auto record = dict(value);
      if (!record) continue;
      Decoration decoration{QPointF(FIRST_REWARD_POSITION), QColor(REWARD_COLOR)};
      if (auto p = point(record->value(QString("position")))) decoration.position = *p;
      if (auto c = colour(record->value(QString("color")))) decoration.color = *c;
      decorations.insert(std::get<QString>(key), decoration);
    }
  }
  residents = unique_wholes(stored("residents"));
  if (auto d = dict(stored("accents"))) {
    for (const auto& [key, value] : *d) accents.insert(SettingsDict::key_text(key), value);
  }
  if (auto d = dict(stored("stickers"))) {
    for (const auto& [key, value] : *d) {
      const auto level = whole_key(key);
      if (!level) continue;
      QList<Sticker> list;
      for (const QVariant& item : value.toList()) {
        const auto record = dict(item);
        if (!record) continue;
        const QVariant path = record->value(QString("path"));
        const auto position = point(record->value(QString("position")));
        if (path.typeId() != QMetaType::QString || !position) continue;
        list << Sticker{path.toString(), *position};
      }
      stickers.insert(*level, list);
    }
  }
  if (auto d = dict(stored("patterns"))) {
    for (const auto& [key, value] : *d) {
      const auto level = whole_key(key);
      if (level && value.typeId() == QMetaType::QString) patterns.insert(*level, value.toString());
    }
  }
  if (auto d = dict(stored("learning"))) {
    for (const auto& [key, value] : *d) {
      const auto record = dict(value);
      if (!record) continue;
      LearningRecord entry;
      entry.streak = std::max(0, whole(record->value(QString("streak"))).value_or(0));
      entry.wins = std::max(0, whole(record->value(QString("wins"))).value_or(0));
      learning.insert(SettingsDict::key_text(key), entry);
    }
  }
  if (auto b = truth(stored("suggest_harder"))) suggest_harder = *b;
  correct_loaded_values();
}

void ForestJourney::correct_loaded_values() {
  if (mode != EASY && mode != INDEPENDENT) mode = EASY;
  story = std::clamp(story, 0, int(STORIES.size()) - 1);
  step = std::clamp(step, 0, story_step_count());
  if (step >= story_step_count()) active = false;
  // Only real stories count towards the meadow's rewards.
  completed_stories.removeIf([](int index) { return index < 0 || index >= STORIES.size(); });
  for (auto it = decorations.begin(); it != decorations.end();) {
    it = DECOR.contains(it.key()) ? std::next(it) : decorations.erase(it);
  }
}
