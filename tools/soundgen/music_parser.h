// The score of one music track, read from its note data in content/music.
// The format is described at the top of music_parser.cpp.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "instruments.h"
#include "reverb.h"

namespace brenmoor::soundgen {

struct ScoreNote {
    double startBeat;
    double beats;
    std::vector<int> keys;  // MIDI note numbers (drum keys for the drums)
    double velocity;
};

struct ScoreVoice {
    std::string name;
    Instrument instrument;
    double gain;
    std::vector<ScoreNote> notes;
};

struct Score {
    double tempo = 0.0;  // beats per minute
    int meter = 0;       // beats per bar
    Room room{0.5, 0.5, 0.0};
    std::vector<ScoreVoice> voices;
    double totalBeats = 0.0;
};

// A mistake in the note data, with the line it is on.
class ScoreError : public std::runtime_error {
public:
    ScoreError(int line, const std::string& message)
        : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// Throws ScoreError for anything it cannot read or that does not add up.
Score ParseScore(std::string_view text);

}  // namespace brenmoor::soundgen
