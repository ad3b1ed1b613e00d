// A small seeded generator: every noise and every random choice in a sound
// comes from one of these, so the same sources always give the same files.
#pragma once

#include <cstdint>

namespace brenmoor::soundgen {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    // splitmix64: tiny, fast and well spread, plenty for audio noise.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    double Range(double low, double high) { return low + (high - low) * Uniform(); }
    double Bipolar() { return Range(-1.0, 1.0); }

private:
    std::uint64_t state_;
};

}  // namespace brenmoor::soundgen
