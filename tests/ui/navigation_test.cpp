/*
 * Drives the navigation with small views made in the catalog and checks the history, the active
 * slices and the order of the slice hooks. The fixture's four views share one journal slice, whose
 * hooks write into a static journal, and base is opened first, so a test starts with it alone in
 * the history. Tests queue or open views, let them settle and compare History with what
 * TakeJournal hands over and empties. Several end by answering a real dialog, because a blocker
 * left behind shows itself in input that no longer gets through.
 */
#include <functional>

#include "ads/ad_manager.h"
#include "core/events/event_provider.h"
#include "platform/assets/catalog.h"
#include "platform/base/describe.h"
#include "platform/base/hold.h"
#include "platform/canvas/canvas.h"
#include "platform/device/app_status.h"
#include "platform/render/camera.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/world.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/crash_reports.h"
#include "tests/support/game/ui_fixture.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/interaction_blocker.h"
#include "ui/navigation/slice_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"

namespace Brantel::Vovezur {

/// Writes its hooks into a journal.
class JournalSlice : public Slice {
public:
    // Static, because the slices are made from a template and the test holds none of them. All
    // views write into the one list, so it also shows the order between them.
    static inline std::vector<std::string> journal;
    // Runs inside OnPrepare, after "prepare" is noted, so a test can throw or change the
    // navigation while a view is being opened. It stays set until it is cleared.
    static inline std::function<void(JournalSlice&)> duringPrepare;

private:
    // The id is read from the context at the time of the call: for the view popup, OnPrepare gives
    // "popup.prepare".
    void Note(const char* hook) { journal.push_back(GetNavigationContext()->ViewConfigId() + "." + hook); }
    void OnPrepare() override {
        Note("prepare");
        if (duringPrepare) duringPrepare(*this);
    }
    void ViewFullyShown() override { Note("shown"); }
    void Show() override { Note("show"); }
    void UpdateContext() override { Note("context"); }
    void PrepareHide() override { Note("hiding"); }
    void Cleanup() override { Note("cleanup"); }
};

DESCRIBE(JournalSlice) {}

namespace {

using namespace Testing;
using Ids = std::vector<std::string>;

constexpr auto kDialog = ViewConfigIds::UiDialogWindowPopupView;

class NavigationTest : public UiFixture {
protected:
    NavigationTest() {
        // The journal and the hook are static and outlive a test, so one that ended early may have
        // left something in them.
        JournalSlice::journal.clear();
        JournalSlice::duringPrepare = nullptr;
        Catalog::AddInline("journal", "template", R"({"extends": "kit/slice", "components": {"JournalSlice": {}}})");
        // The back key on base asks for a quit, and since base lies at the bottom of the history,
        // that is where pressing back ends up.
        AddView("base", "kit/overlay_view", R"("backHandling": "QuitApplication")");
        AddView("screen", "kit/screen_view");
        AddView("popup", "kit/popup_view");
        AddView("layer", "kit/overlay_view");
        Open("base");
        // Drops the hooks of opening base, so that a test finds only those of its own views.
        TakeJournal();
    }

    // The fields go into the JSON as they stand, behind a comma, so they must be at least one
    // complete pair; an empty text would break the document.
    static void AddView(std::string_view id, std::string_view base,
                        std::string_view fields = R"("topBarVisible": false)") {
        Catalog::AddInline(id, "asset", fmt::format(R"({{"extends": "{}", "slice": "journal", {}}})", base, fields));
    }
    static Ids TakeJournal() { return std::exchange(JournalSlice::journal, {}); }

