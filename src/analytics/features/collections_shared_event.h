/*
 * Declares the analytics events of collections and of the collection meter. The static factories
 * return a new event that the caller owns, and both classes inherit the base constructors so that
 * the factories can make an event from its name.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "analytics/analytics_data_event_validator.h"
#include "analytics/features/shared_feature_base_event.h"

namespace Brantel::Vovezur {

// A forward declaration suffices because the factories take these structs by reference; code that
// reads their fields must include the collection model itself.
struct CollectionInstanceData;

struct CollectionItemInstance;

// Covers a collection's upgrades and its single items under the same two event names, so a reader
// tells them apart by the feature id.
class CollectionsSharedEvent final : public SharedFeatureBaseEvent {
public:
    // Fills the feature id of upgrade events; item events put the collection's id there instead.
    static constexpr auto FeatureName = "collection";

    using SharedFeatureBaseEvent::SharedFeatureBaseEvent;
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    static std::unique_ptr<CollectionsSharedEvent> AsClaim(const CollectionInstanceData& collection,
                                                           int32_t upgradeIndex, int32_t upgradeCount,
                                                           int32_t runNumber);
    static std::unique_ptr<CollectionsSharedEvent> AsUnlocked(const CollectionInstanceData& collection,
                                                              int32_t upgradeIndex, int32_t upgradeCount,
                                                              int32_t runNumber);
    static std::unique_ptr<CollectionsSharedEvent> AsItemClaim(const std::string& collectionId,
                                                               const CollectionItemInstance& item, int32_t runNumber);
    static std::unique_ptr<CollectionsSharedEvent> AsItemUnlocked(const std::string& collectionId,
                                                                  const std::string& outfitId, int32_t runNumber);
};

// Kept apart from the collection events by its feature id. It takes plain numbers rather than a
// model, so the caller supplies the tier, count and points as they stand at that moment.
class CollectionsMeterSharedEvent final : public SharedFeatureBaseEvent {
public:
    static constexpr auto FeatureName = "collectionMeter";
    // The same for every meter event, as the factories take no meter id.
    static constexpr auto SubFeatureId = "default";

    using SharedFeatureBaseEvent::SharedFeatureBaseEvent;
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    static std::unique_ptr<CollectionsMeterSharedEvent> AsClaim(int32_t tierIndex, int32_t tiers, int32_t points,
                                                                int32_t requiredPoints, int32_t runNumber);
    static std::unique_ptr<CollectionsMeterSharedEvent> AsUnlocked(int32_t tierIndex, int32_t tiers, int32_t points,
                                                                   int32_t requiredPoints, int32_t runNumber);
};

}  // namespace Brantel::Vovezur
