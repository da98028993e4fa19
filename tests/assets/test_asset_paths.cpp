// Every picture the screens name must be packaged and readable; every game that has a
// screen ships its level file; the animal catalogue must keep the sizes the level generator
// can use.
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSvgRenderer>
#include <QtTest>

#include "engine/game_registry.h"

namespace {

// An unset or empty ZELVORY_RESOURCES falls back to the source tree compiled into the test, so the
// same checks can run on a packaged copy by pointing the variable at its root.
QString resource_root() {
  const QString env = qEnvironmentVariable("ZELVORY_RESOURCES");
  return env.isEmpty() ? QStringLiteral(ZELVORY_SOURCE_DIR) : env;
}

// Puts exactly one slash after the root. The places that turn a found file back into a relative
// path cut off the root's length plus one and depend on this.
QString resource(const QString& relative) { return resource_root() + "/" + relative; }

// Pictures with transparency that the screens place over a background.
const QStringList CUTOUTS = {
    "assets/animal_library/mammals/fox.png",
    "assets/animal_library/mammals/beaver.png",
    "assets/animal_library/mammals/rabbit.png",
    "assets/animal_library/mammals/hedgehog.png",
    "assets/animal_library/mammals/squirrel.png",
    "assets/animal_library/birds/owl.png",
    "assets/animal_library/small_creatures/blue-butterfly.png",
    "assets/hub_cards/search.png",
    "assets/hub_cards/mother-baby.png",
    "assets/hub_cards/memory.png",
    "assets/hub_cards/treat.png",
    "assets/hub_cards/spot-difference.png",
    "assets/branding/tinkuli-logo-soft-leaves-transparent.png",
    "assets/coloring/rabbit.png",
    "assets/meadow/paper-bridge-v1.png",
    "assets/meadow/paper-cottage-v1.png",
    "assets/meadow/paper-apple-v1.png",
    "assets/library/trees/hollow-stump.png",
    "assets/library/shrubs/flowering-shrub.png",
    "assets/library/plants/wildflower-patch.png",
    "assets/library/water/orange-fish.png",
    "assets/library/water/blue-fish.png",
    "assets/library/water/red-fish.png",
    "assets/library/water/striped-fish.png",
    "assets/detail_library/flowers/white-daisies.png",
    "assets/detail_library/forest_floor/single-maple-leaf.png",
    "assets/food/apples.png",
    "assets/food/carrots.png",
};

// Composed pictures that cover their frame (the hub cards' come from the descriptors).
const QStringList SCENES = {
    "minigames/forest_runner/assets/textures/GrassPaper.png",
    "minigames/forest_runner/assets/textures/TrailSoil.png",
    "minigames/forest_runner/assets/textures/PathPaper.png",
    "minigames/forest_runner/assets/textures/ForestBackdrop.png",
};

// Bare names, without folder or extension: camera_masks_are_drawable_svgs_data builds the path of
// each. A mask is checked only once its name stands here.
const QStringList MASKS = {"cat_ears", "bunny_ears",   "devil_horns", "rainbow_glasses",
                           "crown",    "flower_crown", "wizard_hat",  "pirate_hat",
                           "halo",     "clown_nose",   "moustache",   "superhero"};

// Folders of cut-outs that level files pick from.
const QStringList CUTOUT_FOLDERS = {"assets/animal_library", "assets/families",     "assets/food",
                                    "assets/search_covers",  "assets/spot_objects", "assets/library",
                                    "assets/detail_library", "assets/meadow"};

// One entry of the animal catalogue. The category is the key its list stands under, the rest comes
// from the entry itself; a missing field becomes an empty string, which the tests then reject.
struct Character {
  QString category, id, name, colour, path;
};

// Writes the error only when it gives up, so callers look at whether the list is empty and use the
// error as the message.
QList<Character> read_catalogue(QString* error) {
  QFile file(resource("data/animal_catalog.json"));
  if (!file.open(QIODevice::ReadOnly)) {
    *error = "data/animal_catalog.json cannot be opened";
    return {};
  }
  // Broken JSON gives a null document here, so it ends in the "categories" message below rather
  // than in one of its own.
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
  const QJsonObject categories = doc.object().value("categories").toObject();
  if (categories.isEmpty()) {
    *error = "data/animal_catalog.json has no \"categories\" object";
    return {};
  }
  QList<Character> list;
  // QJsonObject keeps its keys sorted, so the characters come out by category name and then in the
  // order of each list.
  for (auto it = categories.begin(); it != categories.end(); ++it)
    for (const QJsonValue& v : it.value().toArray()) {
      const QJsonObject o = v.toObject();
      list.append({it.key(), o.value("id").toString(), o.value("name_ru").toString(),
                   o.value("color_ru").toString(), o.value("path").toString()});
    }
  return list;
}

// Games whose screen exists. Their level files must ship; games still being written are
// left out until their screen is registered.
QList<const GameInfo*> games_with_screens() {
  // The list holds addresses of the registry's own entries, not copies, so it relies on those
  // entries staying in place after the loop.
  QList<const GameInfo*> games;
  for (const GameInfo& info : GameRegistry::all())
    if (!info.data_path.isEmpty() && info.factory) games << &info;
  return games;
}

// Callers pass an empty error and test it afterwards: it stays empty on success. A missing file
// and a file that is not an object both set it and give back an empty object.
QJsonObject read_object(const QString& path, QString* error) {
  QFile file(resource(path));
  if (!file.open(QIODevice::ReadOnly)) {
    *error = path + " is missing";
    return {};
  }
  QJsonParseError parse;
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parse);
  // Valid JSON with an array at the top is refused too; the parser's own text then says that no
  // error occurred.
  if (!doc.isObject()) *error = path + " is not a JSON object: " + parse.errorString();
  return doc.object();
}

