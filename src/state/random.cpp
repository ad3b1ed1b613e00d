#include "state/random.h"

#include <random>

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(1);
  return generator;
}
}  // namespace

void SeedRnd(uint32_t seed) { Generator().seed(seed); }

int Rand(int a, int b) {
  if (b < a) std::swap(a, b);
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
  // Rejection keeps every value equally likely and the draw the same on
  // every standard library (the distributions of <random> are not).
  const uint64_t range = uint64_t{1} << 32;
  const uint64_t limit = range - range % span;
  uint64_t draw;
  do {
    draw = Generator()();
  } while (draw >= limit);
  return static_cast<int>(a + static_cast<int64_t>(draw % span));
}
