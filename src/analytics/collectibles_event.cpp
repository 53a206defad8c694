/*
 * Fills the analytics events about collections, characters and boards, and states which of their
 * parameters must be present. A `Configure` call starts the event anew and adds its parameters,
 * and the matching `ConfigureValidator` demands the same keys as text. Two functions supply the
 * words sent for item type and action. For the dataset event the demanded keys come from the
 * latest `Configure`, so that has to run before the validator is set up.
 */
#include "analytics/collectibles_event.h"

#include <typeinfo>

#include "platform/base/text.h"

namespace Brantel::Vovezur {

// The words are spelled out rather than taken from the enumerators, so renaming one leaves the
// sent text as it is. A value outside the enum gives an empty string.
std::string CollectibleTypeText(CollectibleAnalyticType type) {
    switch (type) {
        case CollectibleAnalyticType::Character:
            return "character";
        case CollectibleAnalyticType::Board:
            return "board";
    }
    return {};
}

std::string CollectibleActionText(CollectibleAnalyticAction action) {
    switch (action) {
        case CollectibleAnalyticAction::Selected:
            return "selected";
        case CollectibleAnalyticAction::Favorite:
            return "favorite";
        case CollectibleAnalyticAction::Unfavorited:
            return "unfavorited";
        case CollectibleAnalyticAction::Upgraded:
            return "upgraded";
        case CollectibleAnalyticAction::ChangeAttribute:
            return "changeAttribute";
    }
    return {};
}

void CollectionDataEvent::Configure(const std::string& collectionId) {
    ClearAndPrepare();
    AddParameter("name", collectionId);
}

void CollectionDataEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    validator.AddMandatoryNonNull("name", PropertyKind::Text);
}

void CollectibleActionEvent::Configure(CollectibleAnalyticType type, const std::string& itemId,
                                       const std::string& attribute, CollectibleAnalyticAction action) {
    ClearAndPrepare();
    AddParameter("type", CollectibleTypeText(type));
    AddParameter("name", itemId);
    AddParameter("attribute", attribute);
    AddParameter("action", CollectibleActionText(action));
}

void CollectibleActionEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    // These keys must match those added in `Configure` letter for letter.
    for (const char* key : {"type", "name", "attribute", "action"})
        validator.AddMandatoryNonNull(key, PropertyKind::Text);
}

void CollectiblesEvent::Configure(const std::string& datasetId, const std::string& action,
                                  const std::vector<std::pair<std::string, std::string>>& pairs) {
    ClearAndPrepare();
    // Without this a reused event would still demand its former keys: after pairs for "coll1" and
    // "coll2", then one for "coll1" alone, "coll2" would be mandatory but absent.
    _datasetKeys.clear();
    AddParameter("dataset_id", datasetId);
    AddParameter("action", action);
    for (const auto& [key, value] : pairs) {
        _datasetKeys.push_back(key);
        AddParameter(key, value);
    }
}

void CollectiblesEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    validator.AddMandatoryNonNull("dataset_id", PropertyKind::Text).AddMandatoryNonNull("action", PropertyKind::Text);
    for (const std::string& key : _datasetKeys)
        validator.AddMandatoryNonNull(key, PropertyKind::Text);
}

}  // namespace Brantel::Vovezur
