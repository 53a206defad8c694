/*
 * Records what the game tells the help desk and passes pages and events on to callbacks that the
 * game supplies. ShowFAQs combines the current user and language with its configuration and gives
 * them to the screen; RaiseEvent and FailAuthentication call the listener. One unlocked state
 * holds everything. Whether Install was called is only recorded, and no other method depends on
 * it.
 */
#include "platform/sdk/help_desk_service.h"

#include <nlohmann/json.hpp>

#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

struct State {
    bool installed = false;
    std::string appId;
    std::string domain;
    std::string userId;
    std::string language;
    std::string token;
    std::string installedConfiguration;
    std::string lastConfiguration;
    HelpDeskService::Screen screen;
    HelpDeskService::EventsListener listener;
};

State state;

const ResetStep kReset([] { state = {}; });

}  // namespace

void HelpDeskService::Install(const std::string& appId, const std::string& domain, const std::string& configuration) {
    state.installed = true;
    state.appId = appId;
    state.domain = domain;
    state.installedConfiguration = configuration;
}

bool HelpDeskService::IsInstalled() {
    return state.installed;
}

void HelpDeskService::Login(const std::string& loginData) {
    const nlohmann::json data = nlohmann::json::parse(loginData, nullptr, false);
    // Text that does not parse, is not an object or has no "userId" gives an empty id, which also
    // replaces an earlier user. Parsing runs with exceptions off, so malformed text arrives here
    // as a value that is not an object.
    state.userId = data.is_object() ? data.value("userId", "") : "";
}

void HelpDeskService::Logout() {
    // Language, push token and configurations outlast the user.
    state.userId.clear();
}

void HelpDeskService::SetLanguage(const std::string& language) {
    state.language = language;
}

void HelpDeskService::RegisterPushToken(const std::string& token) {
    state.token = token;
}

void HelpDeskService::ShowFAQs(const std::string& configuration) {
    // Recorded before the screen opens, so that the screen can already read it through
    // LastConfiguration.
    state.lastConfiguration = configuration;
    if (state.screen) state.screen({state.userId, state.language, configuration});
}

void HelpDeskService::SetScreen(Screen screen) {
    state.screen = std::move(screen);
}

void HelpDeskService::SetEventsListener(EventsListener listener) {
    state.listener = std::move(listener);
}

void HelpDeskService::RaiseEvent(const std::string& name, const std::string& data) {
    // A copy, so that a handler may set another listener.
    const EventsListener listener = state.listener;
    if (listener.event) listener.event(name, data);
}

void HelpDeskService::FailAuthentication(const std::string& reason) {
    // Copied for the same reason as in RaiseEvent. The user id stays as it was.
    const EventsListener listener = state.listener;
    if (listener.authenticationFailed) listener.authenticationFailed(reason);
}

const std::string& HelpDeskService::UserId() {
    // A reference into the state, as with the other text getters: a later Login or Logout changes
    // what it shows, so copy it to keep the old value.
    return state.userId;
}

const std::string& HelpDeskService::Language() {
    return state.language;
}

const std::string& HelpDeskService::PushToken() {
    return state.token;
}

const std::string& HelpDeskService::LastConfiguration() {
    return state.lastConfiguration;
}

const std::string& HelpDeskService::Domain() {
    return state.domain;
}

const std::string& HelpDeskService::InstalledConfiguration() {
    return state.installedConfiguration;
}

}  // namespace Brantel
