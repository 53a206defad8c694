/*
 * Turns a `clip` command into evenly spaced samples for each node and channel that it poses. The
 * builder first walks the command tree, handing a `Context` down, and gathers keys and waves in
 * `_tracks`. Only then is each track sampled, since a key's neighbours must all be known before a
 * curve can run through it. Events are gathered in the same walk and sorted at the end.
 */
#include "bake/model/clip_builder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtx/spline.hpp>

#include "bake/bake_error.h"
#include "bake/interpolation.h"
#include "bake/recipe/recipe.h"

namespace Brantel::Bake {
namespace {

constexpr float kSamplesPerSecond = 30;
// Keeps short clips smooth: 0.2 seconds would give 6 intervals and gets 16, while one second gets
// 30.
constexpr size_t kLeastIntervals = 16;

/// Values by time, as a share of the clip's length.
using Keys = std::map<float, glm::vec3>;

// A sine added on top of the keys. Cycles are counted over the whole clip and the phase is a share
// of a cycle, so 0.25 delays the wave by a quarter of one.
struct Wave {
    glm::vec3 amplitude;
    float cycles = 1;
    float phase = 0;
};

struct Track {
    Keys keys;
    std::vector<Wave> waves;
};

// What a command inherits from those around it. `Run` takes it by value, so a change reaches the
// children but not the siblings.
struct Context {
    float time = 0;
    bool isFlipped = false;
    /// Set inside `wave`, where a pose gives amplitudes.
    std::optional<Wave> wave;
};

/// Level wherever the keys turn or rest, so that a pose is never overshot.
glm::vec3 Slope(const Keys& keys, Keys::const_iterator key) {
    if (key == keys.begin() || std::next(key) == keys.end()) return {};
    const auto between = [](auto a, auto b) { return (b->second - a->second) / (b->first - a->first); };
    const glm::vec3 in = between(std::prev(key), key);
    const glm::vec3 out = between(key, std::next(key));
    glm::vec3 slope(0);
    for (int i = 0; i < 3; ++i) {
        // The harmonic mean, for each axis by itself: slopes of 1 and 3 give 1.5, and the result
        // stays below twice the gentler one. The test also keeps the divisor from being zero.
        if (in[i] * out[i] > 0) slope[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
    }
    return slope;
}

glm::vec3 Interpolate(const Keys& keys, float time, bool isLinear) {
    // Needs at least one key. A time that falls on a key takes that key as `from`, and times
    // outside the keys hold the nearest value, so the span below is never zero.
    const auto to = keys.upper_bound(time);
    if (to == keys.begin()) return to->second;
    const auto from = std::prev(to);
    if (to == keys.end()) return from->second;
    const float span = to->first - from->first;
    const float t = (time - from->first) / span;
    if (isLinear) return glm::mix(from->second, to->second, t);
    // Slopes are per clip length, but the curve runs from 0 to 1 between two keys, hence the
    // factor `span`.
    return glm::hermite(from->second, Slope(keys, from) * span, to->second, Slope(keys, to) * span, t);
}

/// Repeats the keys before and after the clip, so that its end runs into its start.
Keys Looped(Keys keys) {
    // Walks a copy, as the map grows meanwhile. Keys at 0.25 and 0.75 gain others at -0.75, -0.25,
    // 1.25 and 1.75, so times 0 and 1 lie between the same two values. A key that is already there
    // wins over a copy.
    for (const auto& [time, value] : Keys(keys))
        keys.insert({{time - 1, value}, {time + 1, value}});
    return keys;
}

class ClipBuilder {
public:
    explicit ClipBuilder(const Model& model) : _model(model) {}

    Clip Build(const Command& command) {
        _clip.loop = command.Flag("loop");
        _clip.isPartial = command.Flag("partial");
        const bool isLinear = command.Flag("linear");
        const bool isFlipped = command.Flag("flip");
        _clip.name = command.Next("a name").value.Text();
        _clip.seconds = command.Positive("seconds", 1);
        RunChildren(command, {.isFlipped = isFlipped});
        if (_tracks.empty()) throw BakeError("the clip poses nothing");

        for (const auto& [target, track] : _tracks)
            _clip.tracks[target] = Sample(track, target.second, isLinear);
        // Stable, so events at the same time keep the order of the recipe.
        std::ranges::stable_sort(_clip.events, {}, &ClipEvent::seconds);
        // Moves the clip out, so a builder serves for one clip only.
        return std::move(_clip);
    }

private:
    void RunChildren(const Command& parent, const Context& context) {
        for (const Command& command : parent.children) {
            Blaming(command.where, [&] {
                Run(command, context);
                if (command.Word("mirror").empty()) return;
                // The second run toggles the side instead of setting it, so within a flipped
                // parent the image is the unflipped one.
                Context image = context;
                image.isFlipped = !image.isFlipped;
                Run(command, image);
            });
        }
    }

    void Run(const Command& command, Context context) {
        // A command can run several times, for its mirror image or for each time of a `key` around
        // it, and must read its arguments from the start each time.
        command.Rewind();
        // A flip inside a flip cancels out.
        context.isFlipped ^= command.Flag("flip");
        if (command.name == "key") {
            for (const float time : command.Next("a time from 0 to 1").Numbers()) {
                if (time < 0 || time > 1) throw BakeError("a key's time is a share of the clip, from 0 to 1");
                // The children run once for each time, so `key 0 1` gives the clip the same pose
                // at both ends.
                context.time = time;
                RunChildren(command, context);
            }
        } else if (command.name == "wave") {
            context.wave = Wave{.cycles = command.Number("cycles", 1), .phase = command.Number("phase", 0)};
            RunChildren(command, context);
        } else if (command.name == "event") {
            const float time = command.Next("a time from 0 to 1").Number();
            const Argument* argument = command.Next();
            _clip.events.push_back({time * _clip.seconds, command.Word("function", "OnAnimationEvent"),
                                    argument ? argument->value.Text() : ""});
        } else if (command.name == kGroup) {
            RunChildren(command, context);
        } else {
            Pose(command, context);
        }
    }

    void Pose(const Command& command, const Context& context) {
        const int node = _model.NodeIndex(context.isFlipped ? OtherSide(command.name) : command.name);
        const float side = context.isFlipped ? -1 : 1;
        // Waves on one channel add up, whereas a later key at the same time replaces the earlier
        // one. Inside `wave` the time is ignored; outside both, a pose counts as a key at 0.
        // Mirroring in x negates an offset's x but a rotation's y and z.
        const auto set = [&](Channel channel, const Argument* argument, glm::vec3 signs) {
            if (!argument) return;
            const glm::vec3 value = argument->Vector3() * signs;
            Track& track = _tracks[{node, channel}];
            if (context.wave) {
                track.waves.push_back({value, context.wave->cycles, context.wave->phase});
            } else {
                track.keys[context.time] = value;
            }
        };
        set(Channel::Rotation, command.Next(), {1, side, side});
        set(Channel::Offset, command.Option("at"), {side, 1, 1});
        set(Channel::Scale, command.Option("scale"), glm::vec3(1));
    }

    std::vector<glm::vec3> Sample(const Track& track, Channel channel, bool isLinear) const {
        const Keys keys = _clip.loop ? Looped(track.keys) : track.keys;
        const size_t intervals = std::max<size_t>(kLeastIntervals, std::lround(_clip.seconds * kSamplesPerSecond));
        std::vector<glm::vec3> samples;
        for (size_t i = 0; i <= intervals; ++i) {
            const float time = Fraction(i, intervals);
            // Without keys, the waves swing about the resting value.
            glm::vec3 value = keys.empty() ? RestValue(channel) : Interpolate(keys, time, isLinear);
            for (const Wave& wave : track.waves) {
                value += wave.amplitude * std::sin(glm::two_pi<float>() * (time * wave.cycles - wave.phase));
            }
            samples.push_back(value);
        }
        // A track that never changes needs just its start and end.
        if (std::ranges::count(samples, samples.front()) == std::ssize(samples)) samples.resize(2);
        return samples;
    }

    const Model& _model;
    Clip _clip;
    std::map<TrackTarget, Track> _tracks;
};

}  // namespace

Clip BuildClip(const Command& command, const Model& model) {
    return ClipBuilder(model).Build(command);
}

}  // namespace Brantel::Bake