// Every packaged path a level file names, with the key it stands under.
void collect_paths(const QJsonValue& value, const QString& key, QList<QPair<QString, QString>>* out) {
  if (value.isObject()) {
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) collect_paths(it.value(), it.key(), out);
  } else if (value.isArray()) {
    // Items take the key of their list: {"background": ["assets/a.png"]} yields the pair
    // background and assets/a.png, just as a single string would.
    for (const QJsonValue& item : value.toArray()) collect_paths(item, key, out);
  } else if (value.isString()) {
    const QString text = value.toString();
    // The prefix alone tells a path from other text. Both prefixes are relative to the resource
    // root, so a collected path can go straight to resource().
    if (text.startsWith("assets/") || text.startsWith("minigames/")) out->append({key, text});
  }
}

// Repeats are kept, since many levels may name one picture; callers drop them. A level file that
// cannot be read adds no paths here, and its error is left to
// every_game_with_a_screen_ships_its_level_file.
QList<QPair<QString, QString>> level_file_paths() {
  QList<QPair<QString, QString>> paths;
  for (const GameInfo* game : games_with_screens()) {
    QString error;
    const QJsonObject levels = read_object(game->data_path, &error);
    collect_paths(levels, QString(), &paths);
  }
  return paths;
}

// The stage backgrounds: every packaged one, and those the level files name. A game's own
// pictures that its level file calls a background live in the game's folder and are only
// checked for being packaged here (spot the difference draws its backgrounds inside its
// 778 x 660 pictures, not behind the window; its level test checks their size).
const QString STAGE_BACKGROUNDS = QStringLiteral("assets/backgrounds/");

// Joins two sources, so a background that a level names but nobody packaged still gets a row and
// fails, and one that is packaged but unnamed is checked as well.
QStringList backgrounds() {
  QSet<QString> found;
  for (const auto& [key, path] : level_file_paths())
    if (key == "background" && path.startsWith(STAGE_BACKGROUNDS)) found.insert(path);
  // Without the Subdirectories flag only files directly in the folder are found.
  QDirIterator it(resource(STAGE_BACKGROUNDS), {"*.png"}, QDir::Files);
  while (it.hasNext()) found.insert(it.next().mid(resource_root().size() + 1));
  // A QSet has no dependable order; sorting keeps the test rows in the same order from run to run.
  QStringList list(found.begin(), found.end());
  list.sort();
  return list;
}

