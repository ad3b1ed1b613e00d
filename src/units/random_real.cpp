/*
 * Maps one whole-number draw linearly onto the range: 500000 gives its middle.
 */
#include "units/random_real.h"

#include "state/random.h"

float RandReal(float low, float high) {
  constexpr int steps = 1000000;
  return low + (high - low) * static_cast<float>(Rand(0, steps)) / static_cast<float>(steps);
}
