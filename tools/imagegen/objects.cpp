#include "recipes.h"

void AddObjectRecipes(RecipeBook&) {}
