#include "recipes.h"

void AddStoryRecipes(RecipeBook&) {}
