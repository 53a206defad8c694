/*
 * Builds each sound of a recipe from its tree of commands. Render plays one command: a pattern
 * through Play, a group through MixChildren, anything else as an oscillator; the first two call
 * Render again for their children, so they nest. A Context travels down with them and carries the
 * note, the tempo, the swing and the transposition. BuildSound mixes the top level and finishes
 * the result, where the order of the steps matters.
 */
#include "bake/sound/sound_builder.h"

#include <cmath>
#include <map>

#include "bake/bake_error.h"
#include "bake/recipe/recipe.h"
#include "bake/sound/oscillator.h"
#include "bake/sound/pattern.h"

namespace Brantel::Bake {
namespace {

// Four beats of 60 seconds: at a tempo of 120 a bar lasts 2 s.
constexpr float kSecondsPerBarAtOneBeatAMinute = 4 * 60;
constexpr float kDefaultTempo = 120;
constexpr float kDefaultLoudness = -16;
constexpr float kConcertPitch = 440;

// Handed down by value or as const, so a change reaches only the commands below the one that made
// it.
struct Context {
    Note note;
    float barSeconds = 0;
    float swing = 0;
    float transposition = 0;
};

Samples Render(const Command& command, const Context& context);

Samples MixChildren(const Command& parent, const Context& context) {
    Samples mix;
    for (const Command& command : parent.children) {
        Blaming(command.where, [&] {
            // Both offsets add up, and bars count from 0: `bar=1.5` at a tempo of 120 starts at 3
            // s. A sum below 0 is refused by ToSampleCount.
            const float start = command.Number("at", 0) + command.Number("bar", 0) * context.barSeconds;
            MixInto(mix, Render(command, context), ToSampleCount(start), command.Number("gain", 1));
        });
    }
    return mix;
}

/// Plays the command's children, as an instrument, once for each note of its pattern.
Samples Play(const Command& command, Context context) {
    const Pattern pattern = Pattern::Parse(command.Next("a pattern").value.Text());
    // At a tempo of 120 and 16 steps to the bar, a step lasts 0.125 s. With a gate of 0.9 a note
    // of two steps is held for 0.225 s.
    const float stepSeconds = context.barSeconds / command.Positive("steps", 16);
    const float gate = command.Positive("gate", 0.9f);
    const float swing = command.Number("swing", context.swing);
    const std::vector<float> shifts = command.Numbers("transpose", {0});
    // Plays one round for each shift by default; more rounds start over with the first shift.
    const int times = command.Count("times", static_cast<int>(shifts.size()), 1);

    // Within one call notes differ only in pitch, length and velocity. The velocity is applied
    // while mixing, so the other two suffice as a key, and repeated notes are not rendered again.
    std::map<std::pair<float, int>, Samples> rendered;
    Samples mix;
    for (int round = 0; round < times; ++round) {
        for (const PatternNote& note : pattern.notes) {
            const float pitch = static_cast<float>(note.pitch) + shifts[round % shifts.size()] + context.transposition;
            Samples& samples = rendered[{pitch, note.length}];
            context.note = {kConcertPitch * std::exp2(pitch / 12),
                            static_cast<float>(note.length) * stepSeconds * gate};
            if (samples.empty()) samples = MixChildren(command, context);
            const int step = round * pattern.steps + note.step;
            // Swing delays the odd steps by a share of a step: with 0.2, step 3 starts at 3.2
            // steps. Steps are counted across rounds, so a pattern of odd length swings other
            // notes every second round.
            const float start = (static_cast<float>(step) + (step % 2 ? swing : 0)) * stepSeconds;
            MixInto(mix, samples, ToSampleCount(start), note.velocity);
        }
    }
    return mix;
}

void AddEffects(Samples& samples, const Command& command) {
    // The echo comes first, so that the reverb rings on the echoes as well.
    if (const Argument* echo = command.Option("echo")) AddEcho(samples, echo->Vector2().x, echo->Vector2().y);
    if (const Argument* reverb = command.Option("reverb")) AddReverb(samples, reverb->Number());
}

Samples Render(const Command& command, const Context& context) {
    // As part of an instrument the same command is rendered for many notes, and each time its
    // arguments must be read from the start.
    command.Rewind();
    Samples samples;
    if (command.name == "play") {
        samples = Play(command, context);
    } else if (command.name == kGroup) {
        Context inner = context;
        // Only Play turns the transposition into a pitch. It adds up through nested groups and
        // shifts the patterns in them, not oscillators that sound without a pattern.
        inner.transposition += command.Number("transpose", 0);
        samples = MixChildren(command, inner);
    } else {
        samples = RenderOscillator(command, context.note);
    }
    AddEffects(samples, command);
    return samples;
}

/// A stretch of nothing, for a game that must start its sound output without being heard. It has to say so: in any
/// other sound, silence is a slip in the recipe.
Sound BuildSilence(const Command& root) {
    if (!root.children.empty()) throw BakeError("a silent sound plays nothing of its own");
    Sound sound{.name = root.Next("a name").value.Text(),
                .samples = Samples(ToSampleCount(root.Positive("seconds", 0)), 0.0f),
                .silent = true};
    // Without `seconds` the fallback of 0 leaves no samples, which ends here.
    if (sound.samples.empty()) throw BakeError("a silent sound needs seconds=");
    root.CheckAllUsed();
    return sound;
}

Sound BuildSound(const Command& root) {
    if (root.Flag("silent")) return BuildSilence(root);
    const bool loop = root.Flag("loop");
    const Context context{.barSeconds = kSecondsPerBarAtOneBeatAMinute / root.Positive("tempo", kDefaultTempo),
                          .swing = root.Number("swing", 0)};
    Sound sound{root.Next("a name").value.Text(), MixChildren(root, context), loop};
    AddEffects(sound.samples, root);
    // Folding comes after the effects, so that their tails are wrapped too, and before Normalize,
    // because it adds to the level.
    if (loop)
        WrapAround(sound.samples, ToSampleCount(root.Number("seconds", root.Number("bars", 0) * context.barSeconds)));
    Normalize(sound.samples, root.Number("loudness", kDefaultLoudness));
    // Runs at the final level, so the threshold means the same for every sound. A loop keeps its
    // exact length, or it would lose the beat.
    if (!loop) TrimSilence(sound.samples);
    // Has to come last, once everything above has asked for its options.
    root.CheckAllUsed();
    return sound;
}

}  // namespace

std::vector<Sound> BuildSounds(const SourceFile& file, SourceReader& reader) {
    std::vector<Sound> sounds;
    for (const Command& root : LoadRecipe(file, "sound", reader)) {
        sounds.push_back(Blaming(root.where, [&] { return BuildSound(root); }));
    }
    return sounds;
}

}  // namespace Brantel::Bake
