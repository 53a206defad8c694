/*
 * Checks how buttons and toggles take clicks and what they look like afterwards. Each test builds
 * its widgets from JSON, sends presses, moves and releases through the fixture, and reads click
 * counters, sprites, colours and scales. Looks are animated, so a test steps some frames before it
 * reads a settled face, and leaves that out where the moment in between is the point. Several
 * tests change a button's state while it is hidden or still animating, when state and look can
 * part ways.
 */
#include <optional>

#include "core/events/event_provider.h"
#include "platform/assets/asset_loader.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/input/scroll_view.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "tests/support/expect_log.h"
#include "tests/ui/widgets/widget_fixture.h"
#include "ui/widgets/animation/button_transition_handlers.h"
#include "ui/widgets/buttons/brantel_button.h"
#include "ui/widgets/buttons/hit_box.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/buttons/simple_toggle_button.h"
#include "ui/widgets/buttons/toggle_button.h"

namespace Brantel::Vovezur {
namespace {

using Buttons = WidgetFixture;

TEST_F(Buttons, AllShareOneGateThatADisabledButtonAlsoCloses) {
    Show(R"j("a": {"extends": "kit/button", "at": [0, 300], "onClick": "mark:SceneObject.SetActive(false)"},
            "b": {"extends": "kit/animated_button"}, "mark": {})j");
    // The counter is read through a pointer and goes on counting, so the values compared below are
    // totals since this line.
    const auto a = Count(Get<SimpleButton>("a").OnClick);
    const auto b = Count(Get<BrantelButton>("b").OnClick);
    Object listener;
    int sounds = 0;
    EventProvider::Audio_GuiTab.AddListener(&listener, [&] { ++sounds; });

    Click("a");
    // Follows the click on "a" at once, while the gate that it closed is still shut, so "b" does
    // not count it.
    Tap(CenterOf("b"));
    EXPECT_EQ(std::pair(*a, *b), std::pair(1, 0));
    EXPECT_FALSE(Named("mark").IsActiveSelf());

    Get<SimpleButton>("a").SetIsDisabled(true);
    // The disabled button adds no click of its own, yet it closes the gate again, so the tap on
    // "b" is lost once more and the totals stay at 1 and 0.
    Click("a");
    Tap(CenterOf("b"));
    EXPECT_EQ(std::pair(*a, *b), std::pair(1, 0));

    Click("b");
    EXPECT_EQ(*b, 1);
    // One sound for the first click on "a" and one for the last on "b"; neither the disabled click
    // nor the two lost taps made any.
    EXPECT_EQ(sounds, 2);
}

TEST_F(Buttons, InAListAShortDragClicksAndALongOneScrolls) {
    Show(R"("list": {"extends": "kit/list", "overrides": {"content": {"children": {
                "button": {"extends": "kit/button", "height": 1200}, "rest": {"height": 3000}}}}})");
    const auto clicks = Count(Get<SimpleButton>("button").OnClick);
    // The expected values are running totals. The drag of 30 brings the count to 1, and the drag
    // of 200 must leave it there, because it scrolls.
    for (const auto& [travel, expected] : {std::pair(30.0f, 1), std::pair(200.0f, 1)}) {
        // Gives whatever the previous drag left moving time to settle before the button's centre
        // is read again.
        Step(120);
        const Vector2 start = CenterOf("button");
        Press(start);
        Move(start + Vector2(0, 12));
        Move(start + Vector2(0, travel));
        Lift(start + Vector2(0, travel));
        EXPECT_EQ(*clicks, expected) << travel;
    }
    // Shows that the long drag did move the list, and was not merely lost as a click.
    EXPECT_LT(Get<ScrollView>("list").VerticalPosition(), 0.95f);
}

TEST_F(Buttons, LeavingBeforeTheReleaseIsNoClick) {
    Show(R"("button": {"extends": "kit/button"})");
    const auto clicks = Count(Get<SimpleButton>("button").OnClick);
    Step(20);
    Press(CenterOf("button"));
    Step(5);
    // While it is held, the face is shrunk to 0.94. The checks at the end make sure that this is
    // undone although no click came of it.
    EXPECT_FLOAT_EQ(Named("face").GetTransform().LocalScale().x, 0.94f);
    Move({10, 10});
    Lift({10, 10});
    Step(20);
    EXPECT_EQ(*clicks, 0);
    EXPECT_FLOAT_EQ(Named("face").GetTransform().LocalScale().x, 1);
    EXPECT_EQ(Get<Image>("face").GetColor(), Color::White());
}

