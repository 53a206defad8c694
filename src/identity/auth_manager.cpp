// The manager's set-up and account. Tokens are in auth_manager_tokens.cpp, providers in auth_manager_providers.cpp.
#include "identity/auth_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "app/services/crash_reporter.h"
#include "backend/rest/app_services.h"
#include "identity/auth/auth_exception.h"
#include "identity/auth/auth_storages.h"
#include "identity/auth/default_auth_service_builder.h"
#include "identity/auth/http_backend.h"
#include "identity/auth/invalid_token_exception.h"
#include "identity/auth/provider_exception.h"
#include "identity/auth/retry_later_exception.h"
#include "identity/friends_manager.h"
#include "identity/identity_model.h"
#include "identity/legacy_auth_migration_storage.h"
#include "identity/social/auth_social_integration.h"
#include "libs/analytics/backends.h"
#include "libs/http/network_exceptions.h"
#include "profile/profile_manager.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/notices/dropdown_source.h"
#include "ui/notices/text_dropdowns.h"
#include "ui/popups/automatic/popup_kind.h"
#include "ui/popups/automatic/popup_opening.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

using namespace Auth;

namespace {

constexpr const char* kApiVersion = "v2.0";
/// How often a session registers again after the backend asked it to wait, and the longest wait that it takes.
constexpr int kRegistrationRetries = 10;
constexpr TimeSpan kShortestRegistrationWait = TimeSpan::FromSeconds(1);
constexpr TimeSpan kLongestRegistrationWait = TimeSpan::FromMinutes(15);
/// Never contacted.
constexpr std::string_view kPlaceholderEndpoint = "https://unused.invalid";

Shared<IAuthStorage> GetLocalStorage(const Log& logger) {
    const FileStorageFactory factory(logger, AppCore::PersistentPath(), AuthPersistentStorage::kLargestIdentityBytes);
    return MakeShared<AuthPersistentStorage>(logger, factory.Create({"auth", "vovezur-prod"}));
}

template <class... Kinds>
bool IsOneOf(const std::exception_ptr& failure) {
    return (... || (ExceptionAs<Kinds>(failure) != nullptr));
}

/// How an operation logs a failure: by its kind alone for the kinds that it names, else with the failure's text.
struct FailureWords {
    std::string_view operation;
    bool (*namesKind)(const std::exception_ptr& failure);
    std::string_view separator = ": ";
};

/// In the order of `AuthManager::Operation`.
constexpr FailureWords kFailureWords[] = {
    {"InitializeLocalAndRefreshIfNeeded",
     IsOneOf<IdentityAlreadyLoadedException, InvalidRefreshTokenException, InvalidUserException>},
    {"Register", IsOneOf<IdentityAlreadyLoadedException, OfflineException>},
    {"ProvideIdentityToken", IsOneOf<InvalidRefreshTokenException, InvalidUserException>},
    {"RefreshIdentityToken", IsOneOf<InvalidRefreshTokenException, InvalidUserException, OfflineException>, " "},
    {"ConnectProvider", IsOneOf<ProviderAlreadyLinkedException, ProviderCredentialsException,
                                InvalidIdentityTokenException, InvalidUserException>},
    {"UnloadAndLoginWithProvider",
     IsOneOf<IdentityAlreadyLoadedException, ProviderCredentialsException, InvalidUserException>},
    {"DisconnectProvider", IsOneOf<InvalidIdentityTokenException, ProviderNotLinkedException>},
};

}  // namespace

AuthManager::AuthManager() : _socialIntegration(MakeShared<AuthSocialIntegration>(_logger)) {}

void AuthManager::Setup(std::string_view endpoint, Shared<IHttpRequester> requester) {
    _service = DefaultAuthServiceBuilder::Build(_logger, [&](DefaultAuthServiceBuilder& builder) {
        builder.WithHttpBackend(endpoint, kApiVersion,
                                [&](HttpBackendBuilder& backend) { backend.Requester = requester; });
        builder.WithMigrationFromStorage(MakeShared<LegacyAuthMigrationStorage>());
        builder.WithStorage(GetLocalStorage(_logger));
    });
    _service->OnRefreshTokenRefused.Add(this, &AuthManager::OnRefreshTokenRefused);
    const Ref<AuthManager> self(this);
    AppServices::Instance().SetIdentity({
        .ProvideToken =
            [self](CancellationToken ct) { return self ? self->ProvideTokenText(ct) : TaskFromResult(std::string()); },
        .RefreshAfterExpiration =
            [self] { return self ? self->TryToRefreshIdentityAfterExpiration() : CompletedTask(); },
    });
    Analytics::HttpBackend::SetIdentityTokenSource([self](std::string& token) {
        if (self) self->ReadTokenText(token);
    });
    AppManagers::Profiles().SetCloudAccount({
        .IsAllowToSyncToCloud = [self] { return self && self->IsAllowToSyncToCloud(); },
        .GetUserId = [self] { return self ? self->GetUserId() : std::string(); },
    });
}

