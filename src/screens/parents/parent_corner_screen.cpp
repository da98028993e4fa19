/*
 * Builds the grown-ups' corner: a header, four tab buttons and the contents of the chosen tab,
 * drawn from the current state of the app's services. Button handlers change a service or a member
 * of the screen and then call rebuild(), so whatever must outlast a redraw lives in those and not
 * in the drawn items. On the backup tab, `pending` (an opened copy waiting for an answer) and
 * `start_over_step` decide whether a question replaces the list of actions, and `message` carries
 * the outcome of the last action into the next redraw.
 */
#include "screens/parents/parent_corner_screen.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/app.h"
#include "engine/stage_view.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/stage_item.h"
#include "screens/parents/level_bar.h"
#include "screens/parents/play_time_chart.h"
#include "screens/parents/twice_asked_panel.h"
#include "services/backup_keeper.h"
#include "services/forest_journey.h"
#include "services/language_manager.h"
#include "services/music_manager.h"
#include "services/play_time_recorder.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"

namespace {
const QColor PAPER("#fff8e6");
const QColor BACK_COLOR("#efd17e");
const QColor TAB_COLOR("#f5e4b4");
const QColor CHOSEN_COLOR("#abd17b");
const QColor OTHER_COLOR("#f3ead0");
const QColor ACTION_COLOR("#cfe3a8");
const QColor DANGER_COLOR("#f0b9a0");
const QColor SOFT_INK("#4f6f61");
const QColor ERROR_INK("#a4553a");
constexpr QRectF PANEL_RECT(30, 132, 1612, 786);
constexpr double ROW_HEIGHT = 50;
constexpr int CHART_DAYS = 14;
const QString MARK = "✓ ";

// Voice speeds a grown-up can choose, with the keys the dump shows.
struct Speed {
  // Also the end of the button's object name, after the "VoiceRate_" prefix.
  QString key;
  const char* text;  // in Russian, shown through tr()
  double rate;
};
// The words are marked with the screen's class as their context, because tr() in build_settings()
// looks them up there. The list must not be empty, as speed_key() dereferences the nearest entry.
const QList<Speed> SPEEDS = {
    {"slow", QT_TRANSLATE_NOOP("ParentCornerScreen", "Медленно"), 0.7},
    {"normal", QT_TRANSLATE_NOOP("ParentCornerScreen", "Обычно"), VoiceManager::TTS_RATE},
    {"fast", QT_TRANSLATE_NOOP("ParentCornerScreen", "Быстрее"), 1.05}};

// A stored rate need not equal one of the offered speeds, so the closest one counts as chosen. On
// a tie min_element keeps the earlier entry.
QString speed_key(double rate) {
  const auto nearest = std::min_element(SPEEDS.begin(), SPEEDS.end(), [rate](const Speed& a, const Speed& b) {
    return std::abs(a.rate - rate) < std::abs(b.rate - rate);
  });
  return nearest->key;
}

Label* heading(QGraphicsItem* parent, const QString& name, const QString& text, const QRectF& rect) {
  auto* label = ForestUI::label(parent, text, rect, 30);
  label->setObjectName(name);
  label->set_font(GameFont::game(30, true));
  label->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

// The plain-text counterpart of heading(). The size goes both to the label and to its font, so the
// two stay in step.
Label* line(QGraphicsItem* parent, const QString& name, const QString& text, const QRectF& rect,
            double size = 24, const QColor& color = ForestUI::INK) {
  auto* label = ForestUI::label(parent, text, rect, size, color);
  label->setObjectName(name);
  label->set_font(GameFont::standard(size, false));
  label->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

// Rounds up to whole minutes, so a short game does not read as no play at all: 0 seconds give 0, 1
// to 60 give 1, and 61 give 2.
QString minutes_text(int seconds) {
  return QCoreApplication::translate("ParentCornerScreen", "%1 мин").arg((seconds + 59) / 60);
}
}  // namespace

// The children's tab gets a callback through which it can have the whole screen redrawn.
ParentCornerScreen::ParentCornerScreen(App& app)
    : ParentPage(app, SCENE), children(app, [this] { rebuild(); }) {}

// Returns true when the press was used up here, so one press undoes one step. The children's part
// is asked to close something just while its tab is shown, and the base page decides when nothing
// was open.
bool ParentCornerScreen::handle_back() {
  // Back closes a question first, then leaves the corner.
  if (pending || start_over_step > 0) {
    pending.reset();
    start_over_step = 0;
    rebuild();
    return true;
  }
  if (shown_tab == Tab::Children && children.close()) return true;
  return ParentPage::handle_back();
}

void ParentCornerScreen::build() {
  Button* back = ForestUI::button(
      content(), tr("‹ Все игры"), QRectF(30, 28, 240, 84), [this] { go_to_hub(); }, BACK_COLOR, 28);
  back->setObjectName("AllGamesButton");
  auto* title = ForestUI::label(content(), tr(qUtf8Printable(TITLE)), QRectF(290, 28, 520, 84), 46);
  title->setObjectName("CornerTitle");
  title->set_font(GameFont::game(46, true));
  title->set_outline(PAPER, 6);
  build_tabs();

  auto* panel = ForestUI::panel(content(), PANEL_RECT, PAPER);
  panel->setObjectName("ParentCorner");
  static const QStringList TAB_NAMES = {"progress", "settings", "backup", "children"};
  // Indexed by the enum's value, so the names must stand in the order of Tab.
  panel->setProperty("state", TAB_NAMES[int(shown_tab)]);
  switch (shown_tab) {
    case Tab::Progress:
      build_progress();
      break;
    case Tab::Settings:
      build_settings();
      break;
    case Tab::Backup:
      build_backup();
      break;
    case Tab::Children:
      children.fill(content());
      break;
  }
}

void ParentCornerScreen::build_tabs() {
  struct TabButton {
    Tab tab;
    QString name, text;
  };
  const QList<TabButton> tabs = {{Tab::Progress, "ParentTab_progress", tr("Успехи")},
                                 {Tab::Settings, "ParentTab_settings", tr("Настройки")},
                                 {Tab::Backup, "ParentTab_backup", tr("Копия")},
                                 {Tab::Children, "ParentTab_children", tr("Дети")}};
  // Four buttons of 196 at a step of 206 end at 830 + 3 * 206 + 196 = 1644, about level with the
  // panel's right edge at 1642.
  double left = 830;
  for (const TabButton& t : tabs) {
    const bool chosen = t.tab == shown_tab;
    // The tab is copied into the handler, since the list and the loop's reference are gone once
    // this method returns.
    Button* button = ForestUI::button(
        content(), t.text, QRectF(left, 28, 196, 84), [this, tab = t.tab] { show_tab(tab); },
        chosen ? CHOSEN_COLOR : TAB_COLOR, 30);
    button->setObjectName(t.name);
    button->setProperty("state", chosen ? "selected" : "");
    left += 206;
  }
}

// Pressing a tab, even the one already shown, drops an open question and the last message, so the
// backup tab comes back with its list of actions.
void ParentCornerScreen::show_tab(Tab tab) {
  shown_tab = tab;
  pending.reset();
  start_over_step = 0;
  message.clear();
  rebuild();
}

// What the child did ----------------------------------------------------------------------

void ParentCornerScreen::build_progress() {
  // The left column has a row for each game with levels; the right one, from x = 1050, stacks the
  // stories, the meadow, the play time and the words on learning at fixed heights.
  ProgressStore& progress = app().progress();
  heading(content(), "LevelsHeading", tr("Пройдено уровней"), QRectF(70, 146, 900, 46));
  double top = 198;
  for (const ProgressStore::Game& game : ProgressStore::GAMES()) {
    const int total = progress.total_levels(game.id);
    // Skipped before `top` moves, so a game without levels leaves no empty row.
    if (total <= 0) continue;
    // Capped here because LevelBar writes the count as it gets it and would show more levels done
    // than there are.
    const int done = std::min(progress.completed_count(game.id), total);
    auto* icon = ForestUI::picture(content(), game.icon_path, QRectF(70, top + 3, 44, 44));
    icon->setObjectName("GameIcon_" + game.id);
    line(content(), "GameName_" + game.id, game.shown_title(), QRectF(124, top, 330, ROW_HEIGHT), 23);
    auto* bar = new LevelBar(content(), QRectF(460, top + 8, 540, ROW_HEIGHT - 16), done, total,
                             QColor(game.accent.isEmpty() ? "#78a94f" : game.accent));
    bar->setObjectName("LevelBar_" + game.id);
    // Rows take 54 from 198 down, so thirteen games end at 900, just above the panel's lower edge
    // at 918.
    top += ROW_HEIGHT + 4;
  }

  const ForestJourney& journey = app().journey();
  const double right = 1050, width = 560;
  heading(content(), "StoriesHeading",
          tr("Истории: %1 из %2").arg(journey.completed_stories.size()).arg(WorldState::STORIES.size()),
          QRectF(right, 146, width, 46));
  // Three stories of 40 each end at 314, above the gifts line at 322; a fourth would run into that
  // line.
  for (int i = 0; i < WorldState::STORIES.size(); ++i) {
    const auto& story = WorldState::STORIES[i];
    QString text;
    // The finished check comes first, so a finished story that is being played again keeps its
    // mark and shows no step. Steps count from 0 and are written from 1.
    if (journey.completed_stories.contains(i))
      text = MARK + story.shown_title();
    else if (journey.active && journey.story == i)
      text = tr("◦ %1 — шаг %2 из %3").arg(story.shown_title()).arg(journey.step + 1).arg(story.games.size());
    else
      text = "◦ " + story.shown_title();
    line(content(), QString("Story_%1").arg(i), text, QRectF(right, 194 + i * 40, width, 40), 23);
  }
  line(content(), "MeadowGifts",
       tr("Подарки поляны: %1 из %2 · жителей: %3")
           .arg(journey.decorations.size())
           .arg(ForestJourney::MAX_REWARDS)
           .arg(journey.residents.size()),
       QRectF(right, 322, width, 44), 24);

  // Has to come before play_seconds is read, so that time the recorder still holds can reach
  // today's figure.
  app().play_time().flush();
  const QDate today = QDate::currentDate();
  // The last entry is today, which the line below takes with days.last(). The heading spells out
  // 14 in its text, so it must change together with CHART_DAYS.
  const QList<int> days = PlayTimeRecorder::last_days(journey.play_seconds, today, CHART_DAYS);
  heading(content(), "PlayTimeHeading", tr("Время игры за 14 дней"), QRectF(right, 380, width, 46));
  line(content(), "PlayTimeToday", tr("Сегодня: %1").arg(minutes_text(days.last())),
       QRectF(right, 424, width, 36), 23);
  auto* chart = new PlayTimeChart(content(), QRectF(right, 462, width, 196), days, today);
  chart->setObjectName("PlayTimeChart");

  heading(content(), "LearningHeading", tr("Как идут дела"), QRectF(right, 668, width, 46));
  auto* words = line(content(), "LearningWords", learning_words(), QRectF(right, 716, width, 180), 24);
  words->set_alignment(Qt::AlignLeft | Qt::AlignTop);
}

// Gives each game played to a win an ease from 0 to 1, sorts by it and names the two ends of the
// list. A streak of 8 in 10 wins gives 0.8 and a streak of 1 in 4 gives 0.25, so the first is
// called easy and the second worth helping with.
QString ParentCornerScreen::learning_words() const {
  const ForestJourney& journey = app().journey();
  struct Entry {
    QString title;
    double ease;  // share of flawless wins in the current streak
    int wins;
  };
  QList<Entry> entries;
  for (auto it = journey.learning.begin(); it != journey.learning.end(); ++it) {
    // Besides leaving out games without a win, this keeps the division below from dividing by
    // zero.
    if (it->wins <= 0) continue;
    // A key that matches no known game is shown as it is, without quotes.
    const ProgressStore::Game* game = app().progress().game(it.key());
    const QString title = game ? tr("«%1»").arg(game->shown_title()) : it.key();
    // The streak is capped at the wins, so the share cannot pass 1.
    entries << Entry{title, double(std::min(it->streak, it->wins)) / it->wins, it->wins};
  }
  if (entries.isEmpty()) return tr("Пока мало игр, чтобы судить. Загляните сюда через несколько дней.");
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // With equal ease the game with more wins goes first. Of two games at 1.0, one won 9 times is
    // named before one won twice.
    return a.ease != b.ease ? a.ease > b.ease : a.wins > b.wins;
  });
  // The list is sorted, so equal ends mean that every game has the same ease. A single entry would
  // also pass that comparison, hence the size check; it gets its own sentence next.
  if (entries.size() > 1 && entries.last().ease == entries.first().ease)
    return tr("Всё идёт ровно: ни одна игра не даётся труднее других.");
  if (entries.size() == 1) return tr("Легче всего: %1.").arg(entries.first().title);
  return tr("Легче всего: %1; стоит помочь: %2.").arg(entries.first().title, entries.last().title);
}

