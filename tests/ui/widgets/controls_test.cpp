/*
 * Builds small scenes from JSON text with a shared fixture, drives them with touches and stepped
 * frames, and checks what the widgets show, report and log. A typical test shows its scene, adds
 * listeners, acts, steps and then compares, so what a widget reports while the scene is being made
 * is not in the recorded lists. The argument of Step is a number of frames, and the timings below
 * work out at 60 frames to the second. Where a test expects an error or a log line, the object
 * that catches it is created before the action that causes it. Log levels, screen insets and
 * materials outlive a single widget, so the tests that change them also set them back.
 */
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/assets/catalog.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_mask.h"
#include "platform/canvas/text/text_label.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/command_list.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/frame_time.h"
#include "tests/support/expect_log.h"
#include "tests/support/offscreen_gl.h"
#include "tests/ui/widgets/widget_fixture.h"
#include "ui/cameras/send_front_canvas.h"
#include "ui/tabs/tab_controller.h"
#include "ui/widgets/animation/propagators.h"
#include "ui/widgets/animation/state_switcher.h"
#include "ui/widgets/animation/ui_animation.h"
#include "ui/widgets/backgrounds/modular_background.h"
#include "ui/widgets/buttons/brantel_slider.h"
#include "ui/widgets/buttons/radio_group.h"
#include "ui/widgets/buttons/simple_toggle_button.h"
#include "ui/widgets/buttons/toggle_button.h"
#include "ui/widgets/colors/background_color_data.h"
#include "ui/widgets/colors/color_receiver.h"
#include "ui/widgets/colors/color_schemas.h"
#include "ui/widgets/colors/shared_color_receivers.h"
#include "ui/widgets/effects/gradient_effects.h"
#include "ui/widgets/effects/render_image.h"
#include "ui/widgets/effects/shape_effects.h"
#include "ui/widgets/effects/ui_override_color_modifier.h"
#include "ui/widgets/effects/ui_shine_material_modifier.h"
#include "ui/widgets/input/detect_click_widget.h"
#include "ui/widgets/layout/safe_area.h"
#include "ui/widgets/lists/pagination_widget.h"
#include "ui/widgets/progress/progress_bar.h"
#include "ui/widgets/progress/simple_progress_bar.h"
#include "ui/widgets/text/text_auto_size_helper.h"
#include "ui/widgets/tweens/tween_extensions.h"

namespace Brantel::Vovezur {
namespace {

using Controls = WidgetFixture;

// The second click on "b" lands on the tab that is already on, so the group must report index 1
// once and not twice. The first tab is on from the start, before the listener is added, which is
// why 0 is missing from the list.
TEST_F(Controls, TabsKeepOneOnAndASwitchFlips) {
    Show(R"("tabs": {"extends": "kit/tabs", "children": {"a": "kit/tab", "b": "kit/tab"}},
            "switch": {"extends": "kit/toggle", "at": [0, 400]})");
    std::vector<int> chosen;
    Get<RadioGroup>("tabs").OnIndexChosen.Add([&](int index) { chosen.push_back(index); });
    Click("b");
    Click("b");
    Click("switch");
    // The checks on alpha are for exactly 0 and 1, so the change of look needs these frames to
    // finish first.
    Step(20);
    EXPECT_EQ(chosen, std::vector{1});
    EXPECT_EQ(Named("a").FindDescendant("on")->GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(Named("b").FindDescendant("on")->GetComponent<CanvasGroup>()->Alpha(), 1);

    // The look comes back at once with the object.
    Named("switch").SetActive(false);
    // One frame after the object returns, the knob must already stand on its "on" side. A look
    // that was animated again from "off" would still be near its start and fail the check for more
    // than 40.
    Named("switch").SetActive(true);
    Step();
    EXPECT_GT(Get<RectTransform>("knob").AnchoredPosition().x, 40);
    Click("switch");
    EXPECT_FALSE(Get<ToggleButton>("switch").ToggleState());
}

// Covers two failures of a group that is set up by hand: a start index that matches no toggle, and
// a later search that finds too few toggles. Both log one error and leave the group working.
TEST_F(Controls, TabsStartOnTheFirstForABadIndexAndKeepTheirTogglesWhenTooFewAreFound) {
    // The group does not initialize itself here, so that the call to Initialize below is the one
    // that sees the bad index.
    Show(R"("tabs": {"extends": "kit/tabs", "children": {"a": "kit/tab", "b": "kit/tab"},
                     "components": {"RadioGroup": {"initializeOnAwake": false}}})");
    RadioGroup& tabs = Get<RadioGroup>("tabs");
    {
        const Testing::ExpectError mismatch("RadioGroup has Active Start Index set to a value that does not match");
        // With two tabs the valid indices are 0 and 1. Index 5 logs the mismatch once and falls
        // back to 0, so "a" ends up on and "b" off.
        tabs.Initialize(false, 5);
        EXPECT_EQ(mismatch.Count(), 1);
    }
    Step(20);
    EXPECT_TRUE(Get<ToggleButton>("a").ToggleState());
    EXPECT_FALSE(Get<ToggleButton>("b").ToggleState());

    std::vector<int> chosen;
    tabs.OnIndexChosen.Add([&](int index) { chosen.push_back(index); });
    // With "b" inactive the search finds just "a", one fewer than the two that a group needs. The
    // group then keeps the toggles of its earlier search instead of replacing them with the short
    // list.
    Named("b").SetActive(false);
    {
        const Testing::ExpectError tooFew("RadioGroup component should reference at least two ToggleButtons");
        tabs.InitializeToggles(true);
        EXPECT_EQ(tooFew.Count(), 1);
    }
    Named("b").SetActive(true);
    // The click reports index 1, which shows that "b" still has its old place in the group and
    // that its listener was not dropped by the failed search.
    Click("b");
    EXPECT_EQ(chosen, std::vector{1}) << "the toggles found before still report to the group";
}

// This group is handed its buttons one at a time and numbers them in the order in which they are
// added: "a" is 0, "b" is 1 and "c" is 2.
TEST_F(Controls, ASimpleRadioGroupKeepsOneOfTheButtonsItIsGivenOnUntilItGoes) {
    Show(R"("group": {"components": {"SimpleRadioGroup": {}}},
            "a": {"solid": "#ffffff", "size": 100, "components": {"SimpleToggleButton": {"fillImage": ".:Image"}}},
            "b": {"solid": "#ffffff", "size": 100, "components": {"SimpleToggleButton": {"fillImage": ".:Image"}}},
            "c": {"solid": "#ffffff", "size": 100, "components": {"SimpleToggleButton": {"fillImage": ".:Image"}}})");
    SimpleRadioGroup& group = Get<SimpleRadioGroup>("group");
    std::vector<int> chosen;
    group.OnIndexChosen.Add([&](int index) { chosen.push_back(index); });
    for (const char* name : {"a", "b", "c"}) {
        group.AddToggleButton(Named(name).GetComponent<SimpleToggleButton>());
    }
    // Initialize reports the button that it starts on, so the listener added before it records 0.
    // No error is expected for the index past the end.
    group.Initialize(false, 5);
    EXPECT_EQ(chosen, std::vector{0}) << "an index past the buttons starts on the first";
    // Switching a button on from code goes through the group just as a tap would: index 2 is
    // reported and "a", which was on, goes off.
    Get<SimpleToggleButton>("c").SetToggleState(true);
    EXPECT_EQ(chosen, (std::vector{0, 2}));
    EXPECT_FALSE(Get<SimpleToggleButton>("a").ToggleState());

    // The buttons outlive their group. Once it is gone, switching "b" on must leave "c" on as well
    // and add nothing to the list, so the group may not leave listeners behind on its buttons.
    Named("group").Destroy();
    Step();
    Get<SimpleToggleButton>("b").SetToggleState(true);
    EXPECT_TRUE(Get<SimpleToggleButton>("c").ToggleState()) << "a group that is gone switches nothing off";
    EXPECT_EQ(chosen, (std::vector{0, 2}));
}

// Without caching each switch destroys the pane it leaves and makes the next from its template; with caching the pane
// left behind is hidden and comes back on the way back.
TEST_F(Controls, ATabControllerMakesItsPanesAndKeepsThemOnlyWhenItCaches) {
    for (const bool caches : {false, true}) {
        SCOPED_TRACE(caches);
        // The text goes through fmt, so each brace of the JSON is doubled and the single pair
        // takes the flag, which prints as true or false and is therefore valid JSON. The key
        // "chacheNonCurrentDisplays" is spelt as the component reads it.
        Show(fmt::format(R"("tabs": {{"extends": "kit/tabs", "children": {{"a": "kit/tab", "b": "kit/tab"}},
                "components": {{"RadioGroup": {{"initializeOnAwake": false}},
                    "TabController": {{"initializeOnAwake": true, "displayRoot": "../panes", "chacheNonCurrentDisplays": {},
                                       "tabDisplayPrefabs": ["../paneA", "../paneB"]}}}}}},
                "panes": {{"size": 100}}, "paneA": {{"active": false, "size": 10}}, "paneB": {{"active": false, "size": 20}})",
                         caches));
        // The templates "paneA" and "paneB" stand beside "panes" and not in it, so the child count
        // is that of the panes the controller has made.
        const auto panes = [&] { return Named("panes").ChildCount(); };
        Step(20);
        EXPECT_EQ(panes(), 1);
        // A handle to the object itself, taken before any switch, is what tells a pane that came
        // back from a new one made from the same template. The child count alone could not.
        const Ref<SceneObject> first = Named("panes").ChildSpan().front();
        Click("b");
        EXPECT_EQ(panes(), caches ? 2 : 1);
        Step(20);
        Click("a");
        Step();
        EXPECT_EQ(panes(), caches ? 2 : 1);
        // Without caching the first pane is destroyed, so the handle is null and the left side is
        // false. The null test has to come first because there is then no object to ask. With
        // caching the same object is active again and the left side is true.
        EXPECT_EQ(first.Get() != nullptr && first->IsActiveSelf(), caches) << "the first pane itself is back";
    }
}