Task<> AuthManager::InitializeUser(CancellationToken ct) {
    while (_isSwitchingAccount) {
        co_await Yield();
    }
    co_await InitializeLocalAndRefreshIfNeeded(ct);
    const std::string userId = GetUserId();
    CrashReporter::SetAuthID(userId, !GetLinks().empty());
    OnUserIdChanged(userId);
    _hasBeenInitialized = true;
}

void AuthManager::Initialize() {
    AppCore::Network().OnChanged.Add(this, [this](bool isOnline) { OnNetworkChanged(isOnline); });
}

std::string AuthManager::GetUserId() const {
    return _service ? _service->User().ID : "";
}

std::vector<AuthUserLink> AuthManager::GetLinks() const {
    return _service ? _service->User().LinkList() : std::vector<AuthUserLink>();
}

bool AuthManager::IsAllowToSyncToCloud() const {
    return _service && _service->User().IsValid() && !_service->User().IsAnonymous();
}

Task<> AuthManager::Register(CancellationToken ct) {
    if (!_registerTask.IsPending()) _registerTask = RegisterInternal(std::move(ct));
    return _registerTask;
}

Task<> AuthManager::Delete(CancellationToken ct) {
    if (!_service) Setup(kPlaceholderEndpoint, MakeShared<HttpRequester>());
    co_await _service->Delete(ct);
}

Task<> AuthManager::FetchWhoAmIInfo(bool forceRefresh, CancellationToken token) {
    co_await Yield();
    if (!IsConnectedToProvider(AuthProvider::Facebook) || !AppManagers::Profiles().Current()) co_return;
    const Shared<IdentityModel> identity = AppManagers::Profiles().Current()->Identity;
    if (!forceRefresh && identity->HasNameAndProfile()) co_return;

    const std::optional<AuthUser> user = co_await WhoAmI(token);
    // A question that could not be answered leaves the stored name and picture: taken as an invalid user, a network
    // blip would wipe what the player sees. An unlink during the question has cleared them, and its answer would
    // bring back the name of an account that is no longer linked.
    if (!user || !IsConnectedToProvider(AuthProvider::Facebook)) co_return;
    if (user->IsValid()) {
        identity->SetNameAndProfilePicture(user->Name.value_or(""), user->ProfilePictureUrl);
    } else {
        identity->ClearNameAndProfilePicture();
    }
}

Task<std::optional<AuthUser>> AuthManager::WhoAmI(CancellationToken ct) {
    try {
        co_return co_await _service->WhoAmI(ct);
    } catch (const std::exception& error) {
        _logger.Error("WhoAmI Exception - " + DescribeException(error));
    }
    // Nothing rather than the invalid user, which callers take as the backend's word that the account has no name:
    // a failure to ask would otherwise clear the player's name and picture.
    co_return std::nullopt;
}

Task<> AuthManager::OnNetworkChanged(bool isOnline) {
    co_await Yield();
    if (!isOnline || !_hasBeenInitialized || !AppManagers::Profiles().Current()) co_return;
    co_await InitializeUser();
    co_await _socialIntegration->InitializeProviders();
    if (IsConnectedToProvider(AuthProvider::Facebook)) co_await AppManagers::Friends().FetchAndCacheFriendsAsync();
}

Task<> AuthManager::InitializeLocalAndRefreshIfNeeded(CancellationToken ct) {
    // A registration under way is about to bring an identity. A load meanwhile would see it arrive, fail as already
    // loaded, log that as an error and end this start without asking for a token.
    if (_registerTask.IsPending()) co_await _registerTask;
    try {
        // Loaded unless an identity is held, rather than unless a token is: an identity held without a token (an
        // earlier edition's import, or a start whose first refresh failed offline and found none kept) would otherwise
        // be loaded again at each return online, fail as already loaded, and go on without a token.
        if (_service->State() == AuthState::None) co_await _service->Load(ct);
        co_await _service->ProvideIdentityToken(ct);
        co_return;
    } catch (const IdentityNotAvailableException&) {
        _logger.Error("InitializeLocalAndRefreshIfNeeded IdentityNotAvailableException");
    } catch (const InvalidRefreshTokenException&) {
        // The backend no longer knows the account, as after it lost its database. Stopping here would leave the
        // player with no account at every start from now on, so a new one is registered as at a first start; the
        // local progress stays, and reaches the cloud again once a provider is linked.
        LogFailure(Operation::InitializeLocalAndRefreshIfNeeded, std::current_exception());
    } catch (const std::exception&) {
        LogFailure(Operation::InitializeLocalAndRefreshIfNeeded, std::current_exception());
        co_return;
    }
    co_await Register(ct);
}

