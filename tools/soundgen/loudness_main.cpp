// brenmoor-loudness FILE...
//
// Prints the loudness of sound files: the loudest 400 ms (max momentary,
// LUFS), the integrated loudness, the sample peak, how many samples reach
// full scale, and the length. Reads Ogg Vorbis, and raw captures of the
// game's output (*.f32: interleaved 32-bit float stereo at 44100 Hz, what
// SDL's disk sound card writes for the game's mixer).
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "loudness.h"

namespace {

struct Audio {
    std::vector<float> samples;  // interleaved
    int channels = 0;
    long rate = 0;
};

bool ReadOgg(const std::string& path, Audio& audio) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        return false;
    }
    const vorbis_info* info = ov_info(&file, -1);
    audio.channels = info->channels;
    audio.rate = info->rate;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long count = ov_read_float(&file, &pcm, 4096, &section);
        if (count <= 0) {
            ov_clear(&file);
            return count == 0;
        }
        for (long i = 0; i < count; ++i) {
            for (int c = 0; c < audio.channels; ++c) {
                audio.samples.push_back(pcm[c][i]);
            }
        }
    }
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
