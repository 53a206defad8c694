/*
 * Checks how notification paths are built and read, when a single record counts as seen or
 * expired, and what becomes of a stored notification list when a profile starts. The path and
 * record tests work on plain values. The model tests write a serialized list first and then start
 * the profile, which reads it; one also hands over a cloud text, so that the two lists are merged.
 * A list's Patch number settles whether it outlives the start at all.
 */
#include <gtest/gtest.h>

#include "app/app_managers.h"
#include "json/json_api.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "messaging/notifications/in_game_notifications_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "tests/support/game/economy_fixture.h"
#include "tests/support/game/profile_fixture.h"

namespace Brantel::Vovezur {
namespace {

using Helper = InGameNotificationsHelper;
using enum UINotificationType;

TEST(InGameNotificationPaths, BuildersAndTestsFollowTheScheme) {
    // The strings are pinned to the dot. An empty character id still leaves the trailing dot, and
    // GetBoardId takes out "me.boards." at both places where it occurs, so
    // "me.boards.b.me.boards.x" gives "b.x".
    const struct {
        std::string built;
        std::string expected;
    } cases[] = {
        {Helper::MailNotificationPath(3), "inbox.mail3"},
        {Helper::SeasonHuntRewardNotification(2), "hunts.season.reward.2"},
        {Helper::NotificationFTUE("main.x"), "main.x.nodeFTUE"},
        {Helper::CharacterNotification(""), "me.characters."},
        {Helper::MissionCompletedNotification(0), "quests.missions.missionCompleted.0"},
        {Helper::OutfitNotification("orlo", "gala"), "me.characters.orlo.gala"},
        {Helper::ChallengeActionPath("c1"), "challenge.action.c1"},
        {Helper::FreeTokenBoxMain(), "main.freeTokenboxGift"},
        {Helper::GetCharacterId("me.characters.c1.o2"), "c1.o2"},
        {Helper::GetRelativePath("a.b.c", "a"), "b.c"},
        {Helper::GetBoardId("me.boards.b.me.boards.x"), "b.x"},
    };
    for (const auto& [built, expected] : cases) {
        EXPECT_EQ(built, expected);
    }
    // No dot is needed after the prefix, so a node whose name merely begins with it, like
    // "me.charactersMain", counts as well.
    EXPECT_TRUE(Helper::IsCharactersNotificationPath("me.charactersMain"));
    EXPECT_TRUE(Helper::IsBoardsNotificationPath("me.boardsMain"));
    EXPECT_FALSE(Helper::IsStoreNotificationPath("Shop.store.x")) << "letter case counts";
}

TEST(InGameNotificationRecord, SeenMarksCoverTheNodesAboveAndExpiryIsStrict) {
    InGameNotificationInstance record;
    record.Path = "me.characters.c1";
    record.Expiration = DateTime::Utc(2025, 1, 16);
    // The moment of Expiration itself still belongs to the record's life; one tick later it is
    // over.
    EXPECT_FALSE(record.IsExpired(DateTime::Utc(2025, 1, 16)));
    EXPECT_TRUE(record.IsExpired(DateTime::Utc(2025, 1, 16) + TimeSpan::FromTicks(1)));

    // The result tells whether SeenPath changed. Going from the parent to the child changes it,
    // going back does not, because a mark on the child covers the node above it.
    EXPECT_TRUE(record.MarkPathSeen("me.characters"));
    EXPECT_TRUE(record.MarkPathSeen("me.characters.c1")) << "a deeper mark replaces a shallower one";
    EXPECT_FALSE(record.MarkPathSeen("me.characters")) << "already covered";
    EXPECT_EQ(record.SeenPath, "me.characters.c1");
    EXPECT_TRUE(record.Seen());

    InGameNotificationInstance fixed;
    fixed.Path = "hunts.season.reward.0";
    // With CanBeSeen off, even the record's own full path leaves no mark.
    fixed.CanBeSeen = false;
    EXPECT_FALSE(fixed.MarkPathSeen(fixed.Path));
    EXPECT_EQ(fixed.SeenPath, "");
}

using InGameNotificationsModelTest = Testing::ProfileFixture;

// The record expires one day after its creation and carries no seen mark unless a test passes one.
Shared<InGameNotificationInstance> Record(std::string path, UINotificationType type, DateTime created,
                                          std::string seen = {}) {
    auto record = MakeShared<InGameNotificationInstance>();
    record->Path = std::move(path);
    record->Type = type;
    record->CreationTime = created;
    record->Expiration = created + TimeSpan::FromDays(1);
    record->SeenPath = std::move(seen);
    return record;
}

TEST_F(InGameNotificationsModelTest, AMergeKeepsTheOlderRecordWholeAndTheUnionOfBoth) {
    InGameNotificationsModel local;
    // A stored list left at the default Patch is emptied at the start, as the next test shows, so
    // the local side needs the 1 for its records to take part.
    local.Patch = 1;
    local.CurrentNotifications = {Record("calendar.reward", Generic, DateTime::Utc(2025, 1, 2)),
                                  Record("topRun.reward", Generic, DateTime::Utc(2025, 1, 2))};
    InGameNotificationsModel cloud;
    cloud.Patch = 1;
    auto older = Record("calendar.reward", Generic, DateTime::Utc(2025, 1, 1), "calendar.reward");
    older->CanBeSeen = false;
    // Path and type together identify a record, so the Gift stands beside the Generic one of the
    // same path. The record with the empty path does not come through: two local and three cloud
    // records end as three.
    cloud.CurrentNotifications = {older, Record("calendar.reward", Gift, DateTime::Utc(2025, 1, 1)),
                                  Record("", Generic, DateTime::Utc(2025, 1, 1))};
    WriteModel(InGameNotificationsModel::FilePath, 1, JsonApi::Serialize(local));
    const Profiles profiles =
        StartAndMerge(Testing::CloudText(InGameNotificationsModel::StaticIdentifier, 1, JsonApi::Serialize(cloud)));
    const auto& merged = profiles->Current()->InGameNotifications->CurrentNotifications;
    ASSERT_EQ(merged.size(), 3u);
    // The older creation time wins, and SeenPath and CanBeSeen come with it instead of being mixed
    // field by field. The survivor stands in the local record's place, ahead of "topRun.reward".
    EXPECT_EQ(merged[0]->CreationTime, DateTime::Utc(2025, 1, 1));
    EXPECT_EQ(merged[0]->SeenPath, "calendar.reward");
    EXPECT_FALSE(merged[0]->CanBeSeen);
    EXPECT_EQ(merged[1]->Path, "topRun.reward");
    EXPECT_EQ(merged[2]->Type, Gift) << "another type is another notification";
}

TEST_F(InGameNotificationsModelTest, StoredRecordsOfAnOlderBuildAreDroppedOnce) {
    // Patch keeps its default here, which marks the list as an older build's. The start empties
    // the list and sets Patch to 1, so the next start finds the number that keeps records.
    InGameNotificationsModel stored;
    stored.CurrentNotifications = {Record("topRun.reward", Generic, DateTime::Utc(2025, 1, 2))};
    WriteModel(InGameNotificationsModel::FilePath, 1, JsonApi::Serialize(stored));
    const Profiles profiles = Start();
    EXPECT_TRUE(profiles->Current()->InGameNotifications->CurrentNotifications.empty());
    EXPECT_EQ(profiles->Current()->InGameNotifications->Patch, 1);
}

TEST_F(InGameNotificationsModelTest, RecordsStoredByThisBuildAreKept) {
    InGameNotificationsModel stored;
    stored.Patch = 1;
    stored.CurrentNotifications = {Record("topRun.reward", Generic, DateTime::Utc(2025, 1, 2))};
    WriteModel(InGameNotificationsModel::FilePath, 1, JsonApi::Serialize(stored));
    const Profiles profiles = Start();
    ASSERT_EQ(profiles->Current()->InGameNotifications->CurrentNotifications.size(), 1u);
    EXPECT_TRUE(profiles->Current()->InGameNotifications->CurrentNotifications[0]->CanBeSeen);
}

}  // namespace
}  // namespace Brantel::Vovezur
