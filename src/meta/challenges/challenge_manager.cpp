/*
 * Keeps the challenge instances in the player's profile in step with the game data and the clock.
 * A loaded or merged profile and a refreshing event first clean up ended instances through
 * CheckProfileChallenges and then build new ones through HandleGameData, which also hands the time
 * slots to the scheduler. Cleaning comes first because an ended instance with unclaimed rewards
 * can count as pending and block its successor. Instances enter and leave the model through
 * AddIndividualChallenge and TryRemoveIndividualChallenge, which keep the item sources of
 * characters and boards in line. Rewards left unclaimed move into a sunset record.
 */
#include "meta/challenges/challenge_manager.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/gamedata/key_reference.h"
#include "backend/rest/challenges_service.h"
#include "core/gamedata/game_data_manager.h"
#include "core/random/brantel_random.h"
#include "core/requirements/requirements_factory.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/data/challenge_set.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/data/reward_tier.h"
#include "meta/challenges/event_item_handler.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_data.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/inventory_requirements.h"
#include "meta/inventory/sources/item_source.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/products/product_data.h"
#include "platform/base/text.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/track/cities/cities_manager.h"

namespace Brantel::Vovezur {

namespace {

const Shared<ChallengeDataCollection>& GameData() {
    return GameDataManager::Instance().Challenges();
}

// Null while there is no challenge data at all, so callers handle that case together with an id
// that has no data.
Shared<ChallengeData> FindData(std::string_view challengeId) {
    const Shared<ChallengeDataCollection>& data = GameData();
    return data ? data->GetById(challengeId) : nullptr;
}

}  // namespace

ChallengeManager::ChallengeManager() : _service(MakeShared<ChallengesService>()) {}

// The tracker was given a reference to this object in Initialize and must not keep it any longer.
ChallengeManager::~ChallengeManager() {
    ProgressTracker::UnregisterProgressProvider(*this);
}

// Needs the profile, game data and progress services to exist already. Until it has run,
// _refreshingEvents is null and AddRequiredVisibilityListeners does nothing.
void ChallengeManager::Initialize() {
    ProfileManager& profiles = AppManagers::Profiles();
    profiles.OnProfileLoaded.Add(this, &ChallengeManager::HandleProfileLoaded);
    profiles.OnProfileMerged.Add(this, &ChallengeManager::HandleProfileMerged);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &ChallengeManager::HandleGameDataProcessed);
    ProgressTracker::RegisterProgressProvider(*this);
    _refreshingEvents = MakeShared<ChallengeRefreshingEvents>([this] { ChallengeRefreshedByEvents(); });
}

DateTime ChallengeManager::Now() {
    return AppCore::Time().UTCTime();
}

// Null without a profile or without its challenge part. The pointer belongs to the profile, so the
// methods here fetch it afresh instead of storing it.
ChallengeModel* ChallengeManager::Model() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->Challenge ? profile->Challenge.Get() : nullptr;
}

// The item sources come last, so that they cover both the instances that survived the clean-up and
// those just built.
void ChallengeManager::HandleProfileLoaded(const Shared<ProfileModel>&) {
    CheckProfileChallenges();
    HandleGameData();
    AddItemSources();
}

void ChallengeManager::HandleProfileMerged(const Shared<ProfileModel>&) {
    CheckProfileChallenges();
    HandleGameData();
}

void ChallengeManager::HandleGameDataProcessed() {
    // Game data can arrive before a profile does. There is nothing to fill then, and
    // HandleProfileLoaded does the work later.
    if (Model() == nullptr) return;
    HandleGameData();
    AddItemSources();
}

void ChallengeManager::Debug_FullRefresh() {
    CheckProfileChallenges();
    HandleGameData();
    AddItemSources();
}

void ChallengeManager::ChallengeRefreshedByEvents() {
    CheckProfileChallenges();
    HandleGameData();
    // Called at the end, so that listeners find the model already cleaned and rebuilt.
    OnChallengeRefreshedByEvents();
}

