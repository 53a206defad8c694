#include "platform/canvas/graphics/image.h"
#include "platform/scene/frame_time.h"
#include "tests/platform/canvas/canvas_fixture.h"
#include "ui/navigation/transitions/native_black_screen.h"

namespace Brantel::Vovezur {
namespace {

class BlackScreen : public Testing::CanvasFixture {
protected:
    BlackScreen() {
        Show(R"("BlackScreen": {"components": {"NativeBlackScreen": {"transitionMaterial": "cover_black"}},
                "children": {"cutOff": {"solid": "#000000", "effect": "cover_black"}, "fader": {"solid": "#000000"}}})");
    }
    ~BlackScreen() override { FrameTime::SetScale(1); }
};

// The view transitions use it as a pair: a wipe to black from 1.2, then a fade of the fader back to nothing, both in
// unscaled time, so that they also run while the game is paused.
TEST_F(BlackScreen, WipesFromBeyondFullThenFadesAlsoWhileTheGameIsPaused) {
    NativeBlackScreen& screen = *NativeBlackScreen::Instance();
    EXPECT_FALSE(screen.GetObject().IsActiveSelf());
    FrameTime::SetScale(0);
    std::vector<std::string> told;
    screen.Show(0.5f, 0.25f, {&screen, [&] { told.push_back("black"); }});
    EXPECT_TRUE(screen.GetObject().IsActiveSelf());
    EXPECT_TRUE(Named("cutOff").IsActiveSelf());
    EXPECT_FALSE(Named("fader").IsActiveSelf());
    EXPECT_FLOAT_EQ(screen.Progress(), NativeBlackScreen::MaxProgress);

    Step(15);
    EXPECT_GT(screen.Progress(), 0);
    EXPECT_LT(screen.Progress(), NativeBlackScreen::MaxProgress);
    Step(20);
    EXPECT_FLOAT_EQ(screen.Progress(), 0);
    EXPECT_EQ(told, std::vector<std::string>{"black"});

    screen.Hide({&screen, [&] { told.push_back("clear"); }});
    EXPECT_FALSE(Named("cutOff").IsActiveSelf());
    EXPECT_TRUE(Named("fader").IsActiveSelf());
    EXPECT_FLOAT_EQ(Get<Image>("fader").GetColor().a, 1);
    Step(20);
    EXPECT_FALSE(screen.GetObject().IsActiveSelf());
    EXPECT_EQ(told, (std::vector<std::string>{"black", "clear"}));
}

}  // namespace
}  // namespace Brantel::Vovezur
