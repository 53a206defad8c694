#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "libs/core/logging/log.h"
#include "platform/base/event.h"
#include "platform/base/task.h"
#include "profile/cloud/cloud_account.h"
#include "profile/profile_model.h"
#include "profile/saving/save_status.h"

namespace Brantel::Vovezur {

class ProfileLegacyLocalProvider;
class ProfileLocalProvider;
class ProfileOstrikLocalProvider;
class ProfilePrioritizedProvider;
class ProfileProvider;
class ProfileRemoteProvider;
class ProfileSaveProcessor;
struct ModelRestoration;
class VovezurGameData;
struct MergeGameSnapshot;
struct ProfileRemoteDataContainer;
struct ProfileRules;

/// Owns the player's profile: loads and finishes it during the boot, saves every change, and uploads it at the save
/// points. Reached as `AppManagers::Profiles()`.
class ProfileManager : public Object {
public:
    ProfileManager();
    /// Keeps the files in another folder than `GetProfilePath`.
    explicit ProfileManager(std::string folder);
    ~ProfileManager() override;

    static std::string GetProfilePath();

    /// Null until the boot finishes the profile. From then on the profile and its models stay the same objects.
    const Shared<ProfileModel>& Current() const { return _current; }
    const Shared<ProfileModel>& GetCurrentOrDebugDummy() const { return _current ? _current : _dummy; }
    /// The cloud's copy as last fetched, or null.
    const Shared<ProfileModel>& LastRemote() const { return _lastRemote; }
    /// The models whose files this start found damaged or foreign, with where each was restored from.
    const std::vector<ModelRestoration>& Restorations() const;

    /// Before the profile loads.
    void SetCloudAccount(CloudAccount account);

    // The boot, in this order.

    /// Reads the files and fetches the cloud's copy. It does without what it cannot read.
    Task<> LoadProfile(CancellationToken token = {});
    bool IsReady() const { return _ready; }
    /// Makes the loaded profile, or a new one, current; then merges, sets up, patches and sanitizes it.
    /// `processGameData` runs after the merge, before a new profile is set up, patched and sanitized: the boot
    /// prepares the shop groups, sales, live events and promotions there, so that both see the game data as the menu
    /// will.
    Task<Shared<ProfileModel>> FinishProfile(Shared<VovezurGameData> gameData, CancellationToken token = {},
                                             std::function<void()> processGameData = {});
    /// Saves every change from here on, and raises `OnProfileLoaded`.
    void NotifyProfileLoaded();

    // The steps of `FinishProfile`.

    Task<Shared<ProfileModel>> ApplyMigration(CancellationToken token = {});
    void SetActiveProfile(Shared<ProfileModel> profile);
    Task<> MergeRemoteIfNeeded(CancellationToken token = {});
    /// Leaves alone the models that were read from a file.
    void ConfigureAsNewProfile(const VovezurGameData& gameData);
    void ApplyPatches(ProfileModel& profile, const VovezurGameData& gameData) const;
    void Sanitize(ProfileModel& profile, const VovezurGameData& gameData) const;

    // After the player has signed in.

    /// Gives the cloud's copy, patched, or null.
    Task<Shared<ProfileModel>> LoadRemoteAndMigrate(CancellationToken token, Shared<VovezurGameData> gameData);
    /// The same, having merged it into `Current` and sanitized that.
    Task<Shared<ProfileModel>> LoadRemoteMigrateAndMerge(CancellationToken token, Shared<VovezurGameData> gameData);
    void NotifyProfileMerged() { OnProfileMerged(_current); }
    /// Gives whether there was anything to merge. What cannot be written stays dirty, for the next save point.
    Task<bool> TryToMerge(Shared<ProfileModel> remote, CancellationToken token = {});
    void Merge(ProfileModel& source, const ProfileModel& other, const MergeGameSnapshot& snapshot) const;

    // Saving.

    void Update();
    /// Queues the dirty models.
    void ExecuteLocalSavePoint();
    /// The same, and then an upload if the player may sync. A later change cancels the upload.
    void ExecuteRemoteSavePoint();
    void ClearSaveQueue();
    /// Whether a write or an upload is queued or running.
    bool IsSaving() const;
    /// Writes every model now, as one, for changes that must reach the disk whole or not at all (a paid purchase and
    /// the record that it was granted). False on failure; the models then stay dirty, no model is written alone, and
    /// the whole profile is written again every few seconds until it lands, so that what belongs together is never
    /// split on the disk.
    Task<bool> WriteAllTogether();
    /// Whether a write of the whole profile failed and waits to be done again.
    bool OwesWholeWrite() const { return _owesWholeWrite; }
    /// Whether a model's file could not be written, on a full disk say; it is written again within seconds.
    bool HasFailedSaves() const;

    // For support and tools.

    ProfileRemoteDataContainer GenerateRemoteData(const ProfileModel& profile) const;
    /// Null if the text cannot be read.
    Task<Shared<ProfileModel>> GenerateRemoteProfile(int version, std::string text);
    /// Writes a profile in the cloud's form into the folder, for the next start.
    void ImportLatestFrom(std::string_view json);
    bool IsLocalPrepared() const { return _preparedLocalProvider != nullptr; }
    bool IsRemotePrepared() const;
    // Each of these sets the manager up first.
    bool HasLocal();
    void DeleteLocal();
    /// The saves of earlier builds and of the earlier edition, which are imported when there is no profile.
    bool HasLegacy();
    void DeleteLegacy();
    bool HasOstrik();
    void DeleteOstrik();
    void DeleteAll();
    void StopListening();

    Event<Shared<ProfileModel>> OnProfileLoaded;
    Event<Shared<ProfileModel>> OnProfileMerged;
    Event<ModelBase*> OnAnyModelChanged;
    Event<ModelBase*, SaveStatus> OnModelSaved;
    Event<SaveStatus> OnRemoteSaved;

private:
    /// Once: builds the rules, streamers, providers and save queue over `_folder`.
    void Setup();
    /// Restores from the cloud's copy what the previous copies could not, or older than that copy; reports each.
    void RestoreDamagedModels();
    void StartListening();
    void OnModelChanged(const Shared<ModelBase>& model);
    void OnBootstrapCompleted();
    void OnGameDataProcessed();
    void OnAppFocusChanged(bool hasFocus);
    void OnAppQuit();

    Log _logger{LogChannels::Engine("ProfileManager", LogLevel::Error)};
    std::string _folder;
    bool _isSetup = false;
    Shared<ProfileRules> _rules;
    Shared<ProfileLocalProvider> _localProvider;
    Shared<ProfileRemoteProvider> _remoteProvider;
    Shared<ProfileLegacyLocalProvider> _legacyProvider;
    Shared<ProfileOstrikLocalProvider> _ostrikProvider;
    Shared<ProfilePrioritizedProvider> _prioritizedLocalProvider;
    Shared<ProfileProvider> _preparedLocalProvider;
    Shared<ProfileSaveProcessor> _saveProcessor;
    Shared<ProfileModel> _current;
    Shared<ProfileModel> _lastRemote;
    Shared<ProfileModel> _dummy;
    std::vector<ModelRestoration> _restorations;
    bool _ready = false;
    bool _isQuitting = false;
    bool _owesWholeWrite = false;
    int _wholeWritesRunning = 0;
    DateTime _wholeWriteRetryAt;
};

}  // namespace Brantel::Vovezur
