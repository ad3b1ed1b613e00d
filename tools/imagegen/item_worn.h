// The pieces worn on the body, drawn upright in a 48 x 48 cell: helmets,
// body armour, legs, feet, hands, jewels, shields, cloaks and belts, each
// tier of a shape in a form of its own.
#pragma once

#include "item_look.h"

void Helmet(Painter& p, const Look& look);
void Body(Painter& p, const Look& look);
void Legs(Painter& p, const Look& look);
void Feet(Painter& p, const Look& look);
void Hand(Painter& p, const Look& look);
void Jewel(Painter& p, const Look& look);
void Shield(Painter& p, const Look& look);
void Cloak(Painter& p, const Look& look);
void Belt(Painter& p, const Look& look);
