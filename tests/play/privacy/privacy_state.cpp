// What scripts can see of the consent flow, the player's answers and settings, and a way to pass the flow only when
// it asks.

#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "app/boot/bootstraps_loader.h"
#include "app/scenes/scene_manager.h"
#include "app/start_backend.h"
#include "identity/auth_manager.h"
#include "platform/base/text.h"
#include "platform/device/system_alerts.h"
#include "platform/sdk/help_desk_service.h"
#include "privacy/consent/consent_flow_scene_context.h"
#include "privacy/consent/consent_manager.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "privacy/settings/settings_model.h"
#include "privacy/support/help_desk_wrapper.h"
#include "profile/cloud/cloud_sync_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "server/local_backend.h"
#include "tests/play/driver.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// The screen of the consent flow that waits for the player, or "".
std::string AskedScreen() {
    if (!AppManagers::HasInstance()) return "";
    const Ref<ConsentFlowSceneContext> flow = AppManagers::Scenes().GetScene<ConsentFlowSceneContext>();
    return flow ? flow->AskedScreen() : "";
}

const StateKey kConsent("consent", []() -> nlohmann::json {
    if (!AppManagers::HasInstance()) return nullptr;
    const DataProtectionManager& manager = AppManagers::DataProtection();
    const Consent::ConsentData& record = Consent::ConsentManager::Instance().Current();
    return {{"asking", AskedScreen()},
            {"age", manager.GetAge()},
            {"answer", record.gdprConsent ? nlohmann::json(*record.gdprConsent) : nlohmann::json()},
            {"given", manager.IsConsentGiven()},
            {"safeAge", manager.IsOfSafeAge()},
            {"socialAllowed", manager.AreSocialProvidersAllowed()}};
});

const StateKey kSettings("settings", []() -> nlohmann::json {
    const Shared<ProfileModel> profile = AppManagers::HasInstance() ? AppManagers::Profiles().Current() : nullptr;
    if (!profile || !profile->Settings) return nullptr;
    const SettingsModel& settings = *profile->Settings;
    return {{"music", settings.MusicEnabled},
            {"sound", settings.SoundEnabled},
            {"musicVolume", settings.MusicVolume},
            {"soundVolume", settings.SoundVolume},
            {"selectedMusic", settings.SelectedMusic.value_or("")},
            {"dataJobs", static_cast<int>(profile->DataConsent->DataJobStatus)}};
});

const StateKey kCloud("cloud", []() -> nlohmann::json {
    if (!AppManagers::HasInstance()) return nullptr;
    const AuthManager& auth = AppManagers::Auth();
    const Shared<ProfileModel> profile = AppManagers::Profiles().Current();
    // The mark of the last copy that this device exchanged with the cloud.
    const bool synced = profile && profile->CloudSync && !profile->CloudSync->LastSync.empty() &&
                        profile->CloudSync->LastSync != CloudSyncModel::DefaultValue;
    return {{"synced", synced},
            {"facebook", auth.IsConnectedToProvider(AuthProvider::Facebook)},
            {"play", auth.IsConnectedToProvider(AuthProvider::Play)},
            {"links", auth.GetLinks().size()},
            {"userId", auth.GetUserId()}};
});

/// The help desk as the game sees it: whether its window is up, who is logged in to it and in which language.
const StateKey kSupport("support", []() -> nlohmann::json {
    if (!HelpDeskService::IsInstalled()) return nullptr;
    return {{"windowShown", HelpDesk::HelpDeskWrapper::IsUIVisible()},
            {"loggedIn", HelpDesk::HelpDeskWrapper::IsLoggedIn()},
            {"userId", HelpDeskService::UserId()},
            {"language", HelpDeskService::Language()}};
});

/// What the backend has heard of the player's consent: the advertising id of the latest event, and the answers to
/// the consent question, oldest first.
const StateKey kBackend("backend", []() -> nlohmann::json {
    Server::LocalBackend* backend = InProcessBackend();
    if (backend == nullptr) return nullptr;
    nlohmann::json state{{"advertisingId", ""}, {"consentAnswers", nlohmann::json::array()}};
    backend->WithDatabase([&](Server::Database& database) {
        for (const Server::Row& row : database.Query("SELECT event_name, body FROM analytics_events ORDER BY rowid")) {
            const nlohmann::json body = nlohmann::json::parse(row[1].Text(), nullptr, false);
            if (!body.is_object()) continue;
            state["advertisingId"] = body.value("/core/advertising_id"_json_pointer, "");
            const nlohmann::json custom = body.value("custom", nlohmann::json::object());
            if (row[0].Text() == "data_resp" && custom.value("type", "") == "data_consent")
                state["consentAnswers"].push_back(custom.value("resp", ""));
        }
    });
    return state;
});

/// Waits until the boot is over, the consent flow asks something or the device asks a permission, and if it is the
/// consent flow (asking SCREEN, when one is named), runs the script. A start after a kill asks again only what was not
/// kept, so a script that passes the flow names each screen where it may begin.
void IncludeIfConsentAsked(Driver& driver, CommandArguments& arguments) {
    std::string file = arguments.Text();
    std::string screen;
    for (const std::string_view name : {"age", "handling", "consent", "tracking"}) {
        if (file.starts_with(name) && file.size() > name.size() && file[name.size()] == ' ') {
            screen = name;
            file = std::string(Strings::Trim(std::string_view(file).substr(name.size())));
        }
    }
    driver.WaitUntil([]() -> std::optional<std::string> {
        if (BootstrapsLoader::BootstrapDone() || BootstrapsLoader::BootstrapFailed() || !AskedScreen().empty() ||
            SystemAlerts::Current())
            return std::nullopt;
        return "the boot is neither done nor asking for consent";
    });
    const std::string asked = AskedScreen();
    if (!asked.empty() && (screen.empty() || screen == asked)) driver.Commands().Include(file);
}

/// Waits until the boot is done, answering with BUTTON each device permission that it asks for meanwhile, as a
/// returning player does when a later session asks whether the game may send notifications.
void WaitForBoot(Driver& driver, CommandArguments& arguments) {
    const std::string answer = arguments.Text();
    driver.WaitUntil([&]() -> std::optional<std::string> {
        if (const SystemAlert* alert = SystemAlerts::Current(); alert && alert->title == "Permission") {
            const auto button = std::ranges::find(alert->buttons, answer);
            if (button == alert->buttons.end()) throw ScriptFailure("the alert has no button " + answer);
            SystemAlerts::Answer(static_cast<int>(button - alert->buttons.begin()));
        }
        if (BootstrapsLoader::BootstrapFailed()) throw ScriptFailure("the boot failed");
        if (BootstrapsLoader::BootstrapDone()) return std::nullopt;
        return "the boot is not done";
    });
}

const DriverCommand kIncludeIfConsent("include-if-consent [SCREEN] FILE", &IncludeIfConsentAsked);
const DriverCommand kWaitForBoot("wait-boot ANSWER", &WaitForBoot);

}  // namespace
}  // namespace Brantel::Testing