// Takes the slider through its kinds of input in turn, each starting from the value that the last
// one left: a tap on an arrow, a held arrow, a tap on the track and a drag of the knob.
TEST_F(Controls, ASliderStepsOnceForATapRepeatsWhenHeldAndFollowsAFinger) {
    // In a list, where a button reports the end of a press twice.
    Show(R"("list": {"extends": "kit/list", "overrides": {"content": {"children": {"slider": {"extends": "kit/slider",
            "components": {"BrantelSlider": {"maxValue": 100, "wholeNumbers": true, "step": 1}}}}}}})");
    BrantelSlider& slider = Get<BrantelSlider>("slider");
    Click("arrowRightButton");
    EXPECT_EQ(slider.Value(), 1);

    // The press itself steps nothing: after 60 frames the value is still 1. The first repeat falls
    // within the next 12 frames and makes it 2, and the lift that ends a held press must not add a
    // step of its own.
    Press(CenterOf("arrowRightButton"));
    Step(60);
    EXPECT_EQ(slider.Value(), 1);
    Step(12);
    Lift(CenterOf("arrowRightButton"));
    EXPECT_EQ(slider.Value(), 2);

    // A tap on the track sets the value from the place that was touched: its middle is 50 in a
    // range of 0 to 100.
    Tap(CenterOf("track"));
    EXPECT_EQ(slider.Value(), 50);
    // The knob is taken 30 units beside its centre. The press must not pull the knob under the
    // finger, so the value stays 50, and the drag counts from where it began: a quarter of the
    // handle area adds 25 and gives 75.
    const Vector2 grab = CenterOf("knob") + Vector2(30, 0);
    const Vector2 quarter(Get<RectTransform>("handleArea").Width() / 4, 0);
    Press(grab);
    EXPECT_EQ(slider.Value(), 50);
    Move(grab + quarter);
    Lift(grab + quarter);
    EXPECT_EQ(slider.Value(), 75);

    // With the direction turned round, 75 of 100 is measured from the right end. That is a quarter
    // of the width from the left end, or a quarter to the left of the middle.
    slider.SetDirection(SliderDirection::RightToLeft);
    EXPECT_NEAR(CenterOf("knob").x, CenterOf("track").x - quarter.x, 1);

    // The value stays, and the knob moves to its place in the wider range.
    slider.SetDirection(SliderDirection::LeftToRight);
    // The range becomes 0 to 150, so the same 75 is now half of it and belongs at the centre of
    // the track.
    slider.SetMaxMin(0, 150, 75);
    Step();
    EXPECT_EQ(slider.Value(), 75);
    EXPECT_NEAR(CenterOf("knob").x, CenterOf("track").x, 1);
}

// Normalized values go in and come out on different scales. Setting multiplies by the maximum and
// limits the result to the range, while reading gives the share between minimum and maximum. With
// 10 and 20, setting 0.5 gives the value 10, which reads back as 0.
TEST_F(Controls, AProgressBarScalesItsMaximumAndTakesTimeByDistance) {
    Show(R"("bar": {"extends": "kit/progress_bar", "width": 412, "mask": true,
            "components": {"ProgressBar": {"minimumValue": 10, "maximumValue": 20, "rectMask": "."}}})");
    ProgressBar& bar = Get<ProgressBar>("bar");
    // The minimum is not added: half of the range's maximum is its bottom.
    bar.SetValueNormalized(0.5f, true);
    EXPECT_EQ(bar.Value(), 10);
    EXPECT_EQ(bar.ValueNormalized(), 0);
    // 1.5 times 20 is 30, which is held to the maximum of 20.
    bar.SetValueNormalized(1.5f, true);
    EXPECT_EQ(bar.Value(), 20);
    bar.SetValueNormalized(0, true);

    const auto done = Count(bar.OnDoneAnimating);
    // 0.75 times 20 is 15, halfway between 10 and 20. Value gives the new value at once while the
    // picture is still moving; that half of the bar takes more than 14 and at most 16 frames, as
    // time follows distance.
    bar.SetValueNormalized(0.75f);
    EXPECT_EQ(bar.Value(), 15);
    Step(14);
    EXPECT_EQ(*done, 0);
    Step(2);
    EXPECT_EQ(*done, 1);
    // The mask covers the empty part of the bar. At half, the padding is 200 and not 206, half of
    // 412, so 12 units of the width take no part in the scaling.
    EXPECT_EQ(Get<RectMask>("bar").Padding(), Vector4(0, 0, 200, 0));
    // Of a goal of 0, some progress fills the bar and none empties it.
    bar.SetValue(3, 0, true);
    EXPECT_EQ(bar.DisplayedValue(), 1);
    bar.SetValue(0, 0, true);
    EXPECT_EQ(bar.DisplayedValue(), 0);

    // A resize ends a running animation and shows the value at once.
    bar.SetValueNormalized(1);
    Step(2);
    // The resize comes two frames into the animation. The total of 2 below leaves one report for
    // the cut animation and the two immediate sets above taken together.
    Get<RectTransform>("bar").SetSize({300, Get<RectTransform>("bar").Size().y});
    Step();
    EXPECT_EQ(*done, 2);
    EXPECT_EQ(bar.DisplayedValue(), 1);
}

