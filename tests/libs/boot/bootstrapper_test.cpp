/*
 * Runs bootstrap trees on simulated time and compares the progress, failures, analytics posts and
 * report that come out. BootstrapperTest is itself the watcher, the reporter and the analytics
 * sink, so the callbacks of a run land in its own fields. Boot executes a tree, drives the frames
 * and hands back the task; a test then reads the fields and the task's outcome. The builder's
 * numbering is tested without the fixture, since no step has to run for it.
 */
#include "libs/boot/bootstrapper.h"

#include <gmock/gmock.h>

#include "libs/boot/bootstrap_analytics.h"
#include "libs/boot/bootstrap_builder.h"
#include "libs/boot/bootstrap_report.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using testing::ElementsAre;

// Makes a step that waits the given time on the context's token, so that cancelling the run or the
// stage can reach a step that is still waiting.
BootstrapFunction Takes(int seconds) {
    return [seconds](BootstrapContext ctx) { return DelayMilliseconds(seconds * 1000, ctx.Token()); };
}

class BootstrapperTest : public SceneFixture,
                         public Object,
                         public IBootstrapWatcher,
                         public IBootstrapReporter,
                         public IBootstrapAnalyticsSink {
protected:
    // The sink is shared by the whole process, so the destructor has to clear it, or later posts
    // would go to a destroyed fixture.
    BootstrapperTest() { BootstrapAnalytics::SetSink(this); }
    ~BootstrapperTest() override { BootstrapAnalytics::SetSink(nullptr); }

    /// Runs twenty frames of a second each; the bootstrapper and the builders are gone before the first.
    Task<> Boot(const std::function<void(BootstrapSequenceBuilder&)>& build, CancellationToken token = {}) {
        const Task<> run = Bootstrapper(Log(LogChannels::Engine("Boot", LogLevel::All)), this, this, true)
                               .Execute(BootstrapBuilder::BuildSequential("root", build), token);
        // The longest tree here needs 13 simulated seconds. A test with a tree of twenty seconds
        // or more has to raise this count, or its task is not finished on return.
        RunFrames(20, 1);
        return run;
    }

    void OnBootstrapProgress(const BootstrapProgress& value) override {
        // Recorded before the throw, so a test with a throwing watcher can still see the value.
        progress.push_back(value.TotalProgress);
        if (watcherThrows) throw IOException("watcher");
    }
    void OnBootstrapFailure(const BootstrapFailure& failure) override { failures.push_back(failure.ItemID); }
    void OnBootstrapReport(const BootstrapReport& value) override { report = value; }
    void PostBootstrapStart(const std::string& id, int) override { posts.push_back("start " + id); }
    void PostBootstrapStep(const BootstrapStepData& step) override {
        // A step outside a stage leaves the part before the slash empty, as in "/a Completed 2000
        // 2000".
        posts.push_back(fmt::format("{}/{} {} {} {}", step.Stage.value_or(""), step.Item, step.Status, step.TimeMS,
                                    step.TotalTimeMS));
    }
    void PostBootstrapEnd(const std::string&, int total, const std::string& error) override {
        // Without an error the text still ends in a space, as in "end 4000 ".
        posts.push_back(fmt::format("end {} {}", total, error));
    }

    bool watcherThrows = false;
    std::vector<float> progress;
    std::vector<std::string> failures;
    std::vector<std::string> posts;
    BootstrapReport report;
};

TEST(BootstrapBuilder, NumbersItemsDepthFirstAcrossTrees) {
    const auto build = [] {
        return BootstrapBuilder::BuildSequential("root", [](BootstrapSequenceBuilder& root) {
            root.AddSequence("first", [](BootstrapSequenceBuilder& first) { first.AddItem("a", Takes(0), 1, false); })
                .AddStage("both", [](BootstrapStageBuilder& both) {
                    both.AddItem("b", Takes(0), 1, false);
                    both.AddItem("c", Takes(0), 1, false);
                });
            root.AddItem("d", Takes(0), 1, false);
        });
    };
    const auto orderIds = [](const Shared<const BootstrapSequence>& tree) {
        std::vector<int> ids;
        // A std::function, because the lambda has to call itself by name. It visits children in
        // their stored order, so consecutive ids prove the numbering follows the tree.
        std::function<void(const IBootstrapStage&)> walk = [&](const IBootstrapStage& node) {
            if (const auto* item = dynamic_cast<const BootstrapItem*>(&node)) ids.push_back(item->OrderId);
            for (const auto& child : node.Stages())
                walk(*child);
        };
        walk(*tree);
        return ids;
    };
    // The counter runs on from one tree to the next and from earlier tests, so the expected ids
    // are relative to its present value.
    const int before = BootstrapItem::CurrentOrderIndex();
    EXPECT_THAT(orderIds(build()), ElementsAre(before + 1, before + 2, before + 3, before + 4));
    EXPECT_THAT(orderIds(build()), ElementsAre(before + 5, before + 6, before + 7, before + 8));
    EXPECT_TRUE(BootstrapBuilder::BuildSequential("empty", [](BootstrapSequenceBuilder&) {})->Stages().empty());
}

