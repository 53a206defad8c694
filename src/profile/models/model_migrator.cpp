/*
 * Holds one migrator for each stored class and applies it in a single step, with no chaining from
 * version to version.
 */
#include "profile/models/model_migrator.h"

#include "platform/base/errors.h"

namespace Brantel::Vovezur {

void ModelMigrators::Add(std::type_index storedType, Shared<ModelMigratorBase> migrator) {
    if (!_migrators.emplace(storedType, std::move(migrator)).second) {
        throw ArgumentException("A stored model type can have only one migrator.");
    }
}

Shared<ModelBase> ModelMigrators::Migrate(Shared<ModelBase> model) const {
    if (!model) return nullptr;
    const auto found = _migrators.find(model->GetCachedType());
    if (found == _migrators.end()) return model;

    Shared<ModelBase> migrated = found->second->Migrate(*model);
    migrated->MarkAsDirty();
    // Keeps the count of patches already applied, so that later patching does not start again from
    // the first.
    migrated->Patch = model->Patch;
    return migrated;
}

}  // namespace Brantel::Vovezur
