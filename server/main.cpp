#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "platform/assets/app_folders.h"
#include "server/local_backend.h"

namespace {

void ServeUntilStopped(const Brantel::Server::BackendOptions& options) {
    // Blocked before the threads start, so that they inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&stopSignals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Brantel::Server::LocalBackend backend(options);
    fmt::print("Listening on 127.0.0.1:{}\n", backend.Port());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    Brantel::Server::BackendOptions options{.contentFolder = Brantel::AppFolders::Packaged()};
    CLI::App parser{"The backend of Vovezur Skelvers"};
    parser.add_option("--port", options.port, "The loopback port; a free one if left out")->check(CLI::Range(0, 65535));
    parser.add_option("--data-dir", options.dataFolder, "Where the database is kept")->type_name("FOLDER")->required();
    parser.add_option("--content-dir", options.contentFolder, "The baked content to publish")->type_name("FOLDER");
    CLI11_PARSE(parser, argc, argv);
    try {
        ServeUntilStopped(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "The backend cannot start. {}\n", error.what());
        return EXIT_FAILURE;
    }
}
