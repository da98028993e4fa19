#pragma once
// The grown-ups' corner (screen scenes/parent_corner, behind the gate): what the child did
// (levels of every game, stories, the meadow's gifts, play time, the learning record in
// words), every setting in one place, and the backup: save a copy, restore one after a
// preview, or start over after asking twice; the children who play here (ProfilesPage). Every
// setting is stored at the press.

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "screens/parents/parent_page.h"
#include "screens/parents/profiles_page.h"
#include "services/backup_archive.h"

class Button;
class QGraphicsItem;

class ParentCornerScreen : public ParentPage {
  Q_OBJECT

 public:
  static inline const QString SCENE = "scenes/parent_corner";
  static inline const QString TITLE = QT_TR_NOOP("Для взрослых");
  static inline const QString QA_BACKUP_ARGUMENT = "--qa-backup=";
  enum class Tab { Progress, Settings, Backup, Children };

  explicit ParentCornerScreen(App& app);

  Tab tab() const { return shown_tab; }
  // The learning record in plain words: "Легче всего: …; стоит помочь: …".
  QString learning_words() const;

 protected:
  void build() override;
  bool handle_back() override;

 private:
  struct Choice {
    QString key, text;
  };
  void build_tabs();
  void build_progress();
  void build_settings();
  void build_backup();
  void build_restore_preview();
  void build_start_over();
  // A label and a row of choices; the chosen one is green with "✓ ".
  void choice_row(QGraphicsItem* parent, double left, double top, const QString& prefix, const QString& label,
                  const QList<Choice>& choices, const QString& chosen,
                  std::function<void(const QString&)> choose);
  void show_tab(Tab tab);
  void say(const QString& text, bool error);

  void save_copy();
  void open_copy();
  void restore_copy();
  void start_over();
  // The --qa-backup= file, or empty for the dialog.
  QString qa_backup_path() const;

  Tab shown_tab = Tab::Progress;
  QString message;
  bool message_is_error = false;
  std::optional<BackupArchive> pending;  // the opened backup waiting for the confirmation
  int start_over_step = 0;               // 0: not asked, 1: asked once, 2: asked twice
  ProfilesPage children;
};
