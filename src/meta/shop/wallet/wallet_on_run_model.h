#pragma once

#include "core/models/model_base.h"

namespace Brantel::Vovezur {

/// The coins and keys of a paused run, which the next start grants if the run never ends. It is never merged.
class WalletOnRunModel final : public ModelBase {
public:
    std::string_view Identifier() const override { return "walletOnRun"; }
    std::string_view FileName() const override { return "wallet_on_run.json"; }

    /// These two save only a change.
    void SetCoins(int total);
    void SetKeys(int total);
    void Reset();
    /// Resets it unless it is empty.
    void Clear();

    int Coins = 0;
    int Keys = 0;
};

}  // namespace Brantel::Vovezur
