/*
 * Describes failed purchases as fixed constants with an id, a numeric code and two localization
 * keys, which other code can point at instead of copying. The shop's own errors are static members
 * of the error type itself, while those of real-money purchases sit in a separate struct but share
 * that type. Every constant except None keeps the default header and description keys, so in a
 * banner only the code tells them apart.
 */
#pragma once

#include <string>
#include <string_view>

namespace Brantel::Vovezur {

/// Why a purchase failed, with the texts of its banner. The instances below are compared by address.
struct PurchaseError {
    // Only declared here, because the type is still incomplete inside its own body; the
    // definitions follow the struct.
    static const PurchaseError None;
    static const PurchaseError InsuffientFunds;
    static const PurchaseError AlreadyPurchased;
    static const PurchaseError ProductNotFound;

    std::string ToString() const { return std::string(Id); }
    std::string GetInternalCodeFormatted() const { return "Code: " + std::to_string(ErrorInternalCode); }

    std::string_view Id;
    int ErrorInternalCode;
    // The constants fill the fields by position, so a field inserted before these two would shift
    // every initializer.
    std::string_view HeaderLocalizationKey = "ui.dropdown.purchaseFailed";
    std::string_view DescriptionLocalizationKey = "ui.dropdown.tryAgainLater";
};

// Both keys are overridden with empty text, so this one brings no banner wording.
inline constexpr PurchaseError PurchaseError::None{"None", -1, "", ""};
inline constexpr PurchaseError PurchaseError::InsuffientFunds{"InsuffientFunds", 1000};
inline constexpr PurchaseError PurchaseError::AlreadyPurchased{"AlreadyPurchased", 1001};
inline constexpr PurchaseError PurchaseError::ProductNotFound{"ProductNotFound", 1002};

/// The errors of real-money purchases.
struct IAPPurchaseErrors {
    static constexpr PurchaseError Unknown{"Unknown", 2000};
    static constexpr PurchaseError DuplicateTransaction{"DuplicateTransaction", 2001};
    static constexpr PurchaseError PaymentDeclined{"PaymentDeclined", 2002};
    static constexpr PurchaseError ProductNotFoundInStore{"ProductNotFoundInStore", 2003};
    static constexpr PurchaseError PurchasingUnavailable{"PurchasingUnavailable", 2004};
    static constexpr PurchaseError SignatureInvalid{"SignatureInvalid", 2005};
    static constexpr PurchaseError UserCancelled{"UserCancelled", 2006};
    static constexpr PurchaseError ExistingPurchasePending{"ExistingPurchasePending", 2007};
    static constexpr PurchaseError IAPDisabled{"IAPDisabled", 2008};
    static constexpr PurchaseError NetworkDisabled{"NetworkDisabled", 2009};
    static constexpr PurchaseError ProductNotAvailableForPurchase{"ProductNotAvailableForPurchase", 2010};
    static constexpr PurchaseError NetworkLost{"NetworkLost", 2011};
    static constexpr PurchaseError Undefined{"Undefined", 3007};
};

}  // namespace Brantel::Vovezur
