/*
 * Turns picture files into textures in two stages: Decode reads and prepares the pixels off the
 * display, and Upload makes the texture on the drawing thread. LoadImage runs one after the other,
 * while a batch runs Decode on helper threads and Upload inside TakeImages, in request order.
 * Helpers and drawing thread meet in decoded, ready and uploaded, under the batch's mutex. A
 * started batch may be polled with TakeImages and must end in FinishImageBatch, which joins the
 * threads and deletes it. A failure comes out as a null image with a message.
 */
#include "platform/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/draw_queue.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "platform/sdl_context.h"

// Masked pixels become transparent. Their colour is borrowed from an opaque
// neighbour so that a filtered, scaled picture shows no magenta or dark fringe.
// The surface is ARGB8888, the renderers' own format: one 32-bit word a pixel.
static void ApplyMask(SDL_Surface* surface) {
  // The pitch is in bytes and may include padding; the stride is the same step in whole pixels.
  const int w = surface->w, h = surface->h, stride = surface->pitch / 4;
  Uint32* pixels = static_cast<Uint32*>(surface->pixels);
  constexpr Uint32 maskColour = 0xFF00FF;
  auto masked = [&](int x, int y) { return (pixels[y * stride + x] & 0xFFFFFF) == maskColour; };
  // New colours are gathered first and written after the scan. Written at once, a replaced pixel
  // would no longer look masked and would hand its borrowed colour on to the next one.
  std::vector<Uint32> fill;
  std::vector<int> where;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      if (!masked(x, y)) continue;
      Uint32 colour = 0;  // transparent black when no neighbour is opaque
      if (x > 0 && !masked(x - 1, y)) colour = pixels[y * stride + x - 1];
      else if (x + 1 < w && !masked(x + 1, y)) colour = pixels[y * stride + x + 1];
      else if (y > 0 && !masked(x, y - 1)) colour = pixels[(y - 1) * stride + x];
      else if (y + 1 < h && !masked(x, y + 1)) colour = pixels[(y + 1) * stride + x];
      where.push_back(y * stride + x);
      // A neighbour of 0xFF204060 gives 0x00204060: invisible, but the right colour when a filter
      // mixes it in.
      fill.push_back(colour & 0xFFFFFF);  // alpha 0
    }
  for (size_t i = 0; i < where.size(); i++) pixels[where[i]] = fill[i];
}

namespace {
// A picture read and prepared off the display: any thread may do this.
struct Decoded {
  // Stays null on every failure, which is how Upload knows to pass on the error instead.
  SDL_Surface* surface = nullptr;
  bool opaque = false;
  std::vector<bool> emptySquares;
  int squareColumns = 0;
  std::vector<FrameBox> visibleBoxes;
  std::string error;
};

// Room pictures and backgrounds have no see-through pixel; copying them
// without blending is several times faster in the software renderer.
bool Opaque(const SDL_Surface* surface) {
  for (int y = 0; y < surface->h; y++) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; x++)
      if ((row[x] >> 24) != 0xff) return false;
  }
  return true;
}

// The square is cut off at the right and bottom edges, so a partial one is judged by the pixels it
// has. Even the faintest alpha makes it count as filled.
bool SquareEmpty(const SDL_Surface* surface, int left, int top) {
  for (int y = top; y < std::min(top + imageSquare, surface->h); y++) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = left; x < std::min(left + imageSquare, surface->w); x++)
      if (row[x] >> 24) return false;
  }
  return true;
}

// Worth it only for a big single picture with at least a quarter empty.
void FindEmptySquares(const SDL_Surface* surface, Decoded& out) {
  if (surface->w * surface->h < 256 * 256) return;
  // Rounded up, so a leftover strip at the right or bottom gets squares of its own.
  const int columns = (surface->w + imageSquare - 1) / imageSquare, rows = (surface->h + imageSquare - 1) / imageSquare;
  std::vector<bool> empty(static_cast<size_t>(columns) * rows);
  int count = 0;
  for (int r = 0; r < rows; r++)
    for (int col = 0; col < columns; col++)
      if (SquareEmpty(surface, col * imageSquare, r * imageSquare)) empty[static_cast<size_t>(r) * columns + col] = true, count++;
  // Of 12 squares, 3 empty ones are enough (12 is not below 12), but 2 are not (8 is). On return
  // the list stays empty and squareColumns 0.
  if (count * 4 < columns * rows) return;
  out.emptySquares = std::move(empty);
  out.squareColumns = columns;
}

