#include "meta/shop/promo_codes/promo_codes_manager.h"

#include "analytics/app_user_attribution.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/promo_codes/promo_codes_service.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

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
        // No answer at all, or none in time: the code was never judged, so it is not called invalid.
        case 408:
        case 502:
            return PromoCodeResultCode::ServerUnavailable;
        default:
            return PromoCodeResultCode::Unknown;
    }
}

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
    OnAttributionReceived();
}

void PromoCodesManager::OnAttributionReceived() {
    AppUserAttribution& attribution = AppCore::Instance().UserAttribution();
    if (const std::optional<std::string> code = attribution.GetAttribution(RedeemCodeAttributionKey)) {
        if (!code->empty()) _pendingCodeToRedeem = *code;  // A later code takes the place of an earlier one.
    }
    if (!_lazyClaiming || !HasPendingRedeems()) return;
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
    if (HasPendingClaims()) ConsumePending();
}

Task<> PromoCodesManager::RedeemAllPending() {
    if (HasPendingRedeems()) {
        const std::string code = _pendingCodeToRedeem;
        // A code is sent once: what it gave or why it failed is the answer, also when the player does not see it.
        _pendingCodeToRedeem.clear();
        PendingToClaim = co_await Redeem(code);
    } else {
        co_await Yield();
    }
    _lazyClaiming = true;
}

Task<PromoCodeRedeemResult> PromoCodesManager::Redeem(std::string code) {
    _redeeming = true;
    const Hold done([this] { _redeeming = false; });
    const PromoCodeResponse response = co_await _service->Redeem({code, 1});
    if (response.IsSuccess) {
        if (!response.Attachments.empty()) co_return PromoCodeRedeemResult{response.Attachments};
        co_return PromoCodeRedeemResult::AsFailure(400);
    }
    _logger.Error(Format(" Error redeeming the code. - Status Code: {0} - Error: {1}", response.StatusCode,
                         response.RawResponse));
    co_return PromoCodeRedeemResult::AsFailure(response.StatusCode);
}

void PromoCodesManager::ConsumePending() {
    if (!PendingToClaim) return;
    const PromoCodeRedeemResult result = *PendingToClaim;
    PendingToClaim.reset();
    if (!result.IsSuccess()) {
        NavigationManager::Instance().QueueNavigation(
            ViewConfigIds::UiDialogWindowPopupView,
            UIDialogWindowStateInfo::AsMessage(Translate("ui.promoCodes.promoFailed"), result.GetMessage(),
                                               Translate(UIDialogWindowHelper::OkKey)));
        return;
    }
    if (!result.Attachments) return;
    AppManagers::Rewards()
        .GiveAndCalculateDerivedRewardsFrom(*result.Attachments, DetailedRewardOrigin(RewardOrigin::Promocodes))
        .ShowAsRewardView();
}

}  // namespace Brantel::Vovezur
