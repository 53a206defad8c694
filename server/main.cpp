/*
 * Turns the command line into the backend's options, starts the backend and holds the main thread
 * until SIGINT, SIGTERM or SIGHUP arrives. No signal handler runs: the signals are blocked and
 * `sigwait` takes them. If the standard input is watched, its end becomes a SIGTERM, so that both
 * ways of stopping meet in one place.
 */
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <CLI/CLI.hpp>

#include "platform/assets/app_folders.h"
#include "server/local_backend.h"

namespace {

/// Stops the server once its standard input ends, as it does when the program that started it ends, however it ends.
void StopAtEndOfInput() {
    std::thread([] {
        char bytes[256];
        // What arrives is thrown away; 0 at the end and -1 on an error both end the loop.
        while (read(STDIN_FILENO, bytes, sizeof(bytes)) > 0) {
        }
        // Blocked in this thread too, the signal stays pending until `sigwait` takes it, even if
        // the input ends before that call.
        kill(getpid(), SIGTERM);
    }).detach();
}

void ServeUntilStopped(const Brantel::Server::BackendOptions& options, bool untilInputEnds) {
    // Blocked before the threads start, so that they inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&stopSignals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Brantel::Server::LocalBackend backend(options);
    fmt::print("Listening on 127.0.0.1:{}\n", backend.Port());
    // Into a pipe, stdout is buffered: without the flush the line would wait there, and after
    // `dup2` it would go to stderr.
    std::fflush(stdout);
    if (untilInputEnds) {
        // The program that started this one reads no more than that line.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        StopAtEndOfInput();
    }
    int received = 0;
    // The backend lives until this returns; leaving the function then destroys it.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    Brantel::Server::BackendOptions options{.contentFolder = Brantel::AppFolders::Packaged()};
    CLI::App parser{"The backend of Vovezur Skelvers"};
    parser.add_option("--port", options.port, "The loopback port; a free one if left out")->check(CLI::Range(0, 65535));
    parser.add_option("--data-dir", options.dataFolder, "Where the database is kept")->type_name("FOLDER")->required();
    parser.add_option("--content-dir", options.contentFolder, "The baked content to publish")->type_name("FOLDER");
    parser.add_option_function<std::string>(
        "--clock",
        [&](const std::string& text) {
            options.clock = Brantel::DateTime::TryParse(text);
            if (!options.clock) throw CLI::ValidationError("--clock", "give a date such as 2025-01-15T12:00:00Z");
        },
        "The backend's time as it starts, in ISO 8601 UTC; it runs on from there");
    bool signInOnly = false;
    parser.add_flag("--sign-in-only", signInOnly,
                    "Serve only the sign-in services' own side, with its key in the data folder");
    bool untilInputEnds = false;
    parser.add_flag("--until-input-ends", untilInputEnds, "Stop when the standard input ends");
    // Returns from `main` for a bad option or `--help`, before anything has started.
    CLI11_PARSE(parser, argc, argv);
    if (signInOnly) options.signIn = Brantel::Server::SignInRole::Only;
    try {
        ServeUntilStopped(options, untilInputEnds);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "The backend cannot start. {}\n", error.what());
        return EXIT_FAILURE;
    }
}
