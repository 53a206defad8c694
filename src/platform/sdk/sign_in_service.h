#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/shared.h"
#include "platform/base/task.h"
#include "platform/sdk/sign_in_accounts.h"

namespace Brantel {

enum class SignInOutcome { Success, Cancelled, NetworkFailure, Failed };

/// How a request to a sign-in service ended.
struct SignInResult {
    SignInOutcome outcome = SignInOutcome::Success;
    /// Empty unless it failed.
    std::string error;
    /// What the service told of a failure, by name; none when it told nothing more.
    std::optional<std::map<std::string, std::string>> errorDetails;
    /// The service's answer as it came; empty when there was none.
    std::string rawResult;
    /// The service's own number for how the request ended, for a service that numbers its answers; absent when it
    /// gave none.
    std::optional<int> status;
};

/// What the player is asked to allow.
struct SignInPrompt {
    std::string service;
    std::vector<std::string> permissions;
};

/// The account that the player picked, and the secret that they typed to prove that it is theirs: empty when the
/// device keeps the account's secret, or when the account is theirs from now on and the service is to make one.
struct SignInChoice {
    SignInAccount account;
    std::string secret;
};

/// Stands in for the SDK of one sign-in service, whose own side the local backend hosts: the player's consent in the
/// dialog opens a session there, and every ticket that the game hands on is signed there, so the game holds no key.
/// The player proves each account with its secret, which the device keeps once the service has taken it: on another
/// device they type it. Nothing leaves the machine. The session survives restarts, and every task finishes in a later
/// frame. Main thread only.
class SignInService final : public Object {
public:
    /// Lets the player pick one of `SignInAccounts::All`; nothing means that they declined.
    using Dialog = std::function<Task<std::optional<SignInChoice>>(SignInPrompt)>;

    /// What the game has told the service about the use of the player's data.
    struct DataProcessing {
        std::vector<std::string> options;
        int country = 0;
        int state = 0;
    };

    /// The ways in which a test makes the service misbehave.
    struct Switches {
        /// For the services that a device may lack.
        bool isSupported = false;
        bool refusesToInitialize = false;
        /// How the next sign-in, refresh or code request ends, in place of succeeding.
        std::optional<SignInOutcome> nextOutcome;
        /// The service's own number that goes with the next outcome.
        std::optional<int> nextStatus;
        TimeSpan delay;
        /// Signs in when there is no dialog.
        SignInAccount account = SignInAccounts::kNewcomer;
        /// What the player types along with it.
        std::string secret;
    };

    /// The one service of that name, until `FrameLoop::Reset`.
    static Shared<SignInService> Named(const std::string& name);
    /// Shown by every service. Without one, each sign-in is accepted.
    static void SetDialog(Dialog dialog);
    /// Where the services' own side answers.
    static constexpr std::string_view kProviderUrl = "https://signin.brantel.localhost/v1/";

    explicit SignInService(std::string name);

    Task<> Initialize();
    bool IsInitialized() const { return _isInitialized; }

    Task<SignInResult> SignIn(std::vector<std::string> permissions = {});
    void SignOut();
    bool IsSignedIn() const { return _account.has_value(); }
    const std::optional<SignInAccount>& Account() const { return _account; }

    /// The session's own token, which only the service takes: the backend refuses it. The session may have expired,
    /// and its token may be missing while somebody is signed in.
    const std::optional<SignInTicket>& AccessToken() const { return _accessToken; }
    Task<SignInResult> RefreshAccessToken();
    /// A fresh ticket of the session from the service, for the backend to take once: it expires within minutes, and
    /// with the session. Nothing without a session or when the service cannot be reached.
    Task<std::optional<SignInTicket>> RequestTicket();
    /// `RequestTicket` as text, which a simulated failure also leaves empty.
    Task<std::string> RequestAuthCode();

    /// These fail unless somebody is signed in.
    Task<bool> ReportProgress(std::string achievementId, double progress);
    Task<bool> LoadFriends();
    /// Leaves out the ids that it does not know.
    Task<std::vector<SignInAccount>> LoadUsers(std::vector<std::string> ids);
    const std::map<std::string, double>& ReportedProgress() const { return _progress; }

    void ExpireAccessToken();
    void LoseAccessToken() { _accessToken.reset(); }

    /// The ids under which the game is registered with the service.
    std::map<std::string, std::string> Registration;
    DataProcessing DataProcessingOptions;
    Switches Simulate;

private:
    struct Answer {
        SignInOutcome outcome = SignInOutcome::Success;
        std::optional<SignInTicket> ticket;
        /// The account's secret, when the service's side made it for this device to keep.
        std::string madeSecret;
    };

    Task<SignInResult> Contact();
    /// Asks the service's side for a ticket.
    Task<Answer> Ask(std::string path, std::string body) const;
    /// Opens a session for the account, on the player's consent, with the secret that they typed or else the one that
    /// the device keeps for it, and keeps the secret once the service has taken it.
    Task<SignInOutcome> OpenSession(SignInAccount account, std::vector<std::string> permissions,
                                    std::string typedSecret = {});
    void RestoreSession();
    void SaveSession() const;

    std::string _name;
    bool _isInitialized = false;
    std::optional<SignInAccount> _account;
    std::optional<SignInTicket> _accessToken;
    std::map<std::string, double> _progress;
};

}  // namespace Brantel
