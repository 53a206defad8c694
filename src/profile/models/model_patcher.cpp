#include "profile/models/model_patcher.h"

#include <algorithm>

#include "identity/identity_model.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

ModelPatchGroup& ModelPatchGroup::Add(Shared<ModelPatcherBase> patcher) {
    _patchers.push_back(std::move(patcher));
    return *this;
}

void ModelPatchGroup::Patch(ModelBase& model) const {
    if (model.Patch >= MaxPatchIndex()) return;
    for (int index = std::max(model.Patch, 0); index < MaxPatchIndex(); ++index) {
        _patchers[index]->ApplyPatches(model);
    }
    model.MarkAsDirty();
    model.Patch = MaxPatchIndex();
}

ProfilePatchGroup& ProfilePatchGroup::Add(Shared<ProfilePatcher> patcher) {
    _patchers.push_back(std::move(patcher));
    return *this;
}

void ProfilePatchGroup::Patch(ProfileModel& profile, const VovezurGameData& gameData) const {
    IdentityModel& identity = *profile.Identity;
    if (identity.ProfilePatchVersion >= MaxPatchIndex()) return;
    for (int index = std::max(identity.ProfilePatchVersion, 0); index < MaxPatchIndex(); ++index) {
        if (_patchers[index]) _patchers[index]->ApplyPatches(profile, gameData);
    }
    identity.ProfilePatchVersion = MaxPatchIndex();
    identity.MarkAsDirty();
}

int ModelPatchers::GetLatest(std::type_index type) const {
    const auto found = _patchers.find(type);
    return found == _patchers.end() ? 0 : found->second.MaxPatchIndex();
}

void ModelPatchers::Patch(ModelBase& model) const {
    const auto found = _patchers.find(model.GetCachedType());
    if (found != _patchers.end()) found->second.Patch(model);
}

}  // namespace Brantel::Vovezur
