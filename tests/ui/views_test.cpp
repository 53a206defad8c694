/*
 * Runs whole views through the navigation and checks transitions, cameras, tabs, the waiting
 * overlay, timed closing, popups, content-wired calls and connection warnings. The fixture opens
 * an empty base view first, so a history of just that id means that whatever a test opened has
 * closed again. Tests describe most of their views as inline JSON, open them, let frames or
 * seconds pass, and then look at the history, the visible texts or the components. Two components
 * defined here are added by name from that JSON: one gives a view a short timer, the other records
 * a panel's height.
 */
#include "app/app_core.h"
#include "app/services/app_network.h"
#include "app/services/app_time.h"
#include "core/events/event_provider.h"
#include "platform/assets/catalog.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_queries.h"
#include "platform/render/camera.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/world.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/ui_fixture.h"
#include "ui/dialogs/dialog_popup_slice.h"
#include "ui/dialogs/popup_dialog.h"
#include "ui/menu/main_menu_connection_helper.h"
#include "ui/navigation/slice_manager.h"
#include "ui/navigation/time_based_ui_close.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/notices/user_warning.h"
#include "ui/tabs/tab_navigation.h"
#include "ui/tabs/tabbed_slice_state_info.h"
#include "ui/widgets/buttons/hit_box.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

// Gives the timed closing a timer that ends two seconds after the slice is prepared. The count
// starts before the slice is at rest, so a long show transition can outlast it.
class TwoSecondSlice : public Slice, public ITimeBasedWidget {
    // The timer is looked up among the children at each call, so the JSON that adds this component
    // must bring one too, as kTimed does with "kit/timer".
    Ref<UITimeUpdater> GetTimeUpdaterReference() override { return GetComponentInChildren<UITimeUpdater>(); }
    Ref<Slice> GetOwningSlice() override { return this; }
    void OnPrepare() override { GetTimeUpdaterReference()->Init(AppCore::Time().UTCTime() + TimeSpan::FromSeconds(2)); }
};

DESCRIBE(TwoSecondSlice) {}

/// Notes the height of a popup's panel when its slice has just been filled, before the frame's layout.
class PanelHeightProbe : public Component {
public:
    // Each new probe replaces this, so after opening a popup a test finds that popup's probe here.
    static inline Ref<PanelHeightProbe> Last;
    Ref<RectTransform> Panel;
    // Stays at -1 until OnPrepareShow has fired. No real height is negative, so a probe that never
    // ran cannot pass for a popup that was laid out in time.
    float HeightWhenFilled = -1;

protected:
    void OnCreated() override {
        Last = this;
        GetComponent<Slice>()->OnPrepareShow.Add(this, [this] { HeightWhenFilled = Panel->Height(); });
    }
};

DESCRIBE(PanelHeightProbe) {
    FIELD(Panel);
}

namespace {

using namespace Testing;
using Ids = std::vector<std::string>;

constexpr auto kBase = ViewConfigIds::UiEmptyView;

class ViewsTest : public UiFixture {
protected:
    ViewsTest() { Open(kBase); }

    // Registers two catalog entries: the slice's template under "<id>_slice" and a popup view
    // under the id itself that points to it. The transition is pasted in as raw JSON and used for
    // both showing and hiding, so the name of a config needs its own quotes, as in the default,
    // while an inline object goes in as it is.
    static void AddView(const std::string& id, std::string slice,
                        std::string_view transition = R"("transition_instant")") {
        Catalog::AddInline(id + "_slice", "template", std::move(slice));
        Catalog::AddInline(
            id, "asset",
            fmt::format(
                R"({{"extends": "kit/popup_view", "slice": "{0}_slice", "showTransitionConfig": {1}, "hideTransitionConfig": {1}}})",
                id, transition));
    }

