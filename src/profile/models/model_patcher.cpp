/*
 * Runs numbered patches, each at most once for a given stored index. A model's own group compares
 * its size with the index saved in the model. The profile's group keeps its index in the identity
 * model, together with a list of slots that were empty when passed, so that a patch added to such
 * a slot later still runs.
 */
#include "profile/models/model_patcher.h"

#include <algorithm>

#include "identity/identity_model.h"
#include "platform/base/errors.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

ModelPatchGroup& ModelPatchGroup::Add(Shared<ModelPatcherBase> patcher) {
    _patchers.push_back(std::move(patcher));
    return *this;
}

void ModelPatchers::Add(std::type_index type, ModelPatchGroup group) {
    if (!_patchers.emplace(type, std::move(group)).second) {
        throw ArgumentException("A model type can have only one patch group.");
    }
}

void ModelPatchGroup::Patch(ModelBase& model) const {
    // A model whose index is already higher keeps it. With three patches and a stored index of 1,
    // patches 1 and 2 run and 3 is stored; a negative index starts from 0.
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

std::vector<int> ProfilePatchGroup::EmptySlots() const {
    std::vector<int> empty;
    for (int index = 0; index < MaxPatchIndex(); ++index) {
        if (!_patchers[index]) empty.push_back(index);
    }
    return empty;
}

void ProfilePatchGroup::Patch(ProfileModel& profile, const VovezurGameData& gameData) const {
    IdentityModel& identity = *profile.Identity;
    const int version = std::max(identity.ProfilePatchVersion, 0);
    // A profile saved before the empty slots were kept passed those that every earlier build left empty.
    std::vector<int> pending = identity.ProfilePatchesPending.value_or(std::vector<int>());
    // A missing list differs from an empty one: it marks a profile that has never recorded its
    // empty slots.
    if (!identity.ProfilePatchesPending) {
        for (const int slot : kSlotsEmptyInEarlierBuilds) {
            if (slot < version) pending.push_back(slot);
        }
    }
    const bool fillsPending = std::ranges::any_of(
        pending, [this](int slot) { return slot >= 0 && slot < MaxPatchIndex() && _patchers[slot]; });
    // The last condition lets a profile without a list through even when no patch is due, so that
    // the list gets saved.
    if (version >= MaxPatchIndex() && !fillsPending && identity.ProfilePatchesPending) return;

    // For example, with version 3, five slots, slot 1 pending but now filled and slot 4 empty,
    // patches 1 and 3 run, then version 5 is stored with 4 pending.
    std::vector<int> stillEmpty;
    for (const int slot : pending) {
        if (slot >= 0 && slot < MaxPatchIndex() && _patchers[slot]) {
            _patchers[slot]->ApplyPatches(profile, gameData);
        } else {
            // Numbers outside this group's range are kept as well, not dropped.
            stillEmpty.push_back(slot);
        }
    }
    for (int index = version; index < MaxPatchIndex(); ++index) {
        if (_patchers[index]) {
            _patchers[index]->ApplyPatches(profile, gameData);
        } else {
            stillEmpty.push_back(index);
        }
    }
    // The version never goes down, even if the profile has passed more slots than this group has.
    identity.ProfilePatchVersion = std::max(version, MaxPatchIndex());
    identity.ProfilePatchesPending = std::move(stillEmpty);
    identity.MarkAsDirty();
}

// A type without a patch group counts as having 0 patches.
int ModelPatchers::GetLatest(std::type_index type) const {
    const auto found = _patchers.find(type);
    return found == _patchers.end() ? 0 : found->second.MaxPatchIndex();
}

void ModelPatchers::Patch(ModelBase& model) const {
    const auto found = _patchers.find(model.GetCachedType());
    if (found != _patchers.end()) found->second.Patch(model);
}

}  // namespace Brantel::Vovezur
