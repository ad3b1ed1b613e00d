// The furniture of the rooms, frame by frame in the order the game steps
// them: vases (whole, cracked, shattered), chest, coffins, tombstones,
// barrel, crate, well, hay, buckets, shelves, weapon rack, the save point
// and the lever device.
#include <cmath>

#include "palette.h"
#include "recipes.h"
#include "strip.h"

namespace {

using Paint = std::function<void(Painter&, int frame)>;

// Cracks over a damaged object: more of them at each blow.
void Cracks(Painter& p, int damage, Rgb dark) {
  if (damage >= 1) p.Line({20, 20}, {24, 28}, 1, dark), p.Line({24, 28}, {22, 34}, 1, dark);
  if (damage >= 2) p.Line({29, 22}, {27, 31}, 1, dark), p.Line({27, 31}, {31, 38}, 1, dark), p.Line({17, 30}, {22, 31}, 1, dark);
}

void Vase(Painter& p, int damage, const char* clay, const char* band, float belly, float neck) {
  const Rgb c = Pal(clay);
  p.Ellipse(24, 31, belly, 10, c);
  p.Rect(24 - neck, 15, neck * 2, 10, c);
  if (damage < 2) p.Ellipse(24, 15, neck + 2.5f, 2.2f, Shade(c, 0.9f));  // the lip, gone when shattered
  else p.Poly({{24 - neck, 15}, {24 - neck + 3, 19}, {24, 16}, {24 + neck - 2, 20}, {24 + neck, 15}}, Shade(c, 0.5f));
  p.Rect(24 - belly + 1.5f, 28, belly * 2 - 3, 2.5f, Pal(band));
  Cracks(p, damage, Shade(c, 0.45f));
  if (damage >= 2) p.Ellipse(33, 41, 2.5f, 1.5f, c), p.Ellipse(15, 42, 2, 1.2f, c);  // fallen shards
}

// Frames as the game opens a chest: 0 closed, 1 coins heaped inside, 2 a
// sprung trap (poison gas), 3 rummaged, nothing left but an old rag: only the
// chest that spills coins may look rich.
void Chest(Painter& p, int frame) {
  const Rgb wood = Pal("wood.mid"), iron = Pal("iron");
  if (frame > 0) {  // the lid stands open behind
    p.Rect(11, 12, 26, 12, Shade(wood, 0.85f));
    p.Rect(11, 15, 26, 2, iron);
  }
  p.Rect(10, 22, 28, 18, wood);
  p.Rect(10, 26, 28, 2.5f, iron), p.Rect(10, 35, 28, 2.5f, iron);
  if (frame == 0) {
    p.Poly({{10, 22}, {13, 15}, {35, 15}, {38, 22}}, Shade(wood, 1.1f));
    p.Rect(21, 20, 6, 7, Pal("gold"));
    p.Dot(24, 23, Pal("outline"));
    return;
  }
  p.Rect(12, 22, 24, 4, Pal("outline"));  // the dark inside
  if (frame == 1)
    for (int k = 0; k < 5; k++) p.Ellipse(15.0f + k * 4.5f, 22.5f - (k % 2), 2.5f, 1.8f, Pal("gold"));
  if (frame == 3) {  // the rag over the rim and a few splinters in the dark
    p.Poly({{17, 21}, {23, 19}, {27, 22}, {25, 28}, {19, 27}}, Pal("cloth.brown"));
    p.Line({29, 23}, {33, 24}, 1, Shade(wood, 0.7f));
  }
  if (frame == 2) {  // a trap: poison gas rising
    p.Ellipse(20, 14, 6, 4, Pal("ui.poison"));
    p.Ellipse(28, 10, 5, 3.5f, Shade(Pal("ui.poison"), 1.2f));
    p.Ellipse(24, 18, 7, 3, Shade(Pal("ui.poison"), 0.8f));
  }
}

// Frames: 0 closed, 1 opened, 2 burst open from inside, 3 stone coffin
// closed, 4 stone coffin opened.
void Coffin(Painter& p, int frame) {
  const bool stone = frame >= 3;
  const Rgb body = stone ? Pal("stone.mid") : Pal("wood.dark");
  const std::vector<Pt> shape{{18, 6}, {30, 6}, {35, 14}, {32, 43}, {16, 43}, {13, 14}};
  p.Poly(shape, body);
  const bool open = frame == 1 || frame == 2 || frame == 4;
  if (open) {
    p.Poly({{19, 9}, {29, 9}, {32, 15}, {29, 40}, {19, 40}, {16, 15}}, Pal("outline"));
    p.Ellipse(24, 13, 3, 3, Pal("bone"));  // what lies inside
    if (frame != 2) p.Line({24, 17}, {24, 34}, 2, Pal("bone"));
    if (frame == 2) p.Poly({{18, 26}, {26, 22}, {30, 34}}, Pal("banner.red"));  // torn lining
    const float lidX = frame == 2 ? 14 : 6;
    p.Poly({{lidX, 12}, {lidX + 6, 10}, {lidX + 9, 40}, {lidX + 3, 42}}, Shade(body, 1.1f));
  } else {
    p.Line({24, 12}, {24, 30}, 2.5f, stone ? Pal("stone.light") : Pal("gold"));
    p.Line({19, 18}, {29, 18}, 2.5f, stone ? Pal("stone.light") : Pal("gold"));
  }
}

// Five kinds of grave and the dug-up grave (frame 5).
void Tombstone(Painter& p, int kind, bool secondSet) {
  const Rgb stone = Pal(secondSet ? "stone.light" : "stone.mid"), earth = Pal("earth.mid");
  if (kind == 5 || (secondSet && kind == 2)) {
    p.Ellipse(24, 34, 12, 7, Pal("outline"));  // the open grave
    p.Ellipse(36, 28, 7, 5, earth);
    p.Rect(11, 14, 8, 14, stone);
    return;
  }
  p.Ellipse(24, 37, 11, 5, earth);  // the mound
  if (secondSet) {
    if (kind == 0) p.Rect(21, 8, 6, 30, stone), p.Rect(14, 14, 20, 6, stone), p.Ellipse(24, 17, 6, 6, stone), p.Erase(24, 17, 3, 3);
    else p.Poly({{20, 36}, {22, 8}, {26, 8}, {28, 36}}, stone), p.Poly({{22, 8}, {24, 4}, {26, 8}}, stone);
    return;
  }
  switch (kind) {
    case 0: p.Rect(15, 16, 18, 20, stone), p.Ellipse(24, 16, 9, 7, stone), p.Line({20, 22}, {28, 22}, 1, Shade(stone, 0.5f)); break;
    case 1: p.Rect(22, 10, 5, 27, stone), p.Rect(16, 15, 17, 5, stone); break;
    case 2: p.Poly({{15, 36}, {15, 18}, {22, 12}, {26, 20}, {33, 16}, {33, 36}}, stone); break;
    case 3: p.Rect(11, 20, 12, 16, stone), p.Ellipse(17, 20, 6, 5, stone), p.Rect(26, 22, 11, 14, stone), p.Ellipse(31.5f, 22, 5.5f, 4, stone); break;
    default: p.Rect(17, 14, 14, 22, Pal("crypt.moss")), p.Rect(17, 14, 14, 6, stone), p.Ellipse(24, 14, 7, 4, stone); break;
  }
}

// Opened, the barrel must read so at a glance: its lid lies on the floor
// beside it, its mouth gapes dark with the rim lit, and the emptied wood
// is duller.
void Barrel(Painter& p, int frame) {
  const bool open = frame == 1;
  const Rgb wood = open ? Shade(Pal("wood.mid"), 0.8f) : Pal("wood.mid");
  p.Rect(open ? 10 : 14, 14, 20, 26, wood);
  const float cx = open ? 20 : 24;
  p.Ellipse(cx, 40, 10, 3, wood);
  p.Rect(cx - 10, 19, 20, 2, Pal("iron")), p.Rect(cx - 10, 33, 20, 2, Pal("iron"));
  if (!open) {
    p.Ellipse(24, 14, 10, 3.5f, Shade(wood, 1.15f));
    return;
  }
  p.Ellipse(cx, 14, 10, 4, Shade(Pal("wood.mid"), 1.2f));  // the rim
  p.Ellipse(cx, 14.5f, 8, 2.8f, Pal("outline"));           // the empty inside
  p.Ellipse(38, 41, 8, 3.5f, Shade(Pal("wood.mid"), 1.15f));  // the lid on the floor
  p.Rect(31, 40, 14, 1, Pal("iron"));
}

void Crate(Painter& p, int frame) {
  const Rgb wood = Pal("wood.light");
  if (frame == 0) {
    p.Rect(12, 14, 24, 26, wood);
    p.Line({13, 15}, {35, 39}, 3, Shade(wood, 0.8f));
    p.Rect(12, 14, 24, 3, Shade(wood, 0.85f)), p.Rect(12, 37, 24, 3, Shade(wood, 0.85f));
  } else {  // broken open: the sides fallen apart
    p.Rect(12, 22, 24, 18, Pal("outline"));
    p.Poly({{10, 40}, {12, 20}, {16, 20}, {15, 40}}, wood);
    p.Poly({{33, 40}, {32, 22}, {37, 20}, {38, 40}}, wood);
    p.Line({14, 14}, {32, 18}, 3, Shade(wood, 0.8f));
  }
}

void Well(Painter& p, int frame) {
  const Rgb stone = Pal("stone.mid");
  p.Line({12, 28}, {12, 6}, 2.5f, Pal("wood.dark")), p.Line({36, 28}, {36, 6}, 2.5f, Pal("wood.dark"));
  p.Poly({{9, 9}, {24, 2}, {39, 9}}, Pal("banner.red"));  // the little roof
  p.Ellipse(24, 32, 14, 9, stone);
  p.Ellipse(24, 29, 10, 5, frame == 0 ? Pal("water") : Pal("outline"));
  p.Line({24, 9}, {24, frame == 0 ? 16.0f : 26.0f}, 1, Pal("earth.dark"));
  if (frame == 0) p.Rect(21, 16, 6, 6, Pal("wood.mid"));
}

// Frames 0 and 1: a loose heap, searched; 2 and 3: a bale, searched.
void Hay(Painter& p, int frame) {
  const Rgb straw = Pal("straw");
  if (frame < 2) {
    if (frame == 0) p.Ellipse(24, 30, 15, 11, straw);
    else p.Ellipse(18, 35, 10, 6, straw), p.Ellipse(31, 37, 7, 4, Shade(straw, 0.9f));
  } else {
    p.Rect(11, 18, 26, 20, straw);
    p.Rect(16, 18, 2, 20, Pal("earth.dark")), p.Rect(30, 18, 2, 20, Pal("earth.dark"));
    if (frame == 3) p.Rect(18, 16, 12, 10, Pal("outline"));
  }
  for (int k = 0; k < 6; k++) p.Line({14.0f + k * 4, 26.0f + (k % 3) * 4}, {16.0f + k * 4, 24.0f + (k % 3) * 4}, 1, Shade(straw, 0.7f));
}

// Frames 0 and 1: two buckets of water, then knocked over; 2 and 3: a
// stack of empty buckets, then toppled.
void Buckets(Painter& p, int frame) {
  const Rgb wood = Pal("wood.mid");
  auto bucket = [&](float x, float y, bool water, bool fallen) {
    if (fallen) {
      p.Poly({{x - 6, y - 4}, {x + 6, y - 6}, {x + 7, y + 3}, {x - 5, y + 4}}, wood);
      p.Ellipse(x - 9, y + 4, 6, 2, Pal("water"));
      return;
    }
    p.Poly({{x - 6, y - 6}, {x + 6, y - 6}, {x + 5, y + 6}, {x - 5, y + 6}}, wood);
    p.Rect(x - 6, y - 2, 12, 1.5f, Pal("iron"));
    p.Ellipse(x, y - 6, 6, 2, water ? Pal("water") : Pal("outline"));
  };
  if (frame < 2) bucket(17, 30, true, frame == 1), bucket(31, 34, true, false);
  else bucket(24, 34, false, frame == 3), bucket(24, 22, false, frame == 3);
}

void Shelves(Painter& p, int frame) {
  const Rgb wood = Pal("wood.dark");
  p.Rect(10, 6, 28, 36, wood);
  p.Rect(12, 8, 24, 32, Pal("outline"));
  for (float y : {16.0f, 26.0f, 36.0f}) p.Rect(12, y, 24, 2, Pal("wood.mid"));
  const char* jars[] = {"ui.button", "banner.red", "gold", "grass.mid", "bone", "magic.violet"};
  for (int k = 0; k < 6; k++) {
    if ((frame == 1 && k % 2 == 0) || (frame == 2 && k < 4)) continue;  // what was taken
    p.Rect(14.0f + (k % 3) * 7, 10.0f + (k / 3) * 10, 4, 6, Pal(jars[k]));
  }
}

// Frames 0 and 1: swords and spears, then plundered; 2 and 3: shields.
void WeaponRack(Painter& p, int frame) {
  const Rgb wood = Pal("wood.mid");
  p.Rect(10, 12, 28, 3, wood), p.Rect(10, 34, 28, 3, wood);
  p.Rect(11, 10, 3, 30, Shade(wood, 0.8f)), p.Rect(34, 10, 3, 30, Shade(wood, 0.8f));
  const bool taken = frame % 2 == 1;
  if (frame < 2) {
    p.Line({18, 40}, {18, 6}, 1.6f, Pal("wood.light")), p.Poly({{16, 8}, {18, 2}, {20, 8}}, Pal("steel"));
    if (!taken) p.Line({25, 40}, {25, 8}, 2.4f, Pal("steel")), p.Rect(22, 30, 6, 2, Pal("gold"));
    p.Line({31, 40}, {31, 10}, 2.4f, Pal("steel"));
  } else {
    p.Ellipse(19, 24, 6, 8, Pal("banner.red"));
    if (!taken) p.Ellipse(30, 24, 6, 8, Pal("ui.button")), p.Ellipse(30, 24, 2, 2, Pal("gold"));
  }
}

// The save point: a crystal on a pedestal; frame 0 rests, 1 to 5 a shine
// runs up it and flares.
void SavePoint(Painter& p, int frame) {
  p.Rect(16, 34, 16, 7, Pal("stone.mid"));
  p.Rect(19, 28, 10, 7, Pal("stone.light"));
  const Rgb crystal = frame == 0 ? Pal("magic.blue") : Pal("ui.button.light");
  p.Poly({{24, 4}, {31, 16}, {24, 29}, {17, 16}}, crystal);
  if (frame > 0) {
    const float y = 26 - frame * 4.5f;
    p.Line({20, y + 3}, {28, y - 3}, 2, Pal("spark"));
    if (frame >= 4) p.Dot(24, 3, Pal("spark")), p.Dot(31, 10, Pal("spark")), p.Dot(16, 10, Pal("spark"));
  }
}

// The lever: 0 up, 1 pulled down; 2 and 3 the same with the red handle.
void Lever(Painter& p, int frame) {
  p.Rect(14, 26, 20, 12, Pal("stone.mid"));
  p.Rect(18, 30, 12, 4, Pal("outline"));
  const bool down = frame % 2 == 1;
  const Pt tip = down ? Pt{34, 36} : Pt{16, 10};
  p.Line({24, 32}, tip, 2.5f, Pal("iron"));
  p.Ellipse(tip.x, tip.y, 3.5f, 3.5f, frame < 2 ? Pal("wood.mid") : Pal("banner.red"));
}

Canvas Strip(const ImageSpec& spec, const Paint& paint) { return PaintedStrip(spec, paint); }

}  // namespace

