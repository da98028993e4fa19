// Usage: art_cutouts [--only TEXT] [--compare] [--catalog OUT.json] RECIPES.json...  (renders the cut-outs)
#include "art_kit.h"
#include "recipe_renderer.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

// A file that cannot be opened and one that holds no JSON object both end as an empty object here,
// after a message on stderr. The caller tells failure by that emptiness, so an empty recipe file
// counts as failed too.
QJsonObject read_json(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
    return {};
  }
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
  if (!doc.isObject()) std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error.errorString()));
  return doc.object();
}

// A one-drawing item may give its drawing at the top level instead of a layer list.
QJsonObject expanded(QJsonObject item) {
  // An explicit layer list wins: the top-level drawing keys are looked at when "layers" is absent.
  // The new layer gets the full 100 by 100 box, so a "box" beside "svg" has no effect.
  if (!item.contains("layers") && item.contains("svg")) {
    QJsonObject layer;
    for (const char* key : {"svg", "recolor", "flip", "tint", "rsvg", "crop", "rot"})
      if (item.contains(key)) layer.insert(key, item.value(key));
    layer.insert("box", QJsonArray{0, 0, 100, 100});
    item.insert("layers", QJsonArray{layer});
  }
  if (item.contains("badge")) {
    // Round badge behind the drawing: the same cream disc and soft ring for every badge.
    const QJsonObject badge = item.value("badge").toObject();
    QJsonArray layers;
    QJsonObject disc{{"shape", "ellipse"},
                     {"box", QJsonArray{0, 0, 100, 100}},
                     {"gradient", QJsonArray{badge.value("top").toString("#fffaf0"),
                                             badge.value("bottom").toString("#f3e6c4")}}};
    // The pen is centred on the outline, so a width of 4 on a box from 3 to 97 covers 1 to 99 and
    // stays within the disc. The fill is given explicitly because a shape without a colour is
    // filled white by default, which would hide the disc.
    QJsonObject ring{{"shape", "ellipse"},
                     {"box", QJsonArray{3, 3, 94, 94}},
                     {"color", "#00000000"},
                     {"ring", badge.value("ring").toString("#9cc37a")},
                     {"ring_width", 4}};
    layers.append(disc);
    layers.append(ring);
    // The item's own layers go last because layers are painted in list order, and the disc would
    // cover them otherwise.
    for (const QJsonValue& v : item.value("layers").toArray()) layers.append(v);
    item.insert("layers", layers);
  }
  return item;
}

void compare_renderers(const QStringList& stems) {
  for (const QString& stem : stems) {
    // A name with a slash is a path inside the repository, not an emoji stem, so emoji_path does
    // not apply to it.
    if (stem.contains('/')) continue;
    const QImage qt = art::render_svg(art::emoji_path(stem), QSize(256, 256));
    // The full crop is spelled out just to reach the last argument, which picks the other
    // renderer.
    const QImage rsvg = art::render_svg(art::emoji_path(stem), QSize(256, 256), QRectF(0, 0, 1, 1), true);
    const double diff = art::mean_difference(qt, rsvg);
    std::printf("%-40s %6.2f%s\n", qPrintable(stem), diff, diff > 2.0 ? "  <- differs" : "");
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  QString only, catalog_out;
  bool compare = false;
  QStringList files;
  for (int i = 0; i < args.size(); ++i) {
    // An option that needs a value but stands last falls through to the file list.
    if (args[i] == "--only" && i + 1 < args.size())
      only = args[++i];
    else if (args[i] == "--catalog" && i + 1 < args.size())
      catalog_out = args[++i];
    else if (args[i] == "--compare")
      compare = true;
    else
      files.append(args[i]);
  }
  int written = 0, failed = 0;
  QStringList stems;
  QJsonArray category_order;
  QJsonObject categories;
  for (const QString& file : files) {
    const QJsonObject recipes = read_json(file);
    // One unreadable recipe file ends the whole run, before the catalog is written; pictures saved
    // from earlier files stay on disk.
    if (recipes.isEmpty()) return 1;
    for (const QJsonValue& c : recipes.value("categories").toArray()) {
      category_order.append(c);
      categories.insert(c.toString(), QJsonArray());
    }
    for (const QJsonValue& value : recipes.value("items").toArray()) {
      const QJsonObject item = expanded(value.toObject());
      const QString out = item.value("out").toString();
      // Catalog entries and drawing names are gathered before the filter below, so a run with
      // --only still writes a complete catalog.
      if (item.contains("catalog")) {
        QJsonObject entry = item.value("catalog").toObject();
        const QString category = entry.take("category").toString();
        entry.insert("path", out);
        // The array is a copy, so it has to be put back under its category after the entry is
        // added.
        QJsonArray list = categories.value(category).toArray();
        list.append(entry);
        categories.insert(category, list);
      }
      for (const QString& stem : art::drawings_of(item))
        if (!stems.contains(stem)) stems.append(stem);
      if (compare || (!only.isEmpty() && !out.contains(only))) continue;
      // Items are rendered and saved one by one in recipe order, so a later item can load an
      // earlier item's saved picture as an "image" layer.
      const QImage image = art::render_recipe(item);
      if (art::save_png(image, art::repo_root() + "/" + out))
        ++written;
      else
        ++failed;
    }
  }
  if (compare) {
    compare_renderers(stems);
    return 0;
  }
  if (!catalog_out.isEmpty()) {
    // Categories keep the order the recipes list them in; Qt's object would sort them.
    QByteArray text = "{\n  \"categories\": {\n";
    // The walk follows category_order, so an entry appears in the catalog when its category is
    // named in a recipe's "categories" list.
    for (int i = 0; i < category_order.size(); ++i) {
      const QString name = category_order[i].toString();
      text += "    \"" + name.toUtf8() + "\": [\n";
      const QJsonArray list = categories.value(name).toArray();
      for (int j = 0; j < list.size(); ++j) {
        text += "      " + QJsonDocument(list[j].toObject()).toJson(QJsonDocument::Compact) +
                (j + 1 < list.size() ? "," : "") + "\n";
      }
      text += QByteArray("    ]") + (i + 1 < category_order.size() ? "," : "") + "\n";
    }
    text += "  }\n}\n";
    QFile out(art::repo_root() + "/" + catalog_out);
    // Comparing the byte count catches a write that stopped part way.
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(catalog_out));
      return 1;
    }
  }
  std::printf("%d pictures written, %d failed\n", written, failed);
  return failed ? 1 : 0;
}
