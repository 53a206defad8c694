#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/device_notifications_manager.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "messaging/notifications/in_game_notifications_model.h"
#include "messaging/notifications/notification_highlight_button.h"
#include "platform/base/type.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "platform/sdk/local_notification_service.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "tests/play/registry.h"
#include "tests/play/view_sample.h"
#include "ui/navigation/state_info.h"
#include "ui/tabs/tabbed_slice_state_info.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

void AddShown(nlohmann::json& shown, const Ref<NotificationIndicatorWidget>& indicator, const std::string& path) {
    if (!indicator || !indicator->GetObject().IsActiveInHierarchy()) return;
    if (indicator->ShownType() == UINotificationType::None) return;
    std::string key = path;
    std::ranges::replace(key, '.', '_');
    shown[key] = {{"type", EnumName(indicator->ShownType())}, {"count", indicator->ShownCount()}};
}

/// The badges drawn now, by their node paths with "_" for "." (several joined with "+"; "@" and the name of its
/// parent for a badge that mirrors another), with the type and count that each shows; and the records behind them:
/// path, type and whether the player has seen it. "highlighted" names the buttons that glow for their badges, by the
/// name of what they sit in.
const StateKey kBadges("badges", []() -> nlohmann::json {
    if (!AppManagers::HasInstance() || !AppManagers::Profiles().Current()) return nullptr;
    nlohmann::json shown = nlohmann::json::object();
    for (const Ref<BreadcrumbNotificationNode>& node : World::FindAll<BreadcrumbNotificationNode>()) {
        // A badge with no path of its own only mirrors another one: it goes by the name of what it sits on.
        const Ref<SceneObject> parent = node->GetObject().Parent();
        const std::string key = !node->NodePath().empty() ? node->NodePath() : parent ? "@" + parent->Name() : "@";
        AddShown(shown, node->Indicator(), key);
    }
    for (const Ref<BreadcrumbNotificationNodeMultiplePaths>& node :
         World::FindAll<BreadcrumbNotificationNodeMultiplePaths>()) {
        std::string paths;
        for (const NotificationPathSet& set : node->NodePaths()) {
            paths += (paths.empty() ? "" : "+") + set.Path;
        }
        AddShown(shown, node->Indicator(), paths);
    }
    nlohmann::json records = nlohmann::json::array();
    const Shared<InGameNotificationsModel>& model = AppManagers::Profiles().Current()->InGameNotifications;
    for (const Shared<InGameNotificationInstance>& record :
         model ? model->CurrentNotifications : std::vector<Shared<InGameNotificationInstance>>{}) {
        if (!record) continue;
        records.push_back({{"path", record->Path}, {"type", EnumName(record->Type)}, {"seen", record->Seen()}});
    }
    nlohmann::json highlighted = nlohmann::json::array();
    for (const Ref<NotificationHighlightButton>& button : World::FindAll<NotificationHighlightButton>()) {
        const Ref<SceneObject> parent = button->GetObject().Parent();
        if (button->IsHighlighted() && button->GetObject().IsActiveInHierarchy() && parent) {
            highlighted.push_back(parent->Name());
        }
    }
    return {{"shown", shown}, {"records", records}, {"highlighted", highlighted}};
});

/// The shop opens on its store while only the store has badges, and a visit marks them seen; the views' check opens
/// it again and again, so it names the tab that a new player sees.
const ViewSample kStoreSample("ui_store_view",
                              []() -> Shared<StateInfo> { return MakeShared<TabbedSliceStateInfo>(0); });

std::string LocalText(DateTime time) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", time.Year(), time.Month(), time.Day(), time.Hour(),
                       time.Minute());
}

/// The device notifications: where the permission request stands, those scheduled on the device's service, earliest
/// first, with their local time, text and badge number, and how many the tray shows.
const StateKey kNotifications("notifications", []() -> nlohmann::json {
    nlohmann::json scheduled = nlohmann::json::array();
    for (const LocalNotificationRecord& record : LocalNotificationService::Scheduled()) {
        scheduled.push_back({{"id", record.Id},
                             {"time", LocalText(record.FireTime)},
                             {"title", record.Title},
                             {"text", record.Text},
                             {"badge", record.Number},
                             {"channel", record.Channel}});
    }
    nlohmann::json state = nullptr;
    if (AppManagers::HasInstance()) state = EnumName(AppManagers::DeviceNotifications().GetState());
    return {{"state", state},
            {"count", scheduled.size()},
            {"scheduled", scheduled},
            {"displayed", LocalNotificationService::Displayed().size()}};
});

}  // namespace
}  // namespace Brantel::Testing