// Needs an image that is not null, so callers check that first: a null one would put the corners
// at -1. Alpha up to 8 of 255 still counts as clear, so 8 passes and 9 fails. A picture without an
// alpha channel reads as 255 and fails.
bool corners_transparent(const QImage& image) {
  const int w = image.width() - 1, h = image.height() - 1;
  for (const QPoint p : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
    if (qAlpha(image.pixel(p)) > 8) return false;
  return true;
}

// Lowest row that is mostly opaque somewhere: where the figure stands.
int standing_row(const QImage& image) {
  // Searches from the bottom up, so the first pixel found gives the answer. Alpha must be above
  // 200, which passes over a faint shadow under the feet.
  for (int y = image.height() - 1; y >= 0; --y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 200) return y;
  // No pixel was solid enough. The caller's ratio then turns negative and falls outside its range,
  // so the test fails.
  return -1;
}

}  // namespace

// Qt Test runs a slot whose name ends in _data first and then calls its partner once for each row,
// so every picture passes or fails under its own row name.
class TestAssetPaths : public QObject {
  Q_OBJECT

 private slots:
  void every_catalogue_animal_has_a_readable_cutout_data() {
    QTest::addColumn<QString>("path");
    QString error;
    const QList<Character> list = read_catalogue(&error);
    // An unreadable catalogue must not pass for lack of rows. This row hands the JSON file over as
    // a picture; it cannot load as one, so the test fails and names the file.
    if (list.isEmpty()) QTest::newRow("catalogue") << QString("data/animal_catalog.json");
    for (const Character& c : list) QTest::newRow(qPrintable(c.id)) << c.path;
  }
  void every_catalogue_animal_has_a_readable_cutout() {
    QFETCH(QString, path);
    QVERIFY2(!path.isEmpty(), "a character has no picture path");
    const QImage image(resource(path));
    QVERIFY2(!image.isNull(), qPrintable(path + " is missing or unreadable"));
    // Both this and the size check read pixels or dimensions, so they come after the null check.
    QVERIFY2(image.hasAlphaChannel() && corners_transparent(image),
             qPrintable(path + " would show a box around the animal"));
    // The longer side counts: 600 x 300 passes, 500 x 500 does not.
    QVERIFY2(std::max(image.width(), image.height()) >= 512, qPrintable(path + " is too small"));
  }

  // Cards, captions and the voice name every animal: two that share a name (three fish all
  // called "Рыбка") cannot be told apart by a child who listens.
  void every_catalogue_animal_has_a_name_of_its_own() {
    QString error;
    const QList<Character> list = read_catalogue(&error);
    QVERIFY2(!list.isEmpty(), qPrintable(error));
    // From the lower-cased name to the id that took it first, so a clash can name both animals.
    // Names that differ only in case count as the same.
    QHash<QString, QString> owner;
    for (const Character& c : list) {
      QVERIFY2(!c.name.isEmpty(), qPrintable(c.id + " has no name"));
      const QString key = c.name.toLower();
      QVERIFY2(!owner.contains(key), qPrintable(c.id + " and " + owner.value(key) + " are both " + c.name));
      owner.insert(key, c.id);
    }
  }

