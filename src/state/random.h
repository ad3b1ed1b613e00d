// The game's one random generator, seeded once: a run can be replayed from
// its seed and its input.
#pragma once

#include <cstdint>

void SeedRnd(uint32_t seed);
// A uniformly drawn integer from a to b inclusive (the bounds may come in
// either order).
int Rand(int a, int b);
