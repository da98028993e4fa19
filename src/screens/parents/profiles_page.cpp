/*
 * Shows one of three views on the content it is given: the list of children, one child's page, or
 * the question before a removal. fill() chooses the view from remove_step and open_id, where 0
 * means that no question or no child is open. Actions change this state or the profile store and
 * then call the rebuild callback; the page does not call fill() itself, so the owner has to do so
 * when it redraws. Results and errors travel the same way, through show_message().
 */
#include "screens/parents/profiles_page.h"
#include "screens/parents/twice_asked_panel.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QStandardPaths>
#include <tuple>

#include "engine/app.h"
#include "engine/stage_view.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "services/backup_archive.h"
#include "services/backup_keeper.h"
#include "services/profile_store.h"
#include "services/progress_store.h"

namespace {
const QColor TILE_COLOR("#fdf1cf");
const QColor CHOSEN_COLOR("#abd17b");
const QColor ACTION_COLOR("#cfe3a8");
const QColor DANGER_COLOR("#f0b9a0");
const QColor SOFT_INK("#4f6f61");
const QColor ERROR_INK("#a4553a");

// Places a left-aligned line of text under an object name; bold text uses the game font, the rest
// the standard one.
Label* text_at(QGraphicsItem* parent, const QString& name, const QString& text, const QRectF& rect,
               double size, bool bold = false, const QColor& color = ForestUI::INK) {
  auto* label = ForestUI::label(parent, text, rect, size, color);
  label->setObjectName(name);
  label->set_font(bold ? GameFont::game(size, true) : GameFont::standard(size, false));
  label->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

// A child without a written name is called by the name of the chosen animal; the result is empty
// only if that animal is unknown too or has an empty name.
QString shown_name(const ProfileStore::Profile& p) {
  if (!p.name.isEmpty()) return p.name;
  const ProfileStore::Animal* animal = ProfileStore::animal(p.animal);
  return animal ? animal->name_now() : QString();
}
}  // namespace

ProfilesPage::ProfilesPage(App& app, std::function<void()> rebuild) : app(app), rebuild(std::move(rebuild)) {}

// Steps back one level at a time: from the removal question to the child, from the child to the
// list. At the list it returns false without redrawing, so the caller knows that nothing here was
// left to close.
bool ProfilesPage::close() {
  if (remove_step > 0) {
    remove_step = 0;
  } else if (open_id) {
    open_id = 0;
  } else {
    return false;
  }
  message.clear();
  rebuild();
  return true;
}

// An absent argument and an empty one both give an empty string, and callers then open the file
// dialog.
QString ProfilesPage::qa_argument(const QString& prefix) const {
  return app.args().last_value(prefix).value_or(QString());
}

void ProfilesPage::show_message(const QString& text, bool error) {
  message = text;
  message_is_error = error;
  rebuild();
}

void ProfilesPage::fill(QGraphicsItem* content) {
  // The open child may be gone from the store by the time of a redraw. Falling back to the list
  // here is what lets build_child() dereference find() without a check of its own.
  if (open_id && !app.profiles().find(open_id)) open_id = 0;
  if (remove_step > 0)
    build_remove(content);
  else if (open_id)
    build_child(content);
  else
    build_list(content);
  // Read after the view is built, since build_remove() may have cleared remove_step. While the
  // question is shown, the message is held back.
  if (!message.isEmpty() && remove_step == 0) {
    auto* said = text_at(content, "ChildMessage", message, QRectF(70, 820, 1540, 80), 23, false,
                         message_is_error ? ERROR_INK : ForestUI::INK);
    said->setProperty("state", message_is_error ? "error" : "done");
  }
}

void ProfilesPage::build_list(QGraphicsItem* content) {
  const ProfileStore& profiles = app.profiles();
  text_at(content, "ChildrenHeading", tr("Дети"), QRectF(70, 150, 1500, 46), 30, true);
  text_at(content, "ChildrenLine",
          tr("У каждого ребёнка свои уровни, истории, поляна и раскраски. На первом экране ребёнок "
             "выбирает себя по картинке. Нажмите на картинку, чтобы изменить её, имя или сделать копию."),
          QRectF(70, 200, 1500, 80), 24, false, SOFT_INK);
  const double side = 170, gap = 30;
  double left = 70;
  const double top = 310;
  int index = 0;
  for (const ProfileStore::Profile& p : profiles.profiles()) {
    // Four children to a row, each taking 170 + 190 + 30 = 390 across and 240 down. The sixth
    // child (index 5) lands in column 1, row 1, at x = 460, y = 550.
    const double x = left + (index % 4) * (side + 190 + gap);
    const double y = top + (index / 4) * (side + 70);
    // The action captures a copy of the id, not the loop's reference, because it runs long after
    // the loop has ended.
    Button* tile = ForestUI::button(
        content, QString(), QRectF(x, y, side, side),
        [this, id = p.id] {
          open_id = id;
          message.clear();
          rebuild();
        },
        p.id == profiles.current_id() ? CHOSEN_COLOR : TILE_COLOR);
    tile->setObjectName(QString("Child_%1").arg(p.id));
    if (const ProfileStore::Animal* animal = ProfileStore::animal(p.animal))
      tile->set_picture(animal->picture);
    tile->setProperty("state", p.id == profiles.current_id() ? "playing" : "");
    text_at(content, QString("ChildName_%1").arg(p.id), shown_name(p),
            QRectF(x + side + 16, y, 180, side / 2), 26, true);
    // The count is taken from the child's own archive, the same one save_copy() writes, so it is
    // also there for children who are not the current one.
    text_at(content, QString("ChildLevels_%1").arg(p.id),
            tr("уровней: %1").arg(profiles.archive_of(p.id).summary(app.progress().game_ids()).levels),
            QRectF(x + side + 16, y + side / 2, 180, side / 2), 22, false, SOFT_INK);
    ++index;
  }
  // At the limit the button is left out; add_child() still handles a refusal from the store.
  if (profiles.count() < ProfileStore::MAX_PROFILES) {
    Button* add = ForestUI::button(
        content, tr("+ Добавить ребёнка"), QRectF(70, 760, 440, 50), [this] { add_child(); }, ACTION_COLOR,
        26);
    add->setObjectName("ChildAdd");
  }
}

void ProfilesPage::build_child(QGraphicsItem* content) {
  ProfileStore& profiles = app.profiles();
  // Needs an open_id that exists in the store; fill() has checked this just before the call.
  const ProfileStore::Profile& p = *profiles.find(open_id);
  text_at(content, "ChildHeading", tr("Ребёнок: %1").arg(shown_name(p)), QRectF(70, 150, 1100, 46), 30, true);
  Button* done = ForestUI::button(
      content, tr("Готово"), QRectF(1330, 146, 260, 64), [this] { close(); }, CHOSEN_COLOR, 28);
  done->setObjectName("ChildDone");

  text_at(content, "ChildAnimalLine", tr("Картинка, по которой ребёнок узнаёт себя:"),
          QRectF(70, 220, 1500, 40), 24);
  const double side = 112, gap = 14;
  double x = 70;
  for (const QString& id : ProfileStore::PICKER_ANIMALS) {
    const ProfileStore::Animal* animal = ProfileStore::animal(id);
    // An unknown animal is skipped before x moves on, so it leaves no gap in the row.
    if (!animal) continue;
    const bool chosen = p.animal == id;
    Button* pick = ForestUI::button(
        content, QString(), QRectF(x, 270, side, side),
        [this, id] {
          // Stored at the press. The rebuild then moves the chosen colour, and for a child without
          // a name it also changes the heading, which shows the animal's name.
          app.profiles().set_animal(open_id, id);
          rebuild();
        },
        chosen ? CHOSEN_COLOR : TILE_COLOR);
    pick->setObjectName("ChildAnimal_" + id);
    pick->set_picture(animal->picture);
    pick->setProperty("state", chosen ? "selected" : "");
    x += side + gap;
  }

  // Looks at the stored name and not at shown_name(), which would present the animal's name as if
  // it had been written.
  text_at(content, "ChildNameLine", p.name.isEmpty() ? tr("Имя не написано") : tr("Имя: %1").arg(p.name),
          QRectF(70, 420, 700, 60), 26);
  Button* rename_button = ForestUI::button(
      content, tr("Написать имя"), QRectF(780, 416, 360, 70), [this] { rename(); }, ACTION_COLOR, 26);
  rename_button->setObjectName("ChildRename");

  QList<std::tuple<QString, QString, QColor, std::function<void()>>> actions = {
      {"ChildBackupSave", tr("Сохранить копию"), ACTION_COLOR, [this] { save_copy(); }},
      {"ChildBackupRestore", tr("Восстановить"), ACTION_COLOR, [this] { restore_copy(); }}};
  // The last child stays: the corner's "Начать заново" clears it instead.
  if (profiles.count() >= 2)
    actions.append({"ChildRemove", tr("Удалить"), DANGER_COLOR, [this] {
                      // Only opens the first question; nothing is removed until the panel calls
                      // remove().
                      remove_step = 1;
                      message.clear();
                      rebuild();
                    }});
  // Buttons are 400 wide with 30 between them, at 70, 500 and 930, so leaving out the last one
  // does not move the others.
  double left = 70;
  for (const auto& [name, text, color, action] : actions) {
    Button* button = ForestUI::button(content, text, QRectF(left, 540, 400, 90), action, color, 28);
    button->setObjectName(name);
    left += 430;
  }
  text_at(content, "ChildBackupNote",
          tr("Копия ребёнка — только его уровни, истории, поляна и раскраски; настройки устройства в неё не "
             "входят."),
          QRectF(70, 650, 1500, 60), 22, false, SOFT_INK);
}

void ProfilesPage::build_remove(QGraphicsItem* content) {
  // fill() comes here before it looks at open_id, so the child may already be missing. The step is
  // then cleared and the list drawn, which also lets a waiting message show.
  const ProfileStore::Profile* p = app.profiles().find(open_id);
  if (!p) {
    remove_step = 0;
    return build_list(content);
  }
  const QString name = shown_name(*p);
  // Each pair holds the words for the first and the second asking.
  const TwiceAskedPanel::Question question{
      "ChildRemove",
      {tr("Удалить ребёнка «%1»?").arg(name), tr("Точно удалить «%1»?").arg(name)},
      {tr("Его уровни, истории, поляна и раскраски исчезнут с этого устройства. Другие дети не изменятся."),
       tr("Это последний вопрос. Копию мы сохраним в папке приложения, из неё всё можно вернуть.")},
      {tr("Да, удалить"), tr("Да, удалить совсем")}};
  // The first action only redraws the page; the last one carries out the removal.
  TwiceAskedPanel::build(content, question, remove_step, [this] { rebuild(); }, [this] { remove(); });
}

void ProfilesPage::add_child() {
  ProfileStore& profiles = app.profiles();
  // Zero instead of an id means that the store added nobody; the view stays as it was and only the
  // message changes.
  const int id = profiles.add(profiles.free_animal(), QString());
  if (!id) return show_message(tr("Больше детей добавить нельзя."), true);
  // Set before show_message(), whose rebuild then opens the new child's page, where the picture
  // and the name can be chosen.
  open_id = id;
  show_message(tr("Ребёнок добавлен: выберите картинку и, если хотите, напишите имя."), false);
}

void ProfilesPage::rename() {
  const ProfileStore::Profile* p = app.profiles().find(open_id);
  if (!p) return;
  QString name;
  // A name given as an argument takes the place of the dialog, even when it is empty.
  if (const auto qa = app.args().last_value(QA_NAME_ARGUMENT)) {
    name = *qa;
  } else {
    bool ok = false;
    name = QInputDialog::getText(app.view(), tr("Имя ребёнка"), tr("Имя (можно не писать):"),
                                 QLineEdit::Normal, p->name, &ok);
    // Cancelling leaves the name alone, while confirming an empty field passes on an empty name,
    // and shown_name() then falls back to the animal.
    if (!ok) return;
  }
  app.profiles().rename(open_id, name);
  message.clear();
  rebuild();
}

void ProfilesPage::save_copy() {
  QString path = qa_argument("--qa-backup=");
  if (path.isEmpty()) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    path = QFileDialog::getSaveFileName(app.view(), tr("Сохранить копию ребёнка"),
                                        QDir(documents).filePath(BackupKeeper::default_file_name()),
                                        tr("Копия Зельворов (*.zelvory)"));
    // A cancelled dialog ends the action silently: no message and no redraw.
    if (path.isEmpty()) return;
  }
  QString error;
  // Only the open child's archive is written. On failure the keeper's own error text is shown to
  // the grown-up.
  if (BackupKeeper::save_archive(path, app.profiles().archive_of(open_id), &error))
    show_message(tr("Копия сохранена: %1").arg(QDir::toNativeSeparators(path)), false);
  else
    show_message(error, true);
}

