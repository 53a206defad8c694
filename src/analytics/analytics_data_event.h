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
    /// A fresh "event_id" first, then the parameters. Called once per post.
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

/// Checks one value; `error` says why it failed.
class PropertyValidator {
public:
    virtual ~PropertyValidator() = default;
    virtual bool Validate(const std::string& key, const RawValue& value, std::string& error) const = 0;
};

/// Converts to a 32-bit integer first.
class PropertyIntValidator : public PropertyValidator {
public:
    bool Validate(const std::string& key, const RawValue& value, std::string& error) const final;

protected:
    virtual bool OnValidate(const std::string& key, int32_t value, std::string& error) const = 0;
};

class PropertyNullValidator final : public PropertyValidator {
public:
    bool Validate(const std::string& key, const RawValue& value, std::string& error) const override;
};

enum class PropertyKind { Int, Long, Float, Text };

class PropertyTypeValidator final : public PropertyValidator {
public:
    PropertyTypeValidator(PropertyKind kind, bool canBeNull) : _kind(kind), _canBeNull(canBeNull) {}
    bool Validate(const std::string& key, const RawValue& value, std::string& error) const override;

private:
    PropertyKind _kind;
    bool _canBeNull;
};

class PropertyValidatorAsIntBool final : public PropertyIntValidator {
protected:
    bool OnValidate(const std::string& key, int32_t value, std::string& error) const override;
};

class PropertyValidatorBetween final : public PropertyIntValidator {
public:
    PropertyValidatorBetween(int32_t min, int32_t max) : _min(min), _max(max) {}

protected:
    bool OnValidate(const std::string& key, int32_t value, std::string& error) const override;

private:
    int32_t _min;
    int32_t _max;
};

class PropertyValidatorGreaterThan final : public PropertyIntValidator {
public:
    explicit PropertyValidatorGreaterThan(int32_t min) : _min(min) {}

protected:
    bool OnValidate(const std::string& key, int32_t value, std::string& error) const override;

private:
    int32_t _min;
};

/// The schema of one event class: its keys, which are mandatory or may be null, their kinds and value checks, and the
/// SDK's own limits. Keys ignore case. Validation reports and never changes or blocks an event.
class AnalyticsDataEventValidator {
public:
    using Validators = std::vector<std::shared_ptr<const PropertyValidator>>;

    virtual ~AnalyticsDataEventValidator() = default;

    AnalyticsDataEventValidator& Add(const std::string& key, PropertyKind kind, bool mandatory, bool canBeNull,
                                     Validators validators = {});
    AnalyticsDataEventValidator& AddMandatoryNonNull(const std::string& key, PropertyKind kind,
                                                     Validators validators = {}) {
        return Add(key, kind, true, false, std::move(validators));
    }

    /// Null when there is nothing to report.
    static std::optional<std::vector<std::string>> DefaultSdkRelatedValidation(const std::string& name,
                                                                               const RawParameters* parameters);
    virtual std::optional<std::vector<std::string>> Validate(const std::string& name,
                                                             const RawParameters& parameters) const;

private:
    struct Rule {
        std::string key;
        std::shared_ptr<const PropertyValidator> nullCheck;
        std::shared_ptr<const PropertyValidator> typeCheck;
        Validators valueChecks;
        bool mandatory = false;
    };
    Rule* Find(const std::string& key);
    const Rule* Find(const std::string& key) const;

    std::vector<Rule> _rules;
};

/// The schema of an event that brings none: it always says so.
class NullAnalyticsDataEventValidator final : public AnalyticsDataEventValidator {
public:
    std::optional<std::vector<std::string>> Validate(const std::string& name,
                                                     const RawParameters& parameters) const override;
};

}  // namespace Brantel::Vovezur
