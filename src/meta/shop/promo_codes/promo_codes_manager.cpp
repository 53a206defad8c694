/*
 * Takes a promo code from the link's attribution to the granted rewards. `OnAttributionReceived`
 * keeps the code, `RedeemAllPending` sends it, or else an unsettled claim, and leaves the answer
 * in `PendingToClaim`. `ConsumePending` takes that answer out and either shows the failure or
 * hands the rewards to `Grant`. Until the first `RedeemAllPending` has finished, an arriving code
 * only waits; afterwards `LazyClaim` runs both steps in a row.
 */
#include "meta/shop/promo_codes/promo_codes_manager.h"

#include "analytics/app_user_attribution.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "meta/rewards/reward_save_notice.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/promo_codes/promo_codes_service.h"
#include "meta/shop/shop_model.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

// The meanings are this service's own: 429 is an expired code here. A status without a case, such
// as 500, becomes `Unknown`, which `Redeem` counts as no answer, so the claim is kept.
PromoCodeResultCode PromoCodeRedeemResult::ToCode(int statusCode) {
    switch (statusCode) {
        case 400:
            return PromoCodeResultCode::BadRequest;
        case 403:
            return PromoCodeResultCode::NonSupported;
        case 404:
            return PromoCodeResultCode::NotFound;
        case 409:
            return PromoCodeResultCode::AlreadyRedeemed;
        case 429:
            return PromoCodeResultCode::Expired;
        case 503:
            return PromoCodeResultCode::ServerUnavailable;
        default:
            return PromoCodeResultCode::Unknown;
    }
}

// `NotSaved` returns by itself because its text key lies outside the "ui.promoCodes." prefix. A
// new result code needs a case here, since `key` would otherwise still be null when it is
// appended.
std::string PromoCodeRedeemResult::GetMessage() const {
    const char* key = nullptr;
    switch (Result) {
        case PromoCodeResultCode::Success:
            return {};
        case PromoCodeResultCode::AlreadyRedeemed:
            key = "error_409";
            break;
        case PromoCodeResultCode::BadRequest:
            key = "invalidPlatform";
            break;
        case PromoCodeResultCode::NonSupported:
            key = "error_generic_alt";
            break;
        case PromoCodeResultCode::Expired:
            key = "expired";
            break;
        case PromoCodeResultCode::ServerUnavailable:
            key = "serverUnavailable";
            break;
        case PromoCodeResultCode::NotSaved:
            return Translate("ui.rewardView.noRoomToClaim");
        case PromoCodeResultCode::NotFound:
        case PromoCodeResultCode::Unknown:
            key = "error_generic";
            break;
    }
    return Translate(std::string("ui.promoCodes.") + key);
}

PromoCodesManager::PromoCodesManager()
    : _logger(LogChannels::Engine("PromoCodesManager", LogLevel::Error | LogLevel::Warning | LogLevel::Info)),
      _service(std::make_unique<PromoCodesService>()) {}

PromoCodesManager::~PromoCodesManager() = default;

void PromoCodesManager::Initialize() {
    AppCore::Instance().UserAttribution().OnAttributionReceived.Add(this, &PromoCodesManager::OnAttributionReceived);
    // Called once by hand, so that a code that was attributed before the subscription is picked up
    // too.
    OnAttributionReceived();
}

void PromoCodesManager::OnAttributionReceived() {
    AppUserAttribution& attribution = AppCore::Instance().UserAttribution();
    if (const std::optional<std::string> code = attribution.GetAttribution(RedeemCodeAttributionKey)) {
        if (!code->empty()) _pendingCodeToRedeem = *code;  // A later code takes the place of an earlier one.
    }
    if (!_lazyClaiming || !HasPendingRedeems()) return;
    // Cleared before the redeem starts, so that the next attribution event does not read the same
    // code again.
    attribution.ClearAttribution(RedeemCodeAttributionKey);
    LazyClaim();
}

Task<> PromoCodesManager::LazyClaim() {
    ThinkingOverlay::Show();
    {
        // Hidden on every way out, so that a failed redeem cannot leave the game locked behind it.
        const Hold overlay([] { ThinkingOverlay::Hide(); });
        co_await RedeemAllPending();
    }
    // Runs after the block has ended, so the overlay is already hidden when the message or the
    // reward view comes up.
    if (HasPendingClaims()) ConsumePending();
}

