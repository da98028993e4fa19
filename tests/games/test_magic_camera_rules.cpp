/*
 * Checks the rules behind the magic camera without a camera: how answers become tracked faces,
 * where masks sit, how photos are saved and how effects move. Time is handed in as plain numbers,
 * in milliseconds for faces and seconds for effects, so no test waits on a clock. For faces the
 * order of calls matters: answers go in first, then a lost check where needed, and only a later
 * follow step changes what is shown. The effect tests set an effect, a pose and a time on an
 * overlay, then look at its painted pixels or its list of marks.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "games/magic_camera/magic_camera_effect.h"
#include "games/magic_camera/magic_camera_faces.h"
#include "games/magic_camera/magic_camera_masks.h"
#include "games/magic_camera/magic_camera_photo.h"

namespace {
// Paints one moment of the effect onto a clear image, so whatever is not transparent afterwards
// came from the effect. The image has the same 400 x 300 size as the overlays below, so one
// overlay unit is one pixel. The time stays set on the effect after the call.
QImage draw(MagicCameraEffect& effect, double elapsed) {
  QImage image(400, 300, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  effect.set_elapsed(elapsed);
  QPainter painter(&image);
  effect.draw(&painter);
  return image;
}

// Counts even the faintest pixel, which works only because draw() starts from a fully transparent
// image.
int painted_pixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 0;
  return count;
}
}  // namespace

class TestMagicCameraRules : public QObject {
  Q_OBJECT

 private slots:
  void payloads_that_are_not_faces_are_ignored_data() {
    QTest::addColumn<QString>("payload");
    QTest::addColumn<int>("faces");  // -1: ignored
    QTest::newRow("not JSON") << "faces!" << -1;
    QTest::newRow("an array") << R"([{"x":0.5}])" << -1;
    QTest::newRow("faces is not an array") << R"({"faces":{"x":0.5}})" << -1;
    QTest::newRow("faces is a number") << R"({"faces":3})" << -1;
    // A missing key is a good answer with no faces, while a key of the wrong type spoils the whole
    // answer.
    QTest::newRow("no faces key") << R"({"other":1})" << 0;
    QTest::newRow("empty") << R"({"faces":[]})" << 0;
    QTest::newRow("one") << R"({"faces":[{"x":0.3,"y":0.4,"width":0.2,"height":0.3,"roll":0.1}]})" << 1;
    QTest::newRow("three") << R"({"faces":[{"x":0.1},{"x":0.5},{"x":0.9}]})" << 3;
  }
  void payloads_that_are_not_faces_are_ignored() {
    QFETCH(QString, payload);
    QFETCH(int, faces);
    const auto parsed = MagicCameraFaces::parse(payload);
    QCOMPARE(bool(parsed), faces >= 0);
    if (parsed) QCOMPARE(int(parsed->size()), faces);
    MagicCameraFaces tracker;
    // A good answer at time 0 gives the second one something to leave alone or replace: "faces!"
    // at 100 must keep the time at 0, while an empty list moves it to 100 although it holds no
    // face.
    QVERIFY(tracker.take_answer(R"({"faces":[{"x":0.9}]})", 0));
    QCOMPARE(tracker.take_answer(payload, 100), faces >= 0);
    // An ignored answer keeps the time of the last good one.
    QCOMPARE(tracker.last_faces_ms(), faces >= 0 ? 100.0 : 0.0);
  }

  void faces_keep_the_finders_order_and_their_keys() {
    // The 7 is not an object and is skipped without spoiling the rest, so the face at 0.3 closes
    // up to index 2.
    const auto faces = MagicCameraFaces::parse(R"({"faces":[{"x":0.1,"roll":0.2},{"x":0.2},7,{"x":0.3}]})");
    QVERIFY(faces);
    QCOMPARE(faces->size(), 3);
    QCOMPARE(faces->at(0).x, 0.1);
    QCOMPARE(faces->at(0).roll, 0.2);
    QCOMPARE(faces->at(1).x, 0.2);
    // Only x was given for this face; its width falls back to the starting face.
    QCOMPARE(faces->at(1).width, MagicCameraFaces::FIRST_START.width);
    QCOMPARE(faces->at(2).x, 0.3);
  }

  void faces_are_lost_after_a_second_without_an_answer() {
    MagicCameraFaces tracker;
    // Two finds are needed before there is a face to lose. The timeout then runs from the later
    // one, at 5000.
    tracker.take_answer(R"({"faces":[{"x":0.3}]})", 4760);
    tracker.take_answer(R"({"faces":[{"x":0.3}]})", 5000);
    QVERIFY(!tracker.drop_if_lost(6000));  // exactly 1000 ms is not yet lost
    QCOMPARE(tracker.count(), 1);
    QVERIFY(tracker.drop_if_lost(6001));
    QCOMPARE(tracker.count(), 0);
    QVERIFY(!tracker.drop_if_lost(9000));  // nothing left to drop: no second status change
  }

  void shown_faces_glide_and_a_returning_face_jumps() {
    MagicCameraFaces tracker;
    // A face wears its mask from its second find.
    tracker.take_answer(R"({"faces":[{"x":0.2,"y":0.3,"width":0.3,"height":0.4,"roll":0}]})", -240);
    // One find is not enough, so even after a follow step nothing is shown.
    tracker.follow(1.0 / 60);
    QVERIFY(!tracker.shown(0).valid);
    tracker.take_answer(R"({"faces":[{"x":0.2,"y":0.3,"width":0.3,"height":0.4,"roll":0}]})", 0);
    tracker.follow(1.0 / 60);
    QCOMPARE(tracker.shown(0).x, 0.2);  // a new face takes its place at once
    QVERIFY(tracker.shown(0).valid);
    QVERIFY(!tracker.shown(1).valid);
    tracker.take_answer(R"({"faces":[{"x":0.4,"y":0.3,"width":0.3,"height":0.4,"roll":0}]})", 240);
    const double dt = 0.05;
    tracker.follow(dt);
    // The glide covers a share of the remaining gap that depends on the time step: here 1 -
    // exp(-0.65), about 0.478, which takes x from 0.2 to about 0.296.
    const double k = 1 - std::exp(-13 * dt);
    QVERIFY(std::abs(tracker.shown(0).x - (0.2 + 0.2 * k)) < 1e-12);
    // Two more seconds in small steps shrink the gap by a factor of exp(-26), far below the
    // tolerance.
    for (int i = 0; i < 120; ++i) tracker.follow(1.0 / 60);
    QVERIFY(std::abs(tracker.shown(0).x - 0.4) < 1e-4);
    // Gone, then someone else: no glide from the old place.
    tracker.take_answer(R"({"faces":[]})", 500);
    tracker.follow(dt);
    QVERIFY(tracker.shown(0).valid);  // a missed find keeps the face a while
    // The face was last found at 240, so 1060 ms have passed. The empty answer at 500 does not
    // renew it; counted from there it would be only 800 ms.
    QVERIFY(tracker.drop_if_lost(1300));
    tracker.follow(dt);
    QVERIFY(!tracker.shown(0).valid);
    tracker.take_answer(R"({"faces":[{"x":0.1,"y":0.5}]})", 1500);
    // The second find fills the slot again, and the next follow step must land on 0.1 exactly, not
    // part of the way from 0.4.
    tracker.take_answer(R"({"faces":[{"x":0.1,"y":0.5}]})", 1740);
    tracker.follow(dt);
    QCOMPARE(tracker.shown(0).x, 0.1);
    // Another face taking a slot within one frame also jumps there.
    tracker.take_answer(R"({"faces":[{"x":0.8,"y":0.5}]})", 2700);
    // The find at 2700 is too far away to count as the old face, which was last seen at 1740 and
    // so is 1001 ms old. No follow step runs between this drop and the next answer, so the jump
    // cannot depend on a frame with the slot empty.
    QVERIFY(tracker.drop_if_lost(2741));
    tracker.take_answer(R"({"faces":[{"x":0.8,"y":0.5}]})", 2760);
    tracker.follow(dt);
    QCOMPARE(tracker.shown(0).x, 0.8);
  }

  void roll_goes_the_short_way_round_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("half_way");
    // The plain difference is -6.2, but the short way is 2 pi - 6.2, about 0.083, in the other
    // direction. Half of it lands on pi, and the mirrored row lands on -pi: the result counts on
    // from the start angle and keeps its side.
    QTest::newRow("across pi") << 3.1 << -3.1 << 3.1 + (2 * M_PI - 6.2) / 2;
    QTest::newRow("back across pi") << -3.1 << 3.1 << -3.1 - (2 * M_PI - 6.2) / 2;
    QTest::newRow("small tilt") << 0.1 << -0.3 << -0.1;
    QTest::newRow("still") << 0.5 << 0.5 << 0.5;
  }
  void roll_goes_the_short_way_round() {
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, half_way);
    // The last argument is the share of the turn to make, here half.
    QVERIFY2(std::abs(MagicCameraFaces::approach_angle(from, to, 0.5) - half_way) < 1e-9,
             qPrintable(QString::number(MagicCameraFaces::approach_angle(from, to, 0.5))));
  }

  // Each box is written as its centre minus half its size. For the ears the centre is (400, 300 -
  // 144) and the size 276 x 122, so the top left corner is (262, 95).
  void mask_boxes_sit_by_kind_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QRectF>("box");
    // A face of width 0.25 and height 0.5 centred at (0.5, 0.5) on a 800 x 600 area: f = 200,
    // the moves are in units of 300 (the face height).
    QTest::newRow("ears") << "ears" << QRectF(400 - 138, 300 - 144 - 61, 276, 122);
    QTest::newRow("horns share the ears' box") << "horns" << QRectF(400 - 138, 300 - 144 - 61, 276, 122);
    QTest::newRow("crown") << "crown" << QRectF(400 - 118, 300 - 171 - 68, 236, 136);
    QTest::newRow("wizard") << "wizard" << QRectF(400 - 142, 300 - 225 - 112, 284, 224);
    QTest::newRow("nose moves down") << "nose" << QRectF(400 - 28, 300 + 30 - 28, 56, 56);
    QTest::newRow("moustache") << "moustache" << QRectF(400 - 78, 300 + 75 - 33, 156, 66);
    QTest::newRow("glasses") << "glasses" << QRectF(400 - 118, 300 - 24 - 49, 236, 98);
    QTest::newRow("an unknown mask is drawn like glasses")
        << "kite" << QRectF(400 - 118, 300 - 24 - 49, 236, 98);
  }
  void mask_boxes_sit_by_kind() {
    QFETCH(QString, mask);
    QFETCH(QRectF, box);
    // The roll is not 0, so a box whose move turned with the head would miss the expected numbers.
    const CameraFace face{0.5, 0.5, 0.25, 0.5, 0.3, true};
    const MaskBox got = MagicCameraMasks::box(mask, face, QSizeF(800, 600));
    QVERIFY2(std::abs(got.rect.x() - box.x()) < 1e-9 && std::abs(got.rect.y() - box.y()) < 1e-9 &&
                 std::abs(got.rect.width() - box.width()) < 1e-9 &&
                 std::abs(got.rect.height() - box.height()) < 1e-9,
             qPrintable(QString("%1 %2 %3 %4")
                            .arg(got.rect.x())
                            .arg(got.rect.y())
                            .arg(got.rect.width())
                            .arg(got.rect.height())));
    QCOMPARE(got.roll, 0.3);  // the box turns about its own centre; the move itself is not turned
  }

  void every_mask_picture_is_packaged() {
    int pictures = 0;
    for (const CameraMask& mask : MagicCameraMasks::all()) {
      if (mask.id == "none") continue;
      // The picture's path is relative to the source folder. Loading the image also catches a file
      // that exists but cannot be read as a picture.
      const QString path = QString(ZELVORY_SOURCE_DIR) + "/" + MagicCameraMasks::picture(mask.id);
      QVERIFY2(QImage(path).isNull() == false, qPrintable(path));
      ++pictures;
    }
    // The list includes "none", which has no picture, hence 13 masks and 12 pictures. Adding a
    // mask means changing both numbers.
    QCOMPARE(MagicCameraMasks::all().size(), 13);
    QCOMPARE(MagicCameraMasks::picture("none"), QString());
    QCOMPARE(pictures, 12);
  }

  void photos_are_named_by_local_date_and_time() {
    const QDateTime at(QDate(2025, 3, 14), QTime(9, 26, 53));
    QCOMPARE(MagicCameraPhoto::file_name(at), QString("zelvory_2025-03-14_09-26-53.png"));
    // Milliseconds are dropped, so two photos within one second share a name; the next test covers
    // what saving does then.
    QCOMPARE(MagicCameraPhoto::file_name(at.addMSecs(400)), MagicCameraPhoto::file_name(at));
  }

  void a_photo_is_saved_in_a_new_folder_and_replaces_one_of_the_same_second() {
    QTemporaryDir root;
    // Neither level of this path exists yet, so saving has to make both folders.
    const QString folder = root.filePath("Pictures/" + MagicCameraPhoto::FOLDER_NAME);
    QImage first(40, 30, QImage::Format_RGB32);
    first.fill(Qt::red);
    QVERIFY(MagicCameraPhoto::save(first, folder, "zelvory_x.png"));
    // The different size tells afterwards which of the two photos was kept.
    QImage second(20, 10, QImage::Format_RGB32);
    second.fill(Qt::blue);
    QVERIFY(MagicCameraPhoto::save(second, folder, "zelvory_x.png"));
    const QImage kept(QDir(folder).filePath("zelvory_x.png"));
    QCOMPARE(kept.size(), QSize(20, 10));
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
  }

  void a_failed_save_says_so_and_leaves_nothing() {
    QTemporaryDir root;
    QFile blocker(root.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    // What stays behind is an empty file, so no folder can be made beneath that path.
    blocker.close();
    QImage photo(10, 10, QImage::Format_RGB32);
    photo.fill(Qt::green);
    // A folder that cannot be made (its parent is a file), and an empty photo.
    QVERIFY(!MagicCameraPhoto::save(photo, root.filePath("file/pictures"), "zelvory_x.png"));
    QVERIFY(!MagicCameraPhoto::save(QImage(), root.filePath("pictures"), "zelvory_x.png"));
    QVERIFY(!QFile::exists(root.filePath("pictures/zelvory_x.png")));
  }

  void each_effect_loops_data() {
    QTest::addColumn<QString>("effect");
    QTest::addColumn<double>("period");
    // Effects whose every motion shares one period: the drops all fall in 1/0.82 s; the
    // stars' orbits (0.22 and -0.16 rad/s) and their pulse (4 rad/s) meet again after 100 pi s.
    QTest::newRow("tears") << "tears" << 1 / 0.82;
    // This is the shortest time in which all three make whole turns: 11 and 8 for the orbits and
    // 200 for the pulse. After half of it the first orbit is at 5.5 turns while the others are
    // whole again, so that orbit alone makes the half-way picture differ.
    QTest::newRow("sparkles") << "sparkles" << 2 * M_PI / 0.02;
  }
  void each_effect_loops() {
    QFETCH(QString, effect);
    QFETCH(double, period);
    MagicCameraEffect overlay(nullptr, QSizeF(400, 300));
    overlay.set_effect(effect);
    overlay.set_pose(QPointF(0.5, 0.45), 0.3, 0.45, 0.2, true);
    const QImage a = draw(overlay, 3.0);
    const QImage b = draw(overlay, 3.0 + period);
    // Without this, two blank pictures would pass as a perfect loop.
    QVERIFY(painted_pixels(a) > 200);
    // Tiny floating-point differences may move an edge pixel's shading; nothing more.
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        different += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 8;
    QVERIFY2(different < 20, qPrintable(QString::number(different)));
    // Half a period later the picture is a different one: the loop really moves.
    const QImage c = draw(overlay, 3.0 + period / 2);
    int moved = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        moved += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(c.pixel(x, y))) > 8;
    QVERIFY(moved > 50);
  }

  void every_piece_comes_back_after_its_own_period_data() {
    // The rainbow, hearts, confetti and bubbles have motions with periods that never meet,
    // so the whole picture never repeats; each motion of each piece does. With the face
    // upright a piece's height, its sideways sway and its spin are separate motions.
    QTest::addColumn<QString>("effect");
    // An index into marks(), so these rows depend on the order in which an effect lists its
    // pieces.
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("motion");
    QTest::addColumn<double>("period");
    QTest::newRow("rainbow: the first band pulses") << "rainbow" << 0 << "points" << 2 * M_PI / 5;
    QTest::newRow("rainbow: the last band pulses") << "rainbow" << 6 << "points" << 2 * M_PI / 5;
    QTest::newRow("rainbow: a star glides down it") << "rainbow" << 8 << "centre" << 1 / 0.45;
    // Each heart has its own speed: heart 0 takes about 4.5 s and heart 7, at 0.276 loops a
    // second, about 3.6 s.
    for (int i : {0, 7}) {
      QTest::addRow("hearts: heart %d rises and shrinks", i)
          << "hearts" << i << "rise" << 1 / (0.22 + 0.008 * i);
      QTest::addRow("hearts: heart %d sways", i) << "hearts" << i << "x" << 2 * M_PI / 2.2;
    }
    // The speed depends on i % 5, so piece 23 falls like piece 3, at 0.375 loops a second or about
    // 2.7 s.
    for (int i : {0, 4, 23}) {
      QTest::addRow("confetti: piece %d falls", i) << "confetti" << i << "y" << 1 / (0.3 + 0.025 * (i % 5));
      QTest::addRow("confetti: piece %d drifts", i) << "confetti" << i << "x" << 2 * M_PI / 1.4;
      QTest::addRow("confetti: piece %d spins", i) << "confetti" << i << "spin" << 2 * M_PI / 4;
    }
    for (int i : {0, 9}) {
      // Each bubble is a filled circle, a ring and a highlight.
      QTest::addRow("bubbles: bubble %d rises", i) << "bubbles" << 3 * i << "y" << 1 / (0.16 + 0.006 * i);
      QTest::addRow("bubbles: bubble %d drifts", i) << "bubbles" << 3 * i << "x" << 2 * M_PI / 1.3;
    }
  }
  void every_piece_comes_back_after_its_own_period() {
    QFETCH(QString, effect);
    QFETCH(int, mark);
    QFETCH(QString, motion);
    QFETCH(double, period);
    MagicCameraEffect overlay(nullptr, QSizeF(400, 300));
    overlay.set_effect(effect);
    overlay.set_pose(QPointF(0.5, 0.45), 0.3, 0.45, 0, true);
    // Moves the overlay to time t and returns just the numbers that belong to the chosen motion,
    // so that other motions with other periods cannot disturb the comparison.
    auto state = [&](double t) {
      overlay.set_elapsed(t);
      const QList<MagicCameraEffect::Mark> marks = overlay.marks();
      QList<double> values;
      if (mark >= marks.size()) return values;
      const MagicCameraEffect::Mark& m = marks[mark];
      // The middle of a line stays put while its ends turn, which keeps the spin out of the fall
      // and the drift.
      const QPointF centre = m.kind == MagicCameraEffect::Mark::Kind::Line ? (m.a + m.b) / 2 : m.a;
      if (motion == "points") {
        for (const QPointF& p : m.points) values << p.x() << p.y();
      } else if (motion == "centre") {
        values << centre.x() << centre.y();
      } else if (motion == "rise") {
        // Colours are scaled to 0 to 255 so that a change in them can be measured against the same
        // limits as positions.
        values << centre.y() << m.size << m.colour.redF() * 255 << m.colour.blueF() * 255;
      } else if (motion == "x") {
        values << centre.x();
      } else if (motion == "y") {
        values << centre.y();
      } else if (motion == "spin") {
        // Subtracting the ends removes the place of the piece and leaves only its direction and
        // length.
        values << m.b.x() - m.a.x() << m.b.y() - m.a.y();
      }
      return values;
    };
    for (double start : {3.0, 41.7}) {
      // A sine has the same value at 45 and 135 degrees, so with another start or period a moving
      // piece could look still a quarter later.
      const QList<double> now = state(start), later = state(start + period),
                          between = state(start + period / 4);
      // The list is empty when the index is past the last mark or the mark has no points; the loop
      // below would then compare nothing and leave both values at 0.
      QVERIFY(!now.isEmpty());
      double back = 0, moved = 0;
      for (int i = 0; i < now.size(); ++i) {
        // The largest difference counts, so every value has to return, while for movement one
        // changed value is enough.
        back = std::max(back, std::abs(now[i] - later[i]));
        moved = std::max(moved, std::abs(now[i] - between[i]));
      }
      QVERIFY2(back < 1e-6, qPrintable(QString("off by %1 after one period").arg(back)));
      // A quarter of the period on, the piece is somewhere else: it really moves.
      QVERIFY2(moved > 0.5, qPrintable(QString("moved only %1").arg(moved)));
    }
  }

  void every_effect_draws_only_with_a_face_and_an_effect_data() {
    QTest::addColumn<QString>("effect");
    for (const QString& id : QStringList{"tears", "rainbow", "hearts", "sparkles", "confetti", "bubbles"})
      QTest::newRow(qPrintable(id)) << id;
  }
  void every_effect_draws_only_with_a_face_and_an_effect() {
    QFETCH(QString, effect);
    MagicCameraEffect overlay(nullptr, QSizeF(400, 300));
    overlay.set_pose(QPointF(0.5, 0.5), 0.3, 0.45, 0, false);
    overlay.set_effect(effect);
    QVERIFY(!overlay.isVisible());
    // draw() is called directly here, whether or not the item is visible, so the painting itself
    // has to stop when there is no face.
    QCOMPARE(painted_pixels(draw(overlay, 1.0)), 0);
    overlay.set_pose(QPointF(0.5, 0.5), 0.3, 0.45, 0, true);
    QVERIFY(overlay.isVisible());
    QVERIFY(painted_pixels(draw(overlay, 1.0)) > 100);
    // Changing the effect keeps the face and the time: the new one starts mid-loop.
    overlay.set_effect("none");
    QVERIFY(!overlay.isVisible());
    QCOMPARE(painted_pixels(draw(overlay, 1.0)), 0);
    overlay.set_effect(effect);
    QCOMPARE(overlay.face_center_value(), QPointF(0.5, 0.5));
    // The 1.0 was set by the last draw() call, and choosing an effect afterwards did not reset it.
    QCOMPARE(overlay.elapsed_seconds(), 1.0);
  }

  void tiny_faces_keep_the_shapes_visible() {
    // A face 20 units wide: drops still have a radius of 7 and the stream is 5 wide.
    MagicCameraEffect overlay(nullptr, QSizeF(400, 300));
    overlay.set_effect("tears");
    // The sizes are shares of the area: 20 / 400 of the width is 20 units, and 0.1 of the height
    // is 30.
    overlay.set_pose(QPointF(0.5, 0.5), 20.0 / 400, 0.1, 0, true);
    const QImage image = draw(overlay, 0.0);
    // The first left drop sits at the eye at t = 0; its full circle is about 14 units across.
    const double eye_x = 200 - 0.22 * 20, eye_y = 150 - 0.08 * 30;
    int across = 0;
    // Scans one pixel row through the eye at about (195.6, 147.6), 12 pixels to each side. Asking
    // for 12 solid pixels out of about 14 leaves room for soft edges.
    for (int x = int(eye_x) - 12; x <= int(eye_x) + 12; ++x)
      across += qAlpha(image.pixel(x, int(eye_y))) > 100;
    QVERIFY2(across >= 12, qPrintable(QString::number(across)));
  }
};

// The test class is declared in this source file, so the moc output has to be included here as
// well.
QTEST_MAIN(TestMagicCameraRules)
#include "test_magic_camera_rules.moc"