Task<> AuthManager::RegisterInternal(CancellationToken ct) {
    try {
        // A token request can ask for a registration before the boot has loaded what is stored. Registering then
        // would store the new anonymous account over the player's own, and the device would lose its way back to it.
        if (_isSwitchingAccount || co_await TryLoadUsableIdentity(ct)) co_return;
        co_await _service->Register(ct);
    } catch (const RetryLaterException& refusal) {
        LogFailure(Operation::Register, std::current_exception());
        // The backend takes only a few registrations from one machine, and then one a minute; every device here is on
        // that machine. Nothing else registers while the network stays up, so a first start that met the wait stayed
        // without an account for its whole session.
        _registrationWait = std::clamp(refusal.Wait(), kShortestRegistrationWait, kLongestRegistrationWait);
        if (!_registrationRetryTask.IsPending()) _registrationRetryTask = RegisterWhenAllowed();
    } catch (const std::exception&) {
        LogFailure(Operation::Register, std::current_exception());
    }
}

Task<> AuthManager::RegisterWhenAllowed() {
    for (int retry = 0; retry < kRegistrationRetries && _registrationWait; ++retry) {
        co_await Delay(*std::exchange(_registrationWait, std::nullopt));
        if (_isSwitchingAccount || HasValidToken()) co_return;
        // A refusal again sets the next wait.
        co_await Register();
        if (!HasValidToken()) continue;
        // Told as a start tells of its account, once the start has told that it had none.
        if (_hasBeenInitialized) co_await InitializeUser();
        co_return;
    }
}

/// False only when it is certain that there is nothing worth keeping. A storage that merely cannot be read now throws.
Task<bool> AuthManager::TryLoadUsableIdentity(CancellationToken ct) {
    try {
        co_await _service->Load(ct);
    } catch (const IdentityAlreadyLoadedException&) {
        co_return true;
    } catch (const IdentityNotAvailableException&) {
        co_return false;
    } catch (const InvalidOperationException&) {
        co_return false;  // The document is damaged for good.
    }
    if (!_service->IsRejected()) co_return true;
    _service->Unload();
    co_return false;
}

void AuthManager::OnRefreshTokenRefused() {
    // Whichever client asked for the refresh (the REST layer, the mailbox, the experiments, the campaigns), they all
    // share the one identity, and each would otherwise find none from now until the next start.
    ReplaceRefusedAccount();
}

Task<> AuthManager::ReplaceRefusedAccount() {
    OnSessionRefused();
    if (_isSwitchingAccount) co_return;
    // At once, so that a caller of this manager that heard the refusal, or asks for a token meanwhile, joins it.
    co_await Register();
    // During the start, `InitializeUser` tells of the new account itself. A registration that failed leaves nothing
    // to tell, and the next token request registers.
    if (_hasBeenInitialized && HasValidToken()) co_await InitializeUser();
}

void AuthManager::LogFailure(Operation operation, const std::exception_ptr& failure) const {
    if (ExceptionAs<IdentityChangedException>(failure)) return;
    const FailureWords& words = kFailureWords[static_cast<size_t>(operation)];
    if (words.namesKind(failure)) {
        _logger.Error(fmt::format("{} {}", words.operation, ExceptionAs<Exception>(failure)->TypeName()));
    } else {
        _logger.Error(fmt::format("{} Exception{}{}", words.operation, words.separator, DescribeException(failure)));
    }
}

namespace {

const PopupKind<PopupOpeningBasic> kConnectPopup(PopupType::FTUE_Connect);
const PopupKind<PopupOpeningBasic> kCloudSavePopup(PopupType::FTUE_CloudSave);

}  // namespace

namespace {

/// Nothing for a provider that the social integration does not know.
void QueueProviderNotice(DropdownPanel& panel, std::string_view key, const AuthProvider& provider) {
    const SocialProvider* social = AppManagers::Auth().SocialIntegration().GetSocialProvider(provider);
    if (social == nullptr) return;
    panel.QueueDropdown(GenericDropdownData::From(Translate(key) + "\n" + social->PrettySocialProviderID()));
}

const DropdownSource kProviderNotices("SocialAccounts", 150, [](DropdownPanel& panel) {
    AppManagers::Auth().OnProviderConnected.Add(&panel, [&panel](const AuthProvider& provider) {
        QueueProviderNotice(panel, DropdownPanel::ConnectedToKey, provider);
    });
    AppManagers::Auth().OnProviderDisconnected.Add(&panel, [&panel](const AuthProvider& provider) {
        QueueProviderNotice(panel, DropdownPanel::DisconnectedFromKey, provider);
    });
});

}  // namespace

}  // namespace Brantel::Vovezur
