/*
 * Turns room shots into brightness figures. MeasureShot reduces one shot to a RoomLight, the light
 * table carries those rows through a tab-separated file, and SummariseAreas and AreaTable boil
 * them down to one line per area. Black pixels are counted apart, so the lit level and mean colour
 * describe only what shows. The file holds rounded figures, so rows read back are coarser than
 * those measured.
 */
#include "brightness.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "floor_layout.h"

RoomLight MeasureShot(const PixelMap& shot, PlayOrigin origin) {
  RoomLight room;
  long count = 0, black = 0;
  double sum = 0, r = 0, g = 0, b = 0;
  for (int y = 0; y < kPlayHeight; y++)
    for (int x = 0; x < kPlayWidth; x++) {
      int pr, pg, pb;
      ReadPixel(shot, origin.x + x, origin.y + y, pr, pg, pb);
      // Only exact black counts as black; a pixel of (1, 0, 0) is lit and pulls the mean down.
      if (pr == 0 && pg == 0 && pb == 0) {
        black++;
        continue;
      }
      count++;
      sum += (pr + pg + pb) / 3.0;
      r += pr, g += pg, b += pb;
    }
  room.blackShare = static_cast<double>(black) / (kPlayWidth * kPlayHeight);
  // A wholly black shot has no lit pixels to divide by and keeps RoomLight's initial values.
  if (count > 0) room.lit = sum / count, room.r = r / count, room.g = g / count, room.b = b / count;
  return room;
}

bool WriteLightTable(const std::vector<RoomLight>& rooms, const std::string& path, std::string& error) {
  std::ofstream out(path);
  out << "map\tarea\tlit\tblack%\tred\tgreen\tblue\tname\n";
  char line[160];
  for (const RoomLight& room : rooms) {
    std::snprintf(line, sizeof line, "%d\t%s\t%.1f\t%.0f\t%.0f\t%.0f\t%.0f\t", room.map, room.area.c_str(), room.lit,
                  room.blackShare * 100, room.r, room.g, room.b);
    // The name bypasses the fixed buffer, so its length does not matter.
    out << line << room.name << '\n';
  }
  if (!out) return error = "cannot write " + path, false;
  return true;
}

bool ReadLightTable(const std::string& path, std::vector<RoomLight>& rooms, std::string& error) {
  std::ifstream in(path);
  if (!in) return error = "cannot read " + path, false;
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    RoomLight room;
    double blackPercent = 0;
    if (!(fields >> room.map >> room.area >> room.lit >> blackPercent >> room.r >> room.g >> room.b))
      return error = path + ": malformed line \"" + line + "\"", false;
    // The name comes last because it may hold spaces; the fields before it end at white space, so
    // an area must be one word.
    std::getline(fields >> std::ws, room.name);
    room.blackShare = blackPercent / 100;
    rooms.push_back(room);
  }
  return true;
}

std::vector<AreaLight> SummariseAreas(const std::vector<RoomLight>& rooms) {
  // Sets the order of the summary; rooms of an area not listed here are left out.
  static const char* const kOrder[] = {"camp", "grounds", "castle1", "castle2", "castle3", "castle4", "castle5", "vashek"};
  std::vector<AreaLight> areas;
  for (const char* name : kOrder) {
    std::vector<double> lit;
    AreaLight area;
    area.area = name;
    for (const RoomLight& room : rooms)
      if (room.area == name) {
        lit.push_back(room.lit);
        area.mostlyBlack += room.blackShare > 0.5;
        area.r += room.r, area.g += room.g, area.b += room.b;
      }
    if (lit.empty()) continue;
    std::sort(lit.begin(), lit.end());
    const size_t n = lit.size();
    area.r /= n, area.g /= n, area.b /= n;
    area.rooms = static_cast<int>(n);
    // An even count takes the mean of the middle two: 30, 40, 50, 70 gives 45.
    area.median = n % 2 ? lit[n / 2] : (lit[n / 2 - 1] + lit[n / 2]) / 2;
    area.darkest = lit.front();
    areas.push_back(area);
  }
  return areas;
}

std::string AreaTable(const std::vector<AreaLight>& areas) {
  std::string table = "| area | rooms | median lit brightness | darkest room | more than half black |\n|---|---|---|---|---|\n";
  char line[120];
  for (const AreaLight& a : areas) {
    std::snprintf(line, sizeof line, "| %s | %d | %.0f | %.0f | %d |\n", a.area.c_str(), a.rooms, a.median, a.darkest,
                  a.mostlyBlack);
    table += line;
  }
  return table;
}
