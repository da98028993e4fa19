#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The screens a child meets, each opened the way a test can: the title, every hub page, the
// level select, intro and play of every game, and the moments worth looking at (a finished
// level, a long task, a crowded level). Tests of the whole app walk them all.
struct ScreenCase {
  QString label;
  QString screen;
  QStringList arguments;
  bool story_step_done = false;  // the journey shows "Продолжить историю ›" over the card
  QStringList presses = {};      // controls pressed, in turn, before the screen is looked at
};

QList<ScreenCase> every_screen_case();

class TestApp;
// Presses a case's controls in turn, letting the screen settle after each; returns the name of
// the first control it did not find, or nothing.
QString press_in_turn(TestApp& app, const QStringList& presses);