// The order at the end of a fill matters: first the report to listeners, then the filled colours.
// Were the colours set first, the listener below would wipe them out and both images would be
// white again.
TEST_F(Controls, AFullBarTakesItsFilledColoursAfterReportingItsEnd) {
    Show(
        R"("bar": {"extends": "kit/progress_bar", "width": 412, "children": {"top": {"image": "ui_inset"}, "bottom": {"image": "ui_inset"}},
            "components": {"ProgressBar": {"changeFilledColor": true, "filledColorTop": "#ff0000",
                "filledColorBottom": "#0000ff", "filledImageTop": "top:Image", "filledImageBottom": "bottom:Image"}}})");
    ProgressBar& bar = Get<ProgressBar>("bar");
    // White is the reference for the checks below, and it is in place before the bar is reset and
    // initialized again. The filled colours are red and blue, so neither can be mistaken for it.
    Get<Image>("top").SetColor(Color::White());
    Get<Image>("bottom").SetColor(Color::White());
    bar.Reset();
    bar.Initialize();
    // A listener that puts the colours back at the end sees the full bar colour itself again afterwards.
    bar.OnDoneAnimating.Add(&bar, [&] { bar.RestoreColor(); });
    // The same must hold for a fill that runs over several frames and for one that is set at once.
    // Each turn first empties the bar, so that it becomes full anew.
    for (const bool immediate : {false, true}) {
        bar.SetValueNormalized(0, true);
        bar.SetValueNormalized(1, immediate);
        if (!immediate) Step(40);
        EXPECT_EQ(bar.DisplayedValue(), 1);
        EXPECT_NE(Get<Image>("top").GetColor(), Color::White()) << immediate;
        EXPECT_NE(Get<Image>("bottom").GetColor(), Color::White()) << immediate;
    }
}

// The follower places its tip in the local space of the bar, measured from the centre. A bar 400
// wide reaches from -200 to 200, and a fill of 0.25 covers 100 of that, so its end is at -100.
TEST_F(Controls, AFillsTipFollowsItsEndAndStandsInTheMiddleForAFillItCannotFollow) {
    Show(R"("bar": {"size": [400, 40], "image": "ui_bar_fill_yellow", "fill": 0.25,
            "children": {"tip": {"size": 10, "children": {"glow": {}}, "components": {
                "FillFollower": {"fillImage": "..:Image", "fillTip": ".:RectTransform"}}}}})");
    Step();
    EXPECT_EQ(Get<RectTransform>("tip").LocalPosition(), Vector3(-100, 0, 0));
    // A radial fill has no straight end to follow. The follower logs an error in every frame in
    // which it finds one, three for three frames, and puts the tip back in the centre instead of
    // leaving it where it last was.
    Get<Image>("bar").SetFillMethod(FillMethod::Radial);
    const Testing::ExpectError eachFrame("Only Horizontal and Vertical is supported.");
    Step(3);
    EXPECT_EQ(eachFrame.Count(), 3);
    EXPECT_EQ(Get<RectTransform>("tip").LocalPosition(), Vector3(0));
}

// A new fill replaces the one that is running, also when it is started from inside the report of
// the old one. The bar must then end on the value that was asked for last, here 0.25.
TEST_F(Controls, ASimpleBarEndsOnItsLastValueEvenWhenSetFromItsOwnEvent) {
    Show(R"("bar": "kit/bar")");
    SimpleProgressBar& bar = Get<SimpleProgressBar>("bar");
    // This fill of two seconds is replaced at once by the next line. If it went on, it would pull
    // the bar towards 0.9 long after the shorter fill had ended.
    bar.To(0.9f, 2);
    bar.To(1, 0.1f);
    const auto done = Count(bar.OnDoneAnimating);
    bar.OnDoneAnimating.Add([&] {
        // The fill to 0.25 reports its end to this same listener. The guard lets it act for the
        // end at 1 alone; without it each end would start another fill.
        if (bar.Value() != 1) return;
        bar.SetValue(0);
        bar.To(0.25f, 0.1f);
    });
    // Steps up to the first report and no further, so the fill amount checked next is that of the
    // new fill, which has just left 0. Had the old one kept its hold on the image, it would show
    // 1.
    while (*done == 0) {
        Step();
    }
    EXPECT_LT(Get<Image>("fillImage").FillAmount(), 0.25f);
    // 150 frames are 2.5 seconds, longer than the replaced fill of two seconds would have needed,
    // so a leftover of it would show by now. The two reports are those of 1 and 0.25; setting the
    // value to 0 adds none.
    Step(150);
    EXPECT_EQ(Get<Image>("fillImage").FillAmount(), 0.25f);
    EXPECT_EQ(*done, 2);
}

// A resize during a fill drops the rest of the animation: the bar shows its final value in the
// next frame and reports the end then.
TEST_F(Controls, AResizedSimpleBarShowsItsValueAtOnce) {
    Show(R"("bar": "kit/bar")");
    SimpleProgressBar& bar = Get<SimpleProgressBar>("bar");
    Step();
    const auto done = Count(bar.OnDoneAnimating);
    bar.To(0.8f, 2);
    Step(10);
    EXPECT_LT(Get<Image>("fillImage").FillAmount(), 0.8f);
    Get<RectTransform>("bar").SetSizeDelta(Get<RectTransform>("bar").SizeDelta() + Vector2(40, 0));
    Step();
    EXPECT_EQ(Get<Image>("fillImage").FillAmount(), 0.8f);
    EXPECT_EQ(*done, 1);
    // The cut fill would have run for 120 frames. Stepping past that point shows that its own end
    // does not arrive as a second report.
    Step(150);
    EXPECT_EQ(*done, 1) << "the cut fill reports its end once";
}

// Runs two counters side by side: one that pads its number with zeros and shrinks it to fit, and
// one that works out its own duration.
TEST_F(Controls, NumbersCountUp) {
    Show(R"("score": {"literal": "", "size": [200, 80], "fontSize": 60, "components": {"TextAutoSizeHelper": {}}},
            "coins": {"literal": ""})");
    // Counts to 100 in 2 seconds with 8 digits. After 60 frames, half of the time, it stands at 50
    // and is written as 00000050, which is too wide for 200 units at size 60, so the font gets
    // smaller.
    Get<TextAutoSizeHelper>("score").SetIncreasingNumberText(100, 2, 8);
    // The time is the target in thousands times the time for each, held between the two limits: 5
    // times 0.5 is 2.5 seconds, which the maximum cuts to 2. The cap is just shown as the second
    // number of the format.
    const Tween count = TweenExtensions::TweenValueCountUp(&Get<TextLabel>("coins"), {.TargetValue = 5000,
                                                                                      .TargetCap = 9000,
                                                                                      .CountTimePerThousand = 0.5f,
                                                                                      .MinCountTime = 1,
                                                                                      .MaxCountTime = 2,
                                                                                      .Format = "{0}/{1}"});
    EXPECT_EQ(count.Duration(), 2);
    Step(60);
    EXPECT_EQ(Get<TextLabel>("score").Text(), "00000050");
    EXPECT_LT(Get<TextLabel>("score").FontSize(), 60);
    // Together with the 60 frames above this makes 122, just past the 120 that the count takes.
    // The final text has its thousands separated.
    Step(62);
    EXPECT_EQ(Get<TextLabel>("coins").Text(), "5,000/9,000");
}

