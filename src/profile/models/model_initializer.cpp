/*
 * Keeps initializers by model type and runs those of the model's runtime type in the order they
 * were added, leaving a model without any as it is.
 */
#include "profile/models/model_initializer.h"

namespace Brantel::Vovezur {

void ModelInitializers::Add(std::type_index type, Shared<ModelInitializerBase> initializer) {
    _initializers[type].push_back(std::move(initializer));
}

void ModelInitializers::Initialize(ModelBase& model, const VovezurGameData& gameData) const {
    const auto found = _initializers.find(model.GetCachedType());
    if (found == _initializers.end()) return;
    for (const Shared<ModelInitializerBase>& initializer : found->second) {
        initializer->InitializeModel(model, gameData);
    }
}

}  // namespace Brantel::Vovezur
