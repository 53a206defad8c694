/*
 * Groups a chunk's scenery slots into streaks that can be filled with one kind. One pass per side
 * walks the list and grows an open streak until a slot no longer fits, so the result depends on
 * how the slots are ordered.
 */
#include "runner/track/chunks/boundary_slots.h"

#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {
namespace {

// A constrained streak counts slots alone: if ChunkBorderCellDepth is 4, a CellDepth of 8 gives 8
// / 4 = 2, so it takes a second slot and then closes. An unconstrained one goes on while x and y
// stay those of its start; z is not compared.
bool Continues(const BoundarySlotStreak& streak, const ChunkBoundarySlot& slot) {
    if (streak.Constraint) return streak.Length < streak.Constraint->CellDepth / WorldConstants::ChunkBorderCellDepth;
    return !slot.Constraint && slot.Offset.x == streak.StartOffset.x && slot.Offset.y == streak.StartOffset.y;
}

void AddStreaksOfSide(SideType side, const std::vector<ChunkBoundarySlot>& slots,
                      std::vector<BoundarySlotStreak>& streaks) {
    std::optional<BoundarySlotStreak> current;
    for (const ChunkBoundarySlot& slot : slots) {
        if (slot.Side != side) continue;
        // A depth shorter than one slot would divide down to 0 in Continues.
        if (current && current->Constraint &&
            std::abs(current->Constraint->CellDepth) < WorldConstants::ChunkBorderCellDepth) {
            Diagnostics::Error(
                fmt::format("The constraint '{0}' has an incompatible cell depth", current->Constraint->Name()));
            return;
        }
        if (current && Continues(*current, slot)) {
            ++current->Length;
            continue;
        }
        if (current) streaks.push_back(*current);
        current = {side, slot.Offset, 1, slot.Constraint};
    }
    // No later slot closes the last streak, so it is added here; a side without slots adds none.
    if (current) streaks.push_back(*current);
}

}  // namespace

DESCRIBE_ENUM(SideType, Left, Right);

DESCRIBE(BoundarySlotAssetType) {
    FIELD(CellDepth);
    FIELD(Side);
}

DESCRIBE(ConstraintPair) {
    FIELD(Left);
    FIELD(Right);
}

DESCRIBE(ChunkBoundarySlot) {
    FIELD(Side);
    FIELD(Offset);
    FIELD(Constraint);
}

DESCRIBE(BoundarySlotStreak) {
    FIELD(Side);
    FIELD(StartOffset);
    FIELD(Length);
    FIELD(Constraint);
}

std::string ConstraintPair::ToString() const {
    return fmt::format("ConstraintPair: L: {0} - R: {1}", Left ? Left->Name() : "", Right ? Right->Name() : "");
}

std::vector<BoundarySlotStreak> ComputeBoundaryStreaks(const std::vector<ChunkBoundarySlot>& slots) {
    std::vector<BoundarySlotStreak> streaks;
    AddStreaksOfSide(SideType::Left, slots, streaks);
    AddStreaksOfSide(SideType::Right, slots, streaks);
    return streaks;
}

}  // namespace Brantel::Vovezur
