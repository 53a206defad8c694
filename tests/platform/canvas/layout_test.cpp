/*
 * Checks where canvas layout puts things, by building small canvases from text descriptions and
 * comparing the resulting screen rectangles. Rectangles read as left, bottom, width and height,
 * with y growing upwards, on a screen that starts at 1080 by 1920. Many tests then change a size,
 * a text or the window and call Step, so that the new layout has been worked out before they look
 * again.
 */
#include "platform/canvas/layout/layout.h"

#include "platform/canvas/layout/grid_layout.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/camera.h"
#include "tests/platform/canvas/canvas_fixture.h"

namespace Brantel {
namespace {

using CanvasLayout = Testing::CanvasFixture;

// The four margins run left, bottom, right, top: 1080 - 10 - 30 gives a width of 1040, and 1920 -
// 20 - 40 a height of 1860. An offset counts from the anchor, so "centred" starts at 540 - 50 * 2
// + 5 = 445. A node without any shorthand fills its parent, which is why "inner" covers the
// screen.
TEST_F(CanvasLayout, ShorthandsPlaceRectangles) {
    Show(R"("fill":    {"margin": [10, 20, 30, 40]},
            "centred": {"size": [200, 100], "at": [5, -5]},
            "bar":     {"anchor": "top", "height": 100, "margin": 20},
            "corner":  {"anchor": "bottomRight", "size": 80, "margin": 10, "pivot": 0.5},
            "half":    {"region": [0.5, 0, 1, 0.25]},
            "bare":    {"children": {"inner": {"components": {"HitArea": {}}}}})");
    ExpectOnScreen("fill", {10, 20, 1040, 1860});
    ExpectOnScreen("centred", {445, 905, 200, 100});
    ExpectOnScreen("bar", {20, 1800, 1040, 100});
    ExpectOnScreen("corner", {990, 10, 80, 80});
    ExpectOnScreen("half", {540, 0, 540, 480});
    ExpectOnScreen("inner", {0, 0, 1080, 1920});
}

TEST_F(CanvasLayout, AnchoredAndLocalPositionStayInStep) {
    Show(R"("a": {"size": 400, "children": {"box": {"anchor": "topLeft", "size": 100}}},
            "b": {"anchor": "bottomLeft", "size": 200})");
    RectTransform& box = Get<RectTransform>("box");
    // The local position counts from the middle of "a", the anchored one from its top left corner
    // at (-200, 200), so local zero becomes (200, -200).
    EXPECT_EQ(box.LocalPosition(), Vector3(-200, 200, 0));
    box.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(box.AnchoredPosition(), Vector2(200, -200));

    box.SetParent(Named("b"), Keep::WorldPose);
    ExpectOnScreen("box", {540, 860, 100, 100});
    box.SetAnchoredPosition({10, -10});
    // Keeping the local pose keeps the anchored offset: the left edge of "a" is at 340 and its top
    // at 1160, giving 340 + 10 and 1160 - 10 - 100.
    box.SetParent(Named("a"), Keep::LocalPose);
    ExpectOnScreen("box", {350, 1050, 100, 100});
    box.Mirror(kAxisX, false);
    ExpectOnScreen("box", {630, 1050, 100, 100});
}

TEST_F(CanvasLayout, TheCanvasFitsAnyWindowAndTellsOfResizes) {
    const Ref<Canvas> canvas = Show(R"("bar": {"anchor": "top", "height": 100})");
    int resizes = 0;
    Get<RectTransform>("bar").Resized.Add(canvas.Get(), [&] { ++resizes; });

    Graphics::SetScreenSize({540, 1200});
    Step();
    // The smaller of the two window ratios sets the scale. Here 540 / 1080 = 0.5 wins over 1200 /
    // 1920 = 0.625, so the canvas is 1200 / 0.5 = 2400 high.
    EXPECT_EQ(canvas->GetRectTransform().Size(), Vector2(1080, 2400));
    ExpectOnScreen("bar", {0, 1150, 540, 50});
    // The bar's width is still 1080, and merely moving does not count as a resize.
    EXPECT_EQ(resizes, 0);

    Graphics::SetScreenSize({1280, 480});
    Step();
    EXPECT_EQ(canvas->GetRectTransform().Size(), Vector2(5120, 1920));
    EXPECT_EQ(resizes, 1);
}

TEST_F(CanvasLayout, ACanvasSitsBeforeItsCameraWhereverItsParentIs) {
    const Ref<Canvas> canvas = Show(R"("box": {"anchor": "bottomLeft", "size": 100, "at": [30, 60]})");
    const Ref<SceneObject> slice = SceneObject::Create("slice");
    slice->GetTransform().SetPosition({0, 0, 45000});
    canvas->GetObject().SetParent(slice, Keep::LocalPose);
    const Ref<Camera> camera = Spawn<Camera>();
    camera->GetTransform().SetPosition({0, -50, 0});
    for (const bool orthographic : {true, false}) {
        camera->SetOrthographic(orthographic);
        canvas->SetCamera(camera);
        ExpectOnScreen("box", {30, 60, 100, 100});
        EXPECT_TRUE(Get<RectTransform>("box").ContainsScreenPoint({35, 155}, camera.Get()));

        // Once settled, a canvas must not write its transform again each frame, or its world
        // version would keep rising.
        const auto settled = canvas->GetTransform().WorldVersion();
        Step(2);
        EXPECT_EQ(canvas->GetTransform().WorldVersion(), settled);
    }
}

TEST_F(CanvasLayout, ARowSharesOutItsRoom) {
    Show(R"("row": {"anchor": "bottomLeft", "size": [640, 120], "row": {"spacing": 10, "padding": 10}, "children": {
              "fixed": {"size": [100, 40]}, "one": {"grow": 1}, "hidden": {"size": 50, "active": false},
              "badge": {"size": 20, "floating": true}, "four": {"grow": 4, "height": 60}}})");
    // Hidden and floating children take no room. Of 640, padding takes 20, two gaps 20 and "fixed"
    // 100; the remaining 500 is split 1 to 4.
    ExpectOnScreen("fixed", {10, 40, 100, 40});
    ExpectOnScreen("one", {120, 10, 100, 100});
    ExpectOnScreen("four", {230, 30, 400, 60});
    ExpectOnScreen("badge", {310, 50, 20, 20});

