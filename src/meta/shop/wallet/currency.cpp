/*
 * Maps currencies and prices to their JSON fields, and turns names into currency types. ToCurrency
 * takes a name in any case and falls back to None, while Parse wants the exact spelling and gives
 * nothing on a miss. Parse also reads its number from "amount", where the described fields use
 * "value", so the two forms of JSON are not interchangeable.
 */
#include "meta/shop/wallet/currency.h"

#include <cmath>

#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/required_attribute.h"
#include "libs/core/crash_reports.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/format.h"

namespace Brantel::Vovezur {
namespace {

// Both ends count. The range is wider than the tokens named so far: UFO is 24, yet 25 to 29
// already pass as tokens.
constexpr int kFirstToken = 20;
constexpr int kLastToken = 29;

}  // namespace

DESCRIBE_ENUM(CurrencyType, None, Coins, Keys, Hoverboards, HeadStarts, ScoreBoosters, EventCoins, Tickets,
              SeasonTokens, SeasonPoints, IAP, GoldenKeys, CollectionPoints, SprayCan, Boombox, Hat, Guitar, UFO);
DESCRIBE_ENUM(IAPType, None, Consumable, NonConsumable, Subscription);

DESCRIBE(Currency) {
    FIELD(CurrencyType, "currencyType", kEnumAsString, kRequired, kForceSerialize);
    FIELD(Value, "value", MinimumValueAttribute(0));
    FIELD(IAPType, "iapType", kEnumAsString);
    // A price in real money must name its product; for other currencies the id may be missing.
    FIELD(IAPId, "iapId", RequiredIfAttribute("CurrencyType", CurrencyType::IAP));
    FIELD(googleIAPId, "googleIAPId");
    FIELD(amazonIAPId, "amazonIAPId");
    FIELD(iOSIAPId, "iOSIAPId");
    FIELD(AdPlacement, "adPlacement");
}

DESCRIBE(CurrencyConversionData) {
    FIELD(Max, "max");
    FIELD(Steepness, "steepness", kRequired, kForceSerialize);
    FIELD(Sheerness, "sheerness", kRequired, kForceSerialize);
}

std::vector<CurrencyType> Currency::AllCurrencyTypes() {
    return EnumValues<Vovezur::CurrencyType>();
}

CurrencyType Currency::ToCurrency(std::string_view name) {
    // Any case, always. A cache that learns a spelling only from an exact match would make "keys" fail or succeed by
    // what was parsed before, so that one reward would be given in one session and dropped as no currency in another.
    if (const auto type = ParseEnum<Vovezur::CurrencyType>(name)) return *type;
    Diagnostics::Warning("Failed to parse currency " + std::string(name));
    return CurrencyType::None;
}

std::optional<Currency> Currency::Parse(const Shared<JsonDict>& json) {
    // Missing JSON gives nothing without a report; only an unknown name is logged.
    if (!json) return std::nullopt;
    const std::string name = json->GetString("currencyType");
    const auto type = ParseEnum<Vovezur::CurrencyType>(name, NameMatch::Exact);
    if (!type) {
        CrashReports::LogException(std::make_exception_ptr(ArgumentException(Format("'{0}' is no currency.", name))));
        return std::nullopt;
    }
    Currency currency(*type, json->GetInt("amount"));
    currency.AdPlacement = json->GetString("adPlacement");
    return currency;
}

bool Currency::IsTokenType(Vovezur::CurrencyType type) {
    return static_cast<int>(type) >= kFirstToken && static_cast<int>(type) <= kLastToken;
}

bool Currency::IsNormalCurrencyOrScoreBooster(Vovezur::CurrencyType type) {
    using enum Vovezur::CurrencyType;
    // Event coins count here, while golden keys, tickets and season tokens do not.
    return type == Coins || type == Keys || type == ScoreBoosters || type == EventCoins;
}

Currency Currency::Clone() const {
    Currency clone = *this;
    // Without its placement the copy is no longer an ad cost, and it compares unequal to a source
    // that had one.
    clone.AdPlacement.clear();
    return clone;
}

std::string Currency::ToString() const {
    return Format("[Type: {0}, Amount: {1}]", EnumName(CurrencyType), Value);
}

bool Currency::operator==(const Currency& other) const {
    return CurrencyType == other.CurrencyType && Value == other.Value && IAPId == other.IAPId &&
           AdPlacement == other.AdPlacement;
}

int CurrencyConversionData::Convert(float baseValue, float secondsLeft) const {
    // With a base of 100, a steepness of 9 and a sheerness of 0.1, 0 seconds give 100 / 10 = 10,
    // and 10 seconds give 100 / 4.31 = 23.2, rounded up to 24. A result too large for an int stops
    // at the end of its range.
    return SaturatingCast<int>(std::ceil(baseValue / (1 + Steepness * std::exp(-Sheerness * secondsLeft))));
}

}  // namespace Brantel::Vovezur
