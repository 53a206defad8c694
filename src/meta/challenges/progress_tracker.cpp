/*
 * Gathers score progress from registered providers and sends it to the challenge service, and
 * holds the checks for cached groups, challenge access and inventory arrivals. Providers sit in
 * one static map by key. Submitting by key and submitting all both end in the overload that takes
 * a provider pointer, which updates, packs, sends and reports the result back to that provider.
 * The group and access checks only read state, while ChallengeRefreshingEvents turns added
 * characters and boards into calls of its refresh callback.
 */
#include "meta/challenges/progress_tracker.h"

#include <charconv>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/rest/challenges_service.h"
#include "identity/auth_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/describe.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeMetaPlayer) {
    FIELD(MatchmakingValue, "matchmakingValue");
}

// Me is left out, so a group read back from data lacks it, and HasCachedUsers stays false until it
// is set.
DESCRIBE(ChallengeGroup) {
    FIELD(Start, "start");
    FIELD(End, "end");
    FIELD(Players, "players");
    FIELD(FetchTime, "FetchTime");
}

namespace {

// Built on first use, so registering works even during static initialisation.
OrderedMap<std::string, IProgressProvider*>& Providers() {
    static OrderedMap<std::string, IProgressProvider*> providers;
    return providers;
}

}  // namespace

void ProgressTracker::RegisterProgressProvider(IProgressProvider& provider) {
    Providers().Set(std::string(provider.ProviderKey()), &provider);
}

// Compares pointers as well as keys: if a new provider has replaced this one under the same key,
// the late unregistering of the old one leaves the new one in place.
void ProgressTracker::UnregisterProgressProvider(IProgressProvider& provider) {
    IProgressProvider** registered = Providers().Find(std::string(provider.ProviderKey()));
    if (registered && *registered == &provider) Providers().Remove(std::string(provider.ProviderKey()));
}

Task<> ProgressTracker::SubmitProgress(std::string providerKey, const RunSessionData* sessionData) {
    IProgressProvider** provider = Providers().Find(providerKey);
    if (provider == nullptr) co_return;
    co_await SubmitProgress(*provider, sessionData);
}

Task<> ProgressTracker::SubmitAllProgress() {
    std::vector<Task<>> submissions;
    for (const auto& [key, provider] : Providers())
        submissions.push_back(SubmitProgress(provider, nullptr));
    co_await WhenAll(std::move(submissions));
}

Task<> ProgressTracker::SubmitProgress(IProgressProvider* provider, const RunSessionData* sessionData) {
    SubmitChallengeScoresRequest request;
    // Without run data the update is skipped and only pending progress is considered. A run that
    // did not count sends nothing, not even what was pending.
    const bool counted = sessionData == nullptr || provider->UpdateLocalProgress(*sessionData);
    if (counted && provider->ShouldSubmitProgress()) request.Scores = provider->PackProgressForSubmission();
    if (request.Scores.empty()) co_return;
    const BaseResponse response = co_await AppManagers::Challenges().SubmitNewHighScores(request);
    if (response.IsSuccess) {
        provider->OnProgressSubmitSuccess();
    } else {
        provider->OnProgressSubmitFailed();
    }
}

void ChallengeMetaPlayer::SetScore(int64_t score) {
    BaseMetaPlayer::SetScore(score);
    Score = score;
}

// End is compared with server time and FetchTime with the client's clock, so a group fetched at
// 12:00 counts until just before 12:05 unless it expires first.
bool ChallengeGroup::HasCachedUsers() const {
    return !Players.empty() && !HasExpired(AppCore::Time().ServerUtcTime()) &&
           !NeedsRefresh(AppCore::Time().UTCTime()) && Me && Me->uid == AppManagers::Auth().GetUserId();
}

AccessState ChallengeAccess::GetAccessState(const ChallengeInstanceData& instance) const {
    if (!instance.ParticipationCost) {
        // A staged challenge without a cost and with no locked reward in its current group:
        // claimable rewards of the last seen group give Disabled, everything claimed gives
        // FreeAccess, anything else Gated.
        if (instance.IsStagedChallenge() && !instance.HasCurrentGroupLockedRewards()) {
            if (instance.HasClaimableRewards(instance.LastSeenGroupId)) return AccessState::Disabled;
            return instance.IsCompleteAndClaimed() ? AccessState::FreeAccess : AccessState::Gated;
        }
        return AccessState::FreeAccess;
    }
    if (!instance.AccessRequirementsMet()) return AccessState::Disabled;
    if (instance.ParticipationCost->IsFreeAccess()) return AccessState::FreeAccess;
    // Access already granted is settled before the wallet is read, so a balance that has since
    // dropped below the price does not matter.
    if (AppManagers::Challenges().IsAccessGranted(instance)) return AccessState::TravelStarted;
    const Currency& cost = instance.ParticipationCost->Cost;
    const WalletModel& wallet = *AppManagers::Profiles().Current()->Wallet;
    // A balance equal to the cost is enough: 100 against 100 is available, 99 is not.
    return wallet.GetCurrency(cost.CurrencyType) < cost.Value ? AccessState::PurchaseAccessNotAvailable
                                                              : AccessState::PurchaseAccessAvailable;
}

ChallengeRefreshingEvents::ChallengeRefreshingEvents(std::function<void()> refreshCallback)
    : _refreshCallback(std::move(refreshCallback)) {
    AppManagers::Characters().OnCharacterAdded.Add(this, &ChallengeRefreshingEvents::OnAddedCharacter);
    AppManagers::Boards().OnBoardAdded.Add(this, &ChallengeRefreshingEvents::OnBoardCharacter);
}

// Notes only characters and boards, the two kinds of arrival listened to. An item's ID has to
// equal the identifier's ToString text for OnAdded to find it.
void ChallengeRefreshingEvents::RegisterRequiredProduct(const ProductData& product) {
    for (const Shared<RewardItemData>& item : product.Items) {
        if (item && (item->IsCharacter() || item->IsBoard())) _contentIdMap.Add(item->ID);
    }
}

void ChallengeRefreshingEvents::OnAddedCharacter(const CharacterOutfitIdentifier& identifier, RewardOrigin) {
    OnAdded(identifier.ToString());
}

void ChallengeRefreshingEvents::OnBoardCharacter(const BoardUpgradeIdentifier& identifier, RewardOrigin) {
    OnAdded(identifier.ToString());
}

void ChallengeRefreshingEvents::OnAdded(const std::string& id) {
    if (_contentIdMap.Contains(id) && _refreshCallback) _refreshCallback();
}

}  // namespace Brantel::Vovezur