TEST_F(BootstrapperTest, WeighsProgressAndLeavesUserInputOutOfTheTotals) {
    Boot([](BootstrapSequenceBuilder& root) {
        root.AddItem("a", Takes(2), 1, false);
        root.AddStage("both", [](BootstrapStageBuilder& stage) {
            stage.AddItem("dialog", Takes(10), 0, true);
            stage.AddItem("b", Takes(1), 2, false);
        });
        root.AddItem("c", Takes(1), 1, false);
    }).Result();

    // The weights are 1, 0, 2 and 1, in all 4. After a it is 1/4, after b 3/4, the dialog adds
    // nothing, and c makes it 4/4.
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.75f, 0.75f, 1.0f));
    // Steps are posted as they finish, so b comes before the dialog that was added ahead of it.
    // The running total goes 2000, 3000, 4000 and is 0 for the dialog.
    EXPECT_THAT(posts, ElementsAre("start root", "/a Completed 2000 2000", "both/b Completed 1000 3000",
                                   "both/dialog Completed 10000 0", "/c Completed 1000 4000", "end 4000 "));
    // The stage runs its two items together, so the run lasts 2 + 10 + 1 seconds, while the items
    // add up to 2 + 10 + 1 + 1.
    EXPECT_EQ(report.Elapsed.TotalSeconds(), 13);
    EXPECT_EQ(report.ElapsedItems.TotalSeconds(), 14);
}

TEST_F(BootstrapperTest, AFailingStepCancelsItsSiblingsAndStopsTheRest) {
    const ExpectError logged("Error while executing item bad, error was: InvalidOperationException: broken");
    const Task<> run = Boot([](BootstrapSequenceBuilder& root) {
        BootstrapStageBuilder& stage = root.AddStage("both");
        stage.AddItem("slow", Takes(10), 1, false);
        // Throws from the call itself, before there is a task to await, so the bootstrapper must
        // handle that as a failed step too.
        stage.AddItem("bad", [](BootstrapContext) -> Task<> { throw InvalidOperationException("broken"); }, 1, false);
        root.AddItem("never", Takes(1), 1, false);
    });

    EXPECT_THROW(run.Result(), InvalidOperationException);
    // The slow step is reported second, because it fails only through the cancellation that the
    // bad one causes.
    EXPECT_THAT(failures, ElementsAre("bad", "slow"));
    EXPECT_THAT(posts, testing::Contains("end 0 bad,InvalidOperationException,broken"));
    EXPECT_EQ(report.Stages[0]->State, BootstrapState::Failed);
    EXPECT_EQ(report.Stages[1]->State, BootstrapState::Pending);
}

TEST_F(BootstrapperTest, ACancelledRunStartsNothing) {
    const CancellationTokenSource source;
    source.Cancel();
    EXPECT_TRUE(Boot([](BootstrapSequenceBuilder& root) { root.AddItem("a", Takes(1), 1, false); }, source.Token())
                    .IsCanceled());
    // The end is posted under the root's id with a total of 0, and no start comes before it.
    EXPECT_THAT(posts, ElementsAre(testing::StartsWith("end 0 root,OperationCanceledException,")));
}

TEST_F(BootstrapperTest, AThrowingWatcherDoesNotFailTheRun) {
    const ExpectError logged("watcher");
    watcherThrows = true;
    // The only item weighs 0, so the total weight is 0 as well, and progress has to come out as 0
    // rather than as a division by zero.
    EXPECT_TRUE(Boot([](BootstrapSequenceBuilder& root) { root.AddItem("a", Takes(1), 0, false); }).IsSucceeded());
    EXPECT_THAT(progress, ElementsAre(0.0f));
}

TEST_F(BootstrapperTest, WithAnalyticsOffNothingIsPostedAndTheStartTimeStaysZero) {
    // Moves the clock to at least 5000 ms first, so that a start time of 0 can only mean that none
    // was taken.
    RunFrames(5, 1);
    BootstrapAnalytics off(false);
    off.ReportBootstrapStarted("root");
    EXPECT_EQ(off.BootstrapStartTimeMillis(), 0);
    EXPECT_TRUE(posts.empty());

    BootstrapAnalytics on(true);
    on.ReportBootstrapStarted("root");
    EXPECT_GE(on.BootstrapStartTimeMillis(), 5000);
    EXPECT_THAT(posts, ElementsAre("start root"));
}

}  // namespace
}  // namespace Brantel::Testing
