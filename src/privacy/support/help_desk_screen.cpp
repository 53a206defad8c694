/*
 * Connects the help-desk service to a popup of the game. While the installer lives, ShowPage is
 * the service's screen callback: it turns a page into state info and queues the navigation. The
 * slice then fills itself from that state and raises "widgetToggle" when it is prepared and when
 * it is hidden.
 */
#include "privacy/support/help_desk_screen.h"

#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/sdk/help_desk_service.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {
namespace {

constexpr auto kHelpDeskView = "ui_help_desk_popup_view";

void ShowPage(const HelpDeskService::Page& page) {
    // With exceptions turned off, malformed text gives a discarded value, which is no object, so
    // the privacy flag below stays false.
    const nlohmann::json configuration = nlohmann::json::parse(page.configuration, nullptr, false);
    auto info = MakeShared<HelpDeskScreenStateInfo>();
    info->UserId = page.userId;
    info->Language = page.language;
    // Compared as text, the form in which WithPrivacyEnabled stores the flag, so both must change
    // together.
    info->IsFullPrivacy = configuration.is_object() && configuration.value("fullPrivacy", "") == "true";
    NavigationManager::Instance().QueueNavigation(kHelpDeskView, info);
}

}  // namespace

DESCRIBE(HelpDeskScreenSlice) {
    FIELD(_userText);
    FIELD(_privacyNotice);
}

DESCRIBE(HelpDeskScreenInstaller) {}

void HelpDeskScreenSlice::OnPrepare(HelpDeskScreenStateInfo& stateInfo) {
    const std::string format = AppManagers::Localization().GetString("ui.support.askingAs");
    // The format is known only at run time, so the localized text must be a valid fmt pattern for
    // one argument.
    _userText->SetText(fmt::format(fmt::runtime(format), stateInfo.UserId.empty() ? "-" : stateInfo.UserId));
    _privacyNotice->SetActive(stateInfo.IsFullPrivacy);
    // OnHelpDeskEvent accepts "visible" only as a JSON boolean.
    HelpDeskService::RaiseEvent("widgetToggle", R"({"visible":true})");
}

void HelpDeskScreenSlice::Hide() {
    ComposedPopupSliceOf::Hide();
    HelpDeskService::RaiseEvent("widgetToggle", R"({"visible":false})");
}

void HelpDeskScreenInstaller::OnCreated() {
    HelpDeskService::SetScreen(&ShowPage);
}

// Takes back the callback set in OnCreated.
void HelpDeskScreenInstaller::OnDestroyed() {
    HelpDeskService::SetScreen(nullptr);
}

}  // namespace Brantel::Vovezur