  void catalogue_sizes_give_finishable_search_levels() {
    QString error;
    const QList<Character> list = read_catalogue(&error);
    QVERIFY2(!list.isEmpty(), qPrintable(error));
    QSet<QString> ids, non_aquatic_ids;
    bool has_aquatic = false;
    for (const Character& c : list) {
      QVERIFY2(!c.id.isEmpty() && !c.name.isEmpty() && !c.colour.isEmpty(),
               qPrintable("incomplete character " + c.id + " in " + c.category));
      // The set spans all categories, so an id may not come back in another category either.
      QVERIFY2(!ids.contains(c.id), qPrintable("character id twice: " + c.id));
      ids.insert(c.id);
      // Aquatic animals stay out of the count n below, yet they do count towards the 24 of the
      // memory game.
      if (c.category == "aquatic")
        has_aquatic = true;
      else
        non_aquatic_ids.insert(c.id);
    }
    QVERIFY(has_aquatic);
    QVERIFY2(list.size() >= 24, "the memory game needs at least 24 characters");
    const int n = int(non_aquatic_ids.size());
    // The search levels pick character (7i + 11s) mod n: below 8, or at a multiple of 11
    // up to 77, one level shows the same animal twice and cannot be finished.
    QVERIFY2(n >= 8, qPrintable(QString("only %1 characters for the search game").arg(n)));
    // With n = 22, s = 0 and s = 2 give 7i and 7i + 22, the same animal. With n = 77 that takes
    // values of s that are 7 apart, and with n = 88 they must be 8 apart, so larger multiples of
    // 11 are allowed. If 11 does not divide n, a repeat needs values n apart.
    QVERIFY2(n > 77 || n % 11 != 0,
             qPrintable(QString("%1 search characters repeat an animal in a level").arg(n)));
    // These ids must exist outside the aquatic category: moving one of them there fails this check
    // even though the id is still in the catalogue.
    for (const char* id : {"owl", "frog", "duck", "wolf", "cuckoo"})
      QVERIFY2(non_aquatic_ids.contains(id), qPrintable(QString("%1 missing outside aquatic").arg(id)));
  }

  void every_game_with_a_screen_ships_its_level_file_data() {
    QTest::addColumn<QString>("path");
    const QList<const GameInfo*> games = games_with_screens();
    // The empty path makes the test fail at its first check, so a registry without games is
    // reported instead of leaving nothing to run.
    if (games.isEmpty()) QTest::newRow("no game registered a screen") << QString();
    for (const GameInfo* game : games) QTest::newRow(qPrintable(game->id)) << game->data_path;
  }
  void every_game_with_a_screen_ships_its_level_file() {
    // Without it the game counts no levels: its hub card does nothing and no result is kept.
    QFETCH(QString, path);
    QVERIFY2(!path.isEmpty(), "the game descriptors were not linked into this test");
    QString error;
    const QJsonObject object = read_object(path, &error);
    // Covers both a missing file and one that is not a JSON object; the text comes from
    // read_object.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(!object.value("levels").toArray().isEmpty(), qPrintable(path + " lists no \"levels\""));
    // The key is optional, but when present it must be a number of at least 1. A number written as
    // a string reads as 0 and fails.
    if (object.contains("target_level_count"))
      QVERIFY2(object.value("target_level_count").toInt() >= 1,
               qPrintable(path + " grows to no level at all"));
  }

  void pictures_the_level_files_name_are_packaged_data() {
    QTest::addColumn<QString>("path");
    QSet<QString> seen;
    // One row for each path, however many levels use it. The row name shows the key under which
    // the path was met first.
    for (const auto& [key, path] : level_file_paths())
      if (!seen.contains(path)) {
        seen.insert(path);
        QTest::newRow(qPrintable(key + ": " + path)) << path;
      }
  }
  void pictures_the_level_files_name_are_packaged() {
    QFETCH(QString, path);
    // Drawings are tried with the SVG renderer itself, and the early return keeps them away from
    // the QImage check meant for bitmaps.
    if (path.endsWith(".svg")) {
      QVERIFY2(QSvgRenderer(resource(path)).isValid(), qPrintable(path + " is missing or cannot be drawn"));
      return;
    }
    QVERIFY2(!QImage(resource(path)).isNull(), qPrintable(path + " is missing or unreadable"));
  }

