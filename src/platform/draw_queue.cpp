#include "platform/draw_queue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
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
  // The screen's pixels it may change, with a pixel to spare for rounding.
  SDL_Rect bounds{};
  // Drawn cut to part of the screen it gives the very pixels it gives
  // drawn whole. Not so for scaled copies and triangles: the renderer
  // samples their source from where the cut begins.
  bool cutsCleanly = true;
  bool forgotten = false;  // its texture was freed or drawn anew since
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
};

DrawList queued, lastDrawn;
bool changed = true, alwaysInFull = false, repeat = false;

SDL_Rect ScreenRect() { return SDL_Rect{0, 0, Ctx().screenWidth, Ctx().screenHeight}; }

SDL_Rect BoundsOf(float x0, float y0, float x1, float y1) {
  const int left = static_cast<int>(std::floor(std::min(x0, x1))) - 1, top = static_cast<int>(std::floor(std::min(y0, y1))) - 1;
  const int right = static_cast<int>(std::ceil(std::max(x0, x1))) + 1, bottom = static_cast<int>(std::ceil(std::max(y0, y1))) + 1;
  const SDL_Rect box{left, top, right - left, bottom - top}, screen = ScreenRect();
  SDL_Rect on{};
  return SDL_IntersectRect(&box, &screen, &on) ? on : SDL_Rect{};
}

bool SameVertices(const DrawCommand& a, const DrawList& la, const DrawCommand& b, const DrawList& lb) {
  return a.vertexCount == b.vertexCount && a.indexCount == b.indexCount &&
         (a.vertexCount == 0 || std::memcmp(la.vertices.data() + a.firstVertex, lb.vertices.data() + b.firstVertex,
                                            a.vertexCount * sizeof(SDL_Vertex)) == 0) &&
         std::equal(la.indices.begin() + static_cast<long>(a.firstIndex),
                    la.indices.begin() + static_cast<long>(a.firstIndex + a.indexCount),
                    lb.indices.begin() + static_cast<long>(b.firstIndex));
}

// Whether the two commands change the same pixels to the same values.
bool Same(const DrawCommand& a, const DrawList& la, const DrawCommand& b, const DrawList& lb) {
  return !a.forgotten && !b.forgotten && a.op == b.op && a.texture == b.texture && a.tinted == b.tinted &&
         a.whole == b.whole && a.source == b.source && a.dest == b.dest && a.angle == b.angle &&
         a.pivoted == b.pivoted && a.pivot == b.pivot && a.flip == b.flip && a.colour == b.colour &&
         a.blend == b.blend && SameVertices(a, la, b, lb);
}

uint64_t Key(const DrawCommand& c) {
  uint64_t key = 1469598103934665603ull;
  auto mix = [&key](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; i++) key = (key ^ bytes[i]) * 1099511628211ull;
  };
  mix(&c.op, sizeof c.op);
  mix(&c.texture, sizeof c.texture);
  mix(c.dest.data(), sizeof c.dest);
  mix(c.source.data(), sizeof c.source);
  mix(c.colour.data(), sizeof c.colour);
  mix(&c.vertexCount, sizeof c.vertexCount);
  return key;
}

// Drops the frame's drawing so far, keeping the tinting of pictures, which
// outlives the frame.
void HideQueued() {
  auto& commands = queued.commands;
  commands.erase(std::remove_if(commands.begin(), commands.end(),
                                [](const DrawCommand& command) { return command.op != Op::Tint; }),
                 commands.end());
}

// Reads the state back from the texture, since one texture may be queued several times in a frame
// with different colours or alphas.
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
      SDL_RenderCopy(renderer, command.texture, command.whole ? nullptr : &source, nullptr);
      SDL_SetRenderTarget(renderer, screen);
      break;
    }
  }
}

// What matching a frame with the last one needs, kept from frame to frame
// so that a frame allocates nothing: the commands that draw on the screen,
// the last frame's middle by key, and which of it found its match.
struct MatchScratch {
  std::vector<size_t> before, now;
  std::vector<std::pair<uint64_t, size_t>> waiting;  // sorted by key, then place
  std::vector<char> matched;
} scratch;

void DrawingCommands(const DrawList& list, std::vector<size_t>& out) {
  out.clear();
  for (size_t i = 0; i < list.commands.size(); i++)
    if (list.commands[i].op != Op::Tint) out.push_back(i);
}

