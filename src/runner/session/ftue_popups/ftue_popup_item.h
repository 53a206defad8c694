#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/described.h"
#include "platform/base/shared.h"
#include "ui/feedback/ui_feedback_queue.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/popup_base_state_info.h"

namespace Brantel::Vovezur {

/// What the game says about the player when a first-time popup asks whether it is due.
struct FTUEPopupConditions {
    bool Online = true;
    bool Seen = false;
    bool AnySocialProviderAllowed = false;
    bool FacebookAllowed = false;
    bool ConnectedToFacebook = false;
    bool SocialRewardsAllowed = false;
    int64_t TotalRuns = 0;

    /// As the running game has them.
    static FTUEPopupConditions Current(std::string_view popupId);
};

/// A popup that introduces a feature once, from a number of runs on. It is due until it has been shown, and while
/// what it needs holds; an optional badge path lets a menu node show a badge while it is due.
class FTUEPopupItem : public ConfigAsset {
public:
    const std::string& ID() const { return _id; }
    const std::string& NotificationPath() const { return _notificationPath; }
    const std::string& TargetViewId() const { return _targetViewId; }
    static int64_t TotalRuns();

    virtual bool ShouldShow() const;
    /// Why the popup is not due under these conditions (the first check that fails), or empty when it is due.
    std::string_view NotDueReason(const FTUEPopupConditions& conditions) const;

    /// Marks it as seen and opens its view with that state info (none for a plain open). A gift's popup is marked by
    /// its view instead, in the write that pays the gift.
    void ShowPopup(Shared<StateInfo> stateInfo = nullptr) const;
    void MarkAsSeen() const;

    virtual bool ShouldShowNotification() const;
    /// Adds or renews the badge on the item's path until the next UTC midnight while the popup is due.
    void AddOrUpdateNotification() const;

protected:
    std::string _id;
    std::string _targetViewId;
    std::string _notificationPath;
    std::vector<int> _runTargets;
    /// Each target is first compared for equality with the run count; a target at or below that count makes the popup
    /// due either way, so the flag changes no outcome.
    bool _activeOnExactRuns = false;
    bool _requiresSocialProvider = false;
    bool _requiresFacebook = false;
    bool _showWhenConnectedToFacebook = true;
    bool _checkRewardsEnabled = false;
    bool _requiresInternetConnection = false;
    /// Logs why the popup is not due.
    bool _debug = false;

private:
    DESCRIBED(FTUEPopupItem);

    void ClearNotification() const;
};

/// The first-time popups that the end of a run may bring up, in the order they are offered.
const std::vector<Shared<FTUEPopupItem>>& EndRunFTUEPopupItems();

/// Shows the item's popup with the data when it is due (or when forced), raises the data's `OnOpen` then, and ends when
/// the popup raises its `OnClose`.
class ShowFTUEItemUIFeedback final : public UIEnqueueFeedback {
public:
    ShowFTUEItemUIFeedback(Shared<StateInfoWithCallbacks> data, Shared<FTUEPopupItem> item, bool force = false)
        : _ftueItem(std::move(item)), _data(std::move(data)), _forceShow(force) {}

    void Execute() override;
    void Dismiss() override;

private:
    Shared<FTUEPopupItem> _ftueItem;
    Shared<StateInfoWithCallbacks> _data;
    bool _forceShow;
};

}  // namespace Brantel::Vovezur
