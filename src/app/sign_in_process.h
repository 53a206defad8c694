#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>

namespace Brantel::Vovezur {

/// The simulated sign-in services' own side, run by the `server` program beside the game's in a process of its own, so
/// that the key which signs their tickets never enters the game's memory. It ends with this object, or with the game
/// however that ends.
class SignInProcess {
public:
    /// Starts it with its data in `dataFolder`, and waits until it listens. Null, after a warning, if it cannot start.
    static std::unique_ptr<SignInProcess> Start(const std::filesystem::path& dataFolder);
    /// The same in two halves, so that the game can do other work while the program starts: `Spawn` returns at once,
    /// and `Listening` waits until the spawned one listens. Each gives null, after a warning, if it cannot start.
    static std::unique_ptr<SignInProcess> Spawn(const std::filesystem::path& dataFolder);
    static std::unique_ptr<SignInProcess> Listening(std::unique_ptr<SignInProcess> spawned);
    ~SignInProcess();
    SignInProcess(const SignInProcess&) = delete;
    SignInProcess& operator=(const SignInProcess&) = delete;

    /// Its loopback port, once it listens.
    int Port() const { return _port; }
    pid_t Id() const { return _id; }

private:
    SignInProcess(pid_t id, int input, int output) : _id(id), _input(input), _output(output) {}

    pid_t _id;
    /// The write end of its standard input: it stops once this is closed.
    int _input;
    /// The read end of its standard output, until it has said where it listens.
    int _output;
    int _port = 0;
};

}  // namespace Brantel::Vovezur
