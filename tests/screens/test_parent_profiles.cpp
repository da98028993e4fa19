/*
 * Drives the children page of the parents' corner by pressing named controls, then checks what
 * reached the profile list, the progress and the files on disk. Each test builds one Corner, whose
 * constructor seeds the app, opens the screen and turns to the children tab. From then on presses
 * go through Corner::press, and results are read from the same running app or from its files. The
 * child who is there from the start is number 1 and the next one added is number 2, which is where
 * control names such as Child_2 come from.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include <QGraphicsScene>

#include "engine/screen.h"
#include "engine/screen_host.h"
#include "screens/parents/parent_corner_screen.h"
#include "services/backup_keeper.h"
#include "services/profile_store.h"
#include "services/progress_store.h"
#include "test_app.h"

namespace {
// A file that can't be opened gives empty bytes, the same answer as an empty file.
QByteArray read_all(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The corner's children page, opened as a grown-up would after the gate.
struct Corner {
  TestApp app;
  // `before` is what the children did before the grown-up came.
  explicit Corner(const QStringList& arguments, const std::function<void(App&)>& before = {})
      : app(arguments) {
    // Seeding comes before the screen opens, so the page is built from children and levels that
    // already exist.
    if (before) before(app.app());
    app.show(ParentCornerScreen::SCENE);
    app.advance(0.1);
    press("ParentTab_children");
  }
  void press(const QString& name) {
    QVERIFY2(app.press(name), qPrintable(name));
    // The loop has to turn after a press, so that the next lookup sees the page as the press left
    // it.
    app.advance(0.1);
  }
  // Any item's state, a control or not (a question's panel, a message).
  QString state(const QString& name) {
    // The first item with this object name wins. "(none)" tells a missing item from one that is
    // there with an empty state.
    for (QGraphicsItem* item : app->host().current()->scene()->items())
      if (QGraphicsObject* object = item->toGraphicsObject(); object && object->objectName() == name)
        return object->property("state").toString();
    return "(none)";
  }
};
}  // namespace

class TestParentProfiles : public QObject {
  Q_OBJECT

 private slots:
  void a_grown_up_adds_a_child_with_a_picture_and_a_name() {
    // The spaces around the name are deliberate: the stored name must come back trimmed, as
    // "Маша".
    Corner corner({"--qa-name=  Маша  "});
    App& app = corner.app.app();
    QVERIFY(corner.app.control("Child_1"));
    QVERIFY(!corner.app.control("Child_2"));
    corner.press("ChildAdd");
    QCOMPARE(app.profiles().count(), 2);
    corner.press("ChildAnimal_owl");
    QCOMPARE(corner.state("ChildAnimal_owl"), QString("selected"));
    corner.press("ChildRename");
    corner.press("ChildDone");
    const ProfileStore::Profile* added = app.profiles().find(2);
    QCOMPARE(added->animal, QString("owl"));
    QCOMPARE(added->name, QString("Маша"));
    QCOMPARE(corner.app.control("Child_2")->property("picture").toString(),
             ProfileStore::animal("owl")->picture);
    // Adding and editing child 2 doesn't switch the player: child 1 is still the one playing.
    QCOMPARE(corner.state("Child_1"), QString("playing"));
  }

  void removing_asks_twice_keeps_a_copy_and_leaves_the_other_child_whole() {
    Corner corner({}, [](App& app) {
      app.progress().complete_level("search", 1);
      app.profiles().add("bear", "Петя");
    });
    App& app = corner.app.app();
    const int second = 2;
    // Path and bytes are taken before the removal, to be compared with the same file afterwards.
    const QString first_file = app.progress().save_path;
    const QByteArray first = read_all(first_file);

    corner.press("Child_1");
    // One child stays no matter what: with two, both can go, one at a time.
    corner.press("ChildRemove");
    QCOMPARE(corner.state("ChildRemovePanel"), QString("asked once"));
    corner.press("ChildRemoveCancel");
    QCOMPARE(app.profiles().count(), 2);
    corner.press("ChildDone");

    corner.press(QString("Child_%1").arg(second));
    corner.press("ChildRemove");
    corner.press("ChildRemoveYes");
    QCOMPARE(corner.state("ChildRemovePanel"), QString("asked twice"));
    // Even after the second question both children are still there; only ChildRemoveConfirm takes
    // one away.
    QCOMPARE(app.profiles().count(), 2);
    corner.press("ChildRemoveConfirm");
    QCOMPARE(app.profiles().count(), 1);
    QCOMPARE(corner.state("ChildMessage"), QString("done"));
    QCOMPARE(QDir(corner.app.user_dir() + "/" + BackupKeeper::KEEP_FOLDER).entryList(QDir::Files).size(), 1);
    QCOMPARE(read_all(first_file), first);
    QVERIFY(app.progress().is_level_completed("search", 1));
    // Alone now: no remove button.
    corner.press("Child_1");
    QVERIFY(!corner.app.control("ChildRemove"));
  }

  void one_child_is_backed_up_and_restored_without_the_others() {
    QTemporaryDir outside;
    const QString copy = outside.filePath("child.zelvory");
    const int second = 2;
    Corner corner({"--qa-backup=" + copy}, [](App& app) {
      // Progress goes to whoever is chosen at that moment, so the order matters: memory 1 lands
      // with the owl, search 1 with child 1.
      app.profiles().choose(app.profiles().add("owl", ""));
      app.progress().complete_level("memory", 1);
      app.profiles().choose(1);
      app.progress().complete_level("search", 1);
    });
    App& app = corner.app.app();

    corner.press(QString("Child_%1").arg(second));
    corner.press("ChildBackupSave");
    QCOMPARE(corner.state("ChildMessage"), QString("done"));
    const auto archive = BackupKeeper::open(copy);
    QVERIFY(archive);
    QVERIFY(!archive->parts.contains("music") && !archive->parts.contains("language"));
    // One level means the owl's memory 1 alone; child 1's search 1 would have made it two.
    QCOMPARE(archive->summary(app.progress().game_ids()).levels, 1);

    // The owl plays on, then her copy brings back what it held; the fox is untouched.
    app.profiles().choose(second);
    app.progress().complete_level("memory", 2);
    // Child 1 plays during the restore while the page is still the owl's, so the copy must go to
    // the child on the page and not to the player.
    app.profiles().choose(1);
    corner.press("ChildBackupRestore");
    QCOMPARE(corner.state("ChildMessage"), QString("done"));
    QVERIFY(app.progress().is_level_completed("search", 1));
    app.profiles().choose(second);
    // The exact list matters: memory 2, won after the copy, is gone, so a restore replaces
    // progress and doesn't merge it.
    QCOMPARE(app.progress().completed_levels.value("memory"), QList<int>{1});
  }
};

QTEST_MAIN(TestParentProfiles)
#include "test_parent_profiles.moc"
