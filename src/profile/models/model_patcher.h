#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/models/model_base.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class ProfileModel;
class VovezurGameData;

class ModelPatcherBase {
public:
    virtual ~ModelPatcherBase() = default;
    virtual void ApplyPatches(ModelBase& model) = 0;
};

/// A repair that runs once on a stored model, and never on a new one. Its number is its place in its group.
template <class TOutput>
class ModelPatcher : public ModelPatcherBase {
public:
    virtual void ApplyPatchesInner(TOutput& model) = 0;

    void ApplyPatches(ModelBase& model) final { ApplyPatchesInner(dynamic_cast<TOutput&>(model)); }
};

/// Holds the place of a retired patch, so that stored patch indexes keep their meaning.
template <class TOutput>
class DummyModelPatcher : public ModelPatcher<TOutput> {
public:
    void ApplyPatchesInner(TOutput&) override {}
};

/// A repair that runs once on a whole stored profile, after those of its models.
class ProfilePatcher {
public:
    virtual ~ProfilePatcher() = default;
    virtual void ApplyPatches(ProfileModel& profile, const VovezurGameData& gameData) = 0;
};

/// The patches of one model type. If one throws, the model keeps its index and the next run starts over.
class ModelPatchGroup {
public:
    ModelPatchGroup& Add(Shared<ModelPatcherBase> patcher);
    int MaxPatchIndex() const { return static_cast<int>(_patchers.size()); }
    void Patch(ModelBase& model) const;

private:
    std::vector<Shared<ModelPatcherBase>> _patchers;
};

/// The profile-level patches, counted in `IdentityModel::ProfilePatchVersion`. A slot that is empty when a profile
/// passes it is kept in `IdentityModel::ProfilePatchesPending`, so that a patch put there later runs for that profile.
class ProfilePatchGroup {
public:
    /// Slots that every build before the pending slots were kept left empty.
    static constexpr int kSlotsEmptyInEarlierBuilds[] = {0};

    /// Null holds a place.
    ProfilePatchGroup& Add(Shared<ProfilePatcher> patcher);
    int MaxPatchIndex() const { return static_cast<int>(_patchers.size()); }
    std::vector<int> EmptySlots() const;
    void Patch(ProfileModel& profile, const VovezurGameData& gameData) const;

private:
    std::vector<Shared<ProfilePatcher>> _patchers;
};

class ModelPatchers {
public:
    /// Registers the type's one group; a second group for the type throws `ArgumentException`.
    void Add(std::type_index type, ModelPatchGroup group);
    template <class T>
    void Add(ModelPatchGroup group) {
        Add(typeid(T), std::move(group));
    }
    void Add(Shared<ProfilePatcher> patcher) { _profilePatchers.Add(std::move(patcher)); }

    int GetLatest(std::type_index type) const;
    int GetLatestProfilePatch() const { return _profilePatchers.MaxPatchIndex(); }
    /// The profile-level slots that hold no patch now.
    std::vector<int> GetEmptyProfilePatchSlots() const { return _profilePatchers.EmptySlots(); }

    void Patch(ModelBase& model) const;
    /// The profile-level patches alone.
    void Patch(ProfileModel& profile, const VovezurGameData& gameData) const {
        _profilePatchers.Patch(profile, gameData);
    }

private:
    std::unordered_map<std::type_index, ModelPatchGroup> _patchers;
    ProfilePatchGroup _profilePatchers;
};

}  // namespace Brantel::Vovezur
