/*
 * Checks the launch context that hands out result streams, the streams themselves and the merging
 * of the testlab settings. The context tests go through TestlabLaunchContext::Create with a log, a
 * scenario number and a path, and the first of them reads the file back once the context is gone.
 * The stream tests do without a context: they open a descriptor, build a ResultsStream on it and
 * close the descriptor themselves. A file that cannot be opened is logged and the launch goes on,
 * while a write that fails is thrown to the caller.
 */
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "libs/core/settings/settings.h"
#include "platform/base/errors.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/testlab/testlab_context.h"

namespace Brantel::Build::Testlab {
namespace {

using TestlabContextTest = Testing::SceneFixture;

TEST_F(TestlabContextTest, ResultsReachTheFileInOrderThroughEveryStream) {
    const Testing::TempFolder folder;
    const std::string path = (folder / "results.json").string();
    {
        const std::unique_ptr<TestlabLaunchContext> context = TestlabLaunchContext::Create(Log::Null(), 7, path);
        EXPECT_EQ(context->Scenario(), 7);
        const std::unique_ptr<ResultsStream> first = context->Results();
        first->Write("{\"name\":");
        {
            // A second stream over the same file; letting it go does not close the file for the first.
            const std::unique_ptr<ResultsStream> second = context->Results();
            second->Write("\"RunOnce5Sec\"");
        }
        // The stream takes bytes as well as text. subspan(2) leaves out the two x's, so only the
        // brace may reach the file.
        const std::string_view tail = "xx}";
        first->Write(std::as_bytes(std::span(tail.data(), tail.size())).subspan(2));
        first->Flush();
    }
    EXPECT_EQ(folder.Read("results.json"), "{\"name\":\"RunOnce5Sec\"}");
}

TEST_F(TestlabContextTest, WithoutAResultsFileTheBytesGoNowhere) {
    const std::unique_ptr<TestlabLaunchContext> context = TestlabLaunchContext::Create(Log::Null(), 0, "");
    EXPECT_EQ(context->Scenario(), 0);
    // Results() still gives a stream, so a caller needs no check for whether there is a file
    // behind it.
    EXPECT_NO_THROW(context->Results()->Write("dropped"));
    EXPECT_NO_THROW(context->Results()->Flush());
}

TEST_F(TestlabContextTest, AFileThatCannotBeOpenedIsLoggedAndTheScenarioStillHolds) {
    const Testing::TempFolder folder;
    const Testing::ExpectError error("Cannot open the results file");
    const Log log(LogChannels::Engine("TestLabRunner", LogLevel::Error));
    // The folder "missing" is never made, so opening a file in it fails.
    const std::unique_ptr<TestlabLaunchContext> context =
        TestlabLaunchContext::Create(log, 4, (folder / "missing" / "results.json").string());
    EXPECT_EQ(context->Scenario(), 4);
    EXPECT_NO_THROW(context->Results()->Write("dropped"));
}

TEST(ResultsStream, AWriteThatTheFileCutsShortIsFinishedOrReported) {
    const Testing::TempFolder folder;
    const std::string path = (folder / "results.json").string();
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(descriptor, 0);
    // A file that may grow to 10 bytes: a write of 16 is cut short at 10, and the rest cannot be written.
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit holds for the whole process, so the old one is kept and put back; otherwise later
    // tests could not write files of more than 10 bytes.
    rlimit unlimited{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    // Only the soft limit goes down. With the hard limit as it was, an unprivileged process may
    // raise the soft one again.
    const rlimit limit{.rlim_cur = 10, .rlim_max = unlimited.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    {
        ResultsStream stream(descriptor);
        // Ten bytes fill the file exactly to its limit, which is not yet an error.
        EXPECT_NO_THROW(stream.Write("0123456789"));
        EXPECT_THROW(stream.Write("abcdef"), IOException);
    }
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    ::close(descriptor);
    EXPECT_EQ(folder.Read("results.json"), "0123456789");
}

TEST(ResultsStream, AFullDiskIsReported) {
    // On Linux /dev/full opens like a file, but writing to it fails with ENOSPC.
    const int descriptor = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(descriptor, 0);
    ResultsStream stream(descriptor);
    EXPECT_THROW(stream.Write("{}"), IOException);
    ::close(descriptor);
}

TEST(TestlabSettings, ALaterCopyCountsOnlyWhereItSaysSomething) {
    TestlabSettings settings;
    settings.MainScene = "testlab";
    settings.DefaultEditorScenarioIndex = 3;
    settings.Scenarios = {{.Label = "1", .Name = "BootstrapAndClose"}};

    TestlabSettings blank;
    // Spaces alone count as nothing said, like the index and the list that this copy leaves at
    // their defaults.
    blank.MainScene = "  ";
    settings.MergeSettings(blank);
    EXPECT_EQ(settings.MainScene, "testlab");
    EXPECT_EQ(settings.DefaultEditorScenarioIndex, 3);
    EXPECT_EQ(settings.Scenarios, (std::vector<TestlabScenario>{{.Label = "1", .Name = "BootstrapAndClose"}}));

    TestlabSettings other;
    other.MainScene = "bootstrap";
    other.DefaultEditorScenarioIndex = 5;
    other.Scenarios = {{.Label = "9", .Name = "WatchAds"}};
    // The list is replaced and not added to: afterwards it holds WatchAds alone, without
    // BootstrapAndClose.
    settings.MergeSettings(other);
    EXPECT_EQ(settings.MainScene, "bootstrap");
    EXPECT_EQ(settings.DefaultEditorScenarioIndex, 5);
    EXPECT_EQ(settings.Scenarios, other.Scenarios);
}

}  // namespace
}  // namespace Brantel::Build::Testlab
