/*
 * Describes reward items and their texts for JSON, and builds, copies, classifies and compares the
 * items. The factory functions and `Clone` go through `Create`, so a new item starts with the
 * field defaults for whatever `Create` does not set. What `ID` means depends on `Type`, so the
 * currency, character and board helpers check the type before they parse the id.
 */
#include "meta/rewards/reward_item_data.h"

#include "backend/gamedata/game_data_validators.h"
#include "backend/gamedata/key_reference.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/required_attribute.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

// The `type` field of a reward is stored by name, so renaming an entry changes the data format.
DESCRIBE_ENUM(RewardType, Default, LootBox, Currency, Character, Trophy, Hoverboard, City, Upgrade, Powerup,
              SeasonHuntToken, ScoreMultiplier, Collection, EventItem);

DESCRIBE(RewardDescription) {
    FIELD(ID, "id", kJsonKey, kForceSerialize);
    FIELD(NameText, "nameText");
    FIELD(TooltipHeaderText, "tooltipHeaderText");
    FIELD(TooltipBodyText, "tooltipBodyText");
}

DESCRIBE(RewardItemData) {
    FIELD(Type, "type", kEnumAsString, kRequired, kForceSerialize);
    FIELD(ID, "id", RewardIDValidator());
    FIELD(Value, "value", kForceSerialize, MinimumValueAttribute(1));
    FIELD(Multiplier, "multiplier", MinimumValueAttribute(0));
    FIELD(Claimed, "claimed");
}

Shared<RewardItemData> RewardItemData::Create(RewardType type, std::string id, int value) {
    const auto reward = MakeShared<RewardItemData>();
    reward->Type = type;
    reward->ID = std::move(id);
    reward->Value = value;
    return reward;
}

// The currency travels as its name in `ID`; `GetCurrencyType` turns it back. `Coins` and 50 give a
// reward that prints as "Coins - Currency - 50".
Shared<RewardItemData> RewardItemData::FromCurrency(CurrencyType type, int value) {
    return Create(RewardType::Currency, EnumName(type), value);
}

Shared<RewardItemData> RewardItemData::FromCharacterOutfitIdentifier(const CharacterOutfitIdentifier& identifier) {
    return Create(RewardType::Character, identifier.ToString());
}

bool RewardItemData::IsConsumable() const {
    switch (Type) {
        case RewardType::LootBox:
        case RewardType::Currency:
        case RewardType::Trophy:
        case RewardType::Upgrade:
        case RewardType::SeasonHuntToken:
        case RewardType::ScoreMultiplier:
            return true;
        default:
            return false;
    }
}

bool RewardItemData::IsSeasonal() const {
    // For a reward that is no currency, `GetCurrencyType` gives `None`, so the second test fails
    // without the id being parsed.
    return Type == RewardType::SeasonHuntToken || GetCurrencyType() == CurrencyType::EventCoins;
}

CurrencyType RewardItemData::GetCurrencyType() const {
    return IsCurrency() && !ID.empty() ? Currency::ToCurrency(ID) : CurrencyType::None;
}

Shared<RewardDescription> RewardItemData::Description() const {
    return KeyReference<RewardDescription>::Get(ID);
}

// `RolledLootTableId` is not carried over either. A new field that belongs to the content has to
// be added here and in `operator==`.
Shared<RewardItemData> RewardItemData::Clone() const {
    const Shared<RewardItemData> clone = Create(Type, ID, Value);
    clone->Multiplier = Multiplier;
    return clone;
}

bool RewardItemData::operator==(const RewardItemData& other) const {
    return Type == other.Type && ID == other.ID && Value == other.Value && Multiplier == other.Multiplier;
}

// `Multiplier` is ignored here, unlike in `operator==`. Board and character ids are compared after
// parsing, so two spellings that parse to the same identifier match.
bool RewardItemData::MatchesContent(const RewardItemData& other) const {
    if (Type != other.Type || Value != other.Value) return false;
    if (IsBoard()) return GetBoardUpgradeId() == other.GetBoardUpgradeId();
    if (IsCharacter()) return GetCharacterOutfitId() == other.GetCharacterOutfitId();
    return ID == other.ID;
}

std::string RewardItemData::ToString() const {
    return Format("{0} - {1} - {2}", ID, EnumName(Type), Value);
}

std::string RewardHelper::GetPreviewFileName(const RewardItemData& reward, bool loadLowRes) {
    if (!reward.IsCharacter() && !reward.IsBoard()) return {};
    const ItemSkinIdentifier item = ItemSkinIdentifier::FromId(reward.ID);
    // An id without a skin part uses the default outfit's name, for boards too. Item "Surf" with
    // skin "Gold" gives "surf_gold_preview_small" when `loadLowRes` is set.
    const std::string skin = item.SkinId().empty() ? CharacterOutfitIdentifier::DefaultCharacterOutfit : item.SkinId();
    return Strings::ToLower(Format("{0}_{1}_{2}", item.ItemId(), skin, loadLowRes ? "preview_small" : "preview_big"));
}

}  // namespace Brantel::Vovezur
