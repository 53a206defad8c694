#include "analytics/analytics_data_event.h"

#include <fmt/core.h>

#include "app/app_managers.h"
#include "libs/core/crypt/base64.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/base/guid.h"
#include "platform/base/text.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {
namespace {

constexpr std::size_t kMaxNameLength = 40;
constexpr std::size_t kMaxParameters = 25;
constexpr std::size_t kMaxValueLength = 100;
constexpr std::string_view kSdkName = "SDK";
constexpr std::string_view kSdkNameCapitals = "SDK";

std::string KindName(const RawValue& value) {
    static constexpr const char* kNames[] = {"Null", "String", "Int64", "Double"};
    return kNames[value.index()];
}

std::string KindName(PropertyKind kind) {
    static constexpr const char* kNames[] = {"Int32", "Int64", "Single", "String"};
    return kNames[static_cast<int>(kind)];
}

std::string TextForm(const RawValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("{}", *real);
    return {};
}

std::optional<int32_t> ToInt32(const RawValue& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) {
        if (*integer < INT32_MIN || *integer > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(*integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        if (!(*real >= INT32_MIN && *real <= INT32_MAX)) return std::nullopt;
        return static_cast<int32_t>(std::lround(*real));
    }
    if (const auto* text = std::get_if<std::string>(&value)) return Strings::ParseInt(Strings::Trim(*text));
    return std::nullopt;
}

std::string TypeError(const std::string& key, const RawValue& value, const std::string& expected) {
    if (std::holds_alternative<std::monostate>(value)) {
        return fmt::format("Invalid Type for key: {} - it was expected {}", key, expected);
    }
    return fmt::format("Invalid Type for key: {} - {} but it was expected {}", key, KindName(value), expected);
}

}  // namespace

void AnalyticsDataEvent::AddParameter(std::string key, int64_t value) {
    _parameters.emplace_back(std::move(key), value);
}

void AnalyticsDataEvent::AddParameter(std::string key, bool value) {
    _parameters.emplace_back(std::move(key), int64_t{value ? 1 : 0});
}

void AnalyticsDataEvent::AddParameter(std::string key, std::optional<int32_t> value) {
    _parameters.emplace_back(std::move(key), int64_t{value.value_or(0)});
}

void AnalyticsDataEvent::AddParameter(std::string key, double value) {
    _parameters.emplace_back(std::move(key), value);
}

void AnalyticsDataEvent::AddParameter(std::string key, std::optional<double> value) {
    _parameters.emplace_back(std::move(key), value.value_or(0.0));
}

void AnalyticsDataEvent::AddParameter(std::string key, std::optional<std::string> value) {
    _parameters.emplace_back(std::move(key), value ? RawValue(std::move(*value)) : RawValue());
}

std::string AnalyticsDataEvent::GenerateEventId() {
    const Guid::Bytes bytes = Guid::NewGuid().ToMixedEndianBytes();
    std::string id = Base64::Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    while (id.ends_with('='))
        id.pop_back();
    return id;
}

std::vector<SdkAnalytics::Parameter> AnalyticsDataEvent::GetParameters() {
    _parameters.emplace_back(EventID, GenerateEventId());
    std::vector<SdkAnalytics::Parameter> result;
    for (const auto& [key, value] : _parameters) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            result.push_back({key, *text});
        } else if (const auto* integer = std::get_if<int64_t>(&value)) {
            result.push_back({key, *integer});
        } else if (const auto* real = std::get_if<double>(&value)) {
            result.push_back({key, *real});
        }
        // The SDK has no null: an absent text is left out.
    }
    return result;
}

bool AnalyticsDataEvent::CheckIfCharacterIsDefault(const ProductData& product) {
    const Shared<RewardItemData> item = product.GetMainItem();
    if (!item) return true;
    return CharacterOutfitIdentifier::FromID(item->ID).IsDefault();
}

bool AnalyticsDataEvent::CheckIfHoverboardIsDefault(const ProductData& product) {
    const Shared<RewardItemData> item = product.GetMainItem();
    if (!item) return true;
    // A board without an upgrade part is the plain board; an empty upgrade after the dot is not.
    const std::size_t dot = item->ID.find('.');
    return dot == std::string::npos || item->ID.substr(dot + 1) == BoardUpgradeIdentifier::DefaultBoardUpgrade;
}

std::string AnalyticsDataEvent::GetAnalyticsProductTypeDescription(const ProductData& product) {
    switch (product.ProductType) {
        case ProductType::CurrencyPack:
            return "Consumable";
        case ProductType::LootBox:
            return "LootBox";
        case ProductType::Character:
            return CheckIfCharacterIsDefault(product) ? "Character" : "Outfit";
        case ProductType::Hoverboard:
            return CheckIfHoverboardIsDefault(product) ? "Board" : "BoardAbility";
        case ProductType::Upgrade:
            return "Upgrade";
        case ProductType::Bundle:
            return "Bundle";
        default:
            return "None";
    }
}

std::string AnalyticsDataEvent::GetCurrencyTypeDescription(CurrencyType type) {
    // The current season object is the running season or, once none runs, the last active one.
    if (type == CurrencyType::EventCoins && AppManagers::HasInstance()) {
        if (const std::optional<std::string> season = AppManagers::SeasonHunt().GetSeasonIdIfExists();
            season && !season->empty()) {
            return fmt::format("{}.{}", EnumName(type), *season);
        }
    }
    return std::string(EnumName(type));
}

std::unique_ptr<AnalyticsDataEventValidator> AnalyticsDataEvent::GetValidator() const {
    auto validator = std::make_unique<AnalyticsDataEventValidator>();
    ConfigureValidator(*validator);
    return validator;
}

