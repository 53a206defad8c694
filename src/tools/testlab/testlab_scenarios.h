#pragma once

#include <optional>
#include <string>

#include "tools/testlab/testlab_abstract_scenario.h"

namespace Brantel::Vovezur::Testlab {

/// Boots into the main menu and stays there for two seconds.
class TestLabScenarioBootstrapAndClose final : public TestLabAbstractScenario {
public:
    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return "BootstrapAndClose"; }
};

/// Boots, then loads the main runner scene again as the end of a run does, and comes back to the same player.
class TestLabScenarioBootstrapContinuationAndClose final : public TestLabAbstractScenario {
public:
    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return "BootstrapContinuationAndClose"; }
};

/// Plays one unattended run of a given length, with or without the 3D world drawn.
class TestLabScenarioRunOnce final : public TestLabAbstractScenario {
public:
    TestLabScenarioRunOnce(int runDurationMilliseconds, bool disable3DRendering, std::string scenarioKey)
        : _runDuration(runDurationMilliseconds),
          _disable3DRendering(disable3DRendering),
          _scenarioKey(std::move(scenarioKey)) {}

    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return _scenarioKey; }

private:
    int _runDuration;
    bool _disable3DRendering;
    std::string _scenarioKey;
};

/// Makes each courier the player's and picks it in turn.
class TestLabScenarioTryAllCharacters final : public TestLabAbstractScenario {
public:
    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return "TryAllCharacters"; }
};

/// Makes each board the player's and picks it in turn.
class TestLabScenarioTryAllBoards final : public TestLabAbstractScenario {
public:
    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return "TryAllBoards"; }
};

/// Loads another city and builds its track.
class TestLabScenarioTravelToCity final : public TestLabAbstractScenario {
public:
    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return "TravelToCity"; }
};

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

/// Runs through the track and measures the frame rate of each chunk.
class TestLabScenarioBenchmarkChunks final : public TestLabAbstractScenario {
public:
    static constexpr int kRunMilliseconds = 15000;

    Task<> Execute(EnvironmentVariables variables, CancellationToken token) override;
    std::string Key() const override { return "BenchmarkChunks"; }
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
