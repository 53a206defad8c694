#pragma once

#include <optional>
#include <string>

#include "tools/testlab/testlab_abstract_scenario.h"

namespace Brantel::Vovezur::Testlab {

// Every scenario here plays what its key names, through the steps of its base, rather than only lingering two
// seconds: a body that only waited would pass a build that cannot do what the key names, a failure reported as success.

/// In a second run, dies and revives by watching an ad, up to a given number of times.
class TestLabScenarioWatchAd final : public TestLabAbstractScenario {
public:
    static constexpr int RunTimeInMillis = 10000;
    static constexpr int kFirstRunMilliseconds = 2000;

    explicit TestLabScenarioWatchAd(int adWatchCount) : _adWatchCount(adWatchCount) {}

    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return "WatchAds"; }

private:
    int _adWatchCount;
};

/// Boots, then plays the video campaign of the cross-promotion over the menu to its end.
class TestLabScenarioCrossPromoVideo final : public TestLabAbstractScenario {
public:
    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return "CrossPromoVideo"; }
};

/// Boots, takes a picture of the screen and shares it into the desktop's shared folder.
class TestLabScenarioSharing final : public TestLabAbstractScenario {
public:
    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return "TriggerShareScreenshot"; }

private:
    std::optional<std::string> _target;
};

/// Records the main camera for thirty seconds after a delay, and previews the video for as long.
class TestLabScenarioRecording final : public TestLabAbstractScenario {
public:
    TestLabScenarioRecording(int startDelayMilliseconds, bool preview)
        : _startDelay(startDelayMilliseconds), _preview(preview) {}

    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return "Record30Sec"; }

    /// Plays the video over the game for thirty seconds; gives how long it played.
    Task<double> PlayPreview(std::string path, CancellationToken token);

private:
    int _startDelay;
    bool _preview;
};

/// Boots and waits until the ad network has started and has an interstitial and a rewarded ad ready.
class TestLabScenarioInitializeAds final : public TestLabAbstractScenario {
public:
    static constexpr std::string_view kInterstitialPlacement = "ReturnToMain";
    static constexpr std::string_view kRewardedPlacement = "ReviveWithAd";

    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return "InitializeAds"; }

    void SdkInitialized() { _sdkInitialized = true; }
    void InterstitialReady() { _interstitialReady = true; }
    void RewardedVideoChanged() { _rewardedReady = true; }

private:
    bool _sdkInitialized = false;
    bool _interstitialReady = false;
    bool _rewardedReady = false;
};

}  // namespace Brantel::Vovezur::Testlab
