#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "libs/core/logging/log.h"
#include "platform/base/errors.h"
#include "platform/base/task.h"
#include "platform/sdk/advertising_id_service.h"
#include "privacy/consent/consent_bridges.h"
#include "privacy/consent/consent_data.h"

namespace Brantel {
class IStorage;
}

namespace Brantel::Consent {

/// The member name of a tracking-authorization status, as the analytics and the support report write it.
std::string TrackingStatusName(TrackingAuthorizationStatus status);

/// An age or consent rule refused the call.
class NotAllowedException : public Exception {
public:
    using Exception::Exception;
};

/// One place where a consent record may be found.
class IResolver {
public:
    virtual ~IResolver() = default;
    /// Whether a record found here must be copied into the local file.
    virtual bool ShouldMigrate() const = 0;
    /// Null when there is none; fails when the place cannot be read.
    virtual Task<Shared<ConsentData>> Resolve(CancellationToken token) = 0;
    /// For messages.
    virtual std::string Name() const = 0;
};

/// The consent record in a file of the persistent data folder, which carries a check of the record: a damaged file
/// counts as none, so that the player is asked again. A file of an earlier edition without a check is read once and
/// written back with one.
class LocalStorageResolver final : public IResolver {
public:
    /// Over the persistent data folder.
    LocalStorageResolver(std::string storageId, Log logger);
    LocalStorageResolver(std::string storageId, Shared<IStorage> storage);

    bool ShouldMigrate() const override { return false; }
    /// A file that is missing or damaged gives way to its previous copy, which then replaces it. Fails when neither can
    /// be read.
    Task<Shared<ConsentData>> Resolve(CancellationToken token) override;
    std::string Name() const override { return "LocalStorageResolver"; }
    /// Replaces the file whole, so that a crash leaves the old record or the new one, and keeps what reads back as its
    /// previous copy. Throws on failure.
    void Store(const ConsentData& data);

private:
    /// The record of a file's text; throws if it is damaged.
    Shared<ConsentData> FromFile(std::string_view text);
    std::string PreviousId() const { return _storageId + ".previous"; }

    Shared<IStorage> _storage;
    std::string _storageId;
};

/// Keeps the player's consent record: finds it through its resolvers, stores each change, and answers whether the age
/// and the consent allow a call. Main thread only.
class ConsentManager final : public Object {
public:
    static constexpr std::string_view kStorageId = "BRANTEL.Consent.ConsentDataKey";
    static constexpr std::string_view kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

    /// The one manager, over the persistent data folder, until `FrameLoop::Reset`. Any thread may ask for it; the
    /// manager itself belongs to the main thread.
    static ConsentManager& Instance();

    /// Over the file "BRANTEL.Consent.ConsentDataKey" of the persistent data folder.
    ConsentManager();
    /// With `resolver` first. The changes are stored only when it is a `LocalStorageResolver`.
    explicit ConsentManager(Shared<IResolver> resolver);

    /// Consulted after those added before it.
    void AddResolver(Shared<IResolver> resolver);

    /// The record that the first resolver to have one gives, which becomes the current record; null when none has one.
    Task<Shared<ConsentData>> GetData(CancellationToken token = {});
    /// The calculated age of the record that `GetData` finds. Fails when there is none.
    Task<int> CalculatedAge();
    /// The current record, which may be empty.
    const ConsentData& Current() const { return *_data; }

    /// Records an age given now.
    void SetAge(int age);
    /// A refusal is always taken; consent only from a player of known, safe age (else `NotAllowedException`).
    void SetGdprConsent(bool consent);
    /// Throws `NotAllowedException` unless the age is known and the player no COPPA user.
    void ThrowIfNotAllowed() const;

    /// Asks for the device's advertising identifier, or hands out the all-zero one to a player who may not be tracked.
    /// The second flag tells the latter. Throws `NotSupportedException` before the age is known.
    std::pair<bool, bool> RequestAdvertisingIdentifierAsync(AdvertisingIdService::Callback callback);
    /// Fails with `NotAllowedException` for a player who may not be asked.
    static Task<TrackingAuthorizationStatus> RequestATTrackingAuthorization(CancellationToken token, bool force);

    static void PostAgeReqEvent();
    static void PostConsentReqEvent();
    static void PostAgeRespEvent(int age, int64_t milliseconds);
    static void PostConsentRespEvent(bool consent, int64_t milliseconds);
    void UpdateAgeSessionData(int age);
    void UpdateConsentSessionData(bool consent);

    /// Whether the last change could not be written yet.
    bool HasUnsavedChanges() const { return _unsaved; }

private:
    /// The first resolver when it keeps the local file, else null.
    LocalStorageResolver* LocalResolver() const;
    void SaveData();
    void UpdateAttSessionData(TrackingAuthorizationStatus status);
    /// Hears the device's tracking prompt, to report it.
    static void SetupATT();
    static void OnATTUserInputShow();
    static void OnATTUserInputReceived(TrackingAuthorizationStatus status);

    /// The library's messages are dropped: a refusal reaches its caller as an exception, and a resolver's failure is
    /// the ordinary case of a first start.
    Log _log = Log::Null();
    std::vector<Shared<IResolver>> _resolvers;
    Advertising::AdvertisingIdHelper _advertisingIdHelper;
    Shared<ConsentData> _data = MakeShared<ConsentData>();
    bool _unsaved = false;
};

}  // namespace Brantel::Consent
