/*
 * Checks how the badge of a tab panel reacts when the panel is cleared, shown or hidden. The
 * fixture empties the profile's stored notifications, and its helper then adds one notification, a
 * badge node that watches its path and a panel tied to that badge. The tests act on the panel, run
 * a frame and read the type that the badge's indicator shows.
 */
#include <gtest/gtest.h>

#include "app/app_managers.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "messaging/notifications/in_game_notifications_model.h"
#include "platform/scene/scene_object.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/tabs/tabbed_slice.h"

namespace Brantel::Vovezur {
namespace {

using enum UINotificationType;

/// The booted game with an empty store of notifications, and tab panels with badges of the content's template.
class TabBadges : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Profile().InGameNotifications->CurrentNotifications.clear();
        RunFrames(1);
    }

    /// A panel, shown or not, whose badge watches `path`, which has a notification.
    Ref<TabbedPanel> Panel(std::string_view path, bool shown, bool alwaysClear = false) {
        // The notification sits one level below the watched path, as "tabs.shown.item" is to
        // "tabs.shown", so the badge takes its type from a descendant.
        AppManagers::InGameNotifications().AddOrUpdateNotification(fmt::format("{}.item", path), Gift,
                                                                   DateTime::Utc(2025, 1, 16));
        const Ref<SceneObject> badge = SpawnJson(
            fmt::format(R"({{ "extends": "notification_badge", "BreadcrumbNotificationNode.nodePath": "{}" }})", path));
        const Ref<SceneObject> panel = SpawnJson(fmt::format(
            R"({{ "active": {}, "components": {{ "TabbedPanel": {{ "alwaysClearNotifications": {} }} }} }})", shown,
            alwaysClear));
        panel->GetComponent<TabbedPanel>()->SetNotification(badge->GetComponent<BreadcrumbNotificationNode>());
        RunFrames(1);
        return panel->GetComponent<TabbedPanel>();
    }

    static UINotificationType Shown(const TabbedPanel& panel) {
        return panel.NotificationNode().As<BreadcrumbNotificationNode>()->Indicator()->ShownType();
    }
};

TEST_F(TabBadges, OnlyAShownOrAlwaysClearingPanelClearsItsBadge) {
    // Clearing needs one of the two flags. The hidden panel with neither keeps its Gift, while the
    // hidden one that always clears ends at None like the shown one.
    const struct {
        const char* path;
        bool shown;
        bool alwaysClear;
        UINotificationType after;
    } kCases[] = {
        {"tabs.shown", true, false, None},
        {"tabs.unseen", false, false, Gift},
        {"tabs.always", false, true, None},
    };
    std::vector<Ref<TabbedPanel>> panels;
    for (const auto& [path, shown, alwaysClear, after] : kCases) {
        panels.push_back(Panel(path, shown, alwaysClear));
        panels.back()->ClearNotification();
    }
    // One frame serves all three panels, since each watches a path of its own.
    RunFrames(1);
    for (size_t index = 0; index < panels.size(); ++index) {
        EXPECT_EQ(Shown(*panels[index]), kCases[index].after) << kCases[index].path;
    }
}

TEST_F(TabBadges, LeavingAShownPanelBringsItsBadgeBackAsItWas) {
    const Ref<TabbedPanel> panel = Panel("tabs.left", true);
    EXPECT_FALSE(panel->NotificationNode()->GetObject().IsActiveSelf()) << "hidden while the panel is shown";
    panel->GetObject().SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(panel->NotificationNode()->GetObject().IsActiveSelf());
    // Nothing here calls ClearNotification, so the Gift must outlast the time the panel was shown.
    EXPECT_EQ(Shown(*panel), Gift);
}

}  // namespace
}  // namespace Brantel::Vovezur
