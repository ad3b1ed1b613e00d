// Random reals for the effects, drawn from the game's one generator so that a
// replayed run throws its sparks and coins the same way.
#pragma once

// A real from low to high, in steps of a millionth of the range.
float RandReal(float low, float high);