// A time scale of 0 stops the game's clock, and the animation has to run all the same. Its own
// pause is a separate switch that does hold it.
TEST_F(Controls, AnAnimationRunsThroughAPauseOfTheGameAndReportsItsEnd) {
    Show(R"("box": {"components": {"UIAnimation": {},
            "ClipPlayer": {"clip": {"tracks": {"scale": [[0, 1], [0.5, 2]]}}}}})");
    UIAnimation& animation = Get<UIAnimation>("box");
    int ends = 0;
    FrameTime::SetScale(0);
    animation.Play({}, [&] { ++ends; });
    animation.SetPause(true);
    // The clip lasts 0.5 seconds, or 30 frames. After 60 paused frames it would have ended twice
    // over, so no report means that the pause held. The 40 frames that follow are enough for the
    // whole clip and the one report.
    Step(60);
    EXPECT_EQ(ends, 0);
    animation.SetPause(false);
    Step(40);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Named("box").GetTransform().LocalScale().x, 2);
}

TEST_F(Controls, APositionedAnimationWaitsForItsWindowAndStaysWhereItsLastStepPutIt) {
    ILogChannel& channel = AppLegacyLoggers::Instance().UI.Channel();
    const LogLevel level = channel.Level();
    // The debug lines pass only at an open log level. The old level is kept and put back right
    // after Play, since the end and start positions have been logged by then.
    channel.SetLevel(LogLevel::All);
    const Testing::LogCapture log;
    // The x curve goes on past 1: it is 0.5 at the end of the window and 1 at twice that time. A
    // step that lands beyond the window therefore reads more than 0.5 from it, which the check on
    // x below makes use of.
    Show(R"("target": {"size": 10, "anchor": "topRight", "at": [-50, -50]},
            "flyer": {"size": 20, "components": {
                "ClipPlayer": {"playAutomatically": false, "clip": {"length": 1, "tracks": {"scale": [[0, 1], [1, 1]]}}},
                "UIAnimation": {},
                "UIAnimationPositioner": {"moveStartTime": 0.21, "moveEndTime": 0.61, "endRect": "../target",
                    "xAnimation": [[0, 0], [1, 0.5], [2, 1]], "debug": true}}})");
    Get<UIAnimation>("flyer").Play();
    channel.SetLevel(level);
    // Read after Play and before any step, so this is the position from which the move sets out
    // and the one that the log line must name.
    const Vector3 start = Named("flyer").GetTransform().Position();
    const Vector3 end = Named("target").GetTransform().Position();
    EXPECT_TRUE(
        log.Contains(fmt::format("UIAnimationPositioner: Endposition: ({:.2f}, {:.2f}, {:.2f})", end.x, end.y, end.z)));
    EXPECT_TRUE(log.Contains(
        fmt::format("Animation triggered: Start position ({:.2f}, {:.2f}, {:.2f})", start.x, start.y, start.z)));

    Step(13);
    EXPECT_EQ(Named("flyer").GetTransform().Position(), start) << "the move begins the frame after the window opens";
    // Frame 37 is the first past 36.6. It still moves the object, with a time slightly above 1,
    // and so x comes out a little beyond the halfway point.
    Step(24);
    const Vector3 last = Named("flyer").GetTransform().Position();
    EXPECT_GT(last.x, Math::Lerp(start.x, end.x, 0.5f)) << "where the step after the window put it, not the curve at 1";
    EXPECT_NEAR(last.y, end.y, 0.01f);
    // Nothing moves the object after that one late step: twenty frames on, it must be in exactly
    // the same place.
    Step(20);
    EXPECT_EQ(Named("flyer").GetTransform().Position(), last);
}

// Each start puts the flyer at its point of the screen, as its canvas's camera sees it, wherever it was.
TEST_F(Controls, APositionedAnimationStartsAtItsPointOfTheScreenEachTime) {
    // The scene has its own canvas and camera, because the start point is a share of the camera's
    // picture and has to be turned into a position on the canvas's plane.
    const Ref<SceneObject> root = SpawnJson(R"({"layer": "UI", "children": {"camera": "kit/ui_camera", "canvas": {
        "components": {"Canvas": {"camera": "camera"}}, "children": {
            "target": {"size": 10, "anchor": "topRight", "at": [-50, -50]},
            "flyer": {"size": 20, "components": {
                "ClipPlayer": {"playAutomatically": false, "clip": {"length": 1, "tracks": {"scale": [[0, 1], [1, 1]]}}},
                "UIAnimation": {},
                "UIAnimationPositioner": {"moveStartTime": 0.2, "moveEndTime": 0.6, "endRect": "../target",
                    "startScreenX": 0.25, "startScreenY": 0.75}}}}}}})");
    RunFrames();
    const Camera& camera = *root->Find("camera")->GetComponent<Camera>();
    Transform& flyer = root->Find("canvas/flyer")->GetTransform();
    // The second turn plays the animation again while the object is part of the way to its target.
    // It must still begin at 0.25 and 0.75 of the picture, not at the place that the first run had
    // reached.
    for (int start = 0; start < 2; ++start) {
        root->Find("canvas/flyer")->GetComponent<UIAnimation>()->Play();
        const Vector3 onScreen = camera.WorldToScreenPoint(flyer.Position());
        EXPECT_NEAR(onScreen.x, 0.25f * camera.PixelSize().x, 0.5f);
        EXPECT_NEAR(onScreen.y, 0.75f * camera.PixelSize().y, 0.5f);
        // The depth must be that of the canvas; the checks on x and y alone would also accept a
        // point nearer to the camera or farther from it.
        EXPECT_EQ(flyer.Position().z, root->Find("canvas")->GetTransform().Position().z);
        const Vector3 begun = flyer.Position();
        // 30 frames are 0.5 seconds, inside the window from 0.2 to 0.6, so the object has left its
        // start but not yet arrived.
        RunFrames(30);
        EXPECT_GT(glm::distance(flyer.Position(), begun), 1.0f) << "on its way by the middle of its window";
    }
}

