#pragma once

#include <string>
#include <vector>

#include "libs/core/logging/log.h"
#include "platform/base/task.h"

namespace Brantel::Auth {
class AuthProvider;
struct AuthUserLink;
}  // namespace Brantel::Auth

namespace Brantel::Vovezur {

enum class UIDialogWindowResult;

/// Keeps the help desk in step with the game: the player's id, push token and language; and opens it with fields
/// that describe the player, the device and the game. Reached as `AppManagers::CustomerSupport()`.
class CustomerSupportManager : public Object {
public:
    CustomerSupportManager();

    void Initialize();
    static void Login(const std::string& userId);
    void UpdateLanguage();
    /// The support button. A player of safe age is asked for the notification permission first, once.
    void OpenForUser();
    void OpenWebPage();
    /// Tells the player that support needs a connection, and opens it anyway.
    void ShowNoConnection();
    /// The account linked for that provider, or "unknown".
    static std::string GetProviderId(const std::vector<Auth::AuthUserLink>& links, const Auth::AuthProvider& provider);

private:
    void OnTokenChanged(std::string token);
    void OnUserIdChanged(std::string userId);
    void OnLocalizationChanged() { UpdateLanguage(); }
    void OnNetworkCheckClosed(UIDialogWindowResult);
    Task<> RequestPermissions();

    Log _logger{LogChannels::Engine("customer_support", LogLevel::Error)};
};

}  // namespace Brantel::Vovezur
