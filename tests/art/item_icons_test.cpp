// The built item and key sheets as the player sees them: every item of its
// own name has an icon of its own, told apart by more than a tint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/image_table.h"
#include "items/item_ids.h"
#include "platform/pixmap.h"
#include "support/real_items_test_base.h"

namespace {

// Two icons read as different when at least this many pixels differ by
// more than a faint tint in some channel.
constexpr int kFewestDifferentPixels = 60;
constexpr int kChannelStep = 24;

struct Sheet {
  const ImageSpec& spec;
  PixelMap map;
};

Sheet LoadSheet(ImageId id) {
  Sheet sheet{imageTable[id], {}};
  std::string file = sheet.spec.file, error;
  file[file.find('\\')] = '/';
  EXPECT_TRUE(LoadPixelMap(std::string(BRENMOOR_GAME_DIR) + "/" + file, sheet.map, error)) << error;
  return sheet;
}

std::vector<uint32_t> Icon(const Sheet& sheet, int frame) {
  const int size = sheet.spec.frameWidth, columns = sheet.map.width / size;
  const int x0 = frame % columns * size, y0 = frame / columns * size;
  std::vector<uint32_t> out;
  for (int y = 0; y < size; y++)
    for (int x = 0; x < size; x++) out.push_back(sheet.map.pixels[static_cast<size_t>(y0 + y) * sheet.map.width + x0 + x]);
  return out;
}

int DifferentPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int count = 0;
  for (size_t i = 0; i < a.size(); i++) {
    bool differs = false;
    for (int shift : {16, 8, 0}) differs |= std::abs(int(a[i] >> shift & 255) - int(b[i] >> shift & 255)) > kChannelStep;
    count += differs;
  }
  return count;
}

// How much of the icon is drawn: its bounding box and its filled pixels.
struct Extent {
  int width = 0, height = 0, area = 0;
};

Extent ExtentOf(const std::vector<uint32_t>& icon, int size) {
  int left = size, right = -1, top = size, bottom = -1, area = 0;
  for (int y = 0; y < size; y++)
    for (int x = 0; x < size; x++) {
      if (icon[static_cast<size_t>(y * size + x)] == 0xFF00FF) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      area++;
    }
  return {right - left + 1, bottom - top + 1, area};
}

class ItemIconsTest : public RealItemsTest {
 protected:
  const tItem& Named(const std::string& name) {
    for (const auto& item : world.itemDefs.items)
      if (item->nameEng == name) return *item;
    ADD_FAILURE() << "no item named " << name;
    return *world.itemDefs.items.front();
  }
  std::vector<uint32_t> IconOf(const tItem& item) {
    return Icon(IsKey(item.id) ? keys : items, item.iconFrame);
  }
  Sheet items = LoadSheet(imgItens), keys = LoadSheet(imgChaves);
};

TEST_F(ItemIconsTest, ItemsOfDifferentNamesHaveIconsOfTheirOwn) {
  std::vector<const tItem*> all;
  for (const auto& item : world.itemDefs.items) all.push_back(item.get());
  int alike = 0;
  for (size_t a = 0; a < all.size(); a++)
    for (size_t b = a + 1; b < all.size(); b++) {
      if (all[a]->nameEng == all[b]->nameEng) continue;
      const int different = DifferentPixels(IconOf(*all[a]), IconOf(*all[b]));
      if (different >= kFewestDifferentPixels) continue;
      alike++;
      ADD_FAILURE() << all[a]->nameEng << " and " << all[b]->nameEng << " differ in " << different << " pixels";
    }
  EXPECT_EQ(alike, 0) << "pairs of items whose icons look alike";
}

// Pieces worn in one slot are told apart by their outline alone: a player
// who sees only the dark shape of two swords, two helms or two rings still
// sees two things. Potions, gems and keys keep one shape by design, their
// colour being what they mean.
constexpr int kFewestSilhouettePixels = 40;

int SilhouettePixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int count = 0;
  for (size_t i = 0; i < a.size(); i++) count += (a[i] == 0xFF00FF) != (b[i] == 0xFF00FF);
  return count;
}

TEST_F(ItemIconsTest, WornPiecesOfOneSlotDifferInOutline) {
  std::vector<const tItem*> worn;
  for (const auto& item : world.itemDefs.items)
    if (item->category == 2) worn.push_back(item.get());
  int alike = 0;
  for (size_t a = 0; a < worn.size(); a++)
    for (size_t b = a + 1; b < worn.size(); b++) {
      if (worn[a]->equipSlot != worn[b]->equipSlot || worn[a]->nameEng == worn[b]->nameEng) continue;
      const int different = SilhouettePixels(IconOf(*worn[a]), IconOf(*worn[b]));
      if (different >= kFewestSilhouettePixels) continue;
      alike++;
      ADD_FAILURE() << worn[a]->nameEng << " and " << worn[b]->nameEng << " differ in the outline of " << different << " pixels";
    }
  EXPECT_EQ(alike, 0) << "pairs of worn pieces of one slot with outlines alike";
}

// Within a family the stronger piece shows it in its shape: longer, taller,
// closed or pointed, not only in another metal.
enum class Grows { longer, taller, fuller, pointed };

// The drawn width of the icon's lowest rows against its widest row: a
// pointed shield ends in a few pixels.
bool EndsInAPoint(const std::vector<uint32_t>& icon, int size) {
  std::vector<int> widths;
  for (int y = 0; y < size; y++) {
    int width = 0;
    for (int x = 0; x < size; x++) width += icon[static_cast<size_t>(y * size + x)] != 0xFF00FF;
    if (width > 0) widths.push_back(width);
  }
  return !widths.empty() && widths[widths.size() - 3] * 4 < *std::max_element(widths.begin(), widths.end());
}

TEST_F(ItemIconsTest, StrongerPiecesOfAFamilyTakeAnotherShape) {
  struct Case {
    const char *lesser, *greater;
    Grows grows;
  };
  const Case cases[] = {
      {"Iron Dagger", "Iron Short Sword", Grows::longer},      {"Iron Short Sword", "Iron Greatsword", Grows::longer},
      {"Iron Sword", "Steel Long Sword", Grows::longer},       {"Steel Long Sword", "Steel Greatsword", Grows::longer},
      {"Iron Hand Axe", "Iron Great Axe", Grows::longer},      {"Short Bow", "Long Bow", Grows::longer},
      {"Wooden Buckler", "Iron Round Shield", Grows::longer},  {"Iron Round Shield", "Steel Tower Shield", Grows::taller},
      {"Iron Heater Shield", "Steel Kite Shield", Grows::taller}, {"Iron Round Shield", "Steel Kite Shield", Grows::pointed},
      {"Iron Helm", "Iron Great Helm", Grows::fuller},         {"Leather Cap", "Iron Helm", Grows::taller},
      {"Worn Shoes", "Leather Boots", Grows::taller},          {"Steel Breastplate", "Steel Plate Armour", Grows::fuller},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lesser) + " against " + c.greater);
    const std::vector<uint32_t> lesserIcon = IconOf(Named(c.lesser)), greaterIcon = IconOf(Named(c.greater));
    const Extent lesser = ExtentOf(lesserIcon, 48), greater = ExtentOf(greaterIcon, 48);
    switch (c.grows) {
      case Grows::longer:
        EXPECT_GE(std::max(greater.width, greater.height), std::max(lesser.width, lesser.height) + 4);
        break;
      case Grows::taller:
        EXPECT_GE(greater.height, lesser.height + 4);
        break;
      case Grows::fuller:
        EXPECT_GE(greater.area, lesser.area * 11 / 10);
        break;
      case Grows::pointed:
        EXPECT_FALSE(EndsInAPoint(lesserIcon, 48));
        EXPECT_TRUE(EndsInAPoint(greaterIcon, 48));
        break;
    }
  }
}

}  // namespace