// The box is relative to the frame's corner, not the sheet's. It starts inside out and grows with
// each visible pixel; columns 3 to 7 give x 3 and width 5. If x1 is still -1, nothing was visible
// and the default box is returned.
FrameBox VisibleBox(const SDL_Surface* surface, int left, int top, int width, int height) {
  int x0 = width, y0 = height, x1 = -1, y1 = -1;
  for (int y = 0; y < height; y++) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + (top + y) * surface->pitch) + left;
    for (int x = 0; x < width; x++)
      if (row[x] >> 24) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  if (x1 < 0) return FrameBox{};
  return FrameBox{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Boxes are stored by frame number, counted left to right and then down: with 4 columns, frame 6
// lies in column 2 of row 1. A blank frame still gets an entry, or later ones would shift. Decode
// has already made sure that there is at least one column to divide by.
void FindVisibleBoxes(const SDL_Surface* surface, const ImageRequest& request, Decoded& out) {
  const int columns = surface->w / request.frameWidth;
  for (int frame = 0; frame < request.frames; frame++)
    out.visibleBoxes.push_back(VisibleBox(surface, (frame % columns) * request.frameWidth,
                                          (frame / columns) * request.frameHeight, request.frameWidth,
                                          request.frameHeight));
}


Decoded Decode(const ImageRequest& request) {
  Decoded out;
  SDL_Surface* surface = ReadPictureFile(request.path, out.error);
  if (!surface) return out;
  if (request.frameWidth > 0 && request.frameHeight > 0) {
    const int columns = surface->w / request.frameWidth, rows = surface->h / request.frameHeight;
    // Only whole frames count: a 100 x 64 sheet of 32 x 32 frames has 3 columns and 2 rows, so 6
    // frames fit and the last 4 pixel columns go unused.
    if (columns < 1 || rows < 1 || columns * rows < request.frames) {
      out.error = request.path + " is " + std::to_string(surface->w) + " x " + std::to_string(surface->h) +
                  ", too small for " + std::to_string(request.frames) + " frames of " +
                  std::to_string(request.frameWidth) + " x " + std::to_string(request.frameHeight);
      SDL_FreeSurface(surface);
      return out;
    }
  }
  // Must come before the checks below, which go by alpha: the mask colour would otherwise pass for
  // visible pixels.
  if (request.flags & imageMasked) ApplyMask(surface);
  out.opaque = Opaque(surface);
  const bool whole = request.frameWidth <= 0 || request.frameHeight <= 0;
  if (whole && !out.opaque) FindEmptySquares(surface, out);
  // Smoothed pictures blend neighbouring pixels when scaled: no box for them.
  if (!whole && !out.opaque && !(request.flags & imageFiltered)) FindVisibleBoxes(surface, request, out);
  out.surface = surface;
  return out;
}

// Makes the drawable picture; only the thread that draws may do this.
Image* Upload(const ImageRequest& request, Decoded& decoded, std::string& error) {
  // Upload takes the surface over and frees it whether or not the texture could be made.
  SDL_Surface* surface = decoded.surface;
  if (!surface) {
    error = decoded.error;
    return nullptr;
  }
  // The same pixels seen without their alpha, which is 255 throughout.
  SDL_Surface* withoutAlpha = decoded.opaque && Ctx().windowFormat == SDL_PIXELFORMAT_RGB888
                                  ? SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32,
                                                                       surface->pitch, SDL_PIXELFORMAT_RGB888)
                                  : nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(Ctx().renderer, withoutAlpha ? withoutAlpha : surface);
  Image* image = new Image;
  image->withoutAlpha = withoutAlpha != nullptr;
  // This surface only borrows the other's pixels, so freeing it leaves them in place; it is freed
  // first, while they still exist. The texture has its own copy by now.
  SDL_FreeSurface(withoutAlpha);
  image->width = surface->w;
  image->height = surface->h;
  const bool whole = request.frameWidth <= 0 || request.frameHeight <= 0;
  image->frameWidth = whole ? surface->w : request.frameWidth;
  image->frameHeight = whole ? surface->h : request.frameHeight;
  image->frames = whole ? 1 : request.frames;
  image->columns = surface->w / image->frameWidth;
  image->opaque = decoded.opaque;
  image->emptySquares = std::move(decoded.emptySquares);
  image->squareColumns = decoded.squareColumns;
  image->visibleBoxes = std::move(decoded.visibleBoxes);
  SDL_FreeSurface(surface);
  decoded.surface = nullptr;
  // Tested only after both surfaces are freed, so the failure path has just the image left to
  // delete.
  if (!texture) {
    error = "cannot keep " + request.path + " for drawing: " + SDL_GetError();
    delete image;
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture, (request.flags & imageFiltered) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  image->texture = texture;
  return image;
}

bool DisplayReady(const std::string& path, std::string& error) {
  if (Ctx().renderer) return true;
  error = "cannot load " + path + " before the display exists";
  return false;
}
}  // namespace

