/*
 * Tests whether the player's selected character or board is in a challenge's list, and answers
 * questions about the terms on which a listed item is lent. The lookups by item id go through one
 * cached parse of the record's meta, read at the first question. Validation ignores the meta and
 * compares the live profile with the list inherited from the base. A third requirement, about
 * upgrade modifiers, lives only in this file.
 */
#include "meta/inventory/inventory_requirements.h"

#include <algorithm>

#include "app/app_managers.h"
#include "json/json_dom.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "platform/base/text.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {

namespace {

// A current profile must exist: the pointer is dereferenced unchecked.
const ProfileModel& Profile() {
    return *AppManagers::Profiles().Current();
}

ChallengeRequirementMetaItem ParseMetaItem(const JsonDict& json, int index) {
    ChallengeRequirementMetaItem item;
    item.Index = index;
    using Self = RequirementSelectedItem;
    item.ID = json.GetString(Self::MetaItemFieldId);
    item.LimitRuns = json.GetInt(Self::MetaItemFieldLimitRuns);
    item.Tryable = json.GetBool(Self::MetaItemFieldTryable);
    item.Cooldown = json.GetInt(Self::MetaItemFieldCooldown);
    if (const Shared<JsonList> keys = json.GetList(Self::MetaItemFieldSkipCostKeys)) {
        for (int i = 0; i < keys->Count(); ++i) {
            item.SkipCostKeys.push_back(keys->GetInt(i));
        }
    }
    // A price that Currency::Parse can't read is dropped, so this list can be shorter than the one
    // in the data.
    if (const Shared<JsonList> prices = json.GetList(Self::MetaItemFieldAlternativeSkipCost)) {
        for (const JsonValue& value : *prices) {
            if (const std::optional<Currency> price = Currency::Parse(value.AsDict())) {
                item.AlternativeSkipCost.push_back(*price);
            }
        }
    }
    return item;
}

class RequirementModifierNotActive final : public RequirementWithValueInstance {
public:
    using RequirementWithValueInstance::RequirementWithValueInstance;
    // Inverted on purpose: it holds only while the profile has no modifier for the value.
    bool Validate() const override { return !Profile().Upgrades->HasModifierFor(Value()); }
};

// Each constant ties a requirement type to its class. Nothing here reads them, so their
// construction does the work.
const RequirementKind<RequirementSelectedHoverboard> kSelectedHoverboard(RequirementType::SelectedHoverboard);
const RequirementKind<RequirementSelectedCharacter> kSelectedCharacter(RequirementType::SelectedCharacter);
const RequirementKind<RequirementModifierNotActive> kModifierNotActive(RequirementType::ModifierNotActive);

}  // namespace

RequirementSelectedItem::RequirementSelectedItem(const RequirementData& record)
    : RequirementStringArrayInstance(record), Meta(record.Meta) {}

// Index is the place in the JSON list, not in the result: if the second of three entries is no
// dictionary, the two items returned carry 0 and 2.
std::vector<ChallengeRequirementMetaItem> RequirementSelectedItem::ParseMeta() const {
    std::vector<ChallengeRequirementMetaItem> parsed;
    const Shared<JsonList> items = Meta ? Meta->GetList(MetaDataItems) : nullptr;
    if (!items) return parsed;
    for (int index = 0; index < items->Count(); ++index) {
        if (const Shared<JsonDict> json = items->GetDict(index)) parsed.push_back(ParseMetaItem(*json, index));
    }
    return parsed;
}

std::vector<ChallengeRequirementMetaItem> RequirementSelectedItem::GetMetaItems() const {
    return ParseMeta();
}

// An empty result is kept too, so a record without terms is also parsed once. A Meta replaced
// after the first call shows in GetMetaItems but not here.
const std::vector<ChallengeRequirementMetaItem>& RequirementSelectedItem::MetaItems() const {
    if (!_metaItems) _metaItems = ParseMeta();
    return *_metaItems;
}

// The id must match exactly, case included. The pointer leads into the cached list, so it must not
// outlive this requirement.
const ChallengeRequirementMetaItem* RequirementSelectedItem::GetMetaItem(std::string_view itemId) const {
    // Reads the meta once too, where the others' lookup finds nothing before they have read it: a skip priced only by
    // its alternative cost, asked for first, would otherwise be refused as having no price.
    const std::vector<ChallengeRequirementMetaItem>& items = MetaItems();
    const auto found = std::ranges::find(items, itemId, &ChallengeRequirementMetaItem::ID);
    return found != items.end() ? &*found : nullptr;
}

int RequirementSelectedItem::GetItemCooldown(std::string_view itemId) const {
    const ChallengeRequirementMetaItem* item = GetMetaItem(itemId);
    return item != nullptr ? item->Cooldown : 0;
}

bool RequirementSelectedItem::IsTryable(std::string_view itemId) const {
    const ChallengeRequirementMetaItem* item = GetMetaItem(itemId);
    return item != nullptr && item->Tryable;
}

// No value means that the item has no terms; an empty list means that it has terms but no key
// costs.
std::optional<std::vector<int>> RequirementSelectedItem::GetItemSkipCost(std::string_view itemId) const {
    const ChallengeRequirementMetaItem* item = GetMetaItem(itemId);
    return item != nullptr ? std::optional(item->SkipCostKeys) : std::nullopt;
}

// Only the first readable price counts; a default Currency stands for none.
Currency RequirementSelectedItem::GetItemAlternativeSkipCost(std::string_view itemId) const {
    const ChallengeRequirementMetaItem* item = GetMetaItem(itemId);
    return item != nullptr && !item->AlternativeSkipCost.empty() ? item->AlternativeSkipCost.front() : Currency();
}

// With the ids "a" and "b", asking for "B" gives 1.
int RequirementSelectedItem::GetRequiredItemIndex(std::string_view itemId) const {
    const std::vector<std::string>& ids = Target();
    const auto found = std::ranges::find_if(ids, [&](const auto& id) { return Strings::EqualsIgnoreCase(id, itemId); });
    return found != ids.end() ? static_cast<int>(found - ids.begin()) : -1;
}

bool RequirementSelectedCharacter::Validate() const {
    return Compare(Profile().Characters->SelectedCharacter.Character);
}

bool RequirementSelectedHoverboard::Validate() const {
    return Compare(Profile().Boards->SelectedBoard);
}

}  // namespace Brantel::Vovezur
