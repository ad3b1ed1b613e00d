// Inside the platform layer only: the frame being drawn is kept as a list of
// drawing commands and carried out when it is presented. A frame whose list
// repeats the last one would change no pixel, so its drawing is skipped: the
// settled title, or a panel under a resting pointer, then costs the game's
// logic and nothing more.
#pragma once

#include <SDL.h>

void QueueClear();                      // in the renderer's draw colour
void QueueFill(const SDL_FRect& rect);  // in the renderer's draw colour and blend
// A copy with the texture's colour, alpha and blend as they are set now.
void QueueCopy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest, double angle = 0,
               const SDL_FPoint* pivot = nullptr, int flip = SDL_FLIP_NONE);
void QueueGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount);
// Fills tinted with source under the tint (r, g, b), before what follows.
void QueueTint(SDL_Texture* source, SDL_Texture* tinted, Uint8 r, Uint8 g, Uint8 b);

// Pictures were made or dropped, or the window was uncovered: the next
// frame is drawn in full even when its list repeats the last one.
void DrawingChanged();

// Carries out the frame's commands onto the current render target, unless
// they repeat the last frame drawn; false when the drawing was skipped.
// The list is emptied either way.
bool DrawQueuedFrame();

// Empties the list without drawing it, but for the tints, whose pictures
// outlive the frame; the next frame is drawn in full.
void DropQueuedFrame();

// True while drawing commands wait for the next present.
bool DrawingQueued();