Image* LoadImage(const std::string& path, int frameWidth, int frameHeight, int frames, int flags,
                 std::string& error) {
  if (!DisplayReady(path, error)) return nullptr;
  const ImageRequest request{path, frameWidth, frameHeight, frames, flags};
  Decoded decoded = Decode(request);
  return Upload(request, decoded, error);
}

// Helpers read and prepare the files while the drawing thread makes each
// drawable picture as soon as it is ready, in order, and frees the file's
// pixels at once. The helpers keep only a few pictures ahead: no more than
// those are ever held twice.
struct ImageBatch {
  static constexpr size_t ahead = 4;
  // Helpers read this without the lock, so it must not change while they run.
  std::vector<ImageRequest> requests;
  std::vector<Image*> images;
  std::vector<std::string> errors;
  std::vector<Decoded> decoded;
  std::vector<char> ready;
  // How many pictures the drawing thread has taken from the helpers. It is raised just before the
  // upload, not after.
  size_t uploaded = 0;
  std::mutex mutex;
  std::condition_variable done, taken;
  std::atomic<size_t> next{0};
  std::vector<std::thread> threads;

  void Work() {
    // The atomic counter gives each index to one helper only; a helper stops when its number is
    // past the end.
    for (size_t i = next++; i < requests.size(); i = next++) {
      {
        std::unique_lock<std::mutex> lock(mutex);
        // With none taken yet, pictures 0 to 3 may be decoded and number 4 waits until the first
        // is taken. The picture the drawing thread needs next is always within this limit, so the
        // two sides cannot wait for each other.
        taken.wait(lock, [&] { return i < uploaded + ahead; });
      }
      // Decoded outside the lock, or the helpers would work one at a time.
      Decoded one = Decode(requests[i]);
      std::lock_guard<std::mutex> lock(mutex);
      decoded[i] = std::move(one);
      ready[i] = 1;
      done.notify_one();
    }
    SDL_TLSCleanup();  // SDL keeps a helper's error text until the thread cleans up after itself
  }
};

ImageBatch* StartImageBatch(const std::vector<ImageRequest>& requests) {
  auto* batch = new ImageBatch;
  batch->requests = requests;
  batch->images.assign(requests.size(), nullptr);
  batch->errors.assign(requests.size(), "");
  batch->decoded.resize(requests.size());
  batch->ready.assign(requests.size(), 0);
  // Without a display no thread starts and everything counts as taken, so the batch finishes at
  // once with null images. The message goes to the first request alone. An empty list is tested
  // first because it has no element 0.
  if (requests.empty() || !DisplayReady(requests[0].path, batch->errors[0])) {
    batch->uploaded = requests.size();
    return batch;
  }
  // The thread count may be reported as 0 when unknown, which gives 1 helper; 2 gives 2, and 16
  // gives 3.
  const unsigned helpers = std::max(1u, std::min(3u, std::thread::hardware_concurrency()));
  for (unsigned t = 0; t < helpers; t++) batch->threads.emplace_back([batch] { batch->Work(); });
  return batch;
}

