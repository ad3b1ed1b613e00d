// One room source as the room compiler reads it, then checked and painted
// into its layer picture when it reads cleanly.
#include "layer_image.h"
#include "room_rules.h"
#include "room_source.h"
#include "support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  UseFuzzHome();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = ScratchPath("map_31.txt");
  WriteScratchFile(path, data, size);
  Room room;
  Problems problems;
  if (!ReadRoomSource(path, Location{31, 0}, room, problems)) return 0;
  CheckRoomRules(room, problems);
  if (!problems.Failed()) LayerImage(room);
  return 0;
}
