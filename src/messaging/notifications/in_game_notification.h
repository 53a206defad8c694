#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"

namespace Brantel::Vovezur {

/// Picks a badge's look, and is part of a notification's identity. The numbers are stored.
enum class UINotificationType : int32_t {
    /// No rule adds one; as a badge's forced type it means that none is forced.
    None = 0,
    Generic = 1,
    Gift = 2,
    LimitedTimeOffer = 3,
    Event = 4,
    SeasonHunt = 5,
    Challenge = 6,
    LiveEvent = 7,
    Promotion = 8,
    Sale = 9,
    AdReward = 10,
    Calendar = 11,
};

/// Types are equal by their values, which are also their hashes: the comparer and hasher of maps keyed by type.
struct UINotificationTypeComparer {
    static bool Equals(UINotificationType x, UINotificationType y) { return x == y; }
    static int GetHashCode(UINotificationType type) { return static_cast<int>(type); }

    bool operator()(UINotificationType x, UINotificationType y) const { return Equals(x, y); }
    std::size_t operator()(UINotificationType type) const { return static_cast<std::size_t>(GetHashCode(type)); }
};

/// One badge's cause: something new or claimable at a dotted path, such as "me.characters.orlo". A path and a type
/// together name it. Times are UTC from the app clock.
class InGameNotificationInstance {
public:
    /// Whether the player has seen it at its own path.
    bool Seen() const { return SeenPath == Path; }
    /// Strictly after `Expiration`; the instant itself still counts.
    bool IsExpired(DateTime now) const { return now > Expiration; }
    bool IsPartiallySeen(std::string_view subPath) const { return SeenPath.find(subPath) != std::string::npos; }
    /// A mark at a node hides the record there and at every node above it. A mark already covered, or one on a record
    /// that cannot be seen, changes nothing. Returns whether the record changed.
    bool MarkPathSeen(std::string_view nodePath);
    void Unsee() { SeenPath.clear(); }
    /// Takes the other's state whole when the other was created earlier.
    void Merge(const InGameNotificationInstance& other);

    std::string Path;
    UINotificationType Type = UINotificationType::None;
    DateTime CreationTime;
    DateTime Expiration;
    /// The deepest node path at which it was seen; empty while unseen.
    std::string SeenPath;
    /// False for a record that stays until its cause is gone, whatever the player looks at.
    bool CanBeSeen = true;
};

}  // namespace Brantel::Vovezur
