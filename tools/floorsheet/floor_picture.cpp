#include "floor_picture.h"

#include "floor_layout.h"
#include "platform/pixmap.h"
#include "visits.h"

namespace {

const Rgb kBackground{24, 24, 30}, kEmptyCell{48, 48, 58}, kBorder{90, 90, 104};
const Rgb kCaption{225, 225, 225}, kTitle{240, 220, 160};

// Each picture pixel the mean of a kShrink x kShrink block of the play area,
// so thin walls and small monsters fade instead of vanishing.
void DrawThumbnail(Canvas& sheet, int left, int top, const PixelMap& shot, PlayOrigin origin) {
  for (int y = 0; y < kThumbHeight; y++)
    for (int x = 0; x < kThumbWidth; x++) {
      int sum[3] = {0, 0, 0};
      for (int dy = 0; dy < kShrink; dy++)
        for (int dx = 0; dx < kShrink; dx++) {
          int r, g, b;
          ReadPixel(shot, origin.x + x * kShrink + dx, origin.y + y * kShrink + dy, r, g, b);
          sum[0] += r, sum[1] += g, sum[2] += b;
        }
      constexpr int n = kShrink * kShrink;
      sheet.Put(left + x, top + y, {static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
                                    static_cast<uint8_t>(sum[2] / n)});
    }
}

// The canvas letters have no apostrophe or comma; names need both, so they
// are drawn here as small strokes in the gap the letters leave.
void DrawCaption(Canvas& sheet, int x, int y, const std::string& text) {
  const int scale = TextPixelWidth(text, kCaptionScale) <= kThumbWidth ? kCaptionScale : 1;
  sheet.Text(x, y, text, kCaption, scale);
  for (size_t i = 0; i < text.size(); i++) {
    const int cx = x + static_cast<int>(i) * 4 * scale + scale;
    if (text[i] == '\'') sheet.Fill(cx, y, scale, 2 * scale, kCaption);
    if (text[i] == ',') sheet.Fill(cx, y + 4 * scale, scale, 2 * scale, kCaption);
  }
}

}  // namespace

bool DrawFloor(int floor, const std::vector<FloorRoom>& rooms, const std::string& shotDir, PlayOrigin origin,
               Canvas& sheet, std::string& error) {
  sheet = Canvas(kSheetWidth, kSheetHeight, kBackground);
  // Floor 0 is what the game calls the underground.
  const std::string title = "Floor " + std::to_string(floor) + (floor == 0 ? "  underground" : "");
  sheet.Text(kMargin, kMargin, title, kTitle, kTitleScale);
  // The empty cells stay faintly marked, so the grid reads as the mini-map.
  for (int row = 0; row < kGridRows; row++)
    for (int column = 0; column < kGridColumns; column++) {
      const CellBox box = PlaceCell(column, row);
      sheet.Frame(box.x - 1, box.y - 1, kThumbWidth + 2, kThumbHeight + 2, kEmptyCell);
    }
  for (const FloorRoom& room : rooms) {
    PixelMap shot;
    if (!LoadPixelMap(ShotPath(shotDir, room.map), shot, error)) return false;
    const CellBox box = PlaceCell(room.column, room.row);
    DrawCaption(sheet, box.x, box.captionY, std::to_string(room.map) + "  " + room.name);
    DrawThumbnail(sheet, box.x, box.y, shot, origin);
    sheet.Frame(box.x - 1, box.y - 1, kThumbWidth + 2, kThumbHeight + 2, kBorder);
  }
  return true;
}
