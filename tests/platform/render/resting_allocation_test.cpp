// An effect that plays behind a screen at rest, drawn every frame, allocates nothing. This program counts allocations,
// so no other file of it may.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/particles/particle_system.h"
#include "platform/render/texture.h"
#include "tests/support/scene_fixture.h"

#include "bench/allocation_count.h"

namespace Brantel::Testing {
namespace {

class Resting : public SceneFixture {};

// Each system's particles, its mesh and the scratch that all share are sized as it is switched on, for the most that
// its settings can have alive; playing and drawing it later, when the count climbs to new highs, grows none of them.
TEST_F(Resting, AnEffectThatPlaysLaterGrowsNoBuffer) {
    struct Case {
        const char* settings;
        std::size_t most;
    };
    const Case cases[] = {
        {R"("bursts": [60], "duration": 0.3, "looping": false, "lifetime": [1.2, 1.8])", 60},
        {R"("rate": 40, "lifetime": 2, "bursts": [[10, 0.5]])", 101},
        {R"("rate": 40, "lifetime": 3, "duration": 0.5, "looping": false)", 19},
    };
    for (const Case& test : cases) {
        const Ref<ParticleSystem> system =
            SpawnJson(fmt::format(R"({{"particles": {{"playOnEnable": false, {}}}}})", test.settings))
                ->GetComponent<ParticleSystem>();
        RunFrames();
        const std::int64_t before = allocationCount;
        system->Play();
        std::size_t most = 0;
        for (int frame = 0; frame < 150; ++frame) {
            RunFrames();
            system->PrepareGeometry({});
            most = std::max(most, system->Particles().size());
        }
        EXPECT_EQ(allocationCount, before) << test.settings;
        EXPECT_EQ(most, test.most) << test.settings;
        system->GetObject().Destroy();
    }
}

// A canvas looks over, frame after frame, the pictures of the graphics that it may draw. One that it does not draw,
// and that has left the card meanwhile, is left for its drawing, and nothing is allocated for it, even when several of
// its graphics show it.
TEST_F(Resting, APictureAwaitingItsPixelsAloneIsLeftForItsDrawingWithoutAllocating) {
    const auto lazy = MakeShared<Texture>(glm::ivec2(2, 2), [] { return Bitmap(2, 2); });
    const Texture* white = Texture::White().Get();
    const std::vector<std::vector<const Texture*>> lists{
        {lazy.Get(), white},
        {white, lazy.Get(), lazy.Get()},
        {lazy.Get(), white, lazy.Get(), lazy.Get()},
    };
    ASSERT_TRUE(lazy->AwaitsPixels());
    for (const std::vector<const Texture*>& pictures : lists) {
        const std::int64_t before = allocationCount;
        Texture::MakePixelsTogether(pictures);
        EXPECT_EQ(allocationCount, before) << pictures.size() << " listed";
        EXPECT_TRUE(lazy->AwaitsPixels());
    }
}

}  // namespace
}  // namespace Brantel::Testing
