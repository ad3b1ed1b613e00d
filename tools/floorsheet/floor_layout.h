// Where each room goes on a floor picture: the mini-map's grid of 5 x 6
// cells, each room's play area at a third of its size with its caption
// above it. Header-only, so the tests can check the arithmetic.
#pragma once

constexpr int kGridColumns = 5, kGridRows = 6;
constexpr int kPlayWidth = 816, kPlayHeight = 576;  // the play area in a shot
constexpr int kShrink = 3;
constexpr int kThumbWidth = kPlayWidth / kShrink, kThumbHeight = kPlayHeight / kShrink;
static_assert(kThumbWidth * kShrink == kPlayWidth && kThumbHeight * kShrink == kPlayHeight);
constexpr int kCaptionScale = 2, kCaptionHeight = 5 * kCaptionScale + 6;
constexpr int kTitleScale = 4, kTitleHeight = 5 * kTitleScale + 24;
constexpr int kCellGap = 14, kMargin = 20;
constexpr int kCellPitchX = kThumbWidth + kCellGap;
constexpr int kCellPitchY = kCaptionHeight + kThumbHeight + kCellGap;

constexpr int kSheetWidth = 2 * kMargin + kGridColumns * kCellPitchX - kCellGap;
constexpr int kSheetHeight = kMargin + kTitleHeight + kGridRows * kCellPitchY - kCellGap + kMargin;

struct CellBox {
  int captionY;  // top of the caption
  int x, y;      // top left of the picture
};

constexpr CellBox PlaceCell(int column, int row) {
  const int x = kMargin + column * kCellPitchX;
  const int top = kMargin + kTitleHeight + row * kCellPitchY;
  return {top, x, top + kCaptionHeight};
}
