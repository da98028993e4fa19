// Draws the composed scenes of the app from the flat emoji set:
//   art_scenes --emoji <folder of flat svgs> --out <repository root>
//   [backgrounds|cards|puzzles|textures|spot|all]...
// Small review copies (the backgrounds with the search game's hiding places marked) go to /tmp/art-scenes.
#include "backgrounds.h"
#include "cards.h"
#include "emoji_library.h"
#include "puzzles.h"
#include "textures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // A review grid of existing pictures: art_scenes --sheet out.png columns cell_width a.png b.png ...
  if (argc > 4 && QString(argv[1]) == "--sheet") {
    const int columns = QString(argv[3]).toInt(), cell = QString(argv[4]).toInt();
    std::vector<QImage> images;
    int cell_h = 0;
    for (int i = 5; i < argc; ++i) {
      images.push_back(QImage(argv[i]).scaledToWidth(cell, Qt::SmoothTransformation));
      cell_h = std::max(cell_h, images.back().height());
    }
    const int rows = (int(images.size()) + columns - 1) / columns;
    QImage sheet(columns * (cell + 8), rows * (cell_h + 8), QImage::Format_RGB32);
    sheet.fill(QColor("#404040"));
    QPainter p(&sheet);
    for (size_t i = 0; i < images.size(); ++i)
      p.drawImage(int(i % columns) * (cell + 8) + 4, int(i / columns) * (cell_h + 8) + 4, images[i]);
    p.end();
    return sheet.save(argv[2]) ? 0 : 1;
  }
  QString emoji_folder, root;
  QStringList groups;
  const QStringList args = app.arguments().mid(1);
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == "--emoji" && i + 1 < args.size())
      emoji_folder = args[++i];
    else if (args[i] == "--out" && i + 1 < args.size())
      root = args[++i];
    else
      groups << args[i];
  }
  if (emoji_folder.isEmpty() || root.isEmpty()) {
    std::fprintf(stderr, "usage: art_scenes --emoji <flat svg folder> --out <repo root> [group...]\n");
    return 2;
  }
  if (groups.isEmpty()) groups << "all";
  EmojiLibrary library(emoji_folder);
  auto wanted = [&](const char* group) { return groups.contains("all") || groups.contains(group); };
  if (wanted("backgrounds")) make_backgrounds(library, root);
  if (wanted("cards")) make_cards(library, root);
  if (wanted("textures")) make_textures(library, root);
  if (wanted("puzzles")) make_puzzles(library, root);
  if (wanted("spot")) make_spot_backgrounds(library, root);
  return 0;
}
