#include "platform/draw_queue.h"

#include <array>
#include <cstring>
#include <vector>

#include "platform/sdl_context.h"

namespace {
enum class Op : Uint8 { Clear, Fill, Copy, Geometry, Tint };

struct DrawCommand {
  Op op = Op::Clear;
  SDL_Texture* texture = nullptr;
  SDL_Texture* tinted = nullptr;
  bool whole = true;  // no source rectangle: the whole texture
  std::array<int, 4> source{};
  std::array<float, 4> dest{};
  double angle = 0;
  bool pivoted = false;
  std::array<float, 2> pivot{};
  int flip = 0;
  std::array<Uint8, 4> colour{};  // the texture's colour and alpha, or the draw colour
  int blend = 0;
  size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
  std::vector<DrawCommand> commands;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  void Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
  }
  bool operator==(const DrawList& other) const {
    return commands == other.commands && vertices.size() == other.vertices.size() &&
           indices == other.indices &&
           (vertices.empty() ||
            std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0);
  }
};

DrawList queued, lastDrawn;
bool changed = true;

// Drops the frame's drawing so far, keeping the tinting of pictures, which
// outlives the frame.
void HideQueued() {
  std::vector<DrawCommand> kept;
  for (const DrawCommand& command : queued.commands)
    if (command.op == Op::Tint) kept.push_back(command);
  queued.commands.swap(kept);
}

void TakeTextureState(DrawCommand& command, SDL_Texture* texture) {
  command.texture = texture;
  if (!texture) return;
  SDL_GetTextureColorMod(texture, &command.colour[0], &command.colour[1], &command.colour[2]);
  SDL_GetTextureAlphaMod(texture, &command.colour[3]);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(texture, &blend);
  command.blend = blend;
}

void TakeDrawColour(DrawCommand& command) {
  SDL_Renderer* renderer = Ctx().renderer;
  SDL_GetRenderDrawColor(renderer, &command.colour[0], &command.colour[1], &command.colour[2], &command.colour[3]);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer, &blend);
  command.blend = blend;
}

void GiveTextureState(const DrawCommand& command) {
  SDL_SetTextureColorMod(command.texture, command.colour[0], command.colour[1], command.colour[2]);
  SDL_SetTextureAlphaMod(command.texture, command.colour[3]);
  SDL_SetTextureBlendMode(command.texture, static_cast<SDL_BlendMode>(command.blend));
}

void GiveDrawColour(const DrawCommand& command) {
  SDL_Renderer* renderer = Ctx().renderer;
  SDL_SetRenderDrawColor(renderer, command.colour[0], command.colour[1], command.colour[2], command.colour[3]);
  SDL_SetRenderDrawBlendMode(renderer, static_cast<SDL_BlendMode>(command.blend));
}

void Run(const DrawCommand& command, const DrawList& list) {
  SDL_Renderer* renderer = Ctx().renderer;
  const SDL_Rect source{command.source[0], command.source[1], command.source[2], command.source[3]};
  const SDL_FRect dest{command.dest[0], command.dest[1], command.dest[2], command.dest[3]};
  switch (command.op) {
    case Op::Clear:
      GiveDrawColour(command);
      SDL_RenderClear(renderer);
      break;
    case Op::Fill:
      GiveDrawColour(command);
      SDL_RenderFillRectF(renderer, &dest);
      break;
    case Op::Copy: {
      GiveTextureState(command);
      const SDL_Rect* part = command.whole ? nullptr : &source;
      if (command.angle == 0 && command.flip == 0) {
        SDL_RenderCopyF(renderer, command.texture, part, &dest);
      } else {
        const SDL_FPoint pivot{command.pivot[0], command.pivot[1]};
        SDL_RenderCopyExF(renderer, command.texture, part, &dest, command.angle, command.pivoted ? &pivot : nullptr,
                          static_cast<SDL_RendererFlip>(command.flip));
      }
      break;
    }
    case Op::Geometry:
      if (command.texture)
        GiveTextureState(command);
      else
        GiveDrawColour(command);
      SDL_RenderGeometry(renderer, command.texture, list.vertices.data() + command.firstVertex,
                         static_cast<int>(command.vertexCount),
                         command.indexCount ? list.indices.data() + command.firstIndex : nullptr,
                         static_cast<int>(command.indexCount));
      break;
    case Op::Tint: {
      SDL_Texture* screen = SDL_GetRenderTarget(renderer);
      SDL_SetRenderTarget(renderer, command.tinted);
      GiveTextureState(command);
      SDL_RenderCopy(renderer, command.texture, nullptr, nullptr);
      SDL_SetRenderTarget(renderer, screen);
      break;
    }
  }
}
}  // namespace

