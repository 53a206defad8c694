/*
 * Drives the shared progress widget through a small subclass whose current and last shown progress
 * are plain fields, then reads the bar, the label and the visible elements. A test fills the
 * fields first and then either draws the current progress with ShowProgress or plays the change:
 * PrepareProgressAnimation draws the snapshot, and AnimateProgress moves on to the current
 * progress in the seconds given.
 */
#include <gtest/gtest.h>

#include "meta/rewards/widgets/base_progress_widget.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "tests/platform/canvas/canvas_fixture.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {

// Progress is an absolute count, and the bar shows its place between two targets: 70 between 50
// and 100 reads "20/50".
struct TestRewardProgress final : IRewardProgress {
    TestRewardProgress(int64_t absolute, int previous, int next, bool unclaimed = false)
        : Absolute(absolute), Previous(previous), Next(next), Unclaimed(unclaimed) {}
    int64_t AbsoluteProgress() const override { return Absolute; }
    int PreviousRewardTarget() const override { return Previous; }
    int NextRewardTarget() const override { return Next; }
    bool HasUnclaimedReward() const override { return Unclaimed; }

    int64_t Absolute;
    int Previous;
    int Next;
    bool Unclaimed;
};

/// Shows what the test gives it; an unclaimed reward makes it claimable.
class TestProgressWidget final : public BaseProgressWidget {
public:
    // Either may stay null, which means that there is no progress to show.
    Shared<IRewardProgress> Current;
    Shared<IRewardProgress> Snapshot;

protected:
    Shared<IRewardProgress> GetCurrentProgress() const override { return Current; }
    Shared<IRewardProgress> GetLastProgressSnapshot() const override { return Snapshot; }
    bool HasAnyProgress(const IRewardProgress& progress) const override { return progress.NextRewardTarget() > 0; }
    void UpdateProgressState(const IRewardProgress& progress) override {
        // NoData is not set here: the base class comes to it when there is no progress.
        _progressState =
            progress.HasUnclaimedReward() ? ProgressVisualState::ClaimableReward : ProgressVisualState::Default;
    }

private:
    DESCRIBED(TestProgressWidget);
};

DESCRIBE(TestProgressWidget) {}

namespace {

class ProgressWidgetTest : public Testing::CanvasFixture {
protected:
    void SetUp() override {
        // ClaimableReward has two groups of elements, and their order matters to the test that
        // checks which one shows.
        Show(R"("widget": {"size": [600, 200], "components": {"TestProgressWidget": {
                  "progressLabel": "bar/label", "progressBar": "bar",
                  "progressVisuals": [{"state": "NoData", "elements": ["empty"]},
                                      {"state": "ClaimableReward", "elements": ["claim"]},
                                      {"state": "ClaimableReward", "elements": ["claimToo"]}]}},
                  "children": {"bar": {"extends": "kit/bar", "size": [560, 60]},
                               "empty": {"size": 40}, "claim": {"size": 40}, "claimToo": {"size": 40}}})");
    }

    TestProgressWidget& Widget() const { return Get<TestProgressWidget>("widget"); }
    float Fill() const { return Get<SimpleProgressBar>("bar").ShownValue(); }
    std::string Label() const { return Get<TextLabel>("label").Text(); }
};

TEST_F(ProgressWidgetTest, AFinishedStepFillsThenTheNewStepIsDrawnAtOnce) {
    Widget().Snapshot = MakeShared<TestRewardProgress>(40, 0, 50);
    Widget().Current = MakeShared<TestRewardProgress>(70, 50, 100);
    // Draws the snapshot, 40 of 50, though the current progress is already in the next step.
    Widget().PrepareProgressAnimation();
    EXPECT_FLOAT_EQ(Fill(), 0.8f);
    EXPECT_EQ(Label(), "40/50");

    Widget().AnimateProgress(1);
    RunSeconds(0.5);
    EXPECT_GT(Fill(), 0.8f);
    // The label follows the bar as drawn: a fill of 0.9 would read "45/50". It still counts in the
    // old step here.
    EXPECT_EQ(Label(), std::to_string(std::lround(Fill() * 50)) + "/50");
    // Now 1.1 seconds in, past the end of the animation, so the bar stands at 20 of 50 in the new
    // step.
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    EXPECT_EQ(Label(), "20/50");
}

TEST_F(ProgressWidgetTest, AStepThatGoesOnCountsUpWithinIt) {
    Widget().Snapshot = MakeShared<TestRewardProgress>(10, 0, 50);
    Widget().Current = MakeShared<TestRewardProgress>(30, 0, 50, true);
    Widget().PrepareProgressAnimation();
    EXPECT_FLOAT_EQ(Fill(), 0.2f);
    Widget().AnimateProgress(2);
    RunSeconds(1);
    // Reads the digits up to the slash. Half-way through, the count must have left 10 and not yet
    // reached 30.
    const int shown = std::stoi(Label());
    EXPECT_GT(shown, 10);
    EXPECT_LT(shown, 30);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(Fill(), 0.6f);
    EXPECT_EQ(Label(), "30/50");
    // The last group of a state shows.
    EXPECT_EQ(Widget().State(), ProgressVisualState::ClaimableReward);
    EXPECT_FALSE(Named("claim").IsActiveSelf());
    EXPECT_TRUE(Named("claimToo").IsActiveSelf());
}

TEST_F(ProgressWidgetTest, WithoutProgressTheEmptyLookShowsAndATapDoesNothing) {
    int clicks = 0;
    Widget().OnClicked.Add([&clicks] { ++clicks; });
    Widget().ShowProgress();
    EXPECT_EQ(Widget().State(), ProgressVisualState::NoData);
    EXPECT_TRUE(Named("empty").IsActiveSelf());
    Widget().Click();
    // Both calls must also cope with null progress and snapshot.
    Widget().PrepareProgressAnimation();
    Widget().AnimateProgress(1);
    EXPECT_EQ(clicks, 0);

    Widget().Current = MakeShared<TestRewardProgress>(5, 0, 10);
    Widget().ShowProgress();
    Widget().Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Named("empty").IsActiveSelf());
}

TEST_F(ProgressWidgetTest, AHiddenBarIsDrawnWhenTheWidgetComesBack) {
    // With the bar hidden, ShowProgress leaves the label undrawn.
    Named("bar").SetActive(false);
    Widget().Current = MakeShared<TestRewardProgress>(5, 0, 10);
    Widget().ShowProgress();
    EXPECT_NE(Label(), "5/10");
    Named("bar").SetActive(true);
    // The widget itself has to go off and on, as its return is what draws the progress. The bar is
    // switched on before that, or it would be passed over again.
    Named("widget").SetActive(false);
    Named("widget").SetActive(true);
    EXPECT_EQ(Label(), "5/10");
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
}

}  // namespace
}  // namespace Brantel::Vovezur
