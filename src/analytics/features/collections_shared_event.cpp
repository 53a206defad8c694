/*
 * Builds analytics events for three things: a collection's upgrades, single items of a collection,
 * and the collection meter. Upgrade and item events share one class and differ in what fills the
 * feature and sub ids; the meter has its own class with fixed ids. The factories add the run
 * number and a CollectionPoints requirement, but just the meter passes real point values. They
 * return the event to the caller without sending it.
 */
#include "analytics/features/collections_shared_event.h"

#include <fmt/core.h>

#include "analytics/analytics_values.h"
#include "analytics/features/shared_feature_base_event.h"
#include "meta/collections/collection_model.h"
#include "meta/progress/missions/missions_model.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {

void CollectionsSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    ConfigureFeatureValidator(validator);
}

// Reports an upgrade as a tier, with upgradeIndex as the tier and upgradeCount as the number of
// tiers. Both come from the caller and are passed on unchecked, so they must describe the same
// collection.
std::unique_ptr<CollectionsSharedEvent> CollectionsSharedEvent::AsClaim(const CollectionInstanceData& collection,
                                                                        int32_t upgradeIndex, int32_t upgradeCount,
                                                                        int32_t runNumber) {
    auto event = Make<CollectionsSharedEvent>(NameClaimed);
    // The requirement block names the type but carries zero for both the reached and the required
    // value, so these zeros say nothing about the player's points.
    event->WithDefaultParameters(FeatureName, collection.Id, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithClaimInfo(SharedFeatureClaimType::Default, upgradeCount, upgradeIndex, SharedFeaturePlacementType::Default)
        .WithRequirements(SharedFeatureRequirementType::CollectionPoints, 0, 0);
    return event;
}

// Mirrors AsClaim with the unlock block in place of the claim block, so it has no claim type. Keep
// the ids and argument order alike in both, so that an unlock can be matched with its claim.
std::unique_ptr<CollectionsSharedEvent> CollectionsSharedEvent::AsUnlocked(const CollectionInstanceData& collection,
                                                                           int32_t upgradeIndex, int32_t upgradeCount,
                                                                           int32_t runNumber) {
    auto event = Make<CollectionsSharedEvent>(NameUnlocked);
    event->WithDefaultParameters(FeatureName, collection.Id, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithUnlockInfo(upgradeCount, upgradeIndex, SharedFeaturePlacementType::Default)
        .WithRequirements(SharedFeatureRequirementType::CollectionPoints, 0, 0);
    return event;
}

// Shifts the ids by one level: the collection id takes the feature slot that FeatureName fills for
// upgrades, and the item id becomes the sub id. No claim block is added, so neither claim type nor
// tiers are set here.
std::unique_ptr<CollectionsSharedEvent> CollectionsSharedEvent::AsItemClaim(const std::string& collectionId,
                                                                            const CollectionItemInstance& item,
                                                                            int32_t runNumber) {
    auto event = Make<CollectionsSharedEvent>(NameClaimed);
    event->WithDefaultParameters(collectionId, item.Id, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithRequirements(SharedFeatureRequirementType::CollectionPoints, 0, 0);
    return event;
}

// Uses the same id layout as AsItemClaim but takes the outfit id as a plain string. It must equal
// the item's Id for the unlock and the claim to carry the same sub id.
std::unique_ptr<CollectionsSharedEvent> CollectionsSharedEvent::AsItemUnlocked(const std::string& collectionId,
                                                                               const std::string& outfitId,
                                                                               int32_t runNumber) {
    auto event = Make<CollectionsSharedEvent>(NameUnlocked);
    event->WithDefaultParameters(collectionId, outfitId, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithRequirements(SharedFeatureRequirementType::CollectionPoints, 0, 0);
    return event;
}

void CollectionsMeterSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    ConfigureFeatureValidator(validator);
}

// The meter's ids are constants, so events of different tiers differ by tierIndex and points, not
// by sub id.
std::unique_ptr<CollectionsMeterSharedEvent> CollectionsMeterSharedEvent::AsClaim(int32_t tierIndex, int32_t tiers,
                                                                                  int32_t points,
                                                                                  int32_t requiredPoints,
                                                                                  int32_t runNumber) {
    auto event = Make<CollectionsMeterSharedEvent>(NameClaimed);
    // Tier index and count swap places on the way: this factory takes tierIndex first,
    // WithClaimInfo takes the count first. Both are int32_t, so the compiler would not notice a
    // mix-up.
    event->WithDefaultParameters(FeatureName, SubFeatureId, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithClaimInfo(SharedFeatureClaimType::Default, tiers, tierIndex, SharedFeaturePlacementType::Default)
        .WithRequirements(SharedFeatureRequirementType::CollectionPoints, points, requiredPoints);
    return event;
}

// The same swap of tiers and tierIndex applies to WithUnlockInfo. With 120 points against a
// required 100, the requirement block receives 120 and 100.
std::unique_ptr<CollectionsMeterSharedEvent> CollectionsMeterSharedEvent::AsUnlocked(int32_t tierIndex, int32_t tiers,
                                                                                     int32_t points,
                                                                                     int32_t requiredPoints,
                                                                                     int32_t runNumber) {
    auto event = Make<CollectionsMeterSharedEvent>(NameUnlocked);
    event->WithDefaultParameters(FeatureName, SubFeatureId, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithUnlockInfo(tiers, tierIndex, SharedFeaturePlacementType::Default)
        .WithRequirements(SharedFeatureRequirementType::CollectionPoints, points, requiredPoints);
    return event;
}

}  // namespace Brantel::Vovezur
