// Reads the note data of a music track.
//
// The format, one statement per line; a word starting with '#' starts a
// comment that runs to the end of the line (so F#3 is still a pitch):
//
//   tempo 66                 beats per minute
//   meter 4                  beats per bar
//   room 0.8 0.5 0.3         the hall: size, damping (0..1) and wet level
//   voice lead brass 0.4     a voice: its name, its instrument and its level
//
//   pattern A                a named section of music...
//   lead  D4:2 F4 A4:1 | ... one voice's notes (several lines append)
//   end                      ...up to here
//
//   play A A B A             the order of the sections; at the end the
//                            track loops straight back to the start
//
// A note is a pitch, a chord or a rest, then optionally ':' and its length
// in beats (fractions like 0.5 and 1.5 are fine), then optionally '!' for an
// accent or '?' for a soft note. A length carries on to the voice's
// following notes in the section, across lines, until another is given; a
// voice starts each section at one beat.
//   pitch   C4, F#3, Bb2 (octave 4 holds middle C; A4 is 440 Hz)
//   chord   D3+F3+A3
//   rest    .
//   drums   kick, snare, hat, openhat, tom, hitom, crash, boom, rim
//           (only for a voice played on the drums)
// '|' marks a bar line and is checked: the notes before it must fill
// whole bars. Every voice used in a section must fill it to the same whole
// number of bars; voices not named in a section are silent in it.
//
// Instruments: strings, pad, choir, organ, pluck, bass, brass, flute,
// bell, timpani, drums.
#include "music_parser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "drums.h"

namespace brenmoor::soundgen {
namespace {

constexpr double kNormalVelocity = 0.8;
constexpr double kAccentVelocity = 1.0;
constexpr double kSoftVelocity = 0.55;

struct Pattern {
    std::map<std::string, std::vector<ScoreNote>> parts;  // voice name -> notes
    std::map<std::string, double> lengths;                // voice name -> beats
    std::map<std::string, double> noteBeats;              // voice name -> current note length
};

std::string WithoutComment(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
            return line.substr(0, i);
        }
    }
    return line;
}

std::vector<std::string> Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

double Number(const std::string& word, int line, const char* what) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        throw ScoreError(line, std::string("expected a number for ") + what + ", found '" + word + "'");
    }
    return value;
}

// Beats per minute and per bar a track may have.
constexpr double kSlowestTempo = 20, kFastestTempo = 400, kLongestBar = 32;

double InRange(const std::string& word, int line, const char* what, double low, double high) {
    const double value = Number(word, line, what);
    if (value < low || value > high) {
        std::ostringstream range;
        range << what << " lies between " << low << " and " << high << ", not " << word;
        throw ScoreError(line, range.str());
    }
    return value;
}

// "C4" -> 60, "F#3" -> 54, "Bb2" -> 46.
std::optional<int> PitchKey(std::string_view text) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') {
        return std::nullopt;
    }
    int key = kSemitones[text[0] - 'A'];
    std::size_t i = 1;
    if (text[i] == '#' || text[i] == 'b') {
        key += text[i] == '#' ? 1 : -1;
        ++i;
    }
    int octave = 0;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), octave);
    if (error != std::errc() || end != text.data() + text.size() || octave < 0 || octave > 8) {
        return std::nullopt;
    }
    return key + 12 * (octave + 1);
}

class Parser {
public:
    Score Parse(std::string_view text) {
        std::istringstream in{std::string(text)};
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            line = WithoutComment(line);
            const std::vector<std::string> words = Words(line);
            if (!words.empty()) {
                Statement(words, number);
            }
        }
        if (current_ != nullptr) {
            throw ScoreError(number, "pattern '" + currentName_ + "' has no 'end'");
        }
        Finish(number);
        return score_;
    }