    Object _listener;
};

TEST_F(ViewsTest, EveryKindOfTransitionEndsOnTimeWhileTheGameIsPaused) {
    constexpr auto kPlain = R"({"extends": "kit/slice"})";
    // The "In" clip lasts 0.5 seconds but fires its done event at 0.4, and 0.4 is the time
    // expected below: the event ends the transition, not the end of the clip. The animator runs on
    // unscaled time because the test stops scaled time.
    constexpr auto kAnimated =
        R"({"extends": "kit/slice", "overrides": {"view": {"components": {"AnimationTargetEvents": {},
        "Animator": {"unscaledTime": true, "controller": {"parameters": {"In": "trigger", "InstantOutTrigger": "trigger"},
            "any": [{"to": "In", "when": "In"}, {"to": "Out", "when": "InstantOutTrigger"}],
            "states": {"Rest": {},
                "In": {"clip": {"length": 0.5, "events": [{"time": 0.4, "function": "FireAnimateInDoneEvent"}]}},
                "Out": {"clip": {"length": 0.5, "events": [{"time": 0.1, "function": "FireAnimateOutDoneEvent"}]}}}}}}}}})";
    // The out trigger names a parameter that the controller above does not have. Going back must
    // still bring the history down to the base view.
    constexpr auto kByAnimator =
        R"({"type": "AnimatorTransitionConfig", "inTrigger": {"trigger": "In"}, "outTrigger": {"trigger": "Unknown"}})";
    // The expected seconds are those of the show transition. Scaling for 0.3 and fading for 0.6
    // takes the longer, 0.6. A slide with no targets has nothing to move and takes 0, and so does
    // the animator config on a plain slice, whose JSON adds no animator.
    const struct {
        const char* slice;
        const char* transition;
        double seconds;
    } kCases[] = {
        {kPlain, R"({"type": "ScaleTransitionConfig", "scaleTime": 0.3, "alphaTime": 0.6})", 0.6},
        {kPlain, R"({"type": "SlideTransitionConfig", "time": 0.5})", 0.5},
        {R"({"extends": "kit/slice", "AnimationTargets.allTargets": []})", R"("transition_slide")", 0},
        {kAnimated, kByAnimator, 0.4},
        {kPlain, kByAnimator, 0},
    };
    // Scaled time now stands still, so a transition that ran on it would not finish, and the
    // durations have to be measured with UnscaledTime.
    FrameTime::SetScale(0);
    for (int index = 0; const auto& [slice, transition, seconds] : kCases) {
        const std::string id = fmt::format("case{}", index++);
        SCOPED_TRACE(id);
        AddView(id, slice, transition);
        Views().QueueNavigation(id);
        // The clock starts once the view is in the history, which keeps the wait in the queue out
        // of the measured time.
        ASSERT_TRUE(RunUntil([&] { return Views().IsInHistory(id); }));
        const double start = FrameTime::UnscaledTime();
        ASSERT_TRUE(RunUntil([] { return Views().IsReadyForNavigation(); }));
        // Time moves on in whole frames, so the end can only be seen to within a few of them; the
        // tolerance allows for that.
        EXPECT_NEAR(FrameTime::UnscaledTime() - start, seconds, 0.06);
        // Also puts the history back to the base view, from which the next case starts.
        PressBack();
        EXPECT_EQ(History(), Ids{kBase});
    }
}

TEST_F(ViewsTest, APerspectiveCanvasSplitsTheCamerasAroundIt) {
    AddView("deep", R"({"extends": "kit/slice", "Camera.orthographic": false})");
    // With the base view from the fixture at index 0, the slices alternate: "deep" at 1, base at
    // 2, "deep" at 3 and so on. An odd index must therefore have a perspective camera and an even
    // one an orthographic camera.
    for (int count = 0; count < 6; ++count) {
        Open("deep");
        Open(kBase);
    }
    const auto& slices = Views().GetSliceManager().ActiveSlices();
    for (size_t index = 1; index < slices.size(); ++index) {
        const Canvas& canvas = *slices[index]->Canvases()[0];
        // Comparing each canvas with the one before it checks the stacking across every change of
        // projection, in both directions.
        EXPECT_TRUE(canvas.IsOnScreen() && canvas.IsInFrontOf(*slices[index - 1]->Canvases()[0])) << index;
        EXPECT_EQ(canvas.GetCamera()->IsOrthographic(), index % 2 == 0) << index;
    }
}