    /// Proves with a real dialog that a finger still gets through.
    void ExpectInputWorks() {
        EXPECT_FALSE(InteractionBlocker::IsBlocking());
        EXPECT_FALSE(ThinkingOverlay::IsShowing());
        bool answered = false;
        Open(kDialog, UIDialogWindowStateInfo::AsMessage("T", "M", "OK", false, {}, [&] { answered = true; }));
        // The checks above read only flags. The tap has to pass whatever lies on top of the
        // button, and the answer shows that it arrived.
        Tap("positiveButton");
        EXPECT_TRUE(answered);
    }
};

TEST_F(NavigationTest, ALoadingViewHoldsUpThoseBehindItAndHooksRunInOrder) {
    // Scaled time stands still from here on, so opening the views may not depend on it.
    FrameTime::SetScale(0);
    Views().QueueNavigation("popup");
    Views().QueueNavigation("base");
    Views().QueueNavigation("popup");
    // The overlay is up as soon as the requests are queued, before a single frame has run.
    EXPECT_TRUE(ThinkingOverlay::IsShowing());
    Settle();
    EXPECT_EQ(History(), (Ids{"base", "popup", "base", "popup"}));
    // Each view goes through prepare, shown and show before the next one prepares, and the second
    // popup gets its own hooks although one is already open.
    EXPECT_EQ(TakeJournal(), (Ids{"popup.prepare", "popup.shown", "popup.show", "base.prepare", "base.shown",
                                  "base.show", "popup.prepare", "popup.shown", "popup.show"}));
    ExpectInputWorks();
}

TEST_F(NavigationTest, ARequestInAnotherCaseWaitsForTheLoadThatIsUnderWay) {
    Views().QueueNavigation("popup");
    // Both spellings must find the same view. The second request comes while the first is still
    // loading, and the history keeps each id as it was asked for.
    Views().QueueNavigation("POPUP");
    Settle();
    EXPECT_EQ(History(), (Ids{"base", "popup", "POPUP"}));
}

TEST_F(NavigationTest, OnlyAnActiveSliceHearsThatItIsShownAndTheErrorNamesIt) {
    Open("popup");
    const Shared<NavigationContext> context = Views().CurrentViewContext();
    const std::string sliceName = context->GetViewConfig()->SliceName();
    // With an empty name the expected text would match an error that names no slice at all.
    ASSERT_FALSE(sliceName.empty());
    TakeJournal();
    const ExpectError notActive("the slice is not active. - " + sliceName);
    // The context is a real one and only the identifier belongs to no active slice, so the slice
    // must not be reached through the context alone.
    Views().GetSliceManager().ViewFullyShown(-12345, context);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(NavigationTest, GoingBackShowsAgainDownToTheFirstViewThatOccludes) {
    for (const char* id : {"popup", "layer", "screen"})
        Open(id);
    EXPECT_TRUE(Views().HasAnyFullScreenInView());
    TakeJournal();
    PressBack();
    // The walk goes from the top down. layer does not occlude, so popup beneath it is shown again
    // as well; popup ends the walk, and base gets no hook.
    EXPECT_EQ(TakeJournal(),
              (Ids{"screen.hiding", "screen.cleanup", "layer.context", "layer.shown", "popup.context", "popup.shown"}));
    EXPECT_FALSE(Views().HasAnyFullScreenInView());

    PressBack();
    PressBack();
    // The two presses took layer and popup, so only base is left, and going back must not remove
    // it. The back key would ask about quitting here instead.
    Views().GoBack();
    EXPECT_EQ(History(), Ids{"base"});
    ExpectInputWorks();
}

TEST_F(NavigationTest, RemoveCurrentMovesAViewToTheTop) {
    Open("popup");
    Open("layer");
    // From base, popup, layer this takes out the popup in the middle and puts a new one on top, so
    // there are three slices afterwards and not four.
    Open("popup", RemoveCurrentFromStackStateInfo::Instance());
    EXPECT_EQ(History(), (Ids{"base", "layer", "popup"}));
    EXPECT_EQ(Views().GetSliceManager().ActiveSlices().size(), 3u);

    // Removing a view takes every copy of it and only those, wherever they stand.
    Open("popup");
    Open("layer");
    // The history is base, layer, popup, popup, layer at this point. Both popups go, and the two
    // layers around them stay.
    Views().RemoveView("popup");
    RunFrames(2);
    EXPECT_EQ(History(), (Ids{"base", "layer", "layer"}));
    ASSERT_EQ(Views().GetSliceManager().ActiveSlices().size(), 3u);
    for (const Ref<Slice>& slice : Views().GetSliceManager().ActiveSlices()) {
        EXPECT_NE(slice->GetNavigationContext()->ViewConfigId(), "popup");
    }

    // A view updated in place holds the context of the view it was updated for, and still goes with its own entry.
    Open("popup");
    Views().QueueNavigation("screen", {UpdateCurrentFromStackStateInfo::Instance()});
    ASSERT_EQ(Views().GetSliceManager().ActiveSlices().back()->GetNavigationContext()->ViewConfigId(), "screen");
    // The slice on top now answers to "screen", so a search for "popup" among the contexts of the
    // slices would miss it and leave it on screen.
    Views().RemoveView("popup");
    RunFrames(2);
    EXPECT_EQ(History(), (Ids{"base", "layer", "layer"}));
    ASSERT_EQ(Views().GetSliceManager().ActiveSlices().size(), 3u);
    // The top slice and the top entry must belong together; a slice left over from the removal
    // would break the pair even if the history were right.
    EXPECT_EQ(Views().GetSliceManager().ActiveSlices().back()->Identifier(),
              Views().HistoryStack().back().SliceIdentifier);
}

TEST_F(NavigationTest, StackedDialogsAreDrawnInOrderAndAnswerTheirOwnCallers) {
    std::string answers;
    for (const char* name : {"lower", "upper"}) {
        // The name is copied, since the answer comes after the loop's variable is gone; the text
        // is taken by reference and lives to the end of the test.
        const auto note = [&answers, name](UIDialogWindowResult result) {
            answers += fmt::format("{}:{} ", name, result == UIDialogWindowResult::Positive ? "yes" : "no");
        };
        Open(kDialog,
             UIDialogWindowStateInfo::AsChoice(name, "?", "Yes", "No", true, UIDialogWindowResult::Negative, note));
    }
    const auto& slices = Views().GetSliceManager().ActiveSlices();
    const Ref<Canvas> background = World::FindObject("viewBackground")->GetComponentInChildren<Canvas>();
    // slices[0] is base, 1 the lower dialog and 2 the upper. The background lies between the two
    // dialogs, so it covers the lower one and not the one on top.
    EXPECT_TRUE(background->IsInFrontOf(*slices[1]->Canvases()[0]));
    EXPECT_TRUE(slices[2]->Canvases()[0]->IsInFrontOf(*background));
    EXPECT_EQ(Camera::All().size(), 1u);
    EXPECT_NE(slices[1]->GetNavigationContext(), slices[2]->GetNavigationContext()) << "each keeps its own context";

    Tap("positiveButton");
    // Closing counts as the result named when the dialog was opened, here Negative, so lower
    // answers "no" without its No button being tapped.
    Tap("closeButton");
    EXPECT_EQ(answers, "upper:yes lower:no ");
    EXPECT_EQ(History(), Ids{"base"});
}

TEST_F(NavigationTest, TheBackKeyAsksBeforeItQuits) {
    PressBack();
    EXPECT_EQ(History(), (Ids{"base", kDialog}));
    // The second press closes the question and does not answer it with a quit.
    PressBack();
    EXPECT_EQ(History(), Ids{"base"});
    {
        // While something is waiting, the back key may not even bring up the question.
        const Hold waiting = ThinkingOverlay::ShowWhileHeld();
        PressBack();
        EXPECT_EQ(History(), Ids{"base"});
    }
    {
        ASSERT_TRUE(Ads::AdManager::HasInstance());
        Ads::AdManager::Instance().SetIsAdPlaying(true);
        // The flag belongs to the shared manager. It is cleared at the end of the block, or the
        // press further down would still be ignored.
        const ScopeExit adEnds([] { Ads::AdManager::Instance().SetIsAdPlaying(false); });
        PressBack();
        EXPECT_EQ(History(), Ids{"base"}) << "an ad plays";
    }
    EXPECT_FALSE(AppStatus::IsQuitRequested());
    PressBack();
    // Quitting lies on the negative button of this dialog; none of the presses before it asked for
    // a quit.
    Tap("negativeButton");
    EXPECT_TRUE(AppStatus::IsQuitRequested());
}

TEST_F(NavigationTest, AViewThatFailsToLoadDropsAllItsRequestsAndTellsThePlayerOnce) {
    // Stands for a wait that has nothing to do with the navigation, and which the failed load must
    // not end.
    const Hold someoneElseWaits = ThinkingOverlay::ShowWhileHeld();
    for (const char* id : {"nowhere", "layer", "nowhere"})
        Views().QueueNavigation(id);
    Settle();
    // Both requests for nowhere are dropped together, layer between them still opens, and the two
    // failures give one dialog.
    EXPECT_EQ(History(), (Ids{"base", "layer", kDialog}));
    EXPECT_TRUE(ShowsText("Oops!"));
    EXPECT_TRUE(ThinkingOverlay::IsShowing());
    // Takes the overlay away although the hold above is still alive; ExpectInputWorks then
    // requires that it is gone.
    ThinkingOverlay::Hide();
    Tap("positiveButton");
    ExpectInputWorks();
}

TEST_F(NavigationTest, ThereIsNoErrorDialogForTheErrorDialog) {
    const ExpectError broken("");
    // Puts broken JSON in place of the dialog, so telling the player about the first failure fails
    // too. That second failure must not ask for a dialog again, or the two would go on without
    // end.
    Catalog::AddInline(kDialog, "asset", "{");
    Open("nowhere");
    EXPECT_EQ(History(), Ids{"base"});
    EXPECT_FALSE(InteractionBlocker::IsBlocking() || ThinkingOverlay::IsShowing());
}

TEST_F(NavigationTest, BrokenViewsLeaveTheInputWorking) {
    {
        const ExpectError noSlice("has no associated slice");
        // This base view names no slice; the fixture's views add one of their own through AddView.
        Open("kit/popup_view");
    }
    Catalog::AddInline("bare", "template", R"({"components": {"Slice": {"animationTargets": null}}})");
    // A view whose slice has nothing to animate must still open and finish its transition.
    Catalog::AddInline("no_targets", "asset", R"({"extends": "kit/screen_view", "slice": "bare"})");
    Open("no_targets");
    {
        const ExpectError failed("Last Exception Stack: Exception: slip");
        // Stays set for the rest of the test, which opens no further journal slice.
        JournalSlice::duringPrepare = [](JournalSlice&) { throw Exception("slip"); };
        Open("popup");
    }
    EXPECT_THAT(Testing::KeptCrashReports(), ::testing::HasSubstr("VovezurException: Slice Creation Failed\n"));
    // Opened without the state info that says what to show, so the dialog must leave no entry
    // behind.
    Open(kDialog);
    // popup keeps its entry although its prepare threw, while the view without a slice never got
    // one.
    EXPECT_EQ(History(), (Ids{"base", "no_targets", "popup"}));
    ExpectInputWorks();
}

TEST_F(NavigationTest, ViewsCanGoInTheMiddleOfTheirTransitions) {
    const auto startOpening = [this](const char* id) {
        Views().QueueNavigation(id);
        // Stops as soon as the manager reports that it is busy, so the call that follows falls
        // into the middle of the opening.
        ASSERT_TRUE(RunUntil([] { return !Views().IsReadyForNavigation(); }));
    };
    startOpening("popup");
    Views().RemoveView("popup");
    ExpectInputWorks();

    startOpening("screen");
    Views().QueueNavigation("layer");
    Views().QueueNavigation("popup");
    Views().ClearAll();
    // Gives the cancelled opening and the two requests queued behind it the time to come up after
    // all, if clearing had missed them.
    RunSeconds(1);
    EXPECT_TRUE(History().empty());

    Open("base");
    Open("popup");
    Views().GoBack();
    Views().ClearAll();
    RunSeconds(1);
    // Looks for the slices themselves, since an empty history would not show one that was left in
    // the scene by the hiding that was cut off.
    EXPECT_TRUE(World::FindAll<JournalSlice>().empty());

    Open("popup");
    Views().RemoveMe(Views().GetSliceManager().TryGetActiveSlice());
    EXPECT_TRUE(History().empty());

    // Clears the navigation from within the opening of a view, so the view is removed while its
    // own prepare is still running.
    JournalSlice::duringPrepare = [](JournalSlice&) { Views().ClearAll(); };
    Open("popup");
    // Must be cleared before base is opened, whose prepare would otherwise empty the navigation
    // again.
    JournalSlice::duringPrepare = nullptr;
    Open("base");
    ExpectInputWorks();
}

}  // namespace
}  // namespace Brantel::Vovezur
