/*
 * Passes the game's calls on to HelpDeskService and keeps what the service does not hand back: the
 * login flag, the visibility flag and the unread count. Builders fill a shared JSON map, which
 * goes to the service as text. Init installs the service and registers two callbacks, through
 * which failures and events come back, update the state and are raised to subscribers. State and
 * events are file-level, so all callers share them.
 */
#include "privacy/support/help_desk_wrapper.h"

#include <nlohmann/json.hpp>

#include "libs/core/settings/settings.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/base/type.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/sdk/help_desk_service.h"

namespace Brantel::HelpDesk {

DESCRIBE(ApplicationPauseWatcher) {}

// Defined here so that the header needs no JSON library. The value starts as an object, so an
// untouched map is written as "{}" and not as "null", and the ordered type keeps the fields as
// they were added.
struct HelpDeskMap::Data {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
};

namespace {

constexpr auto kCustomIssueFields = "customIssueFields";

struct WrapperState {
    Log log;
    bool isLoggedIn = false;
    bool isUIVisible = false;
    int unreadMessagesCount = 0;
};

WrapperState state;
Event<bool> uiToggled;
Event<std::string> authenticateError;
Event<std::string, std::string> anyEvent;
Event<int> unreadCountUpdated;

// Puts the state back to its defaults in one assignment and drops all subscribers. A new field of
// WrapperState is covered by itself, but a new event needs its own Clear here.
const ResetStep kReset([] {
    state = {};
    uiToggled.Clear();
    authenticateError.Clear();
    anyEvent.Clear();
    unreadCountUpdated.Clear();
});

// The check comes before the write, so on a duplicate name the first value stays as it was.
void AddEntry(nlohmann::ordered_json& map, const std::string& name, nlohmann::ordered_json value) {
    if (map.contains(name)) throw ArgumentException(fmt::format("The help-desk map has \"{}\" already.", name));
    map[name] = std::move(value);
}

}  // namespace

DESCRIBE(HelpDeskSettings) {
    ATTRIBUTE(SettingsAttribute("help_desk_settings"));
    FIELD(DomainName);
    FIELD(AndroidAppID);
    FIELD(iOSAppID);
    FIELD(Debug);
}

DESCRIBE_ENUM(CustomIssueFieldType, SingleLine, Multiline, Number, Dropdown, Date, Boolean);

// An empty string in the other settings means "not set" and keeps the present value. Debug has no
// such unset state and is always taken over, so merging settings that name only a domain also sets
// Debug to their false.
void HelpDeskSettings::MergeSettings(const HelpDeskSettings& other) {
    if (!other.DomainName.empty()) DomainName = other.DomainName;
    if (!other.AndroidAppID.empty()) AndroidAppID = other.AndroidAppID;
    if (!other.iOSAppID.empty()) iOSAppID = other.iOSAppID;
    Debug = other.Debug;
}

HelpDeskMap::HelpDeskMap() : data(std::make_unique<Data>()) {}
// Must stay in this file: unique_ptr can delete Data only where the type is complete.
HelpDeskMap::~HelpDeskMap() = default;

// The dump throws if a stored string is not valid UTF-8.
std::string HelpDeskMap::ToJson() const {
    return data->json.dump();
}

bool HelpDeskMap::Contains(const std::string& key) const {
    return data->json.contains(key);
}

// Plain assignment, so a second call replaces the id, where the metadata builder would throw.
HelpDeskLoginDataBuilder& HelpDeskLoginDataBuilder::WithUserId(const std::string& id) {
    _map->data->json["userId"] = id;
    return *this;
}

// A given map is shared and not copied, so what is added shows up in the caller's map too. Null
// gets a new map.
HelpDeskMetadataBuilder::HelpDeskMetadataBuilder(Shared<HelpDeskMap> map)
    : _map(map ? std::move(map) : MakeShared<HelpDeskMap>()) {}

// Custom fields sit together in one nested object, each with its type in lower case. The name
// "level" with Number and "12" gives
// {"customIssueFields":{"level":{"type":"number","value":"12"}}}.
HelpDeskMetadataBuilder& HelpDeskMetadataBuilder::WithCustomIssueField(const std::string& name,
                                                                       CustomIssueFieldType type,
                                                                       const std::string& value) {
    // Indexing a missing key inserts null, which the next line turns into an object before the
    // entry is added.
    nlohmann::ordered_json& fields = _map->data->json[kCustomIssueFields];
    if (!fields.is_object()) fields = nlohmann::ordered_json::object();
    AddEntry(fields, name, {{"type", Strings::ToLower(EnumName(type))}, {"value", value}});
    return *this;
}

// Keeps the value as a JSON number, where the overload above stores text even for Number. A plain
// int converts equally well to int64_t and to bool, so callers must pass an int64_t to avoid an
// ambiguous call.
HelpDeskMetadataBuilder& HelpDeskMetadataBuilder::WithCustomIssueField(const std::string& name, int64_t value) {
    nlohmann::ordered_json& fields = _map->data->json[kCustomIssueFields];
    if (!fields.is_object()) fields = nlohmann::ordered_json::object();
    AddEntry(fields, name, {{"type", "number"}, {"value", value}});
    return *this;
}

HelpDeskMetadataBuilder& HelpDeskMetadataBuilder::WithCustomIssueField(const std::string& name, bool value) {
    nlohmann::ordered_json& fields = _map->data->json[kCustomIssueFields];
    if (!fields.is_object()) fields = nlohmann::ordered_json::object();
    AddEntry(fields, name, {{"type", "boolean"}, {"value", value}});
    return *this;
}

HelpDeskMetadataBuilder& HelpDeskMetadataBuilder::WithGenericField(const std::string& name, const std::string& value) {
    AddEntry(_map->data->json, name, value);
    return *this;
}

HelpDeskMetadataBuilder& HelpDeskMetadataBuilder::WithDebugEnabled() {
    AddEntry(_map->data->json, "enableLogging", true);
    return *this;
}

// Stored as the text "true", unlike the boolean of the logging flag, because ShowPage compares it
// with a string.
HelpDeskMetadataBuilder& HelpDeskMetadataBuilder::WithPrivacyEnabled() {
    AddEntry(_map->data->json, "fullPrivacy", "true");
    return *this;
}

void HelpDeskWrapper::Init(Log logger, const HelpDeskSettings& settings, Shared<HelpDeskMap> configuration) {
    state.log = std::move(logger);
    if (!configuration) configuration = MakeShared<HelpDeskMap>();
    // The flag goes into the caller's own map, and one that already holds "enableLogging" throws
    // here, before the service is installed.
    if (settings.Debug) configuration = HelpDeskMetadataBuilder(configuration).WithDebugEnabled().Build();
    // The help desk's screen closes when the game goes to the background, without telling so.
    const Ref<SceneObject> host = SceneObject::Create("HelpDeskPauseWatcher");
    host->KeepAcrossScenes();
    // Acts on the return to the foreground only. The flag is written directly, so subscribers of
    // OnUIToggle are not told.
    host->AddComponent<ApplicationPauseWatcher>()->OnAppPause.Add([](bool paused) {
        if (!paused) state.isUIVisible = false;
    });
    HelpDeskService::Install(settings.AndroidAppID, settings.DomainName, configuration->ToJson());
    HelpDeskService::SetEventsListener({.authenticationFailed = &OnHelpDeskAuthError, .event = &OnHelpDeskEvent});
}

HelpDeskService& HelpDeskWrapper::Help() {
    static HelpDeskService sdk;
    return sdk;
}

// The flag is set before the service is called, so that a failure reported during the call can
// clear it and is not overwritten afterwards.
void HelpDeskWrapper::Login(const Shared<HelpDeskMap>& loginData) {
    state.isLoggedIn = true;
    HelpDeskService::Login(loginData->ToJson());
}

void HelpDeskWrapper::Logout() {
    state.isLoggedIn = false;
    HelpDeskService::Logout();
}

void HelpDeskWrapper::SetLanguage(const std::string& language) {
    HelpDeskService::SetLanguage(language);
}

void HelpDeskWrapper::ShowFAQs(bool isCoppaUser, Shared<HelpDeskMap> configuration) {
    // Without a map the privacy flag would have nothing to go into, and opening support would throw.
    if (!configuration) configuration = MakeShared<HelpDeskMap>();
    TryAddPrivacyFlag(isCoppaUser, configuration);
    HelpDeskService::ShowFAQs(configuration->ToJson());
}

// Adds the flag to the given map in place, or puts a new map into the reference if it was null. A
// map that already carries the flag throws, so a COPPA user's map cannot be used for a second
// opening.
void HelpDeskWrapper::TryAddPrivacyFlag(bool isCoppaUser, Shared<HelpDeskMap>& configuration) {
    if (isCoppaUser) configuration = HelpDeskMetadataBuilder(configuration).WithPrivacyEnabled().Build();
}

void HelpDeskWrapper::RegisterPushToken(const std::string& token) {
    HelpDeskService::RegisterPushToken(token);
}

bool HelpDeskWrapper::IsLoggedIn() {
    return state.isLoggedIn;
}

void HelpDeskWrapper::SetIsLoggedIn(bool loggedIn) {
    state.isLoggedIn = loggedIn;
}

bool HelpDeskWrapper::IsUIVisible() {
    return state.isUIVisible;
}

// Changes the flag only: nothing is shown or hidden, and no event is raised.
void HelpDeskWrapper::SetIsUIVisible(bool visible) {
    state.isUIVisible = visible;
}

int HelpDeskWrapper::UnreadMessagesCount() {
    return state.unreadMessagesCount;
}

// The flag falls before the event is raised, so handlers that ask IsLoggedIn get false.
void HelpDeskWrapper::OnHelpDeskAuthError(const std::string& reason) {
    state.isLoggedIn = false;
    authenticateError(reason);
}

void HelpDeskWrapper::OnHelpDeskEvent(const std::string& name, const std::string& data) {
    const nlohmann::json fields = nlohmann::json::parse(data, nullptr, false);
    if (name == "widgetToggle") {
        // The key is checked first because indexing a const JSON object with a missing key is
        // undefined. A payload such as {"visible":"yes"} leaves the flag alone and raises no
        // toggle.
        if (fields.is_object() && fields.contains("visible") && fields["visible"].is_boolean()) {
            state.isUIVisible = fields["visible"].get<bool>();
            uiToggled(state.isUIVisible);
        }
    } else if (name == "receivedUnreadMessageCount") {
        // A count that is no whole number is taken as none.
        state.unreadMessagesCount =
            fields.is_object() && fields.contains("count") && fields["count"].is_number_integer()
                ? fields["count"].get<int>()
                : 0;
        // Raised even when the count was unusable: {"count":3} reports 3, while {"count":2.5} or
        // malformed text reports 0.
        unreadCountUpdated(state.unreadMessagesCount);
    }
    // Every event ends up here with its raw text, known or not, and after the state has changed,
    // so handlers read the new values.
    anyEvent(name, data);
}

// The reference stays valid through a reset, but the subscriptions made on it do not.
Event<bool>& HelpDeskWrapper::OnUIToggle() {
    return uiToggled;
}

Event<std::string>& HelpDeskWrapper::OnAuthenticateError() {
    return authenticateError;
}

Event<std::string, std::string>& HelpDeskWrapper::OnEvent() {
    return anyEvent;
}

Event<int>& HelpDeskWrapper::OnUnreadMessageCountUpdated() {
    return unreadCountUpdated;
}

}  // namespace Brantel::HelpDesk
