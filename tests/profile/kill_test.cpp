/*
 * Kills a process while it saves or merges a profile, then starts on the files it left and checks
 * them. The parent forks a child for each round, watches its progress through shared memory, sends
 * SIGKILL after a random wait and reads the profile itself. For saves, everything reported as
 * completed must be on the disk. For merges, the wallet and the stats must both be old or both be
 * new. The child has to be reaped before the parent opens the folder, so that two processes never
 * work on it at once.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <thread>

#include "json/json_dom.h"
#include "meta/shop/wallet/wallet_model.h"
#include "profile/stats/user_stats_model.h"
#include "profile/storage/profile_folder.h"
#include "tests/support/game/profile_fixture.h"
#include "tests/support/pump.h"

namespace Brantel::Vovezur {
namespace {

using namespace Testing;

/// What the saving process has been told is on the disk. It lives in memory that both processes share.
struct Acknowledged {
    // Written once a save has completed, so it is a lower bound for what the disk holds. The child
    // writes while the parent polls, hence the atomics.
    std::atomic<int> coins = 0;
    std::atomic<int> runs = 0;
};

class KilledSave : public ProfileFixture {
protected:
    /// Each round kills another process in a stream of saves, and reads what it has left.
    void KillRepeatedly(int rounds) {
        // The mapping must be shared: with a private one, fork would give the child its own copy
        // and the parent would never see its progress.
        void* memory = mmap(nullptr, sizeof(Acknowledged), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(memory, MAP_FAILED);
        Acknowledged& acknowledged = *new (memory) Acknowledged;
        // The fixed seed gives the same sequence of waits in every run, though not the same
        // moments within the saves.
        std::mt19937 random(1);

        for (int round = 0; round < rounds; ++round) {
            // The counts carry over from round to round, as each child goes on from the saved
            // profile. A new value therefore means that this child has completed a save.
            const int runsBefore = acknowledged.runs;
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            // Does not return, so the child never runs the parent's part of the loop.
            if (child == 0) SaveUntilKilled(acknowledged);

            // Every fourth is killed wherever it is, which may be its start; the others once saves are flowing.
            while (round % 4 != 0 && acknowledged.runs == runsBefore) {
                // With WNOHANG the result is 0 as long as the child is running, and its process ID
                // once it has ended.
                ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "The saving process has ended by itself.";
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            std::this_thread::sleep_for(std::chrono::microseconds(random() % kLongestWaitMicroseconds));
            // SIGKILL cannot be caught, so the child gets no chance to flush or tidy up. Waiting
            // for it makes sure that it is gone before its files are read.
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);

            // A file that cannot be read is logged as an error, which fails the test.
            const Shared<ProfileModel> profile = Start()->Current();
            // More than was acknowledged is fine: the child can be killed after a save has landed
            // but before it notes it. With 8 coins acknowledged the disk may hold 10, but never 7.
            ASSERT_GE(profile->Wallet->GetCurrency(CurrencyType::Coins), acknowledged.coins) << "round " << round;
            ASSERT_GE(profile->Stats->CurrentRun(), acknowledged.runs) << "round " << round;
        }
        for (const auto& file : std::filesystem::directory_iterator(DataFolder() / kDevice)) {
            EXPECT_FALSE(file.path().filename().native().starts_with('.')) << "A draft was left behind.";
        }
    }

private:
    static constexpr int kLongestWaitMicroseconds = 30'000;

    // As it is noexcept, an exception ends the child at once and cannot unwind into the test code
    // that it shares with the parent.
    [[noreturn]] void SaveUntilKilled(Acknowledged& acknowledged) noexcept {
        // Done in the child because fork copies only the calling thread: worker threads started
        // before it would not exist here.
        Workers::SetDeterministic(false);
        const Profiles profiles = Start();
        WalletModel& wallet = *profiles->Current()->Wallet;
        UserStatsModel& stats = *profiles->Current()->Stats;
        profiles->OnModelSaved.Add(profiles.Get(), [&](ModelBase* model, SaveStatus status) {
            // Any other status, such as a cancelled save, promises nothing about the disk.
            if (status != SaveStatus::Completed) return;
            if (model == &wallet) acknowledged.coins = wallet.GetCurrency(CurrencyType::Coins);
            if (model == &stats) acknowledged.runs = stats.CurrentRun();
        });
        // An orphan gets another parent, so the loop ends when the test itself dies, and the child
        // does not go on saving forever.
        for (const pid_t parent = getppid(); getppid() == parent;) {
            wallet.AddCurrency(CurrencyType::Coins, 1, RewardOrigin::Run);
            profiles->Update();
            // The second coin arrives after an update, when the save of the first may be under
            // way, so that kills also hit overlapping saves. Each pass adds two coins and one run.
            wallet.AddCurrency(CurrencyType::Coins, 1, RewardOrigin::Run);
            stats.AddTotalRuns(1);
            Drain(*profiles);
        }
        // Leaves without the exit handlers and test teardown that belong to the parent.
        _exit(1);
    }
};

using SlowKilledSave = KilledSave;

/// How far the merging process has come. It lives in memory that both processes share.
struct MergeProgress {
    // Set right before the merge, so that neither the start nor the reading of the cloud's copy
    // counts towards the measured time.
    std::atomic<bool> merging = false;
    std::atomic<bool> done = false;
};

/// A merge changes many models at once; a kill while they are written must leave the old files or the new, never a
/// mixture.
class KilledMerge : public ProfileFixture {
protected:
    // Coins and runs share these two values, so a mixture shows at once as 5 beside 900.
    static constexpr int kLocal = 5;
    static constexpr int kCloud = 900;

    /// With enough rounds, kills must have come both before the merge was down and after.
    void KillRepeatedly(int rounds, bool mustSeeBoth) {
        {
            const Profiles profiles = Start();
            profiles->Current()->Wallet->SetCurrency(CurrencyType::Coins, kLocal);
            profiles->Current()->Stats->SetTotalRuns(kLocal);
            Drain(*profiles);
        }
        const std::filesystem::path device = DataFolder() / kDevice;
        const std::filesystem::path before = DataFolder() / "before";
        // Every round begins from this copy, or a merge that has landed would leave the next one
        // nothing to change.
        std::filesystem::copy(device, before);

        void* memory = mmap(nullptr, sizeof(MergeProgress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(memory, MAP_FAILED);
        std::mt19937 random(1);
        std::chrono::microseconds mergeTime{};
        int oldOnes = 0;
        int newOnes = 0;

        // The first round is not killed, and times the merge; the others are killed at moments spread over that time.
        for (int round = 0; round <= rounds; ++round) {
            // A new object in the same memory clears both flags before the next child is forked.
            MergeProgress& progress = *new (memory) MergeProgress;
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) MergeUntilDone(progress);

            while (!progress.merging) {
                ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "The merging process has ended early.";
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
            const auto start = std::chrono::steady_clock::now();
            if (round == 0) {
                int status = 0;
                waitpid(child, &status, 0);
                // Without a kill the merge has to succeed, otherwise the measured time would mean
                // nothing.
                ASSERT_TRUE(progress.done && WIFEXITED(status) && WEXITSTATUS(status) == 0);
                mergeTime =
                    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
            } else {
                // Adding one includes the full time and avoids a division by zero: 4,000 us give
                // waits from 0 to 4,000. The measured time also covers the drain and the exit, so
                // late kills can find the merge done.
                std::this_thread::sleep_for(std::chrono::microseconds(random() % (mergeTime.count() + 1)));
                kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
            }

            // This start settles what the kill has left: it either completes the merge or drops
            // it.
            const Shared<ProfileModel> profile = Start()->Current();
            const int coins = profile->Wallet->GetCurrency(CurrencyType::Coins);
            const int runs = profile->Stats->CurrentRun();
            ASSERT_TRUE((coins == kLocal && runs == kLocal) || (coins == kCloud && runs == kCloud))
                << "round " << round << ": coins " << coins << " with runs " << runs;
            ASSERT_TRUE(round != 0 || coins == kCloud) << "The merge did not land.";
            if (round != 0) (coins == kLocal ? oldOnes : newOnes) += 1;
            // Staged files and the commit file serve only an unfinished write. If one outlived the
            // start, a later start could apply it over newer data.
            for (const auto& file : std::filesystem::directory_iterator(device)) {
                const std::string name = file.path().filename();
                ASSERT_FALSE(name.ends_with(ProfileFolder::StagedSuffix) || name == ProfileFolder::CommitFile)
                    << name << " is left after a start.";
            }

            std::filesystem::remove_all(device);
            std::filesystem::copy(before, device);
        }
        std::cout << "A merge of " << mergeTime.count() << " us, killed " << rounds << " times, left " << oldOnes
                  << " old profiles and " << newOnes << " merged ones.\n";
        if (mustSeeBoth) {
            EXPECT_GT(oldOnes, 0) << "No kill came before the merge was down.";
            EXPECT_GT(newOnes, 0) << "No kill came after the merge was down.";
        }
        munmap(memory, sizeof(MergeProgress));
    }

private:
    [[noreturn]] void MergeUntilDone(MergeProgress& progress) noexcept {
        Workers::SetDeterministic(false);
        const Profiles profiles = Start();
        // Built before the flag is set, since only the merge and its writes are to be hit.
        const Shared<ProfileModel> cloud = Await(profiles->GenerateRemoteProfile(2, CloudSave()));
        progress.merging = true;
        const bool merged = Await(profiles->TryToMerge(cloud));
        Drain(*profiles);
        progress.done = merged;
        _exit(merged ? 0 : 1);
    }

    static std::string CloudSave() {
        const auto member = [](int version, std::string data) {
            return JsonDict{{"version", version}, {"data", std::move(data)}};
        };
        // Each record's data is JSON text inside JSON, and the doubled braces are fmt's way to
        // write single ones. The wallet's data becomes {"currencies":{"1":{"value":900}}}, where
        // key 1 stands for the coins.
        return JsonDict{{"wallet", member(3, fmt::format(R"({{"currencies":{{"1":{{"value":{}}}}}}})", kCloud))},
                        {"stats", member(1, fmt::format(R"({{"totalRuns":{}}})", kCloud))}}
            .Serialize();
    }
};

using SlowKilledMerge = KilledMerge;

TEST_F(KilledSave, AnotherProcessReadsEveryCompletedSave) {
    // Round 0 is killed at any moment, rounds 1 and 2 only after a completed save.
    KillRepeatedly(3);
}

TEST_F(SlowKilledSave, TwoHundredKillsLoseNothing) {
    // Rounds 0, 4, 8 and so on make 50 kills at any moment, and the other 150 follow a completed
    // save.
    KillRepeatedly(200);
}

TEST_F(KilledMerge, LeavesTheOldProfileOrTheMergedOne) {
    // Twelve kills may all fall on the same side of the merge by chance, so seeing both outcomes
    // is not required here.
    KillRepeatedly(12, false);
}

TEST_F(SlowKilledMerge, HundredKillsEachLeaveOneSnapshot) {
    KillRepeatedly(100, true);
}

}  // namespace
}  // namespace Brantel::Vovezur
