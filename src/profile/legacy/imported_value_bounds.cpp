/*
 * Clamps the numbers of an imported profile in place, with one `Bounds` object that logs and
 * counts the changes of a whole pass. The profile-wide `Hold` goes through the wallet, upgrades,
 * missions and stats, and skips a model that is null. Values within reach are clamped by
 * reference, while the stats are read as copies and written back only if they changed. `Held`
 * applies the same clamp to a single value.
 */
#include "profile/legacy/imported_value_bounds.h"

#include <algorithm>

#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/progress/missions/missions_model.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/diagnostics.h"
#include "platform/base/format.h"
#include "platform/base/type.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"

namespace Brantel::Vovezur::ImportedValueBounds {
namespace {

class Bounds {
public:
    // All three numbers must have one type, which is why callers write `int64_t{0}`. `lowest` must
    // not exceed `highest`, as `std::clamp` requires.
    template <class Number>
    void Hold(const std::string& name, Number& value, Number lowest, Number highest) {
        const Number held = std::clamp(value, lowest, highest);
        if (held == value) return;
        Report(name, Format("{0}", value), Format("{0}", held));
        value = held;
    }

    // Called directly for a change that is not a clamped number, such as the cut of the box queue.
    void Report(const std::string& name, const std::string& was, const std::string& now) {
        Diagnostics::Warning(Format("An older save's {0} of {1} is imported as {2}", name, was, now));
        ++_changed;
    }

    int Changed() const { return _changed; }

private:
    int _changed = 0;
};

}  // namespace

int Hold(ProfileModel& profile) {
    Bounds bounds;
    if (profile.Wallet) {
        WalletModel& wallet = *profile.Wallet;
        for (auto& [type, amount] : wallet.Currencies) {
            // The upper bound is that of int itself, so only a negative balance changes: -50
            // becomes 0.
            bounds.Hold(Format("balance of {0}", EnumName(type)), amount.Value, 0, std::numeric_limits<int>::max());
        }
        for (auto& [box, count] : wallet.LootBoxesOpened) {
            bounds.Hold(Format("count of opened {0}", box), count, 0, std::numeric_limits<int>::max());
        }
        std::vector<PendingLootboxItem>& queue = wallet.LootboxQueue.UnopenedLootBoxes;
        if (queue.size() > static_cast<size_t>(MaxQueuedBoxes)) {
            bounds.Report("queue of unopened boxes", Format("{0}", queue.size()), Format("{0}", MaxQueuedBoxes));
            // Keeps the boxes at the front. A queue of 250 loses its last 150, yet counts as one
            // change.
            queue.resize(static_cast<size_t>(MaxQueuedBoxes));
        }
    }
    if (profile.Upgrades) {
        for (auto& [powerup, level] : profile.Upgrades->PowerupLevels) {
            bounds.Hold(Format("level of {0}", powerup), level, 0, UpgradesModel::MaxPowerupUpgradeLevel);
        }
    }
    if (profile.Missions) {
        bounds.Hold("mission set", profile.Missions->CurrentMissionSet, 0, MaxMissionSet);
    }
    if (profile.Stats) {
        UserStatsModel& stats = *profile.Stats;
        for (const UserStatKind kind :
             {UserStatKind::TotalRuns, UserStatKind::TotalIAPs, UserStatKind::TotalTimeInRuns}) {
            // A copy, so the clamped number reaches the model only through the setter below.
            int64_t value = stats.GetUserStat(kind);
            const int64_t before = value;
            bounds.Hold(Format("{0}", EnumName(kind)), value, int64_t{0}, std::numeric_limits<int64_t>::max());
            if (value != before) stats.SetUserStat(kind, value);
        }
        int64_t highScore = stats.GetDefaultHighScore();
        const int64_t before = highScore;
        // A score of 3,000,000,000 becomes 2,147,483,647, and a negative one becomes 0.
        bounds.Hold("high score", highScore, int64_t{0}, MaxHighScore);
        // Set in place: the model's setter only ever raises a high score.
        if (highScore != before) stats.HighScoreCollection.Set(UserStatsModel::DefaultHighScoreCategory, highScore);
    }
    return bounds.Changed();
}

int64_t Held(const std::string& name, int64_t value, int64_t lowest, int64_t highest) {
    // `value` is this function's own copy, so the caller's number stays as it was. The count is
    // dropped with the temporary.
    Bounds().Hold(name, value, lowest, highest);
    return value;
}

}  // namespace Brantel::Vovezur::ImportedValueBounds