// Removes the instances that are over and hold nothing the player can still claim, after giving
// those in their sunset the chance to save their rewards. Running challenges stay untouched apart
// from having their requirements populated.
void ChallengeManager::CheckProfileChallenges() {
    ChallengeModel* model = Model();
    if (model == nullptr) return;
    // The ids are copied because the loop below removes entries from the map.
    std::vector<std::string> ids;
    for (const auto& [id, instance] : model->ChallengeInstances)
        ids.push_back(id);
    const DateTime now = Now();
    for (const std::string& id : ids) {
        // Looked up again for each id: handling an earlier challenge may have removed this one as
        // its related challenge.
        const Shared<ChallengeInstanceData>* found = model->ChallengeInstances.Find(id);
        if (found == nullptr || !*found) continue;
        const Shared<ChallengeInstanceData> instance = *found;
        if (instance->Requirements) instance->Requirements->Populate();
        // A related challenge is not judged by itself; ProcessChallengeInSunset removes it
        // together with the one that names it.
        if (instance->IsRunning(now) || IsRelatedChallenge(*instance)) continue;
        const Shared<ChallengeData> data = FindData(id);
        if (data && instance->IsInSunset(now)) {
            ProcessChallengeInSunset(*instance, *data);
            // The sunset step normally removes the instance. It stays when a sunset is already
            // recorded under its id, and then the checks below decide.
            if (!model->ChallengeInstances.Contains(id)) continue;
        }
        // An instance whose id has no game data any more goes too, whatever it still holds.
        if (!data || !HasPendingChallenge(id)) {
            // A pending challenge is still dropped when the player no longer meets its visibility
            // requirement, unless a reward that needs no ad is waiting.
            TryRemoveIndividualChallenge(id);
        } else if (data->VisibilityRequirement && !instance->HasNonAdsUnclaimedReward() &&
                   !RequirementsFactory::Validate(data->VisibilityRequirement, true)) {
            TryRemoveIndividualChallenge(id);
        }
    }
}

// Turns an ended challenge into a sunset record with the rewards still owed, then removes it and
// its related challenge. With nothing owed no record is made, but the removal happens all the
// same. A record that already exists is never overwritten.
void ChallengeManager::ProcessChallengeInSunset(const ChallengeInstanceData& instance, const ChallengeData& data) {
    ChallengeModel* model = Model();
    if (model == nullptr || model->ChallengeSunsets.Contains(instance.ChallengeID)) return;
    // Collected before the removals below, because the related challenge's tiers are found through
    // the model.
    RewardWithFallbackList rewards = GetSunsetUnclaimedRewards(instance);
    if (!rewards.empty()) {
        auto info = MakeShared<SunsetChallengeInfo>();
        info->Id = instance.ChallengeID;
        // The sunset is counted from the challenge's end, not from now: an end at 12:00 and a
        // period of 3600 seconds give 13:00, however late this runs.
        info->EndTime = instance.EndDate + TimeSpan::FromSeconds(instance.SunsetPeriodInSeconds);
        info->Rewards = std::move(rewards);
        if (data.UI) {
            info->HeaderId = data.UI->HeaderTitleKey;
            // The header's sprite stands in when there is no popup sprite.
            info->Image = data.UI->PopupSprite.empty() ? data.UI->HeaderSprite : data.UI->PopupSprite;
            info->ColorSchemaId = data.UI->HeaderColorSchema;
        }
        info->SunsetPeriodInSeconds = data.SunsetPeriodInSeconds;
        model->AddSunset(instance.ChallengeID, std::move(info));
    }
    // Copied first, so that the second removal doesn't depend on the instance outliving the first.
    const std::string related = instance.RelatedChallenge;
    TryRemoveIndividualChallenge(instance.ChallengeID);
    if (!related.empty()) TryRemoveIndividualChallenge(related);
}

// Gathers what the player earned but did not claim from the main tiers, the related challenge's
// tiers and the elite tiers, in that order. Tiers that fail IsNonAdsUnclaimed are left out.
RewardWithFallbackList ChallengeManager::GetSunsetUnclaimedRewards(const ChallengeInstanceData& instance) const {
    RewardWithFallbackList rewards;
    const auto collect = [&](const RewardTierData& tier) {
        if (!tier.IsNonAdsUnclaimed()) return;
        for (const Shared<RewardWithFallback>& entry :
             RewardsManager::GetClaimableCandidateRewardsForTier(tier, tier.GroupId)) {
            // An event item pays only while its challenge runs. One without a handler cannot be granted at all (the
            // grant only warns), so the missed-rewards list would offer a prize that pays nothing.
            if (entry->Reward && entry->Reward->Type == RewardType::EventItem) {
                const EventItemHandler* handler = AppManagers::Rewards().TryGetEventItemHandler(entry->Reward->ID);
                // With a handler, the handler decides; without one, the item is kept only while
                // the challenge runs. Both ask about the challenge passed in, also for the tiers
                // of its related challenge.
                if (handler ? !handler->IsRewardAvailable(instance) : !IsRunning(instance)) continue;
            }
            rewards.push_back(entry);
        }
    };
    for (const Shared<RewardTierData>& tier : instance.RewardTiers)
        collect(*tier);
    if (!instance.RelatedChallenge.empty()) {
        if (const Shared<ChallengeInstanceData> related = GetChallenge(instance.RelatedChallenge)) {
            for (const Shared<RewardTierData>& tier : related->RewardTiers)
                collect(*tier);
        }
    }
    if (instance.EliteChallenge) {
        for (const Shared<EliteRewardTierData>& tier : instance.EliteChallenge->RewardTiers) {
            if (tier) collect(*tier);
        }
    }
    return rewards;
}