// Settings ---------------------------------------------------------------------------------

void ParentCornerScreen::choice_row(QGraphicsItem* parent, double left, double top, const QString& prefix,
                                    const QString& label, const QList<Choice>& choices, const QString& chosen,
                                    std::function<void(const QString&)> choose) {
  // Draws one setting as a label with a row of buttons under it. Each button is named by the
  // prefix and its key, so two rows on one page need different prefixes.
  line(parent, prefix + "Label", label, QRectF(left, top, 760, 34), 24, SOFT_INK);
  // Widths follow the words, so "✓ По уровню" fits beside "4"; no button grows past 280.
  double weights = 0;
  // The length counts as at least 3, and 4 more stand for the padding: "4" weighs 7 and a word of
  // ten letters 14, so the word gets twice the width.
  const auto weight = [](const Choice& c) { return double(std::max<qsizetype>(3, c.text.size()) + 4); };
  for (const Choice& choice : choices) weights += weight(choice);
  // What the gaps of 12 leave of the 760. Two equally long choices share 748, which would be 374
  // each, and are cut to 280.
  const double room = 760.0 - (choices.size() - 1) * 12;
  double x = left;
  for (const Choice& choice : choices) {
    const double width = std::min(280.0, room * weight(choice) / weights);
    const bool is_chosen = choice.key == chosen;
    // The handler stores the choice first and redraws after, so the new row reads the new value.
    // `choose` and the key are copied, as the arguments do not live until the press.
    Button* button = ForestUI::button(
        parent, is_chosen ? MARK + choice.text : choice.text, QRectF(x, top + 36, width, 58),
        [this, choose, key = choice.key] {
          choose(key);
          rebuild();
        },
        is_chosen ? CHOSEN_COLOR : OTHER_COLOR, 23);
    button->setObjectName(prefix + choice.key);
    button->setProperty("state", is_chosen ? "selected" : "");
    x += width + 12;
  }
}

