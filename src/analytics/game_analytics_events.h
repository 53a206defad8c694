#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "analytics/analytics_data_event.h"
#include "analytics/ui_click_button_type.h"

namespace Brantel::Vovezur {

enum class SharedUiType { FullScreen, AutomaticPopup, ManualPopup };
enum class CollectibleAnalyticType { Character, Board };
enum class CollectibleAnalyticAction { Selected, Favorite, Unfavorited, Upgraded, ChangeAttribute };
struct ReviveChoiceInfo;

/// "close", "accept", ... for a button type; "default" for `None` and unknown values.
std::string UiClickButtonText(UiClickButtonType type);
std::string CollectibleTypeText(CollectibleAnalyticType type);
std::string CollectibleActionText(CollectibleAnalyticAction action);

/// The base of the UI events: type, name and previous name.
class SharedUiEvent : public AnalyticsDataEvent {
public:
    using AnalyticsDataEvent::AnalyticsDataEvent;

    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
    /// "scn", "a-pop" or "m-pop"; "default" for any other value.
    static std::string GetTypeValue(SharedUiType type);

protected:
    void ConfigureShared(SharedUiType type, const std::string& screenName, const std::string& screenData,
                         const std::optional<std::string>& previousScreenName);
};

class UiClickEvent final : public SharedUiEvent {
public:
    UiClickEvent() : SharedUiEvent("ui_click") {}
    void Configure(SharedUiType type, const std::string& screenName, const std::string& screenData,
                   const std::optional<std::string>& previousScreenName, UiClickButtonType button);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

class UiShownEvent final : public SharedUiEvent {
public:
    UiShownEvent() : SharedUiEvent("ui_shown") {}
    void Configure(SharedUiType type, const std::string& screenName, const std::string& screenData,
                   const std::optional<std::string>& previousScreenName, int32_t previousScreenMs);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

class UiTooltipShownEvent final : public AnalyticsDataEvent {
public:
    UiTooltipShownEvent() : AnalyticsDataEvent("ui_tooltip_shown") {}
    void Configure(const std::string& tooltipName);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

class ReviveOfferedEvent final : public AnalyticsDataEvent {
public:
    ReviveOfferedEvent() : AnalyticsDataEvent("revive_offered") {}
    void Configure(const ReviveChoiceInfo& choice, int32_t gameNumber, int32_t runNumber, bool hintShown,
                   const std::optional<std::string>& hintType, int64_t hintValue);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

/// The player inspects a collection.
class CollectionDataEvent final : public AnalyticsDataEvent {
public:
    CollectionDataEvent() : AnalyticsDataEvent("ui_click") {}
    void Configure(const std::string& collectionId);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

class CollectibleActionEvent final : public AnalyticsDataEvent {
public:
    CollectibleActionEvent() : AnalyticsDataEvent("collectible_action") {}
    void Configure(CollectibleAnalyticType type, const std::string& itemId, const std::string& attribute,
                   CollectibleAnalyticAction action);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

/// What the player owns of each collectibles group: "coll1", "coll2", ...
class CollectiblesEvent final : public AnalyticsDataEvent {
public:
    CollectiblesEvent() : AnalyticsDataEvent("collectibles") {}
    void Configure(const std::string& datasetId, const std::string& action,
                   const std::vector<std::pair<std::string, std::string>>& pairs);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

private:
    std::vector<std::string> _datasetKeys;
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

    static std::unique_ptr<WarningDataEvent> AsCrossPromoFailedToLoad();
    static std::unique_ptr<WarningDataEvent> AsCrossPromoFailedToRender();
};

/// Builds and keeps one schema for each event class and name. It validates nothing itself.
class AnalyticsValidator {
public:
    void Validate(const AnalyticsDataEvent& event);
    const AnalyticsDataEventValidator* Find(const AnalyticsDataEvent& event) const;

private:
    std::map<std::type_index, std::map<std::string, std::unique_ptr<AnalyticsDataEventValidator>>> _eventValidators;
};

}  // namespace Brantel::Vovezur