void QueueClear() {
  DrawCommand command;
  command.op = Op::Clear;
  TakeDrawColour(command);
  queued.commands.push_back(command);
}

void QueueFill(const SDL_FRect& rect) {
  DrawCommand command;
  command.op = Op::Fill;
  command.dest = {rect.x, rect.y, rect.w, rect.h};
  TakeDrawColour(command);
  queued.commands.push_back(command);
}

void QueueCopy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest, double angle,
               const SDL_FPoint* pivot, int flip) {
  DrawCommand command;
  command.op = Op::Copy;
  TakeTextureState(command, texture);
  command.whole = source == nullptr;
  if (source) command.source = {source->x, source->y, source->w, source->h};
  command.dest = {dest.x, dest.y, dest.w, dest.h};
  command.angle = angle;
  command.pivoted = pivot != nullptr;
  if (pivot) command.pivot = {pivot->x, pivot->y};
  command.flip = flip;
  // Blended at alpha 0 it changes no pixel: the fading glows and stains
  // spend many frames so.
  if (command.colour[3] == 0 && command.blend != SDL_BLENDMODE_NONE) return;
  // A picture over the whole screen that hides all beneath it (the
  // background of the play screen) makes what was drawn before it moot.
  const PlatformContext& c = Ctx();
  if (command.blend == SDL_BLENDMODE_NONE && command.angle == 0 && command.flip == 0 && command.dest[0] <= 0 &&
      command.dest[1] <= 0 && command.dest[0] + command.dest[2] >= c.screenWidth &&
      command.dest[1] + command.dest[3] >= c.screenHeight && command.colour == std::array<Uint8, 4>{255, 255, 255, 255})
    HideQueued();
  queued.commands.push_back(command);
}

void QueueGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount) {
  DrawCommand command;
  command.op = Op::Geometry;
  if (texture)
    TakeTextureState(command, texture);
  else
    TakeDrawColour(command);
  command.firstVertex = queued.vertices.size();
  command.vertexCount = static_cast<size_t>(count);
  queued.vertices.insert(queued.vertices.end(), vertices, vertices + count);
  command.firstIndex = queued.indices.size();
  command.indexCount = indices ? static_cast<size_t>(indexCount) : 0;
  if (indices) queued.indices.insert(queued.indices.end(), indices, indices + indexCount);
  queued.commands.push_back(command);
}

void QueueTint(SDL_Texture* source, SDL_Texture* tinted, Uint8 r, Uint8 g, Uint8 b) {
  DrawCommand command;
  command.op = Op::Tint;
  command.texture = source;
  command.tinted = tinted;
  command.colour = {r, g, b, 255};
  command.blend = SDL_BLENDMODE_NONE;
  queued.commands.push_back(command);
}

void DrawingChanged() { changed = true; }

bool DrawingQueued() { return !queued.commands.empty(); }

void DropQueuedFrame() {
  for (const DrawCommand& command : queued.commands)
    if (command.op == Op::Tint) Run(command, queued);
  queued.Clear();
  changed = true;
}

bool DrawQueuedFrame() {
  const bool repeat = !changed && queued == lastDrawn;
  if (!repeat)
    for (const DrawCommand& command : queued.commands) Run(command, queued);
  std::swap(queued, lastDrawn);
  queued.Clear();
  changed = false;
  return !repeat;
}
