/*
 * Collects one game event's parameters as typed raw values and turns them into the SDK's list when
 * the event is posted. The AddParameter overloads reduce their input to a text, a 64-bit integer,
 * a double or null, and GetParameters adds the event id before converting what was stored. Static
 * helpers map products and currencies to the words used in reports, and GetValidator builds the
 * schema that a subclass describes.
 */
#include "analytics/analytics_data_event.h"
#include "analytics/analytics_data_event_validator.h"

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

void AnalyticsDataEvent::AddParameter(std::string key, int64_t value) {
    _parameters.emplace_back(std::move(key), value);
}

void AnalyticsDataEvent::AddParameter(std::string key, bool value) {
    // RawValue has no boolean alternative, so true is stored as the integer 1 and false as 0.
    _parameters.emplace_back(std::move(key), int64_t{value ? 1 : 0});
}

void AnalyticsDataEvent::AddParameter(std::string key, std::optional<int32_t> value) {
    // After this an absent number and a real 0 look the same; only the text overload keeps the
    // difference.
    _parameters.emplace_back(std::move(key), int64_t{value.value_or(0)});
}

void AnalyticsDataEvent::AddParameter(std::string key, double value) {
    _parameters.emplace_back(std::move(key), value);
}

void AnalyticsDataEvent::AddParameter(std::string key, std::optional<double> value) {
    _parameters.emplace_back(std::move(key), value.value_or(0.0));
}

void AnalyticsDataEvent::AddParameter(std::string key, std::optional<std::string> value) {
    // An absent text becomes the empty alternative of the variant, which GetParameters drops but
    // Raw still shows.
    _parameters.emplace_back(std::move(key), value ? RawValue(std::move(*value)) : RawValue());
}

std::string AnalyticsDataEvent::GenerateEventId() {
    const Guid::Bytes bytes = Guid::NewGuid().ToMixedEndianBytes();
    // The 16 bytes of a GUID encode to 24 characters: five groups of three bytes give 20, and the
    // last byte gives two more plus "==". Stripping the padding leaves 22.
    std::string id = Base64::Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    while (id.ends_with('='))
        id.pop_back();
    return id;
}

std::vector<SdkAnalytics::Parameter> AnalyticsDataEvent::GetParameters() {
    // The id is stored in the event's own list, so after this call Raw holds it too, as the last
    // entry.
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
        // The SDK's parameters have no null: handed one, the whole post would fail, so an absent text is left out.
    }
    return result;
}

bool AnalyticsDataEvent::CheckIfCharacterIsDefault(const ProductData& product) {
    const Shared<RewardItemData> item = product.GetMainItem();
    // A product without a main item counts as default, so it is described as "Character" and not
    // as "Outfit".
    if (!item) return true;
    return CharacterOutfitIdentifier::FromID(item->ID).IsDefault();
}

bool AnalyticsDataEvent::CheckIfHoverboardIsDefault(const ProductData& product) {
    const Shared<RewardItemData> item = product.GetMainItem();
    if (!item) return true;
    // A board without an upgrade part is the plain board; an empty upgrade after the dot is not.
    const std::size_t dot = item->ID.find('.');
    // For an ID such as "x.y" the part compared is "y"; an ID without a dot never reaches the
    // comparison.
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
        // A missing or empty season id falls through to the bare enum name, so the result never
        // ends in a dot. With season "s5" it is the enum name followed by ".s5".
        if (const std::optional<std::string> season = AppManagers::SeasonHunt().GetSeasonIdIfExists();
            season && !season->empty()) {
            return fmt::format("{}.{}", EnumName(type), *season);
        }
    }
    return std::string(EnumName(type));
}

std::unique_ptr<AnalyticsDataEventValidator> AnalyticsDataEvent::GetValidator() const {
    auto validator = std::make_unique<AnalyticsDataEventValidator>();
    // The virtual call lets the subclass fill in its rules; each call builds a new validator, so
    // no rules are shared between events.
    ConfigureValidator(*validator);
    return validator;
}

}  // namespace Brantel::Vovezur
