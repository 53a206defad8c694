#pragma once

#include <optional>
#include <string_view>

#include "analytics/other/session_app_step_data_event.h"

namespace Brantel::Vovezur {

/// "app_step" for the steps of the player's data requests: which request, which screen, and how far along.
class AccountDeletionDataEvent final : public SessionAppStepDataEvent {
public:
    static constexpr auto AccountDeletion = "account_deletion";
    static constexpr auto AccountDeletionPending = "account_deletion_pending";
    static constexpr auto AccountDeletionComplete = "account_deletion_complete";
    static constexpr auto Settings = "settings";
    static constexpr auto ProceedConfirmation = "proceed_confirmation";
    static constexpr auto Confirmation = "confirmation";
    static constexpr auto Cancel = "cancel";

    /// Without a step for a step that was given up.
    AccountDeletionDataEvent& Configure(std::string_view type, std::string_view subType, std::optional<int> step,
                                        int steps);

    /// Posts the step to the own pipeline when "analytics_app_step_events" is on, and logs this event always.
    static void LogFunnel(std::string_view type, std::string_view subType, std::optional<int> step, int steps);
};

}  // namespace Brantel::Vovezur
