// The layer image the game's loader reads: 51 x 12 pixels, three layers of
// 17 x 12 side by side (walls; darkness and doors; floor marker, monsters
// and objects).
#pragma once

#include "canvas.h"
#include "room.h"

constexpr int kLayerImageWidth = 3 * kRoomColumns;

// Colours that mean "nothing here" in each layer: floor in layer 0, lit in
// layer 1, and in layer 2 a colour of no family (white would be read as a
// decoration there).
constexpr Rgb kLayer0Floor{255, 255, 255};
constexpr Rgb kLayer0Wall{0, 0, 0};
constexpr Rgb kLayer1Lit{255, 255, 255};
constexpr Rgb kLayer1Dark{255, 174, 201};
constexpr Rgb kLayer2Empty{255, 240, 200};

Canvas LayerImage(const Room& room);