  void named_pictures_exist_and_read_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("cutout");
    for (const QString& p : CUTOUTS) QTest::newRow(qPrintable(p)) << p << true;
    // The false marks pictures that may fill their frame: they only have to load. The backgrounds
    // among them get their size check in backgrounds_are_opaque_and_full_size.
    for (const QString& p : backgrounds() + SCENES) QTest::newRow(qPrintable(p)) << p << false;
    // What every hub card shows, whether or not its game is playable yet.
    for (const GameInfo* card : GameRegistry::hub_cards())
      for (const QString& p : {card->card_path, card->icon_path})
        if (!p.isEmpty()) QTest::newRow(qPrintable(card->id + ": " + p)) << p << false;
  }
  void named_pictures_exist_and_read() {
    QFETCH(QString, path);
    QFETCH(bool, cutout);
    const QImage image(resource(path));
    QVERIFY2(!image.isNull(), qPrintable(path + " is missing or unreadable"));
    // Corners and size matter for cut-outs only; a scene has opaque corners by design and would
    // fail here.
    if (cutout) {
      QVERIFY2(corners_transparent(image), qPrintable(path + " is not a cut-out"));
      QVERIFY2(std::max(image.width(), image.height()) >= 512, qPrintable(path + " is too small"));
    }
  }

  void backgrounds_are_opaque_and_full_size_data() {
    QTest::addColumn<QString>("path");
    for (const QString& p : backgrounds()) QTest::newRow(qPrintable(p)) << p;
  }
  void backgrounds_are_opaque_and_full_size() {
    QFETCH(QString, path);
    const QImage image(resource(path));
    QVERIFY2(!image.isNull(), qPrintable(path + " is missing or unreadable"));
    // The size must match exactly. This also comes before the pixel check because (1280, 720) is
    // the centre only of a picture this size.
    QCOMPARE(image.size(), QSize(2560, 1440));
    // Passes when at least one corner has alpha above 8 and the centre pixel is fully opaque.
    QVERIFY2(!corners_transparent(image) && qAlpha(image.pixel(1280, 720)) == 255,
             qPrintable(path + " lets the window show through"));
  }

  void camera_masks_are_drawable_svgs_data() {
    QTest::addColumn<QString>("path");
    for (const QString& m : MASKS)
      QTest::newRow(qPrintable(m)) << QString("assets/magic_camera/masks/%1.svg").arg(m);
  }
  void camera_masks_are_drawable_svgs() {
    QFETCH(QString, path);
    // Asked separately from the renderer so that the message tells a missing mask from one that is
    // there but cannot be drawn.
    QVERIFY2(QFile::exists(resource(path)), qPrintable(path + " is missing"));
    QSvgRenderer renderer(resource(path));
    QVERIFY2(renderer.isValid(), qPrintable(path + " cannot be drawn"));
  }

  void packaged_cutouts_are_transparent_and_sharp_data() {
    QTest::addColumn<QString>("path");
    for (const QString& folder : CUTOUT_FOLDERS) {
      // Walks the folders at every depth, so a PNG added to one of them is tested without any
      // change to this file.
      QDirIterator it(resource(folder), {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
      while (it.hasNext()) {
        const QString file = it.next();
        // Drops the root and its slash: with the root /r, /r/assets/food/apples.png becomes
        // assets/food/apples.png.
        const QString relative = file.mid(resource_root().size() + 1);
        QTest::newRow(qPrintable(relative)) << relative;
      }
    }
  }
  void packaged_cutouts_are_transparent_and_sharp() {
    QFETCH(QString, path);
    const QImage image(resource(path));
    QVERIFY2(!image.isNull(), qPrintable(path + " is unreadable"));
    QVERIFY2(corners_transparent(image), qPrintable(path + " would show a box on the stage"));
    const int long_side = std::max(image.width(), image.height());
    // Both ends are allowed: 512 and 1400 pass, 511 and 1401 fail. The upper limit holds only for
    // pictures in CUTOUT_FOLDERS; cut-outs elsewhere, such as the hub cards, have just the lower
    // one.
    QVERIFY2(long_side >= 512 && long_side <= 1400, qPrintable(path + " has an odd size"));
  }

  void trail_rabbit_stands_near_the_line_its_screen_expects() {
    // The trails place the rabbit's feet at about 82 % of its picture's height.
    const QImage image(resource("assets/animal_library/mammals/rabbit.png"));
    QVERIFY(!image.isNull());
    // The cast keeps this from being a whole-number division, which would give 0. Row 840 of a
    // picture 1024 high gives 0.82, the middle of the accepted range.
    const double feet = double(standing_row(image)) / image.height();
    QVERIFY2(feet > 0.76 && feet < 0.88, qPrintable(QString("feet at %1 of the height").arg(feet)));
  }
};

// A core application without a GUI is enough because pictures are read as QImage; a QPixmap in
// these tests would need a GUI application.
QTEST_GUILESS_MAIN(TestAssetPaths)
#include "test_asset_paths.moc"
