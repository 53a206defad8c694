#pragma once

#include "ads/placements/rewarded_popup_data.h"
#include "platform/base/listener.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/automatic/popup_opening.h"

namespace Brantel::Vovezur {

/// What a rewarded popup's screen is opened with: its record. Nothing of these screens runs the callback.
class RewardedPopupStateInfo : public StateInfo {
public:
    RewardedPopupStateInfo(Shared<Vovezur::RewardedPopupData> data, Listener<> resultCallback)
        : RewardedPopupData(std::move(data)), ResultCallback(std::move(resultCallback)) {}

    Shared<Vovezur::RewardedPopupData> RewardedPopupData;
    Listener<> ResultCallback;
};

/// Whether the popup manager may offer a rewarded popup: its record exists, the ad library does not cap its placement
/// (an empty placement is never capped; before the library runs every placement is), and the popup's own test holds.
/// The placement of the popup manager is not looked at.
class CustomPopupRequirementRewardedPopup : public ICustomPopupRequirement {
public:
    bool Validate(PopupPlacement placement) const override;

protected:
    /// From the game data's rewarded popups; null without one.
    virtual Shared<RewardedPopupData> GetPopup() const = 0;
    virtual bool OnValidate(const RewardedPopupData& /*data*/) const { return true; }
};

/// Offered while coins have piled up since the popup last closed. The first check only starts the clock.
class CustomPopupRequirementOfflineEarnings final : public CustomPopupRequirementRewardedPopup {
public:
    static int GetOfflineEarnings(const OfflineEarningsRewardedPopupData& data);

protected:
    Shared<RewardedPopupData> GetPopup() const override;
    bool OnValidate(const RewardedPopupData& data) const override;
};

class CustomPopupRequirementTimedRiches final : public CustomPopupRequirementRewardedPopup {
protected:
    Shared<RewardedPopupData> GetPopup() const override;
};

class CustomPopupRequirementSurpriseGift final : public CustomPopupRequirementRewardedPopup {
protected:
    Shared<RewardedPopupData> GetPopup() const override;
};

/// Opens the record's view for the popup manager's rewarded types; a record without a view opens nothing.
class PopupOpeningRewarded final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

/// The whole hours since the offline earnings popup last closed; negative when the clock went back.
int HoursSinceOfflineEarningsGiven();

}  // namespace Brantel::Vovezur
