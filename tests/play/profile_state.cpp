/*
 * Lets scripts read the player's statistics, save activity and currency balances through two state
 * keys. Both look the profile up anew on each read and keep nothing between reads, and both give
 * null while there is no profile.
 */
#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/type.h"
#include "profile/profile_manager.h"
#include "profile/stats/user_stats_model.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// Null until the boot has finished it.
Shared<ProfileModel> CurrentProfile() {
    // The instance is checked first, so Profiles() is not reached before the managers exist.
    return AppManagers::HasInstance() ? AppManagers::Profiles().Current() : nullptr;
}

const StateKey kProfile("profile", []() -> nlohmann::json {
    const Shared<ProfileModel> profile = CurrentProfile();
    if (!profile) return nullptr;
    return {{"sessions", profile->Stats->GetUserStat(UserStatKind::NumSessions)},
            {"days", profile->Stats->GetUserStat(UserStatKind::DaysPlayed)},
            {"runs", profile->Stats->CurrentRun()},
            {"highScore", profile->Stats->GetDefaultHighScore()},
            {"saving", AppManagers::Profiles().IsSaving()}};
});

/// By currency: "wallet.Coins".
const StateKey kWallet("wallet", []() -> nlohmann::json {
    // A default json is null and becomes an object at the first balance written, so without a
    // profile the key reads null, not an empty object.
    nlohmann::json balances;
    if (const Shared<ProfileModel> profile = CurrentProfile()) {
        for (const CurrencyType type : Currency::AllCurrencyTypes()) {
            balances[EnumName(type)] = profile->Wallet->GetCurrency(type);
        }
    }
    return balances;
});

}  // namespace
}  // namespace Brantel::Testing