std::vector<Shared<SunsetChallengeInfo>> ChallengeManager::GetSunsetsByEndDate() {
    // Sorted afresh each time: one sunset may go and another come between two calls, with the count unchanged.
    _sortedSunsets.clear();
    if (ChallengeModel* model = Model()) {
        for (const auto& [id, sunset] : model->ChallengeSunsets) {
            if (sunset) _sortedSunsets.push_back(sunset);
        }
    }
    // Earliest end first. The sort is stable, so sunsets that end at the same time keep the
    // model's order.
    std::ranges::stable_sort(_sortedSunsets, {}, &SunsetChallengeInfo::EndTime);
    return _sortedSunsets;
}

// Builds what the game data offers now, refreshes the badge and the upcoming list, and has the
// scheduler watch the moments at which something will change. It does nothing until both the
// profile's challenge part and the game data are there.
void ChallengeManager::HandleGameData() {
    ChallengeModel* model = Model();
    if (model == nullptr || !GameData()) return;
    const std::vector<Shared<ChallengeInstanceData>> built = BuildFromGameData();
    // Called for an empty list too: the badge is then worked out from the challenges that already
    // run.
    UpdateNewChallengeNotification(built);
    if (!built.empty()) model->NotifyChanges();
    SetupUpcomingChallenges();
    for (const auto& [id, instance] : model->ChallengeInstances) {
        if (!instance) continue;
        // An instance can come without its slot, for example one just built above, which sets
        // none.
        if (!instance->EntryTimeSlot) instance->BuildTimeSlot();
        ObserveTimeSlot(instance->EntryTimeSlot);
    }
    // Relies on SetupUpcomingChallenges having just refilled the list. Watching the next slot of
    // an upcoming challenge covers the time before it has an instance.
    for (const auto& [id, upcoming] : _upcoming) {
        if (upcoming.Data) {
            if (const Shared<TimeSlotData> slot = GetNextTimeSlot(*upcoming.Data)) ObserveTimeSlot(slot);
        }
    }
    const DateTime now = Now();
    // Collected here and removed after the loop, because RemoveSunset changes the map that is
    // being walked.
    std::vector<std::string> expired;
    for (const auto& [id, sunset] : model->ChallengeSunsets) {
        if (!sunset) continue;
        // The end itself already counts as expired, so a sunset until 13:00 is dropped at 13:00
        // sharp.
        if (now >= sunset->EndTime) {
            expired.push_back(id);
            continue;
        }
        auto slot = MakeShared<TimeSlotData>();
        // The prefix keeps the sunset's slot apart from a slot that bears the plain challenge id.
        slot->ID = std::string(SunsetEventPrefix) + id;
        slot->EndTime = sunset->EndTime;
        slot->DurationInSeconds = sunset->SunsetPeriodInSeconds;
        ObserveTimeSlot(slot);
    }
    for (const std::string& id : expired)
        model->RemoveSunset(id);
}

// Quietly ignores a null slot or a missing profile, which spares the callers both checks.
void ChallengeManager::ObserveTimeSlot(const Shared<TimeSlotData>& slot) {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (slot && profile) AppManagers::Scheduler().ObserveTimeSlot(Now(), slot, *profile);
}

// Returns just the instances made in this pass. Challenges that are disabled, hidden, still
// pending or without an entry for now are not in it, so an empty list means that nothing new was
// added.
std::vector<Shared<ChallengeInstanceData>> ChallengeManager::BuildFromGameData() {
    std::vector<Shared<ChallengeInstanceData>> built;
    const Shared<ChallengeDataCollection>& data = GameData();
    if (!data) return built;
    for (const Shared<ChallengeData>& challenge : data->Challenges) {
        Shared<ChallengeInstanceData> instance;
        if (challenge && BuildChallengeFromGameData(*challenge, instance)) built.push_back(instance);
    }
    return built;
}

