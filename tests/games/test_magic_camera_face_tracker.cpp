#include <QStringList>
#include <QTest>
#include <vector>

#include "games/magic_camera/magic_camera_face_tracker.h"

namespace {
constexpr double STEP_MS = 240;  // one detection frame apart
constexpr double LOST_MS = 1000;

// "x:y:width" faces joined by ",", one detection; the height is 1.4 widths.
std::vector<CameraFace> detection(const QString& text) {
  std::vector<CameraFace> faces;
  for (const QString& face : text.split(',', Qt::SkipEmptyParts)) {
    const QStringList parts = face.trimmed().split(':');
    if (parts.size() != 3) continue;
    const double width = parts[2].toDouble();
    faces.push_back(CameraFace{parts[0].toDouble(), parts[1].toDouble(), width, width * 1.4, 0.0, true});
  }
  return faces;
}

// The two slots as "x0 x1", each x to one decimal, "-" for a free slot.
QString held_slots(const MagicCameraFaceTracker& tracker) {
  QStringList shown;
  for (int slot = 0; slot < MagicCameraFaceTracker::SLOTS; ++slot)
    shown << (tracker.face(slot).valid ? QString::number(tracker.face(slot).x, 'f', 1) : QString("-"));
  return shown.join(' ');
}
}  // namespace

class TestMagicCameraFaceTracker : public QObject {
  Q_OBJECT

 private slots:
  // Detections one after another ("|" between them, "" for none), and the slots after each.
  void faces_keep_their_slots_data() {
    QTest::addColumn<QString>("detections");
    QTest::addColumn<QString>("held");
    QTest::newRow("a new face waits for its second find") << "0.3:0.4:0.2 | 0.3:0.4:0.2"
                                                          << "- - | 0.3 -";
    QTest::newRow("two of the last three will do") << "0.3:0.4:0.2 | | 0.31:0.4:0.2"
                                                   << "- - | - - | 0.3 -";
    QTest::newRow("a find now and then never wears a mask")
        << "0.3:0.4:0.2 | | | 0.3:0.4:0.2 | | | 0.3:0.4:0.2"
        << "- - | - - | - - | - - | - - | - - | - -";
    QTest::newRow("the finder's order does not choose the slot")
        << "0.3:0.4:0.2, 0.7:0.5:0.15 | 0.7:0.5:0.15, 0.3:0.4:0.2 | 0.7:0.5:0.15, 0.3:0.4:0.2"
        << "- - | 0.3 0.7 | 0.3 0.7";
    // Listed by size, as the finder does: the order flips half way, the masks do not.
    QTest::newRow("sizes that cross swap nothing")
        << "0.3:0.4:0.22, 0.7:0.5:0.14 | 0.3:0.4:0.22, 0.7:0.5:0.14 | 0.3:0.4:0.19, 0.7:0.5:0.17 | "
           "0.7:0.5:0.2, 0.3:0.4:0.16 | 0.7:0.5:0.23, 0.3:0.4:0.13"
        << "- - | 0.3 0.7 | 0.3 0.7 | 0.3 0.7 | 0.3 0.7";
    QTest::newRow("a face in the background found now and then stays bare")
        << "0.5:0.4:0.3 | 0.5:0.4:0.3, 0.1:0.2:0.1 | 0.5:0.4:0.3 | 0.5:0.4:0.3 | 0.1:0.2:0.1, 0.5:0.4:0.3 | "
           "0.5:0.4:0.3"
        << "- - | 0.5 - | 0.5 - | 0.5 - | 0.5 - | 0.5 -";
    QTest::newRow("a face missed once keeps its slot")
        << "0.3:0.4:0.2, 0.7:0.5:0.2 | 0.3:0.4:0.2, 0.7:0.5:0.2 | 0.3:0.4:0.2 | 0.7:0.5:0.2"
        << "- - | 0.3 0.7 | 0.3 0.7 | 0.3 0.7";
    QTest::newRow("a face follows its own moves")
        << "0.3:0.4:0.2 | 0.34:0.42:0.21 | 0.42:0.45:0.2 | 0.5:0.45:0.22"
        << "- - | 0.3 - | 0.4 - | 0.5 -";
    QTest::newRow("a leap across the picture is another face")
        << "0.2:0.4:0.2 | 0.2:0.4:0.2 | 0.8:0.4:0.2 | 0.8:0.4:0.2"
        << "- - | 0.2 - | 0.2 - | 0.2 0.8";
    QTest::newRow("a face twice as big is another face")
        << "0.5:0.4:0.15 | 0.5:0.4:0.15 | 0.5:0.45:0.32 | 0.5:0.45:0.32"
        << "- - | 0.5 - | 0.5 - | 0.5 0.5";
    QTest::newRow("a third face waits for a free slot")
        << "0.2:0.4:0.2, 0.5:0.4:0.2, 0.8:0.4:0.2 | 0.2:0.4:0.2, 0.5:0.4:0.2, 0.8:0.4:0.2"
        << "- - | 0.2 0.5";
  }
  void faces_keep_their_slots() {
    QFETCH(QString, detections);
    QFETCH(QString, held);
    MagicCameraFaceTracker tracker(LOST_MS);
    const QStringList steps = detections.split('|');
    const QStringList expected = held.split('|');
    QCOMPARE(steps.size(), expected.size());
    for (int i = 0; i < steps.size(); ++i) {
      tracker.update(detection(steps[i]), i * STEP_MS);
      QVERIFY(!tracker.expire(i * STEP_MS));
      QCOMPARE(held_slots(tracker) + QString(" after %1").arg(i + 1),
               expected[i].trimmed() + QString(" after %1").arg(i + 1));
    }
  }

  void a_face_unseen_for_the_timeout_frees_its_slot_for_the_next() {
    MagicCameraFaceTracker tracker(LOST_MS);
    const auto both = detection("0.3:0.4:0.2, 0.7:0.5:0.2");
    tracker.update(both, 0);
    tracker.update(both, 240);
    const int first = tracker.identity(0), second = tracker.identity(1);
    QVERIFY(first != 0 && second != 0 && first != second);
    QCOMPARE(tracker.count(), 2);
    // The face on the right leaves; the one on the left is still found.
    const auto left = detection("0.3:0.4:0.2");
    tracker.update(left, 480);
    tracker.update(left, 1200);
    QVERIFY(!tracker.expire(1240));  // exactly the timeout: not yet lost
    QCOMPARE(tracker.count(), 2);
    QVERIFY(tracker.expire(1241));
    QCOMPARE(held_slots(tracker), QString("0.3 -"));
    QCOMPARE(tracker.identity(0), first);
    QCOMPARE(tracker.identity(1), 0);
    QVERIFY(!tracker.expire(1300));  // nothing more to free
    // Someone new comes in: the free slot is theirs, as another face.
    const auto new_pair = detection("0.3:0.4:0.2, 0.76:0.45:0.18");
    tracker.update(new_pair, 1440);
    tracker.update(new_pair, 1680);
    QCOMPARE(held_slots(tracker), QString("0.3 0.8"));
    QVERIFY(tracker.identity(1) != second);
    // No answers at all: every face goes.
    QVERIFY(tracker.expire(1680 + LOST_MS + 1));
    QCOMPARE(tracker.count(), 0);
    QCOMPARE(held_slots(tracker), QString("- -"));
  }
};

QTEST_GUILESS_MAIN(TestMagicCameraFaceTracker)
#include "test_magic_camera_face_tracker.moc"
