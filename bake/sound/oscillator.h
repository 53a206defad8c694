#pragma once

#include "bake/recipe/command.h"
#include "bake/sound/samples.h"

namespace Brantel::Bake {

/// What an oscillator plays unless its own options say otherwise.
struct Note {
    float hertz = 440;
    /// How long it is held; the release comes after.
    float seconds = 0.2f;
};

/// Renders a `sine`, `triangle`, `square`, `saw` or `noise` command with its envelope, sweeps and filters.
Samples RenderOscillator(const Command& command, Note note);

}  // namespace Brantel::Bake
