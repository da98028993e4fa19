// Usage: ZELVORY_RESOURCES=REPO search_cover_table [--levels FILE.json] [--json]
// Prints, for every search level as a child meets it (hand-made and generated), how much of
// each animal its covers hide, as a Markdown table; marks shares outside a quarter to three
// quarters with "!" and exits 1 when there is one. --levels measures another level file
// (a draft being tuned); --json prints one object per animal instead of the table.

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "engine/resources.h"
#include "games/level_factory.h"
#include "games/search/search_cover_measure.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (qEnvironmentVariableIsSet("ZELVORY_RESOURCES"))
    Resources::set_root(qEnvironmentVariable("ZELVORY_RESOURCES"));
  const int levels_arg = args.indexOf("--levels");
  const bool json = args.contains("--json");
  QFile file(levels_arg > 0 && levels_arg + 1 < args.size() ? args[levels_arg + 1]
                                                            : Resources::path("data/levels.json"));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot open data/levels.json under %s\n", qPrintable(Resources::path("")));
    return 2;
  }
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  const QJsonArray levels =
      LevelFactory::expand_search(root.value("levels").toArray(), LevelFactory::target_count_of(root));

  int outside = 0;
  double least = 1, most = 0;
  if (!json) std::printf("| level | background | hidden share of each animal |\n|---|---|---|\n");
  for (int k = 0; k < levels.size(); ++k) {
    const QJsonObject level = levels.at(k).toObject();
    QStringList cells;
    for (const SearchCoverMeasure::Share& share : SearchCoverMeasure::measure(level)) {
      const bool bad =
          share.hidden < SearchCoverMeasure::LEAST_HIDDEN || share.hidden > SearchCoverMeasure::MOST_HIDDEN;
      outside += bad;
      least = std::min(least, share.hidden);
      most = std::max(most, share.hidden);
      cells.append(QString("%1 %2%3").arg(share.id).arg(qRound(share.hidden * 100)).arg(bad ? "%!" : "%"));
      if (json) {
        QJsonArray rect;
        for (const QJsonValue& animal : level.value("animals").toArray())
          if (animal.toObject().value("id").toString() == share.id)
            rect = animal.toObject().value("rect").toArray();
        const QJsonObject line{{"level", k + 1}, {"id", share.id}, {"hidden", share.hidden}, {"rect", rect}};
        std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
      }
    }
    if (json) continue;
    const QString background = level.value("background").toString().section('/', -1).section('.', 0, 0);
    std::printf("| %d | %s | %s |\n", k + 1, qPrintable(background), qPrintable(cells.join(", ")));
  }
  if (!json)
    std::printf("\nleast hidden %d %%, most hidden %d %%, outside a quarter to three quarters: %d\n",
                qRound(least * 100), qRound(most * 100), outside);
  return outside > 0 ? 1 : 0;
}
