#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <vector>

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

    /// The processes that this one has started and not yet reaped.
    static std::vector<pid_t> Children() {
        std::vector<pid_t> children;
        std::ifstream list("/proc/self/task/" + std::to_string(getpid()) + "/children");
        for (pid_t child = 0; list >> child;)
            children.push_back(child);
        return children;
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

TEST_F(SignInProviderProcess, AProgramSpawnedBeforeTheBackendIsTheOneItUsesAndOneThatNoBackendNeedsEnds) {
    ASSERT_TRUE(Children().empty());
    SpawnSignInSide();
    SpawnSignInSide();  // Once is enough.
    const std::vector<pid_t> spawned = Children();
    ASSERT_EQ(spawned.size(), 1U);
    {
        const Hold backend = StartBackend();
        ASSERT_NE(RunningSignInProcess(), nullptr);
        EXPECT_EQ(RunningSignInProcess()->Id(), spawned.front());
        EXPECT_EQ(Children(), spawned);
        EXPECT_EQ(Await(SignInService::Named("play")->SignIn({})).outcome, SignInOutcome::Success);
    }
    EXPECT_TRUE(Children().empty());

    // A backend whose sign-in side runs inside this process has no use for the program.
    SpawnSignInSide();
    ASSERT_EQ(Children().size(), 1U);
    const Hold backend = StartBackend(SignInSide::ThisProcess);
    EXPECT_EQ(RunningSignInProcess(), nullptr);
    EXPECT_TRUE(Children().empty());
}

}  // namespace
}  // namespace Brantel::Vovezur
