// Routes each picture of the image table to the recipe that draws it.
// Recipes are grouped by what they draw (interface, creatures, objects,
// effects, story); a file with no recipe keeps its first-pass drawing.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "assets/image_table.h"
#include "canvas.h"

using Recipe = std::function<Canvas(const ImageSpec&)>;
using RecipeBook = std::map<std::string, Recipe>;  // by file name, "goblin.bmp"

void AddInterfaceRecipes(RecipeBook& book);
void AddScreenRecipes(RecipeBook& book);
void AddCreatureRecipes(RecipeBook& book);
void AddObjectRecipes(RecipeBook& book);
void AddDungeonRecipes(RecipeBook& book);
void AddEffectRecipes(RecipeBook& book);
void AddStoryRecipes(RecipeBook& book);

// The game's art for a picture; false when it has none yet.
bool DrawArt(const ImageSpec& spec, Canvas& out);
// A single picture's size (from the first-pass size list).
void SingleSize(const ImageSpec& spec, int& width, int& height);