// Two columns of rows 104 apart. The value marked in a row is read from its service at each
// redraw, and the handlers fetch the service again through app() instead of keeping these
// references.
void ParentCornerScreen::build_settings() {
  MusicManager& music = app().music();
  VoiceManager& voice = app().voice();
  ForestJourney& journey = app().journey();
  // The keys are step numbers, which the handlers turn back with toInt(), and the words are whole
  // percents: with 4 steps they would read 25, 50, 75 and 100. Silence is a choice of its own,
  // since the steps start at 1.
  const auto volume_choices = [] {
    QList<Choice> list = {{"off", tr("Выкл")}};
    for (int step = 1; step <= MusicManager::VOLUME_STEPS; ++step)
      list << Choice{QString::number(step), QString("%1%").arg(step * 100 / MusicManager::VOLUME_STEPS)};
    return list;
  }();
  const double left = 70, right = 860;
  double top = 146;
  const double step = 104;

  choice_row(content(), left, top, "MusicVolume_", tr("Музыка"), volume_choices,
             music.is_music_enabled() ? QString::number(music.music_volume()) : "off",
             [this](const QString& key) {
               MusicManager& m = app().music();
               // Returns before the volume is touched, because "off" would turn into 0 as a
               // number. The stored volume is thus not overwritten from here.
               if (key == "off") return m.set_music_enabled(false);
               m.set_music_volume(key.toInt());
               // Switched on after the volume is set, so the music comes back at the chosen level.
               if (!m.is_music_enabled()) m.set_music_enabled(true);
             });
  top += step;
  choice_row(content(), left, top, "SoundVolume_", tr("Звуки и голос"), volume_choices,
             music.is_sound_enabled() ? QString::number(music.sound_volume()) : "off",
             [this](const QString& key) {
               MusicManager& m = app().music();
               if (key == "off") return m.set_sound_enabled(false);
               m.set_sound_volume(key.toInt());
               if (!m.is_sound_enabled()) m.set_sound_enabled(true);
             });
  top += step;
  choice_row(content(), left, top, "Voice_", tr("Голос, который ведёт ребёнка"),
             {{"on", tr("Включён")}, {"off", tr("Выключен")}}, voice.enabled ? "on" : "off",
             [this](const QString& key) { app().voice().set_enabled(key == "on"); });
  top += step;
  QList<Choice> speeds;
  for (const Speed& s : SPEEDS) speeds << Choice{s.key, tr(s.text)};
  choice_row(content(), left, top, "VoiceRate_", tr("Скорость речи"), speeds, speed_key(voice.rate()),
             [this](const QString& key) {
               // Takes the exact rate from the table, so a rate that was only near a speed becomes
               // that speed once it is pressed.
               for (const Speed& s : SPEEDS)
                 if (s.key == key) app().voice().set_rate(s.rate);
             });
  top += step;
  choice_row(content(), left, top, "IdleHints_", tr("Подсказка, если ребёнок долго ничего не нажимает"),
             {{"on", tr("Да")}, {"off", tr("Нет")}}, voice.idle_hints() ? "on" : "off",
             [this](const QString& key) { app().voice().set_idle_hints(key == "on"); });
  top += step;
  // The choice is kept for the runs after, while --lang= holds this one.
  const bool forced = app().language().current_language() != app().language().chosen_language();
  // The mark follows the saved choice and not the language in use, so a press shows at once even
  // when the two differ; the label then explains the difference.
  choice_row(content(), left, top, "Language_", forced ? tr("Язык (сейчас задан при запуске)") : tr("Язык"),
             {{"ru", tr("Русский")}, {"en", "English"}}, app().language().chosen_language(),
             [this](const QString& key) { app().language().choose(key); });

  // The journey's choices, the same the options screen offers.
  top = 146;
  // Each change to the journey goes through here, so none is left unsaved. The handlers hold a
  // copy of this lambda, which outlives the method.
  const auto store = [this](std::function<void(ForestJourney&)> change) {
    change(app().journey());
    app().journey().save();
  };
  choice_row(content(), right, top, "JourneyMode_", tr("Как играть"),
             {{WorldState::EASY, tr("Первые шаги")}, {WorldState::INDEPENDENT, tr("Умею сам")}}, journey.mode,
             [store](const QString& key) { store([key](ForestJourney& j) { j.mode = key; }); });
  top += step;
  // 0 is worded as "by level" instead of being printed, while its key stays "0" so that toInt()
  // gives the same value back.
  const auto number_choices = [](const QList<int>& values) {
    QList<Choice> list;
    for (int v : values) list << Choice{QString::number(v), v == 0 ? tr("По уровню") : QString::number(v)};
    return list;
  };
  choice_row(
      content(), right, top, "PairsChoice_", tr("Парочки: сколько пар"),
      number_choices(WorldState::MEMORY_CHOICES), QString::number(journey.memory_choice),
      [store](const QString& key) { store([key](ForestJourney& j) { j.memory_choice = key.toInt(); }); });
  top += step;
  choice_row(
      content(), right, top, "Cooperative_", tr("Парочки вдвоём или втроём"),
      {{"on", tr("Вместе")}, {"off", tr("Соревнование")}}, journey.cooperative ? "on" : "off",
      [store](const QString& key) { store([key](ForestJourney& j) { j.cooperative = key == "on"; }); });
  top += step;
  choice_row(
      content(), right, top, "PiecesChoice_", tr("Пазлы: сколько деталей"),
      number_choices(WorldState::PUZZLE_CHOICES), QString::number(journey.puzzle_choice),
      [store](const QString& key) { store([key](ForestJourney& j) { j.puzzle_choice = key.toInt(); }); });
  top += step;
  choice_row(
      content(), right, top, "Fishing_", tr("Рыбалка"),
      {{"tap", tr("Нажимаем на рыбку")}, {"hook", tr("Ведём крючок")}}, journey.fishing_drag ? "hook" : "tap",
      [store](const QString& key) { store([key](ForestJourney& j) { j.fishing_drag = key == "hook"; }); });
  top += step;
  line(content(), "SettingsNote", tr("Каждый выбор сохраняется сразу."), QRectF(right, top + 20, 760, 40), 22,
       SOFT_INK);
}

