#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/shop/wallet/currency_type.h"
#include "platform/base/shared.h"

namespace Brantel {
class JsonDict;
}

namespace Brantel::Vovezur {

enum class IAPType { None, Consumable, NonConsumable, Subscription };

/// An amount that the player pays or receives: of a currency, of real money for a store product, or one watched ad.
struct Currency {
    Currency() = default;
    Currency(Vovezur::CurrencyType type, int value) : CurrencyType(type), Value(value) {}

    static std::vector<Vovezur::CurrencyType> AllCurrencyTypes();
    /// By name in any case. An unknown one is logged and gives `None`.
    static Vovezur::CurrencyType ToCurrency(std::string_view name);
    /// Reads the compact form {"currencyType", "amount", "adPlacement"}. A bad one is reported and gives nothing.
    static std::optional<Currency> Parse(const Shared<JsonDict>& json);
    static bool IsTokenType(Vovezur::CurrencyType type);
    static bool IsNormalCurrencyOrScoreBooster(Vovezur::CurrencyType type);

    bool IsIAP() const { return CurrencyType == Vovezur::CurrencyType::IAP; }
    bool IsToken() const { return IsTokenType(CurrencyType); }
    bool IsAdCost() const { return CurrencyType == Vovezur::CurrencyType::None && !AdPlacement.empty(); }
    bool IsExpirable() const { return IsExpirableCurrency(CurrencyType); }
    /// The id to send to the store.
    const std::string& GetPlatformIAPID() const { return googleIAPId.empty() ? IAPId : googleIAPId; }

    /// A copy without the ad placement.
    Currency Clone() const;
    std::string ToString() const;
    /// Ignores `IAPType` and the ids of single stores.
    bool operator==(const Currency& other) const;

    Vovezur::CurrencyType CurrencyType = Vovezur::CurrencyType::None;
    int Value = 0;
    Vovezur::IAPType IAPType = Vovezur::IAPType::None;
    std::string IAPId;
    std::string googleIAPId;
    std::string amazonIAPId;
    std::string iOSIAPId;
    std::string AdPlacement;
};

/// Prices a quantity along a logistic curve, rounding up.
struct CurrencyConversionData {
    /// Rises towards `Max`.
    int Convert(float value) const { return Convert(Max, value); }
    /// Rises towards `baseValue`.
    int Convert(float baseValue, float secondsLeft) const;

    float Max = 0;
    float Steepness = 0;
    float Sheerness = 0;
};

}  // namespace Brantel::Vovezur
