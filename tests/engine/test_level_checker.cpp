/*
 * Runs small JSON levels through LevelChecker and compares what comes back, together with the
 * warnings written on the way. The table function fills rows of key path, kind, limits, level text
 * and expected result, and QTest calls the matching slot once per row with a single rule. A second
 * test sends a whole array through the static checked_levels, where the level number in the log
 * comes from the place in the array. Expected warnings are registered before the checker runs,
 * since a message has to be announced to QTest before it is written.
 */
#include <QJsonDocument>
#include <QtTest>

#include "engine/level_checker.h"

// A level file's numbers against the stage: what is kept, clamped and dropped, and the one
// log line for each change.
namespace {

using Kind = LevelChecker::Kind;

QJsonObject object_of(const char* json) { return QJsonDocument::fromJson(json).object(); }

// The level number here is one more than the index given to the checker: index 3 is logged as
// level 4.
const QString PREFIX = "Неверное значение в data/x.json, уровень 4, ";

}  // namespace

class TestLevelChecker : public QObject {
  Q_OBJECT
 private slots:
  void each_kind_keeps_clamps_or_drops_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QByteArray>("level");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QStringList>("logged");
    // The kind travels as an int, which QTest can store without registering the enum. Leaving out
    // the last argument means that the row expects no warning.
    const auto row = [](const char* name, const char* key, Kind kind, double low, double high,
                        const char* level, const char* expected, const QStringList& logged = {}) {
      QTest::newRow(name) << QString(key) << int(kind) << low << high << QByteArray(level)
                          << QByteArray(expected) << logged;
    };
    row("a sound point", "at", Kind::Point, 0, 0, R"({"at": [-100, 1000]})", R"({"at": [-100, 1000]})");
    // 2073 is one past 2072, the largest x that a rect's corner is clamped to below. A point out
    // of bounds is removed with its key, not moved to the edge.
    row("a point far off", "at", Kind::Point, 0, 0, R"({"at": [2073, 5]})", "{}",
        {"at: точка (2073, 5) вне сцены, пропущена"});
    row("a point of three", "at", Kind::Point, 0, 0, R"({"at": [1, 2, 3]})", "{}",
        {"at: не точка, пропущена"});
    // Indexes in the log are those of the source list: "x" is still points[2] although points[1]
    // was dropped before it.
    row("points: the far one dropped", "points", Kind::Points, 0, 0,
        R"({"points": [[1, 2], [1e9, 2], "x", [3, 4]]})", R"({"points": [[1, 2], [3, 4]]})",
        {"points[1]: точка (1000000000, 2) вне сцены, пропущена", "points[2]: не точка, пропущена"});
    // The high limit is the number of lists kept here. The bad point goes from inside the first
    // list, and the second list goes because the limit is 1.
    row("lists of points cut to the most", "branches", Kind::PointLists, 0, 1,
        R"({"branches": [[[1, 2], [-500, 2]], [[3, 4]]]})", R"({"branches": [[[1, 2]]]})",
        {"branches[0][1]: точка (-500, 2) вне сцены, пропущена", "branches: 2 списков, взято 1"});
    row("a sound rect", "rect", Kind::Rect, 0, 0, R"({"rect": [10, 20, 30, 40]})",
        R"({"rect": [10, 20, 30, 40]})");
    // A rect is clamped where a point would be dropped: x to 2072, y to -400, width to 1672, and a
    // height of 0 is raised to 1.
    row("a rect far off and too big", "rect", Kind::Rect, 0, 0, R"({"rect": [1e6, -1e6, 1e7, 0]})",
        R"({"rect": [2072, -400, 1672, 1]})",
        {"rect: [1000000, -1000000, 10000000, 0] вне сцены, взято [2072, -400, 1672, 1]"});
    // One side that is not a number drops the whole rect, and the text "3" is not converted.
    row("a rect of texts", "rect", Kind::Rect, 0, 0, R"({"rect": [1, 2, "3", 4]})", "{}",
        {"rect: не прямоугольник, пропущен"});
    row("a number in range", "width", Kind::Number, 48, 200, R"({"width": 99.5})", R"({"width": 99.5})");
    row("a number clamped", "width", Kind::Number, 48, 200, R"({"width": -3})", R"({"width": 48})",
        {"width: -3 вне 48 … 200, взято 48"});
    row("a number that is a text", "width", Kind::Number, 48, 200, R"({"width": "wide"})", "{}",
        {"width: не число, пропущено"});
    // 2.6 becomes 3 without a warning, because rounding inside the range is not a change worth a
    // log line.
    row("a whole number rounded", "rows", Kind::Whole, 1, 4, R"({"rows": 2.6})", R"({"rows": 3})");
    row("a whole number clamped", "rows", Kind::Whole, 1, 4, R"({"rows": 2147483647})", R"({"rows": 4})",
        {"rows: 2147483647 вне 1 … 4, взято 4"});
    row("a list cut", "pairs", Kind::List, 0, 2, R"({"pairs": ["a", "b", "c"]})", R"({"pairs": ["a", "b"]})",
        {"pairs: 3 элементов, взято 2"});
    // The [] steps into the objects of a list. The 7 is no object, so it stays where it is, and
    // the log names the index of the object that was changed.
    row("inside every object of a list", "items[].rect", Kind::Rect, 0, 0,
        R"({"items": [{"rect": [0, 0, 5, 5]}, {"rect": [0, 0, 5, 1e6]}, 7]})",
        R"({"items": [{"rect": [0, 0, 5, 5]}, {"rect": [0, 0, 5, 941]}, 7]})",
        {"items[1].rect: [0, 0, 5, 1000000] вне сцены, взято [0, 0, 5, 941]"});
    row("inside an object", "variant.z", Kind::Whole, -100, 100, R"({"variant": {"z": 1e9}})",
        R"({"variant": {"z": 100}})", {"variant.z: 1000000000 вне -100 … 100, взято 100"});
    row("an absent key is left absent", "width", Kind::Number, 48, 200, R"({"title": "x"})",
        R"({"title": "x"})");
  }
  void each_kind_keeps_clamps_or_drops() {
    QFETCH(QString, key);
    QFETCH(int, kind);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QByteArray, level);
    QFETCH(QByteArray, expected);
    QFETCH(QStringList, logged);
    // ignoreMessage also fails the row when its line never comes, so this checks the wording as
    // well as hiding the output.
    for (const QString& line : logged) QTest::ignoreMessage(QtWarningMsg, qPrintable(PREFIX + line));
    const LevelChecker checker("data/x.json", 3);
    // Both sides are parsed objects, so spaces and key order in the row's text do not matter.
    QCOMPARE(checker.checked(object_of(level), {{key, Kind(kind), low, high}}), object_of(expected));
  }

  void a_long_list_of_points_is_cut_and_other_values_pass_through() {
    QJsonArray many;
    // The remainder keeps x within 0 to 999, so no point is dropped for its place and the count
    // alone shortens the list.
    for (int i = 0; i < LevelChecker::MAX_POINTS + 50; ++i) many.append(QJsonArray{i % 1000, 10});
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QString("Неверное значение в data/x.json, уровень 1, points: "
                                            "%1 точек, взято %2")
                                        .arg(many.size())
                                        .arg(LevelChecker::MAX_POINTS)));
    const QJsonArray levels{QJsonObject{{"points", many}}, QString("not a level")};
    const QJsonArray checked =
        LevelChecker::checked_levels(levels, {{"points", Kind::Points}}, "data/x.json");
    QCOMPARE(checked.size(), 2);
    QCOMPARE(checked.at(0).toObject().value("points").toArray().size(), LevelChecker::MAX_POINTS);
    // An entry that is not an object passes unchanged and keeps its place, so the levels after it
    // would not shift.
    QCOMPARE(checked.at(1), levels.at(1));
  }
};

QTEST_MAIN(TestLevelChecker)
#include "test_level_checker.moc"
