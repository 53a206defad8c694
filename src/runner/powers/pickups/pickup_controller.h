#pragma once

#include "platform/base/object.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class RunSessionData;

/// Books what is picked up into the run's data, from its construction until `Destroy`.
class PickupController : public Object {
public:
    explicit PickupController(RunSessionData& sessionData);

    void Destroy();

private:
    void HandleCoins(const int& coins);
    void HandleKeys(const int& keys);
    void HandleMysteryBox();
    void HandleSuperMysteryBox();
    void HandleSeasonTokens(const int& tokens);
    void HandleLetter();
    void HandleCharacterLetter();

    RunSessionData& _sessionData;
};

}  // namespace Brantel::Vovezur
