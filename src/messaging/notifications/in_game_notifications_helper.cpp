/*
 * Builds the dotted paths that name badges, and takes such paths apart again. Each builder passes
 * a category, its nodes and sometimes an id to `BuildNotificationPath`, so the order of the parts
 * decides which menu nodes lie above the badge. The way back runs through `RemoveEveryNode`, which
 * cuts a known node out of a path and leaves the rest. No state is kept, and each result is a new
 * string that the caller owns.
 */
#include "messaging/notifications/in_game_notifications_helper.h"

#include "meta/inventory/item_identifiers.h"

namespace Brantel::Vovezur {
namespace {

using Helper = InGameNotificationsHelper;

// Copies the stretches between matches and skips the matches. For "me.characters.orlo" and the
// node "me.characters", the match at 0 moves `start` to 14 and the tail "orlo" is the result. A
// path without a match comes back unchanged.
std::string RemoveEveryNode(std::string_view path, std::string_view node) {
    // The dot belongs to the search text, so "me.characters" cuts nothing from
    // "me.charactersMain", nor from a path that is just "me.characters". An empty node leaves a
    // bare dot to search for, which takes every dot out of the path.
    const std::string needle = std::string(node) + std::string(Helper::Separator);
    std::string result;
    result.reserve(path.size());
    size_t start = 0;
    for (size_t found = path.find(needle); found != std::string_view::npos; found = path.find(needle, start)) {
        result.append(path.substr(start, found - start));
        start = found + needle.size();
    }
    // `start` is at most the path's length, so a path that ends with the match yields an empty
    // tail and `substr` doesn't throw.
    result.append(path.substr(start));
    return result;
}

}  // namespace

std::string InGameNotificationsHelper::BuildNotificationPath(std::initializer_list<std::string_view> parts) {
    std::string path;
    // A flag rather than a test for an empty `path`: an empty first part must still be followed by
    // its dot, so that "" and "a" give ".a" and the number of parts stays readable from the dots.
    bool first = true;
    for (const std::string_view part : parts) {
        if (!first) path.append(Separator);
        path.append(part);
        first = false;
    }
    return path;
}

std::string InGameNotificationsHelper::QuestUnclaimedMeterNotification() {
    return BuildNotificationPath({CategoryQuests, NodeUnclaimedQuestMeter});
}

// The section comes last, so the shared node "quests.quests.unclaimedQuests" lights for every
// section while each section keeps a badge of its own.
std::string InGameNotificationsHelper::QuestUnclaimedNotification(std::string_view sectionId) {
    return BuildNotificationPath({CategoryQuests, NodeUnclaimedQuests, sectionId});
}

std::string InGameNotificationsHelper::QuestNewEntriesNotification() {
    return BuildNotificationPath({CategoryQuests, NodeNewQuests});
}

std::string InGameNotificationsHelper::MissionCompletedNotification(int index) {
    // The temporary string from `std::to_string` lives until the whole return expression is done,
    // and the path copies it, so the view inside the list doesn't dangle. Index 2 gives
    // "quests.missions.missionCompleted.2".
    return BuildNotificationPath({CategoryMissions, NodeMissionCompleted, std::to_string(index)});
}

std::string InGameNotificationsHelper::AchievementNotification(std::string_view id) {
    return BuildNotificationPath({CategoryAchievements, id});
}

std::string InGameNotificationsHelper::AdMeterClaimNotification() {
    return BuildNotificationPath({CategoryShop, NodeUnclaimedReward});
}

// The element id sits at the same level as the fixed shop nodes. An id equal to one of them, such
// as "freeLootbox", would give the same path as that node's builder, and only the type would tell
// the two apart.
std::string InGameNotificationsHelper::ShopNotification(std::string_view elementId) {
    return BuildNotificationPath({CategoryShop, elementId});
}

std::string InGameNotificationsHelper::FreeLootboxNotification() {
    return BuildNotificationPath({CategoryShop, NodeFreeLootbox});
}

std::string InGameNotificationsHelper::CoinOrKeySaleNotification() {
    return BuildNotificationPath({CategoryShop, NodeCoinOrKeySale});
}

std::string InGameNotificationsHelper::FreeTokenBoxGift() {
    return BuildNotificationPath({CategoryShop, NodeFreeTokenboxGift});
}

std::string InGameNotificationsHelper::WeeklyFacebookGift() {
    return BuildNotificationPath({CategoryShop, NodeFreeWeeklyFacebookGift});
}

// Same last node as the shop's gift but under "main", so the two are separate records, and
// clearing one path leaves the other.
std::string InGameNotificationsHelper::FreeTokenBoxMain() {
    return BuildNotificationPath({CategoryMain, NodeFreeTokenboxGift});
}

std::string InGameNotificationsHelper::OffersFreeNonConsumable(std::string_view productId) {
    return BuildNotificationPath({CategoryOffers, productId});
}

std::string InGameNotificationsHelper::CharacterNotification(std::string_view characterId) {
    return BuildNotificationPath({CategoryCharacters, characterId});
}

// The character's node lies above the outfit, so a new outfit also lights the badge of its
// character.
std::string InGameNotificationsHelper::OutfitNotification(std::string_view characterId, std::string_view outfitId) {
    return BuildNotificationPath({CategoryCharacters, characterId, outfitId});
}

std::string InGameNotificationsHelper::OutfitNotification(const CharacterOutfitIdentifier& outfit) {
    return OutfitNotification(outfit.Character, outfit.Outfit);
}

std::string InGameNotificationsHelper::BoardNotification(std::string_view boardId) {
    return BuildNotificationPath({CategoryBoards, boardId});
}

std::string InGameNotificationsHelper::BoardUpgradeNotification(std::string_view boardId, std::string_view upgradeId) {
    return BuildNotificationPath({CategoryBoards, boardId, upgradeId});
}

std::string InGameNotificationsHelper::BoardUpgradeNotification(const BoardUpgradeIdentifier& upgrade) {
    return BoardUpgradeNotification(upgrade.Board, upgrade.Upgrade);
}

std::string InGameNotificationsHelper::SeasonHuntRewardNotification(int tier) {
    // The first two parts join to "hunts.season", which is what `IsSeasonHuntNotificationPath`
    // looks for. Tier 3 gives "hunts.season.reward.3".
    return BuildNotificationPath({CategoryHunts, NodeSeasonHunt, NodeUnclaimedReward, std::to_string(tier)});
}

std::string InGameNotificationsHelper::NewDailyEventNotification() {
    return BuildNotificationPath({CategoryHunts, NodeNewDailyEvent});
}

std::string InGameNotificationsHelper::NewChallengeNotification() {
    return BuildNotificationPath({CategoryChallenge, NodeNewChallenge});
}

std::string InGameNotificationsHelper::ChallengeInSunset() {
    return BuildNotificationPath({CategoryChallenge, NodeSunsetChallenge});
}

std::string InGameNotificationsHelper::NewChallengeAccessNotification(std::string_view challengeId) {
    return BuildNotificationPath({CategoryChallenge, NodeNewChallengeAccess, challengeId});
}

std::string InGameNotificationsHelper::ChallengeActionPath(std::string_view challengeId) {
    return BuildNotificationPath({CategoryChallenge, NodeAction, challengeId});
}

std::string InGameNotificationsHelper::CalendarDailyGiftUnclaimed() {
    return BuildNotificationPath({CategoryCalendar, NodeUnclaimedReward});
}

std::string InGameNotificationsHelper::CalendarMegaRewardUnclaimed() {
    return BuildNotificationPath({CategoryCalendar, NodeUnclaimedMegaReward});
}

std::string InGameNotificationsHelper::TopRunUnclaimedReward() {
    return BuildNotificationPath({CategoryTopRun, NodeUnclaimedReward});
}

std::string InGameNotificationsHelper::CollectionUpgradeUnclaimedNotification(std::string_view contentId) {
    return BuildNotificationPath({CategoryCollection, NodeUnclaimedUpgrade, contentId});
}

// The node directly above the paths of `CollectionUpgradeUnclaimedNotification`, for asking about
// all upgrades at once.
std::string InGameNotificationsHelper::GetCollectionUpgradeUnclaimedPath() {
    return BuildNotificationPath({CategoryCollection, NodeUnclaimedUpgrade});
}

std::string InGameNotificationsHelper::CollectionRewardUnclaimedNotification() {
    return BuildNotificationPath({CategoryCollection, NodeUnclaimedReward});
}

std::string InGameNotificationsHelper::MailNotificationPath(int count) {
    // Node and number are joined before the path is built, so they form one part. "inbox.mail1" is
    // therefore no node above "inbox.mail12".
    return BuildNotificationPath({CategoryInbox, std::string(NodeMail) + std::to_string(count)});
}

std::string InGameNotificationsHelper::NotificationFTUE(std::string_view notificationPath) {
    // The given path goes in as a single part with its own dots kept: "shop.store" becomes
    // "shop.store.nodeFTUE".
    return BuildNotificationPath({notificationPath, NodeFTUE});
}

std::string InGameNotificationsHelper::GetCharacterId(std::string_view path) {
    // An outfit's path keeps what follows the character: "me.characters.orlo.red" gives
    // "orlo.red".
    return RemoveEveryNode(path, CategoryCharacters);
}

std::string InGameNotificationsHelper::GetBoardId(std::string_view path) {
    return RemoveEveryNode(path, CategoryBoards);
}

std::string InGameNotificationsHelper::GetRelativePath(std::string_view fullPath, std::string_view nodePath) {
    return RemoveEveryNode(fullPath, nodePath);
}

}  // namespace Brantel::Vovezur
