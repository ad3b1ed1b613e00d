// Whole-screen pictures: panels and dialog frames, the window background,
// the play-area frame, the menu and loading backgrounds, the logos, the
// studio logo, the ending glow and the audio help picture.
#include <cmath>

#include "book_text.h"
#include "palette.h"
#include "raster.h"
#include "recipes.h"
#include "scenery.h"
#include "ui_parts.h"

namespace {

Canvas Sized(const ImageSpec& spec) {
  int w, h;
  SingleSize(spec, w, h);
  return Canvas(w, h, magenta);
}

// Castle masonry: staggered blocks, each with its own tone, dark mortar,
// a light top edge, and a slow darkening `shade(x, y)` laid over.
void Masonry(Canvas& c, int x0, int y0, int w, int h, int blockW, int blockH, uint32_t seed) {
  const Rgb dark = Pal("stone.dark"), mid = Pal("stone.mid"), mortar = Pal("vashek.black");
  for (int y = y0; y < y0 + h; y++) {
    const int row = y / blockH, offset = (row % 2) * blockW / 2;
    for (int x = x0; x < x0 + w; x++) {
      const int col = (x + offset) / blockW, bx = (x + offset) % blockW, by = y % blockH;
      Rgb p;
      if (bx == 0 || by == 0) {
        p = mortar;
      } else {
        const float tone = 0.35f + 0.4f * Hash01(col, row, seed) + 0.25f * ValueNoise(x, y, 5, seed + 1) - (by == blockH - 1 ? 0.3f : 0);
        p = DitherRamp(x, y, {Shade(dark, 0.8f), dark, mid}, by == 1 ? tone + 0.35f : tone);
      }
      c.Put(x, y, p);
    }
  }
}

// Darkens towards the picture's edges.
void Vignette(Canvas& c, float strength) {
  for (int y = 0; y < c.height; y++)
    for (int x = 0; x < c.width; x++) {
      const float u = (x - c.width / 2.0f) / (c.width / 2.0f), v = (y - c.height / 2.0f) / (c.height / 2.0f);
      const float d = std::min(1.0f, (u * u + v * v) / 2.0f);
      Rgb& p = c.pixels[static_cast<size_t>(y) * c.width + x];
      if (!IsMagenta(p) && Dithered(x, y, d * strength * 2)) p = Shade(p, 0.8f);
    }
}

// A dark night scene under the loading screens: sky, moon, the castle on
// its hill.
void NightCastle(Canvas& c) {
  const float s = c.width / 432.0f, ground = c.height * 0.72f;
  Sky(c, Pal("sky.night"), Pal("vashek.violet"), Pal("sky.dusk"));
  Stars(c, 120, ground * 0.7f, 5);
  Moon(c, c.width * 0.78f, c.height * 0.2f, 18 * s);
  Hills(c, ground, 40 * s, 200 * s, 9, Pal("vashek.black"));
  Castle(c, c.width * 0.5f, ground - 30 * s, s, Shade(Pal("vashek.black"), 0.7f), Pal("lava.orange"));
}

Canvas PanelPicture(const ImageSpec& spec) {
  Canvas c = Sized(spec);
  Panel(c, 0, 0, c.width, c.height);
  return c;
}

// The story panel: the game writes light text on it, so it stays dark
// walnut, with a second brass rule framing the page.
Canvas StoryPanel(const ImageSpec& spec) {
  Canvas c = Sized(spec);
  Panel(c, 0, 0, c.width, c.height);
  c.Frame(10, 10, c.width - 20, c.height - 20, Pal("ui.brass.dark"));
  c.Frame(11, 11, c.width - 22, c.height - 22, Pal("ui.panel.dark"));
  return c;
}

Canvas WindowBackground(const ImageSpec& spec) {
  Canvas c = Sized(spec);
  Masonry(c, 0, 0, c.width, c.height, 64, 32, 11);
  Vignette(c, 0.6f);
  return c;
}

// A stone and brass border with the middle left open.
void Border(Canvas& c, int border) {
  Masonry(c, 0, 0, c.width, c.height, 48, 24, 12);
  const int x = border, y = border, w = c.width - 2 * border, h = c.height - 2 * border;
  c.Frame(x - 3, y - 3, w + 6, h + 6, Pal("outline"));
  c.Frame(x - 2, y - 2, w + 4, h + 4, Pal("ui.brass"));
  c.Frame(x - 1, y - 1, w + 2, h + 2, Pal("ui.brass.dark"));
  c.Fill(x, y, w, h, magenta);
}

Canvas PlayFrame(const ImageSpec& spec) {
  Canvas c = Sized(spec);
  Masonry(c, 0, 0, c.width, c.height, 48, 24, 13);
  c.Frame(0, 0, c.width, c.height, Pal("outline"));
  c.Frame(5, 5, c.width - 10, c.height - 10, Pal("ui.brass.dark"));
  c.Frame(6, 6, c.width - 12, c.height - 12, Pal("ui.brass"));
  c.Frame(7, 7, c.width - 14, c.height - 14, Pal("outline"));
  c.Fill(8, 8, c.width - 16, c.height - 16, magenta);  // the 816 x 576 play area
  return c;
}

Canvas MenuBackground(const ImageSpec& spec) {
  Canvas c = Sized(spec);
  Border(c, 24);  // the menus show through the middle
  Vignette(c, 0.8f);
  c.Frame(0, 0, c.width, c.height, Pal("outline"));
  return c;
}

Canvas LoadingBackground(const ImageSpec& spec) {
  Canvas c = Sized(spec);
  NightCastle(c);
  Vignette(c, 0.9f);
  return c;
}

// Gold lettering with a dark edge, centred in the picture.
void GoldTitle(Canvas& c, const std::string& text, int size, int y) {
  while (size > 8 && BookTextWidth(text, size, true) > c.width - 8) size--;  // fit the picture, outline included
  const int w = BookTextWidth(text, size, true);
  const int x = (c.width - w) / 2;
  Canvas letters(c.width, c.height, magenta);
  BookText(letters, x, y, text, size, true, Pal("gold"));
  for (int j = 0; j < c.height; j++)  // gold from light at the top to deep at the bottom
    for (int i = 0; i < c.width; i++) {
      Rgb& p = letters.pixels[static_cast<size_t>(j) * c.width + i];
      if (!IsMagenta(p)) p = DitherRamp(i, j, {Shade(Pal("gold"), 1.2f), Pal("gold"), Pal("ui.brass.dark")}, static_cast<float>(j - y) / (size * 1.2f));
    }
  OutlineShapes(letters, Pal("outline"));
  OutlineShapes(letters, Pal("vashek.blood"));
  OutlineShapes(letters, Pal("outline"));
  Blit(c, letters, 0, 0);
}

Canvas LogoTop(const ImageSpec& spec) {
  Canvas c = Sized(spec);
  GoldTitle(c, "Brenmoor", 86, 0);
  return c;
}

Canvas LogoBottom(const ImageSpec& spec) {
  Canvas c = Sized(spec);
  GoldTitle(c, "Vashek's Dudodarado", 26, 6);
  return c;
}

// The studio's mark: a crossed sword and quill over a shield, and its name.
Canvas StudioLogo(const ImageSpec& spec) {
  Canvas c = Sized(spec);
  const float cx = c.width / 2.0f;
  FillPolygon(c, {{cx - 34, 8}, {cx + 34, 8}, {cx + 34, 50}, {cx, 84}, {cx - 34, 50}}, Pal("ui.button"));
  FillPolygon(c, {{cx - 30, 12}, {cx + 30, 12}, {cx + 30, 49}, {cx, 79}, {cx - 30, 49}}, Pal("ui.button.light"));
  FillPolygon(c, {{cx - 26, 16}, {cx + 26, 16}, {cx + 26, 48}, {cx, 74}, {cx - 26, 48}}, Pal("ui.button"));
  ThickLine(c, {cx - 22, 70}, {cx + 22, 14}, 4, Pal("steel"));
  ThickLine(c, {cx + 22, 70}, {cx - 22, 14}, 3, Pal("ui.parchment"));
  ThickLine(c, {cx - 14, 54}, {cx - 4, 64}, 4, Pal("ui.brass"));
  OutlineShapes(c, Pal("outline"));
  Canvas letters(c.width, c.height, magenta);
  BookText(letters, static_cast<int>(cx) - BookTextWidth("ZORVAT", 52, true) / 2, 88, "ZORVAT", 52, true, Pal("eye.white"));
  OutlineShapes(letters, Pal("outline"));
  Blit(c, letters, 0, 0);
  return c;
}

// The ending: rays of dawn light round a bright heart, for the light blend.
Canvas EndingGlow(const ImageSpec& spec) {
  Canvas c = Sized(spec);
  const float cx = c.width / 2.0f, cy = c.height / 2.0f, r = c.width / 2.0f - 2;
  for (int y = 0; y < c.height; y++)
    for (int x = 0; x < c.width; x++) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::hypot(dx, dy) / r;
      if (d >= 1) continue;
      const float rays = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * 12);
      const float t = (1 - d) * (0.55f + 0.45f * rays);
      c.Put(x, y, DitherRamp(x, y, {Pal("sky.dusk"), Pal("sky.glow"), Pal("lava.yellow"), Pal("spark")}, t * 1.3f));
    }
  return c;
}

