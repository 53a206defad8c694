/*
 * Declares the fields of the rewarded popup records with their validation rules, and computes what
 * the records answer at run time. The collection gathers the popups that are present into one list
 * on first use, and the search by id walks that list. Loot boxes and loot tables are held as ids
 * and looked up through `KeyReference` when asked for.
 */
#include "ads/placements/rewarded_popup_data.h"

#include <algorithm>

#include "backend/gamedata/key_reference.h"
#include "backend/gamedata/typed_key_references.h"
#include "core/gamedata/game_data_section.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {
namespace {

const GameDataSection<RewardedPopupDataCollection> kRewardedPopupsSection;

}  // namespace

DESCRIBE(RewardedPopupData) {
    FIELD(ID, kRequired);
    FIELD(ViewId);
    FIELD(AdPlacementID);
}

DESCRIBE(OfflineEarningsRewardedPopupData) {
    FIELD(CoinCooldownHours, MinimumValueAttribute(1));
    FIELD(CoinsPerCooldown);
    FIELD(MaxEarnings);
    // A multiplier of 1 would leave the coins as they were, so 2 is the least accepted.
    FIELD(Multiplier, MinimumValueAttribute(2));
}

DESCRIBE(SurpriseGiftRewardedPopupData) {
    FIELD(LootBoxDataId, kRequired, TypedKeyReferenceAttribute(TypeOf<Vovezur::LootBoxData>()));
}

DESCRIBE(TimedRichesRewardedPopupData) {
    FIELD(Countdown);
    FIELD(LootTableFirstRewardId, kRequired, TypedKeyReferenceAttribute(TypeOf<LootTableData>()));
    FIELD(LootTableSecondRewardId, kRequired, TypedKeyReferenceAttribute(TypeOf<LootTableData>()));
}

DESCRIBE(AdTokenMultiplierPopupData) {
    FIELD(Reward);
}

DESCRIBE(HurdleMultiplierPopupData) {}

DESCRIBE(RewardedPopupDataCollection) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(TimedRichesPopup);
    FIELD(OfflineEarningsPopup);
    FIELD(SurpriseGiftPopup);
    FIELD(AdTokenMultiplierPopup);
    FIELD(HurdleMultiplierPopup);
}

int OfflineEarningsRewardedPopupData::GetCoinsEarned(int hoursSinceLast) const {
    // A cooldown of 0 would divide by zero; no cooldown earns nothing rather than everything at once.
    if (CoinCooldownHours <= 0) return 0;
    // Integer division counts whole cooldowns only: with 4 hours, 50 coins and a maximum of 500,
    // 11 hours give 2 * 50 = 100, and 48 hours give 600, cut to 500. Negative hours can give a
    // negative amount, which the offline earnings requirement refuses by asking for more than 0.
    return std::min(MaxEarnings, CoinsPerCooldown * (hoursSinceLast / CoinCooldownHours));
}

Shared<Vovezur::LootBoxData> SurpriseGiftRewardedPopupData::LootBoxData() const {
    return KeyReference<Vovezur::LootBoxData>::Get(LootBoxDataId);
}

Shared<LootTableData> TimedRichesRewardedPopupData::LootTableFirstReward() const {
    return KeyReference<LootTableData>::Get(LootTableFirstRewardId);
}

Shared<LootTableData> TimedRichesRewardedPopupData::LootTableSecondReward() const {
    return KeyReference<LootTableData>::Get(LootTableSecondRewardId);
}

const std::vector<Shared<RewardedPopupData>>& RewardedPopupDataCollection::GetAllPopups() {
    // Built once, so a popup field assigned after the first call does not reach the list. The flag
    // marks it as built even when no popup is present and the list stays empty.
    if (!_allPopupsBuilt) {
        _allPopupsBuilt = true;
        for (const Shared<RewardedPopupData>& popup :
             {TimedRichesPopup.As<RewardedPopupData>(), OfflineEarningsPopup.As<RewardedPopupData>(),
              SurpriseGiftPopup.As<RewardedPopupData>(), AdTokenMultiplierPopup.As<RewardedPopupData>()}) {
            // Absent popups are left out here, which lets `GetRewardedPopupData` read `ID` without
            // a null test.
            if (popup) _allPopups.push_back(popup);
        }
    }
    return _allPopups;
}

Shared<RewardedPopupData> RewardedPopupDataCollection::GetRewardedPopupData(std::string_view id) {
    for (const Shared<RewardedPopupData>& popup : GetAllPopups()) {
        // The first in list order wins if two popups share an id.
        if (popup->ID == id) return popup;
    }
    return nullptr;
}

}  // namespace Brantel::Vovezur
