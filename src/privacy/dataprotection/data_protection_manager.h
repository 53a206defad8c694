#pragma once

#include <optional>

#include "backend/rest/data_protection_service.h"
#include "platform/base/event.h"
#include "platform/sdk/advertising_id_service.h"

namespace Brantel::Consent {
class ConsentData;
}

namespace Brantel::Vovezur {

enum class UIDialogWindowResult;

/// The game's one authority on the player's age, consent and data requests: `AppManagers::DataProtection()`. Its rules
/// answer from what `Load` found, so the boot loads it before anything asks. Main thread only.
class DataProtectionManager : public Object {
public:
    static constexpr int SocialProviderAge = 13;
    static constexpr int SafeAgeOfConsentThreshold = 16;
    /// The backend's error kind for a player who has no data job.
    static constexpr int JobNotFoundErrorKind = 5;

    DataProtectionManager();
    ~DataProtectionManager() override;

    Task<> Load(CancellationToken token);
    /// From here on, a session that the backend refuses while a deletion is asked for is heard as its end. Called as
    /// the managers are made, so that a refusal at start, before the profile is loaded, is heard too.
    void Initialize();

    static bool AgeIsValid(std::optional<int> age);
    /// An age was given, and has not grown out of bounds.
    virtual bool HasAgeData() const;
    /// The age given, grown by the years since; 0 before it is known, -1 when it is not valid.
    int GetAge() const { return _age; }
    std::optional<DateTime> GetRegistrationDate() const;
    bool IsOfSafeAge() const { return HasAgeData() && _age >= SafeAgeOfConsentThreshold; }
    virtual bool AreSocialProvidersAllowed() const { return HasAgeData() && _age >= SocialProviderAge; }
    bool IsConsentGiven() const;
    virtual bool ShouldAskForDataConsent() const;
    bool CanTriggerAR() const;
    bool ShouldAskForCustomARConsent() const;
    TrackingAuthorizationStatus GetAtt() const { return _att; }
    /// The backend has finished a deletion, and the device must finish it too.
    bool HasAnyDeletionJobPending() const;
    /// The job that the last request or status call returned.
    const Shared<DataProcessingJob>& LastJobFound() const { return _lastJobFound; }

    Task<> SetUserAge(int age);
    /// Consent fails with `NotAllowedException` unless the player is of known, safe age.
    Task<> SetConsent(bool consentStatus);
    Task<> FetchAtt();

    /// Null when the backend has no job for it. A job of the other kind means that one is still running.
    Task<Shared<DataProcessingJob>> RequestDownload();
    Task<Shared<DataProcessingJob>> RequestDeletion();
    Task<Shared<DataProcessingJob>> GetStatus();

    /// The player has opened a finished copy.
    void CleanJobStatus();
    /// Tells the player that the deletion is done, and then resets the device.
    void RequestFinishDeletionAction();
    void OnFinishDeletionAction(UIDialogWindowResult result);
    /// Forgets the player on this device; the age stays. Throws when a step fails, with the request still marked.
    Task<> FinishDeletion();

    Event<bool> OnConsentStatusChanged;

private:
    enum class RequestKind { Download, Deletion };

    Task<Shared<DataProcessingJob>> Request(RequestKind kind);
    Task<> RunFinishDeletion();
    void OnSessionRefused();
    /// A refusal heard before the profile was loaded is the deletion's end if the profile says that one was asked for.
    /// Until then nothing is uploaded: the events waiting may be the deleted account's.
    void SettleRefusalBeforeProfile();
    static void HoldUploads(bool held);
    /// The events that still wait on the device are the deleted account's: they go with it, before the new account
    /// could upload them as its own.
    static void DropDeletedAccountsEvents();
    /// Drops the deleted account's identity and registers a new one, unless that is done.
    Task<> EndDeletedSession();

    Log _log{LogChannels::Engine("DataProtection", LogLevel::Error | LogLevel::Warning)};
    Shared<Consent::ConsentData> _current;
    int _age = 0;
    TrackingAuthorizationStatus _att = TrackingAuthorizationStatus::NotDetermined;
    Shared<DataProcessingJob> _lastJobFound;
    Shared<DataProtectionService> _service;
    /// The device uses an account other than the one whose deletion it has heard of.
    bool _hasLeftDeletedAccount = false;
    /// The session was refused before the profile could say whether a deletion was asked for.
    bool _isRefusalBeforeProfileUnsettled = false;
};

}  // namespace Brantel::Vovezur
