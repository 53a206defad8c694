#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// What a multiplier gain came from, for the top bar's animation.
enum class ScoreMultiplierType {
    None = 0,
    PermanentMissionSetMultiplier = 1,
    BonusCrewMultiplier = 2,
    EquippedMultiplier = 3,
    InRunMultiplier = 4
};

/// What a live event's multiplier is attached to.
enum class TemporaryMultiplierType { Default = 0, Character = 1, Hoverboard = 2 };

/// One element of a live-event occurrence's `Multipliers`.
struct TemporaryMultiplierData {
    TemporaryMultiplierType Type = TemporaryMultiplierType::Default;
    /// The character or board id.
    std::string Id;
    int Value = 0;
};

/// One part of the multiplier that an item carries.
struct AddedScoreMultiplier {
    explicit AddedScoreMultiplier(int value = 0) : Value(value) {}
    virtual ~AddedScoreMultiplier() = default;

    int Value = 0;
};

/// A multiplier that a live event grants while it runs.
struct EventScoreMultiplier : AddedScoreMultiplier {
    EventScoreMultiplier(std::string eventId, int value) : AddedScoreMultiplier(value), EventId(std::move(eventId)) {}

    /// The event's display name.
    std::string GetEventName() const;
    /// When the event's current time status ends; unset while it is not known.
    std::optional<DateTime> GetExpiryDate() const;

    std::string EventId;
};

/// Event multipliers by item id, which ignores case.
class ItemScoreMultiplierMap {
public:
    using List = std::vector<Shared<EventScoreMultiplier>>;

    void Add(const std::string& itemId, Shared<EventScoreMultiplier> multiplier);
    /// Empty for an item without any.
    const List& Get(std::string_view itemId) const;
    int Total(std::string_view itemId) const;
    /// The value of the first of that event (exact match), else 0.
    int EventValue(std::string_view itemId, std::string_view eventId) const;
    std::vector<std::string> ItemIds() const { return _multipliers.Keys(); }
    void Clear() { _multipliers.Clear(); }

private:
    CaseBlindMap<List> _multipliers;
};

}  // namespace Brantel::Vovezur