void ProfilesPage::restore_copy() {
  QString path = qa_argument("--qa-backup=");
  if (path.isEmpty()) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    path = QFileDialog::getOpenFileName(app.view(), tr("Восстановить ребёнка из копии"), documents,
                                        tr("Копия Зельворов (*.zelvory);;Все файлы (*)"));
    if (path.isEmpty()) return;
  }
  QString error, kept;
  const auto archive = BackupKeeper::open(path, &error);
  // The file has to open as an archive before the store is touched, so an unreadable one leaves
  // the child as it was.
  if (!archive) return show_message(error, true);
  // Replaces the data of the open child, not of the one now playing, and does so straight after
  // the file is chosen. The message names the path in kept, where the earlier data went.
  if (app.profiles().restore(open_id, *archive, &error, &kept))
    show_message(tr("Восстановлено: %1. Прежнее сохранено: %2")
                     .arg(archive->summary(app.progress().game_ids()).text(), QDir::toNativeSeparators(kept)),
                 false);
  else
    show_message(error, true);
}

void ProfilesPage::remove() {
  // Cleared before the outcome is known, because fill() hides messages while a question is open
  // and both outcomes have one to show.
  remove_step = 0;
  QString error, kept;
  const int id = open_id;
  if (app.profiles().remove(id, &error, &kept)) {
    // Back to the list only after a successful removal; on failure open_id stays, so the error
    // appears on the child's own page.
    open_id = 0;
    show_message(tr("Ребёнок удалён. Копия: %1").arg(QDir::toNativeSeparators(kept)), false);
  } else {
    show_message(error, true);
  }
}