// Returns true once every picture has been taken. Without waiting it stops at the first one not
// ready, even if later ones are, and the next call resumes there.
bool TakeImages(ImageBatch* batch, bool wait) {
  for (size_t i = batch->uploaded; i < batch->requests.size(); i++) {
    Decoded one;
    {
      std::unique_lock<std::mutex> lock(batch->mutex);
      if (!batch->ready[i] && !wait) return false;
      batch->done.wait(lock, [&] { return batch->ready[i] != 0; });
      one = std::move(batch->decoded[i]);
      batch->uploaded = i + 1;
    }
    // Wakes all helpers, since each waits for a different index and a single wake-up could reach
    // one that still may not go on.
    batch->taken.notify_all();
    batch->images[i] = Upload(batch->requests[i], one, batch->errors[i]);
  }
  return true;
}

std::vector<Image*> FinishImageBatch(ImageBatch* batch, std::vector<std::string>& errors) {
  // Takes everything before joining: a helper held back by the limit would otherwise never end,
  // and the join would hang.
  TakeImages(batch, true);
  for (auto& thread : batch->threads) thread.join();
  std::vector<Image*> images = std::move(batch->images);
  errors = std::move(batch->errors);
  delete batch;
  return images;
}

std::vector<Image*> LoadImages(const std::vector<ImageRequest>& requests, std::vector<std::string>& errors) {
  return FinishImageBatch(StartImageBatch(requests), errors);
}

// Draws at once with the renderer, not through the queue. The whole texture is scaled, so a sheet
// of frames becomes one picture. The caller owns the result, which is null on unusable input or
// when no texture can be made.
Image* ScaledCopy(const Image* source, int width, int height) {
  PlatformContext& c = Ctx();
  if (!source || !source->texture || !c.renderer || width <= 0 || height <= 0) return nullptr;
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  SDL_QueryTexture(source->texture, &format, nullptr, nullptr, nullptr);  // scaled smoothly within one format
  SDL_Texture* texture = SDL_CreateTexture(c.renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(c.renderer);
  SDL_SetRenderTarget(c.renderer, texture);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // A new target's contents are undefined, so it is cleared to transparent first.
  SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 0);
  SDL_RenderClear(c.renderer);
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(source->texture, &mode);
  SDL_SetTextureScaleMode(source->texture, SDL_ScaleModeLinear);
  // Copies colour and alpha as they are. Blending onto the transparent target would darken soft
  // edges: colour 200 at alpha 128 would be stored as about 100, then be dimmed again when drawn.
  SDL_SetTextureBlendMode(source->texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source->texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(source->texture, 255);
  SDL_RenderCopy(c.renderer, source->texture, nullptr, nullptr);
  SDL_SetTextureScaleMode(source->texture, mode);
  // Without this, later drawing would land in the copy.
  SDL_SetRenderTarget(c.renderer, previous);
  Image* image = new Image;
  image->texture = texture;
  image->opaque = source->opaque;
  image->withoutAlpha = source->withoutAlpha;
  image->width = image->frameWidth = width;
  image->height = image->frameHeight = height;
  return image;
}

// Frees every texture the image holds, tinted copies and their runs included. The draw queue is
// told of each one before it is destroyed, while its address still belongs to it.
void FreeImage(Image* image) {
  if (!image) return;
  for (SDL_Texture* texture : {image->texture, image->withAlpha}) {
    ForgetTexture(texture);
    if (texture) SDL_DestroyTexture(texture);
  }
  for (const TintedCopy& copy : image->tints) {
    ForgetTexture(copy.texture);
    if (copy.texture) SDL_DestroyTexture(copy.texture);
    for (SDL_Texture* run : copy.runs) {
      ForgetTexture(run);
      SDL_DestroyTexture(run);
    }
  }
  delete image;
}

void MidHandleImage(Image* image) {
  if (!image) return;
  // The middle of one frame, not of the sheet; a width of 33 gives 16.5.
  image->handleX = image->frameWidth / 2.0f;
  image->handleY = image->frameHeight / 2.0f;
}

// Both sizes are those of a single frame, and 0 for a null image.
int ImageWidth(const Image* image) { return image ? image->frameWidth : 0; }
int ImageHeight(const Image* image) { return image ? image->frameHeight : 0; }
