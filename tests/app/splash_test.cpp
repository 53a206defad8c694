#include <algorithm>

#include "app/screens/native_splash_screen.h"
#include "core/time/vovezur_time.h"
#include "tests/platform/canvas/canvas_fixture.h"
#include "ui/widgets/effects/ui_shine_material_modifier.h"

namespace Brantel::Vovezur {
namespace {

// The logo reads the game's frame time, which no time behaviour writes in a canvas alone.
class SplashLogo : public Testing::CanvasFixture {
protected:
    SplashLogo() { VovezurTime::deltaTime = 1.0f / 60; }
    ~SplashLogo() override { VovezurTime::deltaTime = 0; }
};

// The logo hands its shine the progress from -1 to 1; how far the band travels is the material's business.
TEST_F(SplashLogo, ShinesFromMinusOneToOneAfterItsDelay) {
    Show(R"("logo": {"size": [100, 100], "components": {"NativeSplashLogo": {
                "shineModifier": "mainContainer", "shineDelay": 0.5, "shineSpeed": 2}},
            "children": {"mainContainer": {"size": [100, 100], "components": {"UIShineMaterialModifier": {}}}}})");
    const UIShineMaterialModifier& shine = Get<UIShineMaterialModifier>("mainContainer");
    float least = 0;
    float most = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        least = std::min(least, shine.Progress());
        most = std::max(most, shine.Progress());
    }
    EXPECT_NEAR(least, -1, 0.05f);
    EXPECT_FLOAT_EQ(most, 1);
}

TEST(SplashProgress, ShowsTheWholePercentRoundedUpToAHundred) {
    const std::pair<float, const char*> cases[] = {{0, "0%"},        {0.001f, "1%"}, {0.421f, "43%"},
                                                   {0.999f, "100%"}, {1, "100%"},    {1.5f, "100%"}};
    for (const auto& [total, text] : cases) {
        EXPECT_EQ(NativeSplashScreen::PercentText(total), text) << total;
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
