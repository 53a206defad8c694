#pragma once

#include <cstddef>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/ref.h"
#include "runner/track/entities/entity_type.h"

namespace Brantel::Vovezur {

class AudioClipInfo;
class StumbleEffectBase;

/// A second stumble is fatal only within the window of its own group.
enum class StumbleGroup { Default, DangerousSurface };

/// Equality and hash of stumble groups, for the maps keyed by them.
struct StumbleGroupComparer {
    bool operator()(StumbleGroup a, StumbleGroup b) const { return a == b; }
    std::size_t operator()(StumbleGroup group) const { return static_cast<std::size_t>(group); }
};

/// How one type of stumble looks and sounds.
struct StumbleImpacts {
    StumbleType Type = StumbleType::Normal;
    Shared<AudioClipInfo> Audio;
    /// A template; may be null.
    Ref<StumbleEffectBase> Effect;
};

/// The rules of one group of stumbles.
class StumbleConfig : public ConfigAsset {
public:
    /// Null if the type is not listed.
    const StumbleImpacts* GetImpact(StumbleType type) const;

    StumbleGroup Group = StumbleGroup::Default;
    /// The window, in seconds.
    float Duration = 5.0f;
    /// From the fatal stumble to the catch.
    float DeathDelay = 0.2f;
    std::vector<StumbleImpacts> Impacts;
};

/// What a config says about one hit. A type that it does not list counts as `Normal`, with no sound or effect.
struct StumbleEntry {
    StumbleEntry() = default;
    StumbleEntry(const StumbleConfig& config, Vovezur::StumbleType type);

    StumbleGroup Group = StumbleGroup::Default;
    float Duration = 0.0f;
    float DeathDelay = 0.0f;
    Vovezur::StumbleType StumbleType = Vovezur::StumbleType::Normal;
    Shared<AudioClipInfo> Audio;
    Ref<StumbleEffectBase> Effect;
};

}  // namespace Brantel::Vovezur
