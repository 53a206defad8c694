/*
 * Spawns notification badges from content templates into a booted game and checks what their
 * indicators show while notification records come and go. A test typically changes the store
 * through the manager, runs a frame so that the change broadcast goes out, and then reads the type
 * and count from the badge's indicator. The same badges also feed a main menu button's highlight
 * and a breadcrumb navigation's choice of target. The store belongs to the profile, so it is
 * emptied at set-up, before any badge is spawned.
 */
#include <gtest/gtest.h>

#include "app/app_managers.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "messaging/notifications/in_game_notifications_model.h"
#include "meta/progress/missions/missions_manager.h"
#include "meta/progress/missions/missions_model.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/menu/bottom_button_main_menu_widget.h"

namespace Brantel::Vovezur {
namespace {

using enum UINotificationType;

/// The booted game with an empty store, and badges made from the content's templates.
class BadgesTest : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Store().CurrentNotifications.clear();
        // Changes to the store are broadcast on a later frame, so this one keeps the clearing
        // above out of the frames that a test counts on.
        RunFrames(1);
    }

    static InGameNotificationsManager& Manager() { return AppManagers::InGameNotifications(); }
    static InGameNotificationsModel& Store() { return *Profile().InGameNotifications; }
    // Midnight after the fixture's day, 15 January 2025, so a record that expires then is still
    // live during the test.
    static DateTime Tomorrow() { return DateTime::Utc(2025, 1, 16); }

    // The extra text is pasted inside the JSON object right after nodePath, so it must bring its
    // own leading comma, while the empty default leaves the object well formed. The doubled braces
    // are how fmt writes literal ones.
    Ref<BreadcrumbNotificationNode> Badge(std::string_view path, std::string_view extra = "") {
        const Ref<SceneObject> badge = SpawnJson(fmt::format(
            R"({{ "extends": "notification_badge", "BreadcrumbNotificationNode.nodePath": "{}" {} }})", path, extra));
        // A frame passes before the component is handed out, so a test that added its records
        // beforehand can read the indicator at once.
        RunFrames(1);
        return badge->GetComponent<BreadcrumbNotificationNode>();
    }
};

TEST_F(BadgesTest, ABadgeShowsTheFirstMatchsTypeAndCountsEveryMatch) {
    Manager().AddOrUpdateNotification("me.characters.c1.o1", Gift, Tomorrow());
    const Ref<BreadcrumbNotificationNode> badge = Badge("me.characters");
    EXPECT_EQ(badge->Indicator()->ShownType(), Gift);
    EXPECT_EQ(badge->Indicator()->ShownCount(), 1);

    // The record at c2 lies below the node and raises the count to 2. The one at me.charactersMain
    // begins with the same letters but is a different path part, so it is not counted. The type
    // stays Gift because that record was added first.
    Manager().AddOrUpdateNotification("me.characters.c2", Calendar, Tomorrow());
    Manager().AddOrUpdateNotification("me.charactersMain", Generic, Tomorrow());
    RunFrames(1);
    EXPECT_EQ(badge->Indicator()->ShownType(), Gift);
    EXPECT_EQ(badge->Indicator()->ShownCount(), 2) << "the summary path is not below the node";

    // A forced type replaces the type of the first match, which would again be Gift.
    const Ref<BreadcrumbNotificationNode> forced =
        Badge("me.characters", R"(, "BreadcrumbNotificationNode.forceType": "Calendar")");
    EXPECT_EQ(forced->Indicator()->ShownType(), Calendar);
    // With applyPriority set, the order of the listed types outranks the order of adding, so the
    // Calendar record at c2 is shown ahead of the older Gift.
    const Ref<BreadcrumbNotificationNode> preferring = Badge(
        "me.characters",
        R"(, "BreadcrumbNotificationNode.priorityOrder": ["Calendar", "Gift"], "BreadcrumbNotificationNode.applyPriority": true)");
    EXPECT_EQ(preferring->Indicator()->ShownType(), Calendar);
}

TEST_F(BadgesTest, TheGenericBadgeSaysItsCountAndOneIsAnExclamation) {
    Manager().AddOrUpdateNotification("quests.missions.missionCompleted.0", Generic, Tomorrow());
    const Ref<BreadcrumbNotificationNode> badge = Badge("quests.missions");
    const Ref<SceneObject> generic = badge->GetObject().Find("generic");
    ASSERT_TRUE(generic);
    EXPECT_TRUE(generic->IsActiveSelf());
    EXPECT_EQ(generic->GetComponentInChildren<TextLabel>()->Text(), "!");
    // A second record below the same node turns the label from the exclamation mark into a number.
    Manager().AddOrUpdateNotification("quests.missions.missionCompleted.1", Generic, Tomorrow());
    RunFrames(1);
    EXPECT_EQ(generic->GetComponentInChildren<TextLabel>()->Text(), "2");
}

