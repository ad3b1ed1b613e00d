// brenmoor-soundgen CONTENT_DIR OUT_DIR
//
// Writes every sound file the game loads (src/assets/sound_list.h) into OUT_DIR:
// effects from the recipes in effects_*.cpp, music from the note data in
// CONTENT_DIR/music/<track>.txt. On any error it prints one line naming the
// file and exits with status 1.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "assets/sound_list.h"
#include "effects.h"
#include "levelling.h"
#include "music_parser.h"
#include "music_render.h"
#include "ogg_writer.h"

namespace fs = std::filesystem;
using namespace brenmoor::soundgen;
using brenmoor::sounds::EffectLoudness;
using brenmoor::sounds::kSoundFiles;
using brenmoor::sounds::SoundFile;
using brenmoor::sounds::SoundKind;

namespace {

constexpr float kQuality = 0.4f;

// A failure, already worded as the one line the user sees.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw Failure(path.string() + ": cannot read the file");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Samples MakeMusic(const fs::path& contentDir, const SoundFile& file) {
    const fs::path source = contentDir / "music" / fs::path(file.name).replace_extension(".txt");
    const std::string text = ReadText(source);
    try {
        Samples track = RenderScore(ParseScore(text));
        LevelMusic(track, brenmoor::sounds::kMusicLoudness);
        return track;
    } catch (const ScoreError& error) {
        throw Failure(source.string() + ":" + std::to_string(error.line()) + ": " + error.what());
    }
}

void MakeFile(const fs::path& contentDir, const fs::path& outDir, const SoundFile& file) {
    const fs::path target = outDir / file.name;
    try {
        const Samples samples = file.kind == SoundKind::Music ? MakeMusic(contentDir, file)
                                                             : MakeEffect(file.name, EffectLoudness(file));
        WriteOgg(target, samples, kQuality);
    } catch (const Failure&) {
        throw;
    } catch (const std::exception& error) {
        throw Failure(target.string() + ": " + error.what());
    }
}

// Makes every file on a few threads. The files are independent, so the
// output does not depend on which thread makes which. Reports the failure of
// the earliest file in the list, so the message is the same on every run.
int MakeAll(const fs::path& contentDir, const fs::path& outDir) {
    // Music takes longest: start it first so the threads finish together.
    std::vector<std::size_t> order(kSoundFiles.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_partition(order.begin(), order.end(),
                          [](std::size_t i) { return kSoundFiles[i].kind == SoundKind::Music; });
    std::vector<std::string> errors(kSoundFiles.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t n = next++; n < order.size(); n = next++) {
            const std::size_t i = order[n];
            try {
                MakeFile(contentDir, outDir, kSoundFiles[i]);
            } catch (const std::exception& error) {
                errors[i] = error.what();
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 2u);
    std::vector<std::jthread> pool;
    for (unsigned t = 1; t < threads; ++t) {
        pool.emplace_back(work);
    }
    work();
    pool.clear();  // joins
    for (const std::string& error : errors) {
        if (!error.empty()) {
            std::cerr << "brenmoor-soundgen: " << error << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: brenmoor-soundgen CONTENT_DIR OUT_DIR\n";
        return 2;
    }
    const fs::path contentDir = argv[1];
    const fs::path outDir = argv[2];
    std::error_code error;
    fs::create_directories(outDir, error);
    if (error) {
        std::cerr << "brenmoor-soundgen: " << outDir.string() << ": cannot create the folder\n";
        return 1;
    }
    return MakeAll(contentDir, outDir);
}
