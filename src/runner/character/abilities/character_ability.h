#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/described.h"
#include "platform/base/event.h"

namespace Brantel::Vovezur {

/// A change to the runner's movement, which is in effect while it has users.
class ICharacterAbility : public Object {
public:
    virtual int UserCount() const = 0;
    virtual const std::string& AbilityID() const = 0;
    /// A user counts once, however often it registers, and must unregister before it goes.
    virtual void RegisterUser(const void* user) = 0;
    virtual void UnregisterUser(const void* user) = 0;

    Event<int> UserCountChanged;
};

/// The authored values of an ability.
class CharacterAbilityBlueprint : public ConfigAsset {
public:
    const std::string& AbilityID() const { return _abilityId; }

private:
    DESCRIBED(CharacterAbilityBlueprint);

    std::string _abilityId;
};

/// The base of the abilities that the runner holds. See `CharacterMotorAbilities::AddAbility`.
class CharacterAbilityInstance : public ICharacterAbility {
public:
    explicit CharacterAbilityInstance(std::string id) : _abilityId(std::move(id)) {}

    int UserCount() const override { return static_cast<int>(_users.size()); }
    const std::string& AbilityID() const override { return _abilityId; }
    void RegisterUser(const void* user) override;
    void UnregisterUser(const void* user) override;
    bool HasUser(const void* user) const;

private:
    std::string _abilityId;
    std::vector<const void*> _users;
};

}  // namespace Brantel::Vovezur
