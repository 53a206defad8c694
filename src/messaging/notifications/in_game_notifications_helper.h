/*
 * Holds the vocabulary of badge paths: category constants that may span several levels, node
 * constants that go below them, builders that join the two, and tests and cutters for reading a
 * path back. Everything is static and without state, so the order of calls doesn't matter. Rules
 * that add a badge and widgets that ask for it must arrive at the same text, which is why both
 * should go through the same builder or constant.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Brantel::Vovezur {

// The identifiers are taken by reference only, so a declaration is enough here and the inventory
// header is needed just where their fields are read.
struct BoardUpgradeIdentifier;
struct CharacterOutfitIdentifier;

/// The badge path scheme: every screen, tab and cell of the menus has a dotted node path, and a notification lights
/// every node whose path is its own or a dotted prefix of it. The builders here are the only way to make a path.
class InGameNotificationsHelper {
public:
    // The category constants below have this dot written into them, and
    // `InGameNotificationsManager` compares against a literal '.' when it matches a node. A
    // different separator has to be changed in all of these places together.
    static constexpr std::string_view Separator = ".";

    // Lies above "hunts.season", so a badge at this node also lights for the season's rewards.
    static constexpr std::string_view CategoryHunts = "hunts";
    static constexpr std::string_view CategoryCharacters = "me.characters";
    // Begins with the same letters as "me.characters" but is no node below it: the next character
    // is 'M' and not a dot, so a badge on one doesn't light the other. The boards pair works the
    // same way.
    static constexpr std::string_view CategoryCharactersMain = "me.charactersMain";
    static constexpr std::string_view CategoryBoards = "me.boards";
    static constexpr std::string_view CategoryBoardsMain = "me.boardsMain";
    static constexpr std::string_view CategoryCollectionsMain = "me.collectionsMain";
    // Offers and store are siblings under "shop". Asking for one leaves out the other, and only
    // the node "shop" covers both.
    static constexpr std::string_view CategoryOffers = "shop.offers";
    static constexpr std::string_view CategoryShop = "shop.store";
    static constexpr std::string_view CategoryTopRun = "topRun";
    // The three quest categories are siblings under "quests". "quests.quests" is the tab for
    // quests proper and covers neither missions nor achievements.
    static constexpr std::string_view CategoryAchievements = "quests.achievements";
    static constexpr std::string_view CategoryMissions = "quests.missions";
    static constexpr std::string_view CategoryQuests = "quests.quests";
    // Must stay equal to `CategoryHunts`, a dot and `NodeSeasonHunt`, since the reward builder
    // joins those two while the prefix test uses this constant.
    static constexpr std::string_view CategorySeasonHunt = "hunts.season";
    static constexpr std::string_view CategoryInbox = "inbox";
    static constexpr std::string_view CategoryMain = "main";
    static constexpr std::string_view CategoryChallenge = "challenge";
    static constexpr std::string_view CategoryCalendar = "calendar";
    static constexpr std::string_view CategoryCollection = "collection";

    static constexpr std::string_view NodeAction = "action";
    static constexpr std::string_view NodeSeasonHunt = "season";
    static constexpr std::string_view NodeCoinOrKeySale = "coinOrKeySale";
    static constexpr std::string_view NodeLeaderboards = "leaderboards";
    // Shared by the shop, season hunt, calendar, top run and collection builders. The category in
    // front keeps their paths apart, as in "calendar.reward" and "topRun.reward", so a new text
    // here changes all of them.
    static constexpr std::string_view NodeUnclaimedReward = "reward";
    static constexpr std::string_view NodeUnclaimedMegaReward = "megaReward";
    static constexpr std::string_view NodeMail = "mail";
    // Also the beginning of "newChallengeAccess". Node matching ends at a dot, so the two stay
    // separate nodes.
    static constexpr std::string_view NodeNewChallenge = "newChallenge";
    static constexpr std::string_view NodeSunsetChallenge = "sunsetChallenge";
    static constexpr std::string_view NodeNewChallengeAccess = "newChallengeAccess";
    static constexpr std::string_view NodeNewDailyEvent = "newDailyEvent";
    static constexpr std::string_view NodeFTUE = "nodeFTUE";
    static constexpr std::string_view NodeNewMissionSetMultiplier = "nodeNewMissionSetMultiplier";
    static constexpr std::string_view NodeMissionCompleted = "missionCompleted";
    static constexpr std::string_view NodeUnclaimedQuests = "unclaimedQuests";
    static constexpr std::string_view NodeUnclaimedQuestMeter = "unclaimedQuestMeter";
    static constexpr std::string_view NodeNewQuests = "newQuests";
    static constexpr std::string_view NodeUnclaimedUpgrade = "unclaimedUpgrade";
    static constexpr std::string_view NodeFreeLootbox = "freeLootbox";
    // Used below both the shop and the main category, giving two independent badges.
    static constexpr std::string_view NodeFreeTokenboxGift = "freeTokenboxGift";
    static constexpr std::string_view NodeFreeWeeklyFacebookGift = "weeklyFacebookGift";

    /// Joins the parts with dots, empty ones included.
    static std::string BuildNotificationPath(std::initializer_list<std::string_view> parts);

    static std::string QuestUnclaimedMeterNotification();
    static std::string QuestUnclaimedNotification(std::string_view sectionId);
    static std::string QuestNewEntriesNotification();
    // The index is the last part in decimal, so each mission has a badge of its own below one
    // common node.
    static std::string MissionCompletedNotification(int index);
    /// The id is the achievement's own path part: its kind followed by its tier.
    static std::string AchievementNotification(std::string_view id);
    static std::string AdMeterClaimNotification();
    static std::string ShopNotification(std::string_view elementId);
    // Gives the same path as `ShopNotification` for the same id; records made through both differ
    // by their type alone.
    static std::string StoreLimitedTimeProducts(std::string_view elementId) { return ShopNotification(elementId); }
    static std::string FreeLootboxNotification();
    static std::string CoinOrKeySaleNotification();
    static std::string FreeTokenBoxGift();
    static std::string WeeklyFacebookGift();
    static std::string FreeTokenBoxMain();
    static std::string OffersFreeNonConsumable(std::string_view productId);
    // A node to ask about rather than one badge's path: characters and their outfits lie below it.
    static std::string CharactersPath() { return std::string(CategoryCharacters); }
    static std::string CharacterNotification(std::string_view characterId);
    static std::string OutfitNotification(std::string_view characterId, std::string_view outfitId);
    static std::string OutfitNotification(const CharacterOutfitIdentifier& outfit);
    static std::string BoardsPath() { return std::string(CategoryBoards); }
    static std::string BoardNotification(std::string_view boardId);
    static std::string BoardUpgradeNotification(std::string_view boardId, std::string_view upgradeId);
    static std::string BoardUpgradeNotification(const BoardUpgradeIdentifier& upgrade);
    // This and the two paths after it name nodes beside the content lists, so the badges under
    // "me.characters" or "me.boards" don't light them; a record must be added at the path itself.
    static std::string MeCharactersMainPath() { return std::string(CategoryCharactersMain); }
    static std::string MeBoardsMainPath() { return std::string(CategoryBoardsMain); }
    static std::string MeCollectionsMainPath() { return std::string(CategoryCollectionsMain); }
    static std::string SeasonHuntRewardNotification(int tier);
    static std::string NewDailyEventNotification();
    static std::string NewChallengeNotification();
    static std::string ChallengeInSunset();
    static std::string NewChallengeAccessNotification(std::string_view challengeId);
    static std::string ChallengeActionPath(std::string_view challengeId);
    static std::string CalendarDailyGiftUnclaimed();
    static std::string CalendarMegaRewardUnclaimed();
    static std::string TopRunUnclaimedReward();
    static std::string CollectionUpgradeUnclaimedNotification(std::string_view contentId);
    // Takes no content id, because it names the node above every unclaimed upgrade.
    static std::string GetCollectionUpgradeUnclaimedPath();
    static std::string CollectionRewardUnclaimedNotification();
    /// "inbox.mail0", "inbox.mail1": the number follows "mail" with no dot.
    static std::string MailNotificationPath(int count);
    /// A first-time popup's badge below the given path.
    static std::string NotificationFTUE(std::string_view notificationPath);

    /// Plain prefix tests, letter case counting: "me.charactersMain" passes the characters test.
    static bool IsAchievementNotificationPath(std::string_view path) { return path.starts_with(CategoryAchievements); }
    // "hunts.season.reward.3" passes, while "hunts.newDailyEvent" doesn't, although both light
    // "hunts".
    static bool IsSeasonHuntNotificationPath(std::string_view path) { return path.starts_with(CategorySeasonHunt); }
    static bool IsMailNotificationPath(std::string_view path) { return path.starts_with(CategoryInbox); }
    // "me.collectionsMain" fails this test, since its text starts with "me.".
    static bool IsCollectionNotificationPath(std::string_view path) { return path.starts_with(CategoryCollection); }
    static bool IsCharactersNotificationPath(std::string_view path) { return path.starts_with(CategoryCharacters); }
    static bool IsBoardsNotificationPath(std::string_view path) { return path.starts_with(CategoryBoards); }
    // Covers "shop.store" only; a path under "shop.offers" fails.
    static bool IsStoreNotificationPath(std::string_view path) { return path.starts_with(CategoryShop); }
    static bool IsChallengeNotificationPath(std::string_view path) { return path.starts_with(CategoryChallenge); }

    /// Each removes every occurrence of its node followed by a dot, not only a leading one.
    static std::string GetCharacterId(std::string_view path);
    static std::string GetBoardId(std::string_view path);
    // With "quests.missions.missionCompleted.2" and "quests.missions" the result is
    // "missionCompleted.2". Equal arguments return the path whole, because no dot follows the
    // node.
    static std::string GetRelativePath(std::string_view fullPath, std::string_view nodePath);
};

}  // namespace Brantel::Vovezur