TEST_F(Buttons, TheDisabledLookSurvivesItsOwnClickAndBeingHidden) {
    Show(R"("button": {"extends": "kit/button_blue"})");
    SimpleButton& button = Get<SimpleButton>("button");
    // Steps first so that running animations can end. The white colour and full scale show that
    // nothing of the pressed look is left on top of the sprite.
    const auto expectFace = [&](const char* sprite) {
        Step(20);
        EXPECT_EQ(Get<Image>("face").GetSprite(), Assets::Load<Sprite>(sprite)) << sprite;
        EXPECT_EQ(Get<Image>("face").GetColor(), Color::White());
        EXPECT_FLOAT_EQ(Named("face").GetTransform().LocalScale().x, 1);
    };
    // Disables the button from inside its own click, so the change arrives while the press is
    // still being handled.
    button.OnClick.Add([&] { button.SetIsDisabled(true); });
    Click("button");
    expectFace("ui_button_grey");

    // The button is disabled when the loop begins, so each round really changes the state while it
    // is hidden, and the face must have caught up after it is shown again.
    for (const bool disabled : {false, true}) {
        Named("button").SetActive(false);
        button.SetIsDisabled(disabled);
        Named("button").SetActive(true);
        expectFace(disabled ? "ui_button_grey" : "ui_button_blue");
    }
}

// Disabled while its release plays, the button finishes the release and rests idle; it greys at its next update.
TEST_F(Buttons, DisablingDuringTheReleaseOfAClickWaitsForTheNextUpdate) {
    Show(R"j("button": {"extends": "kit/button_blue"})j");
    SimpleButton& button = Get<SimpleButton>("button");
    const auto face = [&] { return Get<Image>("face").GetSprite(); };
    Click("button");
    EXPECT_LT(Named("face").GetTransform().LocalScale().x, 1) << "the release is still playing";
    button.SetIsDisabled(true);
    Step(20);
    EXPECT_EQ(face(), Assets::Load<Sprite>("ui_button_blue"));
    EXPECT_FLOAT_EQ(Named("face").GetTransform().LocalScale().x, 1);

    // The state is already true, but the call asks for the update that was put off. Without it the
    // face was still blue after 20 steps.
    button.SetIsDisabled(true);
    Step(20);
    EXPECT_EQ(face(), Assets::Load<Sprite>("ui_button_grey"));
}

// The toggle's animator starts on, whatever the toggle says; its first update, as it is shown, turns an off one off.
TEST_F(Buttons, ASimpleToggleShowsItsStateFromItsFirstUpdate) {
    Show(R"j("toggle": {"size": 200, "components": {
                "SimpleToggleButton": {"simpleAnimator": ".", "fillImage": "fill"},
                "SimpleToggleButtonAnimator": {"transitionHandler": ".:ButtonColorTransitionHandler"},
                "AnimationTargets": {"defaultPanel": "face", "allImages": ["face"]},
                "ButtonColorTransitionHandler": {}},
              "children": {"face": {"solid": "#ffffff"}, "fill": {"solid": "#ffffff"}}})j");
    SimpleToggleButton& toggle = Get<SimpleToggleButton>("toggle");
    const auto face = [&] { return Get<Image>("face").GetColor(); };
    Step(20);
    EXPECT_EQ(face(), SimpleButtonAnimationParameters::ToggleOffColor);

    Click("toggle");
    Step(20);
    EXPECT_TRUE(toggle.ToggleState());
    EXPECT_EQ(face(), SimpleButtonAnimationParameters::ToggleOnColor);

    // A silent change has to reach the animator as well, not just the stored state.
    toggle.SilentToggle(false);
    Step(20);
    EXPECT_EQ(face(), SimpleButtonAnimationParameters::ToggleOffColor);
}

