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
    /// The disk had no room to note the redeem first, so the code was not sent.
    NotSaved = 7,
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
    /// The code, whose pending claim the grant ends.
    std::string Code;
};

/// Redeems the promo codes that links bring, with the backend's promo-code service. The first redeem runs during the
/// boot's fetch of server data and waits for the main menu; after that pass, a code that arrives is redeemed at once,
/// behind the busy overlay, and its rewards or its failure are shown right away. Reached as
/// `AppManagers::PromoCodes()`.
///
/// A redeem is noted in the profile (`ShopModel::PendingClaims`) and on the disk before the code is sent, and the note
/// leaves in the same write as the rewards. One that a kill or a lost answer left is sent again at the next boot with
/// its id, which the backend answers as before, so that a code's rewards are neither lost nor given twice.
class PromoCodesManager : public Object {
public:
    static constexpr auto RedeemCodeAttributionKey = "vovezur_promo_code";

    PromoCodesManager();
    ~PromoCodesManager() override;
    void Initialize();

    /// During the boot, with a valid identity.
    Task<> RedeemAllPending();
    Task<PromoCodeRedeemResult> Redeem(std::string code);
    /// Gives and shows the waiting result: its rewards in the reward view once they are on the disk, or its failure in
    /// a message.
    void ConsumePending();

    bool HasPendingRedeems() const { return !_pendingCodeToRedeem.empty(); }
    bool HasPendingClaims() const { return PendingToClaim.has_value(); }
    void ClearPendingClaims() { PendingToClaim.reset(); }
    bool IsRedeeming() const { return _redeeming; }

    std::optional<PromoCodeRedeemResult> PendingToClaim;

private:
    void OnAttributionReceived();
    Task<> LazyClaim();
    Task<> Grant(PromoCodeRedeemResult result);

    std::string _pendingCodeToRedeem;
    bool _lazyClaiming = false;
    bool _redeeming = false;
    Log _logger;
    std::unique_ptr<PromoCodesService> _service;
};

}  // namespace Brantel::Vovezur