TEST_F(ViewsTest, TabsFollowTheirContextAndIgnoreAnIndexOutOfRange) {
    Ids heard;
    EventProvider::Ui_ChannelTabNavigation.AddListener(
        &_listener, [&](const TabNavigation& tab) { heard.push_back(tab.SliceAndTabName); });
    Open("tabbed_screen");
    EXPECT_TRUE(ShowsText("Page two") && !ShowsText("Page one"));
    Tap("firstTab");
    EXPECT_TRUE(ShowsText("Page one") && !ShowsText("Page two"));
    // The list holds exactly one entry, so opening the screen announced no tab; only the tap did.
    EXPECT_EQ(heard, Ids{"Tabbed.one"});
    // The tap also writes the new index into the view's context.
    EXPECT_EQ(Views().CurrentViewContext()->Get<TabbedSliceStateInfo>()->SelectedIndex, 0);

    constexpr std::string_view kGroup[] = {"tabbed_screen"};
    // Index 1 really switches, from the page one left by the tap to page two. Then 7 and -1 are
    // out of range and must leave page two in place.
    for (const int index : {1, 7, -1}) {
        NavigationManager::QueueOrUpdate(kGroup, "tabbed_screen", MakeShared<TabbedSliceStateInfo>(index));
        Settle();
        EXPECT_TRUE(ShowsText("Page two") && !ShowsText("Page one")) << index;
    }
    // A single step back reaches the base view, so the three calls above updated the open screen
    // and did not stack further ones.
    Tap("backButton");
    EXPECT_EQ(History(), Ids{kBase});
}

