/*
 * Decides which stages, characters and boards a challenge instance admits, and keeps the cooldowns
 * of used items together with the price of skipping them. The paired character and board methods
 * differ only in the participation requirement they fetch; both then go through the same private
 * helper. The cooldown map is the state these helpers share: SetCooldownItem starts a rest,
 * GetSkipCost prices it, and ResetCooldownItem ends it and moves the price on. GetSkipCost also
 * writes, since the first keys price asked on a new day resets the price indexes.
 */
#include "meta/challenges/challenge_requirements.h"

#include <algorithm>
#include <cmath>

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirements_factory.h"
#include "json/field_flag_attributes.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/inventory/inventory_requirements.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/date_time.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(CooldownItem) {
    // The key is spelled with a small t in "time", unlike the field. It has to stay so, or dates
    // already stored under it would no longer be found.
    FIELD(LastUsedDateTime, "lastUsedDatetime");
    FIELD(CooldownTime, "cooldownTime");
    FIELD(CurrentSkipCooldownCostIndex, "currentSkipCooldownCostIndex");
    FIELD(NextSkipCooldownCost, "nextSkipCooldownCost");
}

DESCRIBE(ChallengeRequirements) {
    FIELD(Access, "access");
    FIELD(Participation, "participation");
    FIELD(StageRequirements, "stageRequirements");
    FIELD(Progress, "progress");
    FIELD(CooldownItems, "cooldownItems");
    FIELD(LastCooldownCostReset, "lastCooldownCostReset", kForceSerialize);
}

