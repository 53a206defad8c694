/*
 * Combines expirable amounts and hands a pair of models to the rule registered for their type.
 * `Merge` finds the rule by the type of `other`, and the rule casts both models to its own type,
 * so the two must be of the same type. Rules have to be added before the first merge that needs
 * them.
 */
#include "profile/cloud/model_merger.h"

#include "platform/base/errors.h"

namespace Brantel::Vovezur {

ExpirableValue<int> ModelMergerBase::GetHighest(ExpirableValue<int> current, ExpirableValue<int> other) {
    switch (current.ExpirationType) {
        case ExpirationType::None:
            current.Value = std::max(current.Value, other.Value);
            break;
        case ExpirationType::Time:
            if (current.ExpirationValue == other.ExpirationValue) {
                current.Value = std::max(current.Value, other.Value);
            } else if (current.ExpirationValue < other.ExpirationValue) {
                current.Value = other.Value;  // The amount of the later-lapsing copy, under the local expiry.
            }
            break;
        case ExpirationType::Runs:
            break;
    }
    return current;
}

void ModelMergers::Add(std::type_index type, Shared<ModelMergerBase> merger) {
    // `emplace` leaves an existing entry alone, so the first rule stays registered when this
    // throws.
    if (!_mergers.emplace(type, std::move(merger)).second) {
        throw ArgumentException("A model type can have only one merger.");
    }
}

void ModelMergers::Merge(ModelBase& source, const ModelBase& other, const MergeGameSnapshot& snapshot) const {
    const auto found = _mergers.find(other.GetCachedType());
    if (found != _mergers.end()) found->second->MergeModel(source, other, snapshot);
}

}  // namespace Brantel::Vovezur
