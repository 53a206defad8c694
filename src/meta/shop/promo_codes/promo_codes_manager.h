#pragma once

#include <optional>
#include <string>

#include "libs/core/logging/log.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/object.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

class PromoCodesService;

enum class PromoCodeResultCode {
    Success = 0,
    AlreadyRedeemed = 1,
    BadRequest = 2,
    NonSupported = 3,
    Expired = 4,
    NotFound = 5,
    ServerUnavailable = 6,
    Unknown = 100
};

/// What the backend said of one code: its rewards, or why there are none.
struct PromoCodeRedeemResult {
    static PromoCodeRedeemResult AsFailure(int statusCode) { return {std::nullopt, ToCode(statusCode)}; }
    static PromoCodeResultCode ToCode(int statusCode);
    /// The translated text that tells the player why; empty for a success.
    std::string GetMessage() const;
    bool IsSuccess() const { return Result == PromoCodeResultCode::Success; }

    std::optional<RewardList> Attachments;
    PromoCodeResultCode Result = PromoCodeResultCode::Success;
};

/// Redeems the promo codes that links bring, with the backend's promo-code service. The first redeem runs during the
/// boot's fetch of server data and waits for the main menu; after that pass, a code that arrives is redeemed at once,
/// behind the busy overlay, and its rewards or its failure are shown right away. Reached as
/// `AppManagers::PromoCodes()`.
class PromoCodesManager : public Object {
public:
    static constexpr auto RedeemCodeAttributionKey = "vovezur_promo_code";

    PromoCodesManager();
    ~PromoCodesManager() override;
    void Initialize();

    /// During the boot, with a valid identity.
    Task<> RedeemAllPending();
    Task<PromoCodeRedeemResult> Redeem(std::string code);
    /// Shows the waiting result: its rewards in the reward view, or its failure in a message.
    void ConsumePending();

    bool HasPendingRedeems() const { return !_pendingCodeToRedeem.empty(); }
    bool HasPendingClaims() const { return PendingToClaim.has_value(); }
    void ClearPendingClaims() { PendingToClaim.reset(); }
    bool IsRedeeming() const { return _redeeming; }

    std::optional<PromoCodeRedeemResult> PendingToClaim;

private:
    void OnAttributionReceived();
    Task<> LazyClaim();

    std::string _pendingCodeToRedeem;
    bool _lazyClaiming = false;
    bool _redeeming = false;
    Log _logger;
    std::unique_ptr<PromoCodesService> _service;
};

}  // namespace Brantel::Vovezur
