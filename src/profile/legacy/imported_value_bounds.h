#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace Brantel::Vovezur {

class ProfileModel;

/// Holds what an older save brought to the ranges that today's models allow, value by value, so that one absurd number
/// (a negative balance, a power-up level past the last, a queue of boxes that no play could win) costs that number and
/// not the rest of the import. Each change is logged as a warning that names the value, what it was and what it is now.
namespace ImportedValueBounds {

/// The most unopened boxes that an import keeps in the queue; a player opens them one by one, so more is no save.
inline constexpr int MaxQueuedBoxes = 100;
/// A run counts its score in an int, so no play reaches a higher one.
inline constexpr int64_t MaxHighScore = std::numeric_limits<int>::max();
/// A set takes a few runs, so no play completes this many; the bound keeps the next set's number, and the one shown
/// on screen, within an int.
inline constexpr int MaxMissionSet = 100'000;

/// Returns how many values it changed.
int Hold(ProfileModel& profile);

/// One value of a save on its way into a model that would drop or cap it without a word: `value` held to
/// [lowest, highest], with the same warning as `Hold` when that changes it.
int64_t Held(const std::string& name, int64_t value, int64_t lowest, int64_t highest);

}  // namespace ImportedValueBounds
}  // namespace Brantel::Vovezur
