// The score's instruments. Each plays one note as a finished sound: attack,
// the held part for the note's length, and its natural release or ring.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "dsp.h"

namespace brenmoor::soundgen {

enum class Instrument {
    Strings,  // bowed section: detuned saws, slow bow, vibrato
    Pad,      // a softer, slower, darker bed of sound
    Choir,    // voices singing "ah": saws through vowel formants
    Organ,    // church organ: stacked sine harmonics
    Pluck,    // harp or lute: a plucked string (Karplus-Strong)
    Bass,     // low, round and firm
    Brass,    // horns: the filter opens as the note is blown
    Flute,    // breathy soft lead
    Bell,     // tolling bell: inharmonic church-bell partials
    Timpani,  // tuned kettle drum
    Drums,    // unpitched kit; the note picks the drum (see drums.h)
};

std::optional<Instrument> InstrumentNamed(std::string_view name);

struct NoteSpec {
    double hz;
    double gate;      // seconds the note is held
    double velocity;  // 0..1
    std::uint64_t seed;
};

// Drums take the note's key from `hz`'s MIDI number instead of a pitch;
// use PlayDrum for them.
Samples PlayNote(Instrument instrument, const NoteSpec& note);

}  // namespace brenmoor::soundgen
