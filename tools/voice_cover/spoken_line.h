#pragma once

#include <QString>

// One text the app can hand to the voice: the part of the app it belongs to ("memory",
// "kit"), where it was found ("data/levels.json: spoken_task", "games/memory/memory_rules.cpp:130")
// and the text as written there.
struct SpokenLine {
  QString group;
  QString source;
  QString text;
};
