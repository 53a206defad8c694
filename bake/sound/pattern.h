#pragma once

#include <string_view>
#include <vector>

namespace Brantel::Bake {

struct PatternNote {
    int step = 0;
    int length = 1;
    /// Semitones above the A at 440 Hz.
    int pitch = 0;
    float velocity = 1;
};

/// A row of equal steps: notes (`c#4`, `eb3:2` for two steps, `c4+e4+g4`), drum hits (`x`, loud `X`, soft `o`), rests
/// (`.`) and ties (`-`). Hits, rests and ties need no blanks between them, and `|` is there only for the eye.
struct Pattern {
    std::vector<PatternNote> notes;
    int steps = 0;

    static Pattern Parse(std::string_view text);
};

}  // namespace Brantel::Bake
