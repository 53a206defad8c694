#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/requirements/requirement_array_instance.h"
#include "meta/shop/wallet/currency.h"

namespace Brantel {
class JsonDict;
}

namespace Brantel::Vovezur {

/// The terms on which a challenge lends one of the items that it asks for.
struct ChallengeRequirementMetaItem {
    /// Its place among the meta items.
    int Index = 0;
    std::string ID;
    int LimitRuns = 0;
    bool Tryable = false;
    int Cooldown = 0;
    std::vector<int> SkipCostKeys;
    std::vector<Currency> AlternativeSkipCost;
};

/// Asks that the selected item be one of a list. The record's meta may hold "items" with the terms of each.
class RequirementSelectedItem : public RequirementStringArrayInstance {
public:
    static constexpr std::string_view MetaDataItems = "items";
    static constexpr std::string_view MetaItemFieldId = "id";
    static constexpr std::string_view MetaItemFieldLimitRuns = "limitRuns";
    static constexpr std::string_view MetaItemFieldTryable = "tryable";
    static constexpr std::string_view MetaItemFieldCooldown = "cooldown";
    static constexpr std::string_view MetaItemFieldSkipCostKeys = "skipCostKeys";
    static constexpr std::string_view MetaItemFieldAlternativeSkipCost = "alternativeSkipCost";

    explicit RequirementSelectedItem(const RequirementData& record);

    /// The record's meta, or null.
    Shared<JsonDict> Meta;

    /// Read from the meta afresh at each call.
    std::vector<ChallengeRequirementMetaItem> GetMetaItems() const;
    /// Null for an item without terms, for which the others give nothing, 0 or false. These read the meta once.
    const ChallengeRequirementMetaItem* GetMetaItem(std::string_view itemId) const;
    int GetItemCooldown(std::string_view itemId) const;
    bool IsTryable(std::string_view itemId) const;
    std::optional<std::vector<int>> GetItemSkipCost(std::string_view itemId) const;
    Currency GetItemAlternativeSkipCost(std::string_view itemId) const;

    /// Its place in the list of ids, ignoring case, or -1.
    int GetRequiredItemIndex(std::string_view itemId) const;

private:
    /// Empty without meta or without its "items".
    std::vector<ChallengeRequirementMetaItem> ParseMeta() const;
    const std::vector<ChallengeRequirementMetaItem>& MetaItems() const;

    /// Absent until read.
    mutable std::optional<std::vector<ChallengeRequirementMetaItem>> _metaItems;
};

class RequirementSelectedCharacter final : public RequirementSelectedItem {
public:
    using RequirementSelectedItem::RequirementSelectedItem;
    bool Validate() const override;
};

class RequirementSelectedHoverboard final : public RequirementSelectedItem {
public:
    using RequirementSelectedItem::RequirementSelectedItem;
    bool Validate() const override;
};

}  // namespace Brantel::Vovezur
