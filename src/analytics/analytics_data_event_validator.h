#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/analytics_data_event.h"
#include "analytics/property_validator.h"

namespace Brantel::Vovezur {

class AnalyticsDataEventValidator;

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
