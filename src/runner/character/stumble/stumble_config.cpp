/*
 * Describes the stumble data and turns a config plus a stumble type into a `StumbleEntry`. The
 * entry takes its group and timings from the config, then its type, sound and effect from the
 * impact that `GetImpact` finds.
 */
#include "runner/character/stumble/stumble_config.h"

#include <algorithm>

#include "core/audio/audio_clip_info.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "runner/character/stumble/stumble_effects.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(StumbleGroup, Default, DangerousSurface);

DESCRIBE(StumbleImpacts) {
    FIELD(Type);
    FIELD(Audio);
    FIELD(Effect, OptionalReference());
}

DESCRIBE(StumbleConfig) {
    FIELD(Group);
    FIELD(Duration);
    FIELD(DeathDelay);
    FIELD(Impacts);
}

// If two impacts share a type, the first one wins. The pointer leads into `Impacts`, so it must
// not be kept across a change to that vector.
const StumbleImpacts* StumbleConfig::GetImpact(StumbleType type) const {
    const auto found = std::ranges::find(Impacts, type, &StumbleImpacts::Type);
    return found != Impacts.end() ? &*found : nullptr;
}

StumbleEntry::StumbleEntry(const StumbleConfig& config, Vovezur::StumbleType type)
    : Group(config.Group), Duration(config.Duration), DeathDelay(config.DeathDelay) {
    if (const StumbleImpacts* impact = config.GetImpact(type)) {
        StumbleType = impact->Type;
        Audio = impact->Audio;
        Effect = impact->Effect;
    }
}

}  // namespace Brantel::Vovezur
