#include "platform/font.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <utility>

#include "platform/draw.h"
#include "platform/draw_queue.h"
#include "platform/files.h"
#include "platform/sdl_context.h"

namespace {
// Far above the game's font (about a megabyte).
constexpr size_t mostFontBytes = size_t{16} << 20;

// A font file is read once, as a plain file only (a pipe put in its place
// would hang the reader), and its bytes are shared by every size of it.
std::shared_ptr<const std::string> FontFileBytes(const std::string& path, std::string& error) {
  static std::map<std::string, std::shared_ptr<const std::string>> files;
  auto& kept = files[path];
  if (kept) return kept;
  std::string bytes;
  if (!ReadWholeFile(path, bytes, mostFontBytes)) {
    error = "cannot read " + path + ": it is missing, not a plain file, or larger than 16 MB";
    return nullptr;
  }
  kept = std::make_shared<const std::string>(std::move(bytes));
  return kept;
}

// A damaged font may open and still draw nothing: a known text must have a
// size and leave ink when drawn.
bool DrawsText(TTF_Font* face) {
  const char* text = "Brenmoor 0123";
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face, text, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(face, text, SDL_Color{255, 255, 255, 255});
  if (!drawn) return false;
  bool ink = false;
  SDL_LockSurface(drawn);
  for (int y = 0; y < drawn->h && !ink; y++) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(drawn->pixels) + y * drawn->pitch);
    for (int x = 0; x < drawn->w && !ink; x++) ink = (row[x] & drawn->format->Amask) != 0;
  }
  SDL_UnlockSurface(drawn);
  SDL_FreeSurface(drawn);
  return ink;
}
}  // namespace

Font* LoadFont(const std::string& path, int size, bool bold, bool smooth, std::string& error) {
  std::shared_ptr<const std::string> bytes = FontFileBytes(path, error);
  if (!bytes) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  TTF_Font* face = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
  if (!face) {
    error = std::string("cannot read ") + path + ": " + TTF_GetError();
    return nullptr;
  }
  TTF_SetFontStyle(face, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontHinting(face, smooth ? TTF_HINTING_LIGHT : TTF_HINTING_MONO);
  if (!DrawsText(face)) {
    TTF_CloseFont(face);
    error = "cannot read " + path + ": it is damaged, its letters cannot be measured or drawn";
    return nullptr;
  }
  Font* font = new Font;
  font->bytes = bytes;
  font->face = face;
  font->size = size;
  font->bold = bold;
  font->smooth = smooth;
  return font;
}

// Menus ask the width of every label every frame to centre it; the font
// renderer would lay the text out anew each time.
namespace {
// Looked up by the text as it stands, so a width already known is found
// without copying the label.
using WidthsOfFont = std::map<std::string, int, std::less<>>;
std::map<const Font*, WidthsOfFont>& Widths() {
  static std::map<const Font*, WidthsOfFont> widths;
  return widths;
}
}  // namespace

void FreeFont(Font* font) {
  if (!font) return;
  Widths().erase(font);
  if (font->face) TTF_CloseFont(font->face);
  delete font;
}

// Texts are rendered once and kept while they are drawn; a text left undrawn
// for a few seconds is dropped.
namespace {
struct CachedText {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  uint64_t lastUsed = 0;
};
std::map<std::pair<const Font*, std::string>, CachedText>& TextCache() {
  static std::map<std::pair<const Font*, std::string>, CachedText> cache;
  return cache;
}
}  // namespace

void PurgeTextCache(bool everything) {
  auto& cache = TextCache();
  uint64_t frame = Ctx().framesPresented;
  if (!everything && frame % 120 != 0) return;
  for (auto it = cache.begin(); it != cache.end();) {
    if (everything || frame - it->second.lastUsed > 300) {
      ForgetTexture(it->second.texture);
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = cache.erase(it);
    } else {
      ++it;
    }
  }
}

static const CachedText* RenderedText(const std::string& text) {
  PlatformContext& c = Ctx();
  if (!c.font || !c.font->face || !c.renderer || text.empty()) return nullptr;
  auto key = std::make_pair(c.font, text);
  auto& cache = TextCache();
  auto found = cache.find(key);
  if (found == cache.end()) {
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = c.font->smooth ? TTF_RenderUTF8_Blended(c.font->face, text.c_str(), white)
                                          : TTF_RenderUTF8_Solid(c.font->face, text.c_str(), white);
    if (!surface) return nullptr;
    CachedText entry;
    entry.texture = SDL_CreateTextureFromSurface(c.renderer, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    found = cache.emplace(key, entry).first;
  }
  found->second.lastUsed = c.framesPresented;
  return &found->second;
}

void SetFont(const Font* font) { Ctx().font = font; }
const Font* CurrentFont() { return Ctx().font; }

void DrawText(const std::string& text, float x, float y) {
  PlatformContext& c = Ctx();
  const CachedText* rendered = RenderedText(text);
  if (!rendered || !rendered->texture) return;
  ApplyBlend(rendered->texture);
  SDL_FRect dest{x, y, rendered->width * c.scaleX, rendered->height * c.scaleY};
  if (c.rotation == 0.0f) {
    QueueCopy(rendered->texture, nullptr, dest);
    return;
  }
  // Without a pivot SDL turns a copy about its centre; (0, 0) turns it about the text's top left
  // corner.
  const SDL_FPoint pivot{0, 0};
  QueueCopy(rendered->texture, nullptr, dest, c.rotation, &pivot);
}

int TextWidth(const std::string& text) {
  const Font* font = Ctx().font;
  if (!font || !font->face || text.empty()) return 0;
  WidthsOfFont& widths = Widths()[font];
  auto found = widths.find(text);
  if (found != widths.end()) return found->second;
  int w = 0, h = 0;
  TTF_SizeUTF8(font->face, text.c_str(), &w, &h);
  if (widths.size() >= 4096) widths.clear();  // counts and numbers that come and go
  widths.emplace(text, w);
  return w;
}

int TextHeight(const std::string&) {
  const Font* font = Ctx().font;
  return font && font->face ? TTF_FontHeight(font->face) : 0;
}
