/*
 * Adds the echo of a room to a dry sound, one sample at a time. Each sample feeds eight damped
 * combs side by side, whose delayed outputs are summed and then sent through four allpasses in
 * turn. The delay lines carry over from call to call, so a Reverb serves one continuous signal,
 * fed in order.
 */
#include "reverb.h"

namespace brenmoor::soundgen {
namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime so that the echoes
// do not pile up into a metallic ring.
constexpr int kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassLengths[] = {556, 441, 341, 225};
constexpr float kInputGain = 0.015f;
constexpr float kOutputGain = 3.0f;

}  // namespace

// Size 0 gives a feedback of 0.7 and size 1 gives 0.98. The echoes die away because this stays
// below 1, so size must not go much past 1.
Reverb::Reverb(const Room& room)
    : feedback_(static_cast<float>(0.7 + 0.28 * room.size)),
      damp_(static_cast<float>(0.4 * room.damping)) {
    for (int length : kCombLengths) {
        combs_.push_back({std::vector<float>(length, 0.0f)});
    }
    for (int length : kAllpassLengths) {
        allpasses_.push_back({std::vector<float>(length, 0.0f)});
    }
}

float Reverb::Process(float x) {
    const float input = x * kInputGain;
    float out = 0.0f;
    for (Comb& comb : combs_) {
        const float delayed = comb.line[comb.pos];
        comb.store = delayed * (1.0f - damp_) + comb.store * damp_;
        comb.line[comb.pos] = input + comb.store * feedback_;
        comb.pos = (comb.pos + 1) % comb.line.size();
        out += delayed;
    }
    for (Allpass& allpass : allpasses_) {
        const float delayed = allpass.line[allpass.pos];
        allpass.line[allpass.pos] = out + delayed * 0.5f;
        allpass.pos = (allpass.pos + 1) % allpass.line.size();
        out = delayed - out;
    }
    return out * kOutputGain;
}

Samples AddRoom(const Samples& dry, const Room& room, double tailSeconds) {
    Samples out = dry;
    PadEnd(out, tailSeconds);
    Reverb reverb(room);
    for (float& s : out) {
        s += static_cast<float>(reverb.Process(s) * room.wet);
    }
    return out;
}

}  // namespace brenmoor::soundgen
