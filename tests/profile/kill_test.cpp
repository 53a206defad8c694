#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "meta/shop/wallet/wallet_model.h"
#include "profile/stats/user_stats_model.h"
#include "tests/support/game/profile_fixture.h"

namespace Brantel::Vovezur {
namespace {

using namespace Testing;

/// What the saving process has been told is on the disk. It lives in memory that both processes share.
struct Acknowledged {
    std::atomic<int> coins = 0;
    std::atomic<int> runs = 0;
};

class KilledSave : public ProfileFixture {
protected:
    /// Each round kills another process in a stream of saves, and reads what it has left.
    void KillRepeatedly(int rounds) {
        void* memory = mmap(nullptr, sizeof(Acknowledged), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(memory, MAP_FAILED);
        Acknowledged& acknowledged = *new (memory) Acknowledged;
        std::mt19937 random(1);

        for (int round = 0; round < rounds; ++round) {
            const int runsBefore = acknowledged.runs;
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) SaveUntilKilled(acknowledged);

            // Every fourth is killed wherever it is, which may be its start; the others once saves are flowing.
            while (round % 4 != 0 && acknowledged.runs == runsBefore) {
                ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "The saving process has ended by itself.";
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            std::this_thread::sleep_for(std::chrono::microseconds(random() % kLongestWaitMicroseconds));
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);

            // A file that cannot be read is logged as an error, which fails the test.
            const Shared<ProfileModel> profile = Start()->Current();
            ASSERT_GE(profile->Wallet->GetCurrency(CurrencyType::Coins), acknowledged.coins) << "round " << round;
            ASSERT_GE(profile->Stats->CurrentRun(), acknowledged.runs) << "round " << round;
        }
        for (const auto& file : std::filesystem::directory_iterator(DataFolder() / kDevice)) {
            EXPECT_FALSE(file.path().filename().native().starts_with('.')) << "A draft was left behind.";
        }
    }

private:
    static constexpr int kLongestWaitMicroseconds = 30'000;

    [[noreturn]] void SaveUntilKilled(Acknowledged& acknowledged) noexcept {
        Workers::SetDeterministic(false);
        const Profiles profiles = Start();
        WalletModel& wallet = *profiles->Current()->Wallet;
        UserStatsModel& stats = *profiles->Current()->Stats;
        profiles->OnModelSaved.Add(profiles.Get(), [&](ModelBase* model, SaveStatus status) {
            if (status != SaveStatus::Completed) return;
            if (model == &wallet) acknowledged.coins = wallet.GetCurrency(CurrencyType::Coins);
            if (model == &stats) acknowledged.runs = stats.CurrentRun();
        });
        for (const pid_t parent = getppid(); getppid() == parent;) {
            wallet.AddCurrency(CurrencyType::Coins, 1, RewardOrigin::Run);
            profiles->Update();
            wallet.AddCurrency(CurrencyType::Coins, 1, RewardOrigin::Run);
            stats.AddTotalRuns(1);
            Drain(*profiles);
        }
        _exit(1);
    }
};

using SlowKilledSave = KilledSave;

TEST_F(KilledSave, AnotherProcessReadsEveryCompletedSave) {
    KillRepeatedly(3);
}

TEST_F(SlowKilledSave, TwoHundredKillsLoseNothing) {
    KillRepeatedly(200);
}

}  // namespace
}  // namespace Brantel::Vovezur
