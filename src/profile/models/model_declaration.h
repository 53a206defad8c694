#pragma once

#include <map>
#include <vector>

#include "platform/base/type.h"
#include "profile/cloud/model_merger.h"
#include "profile/models/model_initializer.h"
#include "profile/models/model_migrator.h"
#include "profile/models/model_patcher.h"
#include "profile/models/model_sanitizer.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

/// The rules of all models.
struct ProfileRules {
    ModelMigrators Migrators;
    ModelMergers Mergers;
    ModelPatchers Patchers;
    ModelSanitizers Sanitizers;
    ModelInitializers Initializers;
};

/// The class that each format version of a model is read as.
using StoredModelTypes = std::map<int, const TypeInfo*>;

/// What a `ModelDeclaration` names its rules to. Patches and sanitizers run in the order named.
class ModelRules {
public:
    ModelRules(std::type_index type, ProfileRules& rules, StoredModelTypes& storedTypes)
        : _type(type), _rules(rules), _storedTypes(storedTypes) {}

    /// Files of that version are read as the migrator's older class, which must be described.
    template <class Rule>
    void Migrator(int storedVersion) {
        _storedTypes[storedVersion] = &TypeOf<typename Rule::Stored>();
        _rules.Migrators.Add(typeid(typename Rule::Stored), MakeShared<Rule>());
    }
    template <class Rule>
    void Merger() {
        _rules.Mergers.Add(_type, MakeShared<Rule>());
    }
    /// Appends to the model's one patch group, which is registered once the declaration's rules are named.
    template <class Rule>
    void Patch() {
        _patchGroup.Add(MakeShared<Rule>());
    }
    template <class Rule>
    void Sanitizer() {
        _rules.Sanitizers.Add(_type, MakeShared<Rule>());
    }
    template <class Rule>
    void Initializer() {
        _rules.Initializers.Add(_type, MakeShared<Rule>());
    }

    ModelPatchGroup TakePatchGroup() { return std::move(_patchGroup); }

private:
    std::type_index _type;
    ProfileRules& _rules;
    StoredModelTypes& _storedTypes;
    ModelPatchGroup _patchGroup;
};

/// Ties a field of `ProfileModel` to its class, which the profile knows only by name.
class ModelDeclarationBase {
public:
    using Wiring = void (*)(ModelRules& rules);

    static const std::vector<const ModelDeclarationBase*>& All();

    int Version() const { return _version; }
    /// Adds the model's rules, and returns the versions that can be read.
    StoredModelTypes Register(ProfileRules& rules) const;

    virtual const void* FieldAddress(const ProfileModel& profile) const = 0;
    virtual Shared<ModelBase> Get(const ProfileModel& profile) const = 0;
    virtual void SetDefault(ProfileModel& profile) const = 0;
    /// Stores the model into its field; null stores null. A model of another class throws `InvalidCastException`.
    virtual void Set(ProfileModel& profile, const Shared<ModelBase>& model) const = 0;

protected:
    ModelDeclarationBase(const TypeInfo& type, int version, Wiring wiring);
    [[noreturn]] void ThrowInvalidCast(const ModelBase& model) const;
    ~ModelDeclarationBase() = default;

private:
    const TypeInfo& _type;
    int _version;
    Wiring _wiring;
};

/// Makes a described model part of the profile. Declare one in the model's .cpp, with its current format version:
///
///     const ModelDeclaration kWallet(&ProfileModel::Wallet, 3, [](ModelRules& rules) {
///         rules.Migrator<WalletModelMigratorV2>(2);
///         rules.Merger<WalletModelMerger>();
///     });
template <class T>
class ModelDeclaration final : public ModelDeclarationBase {
public:
    ModelDeclaration(Shared<T> ProfileModel::* field, int version, Wiring wiring = nullptr)
        : ModelDeclarationBase(TypeOf<T>(), version, wiring), _field(field) {}

private:
    const void* FieldAddress(const ProfileModel& profile) const override { return &(profile.*_field); }
    Shared<ModelBase> Get(const ProfileModel& profile) const override { return profile.*_field; }
    void SetDefault(ProfileModel& profile) const override { profile.*_field = MakeShared<T>(); }

    void Set(ProfileModel& profile, const Shared<ModelBase>& model) const override {
        const Shared<T> typed = model.As<T>();
        if (model && !typed) ThrowInvalidCast(*model);
        profile.*_field = typed;
    }

    Shared<T> ProfileModel::* _field;
};

/// Declares a profile-level patch under its number, which counts from 0 and never changes:
///
///     const ProfilePatchDeclaration kCoinDoublerPatch(2, MakeShared<UpgradesCoinDoublerPatch>());
class ProfilePatchDeclaration {
public:
    ProfilePatchDeclaration(size_t number, Shared<ProfilePatcher> patcher);

    static void RegisterAll(ModelPatchers& patchers);
};

}  // namespace Brantel::Vovezur
