/*
 * Looks up a theme's rules for one kind of scenery in lists that content fills in. Both lookups
 * hand back a copy of the first match, so a later duplicate has no effect and an absent kind
 * yields a default-built record.
 */
#include "runner/track/chunks/boundary_config.h"

#include "core/collections/list_extensions.h"
#include "platform/base/describe.h"
#include "runner/track/chunks/boundary_slots.h"
#include "runner/track/themes/themed_asset.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(TransitionType, Entering, Exiting);

DESCRIBE(BoundaryTrackInfo) {
    FIELD(BoundaryType);
    FIELD(SpawnTracks);
    FIELD(ShowShadows);
}

DESCRIBE(BoundaryTransitionInfo) {
    FIELD(BoundaryType);
    FIELD(AssetType);
    FIELD(Transition);
    FIELD(Probability);
    FIELD(Exceptions);
}

DESCRIBE(BoundaryConfig) {
    FIELD(TrackInfos);
    FIELD(TransitionInfo);
}

BoundaryTrackInfo BoundaryConfig::GetTrackInfo(const Shared<BoundarySlotAssetType>& type) const {
    return Lists::FirstOrDefault(TrackInfos, [&](const auto& info) { return SameName(info.BoundaryType, type); });
}

// Kind and direction must both match. With no match AssetType is null while Probability is still
// 1, so test the asset, not the probability.
BoundaryTransitionInfo BoundaryConfig::GetTransitionInfo(const Shared<BoundarySlotAssetType>& type,
                                                         TransitionType transition) const {
    return Lists::FirstOrDefault(TransitionInfo, [&](const auto& info) {
        return SameName(info.BoundaryType, type) && info.Transition == transition;
    });
}

}  // namespace Brantel::Vovezur
