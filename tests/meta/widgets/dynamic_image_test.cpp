/*
 * Checks that DynamicImage pulls its sprite from a supplied function, once when the function is
 * set and again on UpdateImage, and puts it on the Image of the same object.
 */
#include <gtest/gtest.h>

#include "meta/widgets/dynamic_image.h"
#include "platform/assets/asset.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/sprite.h"
#include "tests/platform/canvas/canvas_fixture.h"

namespace Brantel::Vovezur {
namespace {

using DynamicImageTest = Testing::CanvasFixture;

TEST_F(DynamicImageTest, ShowsWhatItsFunctionGivesOnItsOwnImage) {
    Show(R"("picture": {"icon": "icon_coin", "components": {"DynamicImage": {}}})");
    auto& picture = Get<DynamicImage>("picture");
    const Shared<Sprite> key = Assets::Load<Sprite>("icon_key");
    Shared<Sprite> given = key;
    // The lambda holds given by reference, so the later reassignment changes its answer without
    // DynamicImage being told.
    picture.SetSprite([&given] { return given; });
    EXPECT_EQ(Get<Image>("picture").GetSprite(), key);

    // It asks again only when told to.
    given = Assets::Load<Sprite>("icon_gift");
    EXPECT_EQ(Get<Image>("picture").GetSprite(), key);
    picture.UpdateImage();
    EXPECT_EQ(Get<Image>("picture").GetSprite(), given);

    picture.SetSprite(nullptr);
    EXPECT_FALSE(Get<Image>("picture").GetSprite());
}

}  // namespace
}  // namespace Brantel::Vovezur