// Backup -----------------------------------------------------------------------------------

QString ParentCornerScreen::qa_backup_path() const {
  // Empty when the argument is not given, which makes save_copy() and open_copy() ask with a file
  // dialog.
  return app().args().last_value(QA_BACKUP_ARGUMENT).value_or(QString());
}

// The text is stored before the redraw, because build_backup() is what draws it. It lasts through
// later redraws until another message replaces it, or until a tab is chosen or a copy is opened.
void ParentCornerScreen::say(const QString& text, bool error) {
  message = text;
  message_is_error = error;
  rebuild();
}

void ParentCornerScreen::build_backup() {
  // A question stands alone, so no press behind it can start something else.
  if (pending) return build_restore_preview();
  if (start_over_step > 0) return build_start_over();
  heading(content(), "BackupHeading", tr("Копия успехов"), QRectF(70, 150, 1500, 46));
  line(content(), "BackupLine",
       tr("Все уровни, истории, поляна, раскраски, наклейки и настройки — в одном файле. "
          "С ним успехи переедут на новый компьютер или планшет."),
       QRectF(70, 200, 1500, 70), 24, SOFT_INK);
  // Described by the same summary() as the copy in the restore preview, so a parent can compare
  // the two.
  const BackupArchive::Summary now = BackupKeeper(app()).current().summary(app().progress().game_ids());
  line(content(), "BackupNow", tr("Сейчас: %1").arg(now.text()), QRectF(70, 272, 1500, 40), 24);

  // Object name, button text, explanation, colour and action of each row. Three rows of 120 from
  // 340 end at 676, which leaves the message its place at 710.
  const QList<std::tuple<QString, QString, QString, QColor, std::function<void()>>> actions = {
      {"BackupSave", tr("Сохранить копию"), tr("Файл с датой в названии, по умолчанию в папку «Документы»."),
       ACTION_COLOR, [this] { save_copy(); }},
      {"BackupRestore", tr("Восстановить из копии"),
       tr("Сначала покажем, что в копии; нынешние успехи сохранятся копией."), ACTION_COLOR,
       [this] { open_copy(); }},
      {"StartOver", tr("Начать заново"), tr("Сотрёт успехи; перед этим мы сохраним копию."), DANGER_COLOR,
       [this] {
         // Erases nothing yet: step 1 makes the next redraw show the first question.
         start_over_step = 1;
         rebuild();
       }},
  };
  double top = 340;
  for (const auto& [name, text, note, color, action] : actions) {
    Button* button = ForestUI::button(content(), text, QRectF(70, top, 480, 96), action, color, 30);
    button->setObjectName(name);
    line(content(), name + "Note", note, QRectF(580, top, 1000, 96), 24, SOFT_INK);
    top += 120;
  }
  if (!message.isEmpty()) {
    auto* said = line(content(), "BackupMessage", message, QRectF(70, 710, 1540, 190), 25,
                      message_is_error ? ERROR_INK : ForestUI::INK);
    said->set_alignment(Qt::AlignLeft | Qt::AlignTop);
    said->setProperty("state", message_is_error ? "error" : "done");
  }
}

