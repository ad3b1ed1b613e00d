#include "recipes.h"

void AddCreatureRecipes(RecipeBook&) {}
