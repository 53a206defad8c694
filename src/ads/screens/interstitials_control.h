#pragma once

#include <string>

#include "ads/objects/interstitial.h"
#include "ads/placements/ad_placements_manager.h"
#include "platform/base/listener.h"
#include "platform/scene/component.h"
#include "ui/feedback/ui_feedback_queue.h"

namespace Brantel::Vovezur {

struct InterstitialViewControl;

/// Plays an interstitial for the ad library and reports it. `onDone` runs when it closes or fails, and when a play
/// is refused.
class BaseInterstitialAd : public Object, public Ads::IInterstitialListener {
public:
    explicit BaseInterstitialAd(Listener<> onDone = nullptr) : _onDone(std::move(onDone)) {}

    void SetCallback(Listener<> onDone) { _onDone = std::move(onDone); }
    static bool IsReady(const std::string& id);
    virtual bool TryPlayInterstitial(const std::string& id);
    void NotifyDone();
    void OnInterstitialClosed(Ads::InterstitialStatus status) override;
    void OnInterstitialWatchFailure() override;

private:
    Listener<> _onDone;
};

class InterstitialAd final : public BaseInterstitialAd {
public:
    using BaseInterstitialAd::BaseInterstitialAd;
    /// Also posts the ad-served record.
    bool TryShowInterstitial(const std::string& id);
};

/// Shows a location's interstitial when it is ready and the placements manager allows one, and counts it.
class InterstitialsHelper {
public:
    bool TryShowInterstitial(InterstitialLocation location);
    bool TryShowPlacement(const std::string& id);

private:
    InterstitialAd _interstitialAd;
};

/// Asks for an interstitial when its view is reached. `_viewIdKey` names the view's entry of the game data's
/// `ViewControls`: with one, only the listed `Checked` views show it, and going back from an `Ignored` one skips it.
class InterstitialsControl : public Component {
public:
    virtual InterstitialLocation GetInterstitialLocation() const = 0;
    bool AttemptShowInterstitial();
    void HandleNavigationManagerGoBack();

protected:
    void OnCreated() override;

private:
    DESCRIBED(InterstitialsControl);

    std::string _viewIdKey;
    Shared<InterstitialViewControl> _control;
    bool _ignoreInterstitials = false;
    InterstitialsHelper _interstitialsHelper;
};

/// From the end of a run it is the return from a run; from anywhere else the return to the menu.
class MainMenuInterstitialsControl final : public InterstitialsControl {
public:
    InterstitialLocation GetInterstitialLocation() const override;

private:
    DESCRIBED(MainMenuInterstitialsControl);
};

class EndRunInterstitialsControl final : public InterstitialsControl {
public:
    InterstitialLocation GetInterstitialLocation() const override { return InterstitialLocation::BeforeEndRun; }

private:
    DESCRIBED(EndRunInterstitialsControl);
};

/// The end of a run's step that shows its interstitial; the queue goes on when the ad closes, or at once without one.
class InterstitialUIFeedback final : public UIEnqueueFeedback {
public:
    explicit InterstitialUIFeedback(Ref<InterstitialsControl> control) : _control(std::move(control)) {}

    void Execute() override;
    void Dismiss() override;

private:
    Ref<InterstitialsControl> _control;
};

}  // namespace Brantel::Vovezur
