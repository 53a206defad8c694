#pragma once

#include <string>
#include <vector>

#include "core/maths/vector3i.h"
#include "platform/base/shared.h"
#include "runner/track/themes/themed_asset_type.h"

namespace Brantel::Vovezur {

enum class SideType { Left, Right };

/// A kind of scenery beside the track.
class BoundarySlotAssetType : public ThemedAssetType {
public:
    /// How many cells along the track one asset covers.
    int CellDepth = 8;
    SideType Side = SideType::Left;
};

/// The kinds of scenery on the two sides; either may be null.
struct ConstraintPair {
    const Shared<BoundarySlotAssetType>& GetConstraint(SideType side) const {
        return side == SideType::Right ? Right : Left;
    }
    std::string ToString() const;

    Shared<BoundarySlotAssetType> Left;
    Shared<BoundarySlotAssetType> Right;
};

/// Room for scenery, four cells long.
struct ChunkBoundarySlot {
    bool operator==(const ChunkBoundarySlot&) const = default;

    SideType Side = SideType::Left;
    Vector3i Offset;
    /// Null leaves the choice to the section.
    Shared<BoundarySlotAssetType> Constraint;
};

/// Slots in a row that get the same kind of scenery.
struct BoundarySlotStreak {
    bool operator==(const BoundarySlotStreak&) const = default;

    SideType Side = SideType::Left;
    Vector3i StartOffset;
    /// In slots.
    int Length = 0;
    Shared<BoundarySlotAssetType> Constraint;
};

/// Joins slots in the order of the list, the left side first.
std::vector<BoundarySlotStreak> ComputeBoundaryStreaks(const std::vector<ChunkBoundarySlot>& slots);

}  // namespace Brantel::Vovezur
