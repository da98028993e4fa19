/*
 * Pins down the rules of the game without a screen: which place a tap finds, which object a found
 * place restores, how a record is read, and the sizes and texts derived from them. Small levels
 * written as JSON in the tests go through reset() or read_object(), the way packaged levels do. A
 * rules object keeps what has been found from tap to tap, so the order of taps within a test
 * matters. Texts are expected in Russian until a test creates an English LanguageManager.
 */
#include <QJsonDocument>
#include <QtTest>

#include "games/spot_difference/spot_difference_rules.h"
#include "services/language_manager.h"

namespace {

using Side = SpotDifferenceRules::Side;
using Kind = SpotDifferenceRules::Tap::Kind;

// JSON written with single quotes, so the texts below read without escapes.
QJsonObject level(const char* json) {
  // Each single quote is replaced, so a text in these levels cannot hold an apostrophe. Malformed
  // JSON gives an empty object.
  return QJsonDocument::fromJson(QByteArray(json).replace('\'', '"')).object();
}

// Two places whose widened hit boxes overlap around (150, 100), and a third far away.
QJsonObject crowded() {
  // The ids 4, 2 and 9 differ from the list positions 0, 1 and 2, so a mix-up of id and index
  // shows. The moved object has its rect_b 20 units right of and below its rect_a.
  return level(
      "{"
      "'objects': ["
      "{'id': 'left', 'rect': [100, 80, 40, 40], 'texture': 'a.png', 'variant': {'visible': false}},"
      "{'id': 'right', 'rect': [170, 80, 40, 40], 'texture': 'b.png', 'variant': {'tint': '#ff0000'}},"
      "{'id': 'moved', 'rect': [500, 400, 60, 60], 'texture': 'c.png', 'variant': {'rect': [520, 420, 60, "
      "60]}}"
      "],"
      "'differences': ["
      "{'id': 4, 'rect_a': [100, 80, 40, 40], 'rect_b': [100, 80, 40, 40]},"
      "{'id': 2, 'rect_a': [170, 80, 40, 40], 'rect_b': [170, 80, 40, 40]},"
      "{'id': 9, 'rect_a': [500, 400, 60, 60], 'rect_b': [520, 420, 60, 60]}"
      "]}");
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name and _data at its end.
class TestSpotDifferenceRules : public QObject {
  Q_OBJECT
 private slots:
  // A side shorter than 88 units counts as 88, then 10 are added at both ends. So 40 and 30 both
  // become 108, and about the centre (120, 115) the box starts at (120 - 54, 115 - 54) = (66, 61).
  void hit_boxes_are_widened_to_a_finger_and_grown_by_a_margin_data() {
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QRectF>("box");
    QTest::newRow("40 x 30 becomes 108 x 108 about its centre")
        << QRectF(100, 100, 40, 30) << QRectF(66, 61, 108, 108);
    // The box is not cut off at the picture's edge: it starts at (-10, -24).
    QTest::newRow("120 x 60 keeps its width") << QRectF(0, 0, 120, 60) << QRectF(-10, -24, 140, 108);
    QTest::newRow("large places only grow by the margin")
        << QRectF(10, 20, 200, 150) << QRectF(0, 10, 220, 170);
  }
  void hit_boxes_are_widened_to_a_finger_and_grown_by_a_margin() {
    QFETCH(QRectF, rect);
    QFETCH(QRectF, box);
    QCOMPARE(SpotDifferenceRules::hit_box(rect), box);
  }

  void the_first_difference_in_list_order_decides_and_a_found_one_stays_found() {
    SpotDifferenceRules rules;
    rules.reset(crowded());
    // (155, 100) lies in both widened boxes: the first in the list is found.
    SpotDifferenceRules::Tap tap = rules.tap(Side::Left, QPointF(155, 100));
    QCOMPARE(tap.kind, Kind::FOUND);
    QCOMPARE(tap.index, 0);
    // Asked by id, while tap.index is a list position: position 0 holds id 4.
    QVERIFY(rules.is_found(4));
    // Tapped again, it still decides: the second is not found through the first's box.
    tap = rules.tap(Side::Right, QPointF(155, 100));
    // The find was made on the left, yet the place counts as found on the right as well.
    QCOMPARE(tap.kind, Kind::ALREADY_FOUND);
    QCOMPARE(rules.found_count(), 1);
    // Only its own side's rectangle counts: rect_b of the moved place lies elsewhere.
    QCOMPARE(rules.tap(Side::Right, QPointF(480, 390)).kind, Kind::MISS);
    // The left box spans 476 to 584 across and 376 to 484 down, so it holds (480, 390). The right
    // one starts at x = 496 and misses it.
    QCOMPARE(rules.tap(Side::Left, QPointF(480, 390)).kind, Kind::FOUND);
    QCOMPARE(rules.tap(Side::Left, QPointF(700, 100)).kind, Kind::MISS);
    // A list position again: 0 and 2 are found, which leaves the place with id 2.
    QCOMPARE(rules.first_unfound(), 1);
    QCOMPARE(rules.remaining(), 1);
    QVERIFY(!rules.all_found());
  }

  void a_found_place_restores_the_changed_object_nearest_to_it() {
    SpotDifferenceRules rules;
    rules.reset(crowded());
    QCOMPARE(rules.nearest_variant_object(0), 0);
    QCOMPARE(rules.nearest_variant_object(1), 1);
    QCOMPARE(rules.nearest_variant_object(2), 2);
    // An index past the end of the list is answered with -1.
    QCOMPARE(rules.nearest_variant_object(7), -1);

    // Equally near: the first in the list; objects without a variant never count.
    rules.reset(
        level("{"
              "'objects': ["
              "{'id': 'plain', 'rect': [90, 90, 20, 20], 'texture': 'p.png'},"
              "{'id': 'west', 'rect': [40, 90, 20, 20], 'texture': 'w.png', 'variant': {'flip': true}},"
              "{'id': 'east', 'rect': [140, 90, 20, 20], 'texture': 'e.png', 'variant': {'flip': true}}"
              "],"
              "'differences': [{'id': 1, 'rect_a': [90, 90, 20, 20], 'rect_b': [90, 90, 20, 20]}]}"));
    // The plain object lies exactly on the place and is passed over. West and east have their
    // centres at x = 50 and x = 150, both 50 from the place's centre at 100, so the earlier one
    // wins.
    QCOMPARE(rules.nearest_variant_object(0), 1);
  }

  void the_right_form_lays_the_variant_over_the_record() {
    const SpotDifferenceRules::Object object = SpotDifferenceRules::read_object(
        level("{"
              "'id': 'leaf', 'rect': [10, 20, 30, 40], 'texture': 'leaf.png', 'tint': '#ffd54a', 'z': 3,"
              "'rotation': 15, 'variant': {'texture': 'maple.png', 'flip': true, 'tint': 'no colour'}}"));
    QVERIFY(object.has_variant);
    QCOMPARE(object.left.texture, QString("leaf.png"));
    QCOMPARE(object.left.tint, QColor("#ffd54a"));
    QVERIFY(!object.left.flip);
    // The left form is the bare record; the right one takes the keys the variant names.
    QCOMPARE(object.right.texture, QString("maple.png"));
    QVERIFY(object.right.flip);
    QCOMPARE(object.right.tint, QColor(Qt::white));  // a colour that cannot be read is white
    // Keys the variant does not name stay the record's.
    QCOMPARE(object.right.rect, QRectF(10, 20, 30, 40));
    QCOMPARE(object.right.z, 3);
    QCOMPARE(object.right.rotation, 15.0);
    QVERIFY(object.right.visible);

    const SpotDifferenceRules::Object plain =
        SpotDifferenceRules::read_object(level("{'id': 'a', 'rect': [0, 0, 5, 5], 'texture': 'a.png'}"));
    // Without a variant key the object is unchanged, and a missing tint or visible falls back to
    // white and shown.
    QVERIFY(!plain.has_variant);
    QCOMPARE(plain.left.tint, QColor(Qt::white));
    QVERIFY(plain.left.visible);
  }

  // Russian takes one form for 1 and 21, another for 2 to 4 and a third for 5. The row for 11
  // guards the exception, as it ends in 1 but goes with 5. English has its singular for 1 alone,
  // so 21 is plural there.
  void the_line_of_places_left_takes_the_right_word_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("english");
    QTest::newRow("1") << 1 << "Осталось: 1 отличие"
                       << "1 difference left";
    QTest::newRow("2") << 2 << "Осталось: 2 отличия"
                       << "2 differences left";
    QTest::newRow("4") << 4 << "Осталось: 4 отличия"
                       << "4 differences left";
    QTest::newRow("5") << 5 << "Осталось: 5 отличий"
                       << "5 differences left";
    QTest::newRow("11") << 11 << "Осталось: 11 отличий"
                        << "11 differences left";
    QTest::newRow("21") << 21 << "Осталось: 21 отличие"
                        << "21 differences left";
  }
  void the_line_of_places_left_takes_the_right_word() {
    QFETCH(int, left);
    QFETCH(QString, line);
    QFETCH(QString, english);
    QCOMPARE(SpotDifferenceRules::remaining_line(left), line);
    // Creating the manager switches the language for the static calls that follow, so the Russian
    // line has to be compared first. Each row starts by expecting Russian again, after the manager
    // of the row before is gone.
    LanguageManager in_english(LaunchArgs(QStringList{"zelvory", "--lang=en"}));
    QCOMPARE(SpotDifferenceRules::remaining_line(left), english);
  }

  // The longer side sets the size: 120 x 60 and 120 x 200 share a width and get different rings.
  // The first and last rows sit at the bounds, 106 and 178 for the marker, 180 and 250 for the
  // glow, and the middle one falls between them.
  void rings_keep_their_sizes_between_bounds_data() {
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<double>("marker");
    QTest::addColumn<double>("glow");
    QTest::newRow("a 50-unit place") << QRectF(0, 0, 50, 50) << 106.0 << 180.0;
    QTest::newRow("120 x 60") << QRectF(0, 0, 120, 60) << 144.0 << 210.0;
    QTest::newRow("a 200-unit place") << QRectF(0, 0, 120, 200) << 178.0 << 250.0;
  }
  void rings_keep_their_sizes_between_bounds() {
    QFETCH(QRectF, rect);
    QFETCH(double, marker);
    QFETCH(double, glow);
    QCOMPARE(SpotDifferenceRules::marker_diameter(rect), marker);
    QCOMPARE(SpotDifferenceRules::glow_diameter(rect), glow);
  }

  void the_intro_title_counts_the_places() {
    // The title has one wording for a single place and another for several, and does not name the
    // number.
    QCOMPARE(SpotDifferenceRules::intro_title(1), QString("Найди отличие"));
    QCOMPARE(SpotDifferenceRules::intro_title(3), QString("Найди отличия"));
    LanguageManager in_english(LaunchArgs(QStringList{"zelvory", "--lang=en"}));
    QCOMPARE(SpotDifferenceRules::intro_title(1), QString("Spot the difference"));
    QCOMPARE(SpotDifferenceRules::intro_title(3), QString("Spot the differences"));
  }
};

QTEST_MAIN(TestSpotDifferenceRules)
#include "test_spot_difference_rules.moc"
