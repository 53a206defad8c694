/*
 * Binds the hunts' game data to its JSON keys and turns a season's data into one numbered ladder
 * of tiers. The regular tiers come first, gathered from the day parts in order; the fixed
 * repeating tiers follow, and after them tiers are computed for as long as they are asked for. The
 * regular list is built on first use and then kept, so SeasonParts must be complete before the
 * first lookup.
 */
#include "meta/events/season_hunt/season_hunt_data.h"

#include "backend/gamedata/typed_key_references.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/game_data_section.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "libs/core/logging/log.h"
#include "meta/events/hunts/hunt_data.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(SeasonHuntRewardData) {
    FIELD(TierRewards, "tierRewards", kRequired, kForceSerialize);
    FIELD(HasSpecialVisuals, "specialVisuals");
    FIELD(TokensRequired, "tokensRequired", kRequired, kForceSerialize);
}

// TotalTokens also serves as the base for the computed tiers when the season has no fixed ones.
DESCRIBE(SeasonPartData) {
    FIELD(TotalTokens, "totalTokens", kRequired, kForceSerialize);
    FIELD(Rewards, "rewards", kRequired, kForceSerialize, ArrayMinItemsAttribute(1));
}

// FixedTiers are used once each, in order. IncrementallyRepeatingTier then repeats, and its
// TokensRequired is the distance between two tiers and not a total.
DESCRIBE(RepeatingTierData) {
    FIELD(FixedTiers, "fixedTiers", kRequired, kForceSerialize);
    FIELD(IncrementallyRepeatingTier, "incrementallyRepeatingTier", kRequired);
}

DESCRIBE(SeasonHuntData) {
    FIELD(TimeSlotId, "timeSlot", kRequired, kForceSerialize, TypedKeyReferenceAttribute(TypeOf<TimeSlotData>()));
    FIELD(SeasonTokenId, "seasonTokenId", kRequired, kForceSerialize);
    FIELD(CrewBonus, "crewBonus");
    FIELD(SeasonParts, "seasonParts", kRequired, kForceSerialize);
    FIELD(RepeatingTierData, "repeatingTierData", kRequired);
    FIELD(UIColors, "uiColors", ArrayMinItemsAttribute(1));
    FIELD(CurrencyVisualsId, "currencyVisualsId");
}

DESCRIBE(SeasonHuntConfigurationData) {
    FIELD(SkipPricePerToken, "skipPricePerToken", kRequired);
    FIELD(EventCoinsToCoins, "eventCoinsToCoins", kRequired);
    FIELD(KeysToEventCoins, "keysToEventCoins", kRequired);
    FIELD(TokenSpawnRunNo, "tokenSpawnRunNo", kRequired, kForceSerialize);
}

DESCRIBE(HuntData) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(SeasonHuntConfiguration, "seasonHuntConfiguration");
    FIELD(SeasonHunts, "seasonHunts", kRequired, kForceSerialize);
    FIELD(WordHunt, "wordHunt", kRequired);
    FIELD(CharacterHunt, "characterHunt", kRequired);
}

const GameDataSection<HuntData> kHuntsSection;

namespace {

const Log& Logger() {
    static const Log log{LogChannels::Engine("SeasonHuntManager", LogLevel::Error | LogLevel::Info)};
    return log;
}

}  // namespace

Shared<SeasonHuntData> HuntData::GetSeason(std::string_view timeSlotId) const {
    // Null entries are passed over, and the first of several seasons with the same slot id wins.
    for (const Shared<SeasonHuntData>& season : SeasonHunts) {
        if (season && season->TimeSlotId == timeSlotId) return season;
    }
    return nullptr;
}

// Null while the game data or its scheduler isn't loaded, so callers have to check.
Shared<TimeSlotData> SeasonHuntData::TimeSlot() const {
    const GameDataManager& gameData = GameDataManager::Instance();
    if (!gameData.HasDataObject() || !gameData.Scheduler()) return nullptr;
    return gameData.Scheduler()->GetTimeSlotData(TimeSlotId);
}

