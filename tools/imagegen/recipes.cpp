/*
 * Finds a picture's recipe by its bare file name in a book that is built on the first lookup and
 * then shared. A miss leaves the caller's canvas untouched.
 */
#include "recipes.h"

#include "first_pass.h"

namespace {
const RecipeBook& Book() {
  static const RecipeBook book = [] {
    RecipeBook b;
    AddInterfaceRecipes(b);
    AddScreenRecipes(b);
    AddCreatureRecipes(b);
    AddObjectRecipes(b);
    AddDungeonRecipes(b);
    AddEffectRecipes(b);
    AddStoryRecipes(b);
    return b;
  }();
  return book;
}

std::string FileName(const char* file) {
  std::string name = file;
  // Without a backslash, npos + 1 wraps to 0 and keeps the whole name.
  return name.substr(name.find_last_of('\\') + 1);
}
}  // namespace

bool DrawArt(const ImageSpec& spec, Canvas& out) {
  auto found = Book().find(FileName(spec.file));
  if (found == Book().end()) return false;
  out = found->second(spec);
  return true;
}

void SingleSize(const ImageSpec& spec, int& width, int& height) {
  width = height = 1;
  SinglePictureSize(spec.file, width, height);
}
