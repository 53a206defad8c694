/*
 * Parses the command line, plays a script through the driver in this process and, when the play
 * ends with options for another launch, runs the rest of the script in a child process of the same
 * executable. A child may restart in turn; every parent waits and passes the exit code up, so the
 * first process ends with the last one's result. Failures at a script line are printed with that
 * line, others with their message alone.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "platform/assets/files.h"
#include "platform/device/screen_size_text.h"
#include "tests/play/driver.h"
#include "tests/support/temp_folder.h"

namespace Brantel::Testing {
namespace {

struct Arguments {
    DriverOptions options;
    std::string script;
    /// The script is what an earlier process left when it restarted.
    bool resume = false;
};

std::string CommandList() {
    std::string list = "Commands, one a line (see docs/testing.md):";
    for (const auto& [name, command] : DriverCommand::All()) {
        list += "\n  " + command->Usage;
    }
    return list;
}

DateTime ParseClock(const std::string& text) {
    if (const auto date = DateTime::TryParse(text)) return *date;
    throw CLI::ValidationError("--clock", "give a date such as 2025-01-15T12:00:00Z");
}

// The options write into arguments only once the parser runs, after this function has returned, so
// arguments must outlive the parser and stay where it is until then.
void DeclareOptions(CLI::App& parser, Arguments& arguments) {
    DriverOptions& options = arguments.options;
    parser.add_option("--data-dir", options.dataFolder, "The game's data; by default a temporary folder");
    parser.add_option("--seed", options.seed, "Seeds the global random source and the ids");
    parser.add_option_function<std::string>(
        "--clock", [&](const std::string& text) { options.clock = ParseClock(text); }, "UTC at launch, in ISO 8601");
    parser.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = ParseScreenSize(text); }, "The screen, as WxH");
    parser.add_flag("--offline", options.offline, "Start with no network");
    // The empty group keeps this flag out of the help text; Restart passes it.
    parser.add_flag("--resume", arguments.resume)->group("");
    parser.add_option("script", arguments.script, "A file of commands, or - for standard input")->required();
    parser.footer(CommandList());
}

/// Runs the rest of the script in a new process, so that nothing but the data folder carries over.
int Restart(const DriverOptions& options, const Script& script) {
    // Holds rest.json for the child, so it has to stay in scope until waitpid returns.
    const TempFolder folder;
    // Each option and its value form one word, which lets the flag take one too: false gives
    // "--offline=false". A size of 720 by 1280 gives "--size=720x1280", the form that --size
    // reads.
    std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe").string(),
                                   "--data-dir=" + options.dataFolder.string(),
                                   fmt::format("--seed={}", options.seed),
                                   "--clock=" + options.clock.ToString(),
                                   fmt::format("--size={}x{}", options.size.x, options.size.y),
                                   fmt::format("--offline={}", options.offline),
                                   "--resume",
                                   folder.Write("rest.json", script.Serialize()).string()};
    // These pointers lead into the strings of words, which must not change before the spawn; the
    // list has to end in a null pointer.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    // posix_spawn returns an error number, not -1. A child ended by a signal has no exit code,
    // hence WIFEXITED before WEXITSTATUS; a nonzero code is no exception here and is returned as
    // it is.
    if (posix_spawn(&child, argv.front(), nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        throw ScriptFailure("the restarted game did not start, or crashed");
    }
    return WEXITSTATUS(status);
}

int Drive(Arguments arguments) {
    // Declared out here so that a temporary data folder outlasts Restart, whose child goes on with
    // the same data.
    std::optional<TempFolder> temporaryData;
    if (arguments.options.dataFolder.empty()) arguments.options.dataFolder = temporaryData.emplace().Path();
    // Stays outside the try because the handler asks the script for its current line; a script
    // that fails to open is reported by main.
    Script script = arguments.resume ? Script::Resume(Files::Read(arguments.script)) : Script::Open(arguments.script);
    try {
        const std::optional<DriverOptions> next = Driver(arguments.options, script).Play();
        return next ? Restart(*next, script) : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        const ScriptLine& line = script.Current();
        // Number 0 means that there is no line to name, so main prints the message alone.
        if (line.number == 0) throw;
        fmt::print(stderr, "{}:{}: {}: {}\n", line.file, line.number, line.text, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace Brantel::Testing

int main(int argc, char** argv) {
    using namespace Brantel::Testing;

    // Line buffering brings each line out at once even into a pipe, where stdout would otherwise
    // wait for a full buffer.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    try {
        Arguments arguments;
        CLI::App parser("Plays a script against the game, with no display and as fast as it can.");
        DeclareOptions(parser, arguments);
        // Returns from main by itself on --help or a parse error, which includes the
        // ValidationError of ParseClock.
        CLI11_PARSE(parser, argc, argv);
        return Drive(std::move(arguments));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
