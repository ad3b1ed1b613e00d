// The walkthrough's hand: the pointer and the keys, moved the way a person
// moves them, one small action a frame.
#pragma once

#include "platform/input.h"

// A click at a screen point: the pointer goes there, then the button is
// pressed and released on later frames, as the game wants a fresh press.
void HandClick(int x, int y, int button = mouseLeft);
// Presses at one point, moves to another and lets go there.
void HandDrag(int fromX, int fromY, int toX, int toY);
// Holds the pointer still for a few frames.
void HandWait(int frames);
void HandType(char character);
void HandKey(Key key);
// True while queued actions remain.
bool HandBusy();
// Carries out the next queued action; call once a frame.
void HandStep();
void HandClear();
// The fewest frames between two presses of a button (0: as fast as frames go).
void SetClickGap(int frames);
