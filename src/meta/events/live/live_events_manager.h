#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "libs/core/logging/log.h"
#include "meta/events/live/live_event_data.h"
#include "platform/base/object.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

class VovezurGameData;
struct LootTableEntryData;
class SkinnableItemData;

/// Knows which live events are happening, in the player's own time, and applies them to the game data at each full
/// processing; what it applied lasts until the next one. Reached as `AppManagers::LiveEvents()`. Raises no events.
class LiveEventsManager : public Object {
public:
    static constexpr int MegaJackpotOverrideIndex = 0;
    static constexpr int SuperMegaJackpotOverrideIndex = 1;
    static constexpr auto WordWeekendEvent = "wordWeekend";

    /// Rebuilds the table of happening events at the player's local time `localNow`.
    void FindEventsHappening(const VovezurGameData& gameData, DateTime localNow);
    void FindEventsHappening(const VovezurGameData& gameData);
    /// Finds the happening events and applies their loot-table swaps, products, multipliers and character sets. The
    /// caller has undone the last processing's first.
    void ApplyEventsHappening(const VovezurGameData& gameData);

    const OrderedMap<std::string, LiveEventInstance>& GetEventsHappening() const { return _eventsHappening; }
    /// The first event of the data that is strictly inside an occurrence at `date`, read as the caller gives it.
    std::optional<LiveEventInstance> EventHappeningAt(DateTime date) const;
    /// The first happening daily event; null, with a warning, when none is.
    const LiveEventInstance* GetActiveDailyEvent() const;
    bool IsDailyEvent(std::string_view eventId) const;
    /// By UTC: the happening event that started last, the earlier in the data for equal starts; empty for none.
    std::string GetLatestEventId() const;
    std::string GetLatestEventId(DateTime utcNow) const;
    Shared<LiveEventData> GetEventData(std::string_view eventId) const;
    /// Null while the event is not happening.
    Shared<RecurringLiveEventData> GetCurrentOccurrenceData(std::string_view eventId) const;
    /// At the local time now; `NotHappening` for an unknown id.
    TimeSlotStatus GetTimeStatusForEvent(std::string_view eventId) const;
    std::string GetEventDisplayName(std::string_view eventId) const;
    std::string GetLocalizedEventName(std::string_view eventId, bool hasScoreBonusEvent) const;
    const TemporaryMultiplierData* GetEventCharacterMultiplierData(std::string_view eventId) const;
    bool IsProductEvent(std::string_view eventId) const;
    std::vector<Shared<ProductData>> GetProductsForEvent(std::string_view eventId) const;
    bool IsEventAffectingContent(std::string_view eventId, TemporaryMultiplierType type, std::string_view contentId,
                                 std::string_view productId) const;
    /// The first affecting daily event, else the last affecting one; empty for none.
    std::string GetMainEventForCharacter(const SkinnableItemData& character) const;
    std::string GetMainEventForBoard(const SkinnableItemData& board) const;
    /// The name of the event that boosts a character or a board; empty for none.
    std::string GetEventName(const SkinnableItemData* item, bool& hasScoreBonusEvent) const;

    Shared<LootTableOverride> GetMegaJackpotLootTableOverride(std::string_view eventId) const;
    Shared<LootTableEntryData> GetMegaJackpotRewardEntry(std::string_view eventId) const;
    Shared<LootTableOverride> GetSuperMegaJackpotLootTableOverride(std::string_view eventId) const;
    Shared<LootTableEntryData> GetSuperMegaJackpotRewardEntry(std::string_view eventId) const;

private:
    const LiveEventDataCollection* Data() const;
    Shared<LootTableOverride> GetOverride(std::string_view eventId, int index) const;
    std::string GetMainEvent(const SkinnableItemData& item, TemporaryMultiplierType type) const;
    void ApplyEvent(const VovezurGameData& gameData, const LiveEventInstance& instance) const;

    OrderedMap<std::string, LiveEventInstance> _eventsHappening;
    Log _logger{LogChannels::Engine("LiveEventsManager", LogLevel::Error | LogLevel::Warning | LogLevel::Info)};
};

}  // namespace Brantel::Vovezur