TEST_F(BadgesTest, SeenRecordsGoFromTheBadgeOnTheNextFrameButFixedOnesStay) {
    Manager().AddOrUpdateNotification("me.boards.b1", Gift, Tomorrow());
    const Ref<BreadcrumbNotificationNode> boards = Badge("me.boards");
    // Clearing marks the record seen, but the indicator keeps its last drawing until the broadcast
    // on the next frame.
    boards->ClearNotification();
    EXPECT_EQ(boards->Indicator()->ShownType(), Gift) << "until the broadcast";
    RunFrames(1);
    EXPECT_EQ(boards->Indicator()->ShownType(), None);

    // The final false makes a record that cannot be marked as seen, so clearing the badge passes
    // over it and the badge stays lit.
    Manager().AddOrUpdateNotification("hunts.season.reward.0", Generic, Tomorrow(), false);
    const Ref<BreadcrumbNotificationNode> hunts = Badge("hunts");
    hunts->ClearNotification();
    RunFrames(1);
    EXPECT_EQ(hunts->Indicator()->ShownType(), Generic);
}

TEST_F(BadgesTest, ADisabledBadgeKeepsItsCountForWhenItIsShownAgain) {
    const Ref<BreadcrumbNotificationNode> badge = Badge("calendar");
    badge->SetEnabled(false);
    Manager().AddOrUpdateNotification("calendar.reward", Generic, Tomorrow());
    Manager().AddOrUpdateNotification("calendar.megaReward", Generic, Tomorrow());
    RunFrames(1);
    EXPECT_FALSE(badge->GetObject().IsActiveSelf());
    // No frame runs between enabling the badge and reading it, so the count of both records added
    // meanwhile has to be there as soon as SetEnabled returns.
    badge->SetEnabled(true);
    EXPECT_EQ(badge->Indicator()->ShownCount(), 2);
}

TEST_F(BadgesTest, ABadgeOverSeveralPathsChoosesItsRecordAfreshAtEachCheck) {
    Manager().AddOrUpdateNotification("calendar.megaReward", Generic, Tomorrow());
    const Ref<SceneObject> object = SpawnJson(R"({ "extends": "notification_badge_paths",
        "BreadcrumbNotificationNodeMultiplePaths.nodePaths": [{ "path": "calendar.reward" }, { "path": "calendar.megaReward" }] })");
    RunFrames(1);
    const Ref<BreadcrumbNotificationNodeMultiplePaths> badge =
        object->GetComponent<BreadcrumbNotificationNodeMultiplePaths>();
    // Only the second listed path has a record at this point, and the badge shows that one instead
    // of stopping at the empty first path.
    EXPECT_EQ(badge->DisplayedNotificationInstance()->Path, "calendar.megaReward");

    // The count runs over all the listed paths: one record under each gives 2.
    Manager().AddOrUpdateNotification("calendar.reward", Generic, Tomorrow());
    RunFrames(1);
    EXPECT_EQ(badge->Indicator()->ShownCount(), 2);

    // The shown record goes while the other stays: the badge must not go dark with a match left.
    Manager().RemoveNotification("calendar.megaReward", Generic);
    RunFrames(1);
    EXPECT_EQ(badge->Indicator()->ShownType(), Generic);
    EXPECT_EQ(badge->Indicator()->ShownCount(), 1);
    EXPECT_EQ(badge->DisplayedNotificationInstance()->Path, "calendar.reward");
}

TEST_F(BadgesTest, AMenuButtonRingsFromTheBroadcastAfterItsBadgeFindsSomethingUntilThatIsSeen) {
    // The button and its navigation both point at the same child through the relative path
    // ./badge, so the highlight follows the me.boards records that this child finds.
    const Ref<SceneObject> object = SpawnJson(R"({ "extends": "main_menu_bottom_button",
        "BreadcrumbNavigation.targets": [{ "pathFilter": "me.boards", "viewConfigId": "ui_boards_popup_view" }],
        "BottomButtonMainMenuWidget.notificationNode": "./badge", "BreadcrumbNavigation.breadcrumbNode": "./badge",
        "children": { "badge": { "extends": "notification_badge", "BreadcrumbNotificationNode.nodePath": "me.boards" } } })");
    RunFrames(1);
    const Ref<BottomButtonMainMenuWidget> button = object->GetComponent<BottomButtonMainMenuWidget>();
    const Ref<SceneObject> ring = object->Find("highlightState");
    ASSERT_TRUE(ring);
    EXPECT_FALSE(button->IsHighlighted());
    EXPECT_TRUE(object->Find("defaultState")->IsActiveSelf());

    Manager().AddOrUpdateNotification("me.boards.b1", Gift, Tomorrow());
    EXPECT_FALSE(ring->IsActiveSelf()) << "until the broadcast";
    // One frame is enough for both steps, the badge finding the record and the button lighting up.
    // The highlightState and defaultState objects swap, so exactly one of the two is active.
    RunFrames(1);
    EXPECT_TRUE(button->IsHighlighted());
    EXPECT_TRUE(ring->IsActiveSelf());
    EXPECT_FALSE(object->Find("defaultState")->IsActiveSelf());

    object->Find("badge")->GetComponent<BreadcrumbNotificationNode>()->ClearNotification();
    RunFrames(1);
    EXPECT_FALSE(ring->IsActiveSelf());
}

