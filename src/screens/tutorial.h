// The tutorial: a screen of its own started from the title, eight pages of
// explanation and practice on the small clearing of map 2 (open the chest,
// strike the monsters, leave by an edge arrow), with reduced rules: no hero,
// no status bar, monsters that wander but never strike back. Nothing of it
// survives into the next game.
#pragma once

#include <string>

// Runs the tutorial until Escape and returns to the title's loop.
void Tutorial();
// The hint line under the panel of a page, in the current language.
std::string TutorialHint(int page);
