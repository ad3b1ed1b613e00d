/*
 * Measures and draws text with SDL_ttf, keeping the opened faces in one shared cache. SetBookFont
 * only stores the path, so it has to run before the first measurement or drawing; BookTextWidth
 * and BookText then both get their face from Face.
 */
#include "book_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>

#include "raster.h"

namespace {
std::string fontPath;

// The key packs size and weight together: size 12 gives 24 for regular and 25 for bold. The path
// is not part of it, and a failed open is kept as null.
TTF_Font* Face(int size, bool bold) {
  static std::map<int, TTF_Font*> faces;
  const int key = size * 2 + (bold ? 1 : 0);
  auto found = faces.find(key);
  if (found != faces.end()) return found->second;
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  TTF_Font* face = TTF_OpenFont(fontPath.c_str(), size);
  if (face && bold) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
  faces[key] = face;
  return face;
}
}  // namespace

void SetBookFont(const std::string& path) { fontPath = path; }

int BookTextWidth(const std::string& text, int size, bool bold) {
  TTF_Font* face = Face(size, bold);
  int w = 0, h = 0;
  if (!face || TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

bool BookText(Canvas& c, int x0, int y0, const std::string& text, int size, bool bold, Rgb colour) {
  TTF_Font* face = Face(size, bold);
  if (!face) return false;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return false;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return false;
  for (int y = 0; y < surface->h; y++) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; x++) {
      const float a = static_cast<float>(row[x] >> 24) / 255.0f;
      const int px = x0 + x, py = y0 + y;
      if (px < 0 || py < 0 || px >= c.width || py >= c.height || a < 0.15f) continue;
      Rgb& p = c.pixels[static_cast<size_t>(py) * c.width + px];
      // On magenta a pixel covered by half or more takes the full colour, and a fainter one leaves
      // the mask as it was.
      if (IsMagenta(p)) {
        if (a >= 0.5f) p = colour;
      } else {
        p = Mix(p, colour, a);
      }
    }
  }
  SDL_FreeSurface(surface);
  return true;
}