TEST_F(BadgesTest, ABreadcrumbNavigationLeadsToTheFirstListedTargetThatTheBadgeShows) {
    // The targets list megaReward first while the badge's paths list reward first. With both
    // records present, the chosen view therefore tells which of the two lists decided.
    const Ref<SceneObject> object = SpawnJson(R"({ "extends": "main_menu_bottom_button",
        "BreadcrumbNavigation.targets": [
          { "pathFilter": "calendar.megaReward", "viewConfigId": "ui_boards_popup_view" },
          { "pathFilter": "calendar.reward", "viewConfigId": "ui_characters_popup_view" }],
        "BottomButtonMainMenuWidget.notificationNodeMultiPath": "./badge",
        "BreadcrumbNavigation.breadcrumbMultiplePathsNode": "./badge",
        "children": { "badge": { "extends": "notification_badge_paths",
          "BreadcrumbNotificationNodeMultiplePaths.nodePaths": [{ "path": "calendar.reward" }, { "path": "calendar.megaReward" }] } } })");
    RunFrames(1);
    const Ref<BreadcrumbNavigation> navigation = object->GetComponent<BreadcrumbNavigation>();
    // Chooses anew at each call, so every expectation below reflects the store at that moment.
    const auto target = [&] { return navigation->ChooseTarget()->ViewConfigId.value; };
    EXPECT_TRUE(navigation->GetAllPaths().empty());
    EXPECT_EQ(target(), "ui_boards_popup_view") << "with nothing shown, the first target";

    // The first target's filter matches nothing that the badge shows, so the choice passes on to
    // the second.
    Manager().AddOrUpdateNotification("calendar.reward", Generic, Tomorrow());
    RunFrames(1);
    EXPECT_EQ(target(), "ui_characters_popup_view");

    // Both shown, the daily one first among the badge's records: the order of the targets decides.
    Manager().AddOrUpdateNotification("calendar.megaReward", Generic, Tomorrow());
    RunFrames(1);
    EXPECT_EQ(navigation->GetAllPaths(), (std::vector<std::string>{"calendar.reward", "calendar.megaReward"}));
    EXPECT_EQ(target(), "ui_boards_popup_view");
    EXPECT_TRUE(object->GetComponent<BottomButtonMainMenuWidget>()->IsHighlighted());
}

TEST_F(BadgesTest, AClaimedMissionTakesItsBadgeWithItAtOnce) {
    MissionsModel& missions = *Profile().Missions;
    ASSERT_GE(missions.ActiveMissions.size(), 3u);
    // Completed, with progress 1 and nothing claimed, each mission has a reward waiting and so
    // earns one record.
    for (const Shared<MissionEntry>& entry : missions.ActiveMissions) {
        entry->Completed = true;
        entry->Progress = 1;
        entry->ClaimedProgress = 0;
    }
    Manager().AddOrUpdateMissionsNotification();
    const Ref<BreadcrumbNotificationNode> badge = Badge("quests.missions");
    EXPECT_EQ(badge->Indicator()->ShownCount(), static_cast<int>(missions.ActiveMissions.size()));

    // Claimed progress now equals progress for the last mission, so the next update removes its
    // record. With three missions the count goes from 3 to 2, and the record of index 2 is the one
    // that goes.
    missions.ActiveMissions.back()->ClaimedProgress = 1;
    Manager().AddOrUpdateMissionsNotification();
    RunFrames(1);
    EXPECT_EQ(badge->Indicator()->ShownCount(), static_cast<int>(missions.ActiveMissions.size()) - 1);
    EXPECT_FALSE(Manager().GetNotification(
        InGameNotificationsHelper::MissionCompletedNotification(static_cast<int>(missions.ActiveMissions.size()) - 1),
        Generic));
}

}  // namespace
}  // namespace Brantel::Vovezur
