/*
 * Drives real-money purchases through the game against a scripted store, then checks the offers
 * shown to a player who is short of a currency. A purchase runs from the flow controller or the
 * purchases manager to the store, waits on the store's sheet, and ends as granted, failed or
 * deferred. Deferred ones are approved later, gathered in a claim list and granted by a claim,
 * while a table of their transactions is kept on disk. Store mode, pending counts and the files in
 * the persistent folder are shared by everything in a test, so the order of mode changes,
 * approvals, kills and boots decides each outcome.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>

#include "analytics/analytics_manager.h"

#include "core/systems/system_provider.h"
#include "libs/core/storage/file_storage.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "meta/shop/iap/store_sheet.h"
#include "meta/shop/not_enough/mini_store_slice.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/not_enough/not_enough_slices.h"
#include "meta/shop/purchase_flow_controller.h"
#include "meta/shop/screens/timed_widgets.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/shop_model.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/assets/preferences.h"
#include "platform/base/errors.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/world.h"
#include "platform/sdk/attribution_service.h"
#include "platform/sdk/crash_service.h"
#include "platform/sdk/sdk_analytics.h"
#include "platform/sdk/store_service.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/interaction_blocker.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/notices/thinking_overlay.h"

namespace Brantel::Vovezur {
namespace {

using Testing::ExpectError;

constexpr auto kCoinPack = "coins_pouch_iap";
constexpr auto kCoinPackStoreId = "com.brantel.vovezur.coins.pouch";
constexpr auto kKeyPackStoreId = "com.brantel.vovezur.keys.pair";
// What one coin pack adds to the balance; tests compare it with the balance read before the
// purchase, so the starting amount does not matter.
constexpr int kCoinPackAmount = 15000;

/// The deferred purchases' folder, where nothing can be deleted.
class UndeletableStorage final : public IStorage {
public:
    explicit UndeletableStorage(std::string folder) : _files(std::move(folder)) {}

    bool Exists(std::string_view key) const override { return _files.Exists(key); }
    Info Stat(std::string_view key) const override { return _files.Stat(key); }
    std::string Read(std::string_view key) const override { return _files.Read(key); }
    Task<std::string> Read(std::string key, CancellationToken token) const override {
        return _files.Read(std::move(key), std::move(token));
    }
    std::unique_ptr<std::istream> ReadStream(std::string_view key) const override { return _files.ReadStream(key); }
    void Write(std::string_view key, std::string_view data) override { _files.Write(key, data); }
    void WriteTransactional(std::string_view key, std::string_view data) override {
        _files.WriteTransactional(key, data);
    }
    Task<> WriteTransactional(std::string key, std::string data, CancellationToken token) override {
        return _files.WriteTransactional(std::move(key), std::move(data), std::move(token));
    }
    // The override that throws; the others pass to the real files, so reading and writing the
    // deferred data work as usual and a claim meets its failure only at this step. The path in the
    // message comes from the real storage.
    void Delete(std::string_view key) override { throw IOException("Cannot delete " + _files.PathOf(key)); }
    void Move(std::string_view source, std::string_view destination) override { _files.Move(source, destination); }
    Task<> Prune(std::vector<std::string> keys, CancellationToken token) override { return _files.Prune(keys, token); }
    Task<> Prune(DateTime before, CancellationToken token) override { return _files.Prune(before, token); }
    Task<> Clear(CancellationToken token) override { return _files.Clear(token); }

private:
    FileStorage _files;
};

// Gives short access to the manager, the store and the implementation between them. Tests that use
// Buy cover the whole flow with rewards; those that call IAP().Purchase stop at the manager's
// answer and take a store id, not a product id.
class StorePurchases : public Testing::EconomyFixture {
protected:
    static IAPPurchasesManager& IAP() { return AppManagers::IAP(); }
    static StoreService& Store() { return StoreService::Instance(); }
    static AbstractIAPPurchasesImplementation& Implementation() { return IAP().Implementation(); }

    void SetUp() override {
        EconomyFixture::SetUp();
        ASSERT_TRUE(RunUntil([] { return IAP().IsLoaded(); }, 600));
        // Start-up can hold the input blocker too. Waiting for it to go means that a later check
        // for a blocked screen speaks of the purchase alone.
        ASSERT_TRUE(RunUntil([] { return !InteractionBlocker::IsBlocking(); }, 600));
    }

    /// Runs the task to its end, confirming the store's sheet whenever it asks.
    template <class T>
    T Confirmed(const Task<T>& task, int maxFrames = 1200) {
        // An EXPECT, since the ASSERT macros return without a value and cannot stand in a function
        // that returns one. After a timeout the failure is noted and the result is still read.
        EXPECT_TRUE(RunUntil(
            [&] {
                // Asked on every frame, because the sheet opens some frames after the purchase
                // starts. It accepts whichever sheet is open, also one that belongs to another
                // purchase.
                if (StoreSheet::IsAsking()) StoreSheet::AnswerOpen(true);
                return task.IsCompleted();
            },
            maxFrames));
        return task.Result();
    }

    // Takes the game's product id, such as coins_pouch_iap; the flow finds the store's id from the
    // product.
    PurchaseEventData Buy(std::string_view productId) { return Confirmed(_flow.DoPurchase(Product(productId), false)); }

    /// Ends the game as a kill would: no quit hooks, so nothing that was not written yet is saved.
    void Kill() {
        // A test that calls this must call Boot before it uses the game again, as the two tests
        // with a kill do.
        FrameLoop::Reset();
        Preferences::Forget();
    }

    PurchaseFlowController _flow;
};

TEST_F(StorePurchases, ACoinPackIsPaidGrantedSavedAndOnlyThenConfirmed) {
    const int coins = Coins();
    const PurchaseEventData result = Buy(kCoinPack);
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.DerivedRewardResponse.Entries().at(0)->Origin.GetOrigin(), RewardOrigin::RealCurrencyPurchase);
    EXPECT_EQ(Coins(), coins + kCoinPackAmount);
    // A transaction stays pending in the store until the game confirms it, so zero means that the
    // confirmation arrived.
    EXPECT_EQ(Store().PendingCount(), 0);
    // The profile remembers the transaction it has granted, which is how a repeated report of the
    // same payment can be told from a new one.
    EXPECT_EQ(Profile().Shop->GrantedStoreTransactions.size(), 1u);
    EXPECT_FALSE(InteractionBlocker::IsBlocking());
    // After a restart the balance has to come from what was saved, not from memory.
    Restart();
    EXPECT_EQ(Coins(), coins + kCoinPackAmount);
}

/// The statuses and transaction ids of the transaction records that reached the analytics SDK.
std::vector<std::pair<int64_t, std::string>> PostedTransactions() {
    std::vector<std::pair<int64_t, std::string>> posted;
    for (const SdkAnalytics::LoggedEvent& event : SdkAnalytics::Events()) {
        if (event.name != "transaction") continue;
        // Values that stay if the event lacks a parameter or holds it with another type. The
        // record is still added, so the count of events stays right and a comparison of status or
        // id fails visibly.
        std::pair<int64_t, std::string> record{-1, ""};
        for (const SdkAnalytics::Parameter& parameter : event.parameters) {
            // The pointer is null unless the value holds an int64_t, so an iap_status stored as
            // text leaves the status at -1.
            if (const auto* number = std::get_if<int64_t>(&parameter.value); parameter.name == "iap_status" && number) {
                record.first = *number;
            }
            if (const auto* text = std::get_if<std::string>(&parameter.value);
                parameter.name == "transaction_id" && text) {
                record.second = *text;
            }
        }
        posted.push_back(record);
    }
    return posted;
}

TEST_F(StorePurchases, ACompletedPurchaseIsPostedWithItsOrderAndPriceAndMarksThePlayerAsConverted) {
    AppManagers::Analytics().Configure(true, false);
    // Events logged before the purchase stay in the list, so the test looks for one more than
    // before instead of for exactly one.
    const std::size_t before = PostedTransactions().size();
    ASSERT_TRUE(Buy(kCoinPack).IsSuccess());
    EXPECT_TRUE(AppManagers::Analytics().GetIapConverted());
    const std::vector<std::pair<int64_t, std::string>> posted = PostedTransactions();
    ASSERT_EQ(posted.size(), before + 1);
    EXPECT_EQ(posted.back().first, 1);
    EXPECT_THAT(posted.back().second, testing::StartsWith("ORDER."));
    const std::optional<StoreProduct> listed = IAP().GetProduct(kCoinPackStoreId);
    ASSERT_TRUE(listed.has_value());
    // The expected line is built from the product as the store lists it. With the pouch at 1.99 in
    // EUR it reads "revenue EUR 1.99".
    EXPECT_THAT(AttributionService::Reports(),
                testing::Contains(fmt::format("revenue {} {}", listed->isoCurrencyCode, listed->localizedPrice)));
}

TEST_F(StorePurchases, CancelledRefusedAndFailedPurchasesChangeNothingAndUnlockTheScreen) {
    const int coins = Coins();
    // Each store mode stands beside the error it must produce. The errors are compared by address,
    // so the result has to point at the very constant named here.
    const struct {
        StoreMode mode;
        const PurchaseError* error;
    } cases[] = {{StoreMode::Cancel, &IAPPurchaseErrors::UserCancelled},
                 {StoreMode::Fail, &IAPPurchaseErrors::PaymentDeclined}};
    // Both cases run in the same game, so the second also shows that the first left nothing behind
    // that would refuse another purchase.
    for (const auto& [mode, error] : cases) {
        Store().SetMode(mode);
        const PurchaseEventData result = Buy(kCoinPack);
        EXPECT_EQ(result.Status, PurchaseStatus::Error);
        EXPECT_EQ(result.Error, error);
        EXPECT_EQ(Coins(), coins);
        EXPECT_FALSE(InteractionBlocker::IsBlocking());
        EXPECT_FALSE(ThinkingOverlay::IsShowing());
        // The reason also has to reach the crash service's trail, with the id of the error in its
        // text.
        EXPECT_THAT(CrashService::Breadcrumbs(),
                    testing::Contains(testing::HasSubstr(std::string("Error PurchaseIAPProduct. - Error reason ") +
                                                         error->Id.data())));
    }
    EXPECT_EQ(Store().PendingCount(), 0);
}

TEST_F(StorePurchases, APurchaseThatTheStoreCannotSaveOnAFullDiskFailsAndTheNextOneWorks) {
    const int coins = Coins();
    {
        // Analytics writes to the same full disk and may log this error; without the expectation
        // that log would count against the test.
        const ExpectError failures("Analytics could not log an event");
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Writing past the file size limit raises SIGXFSZ, whose default action ends the process.
        // Ignored, it lets the write fail with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // A soft limit of zero makes file growth fail like a full disk. The hard limit keeps its
        // old value, because an ordinary process could not raise it again once lowered.
        const rlimit full{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        // Puts the limit back when the block ends, also when an ASSERT leaves the test early. It
        // is declared after the log expectation and so destroyed before it, which means that files
        // can be written again by then.
        const Hold room([before] { setrlimit(RLIMIT_FSIZE, &before); });
        // Not done through Buy, since Buy would go on to read the result after a timeout. Here the
        // ASSERT stops the test first.
        const Task<PurchaseEventData> purchase = _flow.DoPurchase(Product(kCoinPack), false);
        ASSERT_TRUE(RunUntil(
            [&] {
                if (StoreSheet::IsAsking()) StoreSheet::AnswerOpen(true);
                return purchase.IsCompleted();
            },
            1200))
            << "The purchase was never answered";
        EXPECT_EQ(purchase.Result().Status, PurchaseStatus::Error);
        EXPECT_EQ(Coins(), coins);
        // The store must not keep a transaction that it could not save, or the player would be
        // told of a failure and still have a payment on record.
        EXPECT_EQ(Store().TransactionCount(), 0);
        EXPECT_FALSE(InteractionBlocker::IsBlocking());
        EXPECT_FALSE(ThinkingOverlay::IsShowing());
    }
    // Outside the block files can grow again, and the same game must be able to buy without a
    // restart.
    ASSERT_TRUE(Buy(kCoinPack).IsSuccess());
    EXPECT_EQ(Coins(), coins + kCoinPackAmount);
}

TEST_F(StorePurchases, ASecondPurchaseWhileOneWaitsIsRefusedAndTheFirstStillEnds) {
    Store().SetMode(StoreMode::Slow);
    const Task<IAPPurchaseResult> first = IAP().Purchase(kCoinPackStoreId);
    // A few frames for the first purchase to get under way before the second one is tried.
    RunFrames(3);
    // The refusal has to come by itself, so this call does not answer any sheet. Confirmed would
    // accept the first purchase's sheet and spoil the case.
    const IAPPurchaseResult second = Finish(IAP().Purchase(kKeyPackStoreId));
    EXPECT_EQ(second.Error, &IAPPurchaseErrors::ExistingPurchasePending);
    EXPECT_EQ(Confirmed(first).Status, PurchaseStatus::Success);
}

TEST_F(StorePurchases, AReportAboutAnotherProductLeavesTheWaitingPurchaseAloneAndGoesToTheClaimList) {
    // Two purchases have to overlap: the keys are deferred first, then the store goes back to
    // normal and the coins are left waiting on an open sheet.
    Store().SetMode(StoreMode::Defer);
    ASSERT_EQ(Confirmed(IAP().Purchase(kKeyPackStoreId)).Status, PurchaseStatus::Deferred);
    Store().SetMode(StoreMode::Ok);
    const Task<IAPPurchaseResult> waiting = IAP().Purchase(kCoinPackStoreId);
    // Waits for the sheet without answering it, which keeps the coins' purchase open while the
    // report about the keys arrives.
    ASSERT_TRUE(RunUntil([] { return StoreSheet::IsAsking(); }, 60));
    Store().ApproveDeferred();  // The keys are paid while the coins wait on the sheet.
    RunFrames(2);
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_TRUE(IAP().HasAnyDeferredPurchase());
    // Only now is the sheet accepted. The store id shows that the waiting purchase ended with its
    // own product and did not take the keys' report as its answer.
    EXPECT_EQ(Confirmed(waiting).StoreId(), kCoinPackStoreId);
}

TEST_F(StorePurchases, ABuyOnceProductThatWaitsForApprovalCannotBeBoughtAgainAndIsPaidOnce) {
    Store().SetMode(StoreMode::Defer);
    ASSERT_EQ(Confirmed(IAP().Purchase("coin_doubler")).Status, PurchaseStatus::Deferred);
    const IAPPurchaseResult again = Confirmed(IAP().Purchase("coin_doubler"));
    EXPECT_EQ(again.Error, &IAPPurchaseErrors::ExistingPurchasePending);
    // The refused second try must not leave another deferred transaction in the store.
    EXPECT_EQ(Store().DeferredCount(), 1);
    // A pack of coins may still wait beside it.
    EXPECT_EQ(Confirmed(IAP().Purchase(kCoinPackStoreId)).Status, PurchaseStatus::Deferred);
    EXPECT_EQ(Store().DeferredCount(), 2);
}

// Follows one deferred purchase through its whole life: recorded on disk, approved, reported again
// after a restart, claimed, and then not offered any more.
TEST_F(StorePurchases, ADeferredPurchaseIsGrantedOnceWhenClaimedAfterARestart) {
    Store().SetMode(StoreMode::Defer);
    const int keys = Keys();
    EXPECT_EQ(Buy("keys_pair_iap").Status, PurchaseStatus::Deferred);
    // The record is on disk while the payment is still open. T1 is the id of the first transaction
    // in this store account.
    EXPECT_TRUE(Files::Read(AppFolders::Persistent() / "iap_deferred_data" / "deferred_iap.json").find("T1") !=
                std::string::npos);
    Store().ApproveDeferred();
    Restart();
    // The claim list is not filled at once on start; it fills when the store reports the approved
    // transaction, so the test waits for that.
    ASSERT_TRUE(RunUntil([] { return IAP().HasAnyDeferredPurchase(); }, 600));
    const DerivedRewardResponse response = Finish(IAP().ClaimDeferredPurchases());
    response.Dismiss();
    EXPECT_EQ(Keys(), keys + 10);
    EXPECT_FALSE(IAP().HasAnyDeferredPurchase());
    EXPECT_EQ(Store().PendingCount(), 0);
    Restart();
    // Time for the store to report the transaction again if it were still unconfirmed. The
    // unchanged key count after it shows that the grant happened once.
    RunFrames(30);
    EXPECT_FALSE(IAP().HasAnyDeferredPurchase());
    EXPECT_EQ(Keys(), keys + 10);
}

TEST_F(StorePurchases, AClaimKeepsTheTransactionsThatAreStillUnpaid) {
    Store().SetMode(StoreMode::Defer);
    ASSERT_EQ(Confirmed(IAP().Purchase(kKeyPackStoreId)).Status, PurchaseStatus::Deferred);
    // Approves what is deferred at this moment, which is the keys alone; the coins are bought
    // afterwards and stay unpaid. The two transactions are T1 and T2.
    Store().ApproveDeferred();
    RunFrames(2);
    ASSERT_EQ(Confirmed(IAP().Purchase(kCoinPackStoreId)).Status, PurchaseStatus::Deferred);
    Finish(IAP().ClaimDeferredPurchases()).Dismiss();
    // The coins' transaction is still recorded, so that its payment is known when it comes; the claimed one stays
    // until it expires.
    EXPECT_EQ(Implementation().DeferredStoredData().Entries.size(), 2u);
    EXPECT_TRUE(Implementation().DeferredStoredData().Has("T1"));
    EXPECT_TRUE(Implementation().DeferredStoredData().Has("T2"));
}

// Confirming depends on whether the store has ever started, not on the state it is in now. The
// first half confirms during a second start, the second half tries with an implementation that
// never had a first one.
TEST_F(StorePurchases, APurchaseIsConfirmedWithAStoreThatIsStartingAgainButNotBeforeItFirstStarted) {
    Store().SetMode(StoreMode::Defer);
    ASSERT_EQ(Confirmed(IAP().Purchase(kKeyPackStoreId)).Status, PurchaseStatus::Deferred);
    Store().ApproveDeferred();
    ASSERT_TRUE(RunUntil([] { return IAP().HasAnyDeferredPurchase(); }, 600));
    const StoreProduct paid = Implementation().DeferredProducts().at(0);
    // The keys are paid but not confirmed, so the next count can drop from 1 to 0 only through
    // Consume.
    ASSERT_EQ(Store().PendingCount(), 1);

    // Starts the store a second time. No frame runs before the state is checked and the product
    // consumed, so the start is still in progress for both.
    Implementation().FetchProducts({});
    ASSERT_EQ(Implementation().GetState(), InitializationState::InProgress);
    Implementation().Consume(paid);
    EXPECT_EQ(Store().PendingCount(), 0);

    // A second implementation over the same store. FetchProducts is never called on it, and its
    // log is silenced because it does not belong to the running game.
    StoreIAPPurchasesImplementation neverStarted(Log(LogChannels::Engine("IAPPurchasesManager", LogLevel::None)));
    Store().SetMode(StoreMode::Defer);
    ASSERT_EQ(Confirmed(IAP().Purchase(kCoinPackStoreId)).Status, PurchaseStatus::Deferred);
    Store().ApproveDeferred();
    // Two, although the keys are already confirmed: Consume tells the store and leaves the claim
    // list as it is. So the coins are the second entry, at index 1.
    ASSERT_TRUE(RunUntil([] { return IAP().DeferredPurchaseCount() == 2; }, 600));
    neverStarted.Consume(Implementation().DeferredProducts().at(1));
    // The coins are still pending, as the implementation that was never started did not pass the
    // confirmation on.
    EXPECT_EQ(Store().PendingCount(), 1);
}

// Runs a claim in two ways: first only its opening step, cut off by a kill, and then the whole of
// it on a storage that refuses to delete.
TEST_F(StorePurchases, AClaimDeletesTheFileAndOneThatCannotBeDeletedIsLoggedWithoutStoppingTheClaim) {
    const std::filesystem::path folder = AppFolders::Persistent() / "iap_deferred_data";
    Store().SetMode(StoreMode::Defer);
    ASSERT_EQ(Confirmed(IAP().Purchase(kKeyPackStoreId)).Status, PurchaseStatus::Deferred);
    ASSERT_EQ(Confirmed(IAP().Purchase(kCoinPackStoreId)).Status, PurchaseStatus::Deferred);
    Store().ApproveDeferred();
    ASSERT_TRUE(RunUntil([] { return IAP().DeferredPurchaseCount() == 2; }, 600));
    ASSERT_TRUE(std::filesystem::exists(folder / "deferred_iap.json"));

    // The claim's first step, after which a kill leaves both purchases unconfirmed with the store.
    const Task<> cleared = Implementation().ClearDeferredProducts();
    // Checked before the task is finished: the list empties at once, while the file is only
    // certain to be gone when the task has ended.
    EXPECT_FALSE(IAP().HasAnyDeferredPurchase());
    Finish(cleared);
    EXPECT_FALSE(std::filesystem::exists(folder / "deferred_iap.json"));
    EXPECT_EQ(Implementation().DeferredStoredData().Entries.size(), 2u) << "the table stays in memory";
    Kill();
    Boot();
    // The store reports both purchases again because neither was confirmed, so losing the file and
    // the list does not lose the payment.
    ASSERT_TRUE(RunUntil([] { return IAP().DeferredPurchaseCount() == 2; }, 600));

    const int keys = Keys();
    // Swapped after the boot, because the storage belongs to the implementation of the running
    // game.
    Implementation().SetDeferredDataStorage(MakeShared<UndeletableStorage>(folder.string()));
    // Declared outside the block so that it outlives the log expectation, which covers the claim
    // alone.
    DerivedRewardResponse response;
    {
        const ExpectError failure("DeferredData failed to delete - ");
        response = Finish(IAP().ClaimDeferredPurchases());
        EXPECT_EQ(failure.Count(), 1);
    }
    response.Dismiss();
    EXPECT_EQ(Keys(), keys + 10) << "the claim goes on";
    EXPECT_FALSE(IAP().HasAnyDeferredPurchase());
    EXPECT_EQ(Store().PendingCount(), 0);
}

TEST_F(StorePurchases, APurchasePaidBeforeAKillIsClaimableAndOneGrantedIsOnlyConfirmed) {
    const int coins = Coins();
    // Makes sure that the character checked at the end comes from this purchase and was not owned
    // from the start.
    ASSERT_FALSE(ZidirazShopWidget::IsFirstPurchaseCharacterOwned());
    // Paid in the store while nothing in the game waited for it, and the game is gone before it is claimed.
    Store().InitiatePurchase(kCoinPackStoreId);
    ASSERT_TRUE(RunUntil(
        [] {
            if (StoreSheet::IsAsking()) StoreSheet::AnswerOpen(true);
            return Store().PendingCount() == 1;
        },
        600));
    // A payment that no purchase was waiting for goes to the claim list, like a deferred one that
    // has been approved.
    EXPECT_TRUE(IAP().HasAnyDeferredPurchase());
    Kill();
    Boot();
    ASSERT_TRUE(RunUntil([] { return IAP().HasAnyDeferredPurchase(); }, 600));
    Finish(IAP().ClaimDeferredPurchases()).Dismiss();
    EXPECT_EQ(Coins(), coins + kCoinPackAmount);
    EXPECT_EQ(Store().PendingCount(), 0);
    // It was the player's first purchase, and brings what the first brings, as it would have without the kill.
    EXPECT_TRUE(ZidirazShopWidget::IsFirstPurchaseCharacterOwned());
    // The claim counts as a purchase in the player's statistics, exactly once.
    EXPECT_EQ(AppManagers::Profiles().Current()->Stats->GetUserStat(UserStatKind::TotalIAPs), 1);
}

/// The deferred bookkeeping alone, over no store.
class DeferredTableOnly final : public AbstractIAPPurchasesImplementation {
public:
    using AbstractIAPPurchasesImplementation::AbstractIAPPurchasesImplementation;
    using AbstractIAPPurchasesImplementation::AddDeferredStoredData;
    using AbstractIAPPurchasesImplementation::RemoveDeferredStoredData;
    void RestoreProducts() override {}

protected:
    // With no store behind it, the hooks do nothing and report no products, so what a test sees
    // comes from the base class's table and its file.
    void InitializeStoreService(const std::vector<IAPPurchase>&) override {}
    void InitiatePurchase(const StoreProduct&) override {}
    void ConfirmWithStore(const StoreProduct&) override {}
    bool IsPurchasedProductDeferred(const StoreProduct&) const override { return false; }
    std::vector<StoreProduct> StoreProducts() const override { return {}; }
};

TEST_F(StorePurchases, TheDeferredFileHoldsTheWholeTableAfterEachChangeAlsoWhenItEmpties) {
    // A folder of its own keeps the test away from the file that the running game uses.
    const std::filesystem::path folder = AppFolders::Persistent() / "deferred_table_only";
    DeferredTableOnly table(Log(LogChannels::Engine("IAPPurchasesManager", LogLevel::None)));
    table.SetDeferredDataStorage(MakeShared<FileStorage>(folder.string()));
    table.AddDeferredStoredData("T7");
    table.AddDeferredStoredData("T8");
    table.RemoveDeferredStoredData("T7");
    // Read directly after the changes with no frame between, so each change has to be written
    // before its call returns. T7 is gone and T8 remains, which shows that the file is replaced
    // and not added to.
    std::string text = Files::Read(folder / "deferred_iap.json");
    EXPECT_EQ(text.find("T7"), std::string::npos);
    EXPECT_NE(text.find("T8"), std::string::npos);
    table.RemoveDeferredStoredData("T8");
    // Removing the last entry leaves a file with an empty list. That differs from a claim, which
    // deletes the file.
    ASSERT_TRUE(std::filesystem::exists(folder / "deferred_iap.json"));
    text = Files::Read(folder / "deferred_iap.json");
    EXPECT_NE(text.find("Entries"), std::string::npos);
    EXPECT_EQ(text.find("T8"), std::string::npos);
}

TEST_F(StorePurchases, DeferredEntriesLastAWeek) {
    // A fixed moment, so the ages below do not depend on the clock: 8 days is past the week and 6
    // days is within it.
    const DateTime now = DateTime::Utc(2025, 3, 10, 12);
    DeferredPaymentsData data;
    data.Add("old", now - TimeSpan::FromDays(8));
    // An entry dated after now is dropped as well. Otherwise one saved while the device's clock
    // ran ahead would stay for longer than a week.
    data.Add("future", now + TimeSpan::FromDays(1));
    data.Add("recent", now - TimeSpan::FromDays(6));
    data.ClearExpired(now);
    EXPECT_FALSE(data.Has("old"));
    EXPECT_FALSE(data.Has("future"));
    EXPECT_TRUE(data.Has("recent"));
    EXPECT_FALSE(data.Has(""));
}

/// A store whose start-up can throw, and which can hold a purchase as deferred while it delivers it.
class ScriptedStore final : public AbstractIAPPurchasesImplementation {
public:
    ScriptedStore()
        : AbstractIAPPurchasesImplementation(Log(LogChannels::Engine("IAPPurchasesManager", LogLevel::Error))) {}

    // Opens the base class's handling of a store report to the test, so that a paid product can
    // arrive at a chosen moment without a purchase.
    void Deliver(const StoreProduct& product) { ProcessPurchase(product); }
    void RestoreProducts() override {}

    // Both switches can be changed between calls on the same object, so a test can see how it
    // behaves before and after.
    bool ThrowsOnStart = false;
    bool StillDeferred = false;

protected:
    void InitializeStoreService(const std::vector<IAPPurchase>&) override {
        if (ThrowsOnStart) throw InvalidOperationException("no store configuration");
        // Reports success from inside the start itself, so the state can be checked right after
        // FetchProducts without running frames.
        OnInitialized();
    }
    void InitiatePurchase(const StoreProduct&) override {}
    void ConfirmWithStore(const StoreProduct&) override {}
    bool IsPurchasedProductDeferred(const StoreProduct&) const override { return StillDeferred; }
    std::vector<StoreProduct> StoreProducts() const override { return {}; }
};

TEST_F(StorePurchases, AStoreThatCannotBeConfiguredIsReportedAndFailed) {
    ScriptedStore store;
    store.ThrowsOnStart = true;
    {
        const ExpectError report("no store configuration");
        // The exception must not come out of this call. It is logged with its message, and the
        // state turns to Failed.
        store.FetchProducts({{kCoinPackStoreId, IAPType::Consumable}});
    }
    EXPECT_EQ(store.GetState(), InitializationState::Failed);
    store.ThrowsOnStart = false;
    store.FetchProducts({});
    EXPECT_EQ(store.GetState(), InitializationState::Success) << "a later start tries again";
}

TEST_F(StorePurchases, APaidReportOfAPurchaseTheStoreStillDefersIsNotClaimable) {
    ScriptedStore store;
    store.FetchProducts({});
    // Carries the same transaction id in the field and in the receipt. The receipt is JSON whose
    // Payload is a string that holds JSON again, hence the escaped quotes.
    const StoreProduct paid{.id = kKeyPackStoreId,
                            .availableToPurchase = true,
                            .transactionId = "T9",
                            .receipt = R"({"Store":"s","TransactionID":"T9","Payload":"{\"json\":\"{}\"}"})"};
    store.StillDeferred = true;
    // The report says paid, but the store still calls the purchase deferred, and its word decides.
    store.Deliver(paid);
    EXPECT_FALSE(store.HasAnyDeferredPurchase());
    store.StillDeferred = false;
    // The same product with the same transaction id is now accepted, so the report that was turned
    // away has not been marked as handled.
    store.Deliver(paid);
    EXPECT_TRUE(store.HasAnyDeferredPurchase());
}

// Compares the list the game hands to the store with what the store gives back for it.
TEST_F(StorePurchases, TheCatalogueHoldsOnlyStoreProductsUnderTheirStoreIds) {
    const std::vector<IAPPurchase> catalogue = IAPPurchasesManager::GetIAPPProducts();
    EXPECT_TRUE(std::ranges::any_of(catalogue, [](const IAPPurchase& entry) {
        return entry.Id == kCoinPackStoreId && entry.Type == IAPType::Consumable;
    }));
    for (const IAPPurchase& entry : catalogue)
        EXPECT_NE(entry.Type, IAPType::None) << entry.Id;
    EXPECT_FALSE(IAP().GetProduct("").has_value());
    const std::optional<StoreProduct> pouch = IAP().GetProduct(kCoinPackStoreId);
    ASSERT_TRUE(pouch.has_value());
    EXPECT_EQ(pouch->isoCurrencyCode, "EUR") << "the store's metadata names its currency";
    EXPECT_DOUBLE_EQ(pouch->localizedPrice, 1.99);
    // Letter case in a store id does not matter for this lookup, which leads from the store's id
    // back to the game's product.
    EXPECT_EQ(IAP().GetProductDataByIAPId("COM.BRANTEL.VOVEZUR.COINS.POUCH")->Id, kCoinPack);
}

TEST_F(StorePurchases, AStoreStartedAgainKeepsItsFirstCatalogue) {
    ASSERT_TRUE(IAP().GetProduct(kKeyPackStoreId).has_value());
    // Offers a shorter catalogue with the coins alone. If the second start took it over, the keys
    // would no longer be found below.
    Implementation().FetchProducts({{kCoinPackStoreId, IAPType::Consumable}});
    ASSERT_TRUE(RunUntil([] { return Implementation().GetState() == InitializationState::Success; }, 600));
    EXPECT_TRUE(IAP().GetProduct(kKeyPackStoreId).has_value()) << "the catalogue is not given again";
    EXPECT_TRUE(IAP().GetProduct(kCoinPackStoreId).has_value());
}

TEST_F(StorePurchases, ARestoreCountsEachItemOnceAndNamesTheCoinDoubler) {
    RestoreProductsEventData data;
    // The same pack is added twice on purpose. It counts one character and one board, while the
    // product list keeps all three calls: the pack twice and the doubler once.
    data.AddRestoredProduct(Product("hollin_welcomepack_03"));
    data.AddRestoredProduct(Product("hollin_welcomepack_03"));
    data.AddRestoredProduct(Product("coin_doubler"));
    EXPECT_EQ(data.RestoredCharacterCount, 1);
    EXPECT_EQ(data.RestoredBoardCount, 1);
    EXPECT_TRUE(data.WasCoinDoublerRestored);
    EXPECT_EQ(data.RestoredProducts.size(), 3u);
}

TEST_F(StorePurchases, ARestoreOnAnotherDataFolderGivesBackTheNonConsumablesOnly) {
    ASSERT_TRUE(Buy("hollin_welcomepack_03").IsSuccess());
    ASSERT_TRUE(Buy(kCoinPack).IsSuccess());
    const std::filesystem::path account = AppFolders::Persistent() / "store_account";
    // The store's account lives in the same folder as the game's data, so it is read into memory
    // before the folder is wiped.
    const std::string records = Files::Read(account / "store_account.json");
    // The game ends before its files are removed, so it cannot write them again after the
    // deletion.
    Quit();
    // A new device on the same store account.
    std::filesystem::remove_all(AppFolders::Persistent());
    // Only the store's record comes back. The profile is gone, so the new game does not know what
    // was bought.
    Files::WriteAtomically(account / "store_account.json", records);
    Boot();
    ASSERT_TRUE(RunUntil([] { return IAP().IsLoaded(); }, 600));
    // Read after the boot, as the new profile has its own balance and the old one means nothing
    // here.
    const int coins = Coins();
    std::optional<RestoreProductsEventData> restored;
    const Object listener;
    // Stays empty until the event is raised. No frame runs between the restore and the check, so
    // the event has to come before RestoreProducts returns.
    IAP().OnProductsRestored.Add(&listener, [&](const RestoreProductsEventData& data) { restored = data; });
    IAP().RestoreProducts();
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->RestoredCharacterCount, 1);
    EXPECT_TRUE(AppManagers::Characters().IsOwned(CharacterOutfitIdentifier::DefaultFromCharacter("nokomi")));
    EXPECT_TRUE(Shop().IsProductOwned("hollin_welcomepack_03"));
    // Neither the pouch, which is used up when bought, nor the coins inside the welcome pack are
    // paid out again.
    EXPECT_EQ(Coins(), coins);
}

TEST_F(StorePurchases, EachPurchaseBringsTheFirstPurchaseCourierToAPlayerWhoLacksIt) {
    const CharacterOutfitIdentifier courier = CharacterOutfitIdentifier::DefaultFromCharacter("zuzka");
    // Paid once already, before this courier came into the game.
    Profile().Stats->ProcessIAP(199, 1, DateTime());
    ASSERT_FALSE(AppManagers::Characters().IsOwned(courier));
    const PurchaseEventData first = Buy(kCoinPack);
    ASSERT_TRUE(first.IsSuccess());
    EXPECT_TRUE(AppManagers::Characters().IsOwned(courier));
    // Two entries: the coins and the courier. The second purchase has the coins alone.
    EXPECT_EQ(first.DerivedRewardResponse.Entries().size(), 2u);
    const PurchaseEventData second = Buy(kCoinPack);
    ASSERT_TRUE(second.IsSuccess());
    EXPECT_EQ(second.DerivedRewardResponse.Entries().size(), 1u) << "The courier comes once";
}

// Like the restore above, but the player buys the pack again on the new device instead of
// restoring it.
TEST_F(StorePurchases, ABuyOnceProductThatTheStoreHoldsFromAnotherDeviceIsGivenWithoutItsCoinsAndOnlyOnce) {
    ASSERT_TRUE(Buy("hollin_welcomepack_03").IsSuccess());
    const std::filesystem::path account = AppFolders::Persistent() / "store_account";
    const std::string records = Files::Read(account / "store_account.json");
    Quit();
    std::filesystem::remove_all(AppFolders::Persistent());
    Files::WriteAtomically(account / "store_account.json", records);
    Boot();
    ASSERT_TRUE(RunUntil([] { return IAP().IsLoaded(); }, 600));
    const int coins = Coins();
    std::vector<std::string> completed;
    const Object listener;
    // Notes each finished purchase by product id, to show that the game announces the first one
    // and stays silent on the second.
    Shop().PurchaseComplete.Add(&listener,
                                [&](const Shared<ProductData>& product) { completed.push_back(product->Id); });

    // Set on the game that was booted just now; what the old game's analytics held does not carry
    // over to this check.
    AppManagers::Analytics().Configure(true, false);
    const PurchaseEventData result = Buy("hollin_welcomepack_03");
    EXPECT_EQ(result.Status, PurchaseStatus::Success);
    EXPECT_FALSE(StoreSheet::IsAsking()) << "The store holds it: no payment is asked for";
    EXPECT_TRUE(AppManagers::Analytics().GetIapConverted()) << "one whom the store holds it for has paid";
    EXPECT_TRUE(AppManagers::Characters().IsOwned(CharacterOutfitIdentifier::DefaultFromCharacter("nokomi")));
    EXPECT_TRUE(AppManagers::Characters().IsOwned(CharacterOutfitIdentifier::DefaultFromCharacter("zuzka")))
        << "A payer's courier";
    EXPECT_TRUE(Shop().IsProductOwned("hollin_welcomepack_03"));
    EXPECT_FALSE(result.DerivedRewardResponse.Entries().empty());
    EXPECT_EQ(Coins(), coins);
    // The pack was paid for on the other device, so here it must not raise the number of payments.
    EXPECT_EQ(Profile().Stats->GetUserStat(UserStatKind::TotalIAPs), 0) << "No new payment";
    EXPECT_THAT(completed, testing::ElementsAre("hollin_welcomepack_03"));
    // Now the profile owns the pack, so the flow answers by itself; the list of completed
    // purchases stays at one.
    EXPECT_EQ(Buy("hollin_welcomepack_03").Status, PurchaseStatus::AlreadyPurchased);
    EXPECT_EQ(completed.size(), 1u);
    Restart();
    EXPECT_TRUE(Shop().IsProductOwned("hollin_welcomepack_03"));
}

// Tests the choice of packs mostly as plain functions over made-up products, so that the amounts
// are chosen here and not by the shop's data. The last two tests open the real screens.
class NotEnoughOffers : public Testing::EconomyFixture {
protected:
    static std::vector<Shared<ShopWidgetData>> Packs(std::initializer_list<int> amounts) {
        std::vector<Shared<ShopWidgetData>> widgets;
        for (const int amount : amounts) {
            // Doubled braces stand for single ones in the format string, and {0} is used twice. An
            // amount of 1500 gives the product id c1500 with one item of 1500 coins.
            auto product = Read<ProductData>(fmt::format(
                R"({{"id":"c{0}","productType":"CurrencyPack","cost":{{"currencyType":"Keys","value":1}},
                    "items":[{{"type":"Currency","id":"Coins","value":{0}}}]}})",
                amount));
            auto data = MakeShared<ShopWidgetData>();
            data->Widget = "widget_currencyPack";
            data->SetProduct(product);
            widgets.push_back(data);
        }
        return widgets;
    }

    // Runs both steps of the slice, filtering and choosing, and turns the chosen indexes into
    // amounts. The indexes point into the filtered candidates and not into the list that was
    // passed in, so both must come from the same call.
    static std::vector<int> Shown(std::initializer_list<int> amounts, int need, int slots, int uncoveredShift = 0) {
        std::vector<Shared<ShopWidgetData>> candidates;
        NotEnoughCoinsOrKeysSlice::SetValidWidgets(Packs(amounts), CurrencyType::Coins, candidates);
        std::vector<int> shown;
        for (const int index :
             NotEnoughCoinsOrKeysSlice::SelectOffers(candidates, CurrencyType::Coins, need, slots, uncoveredShift)) {
            shown.push_back(candidates[index]->Product()->Items.front()->Value);
        }
        return shown;
    }
};

TEST_F(NotEnoughOffers, TheSmallestPackThatCoversTheNeedAndTheNextOnesShow) {
    using testing::ElementsAre;
    // In rising order the packs are 500, 1500, 4000 and 10000. The first that covers 1200 is 1500,
    // and the free slot goes to the next larger one.
    EXPECT_THAT(Shown({10000, 500, 4000, 1500}, 1200, 2), ElementsAre(1500, 4000));
    EXPECT_THAT(Shown({10000, 500, 4000, 1500}, 1200, 3), ElementsAre(1500, 4000, 10000));
    // Nothing covers 50000, so the three largest show, still from small to large.
    EXPECT_THAT(Shown({10000, 500, 4000, 1500}, 50000, 3), ElementsAre(1500, 4000, 10000));
    // Only 10000 covers 9000 and nothing larger is left, so the remaining slots are filled
    // downwards with 4000 and 1500.
    EXPECT_THAT(Shown({10000, 500, 4000, 1500}, 9000, 3), ElementsAre(10000, 4000, 1500));
    // With fewer packs than slots, the ones that exist show and no slot is made up.
    EXPECT_THAT(Shown({500, 1500}, 50000, 3), ElementsAre(500, 1500));
    EXPECT_THAT(Shown({}, 100, 3), ElementsAre());
    // Beside an ad two packs show. Uncovered, the free-coins ad leaves the third and second largest, and the daily
    // keys video, which moves the start up by one, the two largest.
    EXPECT_THAT(Shown({10000, 500, 4000, 1500}, 50000, 2), ElementsAre(1500, 4000));
    EXPECT_THAT(Shown({10000, 500, 4000, 1500}, 50000, 2, 1), ElementsAre(4000, 10000));
    // The shift applies only when no pack covers the need; here 1500 covers 1200 and the choice is
    // the same as without it.
    EXPECT_THAT(Shown({10000, 500, 4000, 1500}, 1200, 2, 1), ElementsAre(1500, 4000));
    EXPECT_THAT(Shown({1500}, 50000, 2), ElementsAre(1500));
}

TEST_F(NotEnoughOffers, APackCoversTheNeedOnlyWithOneItemOfAtLeastTheAmount) {
    // Two bags of 1,000 coins in one pack do not cover a need of 1,500; the single bag of 2,000 does.
    auto split =
        Read<ProductData>(R"({"id":"split","productType":"CurrencyPack","cost":{"currencyType":"Keys","value":1},
        "items":[{"type":"Currency","id":"Coins","value":1000},{"type":"Currency","id":"Coins","value":1000}]})");
    auto splitData = MakeShared<ShopWidgetData>();
    splitData->SetProduct(split);
    // The split pack stands first and totals 2000 coins, so a choice that added up its items would
    // take it.
    std::vector<Shared<ShopWidgetData>> candidates = {splitData, Packs({2000}).front()};
    const std::vector<int> shown = NotEnoughCoinsOrKeysSlice::SelectOffers(candidates, CurrencyType::Coins, 1500, 1, 0);
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(candidates[shown[0]]->Product()->Id, "c2000");
}

TEST_F(NotEnoughOffers, APackOfKeysIsNoOfferForCoins) {
    std::vector<Shared<ShopWidgetData>> candidates;
    auto keys = MakeShared<ShopWidgetData>();
    keys->SetProduct(Product("keys_pair_iap"));
    // Uses a real product from the shop and the filtering step alone: the pack has to be gone
    // before any choice is made.
    NotEnoughCoinsOrKeysSlice::SetValidWidgets({keys}, CurrencyType::Coins, candidates);
    EXPECT_TRUE(candidates.empty());
}

TEST_F(NotEnoughOffers, TheMiniStoreListsCoinsThenKeysFromTheSmallestAndAPackOfBothTwice) {
    // Takes the items as ready JSON, so the same helper can build a pack with one currency or with
    // both.
    const auto pack = [](std::string_view items) {
        auto data = MakeShared<ShopWidgetData>();
        data->SetProduct(Read<ProductData>(fmt::format(
            R"({{"id":"p","productType":"CurrencyPack","cost":{{"currencyType":"Keys","value":1}},"items":[{}]}})",
            items)));
        return data;
    };
    const auto coins = [&](int amount) {
        return pack(fmt::format(R"({{"type":"Currency","id":"Coins","value":{}}})", amount));
    };
    const auto keys = [&](int amount) {
        return pack(fmt::format(R"({{"type":"Currency","id":"Keys","value":{}}})", amount));
    };
    const Shared<ShopWidgetData> both =
        pack(R"({"type":"Currency","id":"Coins","value":700},{"type":"Currency","id":"Keys","value":7})");
    std::vector<Shared<ShopWidgetData>> coinWidgets;
    std::vector<Shared<ShopWidgetData>> keyWidgets;
    // Handed over unsorted and with the currencies mixed, so the order in the two lists can only
    // come from the slice.
    MiniStoreSlice::SelectValidWidgets({coins(5000), keys(20), coins(500), both, coins(1500), keys(3)}, coinWidgets,
                                       keyWidgets);
    const auto amounts = [](const std::vector<Shared<ShopWidgetData>>& widgets) {
        std::vector<int> values;
        for (const auto& data : widgets)
            values.push_back(data->Product()->GetMainItem()->Value);
        return values;
    };
    EXPECT_THAT(amounts(coinWidgets), testing::ElementsAre(500, 700, 1500, 5000));
    // A pack sorts by its main item, which for the pack of both is its coins.
    EXPECT_THAT(amounts(keyWidgets), testing::ElementsAre(3, 20, 700));
}

// The popup for a missing head start ends through the system whatever the player did: the caller's continuation never
// runs, and the game goes on.
TEST_F(NotEnoughOffers, TheOtherCurrencyPopupEndsThroughTheSystemAndNeverCallsTheCaller) {
    const Ref<NotEnoughCurrencySystem> system = GetSystem<NotEnoughCurrencySystem>();
    ASSERT_TRUE(system);
    int called = 0;
    system->Show(CurrencyType::HeadStarts, [&](bool) { ++called; }, true);
    // The popup is ready in two steps: first its slice is in the world, then navigation names its
    // view as current. Closing it before the second would act on a view that is still opening.
    ASSERT_TRUE(RunUntil([] { return !World::FindAll<NotEnoughOtherCurrencySlice>().empty(); }, 120));
    ASSERT_TRUE(RunUntil(
        [] { return NavigationManager::Instance().CurrentViewId() == "ui_not_enough_other_currency_view"; }, 120));
    RunFrames(60);  // Settled, as a player's tap finds it.
    World::FindAll<NotEnoughOtherCurrencySlice>().front()->Close();
    ASSERT_TRUE(RunUntil(
        [] { return NavigationManager::Instance().CurrentViewId() != "ui_not_enough_other_currency_view"; }, 120));
    // Some frames more after the view has gone, so that a late call of the continuation would
    // still be counted.
    RunFrames(10);
    EXPECT_EQ(called, 0);
}

TEST_F(NotEnoughOffers, OnlyWhatAPurchaseGivesOfTheMissingCurrencyCountsAndTheCallerHearsOnce) {
    std::vector<bool> answers;
    auto info = MakeShared<NotEnoughCurrencyStateInfo>();
    // The need is 1200 coins. The test keeps its own pointer to this object and reads the
    // remaining need from it while the screen is open.
    info->CurrencyType = CurrencyType::Coins;
    info->AmountNeeded = 1200;
    info->Callback = [&](bool enough) { answers.push_back(enough); };
    const auto context = MakeShared<NavigationContext>(std::string_view("ui_not_enough_coins_or_keys_view"));
    context->Set(info);
    // Opens the real screen through navigation, and the frames that follow give it time to start
    // listening for purchases.
    NavigationManager::Instance().QueueNavigation(context);
    RunFrames(60);
    // A pack of keys bought meanwhile pays nothing towards coins.
    Shop().PurchaseComplete(Product("keys_pair_iap"));
    EXPECT_EQ(info->AmountNeeded, 1200);
    EXPECT_TRUE(answers.empty());
    Shop().PurchaseComplete(Product("coins_small"));
    // The coins in this pack cover the whole 1200, so the need ends at 0 and the callback is due.
    EXPECT_EQ(info->AmountNeeded, 0);
    // Another purchase after the need is met must not answer the caller a second time, so the list
    // keeps its single true.
    Shop().PurchaseComplete(Product("coins_small"));
    EXPECT_EQ(answers, std::vector<bool>{true});
}

}  // namespace
}  // namespace Brantel::Vovezur
