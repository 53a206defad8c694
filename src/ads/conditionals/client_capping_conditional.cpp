/*
 * Answers whether client-side rules cap a placement, asking first the rule stored under its name
 * and then those of its ad unit. Nothing is cached, so each query puts the question to the rules
 * again. The descriptions at the end register the fields that hold them.
 */
#include "ads/conditionals/client_capping_conditional.h"

#include "platform/base/describe.h"
#include "platform/base/type.h"

namespace Brantel::Ads {
namespace {

// One capping rule is enough, and the rules after it are not asked. Null slots are skipped, and an
// empty list caps nothing.
bool AnyCaps(const std::vector<Shared<ClientCappingConditional>>& rules) {
    for (const Shared<ClientCappingConditional>& rule : rules) {
        if (rule && rule->IsPlacementCapped()) return true;
    }
    return false;
}

}  // namespace

// The first entry with the name decides, even when its slot is empty: with "A" listed first with
// null and then with a rule, the result is null.
Shared<ClientCappingConditional> ClientCappingConditionalList::ConditionalForPlacement(
    std::string_view placement) const {
    for (const PlacementConditionalEntry& entry : _placementConditionals) {
        if (entry.PlacementName() == placement) return entry.Conditional();
    }
    return nullptr;
}

// An entry whose slot is empty counts as no entry.
bool ClientCappingConditionalList::ContainsEntryForPlacement(std::string_view placementName) const {
    return ConditionalForPlacement(placementName) != nullptr;
}

bool ClientCappingConditionalList::IsPlacementCapped(AdUnit adUnit, std::string_view placementName) const {
    // A placement's own rule can cap it but not release it from its unit's rules.
    if (const Shared<ClientCappingConditional> own = ConditionalForPlacement(placementName);
        own && own->IsPlacementCapped()) {
        return true;
    }
    switch (adUnit) {
        case AdUnit::Interstitial:
            return AnyCaps(_interstitialConditionals);
        case AdUnit::RewardedAd:
            return AnyCaps(_rewardedAdConditionals);
    }
    return false;
}

bool ClientCappingConditionalList::ContainsEntryForAdUnit(AdUnit unit, std::string_view conditionalTypeName) const {
    const std::vector<Shared<ClientCappingConditional>>* rules = nullptr;
    if (unit == AdUnit::RewardedAd) rules = &_rewardedAdConditionals;
    if (unit == AdUnit::Interstitial) rules = &_interstitialConditionals;
    if (rules == nullptr) return false;
    for (const Shared<ClientCappingConditional>& rule : *rules) {
        if (!rule) continue;
        // `typeid` on a reference to a polymorphic class gives the concrete rule's type, not the
        // base's. A rule whose type is not found in the lookup below never matches.
        const ClientCappingConditional& held = *rule;
        const TypeInfo* type = FindType(typeid(held));
        if (type != nullptr && type->FullName() == conditionalTypeName) return true;
    }
    return false;
}

DESCRIBE(ClientCappingConditional) {}

DESCRIBE(PlacementConditionalEntry) {
    FIELD(_placementName);
    FIELD(_conditional);
}

DESCRIBE(ClientCappingConditionalList) {
    FIELD(_placementConditionals);
    FIELD(_rewardedAdConditionals);
    FIELD(_interstitialConditionals);
}

DESCRIBE_ENUM(ClientCappingConditionalList::AdUnit, RewardedAd, Interstitial);

}  // namespace Brantel::Ads
