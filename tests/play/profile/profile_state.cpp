#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/widgets/int_value_widget.h"
#include "platform/base/type.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "profile/profile_manager.h"
#include "profile/stats/user_stats_model.h"
#include "profile/storage/model_local_streamer.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// Null until the boot has finished it.
Shared<ProfileModel> CurrentProfile() {
    return AppManagers::HasInstance() ? AppManagers::Profiles().Current() : nullptr;
}

const StateKey kProfile("profile", []() -> nlohmann::json {
    const Shared<ProfileModel> profile = CurrentProfile();
    if (!profile) return nullptr;
    const ProfileManager& profiles = AppManagers::Profiles();
    return {{"sessions", profile->Stats->GetUserStat(UserStatKind::NumSessions)},
            {"days", profile->Stats->GetUserStat(UserStatKind::DaysPlayed)},
            {"runs", profile->Stats->CurrentRun()},
            {"highScore", profile->Stats->GetDefaultHighScore()},
            // Until every change is on the disk: a write that failed counts as not done.
            {"saving", profiles.IsSaving() || profiles.HasFailedSaves()},
            {"save", profiles.IsSaving()         ? "saving"
                     : profiles.HasFailedSaves() ? "failed"
                                                 : "saved"}};
});

/// The models whose files this start found damaged or foreign: "wallet" gives where it was restored from.
const StateKey kRestored("restored", []() -> nlohmann::json {
    nlohmann::json restored = nlohmann::json::object();
    if (!AppManagers::HasInstance()) return restored;
    for (const ModelRestoration& restoration : AppManagers::Profiles().Restorations()) {
        restored[restoration.Identifier] = restoration.SourceName();
    }
    return restored;
});

/// By currency: "wallet.Coins".
const StateKey kWallet("wallet", []() -> nlohmann::json {
    nlohmann::json balances;
    if (const Shared<ProfileModel> profile = CurrentProfile()) {
        for (const CurrencyType type : Currency::AllCurrencyTypes()) {
            balances[EnumName(type)] = profile->Wallet->GetCurrency(type);
        }
    }
    return balances;
});

/// The texts that show the wallet's amount of one currency, on the objects that show: "walletValues.coins" is
/// { "currency": "Coins", "text": "1,250", "locked": false }.
const StateKey kWalletValues("walletValues", []() -> nlohmann::json {
    nlohmann::json values = nlohmann::json::object();
    for (const Ref<IntValueWidget>& widget : World::FindAll<IntValueWidget>()) {
        values[widget->GetObject().Name()] = {{"currency", EnumName(widget->GetCurrencyType())},
                                              {"text", widget->ValueText() ? widget->ValueText()->Text() : ""},
                                              {"locked", widget->Locked()}};
    }
    return values;
});

}  // namespace
}  // namespace Brantel::Testing
