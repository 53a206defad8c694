/*
 * Decides whether a first-time popup is due, shows it, and keeps its in-game notification in step.
 * `FTUEPopupConditions::Current` gathers the state of the network, profile and sign-in, and
 * `NotDueReason` tests an item's authored rules against it. `ShowFTUEItemUIFeedback` wraps an item
 * as a step of the UI queue: it ends at once if the item is not due, and otherwise when the
 * popup's data reports the close.
 */
#include "runner/session/ftue_popups/ftue_popup_item.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "app/services/app_time.h"
#include "identity/auth_manager.h"
#include "identity/social/auth_social_integration.h"
#include "libs/core/logging/log.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "platform/base/describe.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/session/ftue_popups/ftue_popups.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/popups/popup_base_state_info.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {

DESCRIBE(FTUEPopupItem) {
    FIELD(_id);
    FIELD(_targetViewId);
    FIELD(_notificationPath);
    FIELD(_runTargets);
    FIELD(_activeOnExactRuns);
    FIELD(_requiresSocialProvider);
    FIELD(_requiresFacebook);
    FIELD(_showWhenConnectedToFacebook);
    FIELD(_checkRewardsEnabled);
    FIELD(_requiresInternetConnection);
    FIELD(_debug);
}

namespace {

// Built on the first call, so it does not depend on the order in which static objects of different
// source files are initialised.
const Log& FTUELog() {
    static const Log log{LogChannels::Engine("FTUEPopups", LogLevel::Info)};
    return log;
}

/// The end-run popups, in the order they are offered; each is an authored asset.
constexpr std::string_view kEndRunItems[] = {"ftue_popup_token_box", "ftue_popup_hoverboards", "ftue_popup_event_coins",
                                             "ftue_popup_connect_fb_character", "ftue_popup_cloud_save"};

}  // namespace

// Takes everything the rules need in one go, so that `NotDueReason` reads no global state. Without
// a profile the popup counts as unseen, social rewards as disallowed and the run count as 0.
FTUEPopupConditions FTUEPopupConditions::Current(std::string_view popupId) {
    FTUEPopupConditions conditions;
    conditions.Online = AppCore::Network().IsAvailable();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    conditions.Seen = profile && profile->UISeen && profile->UISeen->HasBeenSeen(popupId);
    AuthManager& auth = AppManagers::Auth();
    conditions.AnySocialProviderAllowed = !auth.SocialIntegration().GetAllowedProviders().empty();
    conditions.FacebookAllowed = auth.SocialIntegration().IsProviderAllowed(AuthProvider::Facebook);
    conditions.ConnectedToFacebook = auth.IsConnectedToProvider(AuthProvider::Facebook);
    conditions.SocialRewardsAllowed = profile && profile->AllowsSocialRewards();
    conditions.TotalRuns = FTUEPopupItem::TotalRuns();
    return conditions;
}

int64_t FTUEPopupItem::TotalRuns() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->Stats ? profile->Stats->GetUserStat(UserStatKind::TotalRuns) : 0;
}

// An empty result means that the popup is due. The first rule that fails gives the reason, so the
// order of the tests decides only what is logged. The views point at string literals and stay
// valid after the call.
std::string_view FTUEPopupItem::NotDueReason(const FTUEPopupConditions& conditions) const {
    if (_requiresInternetConnection && !conditions.Online)
        return " should not show because is not connected to the internet";
    if (conditions.Seen) return " should not show because it's already seen";
    if (_requiresSocialProvider && !conditions.AnySocialProviderAllowed) {
        return " should not show because no social providers are allowed";
    }
    if (_requiresFacebook && !conditions.FacebookAllowed) return " should not show because facebook is not allowed";
    // This flag works the other way round from the `_requires` ones: leaving it unset adds the
    // rule, and setting it lifts it.
    if (!_showWhenConnectedToFacebook && conditions.ConnectedToFacebook) {
        return " should not show because we are connected to facebook already";
    }
    if (_checkRewardsEnabled && !conditions.SocialRewardsAllowed) {
        return " should not show because social rewards are disabled";
    }
    // An item without run targets is never due, since `any_of` over an empty list is false.
    const bool onTarget = std::ranges::any_of(_runTargets, [&](int target) {
        return (_activeOnExactRuns && target == conditions.TotalRuns) || target <= conditions.TotalRuns;
    });
    if (!onTarget) return " should not show because it's the wrong run number";
    return {};
}