// The waiting overlay counts its callers: it stays up until the last one is done, and a hide that nobody asked for does
// nothing and logs nothing. It stops touches at once, and becomes visible only after its delay.
TEST_F(ViewsTest, TheThinkingOverlayStaysUpWhileAnyCallerWaitsAndShowsOnlyAfterItsDelay) {
    const Ref<SceneObject> layer = World::FindFirst<ThinkingOverlay>()->GetObject().FindDescendant("mainLayer");
    ASSERT_TRUE(layer);
    Image& background = *layer->GetComponent<Image>();
    // The first value is the overlay's own answer, the second whether its layer is active. They
    // are compared together so that neither can lag behind the other.
    const auto shown = [&] { return std::pair(ThinkingOverlay::IsShowing(), layer->IsActiveSelf()); };
    ThinkingOverlay::Hide();
    EXPECT_EQ(shown(), std::pair(false, false));

    ThinkingOverlay::Show();
    RunSeconds(0.1);
    EXPECT_EQ(shown(), std::pair(true, true));
    EXPECT_EQ(background.Alpha(), 0) << "within its delay";
    // The count goes from 1 to 2 and back to 1, so the overlay must stay up. The second that
    // follows takes it past its delay.
    ThinkingOverlay::Show();
    ThinkingOverlay::Hide();
    RunSeconds(1);
    EXPECT_EQ(shown(), std::pair(true, true)) << "one caller still waits";
    EXPECT_GT(background.Alpha(), 0.5f);

    ThinkingOverlay::Hide();
    EXPECT_EQ(shown(), std::pair(false, false));
    // This hide comes at a count of zero. If it took the count to -1, the next Show would only
    // bring it back to 0 and the overlay would stay down.
    ThinkingOverlay::Hide();
    ThinkingOverlay::Show();
    EXPECT_EQ(shown(), std::pair(true, true)) << "the extra hide was not counted";
    ThinkingOverlay::Hide();
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(ViewsTest, ATimedViewClosesOnceItIsOnTopAndAtRest) {
    constexpr auto kTimed =
        R"({"extends": "kit/slice", "components": {"TwoSecondSlice": {}}, "content": {"timer": "kit/timer"}})";
    // The timer is over after 2 seconds, while the slide in still has 2.5 to go. The view has to
    // reach its rest first and then close, without waiting for another timer.
    AddView("slow", kTimed, R"({"type": "SlideTransitionConfig", "time": 4.5})");
    Open("slow");
    EXPECT_EQ(History(), Ids{kBase});

    AddView("timed", kTimed);
    Open("timed");
    // Covers the timed view before its two seconds are over. Six seconds later its timer has long
    // run out, yet it must still be in the history, since it is not on top.
    Open(kBase);
    RunSeconds(6);
    EXPECT_EQ(History(), (Ids{kBase, "timed", kBase}));
    // Uncovers the timed view with its timer already over, so it closes as well and a single
    // GoBack ends at the base view.
    Views().GoBack();
    Settle();
    EXPECT_EQ(History(), Ids{kBase});
}

// The kit's dialog window makes a button for each of its state info's buttons that has a template, in their order,
// and leaves the closing to the callback; without a state info it warns and closes at once.
TEST_F(ViewsTest, APopupDialogMakesItsButtonsOrClosesForLackOfAStateInfo) {
    AddView("classic", R"({"extends": "kit/popup_dialog_slice", "title": "ui.common.ok"})");
    {
        // The capture starts before the view is opened because the warning is logged while it
        // opens.
        LogCapture log;
        Open("classic");
        EXPECT_EQ(History(), Ids{kBase});
        EXPECT_TRUE(log.Contains("No state info given to DialogWindow. Closing immediately"));
    }

    std::optional<UIPopupDialogWindowResult> answer;
    Open("classic", UIPopupDialogStateInfo::AsChoice("", "Sure?", "Aye", "Nay", false,
                                                     [&](UIPopupDialogWindowResult result) { answer = result; }));
    // "OK" is the slice's own title from the JSON above, which stays visible beside the texts
    // given to AsChoice.
    EXPECT_TRUE(ShowsText("Sure?") && ShowsText("Aye") && ShowsText("Nay") && ShowsText("OK"));
    const std::vector<Ref<SceneObject>> tappable = UiQueries::Tappable();
    // Matches the start of the name only. A name that is not found gives the size of the list, the
    // largest possible index, so a missing negative button fails the comparison below.
    const auto indexOf = [&](std::string_view name) {
        return std::ranges::find_if(tappable, [&](Ref<SceneObject> each) { return each->Name().starts_with(name); }) -
               tappable.begin();
    };
    EXPECT_LT(indexOf("negative_button"), indexOf("positive_button")) << "the negative answer comes first";
    // Both answers can be tapped in one opening because the callback only stores the result and
    // closes nothing.
    Tap("negative_button");
    EXPECT_EQ(answer, UIPopupDialogWindowResult::Negative);
    Tap("positive_button");
    EXPECT_EQ(answer, UIPopupDialogWindowResult::Positive);
    EXPECT_EQ(History(), (Ids{kBase, "classic"})) << "an answer leaves the closing to its callback";
    Views().GoBack();
    Settle();

    // This list of button types has a template for Positive alone, so "Nay" gets no button
    // although AsChoice passes its text.
    AddView(
        "positiveOnly",
        R"({"extends": "kit/popup_dialog_slice", "PopupDialog.buttonTypes": [["Positive", "@kit/positive_button"]]})");
    Open("positiveOnly", UIPopupDialogStateInfo::AsChoice("", "Sure?", "Aye", "Nay", false, {}));
    EXPECT_TRUE(ShowsText("Aye") && !ShowsText("Nay")) << "a type without a template is left out";
}

// A composed popup is laid out as soon as its slice has filled it, so that its transition starts from the size of what
// it shows. Without that its panel keeps the height it was made with until the frame's layout.
TEST_F(ViewsTest, AComposedPopupTakesTheSizeOfWhatItShowsAsSoonAsItIsFilled) {
    // The text goes through fmt, hence the doubled braces; the single pair takes further
    // components. The second view uses it to set ComposedPopupDynamicBackground to null, which
    // must leave the popup without the early layout.
    constexpr auto kProbed = R"({{"extends": "slice_dialog_popup", "components": {{"PanelHeightProbe": {{}}{}}}}})";
    AddView("laidOut", fmt::format(kProbed, ""));
    AddView("notLaidOut", fmt::format(kProbed, R"(, "ComposedPopupDynamicBackground": null)"));
    std::string message;
    // The panel must need a height other than the one it was made with, or the two cases could not
    // be told apart. Twelve sentences of 30 characters make 360.
    for (int line = 0; line < 12; ++line)
        message += "Many lines make a tall panel. ";
    for (const bool laidOut : {true, false}) {
        SCOPED_TRACE(laidOut);
        Open(laidOut ? "laidOut" : "notLaidOut", DialogPopupStateInfo::AsPrompt("", message, false));
        const Ref<PanelHeightProbe> probe = PanelHeightProbe::Last;
        ASSERT_TRUE(probe && ShowsText(message));
        // The height noted while filling is compared with the height now, after the frame's
        // layout. They must agree when the popup was laid out early and differ when it was not, so
        // the second case proves that the first is not true by chance.
        EXPECT_EQ(probe->HeightWhenFilled == probe->Panel->Height(), laidOut) << probe->HeightWhenFilled;
        PressBack();
    }
}

// Content wires calls to a slice's life cycle: each step runs every call wired to it, in the order written.
TEST_F(ViewsTest, ASliceRunsTheCallsThatContentWiresToItsSteps) {
    // The raw string needs the "json" delimiter, because the calls end in a parenthesis followed
    // by a quote, which would close a plain one. The three labels start inactive, so a visible one
    // must have been switched on by a wired call.
    AddView("wired", R"json({"extends": "kit/slice", "components": {"SliceEventTrigger": {"delegates": [
        {"eventID": "OnPrepareShow", "callback": "prepared:SceneObject.SetActive(true)"},
        {"eventID": "OnViewFullyShown", "callback": "first:SceneObject.SetActive(true)"},
        {"eventID": "OnViewFullyShown", "callback": "first:SceneObject.SetActive(false)"},
        {"eventID": "OnViewFullyShown", "callback": "second:SceneObject.SetActive(true)"}]}},
        "content": {"column": {"column": 10, "children": {
            "prepared": {"extends": "kit/label", "literal": "Prepared", "active": false},
            "first": {"extends": "kit/label", "literal": "First", "active": false},
            "second": {"extends": "kit/label", "literal": "Second", "active": false}}}}})json");
    Open("wired");
    EXPECT_TRUE(ShowsText("Prepared"));
    // The calls are true and then false, which leaves the label hidden; in the reverse order it
    // would be visible.
    EXPECT_FALSE(ShowsText("First")) << "its two calls ran in their order";
    EXPECT_TRUE(ShowsText("Second")) << "a step runs every call wired to it";
}

