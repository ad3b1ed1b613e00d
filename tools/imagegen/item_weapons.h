// The weapons' pictures, drawn along an axis from the butt to the tip: the
// item icons lay it on the cell's diagonal, the pointers in the hand.
#pragma once

#include "item_look.h"

// Draws a weapon; false for a shape that is not a weapon.
bool Weapon(Painter& p, const Axis& ax, const Look& look);
// Points standing out around a centre: a morning star's head, a sun.
void Spikes(Painter& p, Pt c, float r, int count, const Material& m);