// Gathers the conditions afresh on each call, so an answer may change between two calls, for
// instance when the connection drops. The reason is logged only for items with `_debug` set.
bool FTUEPopupItem::ShouldShow() const {
    const std::string_view reason = NotDueReason(FTUEPopupConditions::Current(_id));
    if (reason.empty()) return true;
    if (_debug) FTUELog().Info("FTUE popup " + Name() + std::string(reason));
    return false;
}

void FTUEPopupItem::ShowPopup(Shared<StateInfo> stateInfo) const {
    // The hoverboard gift's popup marks itself seen in the write that pays the gift: marked here, a kill before its tap
    // kept the gift seen, never to be offered again, and unpaid.
    if (_id == FTUEHoverboardSlice::FtueHoverboardsEntry) {
        ClearNotification();
    } else {
        MarkAsSeen();
    }
    NavigationManager::Instance().QueueNavigation(_targetViewId, std::move(stateInfo));
}

// The id is added only if it is not there yet, so repeated calls are harmless to the list. The
// notification is cleared even when there is no profile to mark.
void FTUEPopupItem::MarkAsSeen() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (profile && profile->UISeen && !profile->UISeen->HasBeenSeen(_id)) profile->UISeen->AddFTUEPopup(_id);
    ClearNotification();
}

// Uses the same key, built from the path, as `AddOrUpdateNotification`, so the two must change
// together or notifications would be left behind.
void FTUEPopupItem::ClearNotification() const {
    AppManagers::InGameNotifications().ClearNotifications(
        InGameNotificationsHelper::NotificationFTUE(_notificationPath));
}

// An empty path marks an item that has no notification, whether or not its popup is due.
bool FTUEPopupItem::ShouldShowNotification() const {
    return !_notificationPath.empty() && ShouldShow();
}

void FTUEPopupItem::AddOrUpdateNotification() const {
    // An item that is no longer due is left alone here: an existing notification goes away through
    // `ClearNotification`, not through this call.
    if (!ShouldShowNotification()) return;
    const DateTime tomorrow = AppCore::Time().ClientUTCToday() + TimeSpan::FromDays(1);
    AppManagers::InGameNotifications().AddOrUpdateNotification(
        InGameNotificationsHelper::NotificationFTUE(_notificationPath), UINotificationType::Generic, tomorrow, true);
}

const std::vector<Shared<FTUEPopupItem>>& EndRunFTUEPopupItems() {
    // The assets are loaded on the first call and kept for the rest of the program, so the
    // returned reference stays valid. Their order is that of `kEndRunItems`.
    static const std::vector<Shared<FTUEPopupItem>> items = [] {
        std::vector<Shared<FTUEPopupItem>> loaded;
        for (const std::string_view key : kEndRunItems)
            loaded.push_back(Assets::Load<FTUEPopupItem>(key));
        return loaded;
    }();
    return items;
}

void ShowFTUEItemUIFeedback::Execute() {
    // A step made without data or without an item would follow a null and throw, and the queue behind it would wait
    // for ever: it gets data of its own, and with no item it is done at once.
    if (!_data) _data = MakeShared<StateInfoWithCallbacks>();
    // Subscribed before the popup is queued, so that a close cannot be missed; it is what ends
    // this step.
    _data->OnClose.Add(this, &UIEnqueueFeedback::Terminate);
    // `_forceShow` skips the rules, including the one about popups already seen, but it cannot
    // help a missing item.
    if (!_ftueItem || (!_forceShow && !_ftueItem->ShouldShow())) {
        Terminate();
        return;
    }
    // The pointer is passed as a copy, so `_data` is still held for the call below and for
    // `Dismiss`.
    _ftueItem->ShowPopup(_data);
    _data->OnOpen();
}

// Others may hold the data longer than this step lasts, so the handler is taken off to keep a
// later close from ending a dismissed step. The data is null if none was given and `Execute` never
// ran.
void ShowFTUEItemUIFeedback::Dismiss() {
    if (_data) _data->OnClose.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
