#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

class App;
class Screen;

// Everything the app needs to know about one game or free-play screen, named once in the
// game's own folder (`src/games/<id>/<id>_game.cpp`) and registered there:
//
//   static const GameRegistry::Registration registration({
//       .id = "search", .title = QT_TRANSLATE_NOOP("GameInfo", "Кто спрятался?"), ...,
//       .factory = make_screen<SearchScreen>});
//
// The title and subtitle stay in Russian here (they are built before the language is known)
// and are shown through shown_title() / shown_subtitle(), in the language of the moment.
// The catalogue, the screen registry, the navigator's back table, the direct starts of the
// title and the hub and the hub's card order are all read from these descriptors.
struct GameInfo {
  using Factory = std::function<std::unique_ptr<Screen>(App&)>;

  QString id;           // catalogue key ("search"), or the screen's own ("camera", "disco")
  QString title;        // hub card title
  QString subtitle;     // hub card line under the title
  QString data_path;    // packaged level file ("data/levels.json"); empty for free play
  QString scene_path;   // screen name ("scenes/main")
  QString voice_key;    // what the voice service knows the screen by ("main")
  QString direct_start; // `--game=<direct_start>` opens the screen ("search"); empty for none
  QString icon_path;    // round card badge
  QString card_path;    // wide card picture
  QString accent;       // card colour, "#78a94f"
  int hub_card = 0;     // the card's place on the hub from 1; 0 for no card
  bool title_start = false;  // the direct start works from the title screen too
  // The screen answers every key itself (the run steers with the arrows): the keyboard's
  // focus ring stays away from it.
  bool handles_keys = false;
  // A picture for a level's tile on the level select (the coloring book's page as the child
  // painted it); a null picture keeps the tile's number.
  std::function<QImage(App& app, int level)> tile_picture;
  Factory factory;      // builds the screen; empty while the game has no screen yet

  QString shown_title() const { return translated(title); }
  QString shown_subtitle() const { return translated(subtitle); }
  static QString translated(const QString& text) {
    return text.isEmpty() ? text : QCoreApplication::translate("GameInfo", text.toUtf8().constData());
  }
};

template <typename T>
std::unique_ptr<Screen> make_screen(App& app) {
  return std::make_unique<T>(app);
}