// AddState takes a snapshot of each target as it is now and returns the ID of the state.
// SwitchState is given the name, while DeleteState and CurrentStateID work with the ID.
TEST_F(Controls, AStateSwitcherRestoresWhatItSaved) {
    Show(R"("switcher": {"components": {"StateSwitcher": {}}}, "box": {"solid": "#ff0000", "size": 100})");
    StateSwitcher& switcher = Get<StateSwitcher>("switcher");
    switcher.AddTarget(&Named("box"));
    const std::string first = switcher.AddState("first");
    EXPECT_TRUE(switcher.Targets()[0].States[0].Saved);
    Get<Image>("box").SetColor(Color::Blue());
    Get<RectTransform>("box").SetAnchoredPosition({50, 0});
    const std::string second = switcher.AddState("second");

    switcher.SwitchState("first");
    // A name that no state has changes nothing, so the box keeps the look of "first".
    switcher.SwitchState("unknown");
    EXPECT_EQ(Get<Image>("box").GetColor(), Color::Red());
    // The box is 100 wide in the middle of a screen of 1080 by 1920, so its corner is at 540 - 50
    // = 490 and 960 - 50 = 910. In the second state it is 50 farther right, at 540.
    ExpectOnScreen("box", {490, 910, 100, 100});
    // Deleting the current state makes the remaining one current and also applies it, as the box
    // moving to 540 shows.
    switcher.DeleteState(first);
    EXPECT_EQ(switcher.CurrentStateID(), second);
    ExpectOnScreen("box", {540, 910, 100, 100});
}

// A snapshot belongs to the component that it was taken of: an image that takes another's place after the save keeps
// its own look until the state is saved again, and a look that was never saved only sets its object inactive.
TEST_F(Controls, AStateSwitcherLeavesAReplacedImageAlone) {
    Show(R"("group": {"size": 400, "children": {
                "switcher": {"components": {"StateSwitcher": {}}},
                "box": {"solid": "#ff0000", "size": 100}}})");
    StateSwitcher& switcher = Get<StateSwitcher>("switcher");
    switcher.AddTarget(&Named("box"));
    const std::string saved = switcher.AddState("saved");

    // A copy's switcher holds snapshots of the copy's own components.
    const Ref<SceneObject> copy = Instantiate(Named("group"), CopyPlacement{.Parent = Named("group").ParentPointer()});
    const Ref<SceneObject> copiedBox = copy->FindDescendant("box");
    // The copy's box gets a colour and a state that differ from the saved ones. If the copied
    // switcher still pointed at the original box, the copy would stay green and hidden.
    copiedBox->GetComponent<Image>()->SetColor(Color::Green());
    copiedBox->SetActive(false);
    copy->FindDescendant("switcher")->GetComponent<StateSwitcher>()->SwitchState("saved");
    EXPECT_EQ(copiedBox->GetComponent<Image>()->GetColor(), Color::Red());
    EXPECT_TRUE(copiedBox->IsActiveSelf());
    EXPECT_EQ(Get<Image>("box").GetColor(), Color::Red());

    Get<Image>("box").DestroyComponent();
    // The frame lets the destroyed image go before another takes its place on the same object.
    Step(1);
    Named("box").AddComponent<Image>()->SetColor(Color::Blue());
    Get<RectTransform>("box").SetAnchoredPosition({50, 0});
    // Components are restored one by one: the position goes back to 0 because the RectTransform is
    // still the one that was saved, while the new image stays blue.
    switcher.SwitchState("saved");
    EXPECT_EQ(Get<Image>("box").GetColor(), Color::Blue());
    EXPECT_EQ(Get<RectTransform>("box").AnchoredPosition(), Vector2(0, 0));
    // Saving again binds the state to the new image, with the blue that it has now. From here on a
    // switch does restore its colour.
    switcher.SaveState(saved);
    Get<Image>("box").SetColor(Color::White());
    switcher.SwitchState("saved");
    EXPECT_EQ(Get<Image>("box").GetColor(), Color::Blue());

    // This state is made by hand for the box and nothing is ever saved into it. Applying it hides
    // the object and must not write default values over the colour.
    BaseState unsaved(saved, &Named("box"));
    unsaved.Apply();
    EXPECT_FALSE(Named("box").IsActiveSelf());
    EXPECT_EQ(Get<Image>("box").GetColor(), Color::Blue());
}

// Once laid out, a front element moves in place under the front; it hides with its component. One that has no front to
// go to stays where it is, on the screen.
TEST_F(Controls, FrontElementsMoveInPlaceToTheFront) {
    Show(R"("details": {"size": 400, "at": [100, 0], "scale": 1.5,
                        "components": {"SendFrontCanvas": {"frontCanvasRoot": "front", "frontElements": ["tip"]}},
                        "children": {"tip": {"solid": "#ff0000", "size": 50, "at": [60, 0]},
                                     "own": {"solid": "#00ff00", "size": 50, "at": [-60, 0]}}},
            "front": {"floating": true, "margin": 0})");
    // The elements are held by handle from the start, because the tip is about to leave the parent
    // under which it is found here.
    const Ref<SceneObject> tip = Named("details").FindDescendant("tip");
    const Ref<SceneObject> own = Named("details").FindDescendant("own");
    const Vector3 tipAt = tip->GetTransform().Position();
    // A second component of the same type on the same object, with no front to go to. Its element
    // has to stay with its parent while the first component moves its own.
    const Ref<SendFrontCanvas> stays = Named("details").AddComponent<SendFrontCanvas>();
    stays->SetFrontElements(nullptr, {own});
    Step(3);
    // The world position is kept across the change of parent, but not the size: the local scale is
    // 1 under the front, so the scale of 1.5 of "details" no longer enlarges the tip.
    EXPECT_EQ(tip->GetTransform().Parent().Get(), &Named("front").GetTransform());
    EXPECT_EQ(tip->GetTransform().Position(), tipAt);
    EXPECT_EQ(tip->GetTransform().LocalScale(), Math::kOne);
    EXPECT_EQ(own->GetTransform().Parent().Get(), &Named("details").GetTransform());

    Get<SendFrontCanvas>("details").SetEnabled(false);
    EXPECT_FALSE(tip->IsActiveSelf());
    // Works on the element although the component is still disabled, so a caller can bring the tip
    // back without enabling the component.
    Get<SendFrontCanvas>("details").SetFrontCanvasActive(true);
    EXPECT_TRUE(tip->IsActiveSelf());
}

// The provider holds one area for the whole screen and reports when it changes; the widgets fit
// themselves to that report.
TEST_F(Controls, TheSafeAreaFollowsTheScreensInsets) {
    Screen::SetSize({1080, 1920});
    Show(R"("provider": {"components": {"SafeAreaProvider": {}}}, "plain": "kit/safe_area",
            "mirrored": {"components": {"SafeAreaAnchoring": {"horizontalAnchoring": "AnchorMirrored", "dockToBottom": true}}})");
    const auto changes = Count(SafeAreaProvider::OnSafeAreaChanged);
    // The area is read at start, on a resize and on a turn of the screen, which a phone's insets change only with.
    Screen::SetInsets({.left = 44, .bottom = 30, .top = 80});
    // No change is noticed by itself, even over 150 frames. Code that changes the insets without a
    // resize or a turn has to call RefreshArea.
    Step(150);
    EXPECT_EQ(*changes, 0);
    SafeAreaProvider::RefreshArea();
    Step();
    EXPECT_EQ(*changes, 1);
    // The plain area loses each inset on its own side: the width is 1080 - 44 = 1036 and the
    // height is 1920 - 30 - 80 = 1810.
    ExpectOnScreen("plain", {44, 30, 1036, 1810});
    // The mirrored one takes the left inset of 44 on both sides, so the width is 1080 - 88 = 992.
    // Docked to the bottom it ignores the inset of 30 there and loses just the 80 at the top.
    ExpectOnScreen("mirrored", {44, 0, 992, 1840});
    SafeAreaProvider::RefreshArea();
    EXPECT_EQ(*changes, 1) << "the same area again";
    // The size and insets belong to the screen and not to the scene, so they are reset for the
    // tests that follow.
    Screen::Reset();
}

