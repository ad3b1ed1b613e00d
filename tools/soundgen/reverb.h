// A small mono room: parallel damped combs into series allpasses (the
// classic Schroeder layout). Gives effects a space and the music its hall.
#pragma once

#include "dsp.h"

namespace brenmoor::soundgen {

struct Room {
    double size;     // 0..1: longer tail
    double damping;  // 0..1: darker tail
    double wet;      // level of the reverberation added to the dry sound
};

class Reverb {
public:
    explicit Reverb(const Room& room);
    float Process(float x);  // returns the wet signal only

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    float feedback_;
    float damp_;
};

// The dry sound followed by `tailSeconds` of room, mixed together.
Samples AddRoom(const Samples& dry, const Room& room, double tailSeconds);

}  // namespace brenmoor::soundgen
