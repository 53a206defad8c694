/*
 * Ties two requirement types to checks on the current profile's wallet: one passes for a held
 * currency that has expired, the other when an amount can be afforded. Both parse a currency name
 * from the requirement's text and fail when it names none.
 */
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_with_operator_instance.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/text.h"
#include "platform/base/type.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {
namespace {

// Looked up at each check, so the answer follows a change of profile. A current profile with a
// wallet must exist.
const WalletModel& Wallet() {
    return *AppManagers::Profiles().Current()->Wallet;
}

class RequirementHasExpiredCurrency final : public RequirementWithValueInstance {
public:
    using RequirementWithValueInstance::RequirementWithValueInstance;

    bool Validate() const override {
        const auto type = ParseEnum<CurrencyType>(Value(), NameMatch::Exact);
        // The parse result is tested first because the later terms dereference it.
        return type && Wallet().HasCurrency(*type) && Wallet().HasExpired(AppCore::Time().ClientUTCUnixTime(), *type);
    }
};

/// The value is "Coins:500", or the name alone for one.
class RequirementHasCurrency final : public AbstractRequirementInstance {
public:
    explicit RequirementHasCurrency(const RequirementData& record) {
        const auto pieces = Strings::Split(record.Value, ':');
        if (!pieces.empty()) _currency = ParseEnum<CurrencyType>(pieces[0], NameMatch::Exact);
        // Pieces after the second are ignored: "Coins:500:7" still asks for 500.
        if (pieces.size() > 1) _amount = RequirementsHelper::ParseInt(pieces[1]);
    }

    bool Validate() const override { return _currency && Wallet().CanAfford(*_currency, _amount); }

private:
    std::optional<CurrencyType> _currency;
    int _amount = 1;
};

const RequirementKind<RequirementHasExpiredCurrency> kHasExpiredCurrency(RequirementType::HasExpiredCurrency);
const RequirementKind<RequirementHasCurrency> kHasCurrency(RequirementType::HasCurrency);

}  // namespace
}  // namespace Brantel::Vovezur