// The help page's audio picture: the two icons and sliders with brass
// arrows pointing at the sliders.
// The help page writes its line just above where this picture is placed:
// the picture keeps a clear band on top so the line stays readable.
Canvas AudioHelp(const ImageSpec& spec) {
  constexpr int clear = 16;
  Canvas c = Sized(spec);
  Panel(c, 0, clear, c.width, c.height - clear);
  const float t = clear;
  for (int k = 0; k < 2; k++) {
    const int x = 120 + k * 40;
    c.Fill(x - 1, clear + 24, 12, 102, Pal("outline"));
    Recess(c, x, clear + 25, 10, 100, Pal("ui.empty"));
    const Rgb fill = k == 0 ? Pal("magic.blue") : Pal("ui.xp");
    for (int y = 60; y < 124; y++) c.Fill(x + 1, clear + y, 8, 1, Mix(fill, Shade(fill, 0.6f), (y - 60) / 64.0f));
    FillPolygon(c, {{static_cast<float>(x - 24), t + 70.0f + k * 20}, {static_cast<float>(x - 6), t + 78.0f + k * 20}, {static_cast<float>(x - 24), t + 86.0f + k * 20}}, Pal("ui.brass"));
  }
  FillPolygon(c, {{24, t + 60}, {34, t + 60}, {46, t + 48}, {46, t + 92}, {34, t + 80}, {24, t + 80}}, Pal("ui.brass"));
  FillEllipse(c, 72, clear + 96, 8, 6, Pal("ui.xp"));
  c.Fill(78, clear + 62, 3, 34, Pal("ui.xp"));
  return c;
}

}  // namespace

void AddScreenRecipes(RecipeBook& b) {
  for (const char* panel : {"moldura_level_up.bmp", "moldura_menu_ingame.bmp", "moldura_help.bmp", "background_objetivos.bmp"}) b[panel] = PanelPicture;
  b["background_historia.bmp"] = StoryPanel;
  b["background.bmp"] = WindowBackground;
  b["frame.png"] = PlayFrame;
  b["fundo_menu_0.png"] = MenuBackground;
  b["fundo_menu_1.png"] = MenuBackground;
  b["fundo_tela_0.png"] = LoadingBackground;
  b["fundo_tela_1.png"] = LoadingBackground;
  b["logo top.png"] = LogoTop;
  b["logo bottom.png"] = LogoBottom;
  b["zorvat_1.png"] = StudioLogo;
  b["animacao.png"] = EndingGlow;
  b["seta_audio.bmp"] = AudioHelp;
}
