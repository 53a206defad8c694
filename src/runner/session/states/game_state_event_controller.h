#pragma once

#include <vector>

#include "core/variables/variable_provider.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Brantel::Vovezur {

class HoverboardSystem;
class ProfileModel;
class ReviveSystem;
class RunReviveStateInfo;
class WalletModel;
struct Currency;
class DetailedRewardOrigin;

/// Mirrors one wallet currency into a shared number, for views of the scene.
struct CurrencyVariableMapping {
    GlobalInt* Variable();

    CurrencyType Type = CurrencyType::None;
    IntVariableId CurrencyVariableId = IntVariableId::None;

private:
    GlobalInt* _variable = nullptr;
};

/// Turns game and app events into the run's flow: it starts the run's bookkeeping when the introduction is over, and
/// at a death either offers a revive or ends the run, each after its delay in real time.
class GameStateEventController : public Component {
    DESCRIBED(GameStateEventController);

public:
    /// Whether a death now would be offered each kind of revive; for the screens and tests.
    struct ReviveOffer {
        bool keys = false;
        bool ads = false;
        int keyCost = 0;
    };
    static ReviveOffer DecideReviveOffer(ReviveSystem& revive);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStart() override;

    void Subscribe();
    void HandlePlayerDied();
    void HandleRunStarted();
    void HandleProfileLoaded(const Shared<ProfileModel>& profile);
    void HandleProfileChanged(const Shared<ProfileModel>& profile);
    void HandleSelectedBoardChanged();
    void HandleBoardUpgradeStateChanged();
    void HandleCurrencyUpdated(const Currency& currency);
    void ListenToWallet(const Shared<ProfileModel>& profile);
    void RefreshAllCurrency();

    Routine EndRunAfterDelay(float seconds);
    Routine ShowReviveAfterDelay(float seconds, Shared<RunReviveStateInfo> info);

    std::vector<CurrencyVariableMapping> _currencyVariables;
    float _noReviveEndScreenDelay = 2;
    float _reviveEndScreenDelay = 1;
    /// Looked up on the first frame, once the scene has registered its systems.
    Ref<HoverboardSystem> _hoverboardSystem;
    Ref<ReviveSystem> _reviveSystem;
    Shared<WalletModel> _wallet;
    bool _subscribed = false;
};

/// Pauses a running game when the app is sent away or loses focus.
class GameController : public Component {
    DESCRIBED(GameController);

private:
    void OnCreated() override;
    /// Its listeners go with it, so it never stops listening by itself.
    void HandleAway(bool away);

    GlobalBool& _isInPlaystate = *VariableProvider::GetBool(BoolVariableId::IsInPlayState);
    GlobalBool& _isAlive = *VariableProvider::GetBool(BoolVariableId::IsAlive);
    GlobalBool& _runPaused = *VariableProvider::GetBool(BoolVariableId::RunPaused);
};

}  // namespace Brantel::Vovezur
