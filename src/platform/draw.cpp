#include "platform/draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/draw_queue.h"
#include "platform/image.h"
#include "platform/sdl_context.h"

void SetColor(int r, int g, int b) {
  PlatformContext& c = Ctx();
  c.red = static_cast<Uint8>(r < 0 ? 0 : (r > 255 ? 255 : r));
  c.green = static_cast<Uint8>(g < 0 ? 0 : (g > 255 ? 255 : g));
  c.blue = static_cast<Uint8>(b < 0 ? 0 : (b > 255 ? 255 : b));
}

void GetColor(int& r, int& g, int& b) {
  r = Ctx().red;
  g = Ctx().green;
  b = Ctx().blue;
}

void SetAlpha(float alpha) { Ctx().alpha = alpha; }
float GetAlpha() { return Ctx().alpha; }
void SetBlend(Blend blend) { Ctx().blend = blend; }

void SetScale(float x, float y) {
  Ctx().scaleX = x;
  Ctx().scaleY = y;
}

void SetRotation(float degrees) { Ctx().rotation = degrees; }

void ResetDrawState() {
  SetColor(255, 255, 255);
  SetAlpha(1.0f);
  SetBlend(Blend::Alpha);
  SetScale(1.0f, 1.0f);
  SetRotation(0.0f);
}

// A picture with alpha of the image's size (or of the part given), to draw
// the image into, scaled as the image is when drawn.
static SDL_Texture* Canvas(const Image* image, const SDL_Rect* part = nullptr) {
  SDL_Texture* canvas = SDL_CreateTexture(Ctx().renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          part ? part->w : image->width, part ? part->h : image->height);
  if (!canvas) return nullptr;
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(image->texture, &mode);
  SDL_SetTextureScaleMode(canvas, mode);
  return canvas;
}

