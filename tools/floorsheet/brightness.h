// How much of a room a player sees on entering it, and how bright it looks
// under the world's tint: measured on the play area of a shot. Dark cells are
// drawn pure black, so "black" is the part still hidden.
#pragma once

#include <string>
#include <vector>

#include "floor_picture.h"
#include "floor_rooms.h"
#include "platform/pixmap.h"

struct RoomLight {
  int map = 0;
  std::string area, name;
  double lit = 0;          // mean brightness (0..255) of the pixels that are not black
  double blackShare = 0;   // 0..1 of the play area
  double r = 0, g = 0, b = 0;  // mean colour of the pixels that are not black
};

RoomLight MeasureShot(const PixelMap& shot, PlayOrigin origin);

// One line a room: map, area, lit brightness, black percent, mean colour, name.
bool WriteLightTable(const std::vector<RoomLight>& rooms, const std::string& path, std::string& error);
bool ReadLightTable(const std::string& path, std::vector<RoomLight>& rooms, std::string& error);

struct AreaLight {
  std::string area;
  int rooms = 0;
  double median = 0, darkest = 0;
  int mostlyBlack = 0;  // rooms more than half black
  double r = 0, g = 0, b = 0;  // the mean of its rooms' colours
};

// The areas in the order the castle climbs them.
std::vector<AreaLight> SummariseAreas(const std::vector<RoomLight>& rooms);
// The summary as a Markdown table, for the README.
std::string AreaTable(const std::vector<AreaLight>& areas);