private:
    void Statement(const std::vector<std::string>& words, int line) {
        const std::string& head = words[0];
        if (current_ != nullptr && head != "end" && head != "pattern") {
            Part(words, line);
        } else if (head == "tempo" && words.size() == 2) {
            score_.tempo = InRange(words[1], line, "the tempo", kSlowestTempo, kFastestTempo);
        } else if (head == "meter" && words.size() == 2) {
            const double meter = InRange(words[1], line, "the meter", 1, kLongestBar);
            if (meter != std::floor(meter)) {
                throw ScoreError(line, "the meter is a whole number of beats, not '" + words[1] + "'");
            }
            score_.meter = static_cast<int>(meter);
        } else if (head == "room" && words.size() == 4) {
            score_.room = {Number(words[1], line, "the room size"), Number(words[2], line, "the damping"),
                           Number(words[3], line, "the wet level")};
        } else if (head == "voice" && words.size() == 4) {
            Voice(words, line);
        } else if (head == "pattern" && words.size() == 2) {
            StartPattern(words[1], line);
        } else if (head == "end" && words.size() == 1) {
            EndPattern(line);
        } else if (head == "play" && words.size() >= 2) {
            play_.insert(play_.end(), words.begin() + 1, words.end());
            playLine_ = line;
        } else {
            throw ScoreError(line, "cannot read '" + head + "' here");
        }
    }

    void Voice(const std::vector<std::string>& words, int line) {
        const std::optional<Instrument> instrument = InstrumentNamed(words[2]);
        if (!instrument) {
            throw ScoreError(line, "unknown instrument '" + words[2] + "'");
        }
        if (VoiceIndex(words[1]) >= 0) {
            throw ScoreError(line, "voice '" + words[1] + "' is declared twice");
        }
        score_.voices.push_back({words[1], *instrument, Number(words[3], line, "the voice level"), {}});
    }

    void StartPattern(const std::string& name, int line) {
        if (current_ != nullptr) {
            throw ScoreError(line, "pattern '" + currentName_ + "' has no 'end'");
        }
        if (patterns_.contains(name)) {
            throw ScoreError(line, "pattern '" + name + "' is defined twice");
        }
        if (score_.meter <= 0) {
            throw ScoreError(line, "give the meter before the first pattern");
        }
        current_ = &patterns_[name];
        currentName_ = name;
    }

    void EndPattern(int line) {
        if (current_ == nullptr) {
            throw ScoreError(line, "'end' without a pattern");
        }
        double length = -1.0;
        for (const auto& [voice, beats] : current_->lengths) {
            if (length >= 0.0 && std::fabs(beats - length) > 1e-6) {
                throw ScoreError(line, "in pattern '" + currentName_ + "' voice '" + voice + "' lasts " +
                                           Beats(beats) + " beats, other voices " + Beats(length));
            }
            length = beats;
        }
        if (length <= 0.0) {
            throw ScoreError(line, "pattern '" + currentName_ + "' is empty");
        }
        CheckBar(length, line, "pattern '" + currentName_ + "'");
        lengths_[currentName_] = length;
        current_ = nullptr;
    }

    // One voice's line of notes inside a pattern.
    void Part(const std::vector<std::string>& words, int line) {
        const int voice = VoiceIndex(words[0]);
        if (voice < 0) {
            throw ScoreError(line, "unknown voice '" + words[0] + "'");
        }
        const bool drums = score_.voices[voice].instrument == Instrument::Drums;
        double& at = current_->lengths[words[0]];
        std::vector<ScoreNote>& notes = current_->parts[words[0]];
        double& beats = current_->noteBeats.try_emplace(words[0], 1.0).first->second;
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (words[i] == "|") {
                CheckBar(at, line, "voice '" + words[0] + "'");
                continue;
            }
            ScoreNote note = Note(words[i], drums, beats, line);
            note.startBeat = at;
            at += note.beats;
            beats = note.beats;
            if (!note.keys.empty()) {
                notes.push_back(note);
            }
        }
    }

    ScoreNote Note(std::string token, bool drums, double beats, int line) {
        ScoreNote note{0.0, beats, {}, kNormalVelocity};
        if (!token.empty() && (token.back() == '!' || token.back() == '?')) {
            note.velocity = token.back() == '!' ? kAccentVelocity : kSoftVelocity;
            token.pop_back();
        }
        const std::size_t colon = token.find(':');
        if (colon != std::string::npos) {
            note.beats = Number(token.substr(colon + 1), line, "a note length");
            if (note.beats <= 0.0) {
                throw ScoreError(line, "a note length must be above zero in '" + token + "'");
            }
            token = token.substr(0, colon);
        }
        if (token == ".") {
            return note;
        }
        std::istringstream parts(token);
        for (std::string part; std::getline(parts, part, '+');) {
            const std::optional<int> key = drums ? DrumNamed(part) : PitchKey(part);
            if (!key) {
                throw ScoreError(line, std::string(drums ? "unknown drum '" : "unknown pitch '") + part + "'");
            }
            note.keys.push_back(*key);
        }
        return note;
    }

    void CheckBar(double beats, int line, const std::string& where) {
        const double bars = beats / score_.meter;
        if (std::fabs(bars - std::round(bars)) > 1e-6) {
            throw ScoreError(line, where + " does not fill whole bars (" + Beats(beats) + " beats)");
        }
    }

    // Lays the patterns end to end in the order of 'play'.
    void Finish(int lastLine) {
        if (score_.tempo <= 0.0) {
            throw ScoreError(lastLine, "the track has no tempo");
        }
        if (play_.empty()) {
            throw ScoreError(lastLine, "the track has no 'play' line");
        }
        double at = 0.0;
        for (const std::string& name : play_) {
            const auto pattern = patterns_.find(name);
            if (pattern == patterns_.end()) {
                throw ScoreError(playLine_, "unknown pattern '" + name + "'");
            }
            for (const auto& [voice, notes] : pattern->second.parts) {
                for (ScoreNote note : notes) {
                    note.startBeat += at;
                    score_.voices[VoiceIndex(voice)].notes.push_back(note);
                }
            }
            at += lengths_[name];
        }
        score_.totalBeats = at;
    }

    int VoiceIndex(const std::string& name) const {
        for (std::size_t i = 0; i < score_.voices.size(); ++i) {
            if (score_.voices[i].name == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    static std::string Beats(double beats) {
        std::ostringstream out;
        out << beats;
        return out.str();
    }

    Score score_;
    std::map<std::string, Pattern> patterns_;
    std::map<std::string, double> lengths_;
    Pattern* current_ = nullptr;
    std::string currentName_;
    std::vector<std::string> play_;
    int playLine_ = 0;
};

}  // namespace

Score ParseScore(std::string_view text) {
    return Parser().Parse(text);
}

}  // namespace brenmoor::soundgen
