#include <sys/wait.h>

#include <csignal>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/sign_in_process.h"
#include "app/start_backend.h"
#include "platform/assets/app_folders.h"
#include "platform/device/network.h"
#include "platform/scene/frame_loop.h"
#include "platform/sdk/sign_in_service.h"
#include "server/sign_in_provider.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/test_backend.h"
#include "tests/support/pump.h"
#include "tests/support/temp_folder.h"

namespace Brantel::Vovezur {
namespace {

using Testing::Await;
using Testing::TestBackend;

/// On the real clock: the sign-in side in its own process keeps that one.
class SignInProviderProcess : public ::testing::Test {
protected:
    SignInProviderProcess() {
        AppFolders::SetDataFolder(_folder.Path());
        Network::SetLoopbackOnly(true);
    }
    ~SignInProviderProcess() override {
        FrameLoop::Reset();
        AppFolders::SetDataFolder({});
    }

    static HttpResponse Auth(const std::string& action, const nlohmann::json& body, const std::string& token = {}) {
        return TestBackend::Send("POST", std::string(TestBackend::kApiUrl) + "/v2.0/auth/" + action, body.dump(),
                                 token);
    }

private:
    Testing::TempFolder _folder;
};

TEST_F(SignInProviderProcess, TheGameHoldsNoSigningKeyAndItsBackendTakesTheTicketsOfTheProvidersOwnProcess) {
    const Hold backend = StartBackend();
    const SignInProcess* provider = RunningSignInProcess();
    ASSERT_NE(provider, nullptr);
    ASSERT_NE(InProcessBackend(), nullptr);
    EXPECT_NE(provider->Id(), getpid());
    // The key is the provider's alone: in its own folder, readable by its owner only, and none beside the game's data.
    const std::filesystem::path key = AppFolders::Persistent() / "signin" / Server::SignInProvider::kKeyFile;
    ASSERT_TRUE(std::filesystem::exists(key));
    EXPECT_EQ(std::filesystem::status(key).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(std::filesystem::exists(AppFolders::Persistent() / "backend" / Server::SignInProvider::kKeyFile));

    const Shared<SignInService> service = SignInService::Named("play");
    ASSERT_EQ(Await(service->SignIn({})).outcome, SignInOutcome::Success);
    const std::string code = Await(service->RequestAuthCode());
    const std::string token = nlohmann::json::parse(Auth("register", nlohmann::json::object()).body).at("idToken");
    EXPECT_EQ(Auth("play/connect", {{"authcode", code}}, token).status, 200);
    SignInTicket forged = SignInTicket::Parse(Await(service->RequestAuthCode())).value();
    forged.account = SignInAccounts::kVeteran;
    EXPECT_EQ(Auth("play/login", {{"authcode", forged.ToString()}}).status, 400);

    // With the provider gone, signing in fails as it does offline, and the rest of the backend goes on.
    kill(provider->Id(), SIGKILL);
    siginfo_t ended{};
    waitid(P_PID, static_cast<id_t>(provider->Id()), &ended, WEXITED | WNOWAIT);
    const Testing::LogCapture warnings;
    EXPECT_EQ(Await(SignInService::Named("apple")->SignIn({})).outcome, SignInOutcome::NetworkFailure);
    EXPECT_FALSE(Await(service->RequestTicket()));
    EXPECT_EQ(TestBackend::Send("GET", std::string(TestBackend::kApiUrl) + "/ping").status, 200);
}

}  // namespace
}  // namespace Brantel::Vovezur