// Shown while `pending` holds an opened copy. Nothing has been replaced at this point, so
// cancelling just drops the archive and redraws the list.
void ParentCornerScreen::build_restore_preview() {
  auto* panel = ForestUI::panel(content(), QRectF(336, 220, 1000, 500), PAPER);
  panel->setObjectName("RestorePreview");
  const BackupArchive::Summary what = pending->summary(app().progress().game_ids());
  heading(content(), "RestoreTitle", tr("Восстановить эту копию?"), QRectF(386, 246, 900, 50));
  // The date is written in the app's current language and not the system's, so the month matches
  // the words around it. A copy without a valid date is still offered.
  const QString when =
      pending->created.isValid()
          ? QLocale(app().language().current_language()).toString(pending->created, "d MMMM yyyy, HH:mm")
          : tr("без даты");
  auto* text = line(content(), "RestoreSummary", tr("Копия от %1.\nВ ней %2.").arg(when, what.text()),
                    QRectF(386, 310, 900, 110), 26);
  text->setProperty("state", what.text());
  line(content(), "RestoreNote", tr("Нынешние успехи заменятся; их копия сохранится в папке приложения."),
       QRectF(386, 430, 900, 80), 24, SOFT_INK);
  Button* yes = ForestUI::button(
      content(), tr("Восстановить"), QRectF(386, 580, 420, 96), [this] { restore_copy(); }, ACTION_COLOR, 30);
  yes->setObjectName("BackupRestoreConfirm");
  Button* no = ForestUI::button(
      content(), tr("Отмена"), QRectF(866, 580, 420, 96),
      [this] {
        pending.reset();
        rebuild();
      },
      OTHER_COLOR, 30);
  no->setObjectName("BackupRestoreCancel");
}