// Makes the instance of one challenge for the current moment and puts it into the model. True
// means that a new one was made; in every other case `instance` stays null. The stages are
// visibility, a check for a predecessor that is still pending, the choice of the set entry, and
// then the copying and scaling of its values.
bool ChallengeManager::BuildChallengeFromGameData(const ChallengeData& data, Shared<ChallengeInstanceData>& instance) {
    instance = nullptr;
    ChallengeModel* model = Model();
    if (model == nullptr || !data.ChallengeEnabled) return false;
    const DateTime now = Now();
    if (!RequirementsFactory::Validate(data.VisibilityRequirement, true)) {
        // The requirement may come to be met later, so the products it asks for are registered
        // with the refreshing events, which run the whole pass again.
        AddRequiredVisibilityListeners(data.VisibilityRequirement);
        if (const Shared<ChallengeInstanceData> old = GetChallenge(data.Id)) {
            // Expired before the question below, because NeedsToClaimPreviousChallenge answers
            // false for a running challenge, and the instance would then be removed along with its
            // unclaimed rewards.
            old->ForceExpire(now);
            if (NeedsToClaimPreviousChallenge(*old)) return false;
            // A null instance tells the listeners that the challenge is gone rather than created.
            OnChallengeCreated(data.Id, nullptr);
            TryRemoveIndividualChallenge(data.Id);
        }
        return false;
    }
    // A pending instance has to be finished or claimed first; its successor is built in a later
    // pass.
    if (HasPendingChallenge(data.Id)) return false;
    // The leftover is removed properly instead of being overwritten, so that its item sources are
    // withdrawn with it. This happens even if no entry is found for now.
    if (model->ChallengeInstances.Contains(data.Id)) TryRemoveIndividualChallenge(data.Id);

    DateTime start;
    Shared<ChallengeSet> set;
    // Fills `start` and `set` as well, which are used below only once an entry has been found.
    const Shared<ChallengeSetEntry> entry = data.GetChallengeEntryForDate(now, start, set);
    if (!entry) return false;

    const Shared<ChallengeRequirements> requirements = MergeAllRequirements(data, *entry);
    const int multiplier = AppManagers::ScoreMultiplier().PermanentBaseMultiplier();
    // The defaults leave scores unscaled and unrounded if the call sets neither value.
    float requirementsMultiplier = 1;
    int rounding = 0;
    data.GetRequirementsMultiplier(multiplier, requirementsMultiplier, rounding);

    auto built = MakeShared<ChallengeInstanceData>();
    built->ChallengeID = data.Id;
    built->CurrentSetEntryID = entry->ID;
    built->CurrentSetEntryTimeSlot = set ? set->TimeSlotId : std::string();
    built->Default = data.Default;
    built->StartDate = start;
    // The end is the entry's start plus its duration, not the build time plus it, so a player who
    // gets the challenge late has less time. A start on 1 March at 00:00 with seven days ends on 8
    // March at 00:00, marked as UTC.
    built->EndDate = (start + entry->Duration()).WithKind(DateTimeKind::Utc);
    built->SunsetPeriodInSeconds = data.SunsetPeriodInSeconds;
    // Kept as it was at the build, so the scores stay tied to this multiplier if the player's own
    // one changes later.
    built->MultiplierOnStart = multiplier;
    built->SuccessParameter = entry->SuccessParameter;
    built->SuccessBehaviour = entry->SuccessBehaviour;
    built->MatchmakingId = data.MatchmakingId;
    built->RuleSetId = entry->RuleSetId;
    built->RelatedChallenge = data.RelatedChallenge;
    built->Requirements = requirements;
    built->Kind = data.Kind;
    built->TargetCity = data.TargetCity;
    built->RouteConfig = data.RouteConfig;
    built->GameMode = data.GameMode;
    built->Mutators = data.Mutators;
    built->ParticipationCost = entry->ParticipationCost;
    built->RequirementsMultiplier = requirementsMultiplier;
    built->RoundingValue = rounding;
    built->GroupRewardUnlockOffset = entry->GroupRewardUnlockOffset;
    built->RunHint = data.RunHint();
    built->RevealReward = data.RevealReward;
    built->SkipStageCost = data.SkipStageCost;
    built->SkipStageByAds = data.SkipStageByAds;
    for (const Shared<RewardTier>& tier : entry->RewardTiers) {
        if (!tier) continue;
        auto state = MakeShared<RewardTierData>();
        state->Rewards = tier->RewardsAsClone();
        state->AdRequired = tier->AdRequired;
        state->OptionalMultiplier = tier->OptionalMultiplier;
        state->GroupId = tier->GroupId;
        state->IsUnique = tier->IsUnique;
        // Both scores are stored: the one from the game data and the one scaled for this player.
        state->OriginalRequiredScore = tier->RequiredScore;
        state->RequiredScore = GetRoundedScoreRequirement(tier->RequiredScore, requirementsMultiplier, rounding);
        built->RewardTiers.push_back(std::move(state));
    }
    // A seasonal reward falls back once the season that runs now is over.
    if (const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt(); season && season->Data) {
        for (const Shared<RewardTierData>& tier : built->RewardTiers) {
            for (const Shared<RewardWithFallback>& reward : tier->Rewards) {
                if (reward && reward->Reward && reward->Reward->IsSeasonal()) reward->TimeSlot = season->Data->ID();
            }
        }
    }
    // The instance already shares this requirements object, so what is set here reaches it too.
    requirements->LastCooldownCostReset = now;
    requirements->Populate();

    if (const Shared<EliteChallenge> elite = entry->EliteChallenge()) {
        // The generator takes the day's ticks as its seed, so the factor depends on the day and
        // the range, not on the moment of the build.
        BrantelRandom random(AppCore::Time().ClientUTCToday().Ticks());
        const float factor = random.Range(elite->RequiredScoreMultiplierMin, elite->RequiredScoreMultiplierMax);
        auto part = MakeShared<EliteChallengeInstanceData>();
        part->Id = elite->Id;
        part->ReviveHint = elite->ReviveHint;
        part->MilestoneDisplayData = elite->MilestoneDisplayData;
        for (const Shared<EliteRewardTier>& tier : elite->Tiers) {
            if (!tier) continue;
            auto state = MakeShared<EliteRewardTierData>();
            // Copies, as for the main tiers: a claim marks and may multiply them, which must not reach the game data
            // and the instances built from it later.
            state->Rewards = tier->RewardsAsClone();
            state->AdRequired = tier->AdRequired;
            state->OptionalMultiplier = tier->OptionalMultiplier;
            state->GroupId = tier->GroupId;
            // Elite scores use the day's factor and the elite part's own rounding, not the
            // requirements multiplier of the main tiers.
            state->RequiredScore =
                GetRoundedScoreRequirement(tier->RequiredScore, factor, elite->RequiredScoreRounding);
            state->Label = tier->Label;
            part->RewardTiers.push_back(std::move(state));
        }
        // Works out the score that unlocks the elite part, which is why the main tiers must be
        // complete by now.
        switch (elite->UnlockingType) {
            case EliteChallengeUnlockType::Tier:
                if (!built->RewardTiers.empty()) {
                    const int index =
                        std::clamp(elite->UnlockingValue, 0, static_cast<int>(built->RewardTiers.size()) - 1);
                    part->UnlockingValue = built->RewardTiers[index]->RequiredScore;
                }
                break;
            case EliteChallengeUnlockType::Score:
                part->UnlockingValue = elite->UnlockingValue;
                break;
            case EliteChallengeUnlockType::MultipliedScore:
                // Grows with the player's permanent multiplier: a multiplier of 30 and a value of
                // 1000 give 30000.
                part->UnlockingValue = multiplier * elite->UnlockingValue;
                break;
        }
        built->EliteChallenge = std::move(part);
    }

    instance = built;
    // Called before the instance is in the model, so a listener has to use the instance it is
    // given rather than look the id up.
    OnChallengeCreated(data.Id, built);
    AddIndividualChallenge(data.Id, built);
    return true;
}

