#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/progress/meta_players.h"
#include "platform/base/date_time.h"
#include "platform/base/object.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

class RunSessionData;
struct ChallengeInstanceData;
struct ChallengeScore;
struct ProductData;
struct CharacterOutfitIdentifier;
struct BoardUpgradeIdentifier;
enum class RewardOrigin;

/// A feature whose scores reach the challenge service: it updates itself from a finished run, says whether it has
/// something to send, packs it and hears how the sending went.
class IProgressProvider {
public:
    virtual ~IProgressProvider() = default;
    /// True when the run counted.
    virtual bool UpdateLocalProgress(const RunSessionData& sessionData) = 0;
    virtual bool ShouldSubmitProgress() = 0;
    virtual std::vector<Shared<ChallengeScore>> PackProgressForSubmission() = 0;
    virtual void OnProgressSubmitSuccess() = 0;
    virtual void OnProgressSubmitFailed() = 0;
    virtual std::string_view ProviderKey() const = 0;
};

/// The one road by which run scores reach the challenge service: the run's end submits one provider's progress, and
/// the boot and a newly linked social provider submit whatever is pending. Main thread only.
class ProgressTracker {
public:
    /// Replaces a provider of the same key. The provider must outlive its registration or be unregistered.
    static void RegisterProgressProvider(IProgressProvider& provider);
    /// The map is static and outlives the managers that register in it: a manager destroyed while still in it (a
    /// new profile's managers, a restart of the app's managers) would be called through a dangling pointer at the
    /// next submission, so a provider leaves it as it goes.
    static void UnregisterProgressProvider(IProgressProvider& provider);
    /// Completes at once for an unknown key.
    static Task<> SubmitProgress(std::string providerKey, const RunSessionData* sessionData);
    /// Every provider at once, without run data; ends when all have.
    static Task<> SubmitAllProgress();
    /// Updates from the run when given one, packs, sends and reports back. Failures end the task faulted.
    static Task<> SubmitProgress(IProgressProvider* provider, const RunSessionData* sessionData);
};

/// One competitor of a challenge group, who may be the player.
struct ChallengeMetaPlayer : MetaPlayer {
    void SetScore(int64_t score) override;
    /// From the "score" entry.
    void CacheScore() { Score = BaseMetaPlayer::GetScore(); }

    int MatchmakingValue = 0;
    /// Not stored.
    int64_t Score = 0;
};

/// A challenge's group of competitors as the service gives it, cached by the challenge manager.
struct ChallengeGroup {
    static constexpr TimeSpan GroupUpdateMinTime = TimeSpan::FromMinutes(5);

    bool HasExpired(DateTime now) const { return now >= End; }
    bool NeedsRefresh(DateTime now) const { return now >= FetchTime + GroupUpdateMinTime; }
    /// Players, not expired by the server's clock, fetched within five minutes by the client's, and the signed-in
    /// user's.
    bool HasCachedUsers() const;

    DateTime Start;
    DateTime End;
    std::vector<Shared<ChallengeMetaPlayer>> Players;
    /// Not stored.
    Shared<ChallengeMetaPlayer> Me;
    DateTime FetchTime;
};

/// Whether, and how, the player may enter a challenge.
enum class AccessState {
    None = 0,
    FreeAccess = 1,
    PurchaseAccessAvailable = 2,
    PurchaseAccessNotAvailable = 3,
    TravelStarted = 4,
    Disabled = 5,
    NotAvailable = 6,
    Gated = 7
};

class ChallengeAccess {
public:
    AccessState GetAccessState(const ChallengeInstanceData& instance) const;
};

/// Rebuilds the challenges when an item that a hidden challenge waits for reaches the inventory.
class ChallengeRefreshingEvents : public Object {
public:
    explicit ChallengeRefreshingEvents(std::function<void()> refreshCallback);

    void RegisterRequiredProduct(const ProductData& product);

private:
    void OnAddedCharacter(const CharacterOutfitIdentifier& identifier, RewardOrigin origin);
    void OnBoardCharacter(const BoardUpgradeIdentifier& identifier, RewardOrigin origin);
    void OnAdded(const std::string& id);

    std::function<void()> _refreshCallback;
    OrderedSet<std::string> _contentIdMap;
};

}  // namespace Brantel::Vovezur
