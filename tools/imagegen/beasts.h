// Creatures that do not walk upright: the floating eye, bats, rat, spider,
// scorpion, fire elemental and slime blob; also the unit shadow and
// Vashek's head. Each draws one step facing left, like the walkers.
#pragma once

#include <functional>

#include "figure.h"
#include "recipes.h"

void Beholder(Figure& f, int step);
void Bat(Figure& f, int step, bool big);
void Rat(Figure& f, int step);
void Spider(Figure& f, int step);
void Scorpion(Figure& f, int step);
void Elemental(Figure& f, int step);
void Blob(Figure& f, int step);

// A creature strip: frames 0 and 2 facing left, 1 and 3 facing right.
Canvas CreatureStrip(const ImageSpec& spec, const std::function<void(Figure&, int step)>& draw);
// The shadow sheet and Vashek's head.
void AddBeastExtras(RecipeBook& book);
