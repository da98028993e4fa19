#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "qa_dump.h"

namespace {
const QString PORTRAIT = QStringLiteral(ZELVORY_FIXTURES_DIR "/games/magic_camera/portrait.jpg");

QRectF rect_of(const QJsonObject& item) {
  const QJsonArray r = item["rect"].toArray();
  return QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble());
}
}  // namespace

// The masks and effects lie in rows that scroll sideways; at the desktop's usual window most
// of them start out of sight. A QA press glides the row as a swipe would, then taps.
class TestMagicCameraQaRows : public QObject {
  Q_OBJECT

 private slots:
  void a_press_brings_a_choice_out_of_sight_into_view_and_selects_it() {
    QTemporaryDir dir;
    qputenv("HOME", dir.filePath("home").toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    // Far to the right of the masks, the last effect (hidden under the photo button's end of
    // the row), and back to the left of the masks.
    const QStringList presses = {"Mask_pirate", "Mask_nose", "Mask_moustache", "Effect_bubbles", "Mask_ears"};
    QString script = "wait 0.6\nexpect-screen scenes/magic_camera\npress EnableCamera\nwait 1.0\n";
    for (const QString& name : presses)
      script += QString("press %1\nwait 0.3\ndump %2\n").arg(name, dir.filePath(name));
    AppProcess app;
    app.arguments = {"--game=camera", "--window-size=1280x720", "--camera-file=" + PORTRAIT,
                     "--qa-no-system-voice"};
    app.script = script;
    const AppRun run = app.run(dir);
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0 && run.output.contains("QA_SCRIPT_DONE"), qPrintable(run.output));

    for (const QString& name : presses) {
      QFile file(dir.filePath(name));
      QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
      const QJsonArray items = QJsonDocument::fromJson(file.readAll()).object()["items"].toArray();
      const QString prefix = name.section('_', 0, 0);
      const QJsonObject row = dump_item(items, prefix == "Mask" ? "MaskRow" : "EffectRow");
      QVERIFY(!row.isEmpty());
      // The pressed choice is the one selected in its row, and it stands wholly in view.
      QStringList selected;
      for (const QJsonValue& content : row["children"].toArray())
        for (const QJsonValue& button : content.toObject()["children"].toArray())
          if (button.toObject()["state"].toString() == "selected")
            selected << button.toObject()["name"].toString();
      QCOMPARE(selected, QStringList{name});
      const QRectF shown = rect_of(dump_item(items, name));
      QVERIFY2(rect_of(row).contains(shown), qPrintable(name));
      // No press went through to the photo button beside the effects.
      QCOMPARE(dump_item(items, "PhotoCounter")["text"].toString(), QString("📷  Снимков: 0"));
    }
  }
};

QTEST_MAIN(TestMagicCameraQaRows)
#include "test_magic_camera_qa_rows.moc"
