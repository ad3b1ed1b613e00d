#include "recipes.h"

void AddEffectRecipes(RecipeBook&) {}