    // An index of -1 moves the child to the end of the row.
    Named("fixed").SetSiblingIndex(-1);
    Get<RectTransform>("fixed").SetSize({200, 40});
    Step();
    ExpectOnScreen("one", {10, 10, 80, 100});
    ExpectOnScreen("fixed", {430, 40, 200, 40});
}

TEST_F(CanvasLayout, ChildrenShrinkTowardsTheirMinimumWhenRoomIsShort) {
    Show(R"("row": {"anchor": "bottomLeft", "size": [300, 50], "row": 0, "children": {
              "a": {"components": {"LayoutElement": {"minWidth": 100, "preferredWidth": 200}}},
              "b": {"components": {"LayoutElement": {"preferredWidth": 300, "flexibleWidth": 1}}}}})");
    // Preferred widths add up to 500 and minimums to 100, so a room of 300 lies halfway between:
    // "a" gets 150, midway from 100 to 200, and "b" half of 300.
    ExpectOnScreen("a", {0, 0, 150, 50});
    ExpectOnScreen("b", {150, 0, 150, 50});
    Get<RectTransform>("row").SetSize(kAxisX, 700);
    Step();
    ExpectOnScreen("b", {200, 0, 500, 50});
}

TEST_F(CanvasLayout, NestedGroupsFitWrappedTextAtOnceEvenWhileInactive) {
    Show(
        R"("card": {"anchor": "topLeft", "width": 300, "fit": "height", "column": {"spacing": 10, "padding": 5}, "children": {
              "inner": {"column": 0, "children": {"words": {"literal": "one", "fontSize": 50}}}, "foot": {"height": 30}}})");
    // One line at size 50 is 60 high, so the card needs 5 + 60 + 10 + 30 + 5 = 110. Three lines
    // make that 230.
    ExpectOnScreen("card", {0, 1810, 300, 110});

    Get<TextLabel>("words").SetText("wrapped wrapped wrapped");
    Step();
    ExpectOnScreen("card", {0, 1690, 300, 230});
    ExpectOnScreen("foot", {5, 1695, 290, 30});

    Named("card").SetActive(false);
    Named("foot").Destroy();
    // No Step runs here: the rebuild itself must measure the inactive card. Without "foot" its gap
    // goes too, leaving 5 + 180 + 5.
    Layout::RebuildNow(Get<RectTransform>("card"));
    EXPECT_NEAR(Get<RectTransform>("card").Height(), 190, 0.01f);
}

TEST_F(CanvasLayout, AWrappedTextThatShrinksForALongWordIsFittedAtTheSizeItIsSetAt) {
    Show(R"("card": {"anchor": "topLeft", "width": 300, "fit": "height", "column": 0, "children": {
              "words": {"literal": "Unbreakable", "fontSize": 80}}})");
    TextLabel& label = Get<TextLabel>("words");
    ASSERT_LT(label.FontSize(), 70);
    EXPECT_EQ(label.LineCount(), 1);
    // The height follows the shrunken font size, not the 80 asked for.
    EXPECT_NEAR(Get<RectTransform>("card").Height(), label.FontSize() * 1.2f, 1);

    // Where it can break, it keeps its size and takes more lines.
    label.SetText("Two words");
    Step();
    EXPECT_EQ(label.FontSize(), 80);
    EXPECT_NEAR(Get<RectTransform>("card").Height(), 2 * 80 * 1.2f, 1);
}

TEST_F(CanvasLayout, GridsFillRowByRow) {
    Show(R"("grid": {"anchor": "topLeft", "width": 340, "fit": "height", "grid": {"cell": [100, 50], "spacing": 10},
                     "children": {"a": {"size": 1}, "b": {"size": 1}, "c": {"size": 1}, "d": {"size": 1}}})");
    // Three cells and two gaps take 320 of 340; a fourth column would need 430. The spare 20 is
    // halved, so columns start at 10.
    EXPECT_EQ(Get<GridLayout>("grid").ColumnCount(), 3);
    ExpectOnScreen("grid", {0, 1810, 340, 110});
    ExpectOnScreen("c", {230, 1870, 100, 50});
    ExpectOnScreen("d", {10, 1810, 100, 50});
    Get<GridLayout>("grid").SetFixedColumns(2);
    Step();
    // Two columns take 210, so they start at 65 and the second at 175.
    ExpectOnScreen("d", {175, 1810, 100, 50});
}

TEST_F(CanvasLayout, AspectFittersFollowTheirParent) {
    Show(R"("frame": {"anchor": "bottomLeft", "size": [400, 100], "children": {
              "inside": {"size": 1, "components": {"AspectFitter": {"ratio": 2}}},
              "cover": {"components": {"AspectFitter": {"ratio": 2, "mode": "coverParent"}}}}})");
    // Fitting inside, the height of 100 limits the width to 200; covering, the width of 400 forces
    // a height of 200, which overhangs by 50 above and below.
    ExpectOnScreen("inside", {100, 0, 200, 100});
    ExpectOnScreen("cover", {0, -50, 400, 200});
    Get<RectTransform>("frame").SetSize({100, 100});
    Step();
    ExpectOnScreen("inside", {0, 25, 100, 50});
}

}  // namespace
}  // namespace Brantel
