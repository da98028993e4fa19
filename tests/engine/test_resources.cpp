/*
 * Checks how Resources picks the folder its data paths start from, first with made-up folder trees
 * in a temporary directory and then with the environment variable and an explicit root. The second
 * test changes state of the whole process, so it puts both back before it ends.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/resources.h"

// An installed binary finds its data in ../share/zelvory; one in a build tree finds it beside
// itself; ZELVORY_RESOURCES and a set root come before either.
class TestResources : public QObject {
  Q_OBJECT

 private slots:
  void binary_folder_decides_the_root_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("expected");
    QTest::newRow("installed") << QStringList{"prefix/bin", "prefix/share/zelvory/data"}
                               << "prefix/share/zelvory";
    QTest::newRow("build tree") << QStringList{"prefix/bin/data"} << "prefix/bin";
    // The share folder counts only with data inside it; otherwise the binary's own folder is the
    // fallback, even though it has no data here either.
    QTest::newRow("share without data") << QStringList{"prefix/bin", "prefix/share/zelvory"}
                                        << "prefix/bin";
  }
  void binary_folder_decides_the_root() {
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);
    QTemporaryDir top;
    for (const QString& folder : folders) QVERIFY(QDir(top.path()).mkpath(folder));
    QCOMPARE(Resources::root_beside(top.filePath("prefix/bin")), top.filePath(expected));
  }

  void environment_and_set_root_come_first() {
    qputenv("ZELVORY_RESOURCES", "/somewhere/else");
    // The variable is read after the program has started, and the explicit root set next overrides
    // it.
    QCOMPARE(Resources::path("data/levels.json"), QString("/somewhere/else/data/levels.json"));
    Resources::set_root("/chosen");
    QCOMPARE(Resources::path("data/levels.json"), QString("/chosen/data/levels.json"));
    // An empty root takes the earlier choice back.
    Resources::set_root({});
    qunsetenv("ZELVORY_RESOURCES");
    QCOMPARE(Resources::root(), QCoreApplication::applicationDirPath());
  }
};

QTEST_GUILESS_MAIN(TestResources)
#include "test_resources.moc"