void AddObjectRecipes(RecipeBook& b) {
  const struct {
    const char* file;
    const char *clay, *band;
    float belly, neck;
  } vases[] = {{"vaso1.bmp", "earth.light", "earth.dark", 11, 4},
               {"vaso2.bmp", "lava.red", "bone", 8, 3},
               {"vaso3.bmp", "ui.button", "gold", 12, 5},
               {"vaso4.bmp", "crypt.moss", "vashek.gold", 10, 6}};
  for (const auto& v : vases) b[v.file] = [v](const ImageSpec& s) { return Strip(s, [v](Painter& p, int f) { Vase(p, f, v.clay, v.band, v.belly, v.neck); }); };
  b["bau.bmp"] = [](const ImageSpec& s) { return Strip(s, Chest); };
  b["caixao.bmp"] = [](const ImageSpec& s) { return Strip(s, Coffin); };
  b["lapides1.bmp"] = [](const ImageSpec& s) { return Strip(s, [](Painter& p, int f) { Tombstone(p, f, false); }); };
  b["lapides2.bmp"] = [](const ImageSpec& s) { return Strip(s, [](Painter& p, int f) { Tombstone(p, f, true); }); };
  b["barril.bmp"] = [](const ImageSpec& s) { return Strip(s, Barrel); };
  b["caixa.bmp"] = [](const ImageSpec& s) { return Strip(s, Crate); };
  b["poco.bmp"] = [](const ImageSpec& s) { return Strip(s, Well); };
  b["feno.bmp"] = [](const ImageSpec& s) { return Strip(s, Hay); };
  b["baldes.bmp"] = [](const ImageSpec& s) { return Strip(s, Buckets); };
  b["prateleiras.bmp"] = [](const ImageSpec& s) { return Strip(s, Shelves); };
  b["armas.bmp"] = [](const ImageSpec& s) { return Strip(s, WeaponRack); };
  b["salvar.bmp"] = [](const ImageSpec& s) { return Strip(s, SavePoint); };
  b["dispositivo.bmp"] = [](const ImageSpec& s) { return Strip(s, Lever); };
}
