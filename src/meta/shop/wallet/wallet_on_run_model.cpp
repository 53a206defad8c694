/*
 * Stores two integer totals under the names "coins" and "keys", and calls `NotifyChanges` when a
 * setter changes one of them or the pair is reset.
 */
#include "meta/shop/wallet/wallet_on_run_model.h"

#include "platform/base/describe.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {
namespace {

const ModelDeclaration kWalletOnRun(&ProfileModel::WalletOnRun, 1);

}  // namespace

DESCRIBE(WalletOnRunModel) {
    FIELD(Coins, "coins");
    FIELD(Keys, "keys");
}

void WalletOnRunModel::SetCoins(int total) {
    // The new total is stored before the comparison, so `NotifyChanges` runs with it in place.
    if (std::exchange(Coins, total) != total) NotifyChanges();
}

void WalletOnRunModel::SetKeys(int total) {
    if (std::exchange(Keys, total) != total) NotifyChanges();
}

void WalletOnRunModel::Reset() {
    Coins = 0;
    Keys = 0;
    NotifyChanges();
}

void WalletOnRunModel::Clear() {
    if (Coins > 0 || Keys > 0) Reset();
}

}  // namespace Brantel::Vovezur
