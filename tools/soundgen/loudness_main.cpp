// brenmoor-loudness FILE...
//
// Prints the loudness of sound files: the loudest 400 ms (max momentary,
// LUFS), the integrated loudness, the sample peak, how many samples reach
// full scale, and the length. Reads Ogg Vorbis, and raw captures of the
// game's output (*.f32: interleaved 32-bit float stereo at 44100 Hz, what
// SDL's disk sound card writes for the game's mixer).
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "loudness.h"
#include "ogg_reader.h"

namespace {

using brenmoor::soundgen::DecodedSound;
using brenmoor::soundgen::DecodeOgg;

struct Audio {
    std::vector<float> samples;  // interleaved
    int channels = 0;
    long rate = 0;
};

// The game's sound files are mono.
bool ReadOgg(const std::string& path, Audio& audio) {
    DecodedSound sound = DecodeOgg(path);
    audio.samples = std::move(sound.samples);
    audio.channels = 1;
    audio.rate = sound.rate;
    return sound.opened;
}

bool ReadCapture(const std::string& path, Audio& audio) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    audio.channels = 2;
    audio.rate = 44100;
    float s = 0.0f;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) {
        audio.samples.push_back(s);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace brenmoor::soundgen;
    if (argc < 2) {
        std::cerr << "usage: brenmoor-loudness FILE...\n";
        return 2;
    }
    std::printf("%-34s %9s %9s %8s %6s %8s\n", "file", "max M", "integr.", "peak dB", "full", "seconds");
    int status = 0;
    for (int a = 1; a < argc; ++a) {
        const std::string path = argv[a];
        Audio audio;
        const bool capture = path.size() > 4 && path.substr(path.size() - 4) == ".f32";
        if (!(capture ? ReadCapture(path, audio) : ReadOgg(path, audio)) || audio.samples.empty()) {
            std::cerr << "brenmoor-loudness: " << path << ": cannot read the sound\n";
            status = 1;
            continue;
        }
        float peak = 0.0f;
        long fullScale = 0;
        for (float s : audio.samples) {
            peak = std::max(peak, std::fabs(s));
            fullScale += std::fabs(s) >= 0.999f ? 1 : 0;
        }
        const std::string name = path.substr(path.find_last_of('/') + 1);
        std::printf("%-34s %9.2f %9.2f %8.2f %6ld %8.2f\n", name.c_str(),
                    MaxMomentaryLoudness(audio.samples, audio.rate, audio.channels),
                    IntegratedLoudness(audio.samples, audio.rate, audio.channels), 20.0 * std::log10(peak),
                    fullScale, static_cast<double>(audio.samples.size() / audio.channels) / audio.rate);
    }
    return status;
}
