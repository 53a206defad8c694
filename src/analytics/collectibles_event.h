/*
 * Declares three reusable analytics events about collectibles, each with a `Configure` that fills
 * it and a `ConfigureValidator` that names what it must carry, and the functions that turn the two
 * enums into sent text.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "analytics/analytics_data_event.h"
#include "analytics/analytics_data_event_validator.h"

namespace Brantel::Vovezur {

enum class CollectibleAnalyticType { Character, Board };

// A new action needs its own case in `CollectibleActionText`, or it is sent as an empty string.
enum class CollectibleAnalyticAction { Selected, Favorite, Unfavorited, Upgraded, ChangeAttribute };

std::string CollectibleTypeText(CollectibleAnalyticType type);

std::string CollectibleActionText(CollectibleAnalyticAction action);

/// The player inspects a collection.
class CollectionDataEvent final : public AnalyticsDataEvent {
public:
    CollectionDataEvent() : AnalyticsDataEvent("ui_click") {}
    void Configure(const std::string& collectionId);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

// `attribute` is a mandatory parameter of every action, not just of `ChangeAttribute`.
class CollectibleActionEvent final : public AnalyticsDataEvent {
public:
    CollectibleActionEvent() : AnalyticsDataEvent("collectible_action") {}
    void Configure(CollectibleAnalyticType type, const std::string& itemId, const std::string& attribute,
                   CollectibleAnalyticAction action);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

/// What the player owns of each collectibles group: "coll1", "coll2", ...
class CollectiblesEvent final : public AnalyticsDataEvent {
public:
    CollectiblesEvent() : AnalyticsDataEvent("collectibles") {}
    void Configure(const std::string& datasetId, const std::string& action,
                   const std::vector<std::pair<std::string, std::string>>& pairs);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

private:
    // The keys of the pairs given to the latest `Configure`, in their order. `ConfigureValidator`
    // is not handed the pairs, so it reads the names from here.
    std::vector<std::string> _datasetKeys;
};

}  // namespace Brantel::Vovezur
