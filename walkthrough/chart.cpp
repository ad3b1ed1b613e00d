/*
 * Draws the run as three stacked panels, with the rooms spread from left to right, then saves the
 * screen as a picture. SaveRouteChart first finds the largest value for each panel, and Panel and
 * Series share it so that line and scale agree. A panel is drawn before its lines, since its
 * filled background would cover them. ColumnX places both lines and map marks, which keeps them
 * aligned.
 */
#include "chart.h"

#include <algorithm>
#include <functional>

#include "assets/asset_bank.h"
#include "platform/display.h"
#include "platform/draw.h"

namespace {
constexpr float left = 70, right = 810, top = 50;
constexpr float panelHeight = 150, panelGap = 36;

struct Colour {
  int r, g, b;
};

void Text(const std::string& text, float x, float y, Colour c) {
  SetColor(c.r, c.g, c.b);
  DrawText(text, x, y);
}

// Spreads the rooms evenly: three rooms land at 70, 440 and 810. With a single room the divisor is
// held at 1, so it sits at the left edge instead of dividing by zero.
float ColumnX(size_t room, size_t rooms) {
  return left + (right - left) * static_cast<float>(room) / static_cast<float>(std::max<size_t>(rooms - 1, 1));
}

// One series as a line of short steps from room to room.
void Series(const std::vector<RoomRow>& rows, const std::function<int(const RoomRow&)>& value, int top, int most,
            Colour c) {
  SetColor(c.r, c.g, c.b);
  // Screen y grows downwards, so 0 lands on the panel's bottom edge and most on its top; most must
  // not be zero. The parameter top hides the constant of that name.
  auto y = [&](int v) { return static_cast<float>(top) + panelHeight * (1.0f - static_cast<float>(v) / static_cast<float>(most)); };
  for (size_t i = 0; i < rows.size(); i++) {
    const float x = ColumnX(i, rows.size());
    const float y0 = y(value(rows[i]));
    // The last room has no next one, so its line stays level and ends in a short stub.
    const float y1 = i + 1 < rows.size() ? y(value(rows[i + 1])) : y0;
    const float x1 = i + 1 < rows.size() ? ColumnX(i + 1, rows.size()) : x + 2;
    DrawRect(x, y0, x1 - x + 2, 2);
    DrawRect(x1, std::min(y0, y1), 2, std::abs(y1 - y0) + 2);
  }
}

// A framed panel with its name and its scale.
void Panel(int panelTop, const std::string& name, int most) {
  SetColor(40, 40, 48);
  DrawRect(left, static_cast<float>(panelTop), right - left, panelHeight);
  SetColor(90, 90, 100);
  for (int i = 0; i <= 4; i++) DrawRect(left, static_cast<float>(panelTop) + panelHeight * static_cast<float>(i) / 4, right - left, 1);
  SetFont(font16);
  Text(name, left, static_cast<float>(panelTop) - 20, {230, 230, 230});
  Text(std::to_string(most), 10, static_cast<float>(panelTop) - 6, {200, 200, 200});
  Text("0", 10, static_cast<float>(panelTop) + panelHeight - 12, {200, 200, 200});
}

// The map numbers along the bottom, where the castle's rooms were entered.
void MapMarks(const std::vector<RoomRow>& rows, float y) {
  SetFont(font16);
  float lastMark = -1000;
  for (size_t i = 0; i < rows.size(); i++) {
    const int map = rows[i].map;
    const float x = ColumnX(i, rows.size());
    // Keeps the numbers from overlapping: with 101 rooms, 7.4 pixels apart, every fifth one gets a
    // mark.
    if (x < lastMark + 36) continue;
    lastMark = x;
    SetColor(120, 120, 130);
    DrawRect(x, y - 6, 1, 6);
    Text(std::to_string(map), x - 6, y, {200, 200, 200});
  }
  Text("map entered", right - 90, y + 16, {160, 160, 160});
}
}  // namespace

bool SaveRouteChart(const std::vector<RoomRow>& rows, const std::string& title, const std::string& path,
                    std::string& error) {
  if (rows.empty()) return error = "no rooms to chart", false;
  ResetDrawState();
  SetClsColor(20, 20, 26);
  Cls();
  SetFont(font20);
  Text(title, left, 12, {255, 255, 255});
  // Starting at 1 keeps a run without gold from dividing by zero in Series.
  int maxLevel = 1, maxEnergy = 1, maxGold = 1;
  for (const RoomRow& r : rows) {
    maxLevel = std::max(maxLevel, r.level);
    maxEnergy = std::max(maxEnergy, r.maxEnergy);
    maxGold = std::max(maxGold, r.gold);
  }
  const int levelTop = static_cast<int>(top + 20), energyTop = levelTop + static_cast<int>(panelHeight + panelGap),
            goldTop = energyTop + static_cast<int>(panelHeight + panelGap);
  Panel(levelTop, "level", maxLevel);
  Series(rows, [](const RoomRow& r) { return r.level; }, levelTop, maxLevel, {250, 210, 80});
  Panel(energyTop, "energy (red) and its maximum (grey) on entering", maxEnergy);
  Series(rows, [](const RoomRow& r) { return r.maxEnergy; }, energyTop, maxEnergy, {150, 150, 150});
  // Drawn after the maximum, so red covers grey where the two are equal.
  Series(rows, [](const RoomRow& r) { return r.energy; }, energyTop, maxEnergy, {220, 60, 60});
  Panel(goldTop, "gold carried", maxGold);
  Series(rows, [](const RoomRow& r) { return r.gold; }, goldTop, maxGold, {240, 190, 40});
  MapMarks(rows, static_cast<float>(goldTop) + panelHeight + 8);
  ResetDrawState();
  return SaveScreenPng(path, error);
}
