#include "profile/profile_manager.h"

#include <algorithm>
#include "privacy/dataprotection/data_consent_model.h"
#include "privacy/localization/app_language.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "app/services/crash_reporter.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "identity/auth_manager.h"
#include "identity/identity_model.h"
#include "libs/core/crash_reports.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "platform/base/clock.h"
#include "platform/base/diagnostics.h"
#include "platform/device/app_status.h"
#include "profile/cloud/cloud_sync_model.h"
#include "profile/cloud/profile_remote_provider.h"
#include "profile/legacy/ostrik_platform.h"
#include "profile/legacy/profile_legacy_local_provider.h"
#include "profile/legacy/profile_legacy_model_migrator.h"
#include "profile/legacy/profile_ostrik_local_provider.h"
#include "profile/saving/profile_save_processor.h"
#include "profile/stats/user_stats_model.h"
#include "profile/storage/profile_local_provider.h"

namespace Brantel::Vovezur {
namespace {

ModelStreamers CreateStreamers(const Shared<ProfileFolder>& folder, const Shared<ProfileRules>& rules) {
    const ProfileSerializer serializer =
        AppCore::EncryptionSupported ? ProfileSerializer(ProfileEncryption::FromSettings()) : ProfileSerializer();
    const ProfileModel defaults;
    ModelStreamers streamers;
    for (const ModelDeclarationBase* declaration : ModelDeclarationBase::All()) {
        const Shared<ModelBase> model = declaration->Get(defaults);
        streamers.Add(model->GetCachedType(),
                      MakeShared<ModelLocalStreamer>(*declaration, std::string(model->Identifier()),
                                                     std::string(model->FileName()), folder, serializer, rules));
    }
    return streamers;
}

void DescribeDevice(ProfileModel& profile) {
    IdentityModel& identity = *profile.Identity;
    if (identity.GameVersion != AppCore::Version()) {
        identity.PreviousGameVersion = std::exchange(identity.GameVersion, AppCore::Version());
    }
    identity.Device = AppCore::DeviceName();
    profile.DataConsent->Region = AppCore::Instance().Language().DeviceRegion;
}

}  // namespace

ProfileManager::ProfileManager() : ProfileManager(GetProfilePath()) {}

ProfileManager::ProfileManager(std::string folder) : _folder(std::move(folder)), _dummy(MakeShared<ProfileModel>()) {
    Setup();
}

ProfileManager::~ProfileManager() {
    // Objects that are destroyed on the way out may still have marked a model.
    if (_isQuitting) Diagnostics::Guard([this] { OnAppQuit(); });
}

std::string ProfileManager::GetProfilePath() {
    return AppCore::PersistentPath() + "/profile/";
}

void ProfileManager::Setup() {
    if (_isSetup) return;
    _isSetup = true;
    _rules = MakeShared<ProfileRules>();
    const auto folder = MakeShared<ProfileFolder>(_folder, _logger);
    const ModelStreamers streamers = CreateStreamers(folder, _rules);
    ProfilePatchDeclaration::RegisterAll(_rules->Patchers);

    _localProvider = MakeShared<ProfileLocalProvider>(folder, streamers);
    const auto legacyMigrator = MakeShared<const ProfileLegacyModelMigrator>();
    _remoteProvider = MakeShared<ProfileRemoteProvider>(streamers, legacyMigrator);
    _legacyProvider = MakeShared<ProfileLegacyLocalProvider>(_localProvider, legacyMigrator);
    _ostrikProvider =
        MakeShared<ProfileOstrikLocalProvider>(_localProvider, Migration::OstrikPlatform::GetCloudsaveFilename());
    // The older saves are read only while there is no profile of today's files, which their import writes.
    _prioritizedLocalProvider = MakeShared<ProfilePrioritizedProvider>(
        std::vector<Shared<ProfileProvider>>{_localProvider, _legacyProvider, _ostrikProvider});

    _saveProcessor = MakeShared<ProfileSaveProcessor>(_localProvider, _remoteProvider, _logger);
    _saveProcessor->OnModelAction().Add(this,
                                        [this](ModelBase* model, SaveStatus status) { OnModelSaved(model, status); });
    _saveProcessor->OnRemoteSaved().Add(this, [this](SaveStatus status) { OnRemoteSaved(status); });

    // These come after the components' hooks, and so after the changes that those make.
    AppStatus::FocusChanged().Add(this, &ProfileManager::OnAppFocusChanged);
    AppStatus::Quitting().Add(this, &ProfileManager::OnAppQuit);
}

void ProfileManager::SetCloudAccount(CloudAccount account) {
    _remoteProvider->SetAccount(std::move(account));
}

Task<> ProfileManager::LoadProfile(CancellationToken token) {
    _preparedLocalProvider = co_await _prioritizedLocalProvider->Load(token);
    if (!_preparedLocalProvider) _preparedLocalProvider = _localProvider;
    co_await _remoteProvider->Load(token);
    _ready = true;
}

Task<Shared<ProfileModel>> ProfileManager::FinishProfile(Shared<VovezurGameData> gameData, CancellationToken token,
                                                         std::function<void()> processGameData) {
    const Shared<ProfileModel> profile = co_await ApplyMigration(token);
    if (!profile) throw InvalidOperationException("Missing profile object");
    DescribeDevice(*profile);
    SetActiveProfile(profile);
    co_await MergeRemoteIfNeeded(token);
    if (processGameData) processGameData();
    if (profile->Identity->IsNewAccount) ConfigureAsNewProfile(*gameData);
    ApplyPatches(*profile, *gameData);
    Sanitize(*profile, *gameData);
    co_return profile;
}

Task<Shared<ProfileModel>> ProfileManager::ApplyMigration(CancellationToken token) {
    return _preparedLocalProvider->Migrate(std::move(token));
}

void ProfileManager::SetActiveProfile(Shared<ProfileModel> profile) {
    _current = std::move(profile);
    CrashReporter::SetProfileId(_current->Identity->ProfileID);
}

Task<> ProfileManager::MergeRemoteIfNeeded(CancellationToken token) {
    _lastRemote = co_await _remoteProvider->Migrate(token);
    RestoreDamagedModels();
    co_await TryToMerge(_lastRemote, token);
}

void ProfileManager::RestoreDamagedModels() {
    // A model whose file was damaged, with no whole previous copy, would start from its defaults. When the cloud's
    // copy carries this device's last upload hash the merge is skipped, and those defaults would be saved and uploaded
    // over the cloud's copy at the next save point: the coins, items or progress of that model lost on every device.
    // So the cloud's copy of such a model, when newer, takes its place before the merge, and the player's log says so.
    _restorations = _localProvider->TakeRestorations();
    for (ModelRestoration& restoration : _restorations) {
        const ModelLocalStreamer* streamer = _localProvider->FindStreamer(restoration.Type);
        const auto isOfType = [&](const Shared<ModelBase>& model) {
            return model->GetCachedType() == restoration.Type;
        };
        const std::vector<Shared<ModelBase>> remoteModels =
            _lastRemote ? _lastRemote->Models() : std::vector<Shared<ModelBase>>{};
        const auto remote = std::ranges::find_if(remoteModels, isOfType);
        const bool isRemoteNewer =
            remote != remoteModels.end() && (*remote)->WasLoaded &&
            (restoration.From == ModelRestoration::Source::Nothing || (*remote)->LastSaved > restoration.LastSaved);
        if (streamer && isRemoteNewer) {
            try {
                const Shared<ModelBase> copy = streamer->Copy(**remote);
                copy->MarkAsDirty();
                _current->AssignModels({copy});
                restoration.From = ModelRestoration::Source::Cloud;
                restoration.LastSaved = copy->LastSaved;
            } catch (const Exception&) {  // The previous copy, or the defaults, stay.
            }
        }
        if (restoration.From == ModelRestoration::Source::Nothing) {
            CrashReports::LogVovezurException(
                "[ModelLocalStreamer]::Read::" + std::string(streamer ? streamer->Path() : restoration.Identifier),
                restoration.Failure);
        } else {
            Diagnostics::Warning(restoration.Describe());
        }
    }
}

const std::vector<ModelRestoration>& ProfileManager::Restorations() const {
    return _restorations;
}

void ProfileManager::ConfigureAsNewProfile(const VovezurGameData& gameData) {
    const std::vector<Shared<ModelBase>> models = _current->Models();
    for (const Shared<ModelBase>& model : models) {
        // A profile whose identity file was lost reads as new, though its other files were read: setting those up
        // anew would wipe the player's coins, items and progress, and marking their patches done would skip the
        // repairs that they still need.
        if (model->WasLoaded) continue;
        _rules->Initializers.Initialize(*model, gameData);
        model->Patch = _rules->Patchers.GetLatest(model->GetCachedType());
    }
    if (std::ranges::none_of(models, [](const Shared<ModelBase>& model) { return model->WasLoaded; })) {
        _current->Identity->ProfilePatchVersion = _rules->Patchers.GetLatestProfilePatch();
        _current->Identity->ProfilePatchesPending = _rules->Patchers.GetEmptyProfilePatchSlots();
    }
    // Only now, so that a set-up that fails halfway never saves the identity, and is done again.
    for (const Shared<ModelBase>& model : models) {
        model->MarkAsDirty();
    }
}

void ProfileManager::ApplyPatches(ProfileModel& profile, const VovezurGameData& gameData) const {
    for (const Shared<ModelBase>& model : profile.Models()) {
        _rules->Patchers.Patch(*model);
    }
    _rules->Patchers.Patch(profile, gameData);
}

void ProfileManager::Sanitize(ProfileModel& profile, const VovezurGameData& gameData) const {
    _rules->Sanitizers.Sanitize(profile, gameData);
}

void ProfileManager::NotifyProfileLoaded() {
    StartListening();
    OnProfileLoaded(_current);
}

Task<Shared<ProfileModel>> ProfileManager::LoadRemoteAndMigrate(CancellationToken token,
                                                                Shared<VovezurGameData> gameData) {
    // An upload of the unmerged profile still under way would replace the cloud's copy before it is fetched, and what
    // the cloud held from another device would be lost instead of merged.
    _saveProcessor->CancelUpload();
    _lastRemote = nullptr;
    _lastRemote = co_await _remoteProvider->LoadAndMigrate(token);
    if (_lastRemote) ApplyPatches(*_lastRemote, *gameData);
    co_return _lastRemote;
}

Task<Shared<ProfileModel>> ProfileManager::LoadRemoteMigrateAndMerge(CancellationToken token,
                                                                     Shared<VovezurGameData> gameData) {
    const Shared<ProfileModel> remote = co_await LoadRemoteAndMigrate(token, gameData);
    if (!remote) co_return nullptr;

    // The merge itself is done when this returns: no frame sees what the sanitizers are about to remove. They run over
    // the merged profile rather than the downloaded copy, which nothing reads after the merge: over the copy, what the
    // cloud brought in (a selection that this game data lacks, a count out of range) would stay in the player's
    // profile until the next start.
    const Task<bool> merge = TryToMerge(remote, token);
    Sanitize(*_current, *gameData);
    co_await merge;
    co_return remote;
}

Task<bool> ProfileManager::TryToMerge(Shared<ProfileModel> remote, CancellationToken token) {
    if (!remote) {
        _logger.Info("Not merging because no profile was provided");
        co_await Yield();
        co_return false;
    }
    if (_current->CloudSync->IsInSyncWith(*remote->CloudSync)) {
        _logger.InfoFormat("Not merging remote profile because hash is the same as local {0}.",
                           remote->CloudSync->LastSync);
        co_await Yield();
        co_return false;
    }

    MergeGameSnapshot snapshot;
    snapshot.DateTime = AppCore::Time().UTCTime();
    SeasonHuntManager& seasons = AppManagers::SeasonHunt();
    seasons.InitializeIfNotSet(false);
    snapshot.CurrentSeasonHuntId = seasons.GetSeasonIdIfExists().value_or("");
    Merge(*_current, *remote, snapshot);
    CrashReporter::SetProfileId(_current->Identity->ProfileID);
    co_await _localProvider->Write(_current, token, ProfileOrigin::FromDefault);
    co_return true;
}

Task<bool> ProfileManager::WriteAllTogether() {
    if (!_current) co_return false;
    ++_wholeWritesRunning;
    const bool isWritten = co_await _localProvider->WriteWhole(_current, {}, ProfileOrigin::FromDefault);
    --_wholeWritesRunning;
    // Until the whole profile lands, no model is written alone: a kill between two of them could keep a grant and
    // also the claim that it settled, or drop both.
    _owesWholeWrite = !isWritten;
    _saveProcessor->HoldLocal(_owesWholeWrite);
    if (!isWritten) {
        _wholeWriteRetryAt = Clock::UtcNow() + ProfileSaveProcessorLocal::RetryDelay;
        ExecuteLocalSavePoint();
    }
    co_return isWritten;
}

void ProfileManager::Merge(ProfileModel& source, const ProfileModel& other, const MergeGameSnapshot& snapshot) const {
    const std::vector<Shared<ModelBase>> sourceModels = source.Models();
    const std::vector<Shared<ModelBase>> otherModels = other.Models();
    for (size_t index = 0; index < sourceModels.size(); ++index) {
        if (sourceModels[index] && otherModels[index]) {
            _rules->Mergers.Merge(*sourceModels[index], *otherModels[index], snapshot);
        }
    }
}

void ProfileManager::Update() {
    if (_owesWholeWrite && _wholeWritesRunning == 0 && Clock::UtcNow() >= _wholeWriteRetryAt) WriteAllTogether();
    _saveProcessor->Update();
}

void ProfileManager::ExecuteLocalSavePoint() {
    if (_current) _saveProcessor->ExecuteLocalSavePoint(*_current);
}

void ProfileManager::ExecuteRemoteSavePoint() {
    if (_current) _saveProcessor->ExecuteRemoteSavePoint(_current);
}

void ProfileManager::ClearSaveQueue() {
    _saveProcessor->Clear();
    _owesWholeWrite = false;
    _saveProcessor->HoldLocal(false);
}

bool ProfileManager::IsSaving() const {
    return _wholeWritesRunning > 0 || (_saveProcessor->IsBusy() && !_owesWholeWrite);
}

bool ProfileManager::HasFailedSaves() const {
    return _owesWholeWrite || _saveProcessor->HasFailed();
}

ProfileRemoteDataContainer ProfileManager::GenerateRemoteData(const ProfileModel& profile) const {
    return _remoteProvider->GenerateRemoteData(profile);
}

Task<Shared<ProfileModel>> ProfileManager::GenerateRemoteProfile(int version, std::string text) {
    return _remoteProvider->GenerateRemoteProfile(version, std::move(text));
}

void ProfileManager::ImportLatestFrom(std::string_view json) {
    _localProvider->Import(json);
}

bool ProfileManager::IsRemotePrepared() const {
    return _remoteProvider->IsPrepared();
}

bool ProfileManager::HasLocal() {
    Setup();
    return _localProvider->HasData();
}

void ProfileManager::DeleteLocal() {
    Setup();
    // A save still queued would write its model's file again, and with it the marker, so that the deleted profile
    // came back in part at the next start.
    ClearSaveQueue();
    _localProvider->Delete();
}

bool ProfileManager::HasLegacy() {
    Setup();
    return _legacyProvider->HasData();
}

void ProfileManager::DeleteLegacy() {
    Setup();
    _legacyProvider->Delete();
}

bool ProfileManager::HasOstrik() {
    Setup();
    return _ostrikProvider->HasData();
}

void ProfileManager::DeleteOstrik() {
    Setup();
    _ostrikProvider->Delete();
}

void ProfileManager::DeleteAll() {
    Setup();
    DeleteLocal();
    DeleteLegacy();
    DeleteOstrik();
}

void ProfileManager::StartListening() {
    for (const Shared<ModelBase>& model : _current->Models()) {
        model->OnChanged.Add(this,
                             [this, changed = Weak<ModelBase>(model)](ModelBase*) { OnModelChanged(changed.Lock()); });
    }
    AppManagers::Auth().OnProviderDisconnected.Add(this, [this](const AuthProvider& provider) {
        if (provider == AuthProvider::Facebook) _current->Identity->ClearNameAndProfilePicture();
    });
    AppManagers::Auth().OnAllProvidersDisconnected.Add(this, [this] {
        if (AppManagers::Auth().IsConnectedToProvider(AuthProvider::Facebook)) return;
        _current->Identity->ClearNameAndProfilePicture();
    });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &ProfileManager::OnGameDataProcessed);
    EventProvider::BootstrapCompleted.AddListener(this, &ProfileManager::OnBootstrapCompleted);
}

