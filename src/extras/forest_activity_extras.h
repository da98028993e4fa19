#pragma once
// The journey's extra mechanics on seven game screens, added without changing their own
// rules. A screen holds it as its child named MechanicsExtension and rebuilds it after every
// level load (the camera once, when it is made). The extension knows its host by the host's
// voice key, builds that key's mechanics (ActivityMechanics) in its own layer
// "ActivityExtras" on the host's stage, and removes the layer when it leaves, so no control
// outlives it. It keeps nothing between rebuilds: the child's choices live in the journey.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>

#include "engine/screen.h"

class ActivityMechanics;
class App;
class ForestJourney;
class StageItem;

class ForestActivityExtras : public QObject, public Screen::DragSource {
  Q_OBJECT
 public:
  static constexpr const char* NAME = "MechanicsExtension";
  static constexpr const char* LAYER_NAME = "ActivityExtras";
  // Above the game's own layers, below the head-up display and the cards.
  static constexpr double LAYER_Z = 450;

  // Makes the extension for every screen that carries one (the app's composition).
  static void install();

  ForestActivityExtras();
  ~ForestActivityExtras() override;

  // Takes `owner` as the host, derives the key and joins the host as its child, which
  // builds the key's mechanics.
  void setup(Screen& owner);

  Screen* host() const { return host_screen.data(); }
  const QString& key() const { return host_key; }
  StageItem* root() const;
  // The mechanics of the host's key (null for a key without any).
  ActivityMechanics* active_mechanics() const { return mechanics.get(); }
  double elapsed() const { return seconds; }
  App& app() const;
  ForestJourney& journey() const;

  // A whole-number choice kept in the journey's accents, read back into 0..count-1.
  int accent_choice(const QString& name, int count) const;
  bool accent_flag(const QString& name) const;
  // Stores a choice, saves the journey and reloads the host's current level, which
  // rebuilds the extension in the new mode; `spoken` (the new mode's name) is said first.
  void switch_accent(const QString& name, const QVariant& value, bool show_intro, const QString& spoken = {});
  // Says `spoken` and, once it is said, reloads the host's current level (after this frame at
  // the earliest: the reload takes this extension and the pressed button away). Presses
  // meanwhile change nothing.
  void reload_after_saying(const QString& spoken, bool show_intro);

  // The mechanics' own things to carry, for the keys (the host asks its children).
  QList<QGraphicsObject*> drag_items() const override;
  QList<Screen::DropPlace> drop_places(QGraphicsObject* item) const override;

  // Called by the hosts by name.
  Q_INVOKABLE void family_reunion(const QString& family_id);
  Q_INVOKABLE void _reveal(QObject* animal_button);
  Q_INVOKABLE bool blocks_route(double candidate);

 private:
  void build();

  QPointer<Screen> host_screen;
  QString host_key;
  QPointer<StageItem> layer;
  std::unique_ptr<ActivityMechanics> mechanics;
  double seconds = 0;
  bool reloading = false;
};