// The picture as a texture with alpha, to be blended: its own, or for an
// opaque picture kept without alpha its copy with alpha, made at once on
// first use (the picture's pixels never change, so the copy is made outside
// the frame's list).
static SDL_Texture* BlendableTexture(const Image* constImage) {
  if (!constImage->withoutAlpha) return constImage->texture;
  Image* image = const_cast<Image*>(constImage);  // the copy is a cache, not a change of the picture
  if (image->withAlpha) return image->withAlpha;
  PlatformContext& c = Ctx();
  image->withAlpha = Canvas(image);
  if (!image->withAlpha) return image->texture;
  SDL_Texture* previous = SDL_GetRenderTarget(c.renderer);
  SDL_SetRenderTarget(c.renderer, image->withAlpha);
  SDL_SetTextureBlendMode(image->texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(image->texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(image->texture, 255);
  SDL_RenderCopy(c.renderer, image->texture, nullptr, nullptr);
  SDL_SetRenderTarget(c.renderer, previous);
  return image->withAlpha;
}

// The texture to draw the picture with under the draw state, its blend,
// colour and alpha set: the tinted copy of a large picture, or the picture
// itself (with alpha when it is blended).
static SDL_Texture* TintedTexture(const Image* constImage);
static SDL_Texture* TextureToDraw(const Image* image) {
  if (SDL_Texture* tinted = TintedTexture(image)) {
    ApplyBlend(tinted, image->opaque, true);
    return tinted;
  }
  SDL_Texture* texture = DrawsPlainly(image->opaque) ? image->texture : BlendableTexture(image);
  ApplyBlend(texture, image->opaque, false);
  return texture;
}

// A rotated picture is drawn as textured triangles: the software renderer
// then fills only the pixels it covers, where a rotated copy would build a
// whole new picture of the scaled size every frame.
static void DrawTransformed(const Image* image, const SDL_Rect& source, const SDL_FRect& dest, SDL_FPoint pivot,
                        bool flipX, bool flipY) {
  PlatformContext& c = Ctx();
  const float radians = c.rotation * static_cast<float>(M_PI) / 180.0f;
  const float cs = std::cos(radians), sn = std::sin(radians);
  const float ax = dest.x + pivot.x, ay = dest.y + pivot.y;
  float u0 = static_cast<float>(source.x) / image->width, u1 = static_cast<float>(source.x + source.w) / image->width;
  float v0 = static_cast<float>(source.y) / image->height, v1 = static_cast<float>(source.y + source.h) / image->height;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  const float a = c.alpha < 0 ? 0 : (c.alpha > 1 ? 1 : c.alpha);
  const SDL_Color colour{c.red, c.green, c.blue, static_cast<Uint8>(a * 255.0f + 0.5f)};
  // Large pictures are cut into smaller quads: the software rasteriser loses
  // precision on triangles much bigger than the screen.
  const int cuts = std::clamp(static_cast<int>(std::max(dest.w, dest.h) / 256.0f) + 1, 1, 16);
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(static_cast<size_t>((cuts + 1) * (cuts + 1)));
  for (int j = 0; j <= cuts; j++)
    for (int i = 0; i <= cuts; i++) {
      const float fx = static_cast<float>(i) / cuts, fy = static_cast<float>(j) / cuts;
      const float px = fx * dest.w - pivot.x, py = fy * dest.h - pivot.y;
      vertices.push_back({{ax + px * cs - py * sn, ay + px * sn + py * cs}, colour,
                          {u0 + (u1 - u0) * fx, v0 + (v1 - v0) * fy}});
    }
  for (int j = 0; j < cuts; j++)
    for (int i = 0; i < cuts; i++) {
      const int k = j * (cuts + 1) + i;
      for (int index : {k, k + 1, k + cuts + 2, k, k + cuts + 2, k + cuts + 1}) indices.push_back(index);
    }
  SDL_Texture* texture = BlendableTexture(image);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, CurrentBlendMode());
  QueueGeometry(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                static_cast<int>(indices.size()));
}

// Keeps only the whole source pixels that land on the screen, so that a
// picture scaled far beyond the screen is not stretched whole off-screen.
static bool ClipToScreen(SDL_Rect& source, SDL_FRect& dest) {
  const PlatformContext& c = Ctx();
  const float kx = dest.w / source.w, ky = dest.h / source.h;
  auto clip = [](int& start, int& length, float& at, float& size, float k, float limit) {
    int first = std::max(0, static_cast<int>(std::floor(-at / k)));
    int last = std::min(length, static_cast<int>(std::ceil((limit - at) / k)));
    if (last <= first) return false;
    at += first * k;
    start += first;
    length = last - first;
    size = length * k;
    return true;
  };
  return clip(source.x, source.w, dest.x, dest.w, kx, static_cast<float>(c.screenWidth)) &&
         clip(source.y, source.h, dest.y, dest.h, ky, static_cast<float>(c.screenHeight));
}

// The picture's copy under the current tint, or null when it has none yet.
static TintedCopy* KeptTint(Image* image) {
  const PlatformContext& c = Ctx();
  for (TintedCopy& copy : image->tints)
    if (copy.red == c.red && copy.green == c.green && copy.blue == c.blue) return &copy;
  return nullptr;
}

// The copy that takes a new tint: a new one (made) while fewer are kept,
// else the oldest, so that a tint that changes every frame (a fade) keeps
// tinting the same copies. Null when the new one cannot be made.
template <typename Make>
static TintedCopy* CopyForNewTint(Image* image, Make make) {
  if (image->tints.size() >= maxTintedCopies) {
    TintedCopy* oldest = &image->tints[image->nextTint];
    image->nextTint = (image->nextTint + 1) % maxTintedCopies;
    return oldest;
  }
  TintedCopy copy;
  if (!make(copy)) return nullptr;
  image->tints.push_back(std::move(copy));
  return &image->tints.back();
}

static void NoteTint(TintedCopy& copy) {
  const PlatformContext& c = Ctx();
  copy.red = c.red, copy.green = c.green, copy.blue = c.blue;
}

// The tinted copy of a large picture under the current tint, made on the
// tint's first use and kept for the next frames; null when the picture is
// drawn as it is. Tinting first and blending after gives the very pixels
// the renderer would give tinting as it draws.
static SDL_Texture* TintedTexture(const Image* constImage) {
  PlatformContext& c = Ctx();
  constexpr int kLarge = 256 * 256;
  if ((c.red & c.green & c.blue) == 255 || constImage->width * constImage->height < kLarge) return nullptr;
  // A frame around the screen, drawn square by square, keeps tinted copies
  // of the squares that show only (TintedRuns); drawn otherwise, it is
  // tinted as it is drawn.
  if (!constImage->emptySquares.empty()) return nullptr;
  Image* image = const_cast<Image*>(constImage);  // the copies are a cache, not a change of the picture
  if (const TintedCopy* kept = KeptTint(image)) return kept->texture;
  TintedCopy* slot = CopyForNewTint(image, [image](TintedCopy& copy) { return (copy.texture = Canvas(image)) != nullptr; });
  if (!slot) return nullptr;
  QueueTint(image->texture, slot->texture, c.red, c.green, c.blue);
  NoteTint(*slot);
  return slot->texture;
}

// The runs of neighbouring squares of each row that show, as parts of the
// picture, row by row.
static void SquareRuns(const Image* image, std::vector<SDL_Rect>& runs) {
  runs.clear();
  const int rows = static_cast<int>(image->emptySquares.size()) / image->squareColumns;
  auto empty = [&](int r, int col) { return image->emptySquares[static_cast<size_t>(r) * image->squareColumns + col]; };
  for (int r = 0; r < rows; r++)
    for (int col = 0; col < image->squareColumns; col++) {
      if (empty(r, col)) continue;
      int last = col;
      while (last + 1 < image->squareColumns && !empty(r, last + 1)) last++;
      const int x0 = col * imageSquare, y0 = r * imageSquare;
      runs.push_back({x0, y0, std::min((last - col + 1) * imageSquare, image->width - x0),
                      std::min(imageSquare, image->height - y0)});
      col = last;
    }
}

// The tinted copies of the runs under the current tint, one picture a run,
// made and kept as TintedTexture keeps a whole copy: the empty middle of a
// frame around the screen takes no memory. Null when drawn untinted.
static const std::vector<SDL_Texture*>* TintedRuns(const Image* constImage, const std::vector<SDL_Rect>& runs) {
  PlatformContext& c = Ctx();
  if ((c.red & c.green & c.blue) == 255) return nullptr;
  Image* image = const_cast<Image*>(constImage);  // the copies are a cache, not a change of the picture
  if (const TintedCopy* kept = KeptTint(image)) return &kept->runs;
  TintedCopy* slot = CopyForNewTint(image, [image, &runs](TintedCopy& copy) {
    for (const SDL_Rect& run : runs) {
      SDL_Texture* texture = Canvas(image, &run);
      if (!texture) {
        for (SDL_Texture* done : copy.runs) SDL_DestroyTexture(done);
        return false;
      }
      copy.runs.push_back(texture);
    }
    return true;
  });
  if (!slot) return nullptr;
  for (size_t k = 0; k < runs.size(); k++) QueueTint(image->texture, slot->runs[k], c.red, c.green, c.blue, &runs[k]);
  NoteTint(*slot);
  return &slot->runs;
}

// Neighbouring squares of a row that show are copied as one: at a
// whole-number position the pixels land just where the squares would put
// them, and the frame's list holds a few copies instead of a hundred.
static void DrawBySquares(const Image* image, SDL_Texture* texture, const SDL_FRect& dest) {
  static std::vector<SDL_Rect> runs;  // kept from frame to frame
  SquareRuns(image, runs);
  const std::vector<SDL_Texture*>* tinted = TintedRuns(image, runs);
  const bool whole = dest.x == std::floor(dest.x) && dest.y == std::floor(dest.y);
  for (size_t k = 0; k < runs.size(); k++) {
    const SDL_Rect& run = runs[k];
    SDL_Texture* from = tinted ? (*tinted)[k] : texture;
    if (tinted) ApplyBlend(from, image->opaque, true);
    // A tinted run is a picture of its own, its corner at the run's.
    const int sx = tinted ? -run.x : 0, sy = tinted ? -run.y : 0;
    for (int x0 = run.x; x0 < run.x + run.w; x0 += imageSquare) {
      const SDL_Rect part{x0, run.y, whole ? run.w : std::min(imageSquare, run.x + run.w - x0), run.h};
      const SDL_Rect source{part.x + sx, part.y + sy, part.w, part.h};
      const SDL_FRect to{dest.x + part.x, dest.y + part.y, static_cast<float>(part.w), static_cast<float>(part.h)};
      QueueCopy(from, &source, to);
      if (whole) break;
    }
  }
}

// Narrows a frame drawn at a whole-number scale to the part of it that
// shows: the see-through rest would be scaled and blended for no pixel.
// Each pixel of the part lands where it lands drawn whole as long as the
// frame starts on the screen (positions are cut to whole pixels toward
// zero) and, magnified, lies wholly on it (else the renderer scales it
// through a picture of its own first). False when nothing of it shows.
static bool ShrinkToVisible(const Image* image, int frame, SDL_Rect& source, SDL_FRect& dest, float sx, float sy) {
  if (image->visibleBoxes.empty()) return true;
  const FrameBox& box = image->visibleBoxes[static_cast<size_t>(frame)];
  if (box.w == 0) return false;
  if (sx != std::floor(sx) || sy != std::floor(sy) || dest.x < 0 || dest.y < 0) return true;
  const PlatformContext& c = Ctx();
  const bool magnified = sx != 1.0f || sy != 1.0f;
  if (magnified && (dest.x + dest.w > c.screenWidth || dest.y + dest.h > c.screenHeight)) return true;
  source = {source.x + box.x, source.y + box.y, box.w, box.h};
  dest = {dest.x + box.x * sx, dest.y + box.y * sy, box.w * sx, box.h * sy};
  return true;
}

void DrawImage(const Image* image, float x, float y, int frame) {
  PlatformContext& c = Ctx();
  if (!image || !image->texture || !c.renderer || image->frames <= 0) return;
  if (frame < 0 || frame >= image->frames) frame = ((frame % image->frames) + image->frames) % image->frames;
  SDL_Rect source{(frame % image->columns) * image->frameWidth, (frame / image->columns) * image->frameHeight,
                  image->frameWidth, image->frameHeight};
  const float sx = std::fabs(c.scaleX), sy = std::fabs(c.scaleY);
  const SDL_FPoint pivot{image->handleX * sx, image->handleY * sy};
  SDL_FRect dest{x - pivot.x, y - pivot.y, image->frameWidth * sx, image->frameHeight * sy};
  if (std::fmod(c.rotation, 360.0f) != 0.0f) {
    DrawTransformed(image, source, dest, pivot, c.scaleX < 0, c.scaleY < 0);
    return;
  }
  const int flip = (c.scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.scaleY < 0 ? SDL_FLIP_VERTICAL : 0);
  if (flip == 0 && !ShrinkToVisible(image, frame, source, dest, sx, sy)) return;
  if (flip == 0 && (sx != 1.0f || sy != 1.0f) && !ClipToScreen(source, dest)) return;
  SDL_Texture* texture = TextureToDraw(image);
  // The plain copy: the flipping copy makes the software renderer build a
  // temporary picture every time.
  if (flip == 0 && sx == 1.0f && sy == 1.0f && !image->emptySquares.empty())
    DrawBySquares(image, texture, dest);
  else
    QueueCopy(texture, &source, dest, 0.0, nullptr, flip);
}

void DrawFrameRun(const Image* image, float x, float y, int first, int count) {
  PlatformContext& c = Ctx();
  if (!image || !image->texture || !c.renderer || count <= 0) return;
  const bool oneRow = first >= 0 && first + count <= image->frames && first / image->columns == (first + count - 1) / image->columns;
  if (!oneRow || c.scaleX <= 0 || c.scaleY <= 0 || std::fmod(c.rotation, 360.0f) != 0.0f) {
    for (int i = 0; i < count; i++) DrawImage(image, x + i * image->frameWidth * c.scaleX, y, first + i);
    return;
  }
  SDL_Rect source{(first % image->columns) * image->frameWidth, (first / image->columns) * image->frameHeight,
                  count * image->frameWidth, image->frameHeight};
  SDL_FRect dest{x - image->handleX * c.scaleX, y - image->handleY * c.scaleY, source.w * c.scaleX, source.h * c.scaleY};
  if ((c.scaleX != 1.0f || c.scaleY != 1.0f) && !ClipToScreen(source, dest)) return;
  QueueCopy(TextureToDraw(image), &source, dest);
}

static void UseShapeColour() {
  PlatformContext& c = Ctx();
  float a = c.alpha < 0 ? 0 : (c.alpha > 1 ? 1 : c.alpha);
  SDL_SetRenderDrawBlendMode(c.renderer, CurrentBlendMode());
  SDL_SetRenderDrawColor(c.renderer, c.red, c.green, c.blue, static_cast<Uint8>(a * 255.0f + 0.5f));
}

void DrawRect(float x, float y, float width, float height) {
  PlatformContext& c = Ctx();
  if (!c.renderer) return;
  UseShapeColour();
  SDL_FRect rect{x, y, width * c.scaleX, height * c.scaleY};
  QueueFill(rect);
}

// A white disc on a see-through square, made once per renderer.
static SDL_Texture* Disc() {
  PlatformContext& c = Ctx();
  if (c.disc) return c.disc;
  constexpr int size = 256;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  for (int y = 0; y < size; y++) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < size; x++) {
      const float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
      row[x] = dx * dx + dy * dy <= size * size / 4.0f ? 0xFFFFFFFFu : 0x00FFFFFFu;
    }
  }
  c.disc = SDL_CreateTextureFromSurface(c.renderer, surface);
  SDL_FreeSurface(surface);
  return c.disc;
}