void ProfileManager::StopListening() {
    for (const Shared<ModelBase>& model : GetCurrentOrDebugDummy()->Models()) {
        model->OnChanged.RemoveAll(this);
    }
    AppManagers::Auth().OnProviderDisconnected.RemoveAll(this);
    AppManagers::Auth().OnAllProvidersDisconnected.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    EventProvider::BootstrapCompleted.RemoveListener(this, &ProfileManager::OnBootstrapCompleted);
}

void ProfileManager::OnModelChanged(const Shared<ModelBase>& model) {
    OnAnyModelChanged(model.Get());
    if (_isQuitting) {
        _saveProcessor->SaveNow(*_current);
    } else {
        _saveProcessor->EnqueueLocalSave(model);
    }
}

void ProfileManager::OnBootstrapCompleted() {
    _current->Stats->CountNewSession(AppCore::Time().UTCTime());
}

void ProfileManager::OnGameDataProcessed() {
    _current->Stats->TryToCountNewDay(AppCore::Time().UTCTime());
}

void ProfileManager::OnAppFocusChanged(bool hasFocus) {
    if (!hasFocus) ExecuteLocalSavePoint();
}

void ProfileManager::OnAppQuit() {
    // The queued saves are written at once rather than cancelled: cancelled, every change since the last write (the
    // coins of a run ended just before quitting) would be gone at the next start.
    _isQuitting = true;
    if (_current) _saveProcessor->SaveNow(*_current);
}

}  // namespace Brantel::Vovezur
