#pragma once

#include "ui/navigation/slice.h"

namespace Brantel::Vovezur {

class InterstitialsControl;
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
};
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
    Ref<MainMenuAdWatchingControl> _dailyVideo;
    Ref<PromotionsButtonWidget> _promotionsWidget;
    Ref<HuntsMainMenuWidget> _huntsWidget;

    RoutineHandle _interstitialsNextFrameCheck;
    Shared<PopupCollection> _eligablePopups;
};

/// The menu until the first run's tutorial is finished.
class MainMenuFTUE_Slice final : public BaseMainMenuSlice {
private:
    void OnCreated() override;
    void OnProfileMerged();
    Routine ShowPendingRedeemCodes();
};

/// The menu of a challenge's city.
class MainMenuCitySlice final : public BaseMainMenuSlice {
public:
    bool TryCustomBackButtonHandling() override;
    /// Content binds it to the back button.
    void ReturnToWorldTour();
};

}  // namespace Brantel::Vovezur
