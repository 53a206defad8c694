/*
 * Carries the launch's scenario number and results path from the command line to an open results
 * file, and merges the settings for runs without a launcher. `SetLaunch` has to come before
 * `MakeContext`, which builds the context from the stored launch. The context owns the descriptor
 * and closes it, while the streams it gives out only borrow it, so no stream may outlive its
 * context. Streams of one context share the file position, so a later one writes on where the
 * earlier one stopped.
 */
#include "tools/testlab/testlab_context.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Brantel::Build::Testlab {
namespace {

TestlabLaunch launch;

// Call it straight after the failing call, since a later one may overwrite `errno`.
std::string LastSystemError() {
    return std::strerror(errno);
}

}  // namespace

ResultsStream::~ResultsStream() {
    // The caller hears of a failed flush from `Flush`; a stream that goes away unflushed cannot report any more.
    if (_descriptor >= 0) ::fsync(_descriptor);
}

void ResultsStream::Write(std::span<const std::byte> bytes) {
    if (_descriptor < 0) return;
    while (!bytes.empty()) {
        const ssize_t written = ::write(_descriptor, bytes.data(), bytes.size());
        // A signal came before any byte was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            throw IOException(fmt::format("The results could not be written, {} bytes short: {}", bytes.size(),
                                          written < 0 ? LastSystemError() : "the file takes no more"));
        }
        // If 40 of 100 bytes went out, the next round starts at byte 40 with 60 left.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

void ResultsStream::Write(std::string_view text) {
    Write(std::as_bytes(std::span(text.data(), text.size())));
}

void ResultsStream::Flush() {
    if (_descriptor < 0) return;
    // `fsync` gives EINVAL for a descriptor that cannot be synced, such as a pipe; that does not
    // count as a failure.
    if (::fsync(_descriptor) != 0 && errno != EINVAL) {
        throw IOException("The results could not be stored: " + LastSystemError());
    }
}

std::unique_ptr<TestlabLaunchContext> TestlabLaunchContext::Create(const Log& log, int scenario,
                                                                   const std::string& resultsPath) {
    log.Info("Create:");
    log.InfoFormat(".scenario: {0}", scenario);
    if (resultsPath.empty()) return std::make_unique<TestlabLaunchContext>(scenario, -1);

    log.Info(".resultsFile: " + resultsPath);
    const int descriptor = ::open(resultsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        log.Exception(IOException(fmt::format("Cannot open the results file {}: {}", resultsPath, LastSystemError())));
        return std::make_unique<TestlabLaunchContext>(scenario, -1);
    }
    log.InfoFormat(".fd: {0}", descriptor);
    return std::make_unique<TestlabLaunchContext>(scenario, descriptor);
}

TestlabLaunchContext::~TestlabLaunchContext() {
    if (_descriptor >= 0) ::close(_descriptor);
}

void SetLaunch(TestlabLaunch value) {
    launch = std::move(value);
}

const TestlabLaunch& Launch() {
    return launch;
}

// Each call opens the file anew and empties it, so a second call would wipe results already
// written.
std::unique_ptr<ITestlabContext> MakeContext(const Log& log) {
    return TestlabLaunchContext::Create(log, launch.scenario, launch.resultsPath);
}

DESCRIBE(TestlabScenario) {
    FIELD(Label);
    FIELD(Name);
}

DESCRIBE(TestlabSettings) {
    ATTRIBUTE(SettingsAttribute("com.brantel.build.testlab"));
    FIELD(MainScene);
    FIELD(DefaultEditorScenarioIndex);
    FIELD(Scenarios);
}

// An index of 3 merged with 0 stays 3, so a later copy cannot set it back to 0. A list that is not
// empty replaces the earlier one whole; the two are not joined.
void TestlabSettings::MergeSettings(const TestlabSettings& other) {
    if (other.DefaultEditorScenarioIndex != 0) DefaultEditorScenarioIndex = other.DefaultEditorScenarioIndex;
    if (!Strings::IsBlank(other.MainScene)) MainScene = other.MainScene;
    if (!other.Scenarios.empty()) Scenarios = other.Scenarios;
}

}  // namespace Brantel::Build::Testlab
