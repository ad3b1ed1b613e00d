// The floor pictures place each room by its mini-map cell: every cell's
// caption and picture lie on the sheet, below the title, and no two cells
// overlap, so the last row and column are not cut off or drawn over.
#include <gtest/gtest.h>

#include "../tools/floorsheet/floor_layout.h"

namespace {

struct Box {
  int left, top, right, bottom;  // right and bottom exclusive
};

Box CellArea(int column, int row) {
  const CellBox cell = PlaceCell(column, row);
  EXPECT_EQ(cell.y, cell.captionY + kCaptionHeight);
  return {cell.x, cell.captionY, cell.x + kThumbWidth, cell.y + kThumbHeight};
}

TEST(FloorLayout, EveryCellLiesOnTheSheetBelowTheTitle) {
  for (int row = 0; row < kGridRows; row++)
    for (int column = 0; column < kGridColumns; column++) {
      const Box b = CellArea(column, row);
      EXPECT_GE(b.left, 0) << column << "," << row;
      EXPECT_GE(b.top, kMargin + kTitleHeight) << column << "," << row;
      EXPECT_LE(b.right, kSheetWidth) << column << "," << row;
      EXPECT_LE(b.bottom, kSheetHeight) << column << "," << row;
    }
}

TEST(FloorLayout, NoTwoCellsOverlapAndTheyKeepTheMiniMapOrder) {
  for (int i = 0; i < kGridColumns * kGridRows; i++)
    for (int j = i + 1; j < kGridColumns * kGridRows; j++) {
      const Box a = CellArea(i % kGridColumns, i / kGridColumns), b = CellArea(j % kGridColumns, j / kGridColumns);
      EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top) << i << " " << j;
      if (i / kGridColumns == j / kGridColumns) {
        EXPECT_LT(a.right, b.left);
      }
      if (i % kGridColumns == j % kGridColumns) {
        EXPECT_LT(a.bottom, b.top);
      }
    }
}

}  // namespace