Task<> PromoCodesManager::RedeemAllPending() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    std::vector<PendingClaim> unsettled;
    if (profile) unsettled = profile->Shop->PendingClaimsOf(PendingClaim::KindPromoCode);
    // A new code goes before the unsettled claims, and one call sends one code at most: of two
    // unsettled claims, the second waits for a later call.
    if (HasPendingRedeems()) {
        const std::string code = _pendingCodeToRedeem;
        // A code is sent once: what it gave or why it failed is the answer, also when the player does not see it.
        _pendingCodeToRedeem.clear();
        PendingToClaim = co_await Redeem(code);
    } else if (!unsettled.empty()) {
        // A redeem that a kill or a lost answer cut short, asked again by its id.
        PendingToClaim = co_await Redeem(unsettled.front().Key);
    } else {
        co_await Yield();
    }
    // Set after the await, so that a code arriving during the first pass does not start a second
    // redeem beside it.
    _lazyClaiming = true;
}

Task<PromoCodeRedeemResult> PromoCodesManager::Redeem(std::string code) {
    // Its rewards wait to be given already: asked again by the same id they would come twice.
    if (PendingToClaim && PendingToClaim->IsSuccess() && Strings::EqualsIgnoreCase(PendingToClaim->Code, code))
        co_return *PendingToClaim;
    _redeeming = true;
    const Hold done([this] { _redeeming = false; });
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    // Stays empty without a profile; the code is then sent with no claim noted.
    std::string claimId;
    if (profile) {
        claimId = profile->Shop->AddPendingClaim(PendingClaim::KindPromoCode, code).ClaimId;
        if (!co_await AppManagers::Profiles().WriteAllTogether()) {
            // The claim was added in memory before the write failed, so it is taken out again to
            // match a code that was never sent.
            profile->Shop->RemovePendingClaim(PendingClaim::KindPromoCode, code);
            co_return PromoCodeRedeemResult{std::nullopt, PromoCodeResultCode::NotSaved, code};
        }
    }
    const PromoCodeResponse response = co_await _service->Redeem({code, 1, claimId});
    // The claim is left in place on success, because the rewards are not given yet; `Grant`
    // removes it.
    if (response.IsSuccess && !response.Attachments.empty())
        co_return PromoCodeRedeemResult{response.Attachments, PromoCodeResultCode::Success, code};
    // A success without rewards is treated as status 400, so it becomes `BadRequest` and ends the
    // claim, but it is not logged as an error below.
    PromoCodeRedeemResult failure = PromoCodeRedeemResult::AsFailure(response.IsSuccess ? 400 : response.StatusCode);
    failure.Code = code;
    // A code that was judged ends its claim; one that got no answer stays, to be asked again at the next boot.
    const bool unanswered =
        failure.Result == PromoCodeResultCode::ServerUnavailable || failure.Result == PromoCodeResultCode::Unknown;
    // A 404 or 409 removes the claim, for example, while a 503 or an unlisted status keeps it.
    if (profile && !unanswered) profile->Shop->RemovePendingClaim(PendingClaim::KindPromoCode, code);
    if (!response.IsSuccess) {
        _logger.Error(Format(" Error redeeming the code. - Status Code: {0} - Error: {1}", response.StatusCode,
                             response.RawResponse));
    }
    co_return failure;
}

void PromoCodesManager::ConsumePending() {
    if (!PendingToClaim) return;
    // The result is moved out and the slot emptied before anything is shown or given, so a second
    // call cannot grant the same rewards again.
    PromoCodeRedeemResult result = std::move(*PendingToClaim);
    PendingToClaim.reset();
    if (!result.IsSuccess()) {
        NavigationManager::Instance().QueueNavigation(
            ViewConfigIds::UiDialogWindowPopupView,
            UIDialogWindowStateInfo::AsMessage(Translate("ui.promoCodes.promoFailed"), result.GetMessage(),
                                               Translate(UIDialogWindowHelper::OkKey)));
        return;
    }
    // `ConsumePending` does not wait for the grant. The result is passed by value, so the
    // coroutine owns it after this function has returned.
    if (result.Attachments) Grant(std::move(result));
}

Task<> PromoCodesManager::Grant(PromoCodeRedeemResult result) {
    ProfileManager& profiles = AppManagers::Profiles();
    const DerivedRewardResponse response = AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(
        *result.Attachments, DetailedRewardOrigin(RewardOrigin::Promocodes));
    if (profiles.Current()) profiles.Current()->Shop->RemovePendingClaim(PendingClaim::KindPromoCode, result.Code);
    // The rewards and the claim's end land as one; the view says "You got" only once they have.
    if (co_await profiles.WriteAllTogether()) {
        response.ShowAsRewardView();
    } else {
        // The rewards are not taken back here when the write fails; only the reward view is
        // dropped, and a notice takes its place.
        response.Dismiss();
        RewardSaveNotice::ShowSavedLater();
    }
}

}  // namespace Brantel::Vovezur
