/*
 * Feeds invented touches, wheel turns and keys to canvases and checks what reacts to them. A test
 * lays out its scene as JSON through the fixture, drives it with Press, Move, Lift, Tap or
 * InputFeed, and then reads the outcome from a Recorder, a hit test, a ScrollView, a TextInput or
 * UiQueries. Points count from the bottom-left corner. What goes in through InputFeed needs a Step
 * before its effect is checked.
 */
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/input/click_handler.h"
#include "platform/canvas/input/pointers.h"
#include "platform/canvas/input/scroll_view.h"
#include "platform/canvas/input/text_input.h"
#include "platform/canvas/ui_queries.h"
#include "platform/render/camera.h"
#include "tests/platform/canvas/canvas_fixture.h"

namespace Brantel {
namespace {

/// Writes down what it hears and, like a button, hands drags on to the list around it.
class Recorder : public Component, public IHoverHandler, public IPressHandler, public ITapHandler, public IDragHandler {
public:
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerTap(const PointerEvent&) override { heard += "tap "; }
    void OnBeginDrag(const PointerEvent& event) override { Forward("begin ", &ScrollView::OnBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Forward("drag ", &ScrollView::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Forward("end ", &ScrollView::OnEndDrag, event); }

    // Empties the record as it hands it over, so an expectation covers just the events since the
    // last Take.
    std::string Take() { return std::exchange(heard, ""); }

private:
    void Forward(const char* word, void (ScrollView::*method)(const PointerEvent&), const PointerEvent& event) {
        heard += word;
        // Outside a list the lookup gives null and only the word is noted, as for the button in
        // EventsComeInOrder.
        if (const Ref<ScrollView> list = GetComponentInParent<ScrollView>()) (*list.*method)(event);
    }

    std::string heard;
};

class CanvasPointers : public Testing::CanvasFixture {
protected:
    static std::string HitAt(Vector2 point) {
        const Ref<SceneObject> hit = Pointers::HitTest(point).Target;
        return hit ? hit->Name() : "";
    }

    /// A 400 high list in the bottom-left corner, over 1400 of content whose first row is "row".
    ScrollView& ShowList() {
        // Spacing and padding are zero so that the rows add up exactly: 200 + 1000 + 200 = 1400,
        // of which the 400 high view hides 1000. A drag of 100 is therefore 0.1 of the scroll
        // position. The empty onTap is what makes "row" and "last" tappable; "rest" has none.
        Show(R"("list": {"extends": "kit/list", "anchor": "bottomLeft", "size": 400, "overrides": {"content": {
                  "column": {"spacing": 0, "padding": 0},
                  "children": {"row": {"height": 200, "onTap": []}, "rest": {"height": 1000}, "last": {"height": 200, "onTap": []}}}}})");
        return Get<ScrollView>("list");
    }
};

constexpr Vector2 kMiddle{540, 960};

TEST_F(CanvasPointers, EventsComeInOrder) {
    Show(R"("button": {"size": 200, "children": {"face": {"solid": "#ffffff", "size": 100}}})");
    const Ref<Recorder> button = Named("button").AddComponent<Recorder>();

    Tap(kMiddle);
    EXPECT_EQ(button->Take(), "enter down up tap exit ");
    EXPECT_TRUE(Pointers::IsOverUi(kFinger));

    Press(kMiddle);
    Move(kMiddle + Vector2(5, 0));
    // The face reaches 50 from the middle and the button 100, so 80 is off the child but still on
    // the button. The move of 5 before it is too short to begin a drag.
    Move(kMiddle + Vector2(80, 0));
    EXPECT_EQ(button->Take(), "enter down begin drag ") << "leaving the child is no exit";
    Move({0, 0});
    Lift({0, 0});
    // A press that became a drag ends with "up" and "end" but no "tap".
    EXPECT_EQ(button->Take(), "exit drag up end ");
    EXPECT_FALSE(Pointers::IsOverUi(kFinger));

    Press(kMiddle);
    InputFeed::CancelAll();
    Step();
    // A cancelled press still gets its "up", so a pressed look can be undone, but no "tap".
    EXPECT_EQ(button->Take(), "enter down exit up ");
}

TEST_F(CanvasPointers, HitsGoToTheFrontThatTakesThem) {
    Show(R"("back": {"solid": "#000000"},
            "clear": {"hits": true, "anchor": "bottomLeft", "size": 300},
            "words": {"literal": "no target", "anchor": "bottomLeft", "size": 300},
            "window": {"mask": 10, "anchor": "bottomLeft", "size": 100, "children": {"big": {"solid": "#ffffff", "size": 900}}},
            "group": {"alpha": 0, "size": 100, "children": {"faded": {"solid": "#ffffff"}}})");
    // The text "words" lies in front of "clear" here but takes no hits. "big" is far larger than
    // its window and is reachable only through it.
    EXPECT_EQ(HitAt({50, 50}), "big");
    // 95 is inside the 100 wide window but within 10 of its edge, where the mask lets no hit
    // through.
    EXPECT_EQ(HitAt({95, 50}), "clear");
    // An alpha of 0 does not stop hits; only SetTakesHits(false) on the group does.
    EXPECT_EQ(HitAt(kMiddle), "faded");
    Get<CanvasGroup>("group").SetTakesHits(false);
    EXPECT_EQ(HitAt(kMiddle), "back");
    // Index -1 puts the object last among its siblings, which is the front.
    Named("clear").SetSiblingIndex(-1);
    EXPECT_EQ(HitAt({50, 50}), "clear");
    Named("clear").GetTransform().SetLocalScale(Math::kZero);
    EXPECT_EQ(HitAt({50, 50}), "big");
}

// Each canvas would lose by the next weaker rule: the overlay has the lowest order, -5, and
// "third" has the highest, 100, but sits on the camera of lesser depth. Taking away the front
// canvas, or its camera, uncovers the next one.
TEST_F(CanvasPointers, CanvasesRankByOverlayThenCameraThenOrder) {
    const Ref<Camera> low = Spawn<Camera>();
    const Ref<Camera> high = Spawn<Camera>();
    high->SetDepth(1);
    const auto show = [&](const char* name, Ref<Camera> camera, int order) {
        const Ref<Canvas> canvas = Show(fmt::format(R"("{}": {{"hits": true}})", name));
        canvas->SetCamera(camera);
        canvas->SetSortingOrder(order);
        return canvas;
    };
    const Ref<Canvas> overlay = show("overlay", nullptr, -5);
    const Ref<Canvas> first = show("first", high, 2);
    show("second", high, 1);
    show("third", low, 100);

    EXPECT_EQ(HitAt(kMiddle), "overlay");
    overlay->SetEnabled(false);
    EXPECT_EQ(HitAt(kMiddle), "first");
    first->GetObject().Destroy();
    Step();
    EXPECT_EQ(HitAt(kMiddle), "second");
    high->SetEnabled(false);
    EXPECT_EQ(HitAt(kMiddle), "third");
}

TEST_F(CanvasPointers, AListScrollsCoastsAndSpringsBack) {
    ScrollView& list = ShowList();
    int taps = 0;
    Vector2 reported;
    Get<ClickHandler>("row").OnClick.Add(&list, [&] { ++taps; });
    list.ValueChanged.Add(&list, [&](Vector2 position) { reported = position; });
    // Position 1 is the top of the content and 0 its bottom.
    EXPECT_FLOAT_EQ(list.VerticalPosition(), 1);

    Press({200, 210});
    Move({200, 260});
    Move({200, 310});
    // The finger went up by 100 of the 1000 hidden, so 1 - 0.1 = 0.9.
    EXPECT_NEAR(reported.y, 0.9f, 1e-4f);
    Lift({200, 310});
    Step(5);
    EXPECT_LT(reported.y, 0.88f);
    // The row has moved up with the finger and is still under it at the release, so it is the drag
    // that rules out the tap.
    EXPECT_EQ(taps, 0);

    list.SetVerticalPosition(1);
    Step();
    EXPECT_NEAR(reported.y, 1, 1e-4f);
    Press({200, 390});
    Move({200, 90});
    // Pulling down by 300 at the top would give 1.3 if the content followed the finger fully. Past
    // its end the list gives way by only part of that.
    EXPECT_GT(reported.y, 1.02f);
    EXPECT_LT(reported.y, 1.16f);
    Lift({200, 90});
    Step(90);
    EXPECT_NEAR(reported.y, 1, 1e-4f);
    EXPECT_EQ(list.Velocity(), Vector2(0));

    Tap({200, 300});
    EXPECT_EQ(taps, 1);
}

TEST_F(CanvasPointers, AListTakesTheWheelAndForwardedDrags) {
    ScrollView& list = ShowList();
    InputFeed::MoveMouse({200, 200});
    InputFeed::TurnWheel({0, -2});
    Step(60);
    // Two notches move the content by 440, so 1 - 0.44 = 0.56. The 50 notches below would go far
    // past the end and must stop at 0.
    EXPECT_NEAR(list.VerticalPosition(), 0.56f, 1e-3f);
    InputFeed::TurnWheel({0, -50});
    Step(60);
    EXPECT_NEAR(list.VerticalPosition(), 0, 1e-3f);

    // The Recorder on the row takes the drag events itself, so the list moves only through what
    // Forward passes on.
    Named("last").AddComponent<Recorder>();
    Press({200, 150});
    Move({200, 50});
    EXPECT_NEAR(list.VerticalPosition(), 0.1f, 1e-3f);
    Named("last").Destroy();
    Step();
    Lift({200, 50});
    EXPECT_FALSE(list.IsDragging()) << "the drag must end though the row that forwarded it is gone";
}

// At scale zero the list has no extent on screen for ten frames, and its scroll position must come
// through that unchanged.
TEST_F(CanvasPointers, AListKeepsItsPlaceWhileItsPopupIsScaledToNothing) {
    ScrollView& list = ShowList();
    list.SetVerticalPosition(0.5f);
    list.GetTransform().SetLocalScale(Math::kZero);
    Step(10);
    list.GetTransform().SetLocalScale(Math::kOne);
    EXPECT_NEAR(list.VerticalPosition(), 0.5f, 1e-4f);
}

TEST_F(CanvasPointers, ADragAcrossAStripScrollsTheListAroundIt) {
    ScrollView& list = ShowList();
    const Ref<SceneObject> strip = SpawnJson(
        R"({"extends": "kit/strip", "overrides": {"content": {"children": {"wide": {"width": 1384}}}}})", Named("row"));
    Step();
    Press({300, 300});
    Move({200, 310});
    // The first drag goes 100 sideways and 10 up, so the strip takes it and the list stays put.
    // The second goes 10 sideways and 100 up, and the list takes it instead.
    EXPECT_NEAR(strip->GetComponent<ScrollView>()->HorizontalPosition(), 0.1f, 1e-3f);
    EXPECT_FLOAT_EQ(list.VerticalPosition(), 1);
    Lift({200, 310});
    Press({300, 250});
    Move({310, 350});
    EXPECT_NEAR(list.VerticalPosition(), 0.9f, 1e-3f);
}

TEST_F(CanvasPointers, ATextFieldEditsWithinItsLimit) {
    Show(R"("field": {"extends": "kit/text_input", "TextInput.characterLimit": 6, "literal": "Name"})");
    TextInput& field = Get<TextInput>("field");
    std::vector<std::string> changes;
    field.Changed.Add(&field, [&](const std::string& text) { changes.push_back(text); });
    EXPECT_THAT(UiQueries::VisibleTexts(), testing::ElementsAre("Name"));

    Tap(kMiddle);
    ASSERT_TRUE(Input::IsTextInputActive());
    InputFeed::TypeText("aé\n");
    InputFeed::PressKey(Key::Left);
    InputFeed::TypeText("<br>more");
    InputFeed::PressKey(Key::End);
    InputFeed::PressKey(Key::Backspace);
    Step(3);
    // The limit counts characters, not bytes: "a<br>é" is exactly 6 though é takes two bytes, so
    // "more" is dropped. The line break is left out too, and the caret keys change no text and
    // report nothing.
    EXPECT_THAT(changes, testing::ElementsAre("aé", "a<br>é", "a<br>"));
    // The label shows the typed "<br>" as it is and does not break the line there.
    EXPECT_THAT(UiQueries::VisibleTexts(), testing::ElementsAre("a<br>"));

    field.SetHidesOnPressElsewhere(false);
    Tap({10, 10});
    EXPECT_TRUE(field.IsFocused());
    field.SetHidesOnPressElsewhere(true);
    Tap({10, 10});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(Input::IsTextInputActive());
}

TEST_F(CanvasPointers, QueriesTellWhatAFingerCanReach) {
    ScrollView& list = ShowList();
    EXPECT_THAT(UiQueries::Tappable(), testing::ElementsAre(&Named("row")));
    EXPECT_FALSE(UiQueries::TapPoint(Named("last")));
    list.SetVerticalPosition(0.1f);
    // At 0.1 the view ends 100 above the bottom of the content, so only the upper half of the 200
    // high row shows, from 0 to 100. The tap point is the middle of that visible part, not of the
    // whole row.
    EXPECT_LT(glm::distance(*UiQueries::TapPoint(Named("last")), Vector2(200, 50)), 0.1f);

    const Ref<SceneObject> cover = SpawnJson(R"({"solid": "#00000080"})", Named("list").Parent());
    // The cover is half transparent and has no tap handler, yet it still keeps the finger from
    // everything below.
    EXPECT_EQ(UiQueries::CoveredBy(Named("last")), cover);
    EXPECT_THAT(UiQueries::Tappable(), testing::IsEmpty());
}

}  // namespace
}  // namespace Brantel
