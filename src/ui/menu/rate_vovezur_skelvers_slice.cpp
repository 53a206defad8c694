/*
 * Records the player's answer to a rating request in the current profile's RateApp model. The
 * answers arrive through the methods listed in the description block. The "don't show again"
 * choice is only held in a field until Later reads it; Rate ignores it.
 */
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_native_store_manager.h"
#include "platform/base/describe.h"
#include "profile/profile_manager.h"
#include "profile/stats/rate_app_model.h"
#include "profile/stats/user_stats_model.h"
#include "ui/popups/automatic/popup_kind.h"
#include "ui/popups/automatic/popup_opening.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

/// Asks the player to rate the game in the store.
class RateVovezurSkelversSlice final : public ComposedPopupSlice {
    DESCRIBED(RateVovezurSkelversSlice);

    // Looked up on each call, so an answer goes to the profile that is current at that moment.
    static RateAppModel& Model() { return *AppManagers::Profiles().Current()->RateApp; }

    void Rate() {
        AppCore::Instance().NativeStoreManager().OpenForReview();
        Model().SetHasRated();
        GoBack();
    }

    void Later() {
        if (_dontShowAgain) {
            Model().SetNeverAskAgain();
        } else {
            // At run 40 the number stored is 40 plus the delay; the saturating cast keeps a sum
            // beyond int's range from wrapping.
            const int64_t runs = AppManagers::Profiles().Current()->Stats->CurrentRun();
            Model().SetAskAfterRunNumber(SaturatingCast<int>(runs + RateAppModel::RunsDelayWhenPostponing));
        }
        GoBack();
    }

    void SetDontShowAgain(bool dontShowAgain) { _dontShowAgain = dontShowAgain; }

    bool _dontShowAgain = false;
};

DESCRIBE(RateVovezurSkelversSlice) {
    METHOD(Rate);
    METHOD(Later);
    METHOD(SetDontShowAgain);
}

namespace {

const PopupKind<PopupOpeningBasic> kRateUsPopup(PopupType::RateUs);

}  // namespace

}  // namespace Brantel::Vovezur