// Ovals (sparks, drops, the glow of a fire) are the disc picture scaled:
// one copy instead of a fan of triangles, which the software renderer fills
// slowly. Only ovals larger than the disc are still drawn as triangles.
static bool DrawOvalFromDisc(float x, float y, float width, float height) {
  PlatformContext& c = Ctx();
  const float w = std::fabs(width * c.scaleX), h = std::fabs(height * c.scaleY);
  if (w > 256.0f || h > 256.0f) return false;
  SDL_Texture* disc = Disc();
  if (!disc) return false;
  ApplyBlend(disc);
  const SDL_FRect dest{x + std::min(0.0f, width * c.scaleX), y + std::min(0.0f, height * c.scaleY), w, h};
  QueueCopy(disc, nullptr, dest);
  return true;
}

void DrawOval(float x, float y, float width, float height) {
  PlatformContext& c = Ctx();
  if (!c.renderer) return;
  if (DrawOvalFromDisc(x, y, width, height)) return;
  const int segments = 48;
  float rx = width * c.scaleX / 2, ry = height * c.scaleY / 2;
  float a = c.alpha < 0 ? 0 : (c.alpha > 1 ? 1 : c.alpha);
  SDL_Color colour{c.red, c.green, c.blue, static_cast<Uint8>(a * 255.0f + 0.5f)};
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(segments * 3);
  SDL_FPoint centre{x + rx, y + ry};
  SDL_FPoint previous{centre.x + rx, centre.y};
  for (int i = 1; i <= segments; i++) {
    const float angle = 2.0f * static_cast<float>(M_PI) * i / segments;
    const SDL_FPoint next{centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)};
    vertices.push_back({centre, colour, {0, 0}});
    vertices.push_back({previous, colour, {0, 0}});
    vertices.push_back({next, colour, {0, 0}});
    previous = next;
  }
  SDL_SetRenderDrawBlendMode(c.renderer, CurrentBlendMode());
  QueueGeometry(nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}
