#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/sdk_analytics.h"

namespace Brantel::Vovezur {

struct ProductData;

enum class CurrencyType;

class AnalyticsDataEventValidator;

/// What a product is, as analytics name it.
enum class AnalyticsProductType {
    None,
    Consumable,
    LootBox,
    Character,
    Outfit,
    Board,
    BoardAbility,
    City,
    Upgrade,
    Bundle
};

/// A value as a schema checks it: null, a text or a number. Integers are 64-bit.
using RawValue = std::variant<std::monostate, std::string, int64_t, double>;

/// Raw parameters in posting order.
using RawParameters = std::vector<std::pair<std::string, RawValue>>;

/// One game event for the mobile SDK's analytics. A class fills its parameters in `Configure` before every post and
/// declares their schema in `ConfigureValidator`. Main thread.
class AnalyticsDataEvent {
public:
    static constexpr auto EventID = "event_id";
    static constexpr auto DefaultProduct = "default";
    static constexpr auto Source = "source";
    static constexpr auto Placement = "placement";
    static constexpr auto Screen = "screen";
    static constexpr auto Available = "available";
    static constexpr auto Goal = "goal";
    static constexpr auto GameNumber = "game_no";
    static constexpr auto RunNumber = "run_no";
    static constexpr auto SelectedCity = "selected_city";
    static constexpr auto SeasonId = "season_id";
    static constexpr auto PopupId = "popup_id";
    static constexpr auto ScreenNumber = "screen_no";
    static constexpr auto CurrencyTypeKey = "currency_type";
    static constexpr auto CurrencyReceived = "currency_received";
    static constexpr auto CurrencyBalanceAfter = "currency_balance_after";
    static constexpr auto CurrencyBalanceAfterInRun = "currency_balance_after_in_run";
    static constexpr auto SeasonHuntId = "season_hunt_id";
    static constexpr auto SeasonHuntTokensRequired = "tokens_required";
    static constexpr auto SeasonHuntRewardNumber = "reward_no";
    static constexpr auto SeasonHuntTotalTokens = "total_tokens_required";
    static constexpr auto SeasonHuntIsNextRewardTimegated = "next_reward_is_timegated";
    static constexpr auto SeasonHuntIsPremium = "is_premium_track";
    static constexpr auto ScreenNumbersSeparator = ",";
    static constexpr char ViewSeparator = '_';

    explicit AnalyticsDataEvent(std::string name) : Name(std::move(name)) {}
    virtual ~AnalyticsDataEvent() = default;

    virtual bool MarkerInAutomatedTest() const { return false; }
    virtual int64_t GetAutomatedTestMarkerValue() const { return 0; }
    virtual std::string GetAutomatedTestMarketKey() const { return Name; }
    virtual void ConfigureValidator(AnalyticsDataEventValidator& validator) const = 0;

    void AddParameter(std::string key, int64_t value);
    void AddParameter(std::string key, bool value);
    void AddParameter(std::string key, int32_t value) { AddParameter(std::move(key), int64_t{value}); }
    /// An absent value is sent as 0.
    void AddParameter(std::string key, std::optional<int32_t> value);
    void AddParameter(std::string key, float value) { AddParameter(std::move(key), double{value}); }
    void AddParameter(std::string key, double value);
    void AddParameter(std::string key, std::optional<double> value);
    /// A null text stays null.
    void AddParameter(std::string key, std::optional<std::string> value);
    void AddParameter(std::string key, const char* value) {
        AddParameter(std::move(key), std::optional<std::string>(value));
    }

    void Clear() { _parameters.clear(); }
    void ClearAndPrepare() { Clear(); }
    /// Appends a fresh "event_id", then gives the parameters: a record posted twice without a new `Configure` carries
    /// two ids. Called once per post.
    std::vector<SdkAnalytics::Parameter> GetParameters();
    const RawParameters& Raw() const { return _parameters; }
    /// 22 characters of Base64, without padding.
    static std::string GenerateEventId();

    static std::string GetAnalyticsProductTypeDescription(const ProductData& product);
    static bool CheckIfCharacterIsDefault(const ProductData& product);
    static bool CheckIfHoverboardIsDefault(const ProductData& product);
    static std::string GetCurrencyTypeDescription(CurrencyType type);

    std::unique_ptr<AnalyticsDataEventValidator> GetValidator() const;

    const std::string Name;

private:
    RawParameters _parameters;
};

}  // namespace Brantel::Vovezur
