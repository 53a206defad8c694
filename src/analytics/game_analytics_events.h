/*
 * Declares the revive, mail and warning events and the store of their schemas. Each event fixes
 * its name in its constructor, takes its values through Configure and describes them through
 * ConfigureValidator. An event object can be configured again for the next occurrence, since
 * Configure starts by clearing it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "analytics/analytics_data_event.h"
#include "analytics/analytics_data_event_validator.h"

namespace Brantel::Vovezur {

struct ReviveChoiceInfo;

class ReviveOfferedEvent final : public AnalyticsDataEvent {
public:
    ReviveOfferedEvent() : AnalyticsDataEvent("revive_offered") {}
    void Configure(const ReviveChoiceInfo& choice, int32_t gameNumber, int32_t runNumber, bool hintShown,
                   const std::optional<std::string>& hintType, int64_t hintValue);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

class MailReadEvent final : public AnalyticsDataEvent {
public:
    MailReadEvent() : AnalyticsDataEvent("mail_read") {}
    void Configure(const std::string& mailId, const std::string& header, bool hasAttachment);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

class WarningDataEvent final : public AnalyticsDataEvent {
public:
    WarningDataEvent() : AnalyticsDataEvent("warning") {}
    void Configure(const std::string& type, const std::string& subType, int32_t value);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    // Both factories return a configured event that the caller owns; no further Configure call is
    // needed before logging.
    static std::unique_ptr<WarningDataEvent> AsCrossPromoFailedToLoad();
    static std::unique_ptr<WarningDataEvent> AsCrossPromoFailedToRender();
};

/// Builds and keeps one schema for each event class and name. It validates nothing itself.
class AnalyticsValidator {
public:
    void Validate(const AnalyticsDataEvent& event);
    const AnalyticsDataEventValidator* Find(const AnalyticsDataEvent& event) const;

private:
    // Keyed by the event's actual class and then by its name, so two classes that share a name, or
    // one class used under two names, keep separate schemas. The map owns the schemas, and Find
    // lends out plain pointers to them.
    std::map<std::type_index, std::map<std::string, std::unique_ptr<AnalyticsDataEventValidator>>> _eventValidators;
};

}  // namespace Brantel::Vovezur
