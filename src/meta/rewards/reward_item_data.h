#pragma once

#include <string>
#include <vector>

#include "meta/inventory/item_identifiers.h"
#include "meta/rewards/reward_origin.h"
#include "meta/rewards/reward_type.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// Text keys that replace the usual ones for the rewards of one id.
struct RewardDescription {
    const std::string& JsonKey() const { return ID; }

    std::string ID;
    std::string NameText;
    std::string TooltipHeaderText;
    std::string TooltipBodyText;
};

/// Something that the player is given. Those of the game data are shared: `Clone` one before changing it.
struct RewardItemData {
    static Shared<RewardItemData> Create(RewardType type, std::string id, int value = 1);
    static Shared<RewardItemData> FromCurrency(CurrencyType type, int value);
    static Shared<RewardItemData> FromCharacterOutfitIdentifier(const CharacterOutfitIdentifier& identifier);

    bool IsConsumable() const;
    bool IsCurrency() const { return Type == RewardType::Currency; }
    bool IsCharacter() const { return Type == RewardType::Character; }
    bool IsBoard() const { return Type == RewardType::Hoverboard; }
    bool IsSeasonal() const;
    bool HasFlyingFeedback() const { return IsCurrency() || Type == RewardType::SeasonHuntToken; }

    /// `None` for any other kind of reward.
    CurrencyType GetCurrencyType() const;
    CharacterOutfitIdentifier GetCharacterOutfitId() const { return CharacterOutfitIdentifier::FromID(ID); }
    BoardUpgradeIdentifier GetBoardUpgradeId() const { return BoardUpgradeIdentifier::FromID(ID); }
    /// Null for most rewards.
    Shared<RewardDescription> Description() const;

    /// The copy is unclaimed, and has no origin.
    Shared<RewardItemData> Clone() const;
    /// Compares type, id, value and multiplier.
    bool operator==(const RewardItemData& other) const;
    /// Also compares `Claimed`.
    bool Equals(const RewardItemData& other) const { return *this == other && Claimed == other.Claimed; }
    /// The same amount of the same thing, however its id is spelled.
    bool MatchesContent(const RewardItemData& other) const;
    std::string ToString() const;

    RewardType Type = RewardType::Default;
    std::string ID;
    int Value = 1;
    /// What an ad may multiply it by. A grant does not apply it.
    int Multiplier = 0;
    bool Claimed = false;
    /// How a queued loot box was won. Not stored.
    DetailedRewardOrigin LootBoxOriginalOrigin;
    /// For what a box held: the id of the table it was drawn from, which a reward override may have put in the box's
    /// place. Not stored.
    std::string RolledLootTableId;
};

using RewardList = std::vector<Shared<RewardItemData>>;

namespace RewardHelper {

/// The key of a character's or a board's picture; empty for other rewards.
std::string GetPreviewFileName(const RewardItemData& reward, bool loadLowRes);

}  // namespace RewardHelper

}  // namespace Brantel::Vovezur
