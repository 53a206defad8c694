#pragma once

#include <vector>

#include "meta/challenges/milestone_display_data.h"
#include "platform/base/hold.h"
#include "platform/base/shared.h"
#include "ui/navigation/slice.h"

namespace Brantel::Vovezur {

class ButtonBase;
class CharacterInfo;
class ChallengeHeaderWidget;
class ChallengeSuccessBanner;
class InterstitialsControl;
struct ChallengeInstanceData;
class MainMenuAdWatchingControl;
class NumberLocalized;
class PopupCollection;
class PromotionsButtonWidget;

/// What the three main menus share.
class BaseMainMenuSlice : public Slice {
public:
    /// Content binds it.
    virtual void StartRun();
    void ViewFullyShown() override;

protected:
    /// Long enough for whatever else opens along with the menu to have queued itself.
    static Routine WaitTwoFrameEnds();
    /// Shows what a promo code redeemed during the boot gave, or why it failed; false when nothing waits.
    static bool TryToShowPendingRedeemCodes();

private:
    /// The main character that the last start of a run took.
    Ref<CharacterInfo> _runCharacter;
    /// Holds the thinking overlay while a started run waits for the outfit.
    Hold _waitingForGraphics;
};
class FTUEPopupNotification;
class HuntsMainMenuWidget;

/// The menu between runs, and the place where automatic popups open.
class MainMenuSlice final : public BaseMainMenuSlice {
public:
    void ViewFullyShown() override;
    void UpdateContext() override;
    void PrepareHide() override;

    void RefreshUI();
    void RefreshEligablePopupAndTryToShow();

private:
    DESCRIBED(MainMenuSlice);

    void OnPrepare() override;
    void RefreshHighScore();
    void RefreshEligablePopups();
    void StopAfterShowCheck() { _interstitialsNextFrameCheck.Stop(); }
    Routine AfterShowCheck();
    void OnAnyAdClosed();

    Ref<NumberLocalized> _highscoreText;
    Ref<InterstitialsControl> _interstitialsControl;
    Ref<MainMenuAdWatchingControl> _rewardedAdWatchingControl;
    Ref<PromotionsButtonWidget> _promotionsButtonWidget;
    Ref<HuntsMainMenuWidget> _huntsWidget;
    /// The hint shown to players connected to Facebook while its first-time popup is due.
    Ref<FTUEPopupNotification> _ftueSocialNotification;

    RoutineHandle _interstitialsNextFrameCheck;
    Shared<PopupCollection> _eligablePopups;
};

/// The menu until the first run's tutorial is finished.
class MainMenuFTUE_Slice final : public BaseMainMenuSlice {
private:
    void OnCreated() override;
    void OnPrepare() override;
    void OnProfileMerged();
    Routine ShowPendingRedeemCodes();

    RoutineHandle _nextFrameCheckRoutine;
};

/// A success banner that the city menu shows for challenges won by one success parameter.
struct SuccessBannerMapping {
    ChallengeSuccessParameter SuccessParameter = ChallengeSuccessParameter::Score;
    /// Only for a challenge whose UI data has a tap-to-play tip; without one no later mapping is looked at either.
    bool RequiresGameDataKey = false;
    Ref<ChallengeSuccessBanner> BannerPrefab;
};

/// The menu of a challenge's city: the challenge's header, the tips on how it is won, and the way back to the world
/// tour.
class MainMenuCitySlice final : public BaseMainMenuSlice {
public:
    bool TryCustomBackButtonHandling() override;
    /// What the back button and the back key do.
    void ReturnToWorldTour();
    void PrepareHide() override;
    int SuccessBannerCount() const { return static_cast<int>(_successBanners.size()); }

private:
    DESCRIBED(MainMenuCitySlice);

    void OnPrepare() override;
    void ShowSuccessBanners();
    void ClearSuccessBanners();

    Ref<ChallengeHeaderWidget> _challengeHeader;
    Ref<Transform> _successBannerRoot;
    std::vector<SuccessBannerMapping> _successBannerMapping;
    Ref<ButtonBase> _backButton;
    Shared<ChallengeInstanceData> _challengeInstance;
    std::vector<Ref<ChallengeSuccessBanner>> _successBanners;
};

}  // namespace Brantel::Vovezur
