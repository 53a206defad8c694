/*
 * Runs the `server` program as a child process whose life is tied to one object. Spawn joins two
 * pipes to it: its standard input, which the parent holds open for as long as the child should
 * run, and its standard output, from which Listening learns the port. Once the port is read the
 * output pipe is closed; the destructor closes the input and then collects the child.
 */
#include "app/sign_in_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/diagnostics.h"

namespace Brantel::Vovezur {
namespace {

/// A debug build on a busy machine may take a while to start.
constexpr int kStartMilliseconds = 10'000;
constexpr int kStopMilliseconds = 2'000;
constexpr int kStopPollMilliseconds = 10;
constexpr std::string_view kListening = "Listening on 127.0.0.1:";

std::filesystem::path ServerProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "server";
}

/// The port of the line "Listening on 127.0.0.1:PORT" that the program writes once it listens; 0 if it writes none in
/// time, or ends first.
int ReadPort(int output) {
    std::string text;
    // A line may come in several reads. Without a line break the loop ends once 256 bytes are in,
    // and the timeout counts anew for each wait.
    while (text.find('\n') == std::string::npos && text.size() < 256) {
        pollfd waiting{.fd = output, .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, kStartMilliseconds) <= 0) return 0;
        char bytes[128];
        const ssize_t count = read(output, bytes, sizeof(bytes));
        if (count <= 0) return 0;
        text.append(bytes, static_cast<size_t>(count));
    }
    const size_t at = text.find(kListening);
    if (at == std::string::npos) return 0;
    try {
        return std::stoi(text.substr(at + kListening.size()));
    } catch (const std::exception&) {
        return 0;
    }
}

/// Gives it a moment to end by itself, and then ends it.
void Reap(pid_t id) {
    for (int waited = 0; waited < kStopMilliseconds; waited += kStopPollMilliseconds) {
        if (waitpid(id, nullptr, WNOHANG) == id) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(kStopPollMilliseconds));
    }
    kill(id, SIGKILL);
    // The kill only ends the child; this wait collects it, so that no zombie stays behind.
    waitpid(id, nullptr, 0);
}

}  // namespace

std::unique_ptr<SignInProcess> SignInProcess::Start(const std::filesystem::path& dataFolder) {
    return Listening(Spawn(dataFolder));
}

std::unique_ptr<SignInProcess> SignInProcess::Spawn(const std::filesystem::path& dataFolder) {
    std::error_code noProgram;
    const std::filesystem::path program = ServerProgram();
    if (!std::filesystem::is_regular_file(program, noProgram)) {
        Diagnostics::Warning("The sign-in services cannot start: there is no " + program.filename().string() +
                             " program beside the game");
        return nullptr;
    }
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    // Close-on-exec keeps the parent's ends out of the child. Holding a copy of its own input's
    // write end, it would never see that input end.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
        for (const int end : {input[0], input[1], output[0], output[1]}) {
            if (end >= 0) close(end);
        }
        Diagnostics::Warning("The sign-in services cannot start: no pipe can be made");
        return nullptr;
    }

    std::vector<std::string> words{program.string(), "--sign-in-only", "--until-input-ends", "--port=0",
                                   "--data-dir=" + dataFolder.string()};
    std::vector<char*> argv;
    // argv points into these strings, so `words` must stay unchanged until posix_spawn returns.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    pid_t id = 0;
    const int failure = posix_spawn(&id, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    // Were this write end left open here, a child that ends early would not show as the end of its
    // output, and ReadPort would wait out its timeout.
    close(output[1]);
    if (failure != 0) {
        close(input[1]);
        close(output[0]);
        Diagnostics::Warning("The sign-in services cannot start: " + std::string(std::strerror(failure)));
        return nullptr;
    }

    return std::unique_ptr<SignInProcess>(new SignInProcess(id, input[1], output[0]));
}

std::unique_ptr<SignInProcess> SignInProcess::Listening(std::unique_ptr<SignInProcess> spawned) {
    // Passes on a null, which Spawn has already warned of, and a process whose port was read
    // before.
    if (!spawned || spawned->_output < 0) return spawned;
    spawned->_port = ReadPort(spawned->_output);
    close(std::exchange(spawned->_output, -1));
    if (spawned->_port <= 0) {
        Diagnostics::Warning("The sign-in services did not start");
        // Dropping `spawned` here runs its destructor, which ends the program.
        return nullptr;
    }
    return spawned;
}

SignInProcess::~SignInProcess() {
    if (_output >= 0) close(_output);
    // Must come before Reap: the child stops when its input ends, and would otherwise be waited
    // for in vain and killed.
    close(_input);
    Reap(_id);
}

}  // namespace Brantel::Vovezur
