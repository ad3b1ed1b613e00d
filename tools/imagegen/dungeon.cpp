#include "recipes.h"

void AddDungeonRecipes(RecipeBook&) {}
