#include "privacy/consent/consent_manager.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "libs/analytics/audience/audience_manager.h"
#include "libs/analytics/wrapper/analytics_wrapper.h"
#include "libs/core/crypt/base64.h"
#include "libs/core/crypt/digests.h"
#include "libs/core/storage/file_storage.h"
#include "platform/assets/app_folders.h"
#include "platform/base/clock.h"
#include "platform/base/diagnostics.h"
#include "platform/base/type.h"
#include "platform/scene/frame_loop.h"

namespace Brantel::Consent {
namespace {

/// Guards the making of the one manager, the hearing of the tracking prompt and its timer.
std::mutex lockObj;
Shared<ConsentManager> instance;

const ResetStep kReset([] { instance.Reset(); });

// The file is the record's text with one more member at its end, a digest of the text as it was before that member:
// {"age":15,"registrationDate":"2025-01-15T12:00:00Z","gdprConsent":null,"check":"<Base64 SHA-256>"}. A reader of an
// earlier edition still finds the record in it.
constexpr std::string_view kCheckMember = ",\"check\":\"";

std::string CheckOf(std::string_view record) {
    return Base64::Encode(Crypt::Sha256(record));
}

std::string WithCheck(std::string record) {
    const std::string check = CheckOf(record);
    record.pop_back();
    return record + std::string(kCheckMember) + check + "\"}";
}

/// The record of a file that an earlier edition wrote without a check. Nothing but the record's own members may be in
/// it, so that a file whose check was damaged is not taken for one.
Shared<ConsentData> FromUncheckedText(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object()) {
        for (const auto& [name, value] : json.items()) {
            if (name != "age" && name != "registrationDate" && name != "gdprConsent") {
                throw InvalidDataException("The consent file is damaged.");
            }
        }
    }
    const Shared<ConsentData> data = ConsentData::FromText(text);
    // Every edition wrote a record only once it held an answer. Taken for a record, a file left with none ("{}")
    // would be stored back over the previous copy, and the age and answer kept there would be lost.
    if (data && !data->age && !data->registrationDate && !data->gdprConsent) {
        throw InvalidDataException("The consent file is damaged.");
    }
    return data;
}

/// Far more than a consent record with its check takes, which is a few hundred bytes. A larger file is none of ours,
/// and is not read: its copy serves.
constexpr std::uintmax_t kLargestConsentBytes = 64 * 1024;

/// From the prompt's showing to its answer.
Stopwatch attUserInputTimer;

}  // namespace

std::string TrackingStatusName(TrackingAuthorizationStatus status) {
    if (status == TrackingAuthorizationStatus::NotSupported) return "ATTrackingManagerAuthorizationNotSupported";
    return "ATTrackingManagerAuthorizationStatus" + EnumName(status);
}

LocalStorageResolver::LocalStorageResolver(std::string storageId, Log logger)
    : LocalStorageResolver(std::move(storageId), MakeShared<FileStorage>(AppFolders::Persistent().string(),
                                                                         std::move(logger), kLargestConsentBytes)) {}

LocalStorageResolver::LocalStorageResolver(std::string storageId, Shared<IStorage> storage)
    : _storage(std::move(storage)), _storageId(std::move(storageId)) {}