// A tap beside the kit's plain window is ignored for its first seconds, which run on while the game is paused, and
// then closes it. Its own texts stay where the state info has none.
TEST_F(ViewsTest, ThePlainWindowClosesByATapBesideItOnlyOnceItsDelayIsOver) {
    AddView("plain",
            R"({"extends": "kit/popup_base_slice", "title": "ui.common.ok", "PopupBase.delayForUserDismiss": 1})");
    Open("plain", MakeShared<UIPopupBaseStateInfo>("", "Read me"));
    EXPECT_TRUE(ShowsText("Read me") && ShowsText("OK"));
    const std::vector<Ref<SceneObject>> tappable = UiQueries::Tappable();
    const auto outside =
        std::ranges::find_if(tappable, [](Ref<SceneObject> each) { return each->Name() == "outside"; });
    ASSERT_NE(outside, tappable.end());
    EXPECT_TRUE((*outside)->GetComponent<HitBox>()) << "the outside is caught by an invisible hit box";
    // From here scaled time stands still, so the second that RunSeconds lets pass can count
    // towards the delay only if the delay runs on unscaled time.
    FrameTime::SetScale(0);
    Tap("outside");
    Settle();
    EXPECT_EQ(History(), (Ids{kBase, "plain"})) << "too soon";
    RunSeconds(1);
    Tap("outside");
    Settle();
    EXPECT_EQ(History(), Ids{kBase});
    FrameTime::SetScale(1);
}

TEST_F(ViewsTest, OnlyALongOutageWarnsAndOnlyOnce) {
    Ids headers;
    EventProvider::Ui_UserWarning.AddListener(&_listener,
                                              [&](const UserWarning& warning) { headers.push_back(warning.Header); });
    Spawn<MainMenuConnectionHelper>();
    // Two outages of 5 seconds with 5 seconds online between them: 15 seconds pass in all, but no
    // outage is long enough to warn.
    for (const bool isOnline : {false, true, false}) {
        AppCore::Network().OnChanged(isOnline);
        RunSeconds(5);
    }
    EXPECT_TRUE(headers.empty());
    // Nothing has changed since the last report of being offline, so this outage now lasts 5 + 15
    // = 20 seconds and gives exactly one warning.
    RunSeconds(15);
    EXPECT_EQ(headers, Ids{"No connection"});
}

}  // namespace
}  // namespace Brantel::Vovezur
