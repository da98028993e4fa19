#pragma once
// The extra mechanics of one host key (the search's modes, the treat game's basket, ...).
// Each key lives in its own file and registers itself with a static Registration; the
// extension builds the one for its host's key when it joins the host and drops it when it
// leaves, taking every control with its layer.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "engine/pointer_event.h"
#include "engine/screen.h"

class ForestActivityExtras;

class ActivityMechanics {
 public:
  using Factory = std::function<std::unique_ptr<ActivityMechanics>(ForestActivityExtras&)>;

  struct Registration {
    Registration(const QString& key, Factory factory) { add(key, std::move(factory)); }
  };
  static void add(const QString& key, Factory factory);
  // The factory for a host key; empty for a key with no mechanics.
  static Factory for_key(const QString& key);

  explicit ActivityMechanics(ForestActivityExtras& owner) : extras(owner) {}
  virtual ~ActivityMechanics() = default;
  ActivityMechanics(const ActivityMechanics&) = delete;
  ActivityMechanics& operator=(const ActivityMechanics&) = delete;

  // Builds the controls in the extension's layer.
  virtual void build() = 0;
  // Every frame after the host's own step, while wants_frames() says so.
  virtual void step(double dt) { (void)dt; }
  virtual bool wants_frames() const { return false; }
  // Touch and mouse input before the controls see it; true when it was used.
  virtual bool pointer(const PointerEvent& event) {
    (void)event;
    return false;
  }
  // The trails ask before the walker moves to path distance `candidate`.
  virtual bool blocks_route(double candidate) {
    (void)candidate;
    return false;
  }
  // What the keys may pick up of the mechanics' own things, and where each may go.
  virtual QList<QGraphicsObject*> drag_items() const { return {}; }
  virtual QList<Screen::DropPlace> drop_places(QGraphicsObject* item) const {
    (void)item;
    return {};
  }
  virtual void family_reunion(const QString& family_id) { (void)family_id; }
  virtual void reveal(QObject* animal_button) { (void)animal_button; }

  template <typename T>
  static Factory make() {
    return [](ForestActivityExtras& owner) { return std::make_unique<T>(owner); };
  }

 protected:
  ForestActivityExtras& extras;
};
