/*
 * Paints one sample room once per art area and arranges the results as a labelled grid. AreaSheet
 * changes only the area name on a copy of the room, has PaintBackground draw it at full size, and
 * CopyHalf shrinks that picture into its panel.
 */
#include "area_sheet.h"

#include "background.h"
#include "palette.h"

namespace {

// CopyHalf reads kRoomColumns * 48 by kRoomRows * 48 source pixels, so 48 must equal the kTile
// that PaintBackground uses.
constexpr int kPanelWidth = kRoomColumns * 48 / 2, kPanelHeight = kRoomRows * 48 / 2;
constexpr int kLabel = 18, kGap = 6, kPerRow = 4;

// Each pixel of the half-size panel is the mean of four.
void CopyHalf(const Canvas& from, Canvas& to, int left, int top) {
  for (int y = 0; y < kPanelHeight; y++)
    for (int x = 0; x < kPanelWidth; x++) {
      // Four channel values can add up to 1020, too much for a byte, so the sums are ints.
      int r = 0, g = 0, b = 0;
      for (int dy = 0; dy < 2; dy++)
        for (int dx = 0; dx < 2; dx++) {
          const Rgb& p = from.pixels[static_cast<size_t>(2 * y + dy) * from.width + 2 * x + dx];
          r += p.r, g += p.g, b += p.b;
        }
      to.Put(left + x, top + y, Rgb{static_cast<uint8_t>(r / 4), static_cast<uint8_t>(g / 4), static_cast<uint8_t>(b / 4)});
    }
}

}  // namespace

const std::vector<std::string>& ArtAreas() {
  static const std::vector<std::string> areas = {"grounds", "castle1", "castle2", "castle3",
                                                 "castle4", "castle5", "vashek"};
  return areas;
}

Canvas AreaSheet(const Room& sample) {
  const int count = static_cast<int>(ArtAreas().size());
  // Rounds up: seven areas at four a row need two rows, and the eighth place stays in the
  // background colour.
  const int rows = (count + kPerRow - 1) / kPerRow;
  Canvas sheet(kPerRow * (kPanelWidth + kGap) + kGap, rows * (kPanelHeight + kLabel + kGap) + kGap, Pal("outline"));
  for (int i = 0; i < count; i++) {
    Room room = sample;
    room.area = ArtAreas()[static_cast<size_t>(i)];
    const int left = kGap + (i % kPerRow) * (kPanelWidth + kGap);
    const int top = kGap + (i / kPerRow) * (kPanelHeight + kLabel + kGap);
    sheet.Text(left + 2, top + 3, room.area, Pal("bone"), 2);
    CopyHalf(PaintBackground(room), sheet, left, top + kLabel);
  }
  return sheet;
}
