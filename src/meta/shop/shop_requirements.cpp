// The requirement kinds that ask the shop.

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_with_operator_instance.h"
#include "identity/auth_manager.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {
namespace {

// Asks whether the product named by the record's value is owned. `Not` reverses the answer, and
// every other operation is treated as the plain question.
class RequirementProductOwned final : public RequirementWithValueInstance {
public:
    explicit RequirementProductOwned(const RequirementData& record)
        : RequirementWithValueInstance(record), _operation(record.Operation) {}

    bool Validate() const override {
        const Shared<ProductData> product = GameDataManager::Instance().Products()->GetProduct(Value());
        if (!product) {
            // A product missing from the game data fails the requirement under `Not` as well, so a
            // mistyped id is not taken for "not owned".
            Diagnostics::Error("Product " + Value() + " not found in requirement RequirementProductOwned");
            return false;
        }
        const bool isOwned = AppManagers::Shop().IsProductOwned(*product);
        return _operation == RequirementOperation::Not ? !isOwned : isOwned;
    }

private:
    RequirementOperation _operation;
};

// Met while there is no free loot box to collect.
class RequirementNoDailyGift final : public AbstractRequirementInstance {
    bool Validate() const override { return !AppManagers::Shop().IsFreeLootBoxAvailable(); }
};

// Met also for a player who cannot get the gift at all, being either not connected to Facebook or
// not allowed social rewards. Availability is asked only for the others.
class RequirementNoFacebookGift final : public AbstractRequirementInstance {
    bool Validate() const override {
        const bool isEligible = AppManagers::Auth().IsConnectedToProvider(AuthProvider::Facebook) &&
                                AppManagers::Profiles().Current()->AllowsSocialRewards();
        return !isEligible || !AppManagers::Shop().IsFacebookWeeklyGiftAvailable();
    }
};

/// Whether that many free boxes can still be collected before midnight, UTC.
class RequirementRemainingDailyGiftsToday final : public AbstractRequirementInstance {
public:
    // A value that is not a number becomes 0.
    explicit RequirementRemainingDailyGiftsToday(const RequirementData& record)
        : _amount(Strings::ParseInt(record.Value).value_or(0)) {}

    bool Validate() const override {
        const double interval = GameDataManager::Instance().Shop()->FreeStuff->FreeLootBoxTime;
        // An overdue box can give a negative time; it is raised to zero so that the delay does not
        // count as extra time.
        const int wait = std::max(AppManagers::Shop().GetTimeToNextFreeLootBox(), 0);
        const TimeSpan left = AppCore::Time().ClientUTCToday().AddDays(1) - AppCore::Time().UTCTime();
        // The first box needs `wait` seconds and each further one a full interval. For three boxes
        // with an interval of 14400 and a wait of 3600, 14400 * 2 + 3600 = 32400, so more than
        // nine hours must be left. Exactly nine are not enough.
        return left.TotalSeconds() > interval * (_amount - 1.0) + wait;
    }

private:
    int _amount;
};

// Takes the record because of the constructor's expected form, but reads nothing from it: the
// answer depends on the shop alone.
class RequirementPermanentMultiplierNotOwned final : public AbstractRequirementInstance {
public:
    /// Made afresh for each record.
    explicit RequirementPermanentMultiplierNotOwned(const RequirementData&) {}

private:
    bool Validate() const override { return !AppManagers::Shop().OwnsPurchasedMultiplier(); }
};

/// Paid purchases wait for the player to claim them.
class RequirementHasDeferredPayments final : public AbstractRequirementInstance {
    bool Validate() const override { return AppManagers::IAP().HasAnyDeferredPurchase(); }
};

// These constants pair each class with the requirement type that it answers. They are constructed
// during static initialisation, so their constructors must not rely on managers or game data being
// ready.
const RequirementKind<RequirementHasDeferredPayments> kHasDeferredPayments(RequirementType::HasDeferredPayments);
const RequirementKind<RequirementProductOwned> kProductOwned(RequirementType::IsProductOwned);
const RequirementKind<RequirementNoDailyGift> kNoDailyGift(RequirementType::NoDailyGift);
const RequirementKind<RequirementNoFacebookGift> kNoFacebookGift(RequirementType::NoFacebookGift);
const RequirementKind<RequirementRemainingDailyGiftsToday> kRemainingGifts(RequirementType::RemainingDailyGiftsToday);
const RequirementKind<RequirementPermanentMultiplierNotOwned> kNoMultiplier(
    RequirementType::PurchasedMultiplierNotOwned);

}  // namespace
}  // namespace Brantel::Vovezur
