/*
 * Base for canvas tests: it spawns a canvas from JSON, finds its parts by name and drives it frame
 * by frame with one finger. Show must come before Named, Get or ExpectOnScreen, which look under
 * the root it stores. Changes made afterwards take a Step to be laid out.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/canvas.h"
#include "platform/device/input.h"
#include "platform/render/graphics.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {

/// A screen of the reference size, so that a canvas unit is a pixel.
class CanvasFixture : public SceneFixture {
protected:
    CanvasFixture() { Graphics::SetScreenSize({1080, 1920}); }
    ~CanvasFixture() override {
        InputFeed::Reset();
        Graphics::SetScreenSize(_previousSize);
    }

    /// A laid-out overlay with these children.
    Ref<Canvas> Show(std::string_view children) {
        // The children are the inside of a JSON object, name and value pairs without the outer
        // braces. Doubled braces are literal ones to fmt.
        _root = SpawnJson(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": {{ {} }}}})", children));
        Step();
        return _root->GetComponent<Canvas>();
    }

    // Dereferences the result, so the name must exist under the latest root.
    SceneObject& Named(std::string_view name) const { return *_root->FindDescendant(name); }
    template <class T>
    T& Get(std::string_view name) const {
        return *Named(name).GetComponent<T>();
    }

    void ExpectOnScreen(std::string_view name, Rect expected) const {
        const Rect actual = Get<RectTransform>(name).ScreenRect(_root->GetComponent<Canvas>()->EventCamera());
        const Vector2 error = glm::abs(actual.Min() - expected.Min()) + glm::abs(actual.Size() - expected.Size());
        EXPECT_LT(error.x + error.y, 0.1f)
            << fmt::format("{} is at {}, {}, {} x {}", name, actual.x, actual.y, actual.width, actual.height);
    }

    // Input begins its frame before the scene runs, once per frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            InputFeed::BeginFrame();
            RunFrames();
        }
    }
    // Feeds the event, then runs one frame, as Move and Lift do, so a Tap spans two frames.
    void Press(Vector2 point) {
        InputFeed::PressFinger(kFinger, point);
        Step();
    }
    void Move(Vector2 point) {
        InputFeed::MoveFinger(kFinger, point);
        Step();
    }
    void Lift(Vector2 point) {
        InputFeed::LiftFinger(kFinger, point);
        Step();
    }
    void Tap(Vector2 point) {
        Press(point);
        Lift(point);
    }

    static constexpr int kFinger = 1;

private:
    // Initialised before the constructor body changes the screen, so it holds the size to restore.
    glm::ivec2 _previousSize = Graphics::ScreenSize();
    Ref<SceneObject> _root;
};

}  // namespace Brantel::Testing