// The area of 200 units in the middle is the part where a click does not count. Each press is
// judged by both of its ends, so a drag into or out of the area is no click either.
TEST_F(Controls, OnlyATouchThatBeginsAndEndsOutsideTheAreaIsDetected) {
    Show(R"("widget": {"components": {"DetectClickWidget": {"useNegativeAreaCheck": true}},
            "children": {"noClickArea": {"size": 200}}})");
    int clicks = 0;
    Get<DetectClickWidget>("widget").AddClickListener([&] { ++clicks; });
    const Vector2 inside(540, 960);
    const Vector2 outside(10, 10);
    // Of the three presses the last alone stays outside from start to end, which gives one click
    // in total.
    for (const auto& [from, to] : {std::pair(inside, outside), {outside, inside}, {outside, outside}}) {
        Press(from);
        Lift(to);
    }
    EXPECT_EQ(clicks, 1);

    ILogChannel& channel = AppLegacyLoggers::Instance().UI.Channel();
    const LogLevel level = channel.Level();
    // The notice about the absent canvas passes at an open log level. The widget is spawned
    // without a canvas above it, and the level goes back once the frame in which it may log is
    // over.
    channel.SetLevel(LogLevel::All);
    const Testing::LogCapture log;
    SpawnJson(R"({"components": {"DetectClickWidget": {"getCameraFromCanvas": true}}})");
    Step();
    channel.SetLevel(level);
    EXPECT_TRUE(log.Contains("'Get Camera from Canvas' selected, but no Canvas found in parent hierarchy"));
}

TEST_F(Controls, PageDotsAreReplacedAndReportTheirPage) {
    Show(R"("pages": "kit/pagination")");
    PaginationWidget& pages = Get<PaginationWidget>("pages");
    // Called before there are any dots, which the widget has to accept without harm.
    pages.AnimatePageTransition(0.5f, true);
    pages.SetData(2, 0);
    // The second set of data replaces the two dots of the first, so three are left and not five.
    // The frame that follows lets the old ones go before the dots are counted.
    pages.SetData(3, 2);
    Step();
    const auto dots = Named("pages").GetComponentsInChildren<PageIndicator>();
    ASSERT_EQ(dots.size(), 3u);
    std::vector<int> tapped;
    pages.OnPageIndicatorClicked.Add([&](int page) { tapped.push_back(page); });
    for (const Ref<PageIndicator>& dot : dots) {
        // The dots are tapped in the order of the hierarchy, and each must report its own index. A
        // listener left over from the first set would put extra entries in the list.
        Tap(UiQueries::ScreenCenter(dot->GetObject()).value());
    }
    EXPECT_EQ(tapped, (std::vector{0, 1, 2}));
}

// The texture is kept for as long as one of its sides still fits, which saves making a new one at
// each small resize. 300 by 200 gives 256 by 256.
TEST_F(Controls, ARenderImageRemakesItsTextureOnlyWhenBothSidesChange) {
    Show(R"("camera": {"components": {"Camera": {}}}, "model": {},
            "picture": {"size": [300, 200], "components": {"RenderImage": {"camera": "camera", "target": "model"}}})");
    RenderImage& picture = Get<RenderImage>("picture");
    const Texture* first = picture.MainTexture();
    EXPECT_EQ(first->Size(), glm::ivec2(256, 256));
    // 1000 is held to 512, so the height that is wanted changes from 256 to 512 while the width
    // stays 256. The old texture therefore remains in use.
    Get<RectTransform>("picture").SetSize({300, 1000});
    Step();
    EXPECT_EQ(picture.MainTexture(), first) << "one side changed";
    // 100 gives 128, so now neither 128 nor 512 matches the 256 by 256 in use, and a new texture
    // is made. The camera must still hold one command list, not one for each texture.
    Get<RectTransform>("picture").SetSize({100, 1000});
    Step();
    EXPECT_EQ(picture.MainTexture()->Size(), glm::ivec2(128, 512));
    EXPECT_EQ(Get<Camera>("camera").CommandLists().size(), 1u);

    // Without a target the texture that exists stays; nothing is drawn into it.
    const Texture* kept = picture.MainTexture();
    picture.SetTarget(nullptr);
    Step();
    EXPECT_EQ(picture.MainTexture(), kept);
    EXPECT_TRUE(Get<Camera>("camera").CommandLists().empty());

    // Hiding the picture also gives up its texture, unlike clearing the target, so the picture
    // falls back to plain white.
    Named("picture").SetActive(false);
    EXPECT_TRUE(Get<Camera>("camera").CommandLists().empty());
    EXPECT_EQ(picture.MainTexture(), Texture::White().Get()) << "the plain white texture until one exists";
}

TEST_F(Controls, ARenderImageAttachesWhenEnabledEvenIfItNeedNotRenderAgain) {
    Show(R"("camera": {"components": {"Camera": {}}}, "model": {},
            "picture": {"size": 100, "components": {"RenderImage": {"camera": "camera", "target": "model",
                                                                    "setDirtyOnEnable": false}}})");
    // With "setDirtyOnEnable" off, coming back does not ask for a new drawing. The command list
    // was taken off the camera when the object was hidden, though, so it has to be attached again
    // in any case.
    Named("picture").SetActive(false);
    Named("picture").SetActive(true);
    Step();
    EXPECT_EQ(Get<Camera>("camera").CommandLists().size(), 1u);
    EXPECT_NE(Get<RenderImage>("picture").MainTexture(), Texture::White().Get());
}

// Each side goes to the nearest power of two, up or down: 300 and 200 both give 256, 400 gives 512
// and 100 gives 128. 1000 is held to 512.
TEST_F(Controls, ARenderImagesTextureHasPowerOfTwoSidesUpToItsCaps) {
    Show(R"("camera": {"components": {"Camera": {}}},
            "a": {"size": [300, 200], "components": {"RenderImage": {}}},
            "b": {"size": [400, 100], "components": {"RenderImage": {}}},
            "c": {"size": 1000, "components": {"RenderImage": {}}},
            "d": {"size": 1000, "components": {"RenderImage": {"forceResolution": [128, 0]}}},
            "e": {"size": 1000, "components": {"RenderImage": {"forceResolution": [128, 64]}}})");
    // A forced resolution counts only when both sides are given. In "d" one side is 0, so the size
    // of the rectangle is used as in "c"; in "e" it is taken as it stands, below the cap.
    for (const auto& [name, expected] : {std::pair("a", glm::ivec2(256, 256)),
                                         {"b", glm::ivec2(512, 128)},
                                         {"c", glm::ivec2(512, 512)},
                                         {"d", glm::ivec2(512, 512)},
                                         {"e", glm::ivec2(128, 64)}}) {
        EXPECT_EQ(Get<RenderImage>(name).Resolution(), expected) << name;
    }
}

// After each change the camera draws the target for 20 frames; the list then leaves the camera and the picture stays.
TEST_F(Controls, ARenderImageInBurstsDrawsForTwentyFramesAfterEachChange) {
    // Frames are really drawn in this test, so it needs a graphics context for as long as it runs.
    const Testing::OffscreenGl gl({108, 192});
    Show(R"("camera": {"components": {"Camera": {}}}, "model": {},
            "picture": {"size": 100, "components": {"RenderImage": {"camera": "camera", "target": "model",
                                                                    "renderOneFrame": true}}})");
    RenderImage& picture = Get<RenderImage>("picture");
    Camera& camera = Get<Camera>("camera");
    // The second turn shows that a burst can be started again after the list has left the camera.
    // The setting is called "renderOneFrame", but the burst is of 20 frames.
    for (int burst = 0; burst < 2; ++burst) {
        picture.SetDirty();
        for (int frame = 1; frame <= 20; ++frame) {
            Step();
            // Stops the test on failure, because the code after the loop reads the first entry of
            // this list.
            ASSERT_EQ(camera.CommandLists().size(), 1u) << "frame " << frame;
            Graphics::RenderFrame();
        }
        const Shared<CommandList> list = camera.CommandLists()[0];
        // Setting the camera that is already set must neither replace the list nor start the count
        // anew; otherwise the list would still be there in the 21st frame.
        picture.SetCamera(Ref<Camera>(&camera));
        EXPECT_EQ(camera.CommandLists()[0], list) << "the same camera again changes nothing";
        Step();
        EXPECT_TRUE(camera.CommandLists().empty()) << "the 21st frame";
        EXPECT_NE(picture.MainTexture(), Texture::White().Get());
    }
}