// Matches the frame's commands with the last frame's in order (equal
// commands in the same order, the same runs at both ends first) and gives
// the bounds of every command left unmatched on either side. A pixel outside
// all of them is changed by the very same commands in the same order in
// both frames, so it keeps its value.
void Differences(const DrawList& before, const DrawList& now, std::vector<SDL_Rect>& rects) {
  std::vector<size_t>& a = scratch.before;
  std::vector<size_t>& b = scratch.now;
  DrawingCommands(before, a);
  DrawingCommands(now, b);
  auto same = [&](size_t i, size_t j) { return Same(before.commands[a[i]], before, now.commands[b[j]], now); };
  size_t head = 0;
  while (head < a.size() && head < b.size() && same(head, head)) head++;
  size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head && same(a.size() - 1 - tail, b.size() - 1 - tail)) tail++;
  auto& waiting = scratch.waiting;
  waiting.clear();
  for (size_t i = head; i < a.size() - tail; i++) waiting.emplace_back(Key(before.commands[a[i]]), i);
  std::sort(waiting.begin(), waiting.end());
  scratch.matched.assign(a.size(), 0);
  rects.clear();
  size_t after = head;  // matches keep the order: each lies after the one before
  for (size_t j = head; j < b.size() - tail; j++) {
    const uint64_t key = Key(now.commands[b[j]]);
    bool match = false;
    for (auto it = std::lower_bound(waiting.begin(), waiting.end(), std::make_pair(key, after));
         it != waiting.end() && it->first == key; ++it)
      if (!scratch.matched[it->second] && same(it->second, j)) {
        scratch.matched[it->second] = 1, after = it->second + 1, match = true;
        break;
      }
    if (!match) rects.push_back(now.commands[b[j]].bounds);
  }
  for (size_t i = head; i < a.size() - tail; i++)
    if (!scratch.matched[i]) rects.push_back(before.commands[a[i]].bounds);
  rects.erase(std::remove_if(rects.begin(), rects.end(), [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }),
              rects.end());
}

long Area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// Joins rectangles that touch or lie close, then the pairs that grow least,
// down to a few: each rectangle costs a pass over the frame's commands.
// Changes scattered all over (sparks, a crowd) become the one rectangle
// around them all.
void Join(std::vector<SDL_Rect>& rects) {
  constexpr size_t most = 8, scattered = 32;
  constexpr long slack = 32 * 32;
  if (rects.size() > scattered) {
    SDL_Rect all = rects[0];
    for (const SDL_Rect& rect : rects) all = Union(all, rect);
    rects.assign(1, all);
    return;
  }
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size(); i++)
      for (size_t j = i + 1; j < rects.size();) {
        const SDL_Rect u = Union(rects[i], rects[j]);
        if (SDL_HasIntersection(&rects[i], &rects[j]) || Area(u) <= Area(rects[i]) + Area(rects[j]) + slack) {
          rects[i] = u;
          rects.erase(rects.begin() + static_cast<long>(j));
          joined = true;
        } else {
          j++;
        }
      }
  }
  while (rects.size() > most) {
    size_t bestI = 0, bestJ = 1;
    long bestGrowth = -1;
    for (size_t i = 0; i < rects.size(); i++)
      for (size_t j = i + 1; j < rects.size(); j++) {
        const long growth = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
        if (bestGrowth < 0 || growth < bestGrowth) bestGrowth = growth, bestI = i, bestJ = j;
      }
    rects[bestI] = Union(rects[bestI], rects[bestJ]);
    rects.erase(rects.begin() + static_cast<long>(bestJ));
  }
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// A command that cannot be cut is drawn whole inside one rectangle.
void TakeInUncut(std::vector<SDL_Rect>& rects, const DrawList& list) {
  for (bool grown = true; grown;) {
    grown = false;
    for (const DrawCommand& command : list.commands) {
      if (command.cutsCleanly || command.bounds.w <= 0) continue;
      for (SDL_Rect& rect : rects)
        if (SDL_HasIntersection(&rect, &command.bounds) && !Contains(rect, command.bounds)) {
          rect = Union(rect, command.bounds);
          grown = true;
        }
    }
    if (grown) Join(rects);
  }
}

// Whether the frame begins by covering the whole screen: only then does a
// part of it drawn again not depend on what the last frame left there.
bool StartsAnew(const DrawList& list) {
  for (const DrawCommand& command : list.commands) {
    if (command.op == Op::Tint) continue;
    if (command.op == Op::Clear) return true;
    const SDL_Rect screen = ScreenRect();
    return command.op == Op::Copy && command.blend == SDL_BLENDMODE_NONE && Contains(command.bounds, screen);
  }
  return false;
}

void DrawWithin(const DrawList& list, const SDL_Rect& rect) {
  SDL_Renderer* renderer = Ctx().renderer;
  SDL_RenderSetClipRect(renderer, &rect);
  for (const DrawCommand& command : list.commands) {
    if (command.op == Op::Clear) {
      GiveDrawColour(command);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer, &rect);  // clearing would ignore the cut
    } else if (command.op != Op::Tint && SDL_HasIntersection(&command.bounds, &rect)) {
      Run(command, list);
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}
}  // namespace

