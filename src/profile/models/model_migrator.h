#pragma once

#include <typeindex>
#include <unordered_map>

#include "core/models/model_base.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class ModelMigratorBase {
public:
    virtual ~ModelMigratorBase() = default;
    virtual Shared<ModelBase> Migrate(ModelBase& model) = 0;
};

/// Turns one older stored form straight into the current model.
template <class TBase, class TOutput>
class ModelMigrator : public ModelMigratorBase {
public:
    using Stored = TBase;

    virtual Shared<TOutput> MigrateInner(const TBase& other) = 0;

    Shared<ModelBase> Migrate(ModelBase& model) final { return MigrateInner(dynamic_cast<TBase&>(model)); }
};

class ModelMigrators {
public:
    /// Throws `ArgumentException` if the stored type has one already.
    void Add(std::type_index storedType, Shared<ModelMigratorBase> migrator);
    /// A model that needs no migrator comes back as it is; any other as a dirty one with the same patch index.
    Shared<ModelBase> Migrate(Shared<ModelBase> model) const;

private:
    std::unordered_map<std::type_index, Shared<ModelMigratorBase>> _migrators;
};

}  // namespace Brantel::Vovezur
