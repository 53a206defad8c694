// A parcel's claim against the booted game and its local backend, when the answer to it cannot be read.

#include <gtest/gtest.h>

#include "app/app_managers.h"
#include "messaging/mailbox/mailbox_manager.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/shop/shop_model.h"
#include "meta/shop/wallet/wallet_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "server/local_backend.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/game_fixture.h"

namespace Brantel::Vovezur {
namespace {

constexpr auto kParcel = "welcome_parcel";
constexpr int kParcelCoins = 750;
constexpr int kParcelKeys = 3;

class MailboxClaims : public Testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        ASSERT_TRUE(RunUntil([] { return AppManagers::MailBox().Get(kParcel) != nullptr; }));
        RunFrames(30);
    }

    static ProfileModel& Profile() { return *AppManagers::Profiles().Current(); }
    static int Coins() { return Profile().Wallet->GetCurrency(CurrencyType::Coins); }
    static int Keys() { return Profile().Wallet->GetCurrency(CurrencyType::Keys); }
    static bool IsOpen() { return Profile().Shop->FindPendingClaim(PendingClaim::KindMail, kParcel) != nullptr; }

    /// Every answer of the backend is a page, as a station's network gives before its sign-in.
    void AnswerWithPages() {
        Backend().Switches().Add({.status = 200, .body = "<html>Sign in to the station's network</html>"});
    }

    /// The parcel's claim meets pages, and then the backend; `recorded` when the backend paid the claim before the game
    /// was killed, and the game had not written what it gave.
    void ClaimThroughPages(bool recorded) {
        MailBoxManager& mailbox = AppManagers::MailBox();
        const int coins = Coins();
        const int keys = Keys();
        if (recorded) {
            const std::string claimId = Profile().Shop->AddPendingClaim(PendingClaim::KindMail, kParcel).ClaimId;
            ASSERT_TRUE(Finish(AppManagers::Profiles().WriteAllTogether()));
            Finish(mailbox.RemoteProvider()->Claim(kParcel, claimId));
        }
        {
            const Testing::ExpectError unreadable("The answer to a mail's claim could not be read");
            const Testing::ExpectError fetch("The JSON is malformed");
            AnswerWithPages();
            if (recorded) {
                Finish(mailbox.Refresh());
            } else {
                EXPECT_FALSE(Finish(mailbox.Claim(mailbox.Get(kParcel))));
                // Claimed again from the popup, which still shows it, the same claim is asked again by its id.
                ASSERT_NE(mailbox.Get(kParcel), nullptr);
                EXPECT_FALSE(Finish(mailbox.Claim(mailbox.Get(kParcel))));
            }
            EXPECT_EQ(Coins(), coins);
            EXPECT_EQ(Keys(), keys);
            EXPECT_TRUE(IsOpen());
            Finish(mailbox.Refresh());
            EXPECT_TRUE(IsOpen()) << "Asked again, another page leaves it open.";
            EXPECT_EQ(Coins(), coins);
        }
        Backend().Switches().Clear();
        Finish(mailbox.Refresh());
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(Coins(), coins + kParcelCoins);
        EXPECT_EQ(Keys(), keys + kParcelKeys);
        EXPECT_EQ(mailbox.Get(kParcel), nullptr);
        Finish(mailbox.Refresh());
        EXPECT_EQ(Coins(), coins + kParcelCoins);
    }
};

// An answer that cannot be read pays nothing and leaves the claim open; the first refresh that reads an answer pays the
// parcel once. Paid from what the mail showed, the parcel came back and paid again once the backend was reached.
TEST_F(MailboxClaims, AClaimThatTheBackendNeverSawIsPaidOnceItAnswers) {
    ClaimThroughPages(/*recorded=*/false);
}

// Settled with nothing to give, the claim that the backend had paid before a kill was lost.
TEST_F(MailboxClaims, AClaimThatTheBackendPaidBeforeAKillIsPaidOnceItAnswers) {
    ClaimThroughPages(/*recorded=*/true);
}

}  // namespace
}  // namespace Brantel::Vovezur
