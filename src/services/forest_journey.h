#pragma once

#include <QObject>
#include <QString>

class App;
class Screen;

// Stories, play modes, the learning record and rewards. (Placeholder: records nothing yet.)
class ForestJourney : public QObject {
  Q_OBJECT

 public:
  explicit ForestJourney(App& app) : app(app) {}

  void finished(const QString& game_id, int level) {
    Q_UNUSED(game_id);
    Q_UNUSED(level);
  }
  void begin_round(Screen* screen) { Q_UNUSED(screen); }
  void mistake(QObject* owner) { Q_UNUSED(owner); }
  bool easy() const { return true; }
  bool suggest_harder() const { return false; }

 private:
  App& app;
};
