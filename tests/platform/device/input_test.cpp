/*
 * Feeds made-up fingers, keys and text into the device side of input and checks what a game would
 * read from it frame by frame. Calls on InputFeed queue up; BeginFrame then makes the next part
 * visible through Input, so a test queues first and plays the frames out afterwards. The feed is
 * static and shared between tests, so the fixture resets it after each one.
 */
#include "platform/device/input.h"

namespace Brantel {
namespace {

using testing::ElementsAre;

class InputTest : public testing::Test {
protected:
    void TearDown() override { InputFeed::Reset(); }

    /// The first touch of each frame, until there is none.
    static std::vector<std::string> PlayOut() {
        // The phase's number is the index here, so the order must match that of the enumeration.
        constexpr const char* kPhases[] = {"began", "moved", "still", "ended", "canceled"};
        std::vector<std::string> frames;
        // The limit of 20 frames turns a touch that never goes away into a wrong list instead of a
        // hang.
        for (InputFeed::BeginFrame(); !Input::Touches().empty() && frames.size() < 20; InputFeed::BeginFrame()) {
            const Touch& touch = Input::Touches().front();
            frames.push_back(
                fmt::format("{} {},{}", kPhases[static_cast<int>(touch.phase)], touch.position.x, touch.position.y));
        }
        return frames;
    }

    static void Hit(Key key) {
        InputFeed::PressKey(key);
        InputFeed::ReleaseKey(key);
    }
};

TEST_F(InputTest, TapsWithinOneFrameAreSpreadSoThatNoneIsLost) {
    for (const float x : {1.0f, 2.0f}) {
        InputFeed::PressFinger(0, {x, 0});
        InputFeed::MoveFinger(0, {x, 1});
        InputFeed::LiftFinger(0, {x, 2});
    }
    // The move to y 1 gets no frame of its own, as the lift already brings a later position.
    EXPECT_THAT(PlayOut(), ElementsAre("began 1,0", "ended 1,2", "began 2,0", "ended 2,2"));
}

TEST_F(InputTest, KeysMakeGesturesButRepeatsDoNot) {
    InputFeed::PressKey(Key::A);
    InputFeed::PressKey(Key::A);
    Hit(Key::Up);
    // A swipe is 192 long from 270,480: left ends at 270 - 192 = 78, up at 480 + 192 = 672. The
    // second press of A comes without a release and adds nothing.
    EXPECT_THAT(PlayOut(), ElementsAre("began 270,480", "ended 78,480", "began 270,480", "ended 270,672"));
    Hit(Key::Space);
    EXPECT_THAT(PlayOut(), ElementsAre("began 270,480", "ended 270,480", "began 270,480", "ended 270,480"));
}

TEST_F(InputTest, ATextFieldGetsKeysAndTextInOrderAndNoGestures) {
    Input::SetTextInputActive(true);
    Hit(Key::W);
    InputFeed::TypeText("w");
    Hit(Key::Backspace);
    InputFeed::BeginFrame();

    EXPECT_TRUE(Input::Touches().empty());
    // Press of W, text, press of Backspace: the releases are not counted.
    ASSERT_EQ(Input::Keystrokes().size(), 3u);
    EXPECT_EQ(Input::Keystrokes()[1].text, "w");
    EXPECT_EQ(Input::Keystrokes()[2].key, Key::Backspace);
}

TEST_F(InputTest, CancellingLeavesNothingHeld) {
    InputFeed::PressKey(Key::LeftControl);
    InputFeed::PressFinger(1, {5, 5});
    InputFeed::CancelAll();
    EXPECT_THAT(PlayOut(), ElementsAre("began 5,5", "canceled 5,5"));
    EXPECT_FALSE(Input::IsKeyHeld(Key::LeftControl));
}

}  // namespace
}  // namespace Brantel