Task<Shared<ConsentData>> LocalStorageResolver::Resolve(CancellationToken token) {
    std::exception_ptr failure;
    try {
        co_return FromFile(co_await _storage->Read(_storageId, token));
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // Without the copy, any damage to the one file would ask the player their age again.
    Shared<ConsentData> previous;
    std::string previousText;
    try {
        if (_storage->Exists(PreviousId())) {
            previousText = _storage->Read(PreviousId());
            previous = FromFile(previousText);
        }
    } catch (const std::exception& error) {
        Diagnostics::Warning(std::string("The consent file's previous copy cannot be used either: ") + error.what());
    }
    if (!previous) std::rethrow_exception(failure);
    Diagnostics::Warning("The consent file is missing or damaged; its previous copy takes its place");
    try {
        _storage->WriteTransactional(_storageId, previousText);
    } catch (const std::exception& error) {
        Diagnostics::Warning(std::string("The consent file could not be restored: ") + error.what());
    }
    co_return previous;
}

Shared<ConsentData> LocalStorageResolver::FromFile(std::string_view text) {
    const size_t check = text.rfind(kCheckMember);
    if (check == std::string::npos) {
        const Shared<ConsentData> data = FromUncheckedText(text);
        if (!data) throw InvalidDataException("The consent file holds no record.");
        // Read this once: from now on the file carries its check.
        try {
            Store(*data);
        } catch (const std::exception& error) {
            Diagnostics::Warning(std::string("The consent file could not be given its check: ") + error.what());
        }
        return data;
    }
    const std::string record = std::string(text.substr(0, check)) + "}";
    if (text.substr(check + kCheckMember.size()) != CheckOf(record) + "\"}") {
        // Nothing of the record reaches the log.
        Diagnostics::Warning("The consent file is damaged");
        throw InvalidDataException("The consent file is damaged.");
    }
    return ConsentData::FromText(record);
}

void LocalStorageResolver::Store(const ConsentData& data) {
    const std::string bytes = WithCheck(data.ToString());
    _storage->WriteTransactional(_storageId, bytes);
    if (_storage->Read(_storageId) == bytes) _storage->WriteTransactional(PreviousId(), bytes);
}

ConsentManager& ConsentManager::Instance() {
    const std::lock_guard lock(lockObj);
    if (!instance) instance = MakeShared<ConsentManager>();
    return *instance;
}

ConsentManager::ConsentManager()
    : ConsentManager(MakeShared<LocalStorageResolver>(std::string(kStorageId), Log::Null())) {}

ConsentManager::ConsentManager(Shared<IResolver> resolver) {
    _resolvers.push_back(std::move(resolver));
}

LocalStorageResolver* ConsentManager::LocalResolver() const {
    return dynamic_cast<LocalStorageResolver*>(_resolvers.front().Get());
}

void ConsentManager::AddResolver(Shared<IResolver> resolver) {
    _resolvers.push_back(std::move(resolver));
}

Task<Shared<ConsentData>> ConsentManager::GetData(CancellationToken token) {
    // A change that could not be written is newer than the file: try again, and keep it over what the file holds,
    // since the file's older record would undo it, giving back a consent that the player has just withdrawn.
    if (_unsaved) SaveData();
    if (_unsaved) co_return _data;

    // A record whose copy into the local file fails is kept, unless a later resolver gives its own result.
    Shared<ConsentData> found;
    for (const Shared<IResolver>& resolver : std::vector(_resolvers)) {
        std::exception_ptr failure;
        try {
            found = co_await resolver->Resolve(token);
            if (!found) continue;
            if (resolver->ShouldMigrate()) {
                LocalStorageResolver* local = LocalResolver();
                if (!local) throw InvalidOperationException("There is no local storage resolver.");
                local->Store(*found);
            }
            break;
        } catch (...) {
            failure = std::current_exception();
        }
        _log.InfoFormat("Resolver {0} failed with error: {1}", resolver->Name(), ExceptionMessage(failure));
    }
    if (!found) co_return nullptr;

    _data = found;
    if (_data->age) {
        if (!_data->HasRegistrationDate()) SetAge(*_data->age);
        Audience::AudienceManager::SetUserAge(_data->GetCalculatedAge());
    }
    try {
        Analytics::Wrapper::AnalyticsWrapper::UpdateConsentData(_data->age, _data->gdprConsent);
    } catch (const std::exception& error) {
        _log.InfoFormat("AnalyticsWrapper UpdateSessionData failed with error: {0}", error.what());
    }
    co_return _data;
}

Task<int> ConsentManager::CalculatedAge() {
    const Shared<ConsentData> data = co_await GetData();
    if (!data) throw InvalidOperationException("There is no consent record.");
    co_return data->GetCalculatedAge();
}

void ConsentManager::SetAge(int age) {
    _data->age = age;
    _data->registrationDate = Clock::UtcNow();
    Audience::AudienceManager::SetUserAge(age);
    SaveData();
}

void ConsentManager::SetGdprConsent(bool consent) {
    if (consent) ThrowIfNotAllowed();
    _data->gdprConsent = consent;
    SaveData();
}

void ConsentManager::ThrowIfNotAllowed() const {
    if (!_data->HasAge()) {
        constexpr std::string_view message = "This call is not allowed because user age has not been set";
        _log.Error(message);
        throw NotAllowedException(std::string(message));
    }
    if (_data->IsCoppaUser()) {
        constexpr std::string_view message = "This call is not allowed because the user is COPPA (age < 16).";
        _log.Error(message);
        throw NotAllowedException(std::string(message));
    }
}

std::pair<bool, bool> ConsentManager::RequestAdvertisingIdentifierAsync(AdvertisingIdService::Callback callback) {
    auto wrapper = [callback = std::move(callback)](const std::string& id, bool trackingEnabled,
                                                    const std::string& error) {
        if (callback) callback(id, trackingEnabled, error);
        if (trackingEnabled && !id.empty()) Analytics::Wrapper::AnalyticsWrapper::UpdateIDFA(id);
    };
    if (!_data->HasAge())
        throw NotSupportedException(
            "Requesting Advertising ID before getting user's consent and age is not supported.");
    if (!_data->IsCoppaUser() && _data->gdprConsent.value_or(true)) {
        return {_advertisingIdHelper.RequestAdvertisingIdentifierAsync(std::move(wrapper)), false};
    }
    wrapper(std::string(kZeroAdvertisingId), false, "");
    return {true, true};
}

Task<TrackingAuthorizationStatus> ConsentManager::RequestATTrackingAuthorization(CancellationToken token, bool) {
    Instance().ThrowIfNotAllowed();
    SetupATT();
    co_await Yield();
    // The caller's force flag is not passed on: the game never has the system ask the player again.
    co_return co_await ATT::ATTrackingAuthorizationPlugin::RequestAuthorization(false, std::move(token));
}

void ConsentManager::SetupATT() {
    // Once, however often the game asks: the prompt and its answer are each reported once.
    ConsentManager& manager = Instance();
    const std::lock_guard lock(lockObj);
    if (ATT::ATTrackingAuthorizationPlugin::OnUserInputShow().IsEmpty()) {
        ATT::ATTrackingAuthorizationPlugin::OnUserInputShow().Add(&manager, [] { OnATTUserInputShow(); });
    }
    if (ATT::ATTrackingAuthorizationPlugin::OnUserInputReceived().IsEmpty()) {
        ATT::ATTrackingAuthorizationPlugin::OnUserInputReceived().Add(
            &manager, [](TrackingAuthorizationStatus status) { OnATTUserInputReceived(status); });
    }
}

void ConsentManager::OnATTUserInputShow() {
    {
        const std::lock_guard lock(lockObj);
        attUserInputTimer = Stopwatch::StartNew();
    }
    Analytics::Wrapper::AnalyticsWrapper::PostDataRequest("att");
}

void ConsentManager::OnATTUserInputReceived(TrackingAuthorizationStatus status) {
    int64_t milliseconds = 0;
    {
        const std::lock_guard lock(lockObj);
        attUserInputTimer.Stop();
        milliseconds = attUserInputTimer.ElapsedMilliseconds();
    }
    Instance().UpdateAttSessionData(status);
    Analytics::Wrapper::AnalyticsWrapper::PostDataResponse("att", TrackingStatusName(status), milliseconds);
}

void ConsentManager::UpdateAttSessionData(TrackingAuthorizationStatus status) {
    Analytics::Wrapper::AnalyticsWrapper::UpdateSessionAtt(static_cast<int32_t>(status));
}

void ConsentManager::PostAgeReqEvent() {
    Analytics::Wrapper::AnalyticsWrapper::PostDataRequest("age_gate");
}

void ConsentManager::PostConsentReqEvent() {
    Analytics::Wrapper::AnalyticsWrapper::PostDataRequest("data_consent");
}

void ConsentManager::PostAgeRespEvent(int age, int64_t milliseconds) {
    Analytics::Wrapper::AnalyticsWrapper::PostDataResponse("age_gate", std::to_string(age), milliseconds);
}

void ConsentManager::PostConsentRespEvent(bool consent, int64_t milliseconds) {
    Analytics::Wrapper::AnalyticsWrapper::PostDataResponse("data_consent", consent ? "True" : "False", milliseconds);
}

void ConsentManager::UpdateAgeSessionData(int age) {
    Analytics::Wrapper::AnalyticsWrapper::UpdateSessionAge(age);
}

void ConsentManager::UpdateConsentSessionData(bool consent) {
    Analytics::Wrapper::AnalyticsWrapper::UpdateSessionGDPR(consent);
}

void ConsentManager::SaveData() {
    try {
        LocalStorageResolver* local = LocalResolver();
        if (!local) throw InvalidOperationException("There is no local storage resolver.");
        local->Store(*_data);
        _unsaved = false;
    } catch (const std::exception& error) {
        _unsaved = true;
        // An error, where the library's other messages are dropped: an answer that never reached the disk is lost at
        // the next start, and the player who withdrew consent would find it given again with no trace of why.
        static const Log saveFailures{LogChannels::Engine("ConsentManager", LogLevel::Error)};
        saveFailures.ErrorFormat("LocalStorageResolver failed with error: {0}", error.what());
    }
}

}  // namespace Brantel::Consent