// Each pair of texts holds the first question's wording and then the second's. The first callback
// redraws the screen, and the second does the erasing through start_over().
void ParentCornerScreen::build_start_over() {
  const TwiceAskedPanel::Question question{
      "StartOver",
      {tr("Начать заново?"), tr("Точно начать заново?")},
      {tr("Все уровни, истории, поляна, раскраски и настройки вернутся к началу."),
       tr("Это последний вопрос. Копию нынешних успехов мы сохраним в папке приложения, "
          "из неё всё можно вернуть.")},
      {tr("Да, начать заново"), tr("Да, стереть")}};
  TwiceAskedPanel::build(content(), question, start_over_step, [this] { rebuild(); }, [this] { start_over(); });
}

// Saves to the path from the arguments if there is one, otherwise asks for it. Closing the dialog
// returns before say(), so an earlier message stays as it was.
void ParentCornerScreen::save_copy() {
  QString path = qa_backup_path();
  if (path.isEmpty()) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    path = QFileDialog::getSaveFileName(app().view(), tr("Сохранить копию"),
                                        QDir(documents).filePath(BackupKeeper::default_file_name()),
                                        tr("Копия Зельворов (*.zelvory)"));
    if (path.isEmpty()) return;  // the parent changed their mind
  }
  QString error;
  if (BackupKeeper(app()).save_to(path, &error))
    say(tr("Копия сохранена: %1").arg(QDir::toNativeSeparators(path)), false);
  else
    say(error, true);
}

