// Reads back an Ogg Vorbis file the generator wrote, for measuring it.
#pragma once

#include <string>
#include <vector>

namespace brenmoor::soundgen {

struct DecodedSound {
    bool opened = false;  // false when missing or damaged
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;  // first channel
};

DecodedSound DecodeOgg(const std::string& path);

}  // namespace brenmoor::soundgen
