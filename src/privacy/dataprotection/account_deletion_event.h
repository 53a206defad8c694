#pragma once

#include "analytics/analytics_data_event.h"
#include "analytics/analytics_data_event_validator.h"

namespace Brantel::Vovezur {

/// "app_step" for the steps of the player's data requests: which request, which screen, and how far along.
class AccountDeletionDataEvent final : public AnalyticsDataEvent {
public:
    static constexpr auto AccountDeletion = "account_deletion";
    static constexpr auto AccountDeletionPending = "account_deletion_pending";
    static constexpr auto AccountDeletionComplete = "account_deletion_complete";
    static constexpr auto Settings = "settings";
    static constexpr auto ProceedConfirmation = "proceed_confirmation";
    static constexpr auto Confirmation = "confirmation";
    static constexpr auto Cancel = "cancel";

    AccountDeletionDataEvent() : AnalyticsDataEvent("app_step") {}

    /// Without a step for a step that was given up.
    AccountDeletionDataEvent& Configure(std::string_view type, std::string_view subType, std::optional<int> step,
                                        int steps);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    /// Posts the step to the own pipeline when "analytics_app_step_events" is on, and logs this event always.
    static void LogFunnel(std::string_view type, std::string_view subType, std::optional<int> step, int steps);
};

}  // namespace Brantel::Vovezur