void ParentCornerScreen::open_copy() {
  QString path = qa_backup_path();
  if (path.isEmpty()) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    path = QFileDialog::getOpenFileName(app().view(), tr("Восстановить из копии"), documents,
                                        tr("Копия Зельворов (*.zelvory);;Все файлы (*)"));
    if (path.isEmpty()) return;
  }
  QString error;
  // Opening a copy changes no progress; the archive waits here for the answer. A failure leaves
  // `pending` empty, so the redraw in say() shows the list with the error and not the preview.
  pending = BackupKeeper::open(path, &error);
  if (!pending) return say(error, true);
  // Otherwise the message of an earlier action would come back after the preview is cancelled.
  message.clear();
  rebuild();
}

void ParentCornerScreen::restore_copy() {
  if (!pending) return;
  // Copied out because the reset below destroys the original. The reset has to come before say(),
  // whose redraw would otherwise ask the same question again instead of showing the outcome.
  const BackupArchive archive = *pending;
  pending.reset();
  QString error, kept;
  // `kept` receives the path of the copy made of the former progress, which the message passes on
  // to the parent.
  if (BackupKeeper(app()).restore(archive, &error, &kept))
    say(tr("Копия восстановлена. Прежние успехи сохранены: %1").arg(QDir::toNativeSeparators(kept)), false);
  else
    say(error, true);
}

void ParentCornerScreen::start_over() {
  // Set back first for the same reason as in restore_copy(): say() redraws on success and on
  // failure, and a step above 0 would hide the message behind the question.
  start_over_step = 0;
  QString error, kept;
  if (BackupKeeper(app()).start_over(&error, &kept))
    say(tr("Всё начато заново. Копия прежних успехов: %1").arg(QDir::toNativeSeparators(kept)), false);
  else
    say(error, true);
}