// The result speaks for the main challenge alone. The related one is tried only after that
// succeeds, and it may fail, for instance because it is still pending, without changing the
// answer.
bool ChallengeManager::BuildChallengeAndRelatedFromGameData(std::string_view challengeId) {
    const Shared<ChallengeData> data = FindData(challengeId);
    if (!data) return false;
    Shared<ChallengeInstanceData> instance;
    if (!BuildChallengeFromGameData(*data, instance)) return false;
    if (!data->RelatedChallenge.empty()) {
        if (const Shared<ChallengeData> related = FindData(data->RelatedChallenge)) {
            Shared<ChallengeInstanceData> ignored;
            BuildChallengeFromGameData(*related, ignored);
        }
    }
    return true;
}

// Joins the requirements of the challenge (access and stages) with those of the set entry
// (participation) and adds the city as a progress requirement. Without a target city the progress
// collection stays empty.
Shared<ChallengeRequirements> ChallengeManager::MergeAllRequirements(const ChallengeData& data,
                                                                     const ChallengeSetEntry& entry) {
    auto requirements = MakeShared<ChallengeRequirements>();
    requirements->Access = data.AccessRequirement;
    requirements->StageRequirements = data.StageRequirements;
    requirements->Participation = entry.ParticipationRequirement;
    requirements->Progress = MakeShared<RequirementsCollection>();
    if (!data.TargetCity.empty()) {
        // The default city is resolved now, so the requirement keeps the city that is featured at
        // the build even if another is featured later. The instance's own TargetCity still holds
        // the value from the game data.
        const std::string city = data.TargetCity == ChallengeInstanceData::DefaultCity
                                     ? AppManagers::Cities().GetFeaturedOrBuiltInCityId()
                                     : data.TargetCity;
        auto record = MakeShared<RequirementData>();
        record->Type = RequirementType::City;
        record->Operation = RequirementOperation::Equal;
        record->Value = Strings::ToLower(city);
        requirements->Progress->Data.push_back(std::move(record));
    }
    return requirements;
}

