#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/shared.h"

namespace Brantel {

class AnimationClip;

/// The name of an animator's parameter or state, as a hash. Any string converts to it; case matters.
struct AnimatorId {
    std::uint32_t Hash = 0;

    constexpr AnimatorId() = default;
    constexpr AnimatorId(std::string_view name) {
        // FNV-1a, except that the empty name is 0.
        if (!name.empty()) Hash = 2166136261u;
        for (const char letter : name)
            Hash = (Hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    constexpr bool operator==(const AnimatorId&) const = default;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string Name;
    AnimatorId Id;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    double DefaultValue = 0.0;
};

/// A state as it plays at one moment. All zero where there is none.
struct AnimatorStateInfo {
    /// The state's own name, without its sub-machines.
    AnimatorId Name;
    /// Play-throughs since it was entered; it counts on past 1, looping or not.
    float NormalizedTime = 0.0f;
    /// Of its clip in seconds; 1 without a clip.
    float Length = 0.0f;
    bool Loops = false;

    bool IsName(AnimatorId name) const { return Name == name; }
};

struct WeightedClip {
    Shared<AnimationClip> Clip;
    float Weight = 0.0f;
};

}  // namespace Brantel
