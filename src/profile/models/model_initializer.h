/*
 * Lets initializers written for one model class be stored and run through a common base. The
 * registry looks them up by type and calls the untyped method, which casts the model and forwards
 * to the typed one.
 */
#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/models/model_base.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class VovezurGameData;

class ModelInitializerBase {
public:
    virtual ~ModelInitializerBase() = default;
    virtual void InitializeModel(ModelBase& model, const VovezurGameData& gameData) = 0;
};

/// Fills a model of a brand-new profile.
template <class T>
class ModelInitializer : public ModelInitializerBase {
public:
    virtual void Initialize(T& model, const VovezurGameData& gameData) = 0;

    // The reference cast throws `std::bad_cast` if an initializer was registered under a type that
    // is not a `T`.
    void InitializeModel(ModelBase& model, const VovezurGameData& gameData) final {
        Initialize(dynamic_cast<T&>(model), gameData);
    }
};

class ModelInitializers {
public:
    void Add(std::type_index type, Shared<ModelInitializerBase> initializer);
    void Initialize(ModelBase& model, const VovezurGameData& gameData) const;

private:
    // A list for each type, so a second `Add` extends the first instead of replacing it.
    std::unordered_map<std::type_index, std::vector<Shared<ModelInitializerBase>>> _initializers;
};

}  // namespace Brantel::Vovezur