// Rounds down to a multiple of `rounding`: 1000 with 1.25 and 100 is 1250, then 12 steps, so 1200.
// Below 1 it just cuts off the fraction. A score smaller than one step becomes 0: 40 with 1 and
// 100.
int ChallengeManager::GetRoundedScoreRequirement(int baseScore, float multiplier, int rounding) {
    const float scaled = static_cast<float>(baseScore) * multiplier;
    if (rounding < 1) return static_cast<int>(scaled);
    return rounding * static_cast<int>(scaled / static_cast<float>(rounding));
}

void ChallengeManager::AddRequiredVisibilityListeners(const Shared<RequirementsCollection>& requirements) {
    if (!requirements || !_refreshingEvents) return;
    for (const Shared<RequirementData>& record : requirements->Data) {
        // Only product ownership is listened for here; other kinds of requirement are checked
        // again when the next pass runs.
        if (!record || record->Type != RequirementType::IsProductOwned) continue;
        if (const Shared<ProductData> product = KeyReference<ProductData>::Get(record->Value)) {
            _refreshingEvents->RegisterRequiredProduct(*product);
        }
    }
}

// Takes in an instance made elsewhere and does for it what HandleGameData does for those it
// builds: badge, change notice and time slot. A null instance is ignored.
void ChallengeManager::AddChallenge(const Shared<ChallengeInstanceData>& instance) {
    ChallengeModel* model = Model();
    if (model == nullptr || !instance) return;
    AddIndividualChallenge(instance->ChallengeID, instance);
    UpdateNewChallengeNotification({instance});
    model->NotifyChanges();
    if (!instance->EntryTimeSlot) instance->BuildTimeSlot();
    ObserveTimeSlot(instance->EntryTimeSlot);
}

// The instance must not be null: it is dereferenced once the model exists.
// TryRemoveIndividualChallenge is the counterpart that undoes both toggles.
void ChallengeManager::AddIndividualChallenge(const std::string& challengeId,
                                              const Shared<ChallengeInstanceData>& instance) {
    ChallengeModel* model = Model();
    if (model == nullptr) return;
    model->ChallengeInstances.Add(challengeId, instance);
    ToggleRewardsFrom(*instance, true);
    ToggleRequirementsFrom(*instance, true);
}

// Does nothing for an unknown id, so callers needn't check. A null entry is removed as well,
// without touching any sources.
void ChallengeManager::TryRemoveIndividualChallenge(const std::string& challengeId) {
    ChallengeModel* model = Model();
    if (model == nullptr) return;
    const Shared<ChallengeInstanceData>* found = model->ChallengeInstances.Find(challengeId);
    if (found == nullptr) return;
    // This reference keeps the instance alive after the model lets go of it. The toggles below
    // need it, and `challengeId` may itself be a string inside the instance.
    const Shared<ChallengeInstanceData> instance = *found;
    model->RemoveChallenge(challengeId);
    if (instance) {
        ToggleRewardsFrom(*instance, false);
        ToggleRequirementsFrom(*instance, false);
    }
}

// Registers the sources of every instance in the model. Those that HandleGameData has just built
// come by a second time, so AddSource has to accept a source that it already has.
void ChallengeManager::AddItemSources() {
    ChallengeModel* model = Model();
    if (model == nullptr) return;
    for (const auto& [id, instance] : model->ChallengeInstances) {
        if (!instance) continue;
        ToggleRewardsFrom(*instance, true);
        ToggleRequirementsFrom(*instance, true);
    }
}

// Marks the characters and boards among the main tiers' rewards as obtainable from this challenge,
// or takes the mark away. Other kinds of reward have no source to keep.
void ChallengeManager::ToggleRewardsFrom(const ChallengeInstanceData& instance, bool add) {
    const RewardsManager& rewards = AppManagers::Rewards();
    for (const Shared<RewardTierData>& tier : instance.RewardTiers) {
        for (const Shared<RewardWithFallback>& entry : tier->Rewards) {
            if (!entry) continue;
            // The mark goes to the reward that GetAvailableReward picks for the entry, which need
            // not be the entry's first choice.
            const Shared<RewardItemData> reward = rewards.GetAvailableReward(*entry);
            if (!reward) continue;
            if (reward->IsCharacter()) {
                if (add) {
                    AppManagers::Characters().AddSource(reward->GetCharacterOutfitId(), ItemSource::Challenge,
                                                        instance.ChallengeID);
                } else {
                    AppManagers::Characters().RemoveSource(reward->GetCharacterOutfitId(), ItemSource::Challenge);
                }
            } else if (reward->IsBoard()) {
                if (add) {
                    AppManagers::Boards().AddSource(reward->GetBoardUpgradeId(), ItemSource::Challenge,
                                                    instance.ChallengeID);
                } else {
                    AppManagers::Boards().RemoveSource(reward->GetBoardUpgradeId(), ItemSource::Challenge);
                }
            }
        }
    }
}

