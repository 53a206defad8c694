/*
 * Checks an event's name and raw parameters against the SDK's size limits and against the rules
 * registered for its class, and gathers the findings as texts. Add builds the rule list, and
 * Validate runs the SDK limits first, then the checks of each parameter, then a search for
 * mandatory keys that are missing. The result stays null until the first finding. An event without
 * a schema gets the SDK limits plus a fixed complaint.
 */
#include "analytics/analytics_data_event_validator.h"

#include <fmt/core.h>

#include "analytics/analytics_data_event.h"
#include "analytics/property_validator.h"
#include "platform/base/text.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {
namespace {

// Applies to event names and parameter keys alike. The messages below spell out 40, 25 and 100 as
// plain text, so a changed limit needs its message changed too.
constexpr std::size_t kMaxNameLength = 40;

constexpr std::size_t kMaxParameters = 25;

constexpr std::size_t kMaxValueLength = 100;

constexpr std::string_view kSdkName = "Firebase";

constexpr std::string_view kSdkNameCapitals = "FIREBASE";

// Numbers are measured by their printed form, so -12 counts as three characters. Null gives an
// empty text.
std::string TextForm(const RawValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("{}", *real);
    return {};
}

}  // namespace

// The pointer leads into the rule vector, so a later Add that makes the vector grow leaves it
// dangling.
AnalyticsDataEventValidator::Rule* AnalyticsDataEventValidator::Find(const std::string& key) {
    for (Rule& rule : _rules) {
        if (Strings::EqualsIgnoreCase(rule.key, key)) return &rule;
    }
    return nullptr;
}

const AnalyticsDataEventValidator::Rule* AnalyticsDataEventValidator::Find(const std::string& key) const {
    // The cast only lets both overloads share one search; the non-const version changes nothing
    // itself.
    return const_cast<AnalyticsDataEventValidator*>(this)->Find(key);
}

AnalyticsDataEventValidator& AnalyticsDataEventValidator::Add(const std::string& key, PropertyKind kind, bool mandatory,
                                                              bool canBeNull, Validators validators) {
    // Adding a known key again reuses its rule and replaces its type check, value checks and
    // mandatory flag, while the key keeps its first spelling.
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
        // The list is created with the first message, which is what lets callers read null as no
        // findings.
        if (!errors) errors.emplace();
        errors->push_back(std::move(message));
    };
    // The limits are inclusive: a name of 40 UTF-16 units passes and one of 41 is reported.
    if (Strings::Utf16Length(name) > kMaxNameLength) {
        add(fmt::format("[{}] - Event Name Max characters (40) reached => {}", kSdkName, Strings::Utf16Length(name)));
    }
    // Without a parameter list only the name is checked.
    if (parameters == nullptr) return errors;
    if (parameters->size() > kMaxParameters) {
        add(fmt::format("[{}] - Max parameters (25) reached => {}", kSdkName, parameters->size()));
    }
    for (const auto& [key, value] : *parameters) {
        if (Strings::Utf16Length(key) > kMaxNameLength) {
            add(fmt::format("[{}] - Parameter Name Max characters (40) reached => {}::{}", kSdkName, key,
                            Strings::Utf16Length(key)));
        }
        const std::string text = TextForm(value);
        if (!std::holds_alternative<std::monostate>(value) && Strings::Utf16Length(text) > kMaxValueLength) {
            add(fmt::format("{}: Parameter Value Max characters (100) reached => {}::{}", kSdkNameCapitals, key,
                            Strings::Utf16Length(text)));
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
            // An undeclared key has no checks to run, so it is reported once and the loop goes on
            // to the next parameter.
            add(key + " is missing in the definition of the validator");
            continue;
        }
        // A failed check does not stop the others, so one parameter can add several messages. The
        // shared error text is copied into the list each time, before the next check can overwrite
        // it.
        if (!rule->typeCheck->Validate(key, value, error)) add(error);
        if (rule->nullCheck && !rule->nullCheck->Validate(key, value, error)) add(error);
        for (const auto& check : rule->valueChecks) {
            if (!check->Validate(key, value, error)) add(error);
        }
    }
    for (const Rule& rule : _rules) {
        if (!rule.mandatory) continue;
        // Only the key counts here: a mandatory parameter sent with a null value is present, and
        // the null check above deals with its value.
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
    // Added whatever the limits found, so this override never returns null.
    errors.push_back(name + " is missing its Validator");
    return errors;
}

}  // namespace Brantel::Vovezur
