#include "profile/cloud/model_merger.h"

#include "platform/base/errors.h"

namespace Brantel::Vovezur {

ExpirableValue<int> ModelMergerBase::GetHighest(ExpirableValue<int> current, ExpirableValue<int> other) {
    if (current.ExpirationType == ExpirationType::Runs) return current;
    if (current.ExpirationType == ExpirationType::Time && current.ExpirationValue != other.ExpirationValue) {
        return current.ExpirationValue > other.ExpirationValue ? current : other;
    }
    current.Value = std::max(current.Value, other.Value);
    return current;
}

void ModelMergers::Add(std::type_index type, Shared<ModelMergerBase> merger) {
    if (!_mergers.emplace(type, std::move(merger)).second) {
        throw ArgumentException("A model type can have only one merger.");
    }
}

void ModelMergers::Merge(ModelBase& source, const ModelBase& other, const MergeGameSnapshot& snapshot) const {
    const auto found = _mergers.find(other.GetCachedType());
    if (found != _mergers.end()) found->second->MergeModel(source, other, snapshot);
}

}  // namespace Brantel::Vovezur