// An animation writes one value on a propagator, which passes it on to its members late in a frame that changed it,
// whether they show or not.
TEST_F(Controls, PropagatorsPassOnTheValueThatTheyAreGivenOnlyWhenItChanges) {
    Show(R"("faded": {"size": 100, "alpha": 1, "components": {"AlphaPropagator": {"members": ["."]}}},
            "beat": {"size": 0, "components": {"ScaleRotationPropagator": {"members": ["left", "right"]}}},
            "left": {"size": 50}, "right": {"size": 50, "active": false},
            "sliding": {"size": 50, "components": {"NormalizedPositionController": {}}})");
    AlphaPropagator& alpha = Get<AlphaPropagator>("faded");
    // 0.995 is within 0.01 of 1 and becomes 1, 0.004 is within 0.01 of 0 and becomes 0, and 0.98
    // is too far from 1 and stays. The propagator itself keeps the snapped value too.
    for (const auto [written, shown] : {std::pair{0.995f, 1.0f}, {0.98f, 0.98f}, {0.004f, 0.0f}}) {
        alpha.SetAlpha(written);
        Step();
        EXPECT_EQ(Get<CanvasGroup>("faded").Alpha(), shown) << written << " is snapped only within 0.01 of 0 or 1";
        EXPECT_EQ(alpha.Alpha(), shown);
    }

    Transform& beat = Named("beat").GetTransform();
    // The scale and the rotation are written on the propagator's own transform, as an animation
    // would do, and reach both members in the same frame. "right" is inactive and must follow all
    // the same.
    beat.SetLocalScale({0.8f, 0.8f, 1});
    beat.SetRotation(Math::FromEuler(0, 0, 30));
    Step();
    for (const std::string_view member : {"left", "right"}) {
        EXPECT_EQ(Named(member).GetTransform().LocalScale(), Vector3(0.8f, 0.8f, 1)) << member;
        EXPECT_NEAR(Math::ToEuler(Named(member).GetTransform().Rotation()).z, 30, 0.01f) << member;
    }
    // The member is changed from outside while the propagator stays as it is. If the value were
    // passed on in every frame, this scale of 2 would be back at 0.8.
    Named("left").GetTransform().SetLocalScale(Vector3(2));
    Step();
    EXPECT_EQ(Named("left").GetTransform().LocalScale(), Vector3(2)) << "an unchanged beat passes nothing on";

    // The position is counted in widths of the canvas, so -1 on a canvas 1080 wide is -1080.
    Get<NormalizedPositionController>("sliding").XPositionNormalized = -1;
    Step();
    EXPECT_FLOAT_EQ(Named("sliding").GetTransform().LocalPosition().x, -1080) << "a whole canvas width to the left";
    {
        // The error is expected from before the scene is made, so it is caught whether it comes at
        // the start or at the first write. "deep" has a panel as its parent and is left at 0.
        Testing::ExpectError error("NormalizedPositionController is expected to be placed on the child of a canvas!");
        Show(
            R"("panel": {"size": 100, "children": {"deep": {"size": 50, "components": {"NormalizedPositionController": {}}}}})");
        Get<NormalizedPositionController>("deep").XPositionNormalized = 1;
        Step();
        EXPECT_EQ(Named("deep").GetTransform().LocalPosition().x, 0) << "without a canvas above it, it stays";
    }
}

TEST_F(Controls, MeshEffectsReshapeAndColourTheirGraphic) {
    Show(R"("square": {"solid": "#ffffff", "size": [100, 50], "components": {"SquareRepeatImageEffect": {}}},
            "row": {"solid": "#ffffff", "size": 100, "components": {"RepeatQuadImageEffect": {"amount": 3, "offsetX": 10}}},
            "fade": {"solid": "#ffffff", "size": 100, "components": {"FlipEffect": {"flip": "Horizontal"},
                     "GradientImageEffect": {"effectGradient": ["#ff0000", "#0000ff"]}}})");
    // The graphic is 100 by 50 around its centre, so it begins at -50 and -25. The effect doubles
    // both sides, to the right and downwards: x still starts at -50, and y now starts at -75.
    EXPECT_EQ(Get<Image>("square").Mesh().Extent(), (Rect{-50, -75, 200, 100}));
    // Three copies of 100 with two gaps of 10 make 320. Each copy is one quad of two triangles, so
    // there are 3 times 6 = 18 indices.
    EXPECT_EQ(Get<Image>("row").Mesh().Extent(), (Rect{-50, -50, 320, 100}));
    EXPECT_EQ(Get<Image>("row").Mesh().indices.size(), 18u);
    // The order of the effects shows here. The flip takes the first vertex to the right side, and
    // the gradient then colours it by its new place, blue. With the gradient first it would have
    // kept the red of the left side.
    EXPECT_EQ(Get<Image>("fade").Mesh().vertices[0].color, Color32(0, 0, 255));
}

// Images with the same effect share one material, so what a modifier writes is seen by the other
// image as well. The material is therefore read through the image that has no modifier.
TEST_F(Controls, MaterialModifiersDriveTheMaterialThatTheirImageSharesAndOnlyOnChanges) {
    Show(R"("shiny": {"solid": "#ffffff", "size": 100, "effect": "ui_shine",
                      "components": {"UIShineMaterialModifier": {"progress": 0.4, "runInUpdate": true}}},
            "alsoShiny": {"solid": "#ffffff", "size": 100, "effect": "ui_shine"},
            "flash": {"solid": "#ffffff", "size": 100, "effect": "ui_flash", "components": {"UiOverrideColorModifier": {}}},
            "alsoFlash": {"solid": "#ffffff", "size": 100, "effect": "ui_flash"})");
    const PropertyId progress("_MaskProgress");
    const PropertyId multiplier("_Multiplier");
    const Shared<Material> shine = Get<Image>("alsoShiny").GetMaterial();
    const Shared<Material> flash = Get<Image>("alsoFlash").GetMaterial();
    EXPECT_EQ(Get<Image>("shiny").GetMaterial(), shine);
    EXPECT_EQ(Get<Image>("flash").GetMaterial(), flash);
    EXPECT_EQ(shine->GetFloat(progress), 0) << "nothing is written when it is made";
    Step();
    EXPECT_EQ(shine->GetFloat(progress), 0) << "nor while the progress stays";
    Get<UIShineMaterialModifier>("shiny").SetProgress(0.7f);
    EXPECT_EQ(shine->GetFloat(progress), 0.7f);
    // The frame's own watch still sees the progress as new, as it would one that an animation set.
    shine->SetFloat(progress, 0);
    Step();
    EXPECT_EQ(shine->GetFloat(progress), 0.7f);
    shine->SetFloat(progress, 0);
    Step();
    EXPECT_EQ(shine->GetFloat(progress), 0) << "and only once";

    // The override is a plain field, so nothing happens until the next frame compares it with the
    // last value. ResetOverride goes the same way and brings the multiplier back to 0.
    Get<UiOverrideColorModifier>("flash").OverrideIntensity = 0.85f;
    Step();
    EXPECT_EQ(flash->GetFloat(multiplier), 0.85f);
    Get<UiOverrideColorModifier>("flash").ResetOverride();
    Step();
    EXPECT_EQ(flash->GetFloat(multiplier), 0);

    // A flash left on by an image that went does not come with the next one.
    flash->SetFloat(multiplier, 0.5f);
    Show(
        R"("again": {"solid": "#ffffff", "size": 100, "effect": "ui_flash", "components": {"UiOverrideColorModifier": {}}})");
    EXPECT_EQ(flash->GetFloat(multiplier), 0);
    // The shine material is shared beyond this scene, so its progress is left at 0, as it was
    // found.
    shine->SetFloat(progress, 0);
}