namespace {

DateTime UtcNow() {
    return AppCore::Time().UTCTime();
}

/// The target of the collection's base-multiplier requirement, or 0.
int BaseMultiplierOf(const Shared<RequirementsCollection>& collection) {
    if (!collection) return 0;
    const Shared<RequirementData> record = collection->GetByType(RequirementType::BaseMultiplier);
    if (!record) return 0;
    // Text that is not a number makes the parse throw. Catching it here lets a malformed record
    // count as no multiplier, the same as a missing one, instead of failing the caller.
    try {
        return RequirementsHelper::ParseInt(record->Value);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// The end itself is no longer active. An item used at 12:00:00 with a CooldownTime of 90 ends at
// 12:01:30: it rests at 12:01:29 and is free at 12:01:30.
bool CooldownItem::IsActive(DateTime clientTime) const {
    return EndTime() > clientTime;
}

void ChallengeRequirements::Populate() {
    const auto populate = [](const Shared<RequirementsCollection>& collection) {
        // Collections that already have instances are left alone, so a repeated call does not
        // replace them.
        if (collection && !collection->RequirementsInstances) RequirementsFactory::Populate(*collection);
    };
    populate(Access);
    populate(Participation);
    populate(Progress);
    if (StageRequirements) {
        for (const Shared<RequirementsCollection>& stage : *StageRequirements)
            populate(stage);
    }
}

bool ChallengeRequirements::HasNoRequirementsForGroup(int groupId) const {
    // A negative group counts as having none: it is below the count too, and the stage lookups would read before the
    // start of the list.
    return !StageRequirements || groupId < 0 || groupId >= static_cast<int>(StageRequirements->size());
}

int ChallengeRequirements::GetRequiredMultiplier(int groupId) const {
    // With three stages, group 2 reads its own collection, while groups 0 and 3 read the access. A
    // stage that has a collection without a base multiplier gives 0; it does not fall back to the
    // access.
    if (groupId != 0 && !HasNoRequirementsForGroup(groupId) && (*StageRequirements)[groupId]) {
        return BaseMultiplierOf((*StageRequirements)[groupId]);
    }
    return BaseMultiplierOf(Access);
}

bool ChallengeRequirements::HasAccessToStage(int groupId) const {
    // A group outside the list is open, not locked: with two stages, group 5 passes. The test also
    // keeps the index below within the list.
    if (HasNoRequirementsForGroup(groupId)) return true;
    return RequirementsFactory::Validate((*StageRequirements)[groupId], true);
}

Shared<RequirementSelectedItem> ChallengeRequirements::CharacterRequirement() const {
    // Null covers both a challenge with no participation collection and one whose collection asks
    // for no character, so callers need a single check.
    return Participation ? Participation->Get<RequirementSelectedCharacter>() : nullptr;
}

Shared<RequirementSelectedItem> ChallengeRequirements::BoardRequirement() const {
    return Participation ? Participation->Get<RequirementSelectedHoverboard>() : nullptr;
}

std::optional<std::vector<std::string>> ChallengeRequirements::GetRequiredCharacters() const {
    const Shared<RequirementSelectedItem> requirement = CharacterRequirement();
    return requirement ? std::optional(requirement->Target()) : std::nullopt;
}

std::optional<std::vector<std::string>> ChallengeRequirements::GetRequiredHoverboards() const {
    const Shared<RequirementSelectedItem> requirement = BoardRequirement();
    return requirement ? std::optional(requirement->Target()) : std::nullopt;
}

bool ChallengeRequirements::HasRequiredCharacters() const {
    const auto ids = GetRequiredCharacters();
    // A requirement with an empty list counts as none here, although GetRequiredCharacters still
    // returns that empty list rather than no value.
    return ids && !ids->empty();
}

bool ChallengeRequirements::HasRequiredHoverboards() const {
    const auto ids = GetRequiredHoverboards();
    return ids && !ids->empty();
}

// The reward's kind picks the requirement and the id together, so a board's id is never looked up
// among the characters.
bool ChallengeRequirements::IsItemRequired(const RewardItemData& item) const {
    if (!Participation) return false;
    Shared<RequirementSelectedItem> requirement;
    std::string id;
    if (item.IsCharacter()) {
        requirement = CharacterRequirement();
        id = item.GetCharacterOutfitId().ItemId();
    } else if (item.IsBoard()) {
        requirement = BoardRequirement();
        id = item.GetBoardUpgradeId().ItemId();
    } else {
        return false;
    }
    return requirement && requirement->Compare(id);
}

int ChallengeRequirements::GetCharactersCooldownTime(std::string_view itemId) const {
    const Shared<RequirementSelectedItem> requirement = CharacterRequirement();
    return requirement ? requirement->GetItemCooldown(itemId) : -1;
}

int ChallengeRequirements::GetBoardCooldownTime(std::string_view itemId) const {
    const Shared<RequirementSelectedItem> requirement = BoardRequirement();
    return requirement ? requirement->GetItemCooldown(itemId) : -1;
}

bool ChallengeRequirements::IsTryableCharacter(std::string_view itemId) const {
    const Shared<RequirementSelectedItem> requirement = CharacterRequirement();
    return requirement && requirement->IsTryable(itemId);
}

bool ChallengeRequirements::IsTryableBoard(std::string_view itemId) const {
    const Shared<RequirementSelectedItem> requirement = BoardRequirement();
    return requirement && requirement->IsTryable(itemId);
}

std::optional<Currency> ChallengeRequirements::GetCharacterSkipCost(std::string_view itemId, DateTime now,
                                                                    bool alternativeCost) {
    return GetSkipCost(CharacterRequirement(), itemId, now, alternativeCost);
}

std::optional<Currency> ChallengeRequirements::GetBoardSkipCost(std::string_view itemId, DateTime now,
                                                                bool alternativeCost) {
    return GetSkipCost(BoardRequirement(), itemId, now, alternativeCost);
}

// Finds a base price first, either the item's alternative cost or its current price in keys, and
// then converts it by the time left on the cooldown. The alternative path touches neither the
// price indexes nor the daily reset.
std::optional<Currency> ChallengeRequirements::GetSkipCost(const Shared<RequirementSelectedItem>& requirement,
                                                           std::string_view itemId, DateTime now,
                                                           bool alternativeCost) {
    if (!requirement) return std::nullopt;
    std::optional<Currency> price;
    if (alternativeCost) {
        const ChallengeRequirementMetaItem* item = requirement->GetMetaItem(itemId);
        // Only the first alternative price is offered; further ones in the list are ignored.
        if (item && !item->AlternativeSkipCost.empty()) price = item->AlternativeSkipCost.front();
        // A typeless zero that names no ad is no price: it would offer the skip for nothing.
        if (!price || (price->CurrencyType == CurrencyType::None && price->AdPlacement.empty())) return std::nullopt;
    } else {
        const std::optional<std::vector<int>> keys = requirement->GetItemSkipCost(itemId);
        if (!keys || keys->empty()) return std::nullopt;
        const int count = static_cast<int>(keys->size());
        // Prices go back to the first on a new day. Whole dates count: by the day of the year alone, a reset stored
        // on the last day of a year would hold off every reset until that day came round again, so a player would pay
        // the day's top price for a year. Every item's index goes back, not only this one's: the reset date is
        // shared, so an item asked later the same day would find the day already begun and keep yesterday's price.
        if (LastCooldownCostReset.ToUniversalTime().Date() < now.ToUniversalTime().Date()) {
            LastCooldownCostReset = UtcNow();
            if (CooldownItems) {
                for (const auto& [id, entry] : *CooldownItems) {
                    if (entry) entry->CurrentSkipCooldownCostIndex = 0;
                }
            }
            price = Currency(CurrencyType::Keys, keys->front());
        }
        Shared<CooldownItem> entry;
        // With prices of 5, 10 and 20 keys, index 1 gives 10, and a negative index gives 5. An
        // index of 3 or more lies past the list and gives no price.
        if (GetCooldownItem(itemId, entry) && entry->IsActive(UtcNow()) &&
            entry->CurrentSkipCooldownCostIndex < count) {
            price = Currency(CurrencyType::Keys, (*keys)[std::max(0, entry->CurrentSkipCooldownCostIndex)]);
        }
        if (!price) return std::nullopt;
    }
    const DateTime end = GetCoolDownEndTime(itemId, UtcNow());
    const Shared<ChallengeDataCollection>& data = GameDataManager::Instance().Challenges();
    const Shared<CurrencyConversionData> conversion =
        data && data->Common ? data->Common->SkipCooldownConfiguration : nullptr;
    // An ad has no amount to scale, so its price goes back as it is. Without a conversion in the
    // common data the listed price stands too.
    if (!conversion || price->IsAdCost()) return price;
    const auto secondsLeft = static_cast<float>((end - UtcNow()).TotalSeconds());
    // The listed amount is only the base: the conversion works on it together with the seconds
    // left, so the same item's price can differ from one moment to the next. The currency type is
    // kept.
    return Currency(price->CurrencyType, conversion->Convert(static_cast<float>(price->Value), secondsLeft));
}

// Finds the entry whether or not its cooldown is over, unlike the overload that takes a time. A
// null stored under the id counts as absent, and `entry` is left untouched when the answer is
// false.
bool ChallengeRequirements::GetCooldownItem(std::string_view itemId, Shared<CooldownItem>& entry) const {
    if (!CooldownItems) return false;
    const Shared<CooldownItem>* found = CooldownItems->Find(std::string(itemId));
    if (!found || !*found) return false;
    entry = *found;
    return true;
}

bool ChallengeRequirements::IsInCooldown(std::string_view itemId, DateTime clientTime) const {
    Shared<CooldownItem> entry;
    return GetCooldownItem(itemId, entry) && entry->IsActive(clientTime);
}

Shared<CooldownItem> ChallengeRequirements::GetCooldownItem(std::string_view itemId, DateTime clientTime) const {
    Shared<CooldownItem> entry;
    return GetCooldownItem(itemId, entry) && entry->IsActive(clientTime) ? entry : nullptr;
}

DateTime ChallengeRequirements::GetCoolDownEndTime(std::string_view itemId, DateTime clientTime) const {
    const Shared<CooldownItem> entry = GetCooldownItem(itemId, clientTime);
    return entry ? entry->EndTime() : VovezurTime::MinValueUTC;
}

// The index is stored unchecked and may be set on an entry whose cooldown is over. GetSkipCost
// copes with values outside the price list.
bool ChallengeRequirements::SetCooldownCostIndex(std::string_view itemId, int index) {
    Shared<CooldownItem> entry;
    if (!GetCooldownItem(itemId, entry)) return false;
    entry->CurrentSkipCooldownCostIndex = index;
    return true;
}

void ChallengeRequirements::SetCharacterCooldownItem(std::string_view itemId, DateTime start) {
    SetCooldownItem(CharacterRequirement(), itemId, start);
}

void ChallengeRequirements::SetBoardCooldownItem(std::string_view itemId, DateTime start) {
    SetCooldownItem(BoardRequirement(), itemId, start);
}

void ChallengeRequirements::SetCooldownItem(const Shared<RequirementSelectedItem>& requirement, std::string_view itemId,
                                            DateTime start) {
    if (!requirement) return;
    if (!CooldownItems) CooldownItems.emplace();
    Shared<CooldownItem> entry;
    // An item used before keeps its entry, and with it the cooldown length and the price index;
    // only the start moves. Making a new entry each time would put the skip price back to the
    // first after every use.
    if (!GetCooldownItem(itemId, entry)) {
        entry = MakeShared<CooldownItem>();
        entry->CooldownTime = requirement->GetItemCooldown(itemId);
        // The key is the item id alone, with nothing to tell characters from boards, so the two
        // kinds must not share an id.
        CooldownItems->Set(std::string(itemId), entry);
    }
    entry->LastUsedDateTime = start;
}

bool ChallengeRequirements::ResetCharacterCooldownItem(std::string_view itemId) {
    return ResetCooldownItem(CharacterRequirement(), itemId);
}

bool ChallengeRequirements::ResetBoardCooldownItem(std::string_view itemId) {
    return ResetCooldownItem(BoardRequirement(), itemId);
}

bool ChallengeRequirements::ResetCooldownItem(const Shared<RequirementSelectedItem>& requirement,
                                              std::string_view itemId) {
    Shared<CooldownItem> entry;
    if (!GetCooldownItem(itemId, entry)) return false;
    // A copy by value, because `entry` points at the stored object and is changed in place; the
    // result compares the two.
    const CooldownItem before = *entry;
    // With the earliest date as its start, the end falls far in the past and IsActive turns false
    // at once.
    entry->LastUsedDateTime = VovezurTime::MinValueUTC;
    std::optional<std::vector<int>> keys = requirement ? requirement->GetItemSkipCost(itemId) : std::nullopt;
    const int count = keys ? static_cast<int>(keys->size()) : 0;
    // With three prices, index 0 moves to 1, 1 to 2, and 2 stays at 2. An index of exactly 3 is
    // left alone, while a larger one such as 7 is brought back to 2. Without key prices the index
    // does not move.
    if (entry->CurrentSkipCooldownCostIndex != count && count > 0) {
        entry->CurrentSkipCooldownCostIndex = std::clamp(entry->CurrentSkipCooldownCostIndex + 1, 0, count - 1);
    }
    // The ended cooldown must be saved even when the price stays where it is, or a restart brings it back.
    return before.LastUsedDateTime != entry->LastUsedDateTime ||
           before.CurrentSkipCooldownCostIndex != entry->CurrentSkipCooldownCostIndex;
}

}  // namespace Brantel::Vovezur
