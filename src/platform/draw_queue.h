// Inside the platform layer only: the frame being drawn is kept as a list of
// drawing commands and carried out when it is presented. The list is
// compared with the last frame's: only the rectangles where the two differ
// are drawn again, and only they need presenting. A settled title or a
// panel under a resting pointer then costs the game's logic and nothing
// more; in play, the few units that move and the pointer.
#pragma once

#include <SDL.h>

#include <vector>

void QueueClear();                      // in the renderer's draw colour
void QueueFill(const SDL_FRect& rect);  // in the renderer's draw colour and blend
// A copy with the texture's colour, alpha and blend as they are set now.
void QueueCopy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest, double angle = 0,
               const SDL_FPoint* pivot = nullptr, int flip = SDL_FLIP_NONE);
void QueueGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount);
// Fills tinted with source (or the part of it given) under the tint
// (r, g, b), before what follows.
void QueueTint(SDL_Texture* source, SDL_Texture* tinted, Uint8 r, Uint8 g, Uint8 b, const SDL_Rect* part = nullptr);

// The screen's picture was lost or moved (the window was uncovered, the
// display switched): the next frame is drawn in full.
void DrawingChanged();
// The texture is about to be freed or drawn anew: what the last frame drew
// with it no longer matches anything, since a new picture may get its
// address.
void ForgetTexture(SDL_Texture* texture);

// Carries out the frame's commands onto the current render target where
// they differ from the last frame drawn, and puts the rectangles drawn in
// changed (none when the frame repeats the last; the whole screen after
// DrawingChanged). The list is emptied either way. With a full redraw
// asked for, every frame is drawn in full.
void DrawQueuedFrame(std::vector<SDL_Rect>& changed);
void RedrawInFull(bool always);
// Draws the last frame drawn again, all of it.
void DrawLastAgainInFull();

// The next frame is the last one drawn again, with nothing queued for it:
// nothing is drawn unless the screen's picture was lost, when the last
// frame is drawn again in full. False, and nothing asked, when there is no
// last frame to show (frames were dropped since) or drawing waits already.
bool RepeatLastDrawn();
// True between RepeatLastDrawn and the present that shows it.
bool RepeatPending();
// Whether the frame queued holds just the commands of the last frame drawn.
bool QueuedRepeatsLast();

// Empties the list without drawing it, but for the tints, whose pictures
// outlive the frame; the next frame is drawn in full.
void DropQueuedFrame();

// True while drawing commands wait for the next present.
bool DrawingQueued();
