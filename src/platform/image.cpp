#include "platform/image.h"

#include <SDL_image.h>

#include "platform/sdl_context.h"

// Masked pixels become transparent. Their colour is borrowed from an opaque
// neighbour so that a filtered, scaled picture shows no magenta or dark fringe.
static void ApplyMask(SDL_Surface* surface) {
  const int w = surface->w, h = surface->h;
  Uint32* pixels = static_cast<Uint32*>(surface->pixels);
  const int pitch = surface->pitch / 4;
  std::vector<char> masked(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(pixels[y * pitch + x], surface->format, &r, &g, &b, &a);
      if (r == 255 && g == 0 && b == 255) masked[static_cast<size_t>(y) * w + x] = 1;
    }
  const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      if (!masked[static_cast<size_t>(y) * w + x]) continue;
      Uint8 r = 0, g = 0, b = 0, a;
      for (int k = 0; k < 4; k++) {
        int nx = x + dx[k], ny = y + dy[k];
        if (nx < 0 || ny < 0 || nx >= w || ny >= h || masked[static_cast<size_t>(ny) * w + nx]) continue;
        SDL_GetRGBA(pixels[ny * pitch + nx], surface->format, &r, &g, &b, &a);
        break;
      }
      pixels[y * pitch + x] = SDL_MapRGBA(surface->format, r, g, b, 0);
    }
}

Image* LoadImage(const std::string& path, int frameWidth, int frameHeight, int frames, int flags,
                 std::string& error) {
  PlatformContext& c = Ctx();
  if (!c.renderer) {
    error = "cannot load " + path + " before the display exists";
    return nullptr;
  }
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    error = std::string("cannot read ") + path + ": " + IMG_GetError();
    return nullptr;
  }
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!surface) {
    error = std::string("cannot convert ") + path + ": " + SDL_GetError();
    return nullptr;
  }
  if (frameWidth <= 0 || frameHeight <= 0) {
    frameWidth = surface->w;
    frameHeight = surface->h;
    frames = 1;
  }
  int columns = surface->w / frameWidth;
  int rows = surface->h / frameHeight;
  if (columns < 1 || rows < 1 || columns * rows < frames) {
    error = path + " is " + std::to_string(surface->w) + " x " + std::to_string(surface->h) +
            ", too small for " + std::to_string(frames) + " frames of " + std::to_string(frameWidth) +
            " x " + std::to_string(frameHeight);
    SDL_FreeSurface(surface);
    return nullptr;
  }
  if (flags & imageMasked) ApplyMask(surface);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(c.renderer, surface);
  Image* image = new Image;
  image->width = surface->w;
  image->height = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) {
    error = std::string("cannot keep ") + path + " for drawing: " + SDL_GetError();
    delete image;
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture, (flags & imageFiltered) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  image->texture = texture;
  image->frameWidth = frameWidth;
  image->frameHeight = frameHeight;
  image->frames = frames;
  image->columns = columns;
  return image;
}

void FreeImage(Image* image) {
  if (!image) return;
  if (image->texture) SDL_DestroyTexture(image->texture);
  delete image;
}

void MidHandleImage(Image* image) {
  if (!image) return;
  image->handleX = image->frameWidth / 2.0f;
  image->handleY = image->frameHeight / 2.0f;
}

int ImageWidth(const Image* image) { return image ? image->frameWidth : 0; }
int ImageHeight(const Image* image) { return image ? image->frameHeight : 0; }