// A screen that refreshes its buttons while hidden may enable one more than once; the button still comes back
// with its enabled face.
TEST_F(Buttons, AButtonEnabledTwiceWhileHiddenComesBackEnabled) {
    Show(R"("button": {"extends": "kit/button_blue"})");
    SimpleButton& button = Get<SimpleButton>("button");
    button.SetIsDisabled(true);
    Step(20);
    ASSERT_EQ(Get<Image>("face").GetSprite(), Assets::Load<Sprite>("ui_button_grey"));
    Named("button").SetActive(false);
    button.SetIsDisabled(false);
    // The state is already right at this second call, which must not drop the change of looks
    // still due from the first.
    button.SetIsDisabled(false);
    Named("button").SetActive(true);
    Step(20);
    EXPECT_EQ(Get<Image>("face").GetSprite(), Assets::Load<Sprite>("ui_button_blue"));
}

TEST_F(Buttons, AnAnimatedButtonGreysWhileDisabled) {
    Show(R"("button": {"extends": "kit/animated_round_button"})");
    // Disabling comes first, so the second round shows that the grey face goes away again.
    for (const bool disabled : {true, false}) {
        Get<BrantelButton>("button").SetIsDisabled(disabled);
        Step(3);
        EXPECT_EQ(Named("greyFace").IsActiveSelf(), disabled);
    }
}

TEST_F(Buttons, ATabsLabelFollowsTheFunctionItIsGiven) {
    Show(R"("tab": {"extends": "kit/tab", "text": "ui.common.ok"})");
    int calls = 0;
    Get<ToggleButton>("tab").SetLabel([&] { return "Tab " + std::to_string(++calls); });
    Step(1);
    // The text carries the number of calls, so "Tab 1" shows that the function was asked once for
    // this label.
    EXPECT_EQ(Get<TextLabel>("label").Text(), "Tab 1");
}

// A toggle drives its controller when it is initialised only if its looks were asked for before; a controller without
// the toggle's state is reported once for that, and then at each update that is asked for.
TEST_F(Buttons, AToggleDrivesItsControllerAtInitialisationOnlyWhenAskedBefore) {
    for (const bool askedBefore : {false, true}) {
        // The toggle lies under an inactive parent, so the test itself decides when it is
        // initialised and what comes before that.
        Show(R"("hidden": {"active": false, "children": {"toggle": {
                "components": {"ToggleButton": {"animator": "."}, "Animator": {"controller": "ui_button_animator"}}}}})");
        ToggleButton& toggle = Get<ToggleButton>("toggle");
        const Testing::ExpectError missing("ToggleButton failed to find the ToggleState parameter");
        std::optional<Testing::ExpectError> unmatched;
        if (askedBefore) {
            // Expected only in the round with a request, so it is created only there; in the other
            // round nothing should try to drive the controller.
            unmatched.emplace("ToggleButton failed to match string to parameters");
            toggle.SilentToggle(true);  // Its looks wait for the initialisation.
        }
        toggle.Initialize(nullptr, false);
        toggle.Initialize(nullptr, true);  // The request was used up, and nothing asks again.
        if (unmatched) EXPECT_EQ(unmatched->Count(), 1);
        // One report for each of the two Initialize calls, whether or not the looks were asked for
        // before.
        EXPECT_EQ(missing.Count(), 2) << askedBefore;
        EXPECT_EQ(toggle.ToggleState(), askedBefore);
    }
}

// An area with no look of its own, such as the outside of a popup, clicks its button and covers what lies under it.
TEST_F(Buttons, AHitBoxClicksItsButtonAndDrawsNothing) {
    // The area is written after the button and is larger, 600 against 400, so it lies over the
    // whole of it and a click at its centre would otherwise reach the button.
    Show(R"("under": {"extends": "kit/button", "size": 400},
            "area": {"size": 600, "components": {"HitBox": {}, "SimpleButton": {}}})");
    const auto area = Count(Get<SimpleButton>("area").OnClick);
    const auto under = Count(Get<SimpleButton>("under").OnClick);
    Click("area");
    EXPECT_EQ(std::pair(*area, *under), std::pair(1, 0));
    HitBox& box = Get<HitBox>("area");
    EXPECT_TRUE(box.Mesh().vertices.empty());
    // Forces the mesh to be built again, since it could also be empty for not having been built
    // yet.
    box.MarkMeshDirty();
    EXPECT_TRUE(box.Mesh().vertices.empty()) << "a rebuild leaves it empty";
}

}  // namespace

}  // namespace Brantel::Vovezur
