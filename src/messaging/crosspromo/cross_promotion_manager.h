#pragma once

#include <optional>
#include <string>

#include "libs/core/logging/log.h"
#include "messaging/crosspromo/campaign.h"
#include "platform/base/event.h"
#include "platform/base/object.h"
#include "platform/base/task.h"
#include "ui/popups/automatic/popup_opening.h"

namespace Brantel::Vovezur {

/// Where a campaign may show; the names are the campaigns' placement texts.
enum class CrossPromotionPlacement : int32_t { MainMenuButton = 0, MainMenuPopup = 1, EndRunPopup = 2 };

/// The game's side of the cross-promotion: it sets the library up, fetches campaigns at the boot, on each language,
/// when the network comes back and when an account first arrives; and it answers which campaign each placement shows.
/// A newer update cancels an older one. Reached as `AppManagers::CrossPromotion()`.
///
/// Not `CrossPromoManager`: that is the cross-promotion's own front (`CrossPromoManager::Instance()`), which holds the
/// campaigns and reports impressions; this one knows the game's moments and placements and drives it.
class CrossPromotionManager final : public Object {
public:
    CrossPromotionManager();
    ~CrossPromotionManager() override;

    void Initialize();
    /// Never fails; a failure is logged.
    Task<> UpdateCampaigns(CancellationToken token);
    /// Null when none runs, for the control group, and when the library fails (reported to the crash log).
    Shared<CrossPromo::Campaign> GetActiveCampaign(CrossPromotionPlacement placement);

    static CrossPromotionPlacement PlacementOf(PopupPlacement placement);

    Event<> OnCampaignsUpdated;

private:
    void OnBootstrapCompleted();
    Task<> OnNetworkChanged(bool online);
    void OnUserIdChanged(std::string userId);

    Log _logger;
    std::optional<CancellationTokenSource> _activeUpdate;
    /// The account of the last update; a new one (as after a boot without a backend) updates again.
    std::string _userId;
};

/// Lets the popup manager offer a cross-promotion popup only while a campaign runs for its placement.
class CustomPopupRequirementCrossPromotion final : public ICustomPopupRequirement {
public:
    bool Validate(PopupPlacement placement) const override;
};

/// Opens the popup of the campaign of the entry's placement.
class PopupOpeningCrossPromotion final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

}  // namespace Brantel::Vovezur
