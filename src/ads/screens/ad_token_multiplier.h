#pragma once

#include <string>

#include "ads/screens/rewarded_popups.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class MultiplierUpgradeWidget;
class SeasonHuntTokenImageLoader;
class UpgradesModel;

/// The season's offer of a token multiplier for a video. It shows only while the offer can be made: the toggles allow
/// it, the video is not capped for the day, a season hunt runs and is not over, and the player does not hold the
/// shop's own token multiplier. A press opens the rewarded popup of the game data's record.
class AdTokenMultiplierButtonWidget final : public Component {
public:
    static constexpr auto PlacementId = "SeasonTokenDoubler";

    /// Tested in order: "adTokenBooster", "offlineAds" or a network, the placement's caps, the season, the shop's
    /// multiplier.
    static bool ShouldShow();

    void RefreshUI();
    void OnButtonClicked();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    DESCRIBED(AdTokenMultiplierButtonWidget);

    void OnAdVisualizationFinished(const std::string& placement);

    Ref<SimpleButton> _button;
    Ref<SeasonHuntTokenImageLoader> _tokenLoader;
    Ref<MultiplierUpgradeWidget> _multiplierWidget;
    Shared<UpgradesModel> _upgrades;
};

/// The popup behind the button: the multiplier and how long it lasts, for a video. It gives its record's reward only
/// while a season hunt runs, and closes when the season is refreshed under it.
class AdTokenMultiplierPopupSlice final : public RewardedPopupSlice<AdTokenMultiplierPopupData> {
public:
    static constexpr auto DurationKey = "ui.tokenDoubler.durationMinutes";

    /// Whole minutes of a grant; 0 for no time.
    static int DurationMinutes(int64_t seconds) { return seconds > 0 ? static_cast<int>(seconds / 60) : 0; }

    void PrepareHide() override;

protected:
    void InitializeRewardedPopup() override;
    void HandleOnWatchedAdSuccess() override;

private:
    DESCRIBED(AdTokenMultiplierPopupSlice);

    void HandleSeasonHuntRefresh();

    Ref<BaseLocalized> _durationTimeField;
    Ref<SeasonHuntTokenImageLoader> _tokenLoader;
    Ref<MultiplierUpgradeWidget> _multiplierWidget;
};

}  // namespace Brantel::Vovezur
