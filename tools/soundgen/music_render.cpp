#include "music_render.h"

#include <cmath>

#include "drums.h"
#include "reverb.h"

namespace brenmoor::soundgen {
namespace {

double KeyToHz(int key) {
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

std::uint64_t NoteSeed(std::size_t voice, std::size_t note, std::size_t key) {
    return 0x5EED0000ULL + voice * 1000003ULL + note * 101ULL + key;
}

void RenderVoice(Samples& mix, const ScoreVoice& voice, std::size_t voiceIndex, double secondsPerBeat) {
    for (std::size_t n = 0; n < voice.notes.size(); ++n) {
        const ScoreNote& note = voice.notes[n];
        const std::size_t at = ToSamples(note.startBeat * secondsPerBeat);
        for (std::size_t k = 0; k < note.keys.size(); ++k) {
            const std::uint64_t seed = NoteSeed(voiceIndex, n, k);
            const Samples sound =
                voice.instrument == Instrument::Drums
                    ? PlayDrum(note.keys[k], note.velocity, seed)
                    : PlayNote(voice.instrument,
                               {KeyToHz(note.keys[k]), note.beats * secondsPerBeat, note.velocity, seed});
            MixAt(mix, sound, at, voice.gain);
        }
    }
}

// The hall, as if the loop had already been playing: the loop is fed
// through the reverb twice and only the second pass is kept, so the
// reverberation at the start is the tail of the loop's own end.
Samples LoopedRoom(const Samples& loop, const Room& room) {
    Reverb reverb(room);
    for (float s : loop) {
        reverb.Process(s);
    }
    Samples wet(loop.size());
    for (std::size_t i = 0; i < loop.size(); ++i) {
        wet[i] = static_cast<float>(reverb.Process(loop[i]) * room.wet);
    }
    return wet;
}

}  // namespace

Samples RenderScore(const Score& score) {
    const double secondsPerBeat = 60.0 / score.tempo;
    const std::size_t length = ToSamples(score.totalBeats * secondsPerBeat);
    Samples mix(length, 0.0f);
    for (std::size_t v = 0; v < score.voices.size(); ++v) {
        RenderVoice(mix, score.voices[v], v, secondsPerBeat);
    }
    WrapTail(mix, length);
    if (score.room.wet > 0.0) {
        MixAt(mix, LoopedRoom(mix, score.room), 0, 1.0);
    }
    return mix;
}

}  // namespace brenmoor::soundgen