// Does the same for the characters and boards that the challenge asks the player to take part
// with. Access and progress requirements play no part here.
void ChallengeManager::ToggleRequirementsFrom(const ChallengeInstanceData& instance, bool add) {
    if (!instance.Requirements) return;
    instance.Requirements->Populate();
    const Shared<RequirementsCollection>& participation = instance.Requirements->Participation;
    if (!participation) return;
    if (const Shared<RequirementSelectedCharacter> characters = participation->Get<RequirementSelectedCharacter>()) {
        for (const ChallengeRequirementMetaItem& item : characters->GetMetaItems()) {
            const CharacterOutfitIdentifier id = CharacterOutfitIdentifier::FromID(item.ID);
            // A tryable item is recorded as coming from the challenge, with its id; one that has
            // to be bought gets the purchase source and an empty id. Adding and removing must
            // choose the source by the same rule.
            const ItemSource source = item.Tryable ? ItemSource::Challenge : ItemSource::ChallengePurchase;
            if (add) {
                AppManagers::Characters().AddSource(id, source, item.Tryable ? instance.ChallengeID : std::string());
            } else {
                AppManagers::Characters().RemoveSource(id, source);
            }
        }
    }
    if (const Shared<RequirementSelectedHoverboard> boards = participation->Get<RequirementSelectedHoverboard>()) {
        for (const ChallengeRequirementMetaItem& item : boards->GetMetaItems()) {
            const BoardUpgradeIdentifier id = BoardUpgradeIdentifier::FromID(item.ID);
            const ItemSource source = item.Tryable ? ItemSource::Challenge : ItemSource::ChallengePurchase;
            if (add) {
                AppManagers::Boards().AddSource(id, source, item.Tryable ? instance.ChallengeID : std::string());
            } else {
                AppManagers::Boards().RemoveSource(id, source);
            }
        }
    }
}

bool ChallengeManager::HasPendingChallenge(std::string_view challengeId) const {
    if (challengeId.empty()) return false;
    // The local reference holds the instance while the overload works on the bare pointer.
    const Shared<ChallengeInstanceData> instance = GetChallenge(challengeId);
    return HasPendingChallenge(instance.Get());
}

// Pending means running, or ended with something still to claim. A pending instance keeps
// BuildChallengeFromGameData from making a successor and CheckProfileChallenges from removing it
// for being over.
bool ChallengeManager::HasPendingChallenge(const ChallengeInstanceData* instance) const {
    if (instance == nullptr) return false;
    const DateTime now = Now();
    if (instance->IsRunning(now)) return true;
    // Neither running nor past its end, so it has not finished and has nothing to claim yet.
    if (now < instance->EndDate) return false;
    // A period of 0 sets no limit. Otherwise the last second still counts: with 3600 seconds,
    // exactly one hour after the end is inside the window.
    const bool inWindow = instance->SunsetPeriodInSeconds == 0 ||
                          (now - instance->EndDate).TotalSeconds() <= instance->SunsetPeriodInSeconds;
    if (instance->HasNonAdsUnclaimedReward()) return inWindow;
    if (instance->HasUnclaimedEliteReward()) return inWindow;
    if (!instance->RelatedChallenge.empty()) {
        if (const Shared<ChallengeInstanceData> related = GetChallenge(instance->RelatedChallenge)) {
            return related->HasNonAdsUnclaimedReward();
        }
    }
    return false;
}

// Follows the related challenges until one holds an unclaimed reward, one is still running or the
// chain ends. Elite rewards and the sunset window are not looked at, unlike in
// HasPendingChallenge.
bool ChallengeManager::NeedsToClaimPreviousChallenge(const ChallengeInstanceData& instance) const {
    if (IsRunning(instance)) return false;
    if (instance.HasNonAdsUnclaimedReward()) return true;
    if (!instance.RelatedChallenge.empty()) {
        if (const Shared<ChallengeInstanceData> related = GetChallenge(instance.RelatedChallenge)) {
            return NeedsToClaimPreviousChallenge(*related);
        }
    }
    return false;
}

bool ChallengeManager::IsRelatedChallenge(const ChallengeInstanceData& instance) const {
    Shared<ChallengeInstanceData> parent;
    return IsRelatedChallenge(instance.ChallengeID, parent);
}

