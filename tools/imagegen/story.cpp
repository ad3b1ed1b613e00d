// The five pictures of the story introduction, one per page, painted back
// to front: sky, far land, the light, then near silhouettes.
#include "palette.h"
#include "raster.h"
#include "recipes.h"
#include "scenery.h"
#include "strip.h"

namespace {

// The swordsman's camp on a hill, the town's lights far below.
void Camp(Canvas& c) {
  Sky(c, Pal("sky.night"), Pal("sky.dusk"), Pal("sky.glow"));
  Stars(c, 60, 70, 1);
  Hills(c, 130, 30, 70, 2, Shade(Pal("grass.dark"), 0.55f));
  for (int k = 0; k < 6; k++) House(c, 290.0f + k * 20, 128, 14, 10, Shade(Pal("stone.dark"), 0.6f), Pal("lava.yellow"), k % 2 == 0);
  Hills(c, 175, 25, 120, 3, Shade(Pal("grass.dark"), 0.35f));
  FillPolygon(c, {{40, 170}, {75, 120}, {110, 170}}, Shade(Pal("wood.mid"), 0.45f));  // the tent
  Fire(c, 150, 168, 9);
  Person(c, 185, 170, 40, -1, Pal("vashek.black"), true);
}

// Brenmoor's main street at night; only the tavern still shows a light.
void Street(Canvas& c) {
  Sky(c, Pal("sky.night"), Pal("sky.night"), Pal("vashek.violet"));
  Stars(c, 50, 60, 4);
  Moon(c, 360, 40, 16);
  const Rgb walls = Shade(Pal("stone.dark"), 0.55f);
  for (int k = 0; k < 4; k++) House(c, 10.0f + k * 48, 165, 40, 55 + (k % 2) * 12, walls, Pal("lava.yellow"), false);
  House(c, 250, 165, 90, 80, Shade(Pal("wood.dark"), 0.8f), Pal("lava.yellow"), true);  // the tavern
  ThickLine(c, {300, 72}, {322, 72}, 2, Pal("vashek.black"));
  c.Fill(312, 74, 16, 11, Pal("wood.mid"));  // its sign
  House(c, 360, 165, 60, 60, walls, Pal("lava.yellow"), false);
  GradientRect(c, 0, 165, c.width, c.height - 165, {Shade(Pal("earth.dark"), 0.6f), Shade(Pal("earth.dark"), 0.3f)});
}

// The innkeeper's tale: Vashek's castle on its crag under the moon.
void Tale(Canvas& c) {
  Sky(c, Pal("vashek.black"), Pal("vashek.violet"), Pal("vashek.blood"));
  Moon(c, 300, 55, 26);
  FillPolygon(c, {{120, 192}, {160, 120}, {200, 110}, {250, 115}, {300, 192}}, Pal("vashek.black"));  // the crag
  Castle(c, 210, 118, 0.9f, Pal("vashek.black"), Pal("eye.red"));
  for (int k = 0; k < 7; k++) Bat(c, 60.0f + k * 45 + (k % 2) * 10, 30.0f + (k * 37 % 50), 5 + k % 3, Pal("vashek.black"));
}

// Monsters raid the town: houses burn, shapes run through the smoke.
void Raid(Canvas& c) {
  Sky(c, Pal("vashek.black"), Pal("vashek.blood"), Pal("lava.orange"));
  for (int k = 0; k < 6; k++) {
    const float x = 10.0f + k * 72;
    House(c, x, 160, 50, 45 + (k % 3) * 10, Pal("vashek.black"), Pal("lava.yellow"), true);
    if (k % 2 == 0) Fire(c, x + 25, 160 - 45.0f - (k % 3) * 10, 12);
  }
  GradientRect(c, 0, 160, c.width, c.height - 160, {Shade(Pal("basalt"), 0.8f), Pal("vashek.black")});
  for (int k = 0; k < 4; k++) Raider(c, 60.0f + k * 95, 185, 36.0f + (k % 2) * 10, k % 2 ? -1 : 1, Pal("outline"));
}

// Dawn: the hero walks the road towards the castle on the horizon.
void Departure(Canvas& c) {
  Sky(c, Pal("sky.dusk"), Pal("sky.glow"), Pal("lava.yellow"));
  Glow(c, 215, 120, 180, Pal("spark"), 0.4f);
  Castle(c, 215, 112, 0.45f, Shade(Pal("vashek.violet"), 0.8f), Pal("eye.red"));
  Hills(c, 125, 18, 90, 7, Shade(Pal("grass.dark"), 0.7f));
  Hills(c, 160, 20, 140, 8, Shade(Pal("grass.dark"), 0.45f));
  FillPolygon(c, {{150, 192}, {205, 124}, {225, 124}, {290, 192}}, Shade(Pal("earth.mid"), 0.6f));  // the road
  Person(c, 230, 180, 48, 1, Pal("vashek.black"), true);
}

}  // namespace

void AddStoryRecipes(RecipeBook& b) {
  b["historia.png"] = [](const ImageSpec& s) {
    return DrawnStrip(s, [](Canvas& c, int frame) {
      void (*pages[])(Canvas&) = {Camp, Street, Tale, Raid, Departure};
      pages[frame](c);
      c.Frame(0, 0, c.width, c.height, Pal("outline"));
    });
  };
}
