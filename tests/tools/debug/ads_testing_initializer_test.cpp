#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/sdk/ad_mediation_service.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/game_fixture.h"
#include "tools/debug/ads_testing_initializer.h"

namespace Brantel::Vovezur {
namespace {

class AdsTestingSceneTest : public Testing::GameFixture {
protected:
    /// How many times the results have been logged.
    int ResultsLogged() const {
        const std::vector<std::string> messages = _log.Messages();
        return static_cast<int>(std::ranges::count_if(
            messages, [](const std::string& message) { return message.find("\"bootstraps\"") != std::string::npos; }));
    }

    Testing::LogCapture _log;
};

TEST_F(AdsTestingSceneTest, LogsTheResultsWhenTheNetworkIsReadyEvenIfTheRequestFailedAndAgainOnLaterReports) {
    Boot();
    AdMediationService& network = AdMediationService::Instance();
    network.Simulate.behaviour = AdNetworkBehaviour::NoFill;
    ASSERT_FALSE(network.IsInterstitialReady() || network.IsRewardedVideoAvailable());
    const Ref<AdsTestingInitializer> scene = SceneObject::Create("ads")->AddComponent<AdsTestingInitializer>();
    // The network has no ad for the scene's request, which fails in the end: an answer all the same.
    ASSERT_TRUE(RunUntil([&] { return scene->RequestAnswered(); }, 60 * 600));
    EXPECT_FALSE(scene->AllReady());
    EXPECT_EQ(ResultsLogged(), 0);

    // The network reports on its own thread; the scene takes each report in the next frame, in any order.
    network.RewardedVideoAvailabilityChanged.Raise(true);
    RunFrames(2);
    EXPECT_EQ(ResultsLogged(), 0);
    network.InterstitialReady.Raise(AdNetworkInfo{});
    RunFrames(2);
    EXPECT_TRUE(scene->AllReady());
    EXPECT_EQ(ResultsLogged(), 1);
    network.RewardedVideoAvailabilityChanged.Raise(true);
    RunFrames(2);
    EXPECT_EQ(ResultsLogged(), 2);

    // Gone, it hears the network no more.
    scene->GetObject().Destroy();
    RunFrames(2);
    network.InterstitialReady.Raise(AdNetworkInfo{});
    RunFrames(2);
    EXPECT_EQ(ResultsLogged(), 2);
}

}  // namespace
}  // namespace Brantel::Vovezur
