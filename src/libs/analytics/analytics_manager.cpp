/*
 * Owns the analytics library's process-wide state and is the entry point for starting it and
 * posting events. Init fills the core and device blocks, builds the event log and the service,
 * starts the session handler and finally attaches the HTTP backend. Each post goes through
 * PostEventInternal, which drops events that come before start-up or are sampled out and passes
 * the rest to the service. While events are prepared, the suppliers installed here copy the shared
 * blocks under one lock, so callers may change properties between events.
 */
#include "libs/analytics/analytics_manager.h"

#include <filesystem>
#include <mutex>

#include "libs/analytics/analytics_constants.h"
#include "libs/analytics/analytics_event.h"
#include "libs/analytics/analytics_service.h"
#include "libs/analytics/analytics_settings.h"
#include "libs/analytics/persistent_event_log.h"
#include "libs/analytics/session_handler.h"
#include "libs/core/settings/settings.h"
#include "libs/core/storage/encrypted_file_storage.h"
#include "libs/core/storage/file_storage.h"
#include "libs/core/storage/paths.h"
#include "libs/http/http_requester.h"
#include "platform/assets/app_folders.h"
#include "platform/base/clock.h"
#include "platform/device/device_info.h"
#include "platform/scene/frame_loop.h"

namespace Brantel::Analytics {
namespace {

struct State {
    // Guards the contents of the core, common and device blocks. It is not recursive, so code that
    // holds it must not call SetCoreProperty, SetCommonProperty or another function here that
    // takes it.
    std::mutex lock;
    CoreParameters core;
    CommonParameters common;
    DeviceParameters device;
    bool hasCommonProperties = false;
    Shared<AnalyticsProjectSettings> projectSettings;
    Shared<AnalyticsPackageSettings> packageSettings;
    std::shared_ptr<IDataStorage> storage;
    std::unique_ptr<AppStateListener> appStateListener;
    std::shared_ptr<DefaultAnalyticsService> service;
    // Receives raw pointers to the listener and the storage. It is declared after both, so it is
    // destroyed before them.
    std::unique_ptr<SessionHandler> sessions;
    DeviceInfoFactory deviceInfo;
    Event<ProcessAnalyticsEventsResponse> flushResponse;
    Event<std::string> flushException;
};

State* state = new State;

// The suppliers are cleared first because they read the state that is about to be deleted; events
// prepared afterwards get empty blocks. References and pointers handed out earlier, such as the
// listener, the flush events and the service, do not outlive this step.
const ResetStep kReset([] {
    AnalyticsEvent::GetCoreFields = nullptr;
    AnalyticsEvent::GetCommonFields = nullptr;
    AnalyticsEventWithDeviceData::GetDeviceFields = nullptr;
    delete state;
    state = new State;
});

void SetEventParameterSafe(EventParameters& block, const std::string& key, ParameterValue value) {
    const std::lock_guard lock(state->lock);
    block.SetParameter(key, std::move(value));
}

// Returns a new map, so the event's block can be read without the lock and later property changes
// do not add to it or remove from it.
std::shared_ptr<ParameterMap> GetEventParamsSafe(const EventParameters& block) {
    const std::lock_guard lock(state->lock);
    return std::make_shared<ParameterMap>(*block.Parameters());
}

std::string CategoryName() {
    return "Desktop";
}

// Uses the offset in force now, daylight saving included: two hours ahead of UTC gives 7200. It is
// read once during start-up, so a later change of zone does not reach the device block.
int32_t LocalOffsetSeconds() {
    const TimeSpan offset = Clock::Zone().OffsetAtUtc(Clock::UtcNow());
    return static_cast<int32_t>(offset.Ticks() / TimeSpan::kTicksPerSecond);
}

void SetAutomaticParameters(const ApplicationFacts& facts) {
    // Storage handed in through SetSettingsForTesting is kept; the default is made only when there
    // is none.
    if (!state->storage) state->storage = std::make_shared<PrefsStorage>();
    const DeviceFacts& device = DeviceInfo::Facts();
    // The blocks are filled through their own setters because SetCoreProperty would try to take
    // this same lock again.
    const std::lock_guard lock(state->lock);
    CoreParameters& core = state->core;
    core.SetPlatform(AnalyticsManager::DetermineGamePlatform());
    core.SetApplicationID(facts.PackageId);
    core.SetApplicationVersion(facts.Version);
    core.SetUserID(state->storage->UserID());
    core.SetVendorID(DeviceInfo::InstallId());
    core.SetSampleValue(state->storage->SampleValue());
    core.SetInstallSource(Utils::GetInstallerSourceOrError());
    DeviceParameters& block = state->device;
    block.SetCategory(CategoryName());
    block.SetModelName(device.model);
    block.SetOSName(device.operatingSystem);
    block.SetLocale(device.locale);
    block.SetDeviceGMTOffset(LocalOffsetSeconds());
}

// The encryption setting also picks the folder, so encrypted and plain files stay apart, and a
// changed setting starts on the other folder. The file limit follows the larger threshold: 512 KB
// and 64 KB give 2 * 1024 * 512 = 1048576 bytes. The 1 in the maximum keeps zero or negative
// settings from giving a zero limit or wrapping to a huge unsigned one.
std::shared_ptr<PersistentAnalyticsEventLog> BuildEventLog(const AnalyticsPackageSettings& settings) {
    const std::string_view folder =
        settings.UseEncryptionForStorage ? AnalyticsConstants::EncryptionPath : AnalyticsConstants::NonEncryptionPath;
    const Log& logger = AnalyticsConstants::Logger();
    const std::string root = AppFolders::Persistent().string();
    // No chunk, nor the buffer, grows much past the limit of the whole log: twice that leaves room for an event that
    // overshoots it. A larger file is none of ours, and is not read.
    const std::uintmax_t largestFileBytes =
        std::uintmax_t{2} * 1024 *
        static_cast<std::uintmax_t>(std::max({settings.StorageLimitKB, settings.ChunkSizeThresholdKB, 1}));
    Shared<IStorage> storage =
        settings.UseEncryptionForStorage
            ? EncryptedFileStorageFactory(logger, root, largestFileBytes)
                  .Create({settings.PersistantPath, std::string(folder)})
            : FileStorageFactory(logger, root, largestFileBytes).Create({settings.PersistantPath, std::string(folder)});
    // The log has to get the same path parts as the storage above, or the two would refer to
    // different folders.
    return PersistentAnalyticsEventLog::CreateAnalyticsEventLog(
        Paths::Join({settings.PersistantPath, std::string(folder)}), settings.ChunkSizeThresholdKB,
        settings.StorageLimitKB, std::move(storage), logger);
}

// Removes one slash at most: "host/" becomes "host", "host//" becomes "host/", and an empty text
// stays empty.
std::string WithoutTrailingSlash(std::string url) {
    if (url.ends_with('/')) url.pop_back();
    return url;
}

}  // namespace

// A repeated call does nothing, and its facts are ignored.
void AnalyticsManager::Init(ApplicationFacts facts) {
    if (IsInitialized()) return;
    InitializeAnalytics(GetOrCreateAppStateListener(), std::move(facts));
}

bool AnalyticsManager::IsInitialized() {
    return state->service != nullptr;
}

// May be called before Init, which then uses this same listener, so handlers added early stay
// connected.
IAppStateListener& AnalyticsManager::GetOrCreateAppStateListener() {
    if (!state->appStateListener) state->appStateListener = std::make_unique<AppStateListener>();
    return *state->appStateListener;
}

// Has to come before Init, which fetches project settings only when none are set and hands the
// storage to the session handler as a raw pointer. A null argument falls back to the default
// during start-up.
void AnalyticsManager::SetSettingsForTesting(Shared<AnalyticsProjectSettings> settings,
                                             std::shared_ptr<IDataStorage> storage) {
    state->projectSettings = std::move(settings);
    state->storage = std::move(storage);
}

// The order matters: the blocks and settings come first, then the service, the session handler,
// the time anchor and the suppliers, and only then the first session. Changing it can leave an
// early event without a service, a correct time or filled blocks.
void AnalyticsManager::InitializeAnalytics(IAppStateListener& listener, ApplicationFacts facts) {
    SetAutomaticParameters(facts);

    state->packageSettings = Settings::Fetch<AnalyticsPackageSettings>();
    if (!state->projectSettings) state->projectSettings = Settings::Fetch<AnalyticsProjectSettings>();
    const AnalyticsPackageSettings& package = *state->packageSettings;
    const Log& logger = AnalyticsConstants::Logger();
    auto service =
        std::make_shared<DefaultAnalyticsService>(BuildEventLog(package), logger, package.AutoFlushDelayInSeconds);
    listener.OnAppQuit.Add(service.get(), &DefaultAnalyticsService::Shutdown);
    // Passes the response on to the event kept in the state, so subscribers need no service and
    // can register before Init. The state is looked up at each call, not captured.
    service->OnSendEventsChunkToServerFinished.Add(service.get(), [](ProcessAnalyticsEventsResponse response) {
        if (!state->flushResponse.IsEmpty()) state->flushResponse(response);
    });
    service->OnFlushException.Add(service.get(), [](const std::string& message) {
        if (!state->flushException.IsEmpty()) state->flushException(message);
    });
    // Has to be set before any session event is posted, as PostEventInternal drops events while it
    // is null. From here on IsInitialized answers true, although start-up is still running.
    state->service = service;

    // Session events are posted with canBeAsync false, unlike those of the public PostEvent
    // overloads.
    state->sessions = std::make_unique<SessionHandler>(
        &listener, state->storage.get(), state->packageSettings, &SetCoreProperty,
        [](std::shared_ptr<AnalyticsEvent> event) { PostEventInternal(std::move(event), false); }, logger);
    // The anchor is the current time minus the running time: at 12:00:10 with 10000 ms on the
    // counter it is 12:00:00. The constructor of every event reads it, so it has to be set before
    // the first session begins.
    AnalyticsEvent::DeviceStartupTime =
        Clock::UtcNow().AddMilliseconds(-static_cast<double>(Utils::GetMsTicksSinceDeviceStartup()));
    AnalyticsEvent::GetCoreFields = [] {
        // The session time is updated before the core block is copied, so that the event does not
        // go out with the state from before the update. The check covers the case of no session
        // handler.
        if (state->sessions) UpdateSessionTime(state->sessions->GetCurrentSessionTimeInMillis());
        return GetEventParamsSafe(state->core);
    };
    AnalyticsEvent::GetCommonFields = [] { return GetEventParamsSafe(state->common); };
    AnalyticsEventWithDeviceData::GetDeviceFields = [] { return GetEventParamsSafe(state->device); };
    state->sessions->OnNewSession();
    state->sessions->SetupAppStateListener(listener);

    // A requester supplied by the caller is used as it is; the package's timeout applies only to
    // the one built here.
    Shared<IHttpRequester> requester = facts.Requester;
    if (!requester) {
        HttpRequesterConfiguration configuration;
        configuration.Timeout = TimeSpan::FromSeconds(package.WebRequestTimeoutSeconds);
        requester = MakeShared<HttpRequester>(logger, nullptr, configuration);
    }
    auto backend =
        std::make_shared<HttpBackend>(logger, requester, WithoutTrailingSlash(state->projectSettings->BaseURL),
                                      package.UseCompressionForFlush, state->projectSettings->DebugEnabled);
    service->SetupBackend(std::move(backend), package.UseAutoFlushFeature);
}

// Works once per state: a second call throws, even after ResetCommonProperties, which empties the
// map but leaves the flag set.
void AnalyticsManager::InitWithCommonProperties(const CommonParameters& parameters) {
    if (state->hasCommonProperties) throw Exception("Function already called, please use SetCommonProperty.");
    const std::lock_guard lock(state->lock);
    state->hasCommonProperties = true;
    state->common.SetParameters(parameters.Parameters().get());
}

void AnalyticsManager::ResetCommonProperties() {
    const std::lock_guard lock(state->lock);
    state->common.Parameters()->Clear();
}

void AnalyticsManager::SetCommonProperty(const std::string& key, ParameterValue value) {
    SetEventParameterSafe(state->common, key, std::move(value));
}

// Returns a copy made under the lock, since a pointer into the map could be invalidated by another
// thread's change. A missing key gives a default-constructed value.
ParameterValue AnalyticsManager::CommonProperty(std::string_view key) {
    const std::lock_guard lock(state->lock);
    const ParameterValue* value = state->common.Parameters()->Find(key);
    return value ? *value : ParameterValue{};
}

void AnalyticsManager::SetCoreProperty(const std::string& key, ParameterValue value) {
    SetEventParameterSafe(state->core, key, std::move(value));
}

std::string AnalyticsManager::InternalUserId() {
    const std::lock_guard lock(state->lock);
    return state->core.UserID();
}

void AnalyticsManager::PostEvent(std::shared_ptr<AnalyticsEvent> event) {
    PostEventInternal(std::move(event), true);
}

void AnalyticsManager::PostEvent(const std::string& name, const EventParameters& parameters) {
    auto event = std::make_shared<AnalyticsEvent>();
    event->EventName = name;
    // The event shares the map of the caller's parameters object; no copy is made at this point.
    event->CustomParameters = parameters.Parameters();
    PostEventInternal(std::move(event), true);
}

void AnalyticsManager::PostEventWithDeviceData(const std::string& name, const EventParameters& parameters,
                                               bool canBeAsync) {
    auto event = std::make_shared<AnalyticsEventWithDeviceData>();
    event->EventName = name;
    event->CustomParameters = parameters.Parameters();
    PostEventInternal(std::move(event), canBeAsync);
}

// The parameters object ends with this function, but the event holds its map through a shared
// pointer. The factory lives in the state, so repeated calls reuse the chipset answer found first.
void AnalyticsManager::PostDeviceInfo() {
    const DeviceInfoParameters parameters = state->deviceInfo.NewDeviceInfoParameters();
    PostEventWithDeviceData("device_info", parameters, true);
}

// An event is dropped when its threshold lies below this installation's sample value: with a
// threshold of 10, a sample of 10 is posted and one of 25 is not. Events without a threshold are
// posted, as is everything while settings or storage are absent.
bool AnalyticsManager::ShouldBeIgnored(const std::string& name) {
    if (!state->projectSettings || !state->storage) return false;
    const int32_t* threshold = state->projectSettings->SampledEvents.Find(name);
    return threshold != nullptr && *threshold < state->storage->SampleValue();
}

void AnalyticsManager::PostEventInternal(std::shared_ptr<AnalyticsEvent> event, bool canBeAsync) {
    if (!state->service) {
        // Before start-up there is no service: following it would throw into the poster. Only a test or a tool that
        // never starts the library gets here.
        AnalyticsConstants::Logger().Warning("Analytics dropped " + event->EventName + ", posted before start-up");
        return;
    }
    // Sampling comes before the service, so an event that is left out costs no preparation, and it
    // is dropped without a log line.
    if (ShouldBeIgnored(event->EventName)) return;
    state->service->PostEvent(*event, canBeAsync);
}

// Does nothing before start-up.
void AnalyticsManager::FlushEventsToServer() {
    if (state->service) state->service->Flush();
}

// The event belongs to the state and not to the service, so it can be subscribed to before Init.
Event<ProcessAnalyticsEventsResponse>& AnalyticsManager::OnEventsFlushResponse() {
    return state->flushResponse;
}

Event<std::string>& AnalyticsManager::OnEventsFlushException() {
    return state->flushException;
}

// Null until Init has built the service; the state keeps ownership.
DefaultAnalyticsService* AnalyticsManager::Service() {
    return state->service.get();
}

SessionHandler* AnalyticsManager::Sessions() {
    return state->sessions.get();
}

}  // namespace Brantel::Analytics
