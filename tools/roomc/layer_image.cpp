#include "layer_image.h"

namespace {

uint8_t Byte(int v) { return static_cast<uint8_t>(v); }

Rgb DoorColour(const Door& door) {
  // Door pixels: red = target map, green = door frame, blue = 100 + target
  // sub, or 110 for a door in a dark spot.
  return {Byte(door.target.map), Byte(door.frame), Byte(door.darkSpot ? 110 : 100 + door.target.sub)};
}

Rgb ThingColour(const Thing& thing) {
  switch (thing.family) {
    case Thing::Monster: return {Byte(thing.code), Byte(thing.code), Byte(thing.code)};
    case Thing::Object: return {0, Byte(thing.code), 255};
    case Thing::SavePoint: return {63, 72, 204};
    case Thing::Merchant: return {10, 10, 10};
    case Thing::Decoration: return {255, 255, Byte(thing.code)};
    case Thing::Blocks: return {0, Byte(thing.dest), Byte(thing.code)};
  }
  return kLayer2Empty;
}

void Put(Canvas& image, int layer, int x, int y, Rgb c) { image.Put(layer * kRoomColumns + x, y, c); }

}  // namespace

Canvas LayerImage(const Room& room) {
  Canvas image(kLayerImageWidth, kRoomRows, kLayer0Floor);
  for (int x = 0; x < kRoomColumns; x++) {
    for (int y = 0; y < kRoomRows; y++) {
      const Tile& tile = room.tiles[x][y];
      Put(image, 0, x, y, tile.wall ? kLayer0Wall : kLayer0Floor);
      Put(image, 1, x, y, tile.dark ? kLayer1Dark : kLayer1Lit);
      Put(image, 2, x, y, kLayer2Empty);
    }
  }
  for (const Door& door : room.doors) {
    // A sealed door leads to a room not written yet: it stays a wall. The
    // loader blocks a plain door's tile but leaves a dark-spot door to layer
    // 0, and a monster wandering onto a stair would stand where a click on
    // him takes the hero out of the room.
    if (door.sealed || (door.darkSpot && door.target.map != 0)) Put(image, 0, door.x, door.y, kLayer0Wall);
    if (!door.sealed) Put(image, 1, door.x, door.y, DoorColour(door));
  }
  for (const Thing& thing : room.things) Put(image, 2, thing.x, thing.y, ThingColour(thing));
  // The floor marker comes before every thing in the loader's column-by-column scan.
  Put(image, 2, room.markerX, room.markerY, {0, Byte(100 + room.floor), 0});
  return image;
}