bool PropertyIntValidator::Validate(const std::string& key, const RawValue& value, std::string& error) const {
    error.clear();
    const std::optional<int32_t> number = ToInt32(value);
    if (!number) {
        error = TypeError(key, value, "Int32");
        return false;
    }
    return OnValidate(key, *number, error);
}

bool PropertyNullValidator::Validate(const std::string& key, const RawValue& value, std::string& error) const {
    error.clear();
    const auto* text = std::get_if<std::string>(&value);
    if (std::holds_alternative<std::monostate>(value) || (text != nullptr && text->empty())) {
        error = "Null Value for key: " + key;
        return false;
    }
    return true;
}

bool PropertyTypeValidator::Validate(const std::string& key, const RawValue& value, std::string& error) const {
    error.clear();
    if (_kind != PropertyKind::Text) return true;
    if (std::holds_alternative<std::monostate>(value) && _canBeNull) return true;
    if (std::holds_alternative<std::string>(value)) return true;
    error = TypeError(key, value, KindName(_kind));
    return false;
}

bool PropertyValidatorAsIntBool::OnValidate(const std::string& key, int32_t value, std::string& error) const {
    if (value == 0 || value == 1) return true;
    error = fmt::format("Invalid value - {} needs to be 0 or 1 but it's {}", key, value);
    return false;
}

bool PropertyValidatorBetween::OnValidate(const std::string& key, int32_t value, std::string& error) const {
    if (value >= _min && value <= _max) return true;
    error = fmt::format("Invalid value - {} needs to be between {} & {} but it's {}", key, _min, _max, value);
    return false;
}

bool PropertyValidatorGreaterThan::OnValidate(const std::string& key, int32_t value, std::string& error) const {
    if (value >= _min) return true;
    error = fmt::format("Invalid value - {} needs to be greater than {} but it's {}", key, _min, value);
    return false;
}

AnalyticsDataEventValidator::Rule* AnalyticsDataEventValidator::Find(const std::string& key) {
    for (Rule& rule : _rules) {
        if (Strings::EqualsIgnoreCase(rule.key, key)) return &rule;
    }
    return nullptr;
}

const AnalyticsDataEventValidator::Rule* AnalyticsDataEventValidator::Find(const std::string& key) const {
    return const_cast<AnalyticsDataEventValidator*>(this)->Find(key);
}

AnalyticsDataEventValidator& AnalyticsDataEventValidator::Add(const std::string& key, PropertyKind kind, bool mandatory,
                                                              bool canBeNull, Validators validators) {
    Rule* rule = Find(key);
    if (rule == nullptr) rule = &_rules.emplace_back(Rule{.key = key});
    if (!canBeNull) rule->nullCheck = std::make_shared<PropertyNullValidator>();
    rule->typeCheck = std::make_shared<PropertyTypeValidator>(kind, canBeNull);
    rule->valueChecks = std::move(validators);
    rule->mandatory = mandatory;
    return *this;
}

std::optional<std::vector<std::string>> AnalyticsDataEventValidator::DefaultSdkRelatedValidation(
    const std::string& name, const RawParameters* parameters) {
    std::optional<std::vector<std::string>> errors;
    const auto add = [&errors](std::string message) {
        if (!errors) errors.emplace();
        errors->push_back(std::move(message));
    };
    if (name.size() > kMaxNameLength) {
        add(fmt::format("[{}] - Event Name Max characters (40) reached => {}", kSdkName, name.size()));
    }
    if (parameters == nullptr) return errors;
    if (parameters->size() > kMaxParameters) {
        add(fmt::format("[{}] - Max parameters (25) reached => {}", kSdkName, parameters->size()));
    }
    for (const auto& [key, value] : *parameters) {
        if (key.size() > kMaxNameLength) {
            add(fmt::format("[{}] - Parameter Name Max characters (40) reached => {}::{}", kSdkName, key, key.size()));
        }
        const std::string text = TextForm(value);
        if (!std::holds_alternative<std::monostate>(value) && text.size() > kMaxValueLength) {
            add(fmt::format("{}: Parameter Value Max characters (100) reached => {}::{}", kSdkNameCapitals, key,
                            text.size()));
        }
    }
    return errors;
}

std::optional<std::vector<std::string>> AnalyticsDataEventValidator::Validate(const std::string& name,
                                                                              const RawParameters& parameters) const {
    std::optional<std::vector<std::string>> errors = DefaultSdkRelatedValidation(name, &parameters);
    const auto add = [&errors](std::string message) {
        if (!errors) errors.emplace();
        errors->push_back(std::move(message));
    };
    std::string error;
    for (const auto& [key, value] : parameters) {
        const Rule* rule = Find(key);
        if (rule == nullptr || !rule->typeCheck) {
            add(key + " is missing in the definition of the validator");
            continue;
        }
        if (!rule->typeCheck->Validate(key, value, error)) add(error);
        if (rule->nullCheck && !rule->nullCheck->Validate(key, value, error)) add(error);
        for (const auto& check : rule->valueChecks) {
            if (!check->Validate(key, value, error)) add(error);
        }
    }
    for (const Rule& rule : _rules) {
        if (!rule.mandatory) continue;
        const bool present =
            std::ranges::any_of(parameters, [&](const auto& entry) { return entry.first == rule.key; });
        if (!present) add("Missing Field " + rule.key);
    }
    return errors;
}

std::optional<std::vector<std::string>> NullAnalyticsDataEventValidator::Validate(
    const std::string& name, const RawParameters& parameters) const {
    std::vector<std::string> errors =
        DefaultSdkRelatedValidation(name, &parameters).value_or(std::vector<std::string>{});
    errors.push_back(name + " is missing its Validator");
    return errors;
}

}  // namespace Brantel::Vovezur