// Tells apart two overloads of ApplyColors: the one that takes a gradient stores it and leaves the
// mesh alone, while the one that takes two colours has the mesh rebuilt.
TEST_F(Controls, AGradientsSettersWaitForTheNextRebuildButItsColoursRebuildAtOnce) {
    Show(R"("fade": {"solid": "#ffffff", "size": 100,
                     "components": {"GradientImageEffect": {"effectGradient": ["#ff0000", "#0000ff"]}}})");
    GradientImageEffect& effect = Get<GradientImageEffect>("fade");
    const Color32 left = Get<Image>("fade").Mesh().vertices[0].color;
    EXPECT_EQ(left, Color32(255, 0, 0));
    effect.SetOffset(0.5f);
    effect.ApplyColors(ColorGradient(Color::Green(), Color::Green()));
    Step();
    // Even a stepped frame does not bring out the green gradient or the offset, because neither
    // call marked the graphic for a rebuild.
    EXPECT_EQ(Get<Image>("fade").Mesh().vertices[0].color, left);
    effect.ApplyColors(Color::Black(), Color::White());
    Step();
    EXPECT_EQ(Get<Image>("fade").Mesh().vertices[0].color, Color32(0, 0, 0));
}

TEST_F(Controls, SchemasAreFoundInAnyCaseAndAColourWithoutAlphaHides) {
    // The asset has to be in the catalog before the scene is shown, because the provider names it
    // as its group.
    Catalog::AddInline("group", "asset", R"({"type": "UIColorSchemaGroup", "schemas": [{"id": "Blue"}],
                                             "defaultSchemas": [{"id": "plain"}]})");
    Show(R"("provider": {"components": {"UIColorSchemaProvider": {"schemas": {"groups": ["group"]}}}},
            "receiver": {"components": {"BackgroundLabelColorReceiver": {}},
                         "children": {"bg": {"solid": "#ffffff"}, "text": {"literal": "a"}}})");
    const auto& provider = Get<UIColorSchemaProvider>("provider");
    EXPECT_TRUE(provider.Get<UIColorSchema>("blue"));
    EXPECT_FALSE(provider.Get<UIColorSchema>("red"));
    // The default schemas come before the others, and the IDs keep the case in which they were
    // written, although a search ignores it.
    EXPECT_EQ(provider.GetAllSchemaIDs(), (std::vector<std::string>{"plain", "Blue"}));

    // The background colour of this data is not set, and a colour without alpha hides its element.
    // Setting the object inactive is how that is done, not drawing it transparent.
    BackgroundLabelColorData colors;
    colors.TextColor.TextColor = Color::Red();
    Get<ElementColorReceiver>("receiver").ApplyColorData(colors);
    EXPECT_FALSE(Named("bg").IsActiveSelf());
    EXPECT_EQ(Get<TextLabel>("text").GetColor(), Color::Red());

    // An index from outside the list, or an empty text, leaves the colour as it was.
    const std::vector<std::string> texts{"#00ff00", ""};
    // The list has two entries, so -1 and 2 lie outside it and 1 picks the empty text. Only 0
    // picks a colour. The text is made red again in each turn, so that the green of one case
    // cannot pass for the result of another.
    for (const auto& [index, expected] :
         {std::pair(-1, Color::Red()), {1, Color::Red()}, {2, Color::Red()}, {0, Color::Green()}}) {
        Get<TextLabel>("text").SetColor(Color::Red());
        ColorReceiver{.ColorIndex = index, .Graphics = {Named("text").GetComponent<Graphic>()}}.ApplyColor(texts);
        EXPECT_EQ(Get<TextLabel>("text").GetColor(), expected) << index;
    }
}

// A group without schemas cannot tell its type from its contents, so the asset names it in
// "schemaType". The second group names none and holds plain schemas.
TEST_F(Controls, AGroupKnowsItsSchemaTypeWhileEmptyAndIsFoundByItOrByItsOwnClass) {
    Catalog::AddInline("empty", "asset",
                       R"({"type": "UIColorSchemaGroup", "schemaType": "ModularBackgroundColorSchema"})");
    Catalog::AddInline("plain", "asset", R"({"type": "UIColorSchemaGroup", "schemas": [{"id": "only"}]})");
    Show(R"("provider": {"components": {"UIColorSchemaProvider": {"schemas": {"groups": ["empty", "plain"]}}}})");
    const UIColorSchemaCollection& collection = *Get<UIColorSchemaProvider>("provider").Schemas();
    const Shared<UIColorSchemaGroup> empty = collection.GetGroup<ModularBackgroundColorSchema>();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->GetSchemaType(), typeid(ModularBackgroundColorSchema));
    // Asking by the group's own class matches both groups, and the first in the provider's list
    // wins.
    EXPECT_EQ(collection.GetGroup<UIColorSchemaGroup>(), empty) << "the first group, by its own class";
    // The lookup by schema type passes over the empty group and gives the IDs of the second one,
    // whose schema is of the plain type.
    EXPECT_EQ(collection.GetGroupSchemas<UIColorSchema>(), std::vector<std::string>{"only"});
    {
        const Testing::ExpectError refused(
            "Trying to add a schema of the wrong type. Should be T instead of UIColorSchema");
        auto stray = MakeShared<UIColorSchema>();
        stray->ID = "stray";
        // A schema of the base type does not fit a group of the derived one. It is refused with an
        // error and must not be in the list afterwards.
        empty->AddSchema(stray, false);
    }
    EXPECT_TRUE(empty->GetAllSchemaIDs().empty());
    auto fitting = MakeShared<ModularBackgroundColorSchema>();
    fitting->ID = "Sunny";
    empty->AddSchema(fitting, true);
    // The schema that was added is found through the collection without building it anew, and in
    // another case than that of its ID.
    EXPECT_EQ(collection.Get<ModularBackgroundColorSchema>("sunny"), fitting);
}

// ApplyColor has one form for a list and one for an array, and they reach different things. The
// list colours the graphic alone, so the stripes of the effect stay white.
TEST_F(Controls, AColourReceiverColoursTheStripesOfAnArrayButNotOfAList) {
    Show(R"("stripes": {"solid": "#ffffff", "size": 100, "components": {"SquareRepeatImageEffect": {}}})");
    const ColorReceiver receiver{.Graphics = {Named("stripes").GetComponent<Graphic>()}};
    receiver.ApplyColor(std::vector<std::string>{"#ff0000"});
    EXPECT_EQ(Get<Image>("stripes").GetColor(), Color::Red());
    EXPECT_EQ(Get<SquareRepeatImageEffect>("stripes").GetColor(), Color::White());
    const std::string array[] = {"#00ff00"};
    // The span is written out so that the form for arrays is the one called. That form also passes
    // the colour on to the repeat effect on the same object.
    receiver.ApplyColor(std::span<const std::string>(array));
    EXPECT_EQ(Get<SquareRepeatImageEffect>("stripes").GetColor(), Color::Green());
}

}  // namespace

}  // namespace Brantel::Vovezur
