/*
 * Keeps the users of an ability as a set of addresses and raises `UserCountChanged` only when that
 * set really changes. The list is updated before the event, so handlers already see the new count.
 */
#include "runner/character/abilities/character_ability.h"

#include <algorithm>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterAbilityBlueprint) {
    FIELD(_abilityId, RequiredInContent());
}

void CharacterAbilityInstance::RegisterUser(const void* user) {
    if (HasUser(user)) return;
    _users.push_back(user);
    UserCountChanged(UserCount());
}

void CharacterAbilityInstance::UnregisterUser(const void* user) {
    if (std::erase(_users, user) > 0) UserCountChanged(UserCount());
}

bool CharacterAbilityInstance::HasUser(const void* user) const {
    return std::ranges::find(_users, user) != _users.end();
}

}  // namespace Brantel::Vovezur
