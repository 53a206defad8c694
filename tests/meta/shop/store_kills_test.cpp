#include <random>

#include "app/app_managers.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "meta/shop/iap/store_sheet.h"
#include "meta/shop/purchase_flow_controller.h"
#include "platform/assets/preferences.h"
#include "platform/scene/frame_loop.h"
#include "platform/sdk/store_service.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

constexpr int kKills = 100;
constexpr int kCoinPackAmount = 15000;

/// The game is killed at random moments between the tap on a real-money price and the grant, and started again: every
/// purchase that the store was paid for is granted exactly once, and nothing that was not paid is granted.
class SlowStoreKills : public Testing::EconomyFixture {
protected:
    static IAPPurchasesManager& IAP() { return AppManagers::IAP(); }

    /// No quit hooks: what was not written yet is lost, as in a kill.
    void Kill() {
        FrameLoop::Reset();
        Preferences::Forget();
    }

    /// Gives what an earlier kill left paid and unclaimed, as the player does in the popup.
    void ClaimWhatWaits() {
        ASSERT_TRUE(RunUntil([] { return IAP().IsLoaded(); }, 600));
        RunFrames(3);
        if (IAP().HasAnyDeferredPurchase()) Finish(IAP().ClaimDeferredPurchases()).Dismiss();
    }
};

TEST_F(SlowStoreKills, EveryPaidPurchaseIsGrantedExactlyOnce) {
    constexpr unsigned kSeed = 20;
    std::mt19937 random(kSeed);
    const int startCoins = Coins();
    for (int kill = 0; kill < kKills; ++kill) {
        ClaimWhatWaits();
        const int frames = static_cast<int>(random() % 14);
        {
            auto flow = std::make_unique<PurchaseFlowController>();
            flow->DoPurchase(Product("coins_pouch_iap"), false);
            for (int frame = 0; frame < frames; ++frame) {
                if (StoreSheet::IsAsking()) StoreSheet::AnswerOpen(true);
                RunFrames(1);
            }
        }
        Kill();
        Boot();
        const int paid = StoreService::Instance().TransactionCount();
        // Granted now, or waiting to be claimed; never more.
        ASSERT_LE(Coins(), startCoins + kCoinPackAmount * paid) << "seed " << kSeed << ", kill " << kill;
    }
    ClaimWhatWaits();
    RunFrames(30);
    const int paid = StoreService::Instance().TransactionCount();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Coins(), startCoins + kCoinPackAmount * paid) << "seed " << kSeed;
    EXPECT_EQ(StoreService::Instance().PendingCount(), 0);
    Restart();
    EXPECT_EQ(Coins(), startCoins + kCoinPackAmount * paid);
}

}  // namespace
}  // namespace Brantel::Vovezur
