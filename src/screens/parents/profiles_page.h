#pragma once
// The grown-ups' corner's page of children: every child's animal and name, a new child, and
// for one child a new picture (a row of animals), a typed name, a copy of its own files saved
// or restored, and removal after asking twice (a copy is kept first). It builds into the
// corner's content layer and asks the corner to build again after every change.

#include <QCoreApplication>
#include <QString>
#include <functional>

class App;
class QGraphicsItem;

class ProfilesPage {
  Q_DECLARE_TR_FUNCTIONS(ProfilesPage)

 public:
  static inline const QString QA_NAME_ARGUMENT = QStringLiteral("--qa-name=");

  ProfilesPage(App& app, std::function<void()> rebuild);

  void fill(QGraphicsItem* content);
  // Back closes the open child or question first; false when there is nothing to close.
  bool close();

 private:
  void build_list(QGraphicsItem* content);
  void build_child(QGraphicsItem* content);
  void build_remove(QGraphicsItem* content);
  void add_child();
  void rename();
  void save_copy();
  void restore_copy();
  void remove();
  void show_message(const QString& text, bool error);
  QString qa_argument(const QString& prefix) const;

  App& app;
  std::function<void()> rebuild;
  int open_id = 0;      // the child being edited, 0 for the list
  int remove_step = 0;  // 0: not asked, 1: asked once, 2: asked twice
  QString message;
  bool message_is_error = false;
};
