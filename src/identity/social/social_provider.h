#pragma once

#include <functional>
#include <optional>
#include <string>

#include "identity/auth/auth_provider_credentials.h"
#include "libs/core/logging/log.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

/// What the providers ask of the rest of the game. The default allows nothing.
struct SocialEnvironment {
    /// The player's age is known, and high enough.
    std::function<bool()> AreSocialProvidersAllowed = [] { return false; };
    std::function<bool()> IsConsentGiven = [] { return false; };
    std::function<bool()> IsNetworkAvailable = [] { return false; };
};

/// The game's adapter over one outside sign-in service: it owns the session on this device, and turns it into
/// credentials for the backend. A failed or cancelled sign-in is answered with false or nothing, never thrown.
class SocialProvider : public Object {
public:
    using Credentials = std::optional<Auth::AuthProviderCredentials>;

    virtual Auth::AuthProvider AuthProvider() const = 0;
    /// The name that the player sees.
    virtual std::string PrettySocialProviderID() const = 0;
    /// Whether the game may offer it now.
    virtual bool IsAllowed() const { return _environment->AreSocialProvidersAllowed(); }
    virtual bool ProvidesFriends() const { return false; }
    virtual std::string ProviderAccessToken() const { return {}; }
    virtual bool IsConnected() const { return _isConnected; }

    /// Restores a session that is still signed in, and gives whether the provider is ready.
    virtual Task<bool> InitializeProviderAsync(bool consentGiven);
    /// Shows the service's sign-in if it must, and gives whether there is a session.
    virtual Task<bool> ConnectToProvider() = 0;
    /// Does nothing for a service that cannot sign out.
    virtual Task<> DisconnectFromProvider() { return CompletedTask(); }
    virtual Task<Credentials> GetAuthCredentials() = 0;
    /// A service without achievements answers true at once. The callback may be empty.
    virtual void ReportAchievementProgress(std::string achievementId, double progress,
                                           std::function<void(bool)> onReported);

protected:
    SocialProvider(const Log& logger, Shared<SocialEnvironment> environment)
        : _logger(logger), _environment(std::move(environment)) {}

    /// Which failures `ReportFailure` leaves out of the log.
    enum class Unreported { None, NetworkWhileOffline, CancellationOrNetworkWhileOffline };
    /// Logs the exception being handled, unless it is of a kind that `unreported` names.
    void ReportFailure(const std::string& operation,
                       Unreported unreported = Unreported::CancellationOrNetworkWhileOffline) const;

    Log _logger;
    bool _isConnected = false;

private:
    Shared<SocialEnvironment> _environment;
};

}  // namespace Brantel::Vovezur