void QueueClear() {
  DrawCommand command;
  command.op = Op::Clear;
  command.bounds = ScreenRect();
  TakeDrawColour(command);
  queued.commands.push_back(command);
}

void QueueFill(const SDL_FRect& rect) {
  DrawCommand command;
  command.op = Op::Fill;
  command.dest = {rect.x, rect.y, rect.w, rect.h};
  command.bounds = BoundsOf(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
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
  command.bounds = angle == 0 ? BoundsOf(dest.x, dest.y, dest.x + dest.w, dest.y + dest.h) : ScreenRect();
  int width = 0, height = 0;
  if (source)
    width = source->w, height = source->h;
  else
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  command.cutsCleanly = angle == 0 && flip == 0 && dest.w == static_cast<float>(width) && dest.h == static_cast<float>(height);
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
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (int i = 0; i < count; i++) {
    const SDL_FPoint p = vertices[i].position;
    x0 = i ? std::min(x0, p.x) : p.x, y0 = i ? std::min(y0, p.y) : p.y;
    x1 = i ? std::max(x1, p.x) : p.x, y1 = i ? std::max(y1, p.y) : p.y;
  }
  command.bounds = count ? BoundsOf(x0, y0, x1, y1) : SDL_Rect{};
  command.cutsCleanly = false;
  queued.commands.push_back(command);
}

void QueueTint(SDL_Texture* source, SDL_Texture* tinted, Uint8 r, Uint8 g, Uint8 b, const SDL_Rect* part) {
  DrawCommand command;
  command.op = Op::Tint;
  command.texture = source;
  command.whole = part == nullptr;
  if (part) command.source = {part->x, part->y, part->w, part->h};
  command.tinted = tinted;
  command.colour = {r, g, b, 255};
  command.blend = SDL_BLENDMODE_NONE;
  ForgetTexture(tinted);
  queued.commands.push_back(command);
}

// Needed when a texture is created or its pixels change outside the queue, which the comparison of
// addresses cannot notice. It forces the next frame to be drawn, and that one only.
void DrawingChanged() { changed = true; }

void ForgetTexture(SDL_Texture* texture) {
  if (!texture) return;
  for (DrawCommand& command : lastDrawn.commands)
    if (command.texture == texture || command.tinted == texture) command.forgotten = true;
}

void RedrawInFull(bool always) { alwaysInFull = always; }

void DrawLastAgainInFull() {
  for (const DrawCommand& command : lastDrawn.commands) Run(command, lastDrawn);
}

bool DrawingQueued() { return !queued.commands.empty(); }

void DropQueuedFrame() {
  for (const DrawCommand& command : queued.commands)
    if (command.op == Op::Tint) Run(command, queued);
  queued.Clear();
  lastDrawn.Clear();  // no longer what the screen shows
  changed = true;
  repeat = false;
}

bool RepeatLastDrawn() {
  if (lastDrawn.commands.empty() || !queued.commands.empty()) return false;
  repeat = true;
  return true;
}

bool RepeatPending() { return repeat; }

bool QueuedRepeatsLast() {
  const auto& a = lastDrawn.commands;
  const auto& b = queued.commands;
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (!Same(a[i], lastDrawn, b[i], queued)) return false;
  return true;
}

void DrawQueuedFrame(std::vector<SDL_Rect>& changedRects) {
  const SDL_Rect screen = ScreenRect();
  changedRects.clear();
  if (repeat && queued.commands.empty()) {
    repeat = false;
    if (changed || alwaysInFull) {
      DrawLastAgainInFull();
      changedRects.assign(1, screen);
    }
    changed = false;
    return;
  }
  repeat = false;
  // A picture tinted anew on the way is tinted as the commands come: parts
  // drawn one after another would each find it as the last part left it.
  const bool tints = std::any_of(queued.commands.begin(), queued.commands.end(),
                                 [](const DrawCommand& command) { return command.op == Op::Tint; });
  const bool whole = changed || alwaysInFull || tints || !StartsAnew(queued) || !StartsAnew(lastDrawn);
  if (!whole) {
    Differences(lastDrawn, queued, changedRects);
    Join(changedRects);
    TakeInUncut(changedRects, queued);
    long area = 0;
    for (const SDL_Rect& rect : changedRects) area += Area(rect);
    // Most of the screen changed (another room, a panel opening): one
    // pass over everything costs less than passes over parts.
    if (area * 2 > Area(screen)) changedRects.assign(1, screen);
  }
  if (whole || (changedRects.size() == 1 && Contains(changedRects[0], screen))) {
    for (const DrawCommand& command : queued.commands) Run(command, queued);
    changedRects.assign(1, screen);
  } else {
    for (const SDL_Rect& rect : changedRects) DrawWithin(queued, rect);
  }
  std::swap(queued, lastDrawn);
  queued.Clear();
  changed = false;
}
