/*
 * Decides which badges characters, boards and the Me screen's summaries carry. Three rules hand
 * their refresh functions to the notifications side: two go through the listed characters and
 * boards, and the third reads the resulting records to light the summaries. The Refresh overloads
 * set the badges of one item, a gift for each free skin that is not owned and one timed badge for
 * the source that offers the item. All state lives in the notifications manager that is passed in.
 */
#include "meta/inventory/inventory_badges.h"

#include "app/app_managers.h"
#include "messaging/notifications/badge_rule.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/calendars/calendar_model.h"
#include "meta/events/live/live_event_data.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/available_board.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/available_character.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/shop/products/product_data.h"

namespace Brantel::Vovezur {
namespace {

using Helper = InGameNotificationsHelper;

/// The default skin, under which the sources keep their data.
constexpr std::string_view kDefaultSkin = "default";

/// The type and end of an item's badge, from the first of its sources that gives one.
bool FindSourceBadge(const SkinnableItem& item, bool isBoard, UINotificationType& type, DateTime& expiration) {
    // The order of these checks is the priority: an item with both a season and a calendar source
    // gets the season's badge. The first source that applies also settles the result, so if its
    // season, calendar or challenge cannot be found, the later ones are not tried. The outputs are
    // written only on the way to returning true.
    if (item.IsUnclaimedSeasonSource()) {
        const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
        if (!season) return false;
        type = UINotificationType::SeasonHunt;
        expiration = season->TimeSlot.EndTime;
        return true;
    }
    if (item.IsUnclaimedCalendarSource()) {
        // The related data stored with the source is the id that finds the calendar; live events
        // and challenges are looked up the same way.
        const Shared<CalendarInstanceData> calendar =
            AppManagers::Calendars().GetCalendar(item.GetRelatedSourceData(ItemSource::Calendar, kDefaultSkin));
        if (!calendar) return false;
        type = UINotificationType::Calendar;
        expiration = calendar->EndTime;
        return true;
    }
    if (item.CheckDefaultSource(ItemSource::LiveEvent_Multiplier)) {
        LiveEventsManager& events = AppManagers::LiveEvents();
        const std::string eventId = item.GetRelatedSourceData(ItemSource::LiveEvent_Multiplier, kDefaultSkin);
        // This source is tested without regard to ownership, unlike the unclaimed checks around
        // it. Owning the item ends the badge only for a product event; for other events it stays.
        if (events.IsProductEvent(eventId) && item.IsOwned()) return false;
        type = isBoard ? UINotificationType::Event : UINotificationType::LiveEvent;
        expiration = events.GetTimeStatusForEvent(eventId).EndTime;
        return true;
    }
    if (item.IsUnclaimedChallengeSource()) {
        const Shared<ChallengeInstanceData> challenge =
            AppManagers::Challenges().GetChallenge(item.GetRelatedSourceData(ItemSource::Challenge, kDefaultSkin));
        if (!challenge) return false;
        type = UINotificationType::Challenge;
        expiration = challenge->EndDate;
        return true;
    }
    return false;
}

void RefreshCharacterBadges(InGameNotificationsManager& badges) {
    for (const Shared<AvailableCharacter>& character : AppManagers::Characters().GetAvailableCharacters()) {
        if (character) badges.RefreshNotifications(*character);
    }
}

void RefreshBoardBadges(InGameNotificationsManager& badges) {
    for (const Shared<AvailableBoard>& board : AppManagers::Boards().GetAvailableBoards()) {
        if (board) badges.RefreshNotifications(*board);
    }
}

/// The Me screen's two summaries, lit while any character's or board's badge is unseen.
void RefreshMeSummaryBadges(InGameNotificationsManager& badges) {
    // The records are read to the end before any is removed or added, so the collection does not
    // change while it is being walked.
    bool charactersPending = false;
    bool boardsPending = false;
    for (const Shared<InGameNotificationInstance>& record : badges.AllNotifications()) {
        // A seen record no longer counts, so a summary goes out once its last unseen badge has
        // been looked at and this runs again.
        if (!record || record->Seen()) continue;
        charactersPending |= Helper::IsCharactersNotificationPath(record->Path);
        boardsPending |= Helper::IsBoardsNotificationPath(record->Path);
        if (charactersPending && boardsPending) break;
    }
    // Both summaries are removed first and only the pending ones put back. Without this, a summary
    // lit by an earlier refresh would remain after its last badge was seen.
    badges.RemoveNotification(Helper::MeCharactersMainPath(), UINotificationType::Generic);
    badges.RemoveNotification(Helper::MeBoardsMainPath(), UINotificationType::Generic);
    const DateTime tomorrow = badges.Tomorrow();
    if (charactersPending)
        badges.AddOrUpdateNotification(Helper::MeCharactersMainPath(), UINotificationType::Generic, tomorrow);
    if (boardsPending)
        badges.AddOrUpdateNotification(Helper::MeBoardsMainPath(), UINotificationType::Generic, tomorrow);
}

// These objects are not named again; constructing them is what hands the functions over. The
// summaries depend on records written by the other two, so they must be refreshed after characters
// and boards to take in new badges.
const BadgeRule kCharacterBadges("Characters", 20, &RefreshCharacterBadges);
const BadgeRule kBoardBadges("Boards", 30, &RefreshBoardBadges);
const BadgeRule kMeSummaryBadges("MeSummaries", 40, &RefreshMeSummaryBadges);

}  // namespace

void InventoryBadges::Refresh(InGameNotificationsManager& badges, const AvailableCharacter& character) {
    for (const Shared<OutfitData>& outfit : character.Data->Outfits) {
        if (!outfit) continue;
        const Shared<ProductData> product = character.GetProduct(outfit->ID);
        if (!product || !product->IsFree()) continue;
        // Owned outfits are passed on as well, with false, instead of being skipped, so that
        // claiming a gift reaches its badge. With one free outfit owned and another not, the calls
        // carry false and true.
        badges.RefreshPermanentNotification(Helper::OutfitNotification(character.ID(), outfit->ID),
                                            UINotificationType::Gift, !character.IsOutfitOwned(outfit->ID));
    }
    UINotificationType type = UINotificationType::None;
    DateTime expiration;
    // Without a source badge nothing is removed here; a timed badge set earlier is left with the
    // expiration it was given.
    if (FindSourceBadge(character, false, type, expiration)) {
        badges.AddOrUpdateNotification(Helper::CharacterNotification(character.ID()), type, expiration);
    }
}

void InventoryBadges::Refresh(InGameNotificationsManager& badges, const AvailableBoard& board) {
    for (const Shared<BoardUpgradeData>& upgrade : board.Data->Upgrades) {
        if (!upgrade) continue;
        const Shared<ProductData> product = board.GetProduct(upgrade->ID);
        if (!product || !product->IsFree()) continue;
        badges.RefreshPermanentNotification(Helper::BoardUpgradeNotification(board.ID(), upgrade->ID),
                                            UINotificationType::Gift, !board.IsUpgradeOwned(upgrade->ID));
    }
    // The board without upgrades has a product of its own, looked up under NoUpgrades. Its gift
    // badge depends on owning the board itself, not on an upgrade.
    const Shared<ProductData> plain = board.GetProduct(HoverboardConstants::NoUpgrades);
    if (plain && plain->IsFree()) {
        badges.RefreshPermanentNotification(
            Helper::BoardUpgradeNotification(board.ID(), HoverboardConstants::NoUpgrades), UINotificationType::Gift,
            !board.IsOwned());
    }
    UINotificationType type = UINotificationType::None;
    DateTime expiration;
    // Passing true makes a live event show as Event, where a character gets LiveEvent.
    if (FindSourceBadge(board, true, type, expiration)) {
        badges.AddOrUpdateNotification(Helper::BoardNotification(board.ID()), type, expiration);
    }
}

}  // namespace Brantel::Vovezur
