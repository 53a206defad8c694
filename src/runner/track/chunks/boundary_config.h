#pragma once

#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class BoundarySlotAssetType;
class ThemedAsset;

/// How the track looks beside one kind of scenery.
struct BoundaryTrackInfo {
    Shared<BoundarySlotAssetType> BoundaryType;
    bool SpawnTracks = true;
    bool ShowShadows = false;
};

enum class TransitionType { Entering, Exiting };

/// What stands where a kind of scenery begins or ends, such as a tunnel's portal.
struct BoundaryTransitionInfo {
    Shared<BoundarySlotAssetType> BoundaryType;
    Ref<ThemedAsset> AssetType;
    TransitionType Transition = TransitionType::Entering;
    float Probability = 1;
    /// Neighbours towards which nothing is placed.
    std::vector<Shared<BoundarySlotAssetType>> Exceptions;
};

/// A theme's rules for its scenery. A kind with no entry gets a default record.
class BoundaryConfig : public ConfigAsset {
public:
    BoundaryTrackInfo GetTrackInfo(const Shared<BoundarySlotAssetType>& type) const;
    BoundaryTransitionInfo GetTransitionInfo(const Shared<BoundarySlotAssetType>& type,
                                             TransitionType transition) const;

    std::vector<BoundaryTrackInfo> TrackInfos;
    std::vector<BoundaryTransitionInfo> TransitionInfo;
};

}  // namespace Brantel::Vovezur