void SeasonHuntData::BuildCache() const {
    // A negative count marks the list as not built yet; a season without regular rewards stores 0
    // and isn't scanned again.
    if (_numberOfNonRepeatingTiers >= 0) return;
    _regularRewards.clear();
    for (const Shared<SeasonPartData>& part : SeasonParts) {
        if (!part) continue;
        for (const Shared<SeasonHuntRewardData>& reward : part->Rewards) {
            // Null rewards take no index, so the tiers after them move up: a part with a reward, a
            // null and a reward makes two tiers.
            if (reward) _regularRewards.push_back(reward);
        }
    }
    _numberOfNonRepeatingTiers = static_cast<int>(_regularRewards.size());
}

int SeasonHuntData::NumberOfNonRepeatingTiers() const {
    BuildCache();
    return _numberOfNonRepeatingTiers;
}

const std::vector<Shared<SeasonHuntRewardData>>& SeasonHuntData::RewardsForRegularTiers() const {
    BuildCache();
    return _regularRewards;
}

Shared<SeasonPartData> SeasonHuntData::GetLastPart() const {
    return SeasonParts.empty() ? nullptr : SeasonParts.back();
}

// The computed tiers count on from this total: the last fixed tier's, or the last part's when
// there is none.
int SeasonHuntData::GetLastFixedTierRequirement() const {
    if (RepeatingTierData && !RepeatingTierData->FixedTiers.empty() && RepeatingTierData->FixedTiers.back()) {
        return RepeatingTierData->FixedTiers.back()->TokensRequired;
    }
    const Shared<SeasonPartData> last = GetLastPart();
    return last ? last->TotalTokens : 0;
}

Shared<SeasonHuntRewardData> SeasonHuntData::GetRewardDataForTier(int index) const {
    if (index >= 0 && index < NumberOfNonRepeatingTiers()) return RewardsForRegularTiers()[static_cast<size_t>(index)];
    // Negative indices end up here too, and get the warning and null.
    return GetRewardDataForRepeatingTier(index);
}

// The step must be positive, the same condition under which GetRewardDataForRepeatingTier computes
// a tier.
bool SeasonHuntData::HasRepeatingTiers() const {
    return RepeatingTierData && RepeatingTierData->IncrementallyRepeatingTier &&
           RepeatingTierData->IncrementallyRepeatingTier->TokensRequired > 0;
}

Shared<SeasonHuntRewardData> SeasonHuntData::GetRewardDataForRepeatingTier(int index) const {
    const int regular = NumberOfNonRepeatingTiers();
    if (index < regular) {
        Logger().WarningFormat(
            "Attempting to get repeating tier data for index {0} when we have {1} regular tiers. Hunt "
            "time slot id {2}. Should never happen",
            index, regular, TimeSlotId);
        return nullptr;
    }
    if (!RepeatingTierData) return nullptr;
    const int fixed = static_cast<int>(RepeatingTierData->FixedTiers.size());
    // With 10 regular and 2 fixed tiers, indices 10 and 11 read FixedTiers[0] and FixedTiers[1],
    // and index 12 is the first computed one.
    if (index < regular + fixed) return RepeatingTierData->FixedTiers[static_cast<size_t>(index - regular)];
    const Shared<SeasonHuntRewardData>& step = RepeatingTierData->IncrementallyRepeatingTier;
    if (!step) return nullptr;
    // Tiers that never get out of reach would be added without end; the manager reports such data.
    if (step->TokensRequired <= 0) return nullptr;
    // Each call builds a new object, so two lookups of the same computed tier give different
    // pointers; compare contents instead.
    auto tier = MakeShared<SeasonHuntRewardData>();
    tier->TierRewards = step->TierRewards;
    // The + 1 puts the first computed tier one full step beyond the last fixed one. With 10
    // regular and 2 fixed tiers, the last at 100, and a step of 20, index 12 needs 120 tokens and
    // index 13 needs 140.
    tier->TokensRequired = GetLastFixedTierRequirement() + (index - regular - fixed + 1) * step->TokensRequired;
    return tier;
}

}  // namespace Brantel::Vovezur
