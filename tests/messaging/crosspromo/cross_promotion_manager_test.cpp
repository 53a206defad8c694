// The game's updates of the campaigns never fail their callers: a refused update is logged as an error and announces
// nothing, and a newer update cancels an older one, so that only the newer one announces its campaigns.

#include <gtest/gtest.h>

#include "app/app_managers.h"
#include "messaging/crosspromo/cross_promotion_manager.h"
#include "platform/base/hold.h"
#include "platform/base/object.h"
#include "platform/base/workers.h"
#include "server/local_backend.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/game_fixture.h"

namespace Brantel::Vovezur {
namespace {

constexpr auto kMatch = "/crosspromo/match";

class CrossPromotionManagerTest : public Testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        AppManagers::CrossPromotion().OnCampaignsUpdated.Add(&_listener, [this] { ++updates; });
    }

    int updates = 0;

private:
    const Object _listener;
};

TEST_F(CrossPromotionManagerTest, ARefusedUpdateIsAnErrorThatTheCallerNeverSees) {
    Backend().Switches().Add({.where = kMatch, .status = 500, .times = 1});
    {
        const Testing::ExpectError refused("Error During the UpdateCampaigns ");
        EXPECT_NO_THROW(Finish(AppManagers::CrossPromotion().UpdateCampaigns({})));
        EXPECT_EQ(refused.Count(), 1);
    }
    EXPECT_EQ(updates, 0);

    Finish(AppManagers::CrossPromotion().UpdateCampaigns({}));
    EXPECT_EQ(updates, 1);
}

TEST_F(CrossPromotionManagerTest, ANewerUpdateCancelsTheOneThatStillWaitsForTheBackend) {
    // The older request waits beside the frames, as one that has gone out to a slow backend.
    Workers::SetPeersMayHang(true);
    const ScopeExit restore([this] {
        Backend().Switches().Clear();
        Workers::SetPeersMayHang(false);
    });
    Backend().Switches().StartRecording();
    Backend().Switches().Add({.where = kMatch, .delay = std::chrono::hours(1), .times = 1});
    CrossPromotionManager& manager = AppManagers::CrossPromotion();
    const Task<> older = manager.UpdateCampaigns({});
    RunFrames(3);
    // Its transfer runs on a thread of its own, which a busy machine may start late: only once it has met the slow
    // answer may the newer one go, or the newer one would be the one that waits.
    ASSERT_TRUE(Backend().Switches().WaitForRecorded(kMatch, 1, std::chrono::minutes(1)));
    ASSERT_FALSE(older.IsCompleted());
    // The newer one is answered within the frames, as any request but the one left waiting, whatever the load.
    Workers::SetPeersMayHang(false);
    const Task<> newer = manager.UpdateCampaigns({});
    EXPECT_NO_THROW(Finish(older));
    EXPECT_NO_THROW(Finish(newer));
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace Brantel::Vovezur
