// Draws the composed scenes of the app from the flat emoji set:
//   art_scenes --emoji <folder of flat svgs> --out <repository root> [backgrounds|cards|puzzles|textures|spot|all]...
#include "backgrounds.h"
#include "cards.h"
#include "emoji_library.h"
#include "textures.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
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
    if (groups.isEmpty())
        groups << "all";
    EmojiLibrary library(emoji_folder);
    auto wanted = [&](const char* group) { return groups.contains("all") || groups.contains(group); };
    if (wanted("backgrounds"))
        make_backgrounds(library, root);
    if (wanted("cards"))
        make_cards(library, root);
    if (wanted("textures"))
        make_textures(library, root);
    if (wanted("puzzles"))
        make_puzzles(library, root);
    if (wanted("spot"))
        make_spot_backgrounds(library, root);
    return 0;
}
