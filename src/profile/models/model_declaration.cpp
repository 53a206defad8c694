/*
 * Collects model declarations and profile patches as their objects are constructed, and later
 * turns them into rules. Each declaration's wiring names its rules to a temporary `ModelRules`,
 * which fills the shared `ProfileRules` and the table of readable versions.
 */
#include "profile/models/model_declaration.h"

#include "platform/base/conversion_exceptions.h"

namespace Brantel::Vovezur {
namespace {

// A local static is built on first use, so declarations in other .cpp files can register during
// static initialization in any order.
std::vector<const ModelDeclarationBase*>& Declarations() {
    static std::vector<const ModelDeclarationBase*> declarations;
    return declarations;
}

std::vector<Shared<ProfilePatcher>>& ProfilePatches() {
    static std::vector<Shared<ProfilePatcher>> patches;
    return patches;
}

}  // namespace

ModelDeclarationBase::ModelDeclarationBase(const TypeInfo& type, int version, Wiring wiring)
    : _type(type), _version(version), _wiring(wiring) {
    // Only the address is kept, so a declaration must outlive every use of `All`.
    Declarations().push_back(this);
}

void ModelDeclarationBase::ThrowInvalidCast(const ModelBase& model) const {
    throw InvalidCastException("The " + std::string(model.Identifier()) + " model is no " + _type.Name());
}

const std::vector<const ModelDeclarationBase*>& ModelDeclarationBase::All() {
    return Declarations();
}

StoredModelTypes ModelDeclarationBase::Register(ProfileRules& rules) const {
    StoredModelTypes storedTypes{{_version, &_type}};
    ModelRules modelRules(_type.Id(), rules, storedTypes);
    if (_wiring != nullptr) _wiring(modelRules);
    ModelPatchGroup patchGroup = modelRules.TakePatchGroup();
    if (patchGroup.MaxPatchIndex() > 0) rules.Patchers.Add(_type.Id(), std::move(patchGroup));
    return storedTypes;
}

ProfilePatchDeclaration::ProfilePatchDeclaration(size_t number, Shared<ProfilePatcher> patcher) {
    // Declaring number 2 first makes three slots, with 0 and 1 null until their own declarations
    // fill them.
    if (ProfilePatches().size() <= number) ProfilePatches().resize(number + 1);
    ProfilePatches()[number] = std::move(patcher);
}

void ProfilePatchDeclaration::RegisterAll(ModelPatchers& patchers) {
    // Null slots are passed on too, so that each patch's index stays its number.
    for (const Shared<ProfilePatcher>& patcher : ProfilePatches()) {
        patchers.Add(patcher);
    }
}

}  // namespace Brantel::Vovezur