// Rebuilds the list from nothing, so challenges that have started or been hidden drop out by
// themselves.
void ChallengeManager::SetupUpcomingChallenges() {
    _upcoming.Clear();
    const Shared<ChallengeDataCollection>& data = GameData();
    if (!data) return;
    const DateTime now = Now();
    for (const Shared<ChallengeData>& challenge : data->Challenges) {
        if (!challenge || !challenge->ChallengeEnabled || !challenge->HasUpcomingDisplay()) continue;
        if (!RequirementsFactory::Validate(challenge->VisibilityRequirement, true)) continue;
        // The largest date serves as "no start found" and is tested for below.
        DateTime earliest = VovezurTime::MaxValueUTC;
        bool happening = false;
        for (const Shared<ChallengeSet>& set : challenge->SeasonChallengeSets) {
            if (!set || !set->TimeSlot()) continue;
            bool setHappening = false;
            const DateTime next = GetNextStartDate(*set, setHappening);
            happening = happening || setHappening;
            // Starts in the past don't count, and the nearest of the future ones wins.
            if (next > now && next < earliest) earliest = next;
        }
        // One set that is happening now rules the whole challenge out, even if another set starts
        // later.
        if (happening || earliest == VovezurTime::MaxValueUTC) continue;
        // Shown from the given number of hours before the start: with 24 hours and a start on 10
        // March at 12:00, from just after 12:00 on 9 March.
        if (now > earliest - TimeSpan::FromHours(challenge->HoursDisplayedAsUpcoming)) {
            _upcoming.Set(challenge->Id, UpcomingChallengeInfo{challenge, earliest});
        }
    }
}

// Finds the slot with the nearest future start, or null if there is none. A set that is happening
// now reports the largest date and so can never win. Of two equal starts the first set is kept.
Shared<TimeSlotData> ChallengeManager::GetNextTimeSlot(const ChallengeData& data) const {
    const DateTime now = Now();
    Shared<TimeSlotData> best;
    DateTime bestStart = VovezurTime::MaxValueUTC;
    for (const Shared<ChallengeSet>& set : data.SeasonChallengeSets) {
        const Shared<TimeSlotData> slot = set ? set->TimeSlot() : nullptr;
        if (!slot) continue;
        bool happening = false;
        const DateTime start = GetNextStartDate(*set, happening);
        if (start > now && start < bestStart) {
            best = slot;
            bestStart = start;
        }
    }
    return best;
}

// Gives the largest date both for a set without a slot and for one that is happening;
// `isHappening` tells the two apart. The start returned may lie in the past, so callers compare it
// with now.
DateTime ChallengeManager::GetNextStartDate(const ChallengeSet& set, bool& isHappening) {
    const Shared<TimeSlotData> slot = set.TimeSlot();
    isHappening = slot && SchedulerManager::IsHappening(Now(), SchedulerManager::GetTimeSlotStatus(slot, Now()));
    if (isHappening || !slot) return VovezurTime::MaxValueUTC;
    return SchedulerManager::GetActualStartTime(*slot);
}

// Sets the badge for a new challenge to last until a challenge's end. The first new instance
// decides; failing that, an accessible running challenge that the player has not seen. If neither
// exists, a badge already shown is left alone.
void ChallengeManager::UpdateNewChallengeNotification(const std::vector<Shared<ChallengeInstanceData>>& newInstances) {
    std::optional<DateTime> until;
    if (!newInstances.empty() && newInstances.front()) {
        until = newInstances.front()->EndDate;
    } else {
        for (const Shared<ChallengeInstanceData>& instance : GetAllChallenges()) {
            if (instance && IsRunning(*instance) && instance->AccessRequirementsMet() && !instance->MarkAsSeen) {
                // The loop runs on, so the last challenge that qualifies sets the date.
                until = instance->EndDate;
            }
        }
    }
    if (until) {
        AppManagers::InGameNotifications().AddOrUpdateNotification(
            InGameNotificationsHelper::NewChallengeNotification(), UINotificationType::Generic, *until);
    }
}

// Orders by the UI data's Order. A challenge without UI data counts as 0, so it comes after those
// with a negative order and before those with a positive one.
int ChallengeManager::CompareChallenges(const Shared<ChallengeInstanceData>& a,
                                        const Shared<ChallengeInstanceData>& b) const {
    const auto order = [this](const Shared<ChallengeInstanceData>& instance) {
        const Shared<ChallengeUIData> ui = instance ? GetChallengeUIData(instance->ChallengeID) : nullptr;
        return ui ? ui->Order : 0;
    };
    const int first = order(a);
    const int second = order(b);
    return first < second ? -1 : first > second ? 1 : 0;
}

void ChallengeManager::SortChallenges(std::vector<Shared<ChallengeInstanceData>>& instances) const {
    // The stable sort keeps challenges of equal order as they came, so those without UI data don't
    // change places between calls.
    std::ranges::stable_sort(instances, [this](const auto& a, const auto& b) { return CompareChallenges(a, b) < 0; });
}

}  // namespace Brantel::Vovezur
