/*
 * Runs two menu effects, built from inline JSON, frame by frame and checks what they show.
 * Fireworks depend on the game's date, so each test sets that date before it spawns them and then
 * watches for a burst. The snowball depends on elapsed time alone, and is compared with its path
 * before it starts and after it ends.
 */
#include "runner/track/effects/motion/seasonal_menu_effects.h"

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "app/services/date_time_clocks.h"
#include "platform/canvas/canvas_group.h"
#include "platform/scene/transform.h"
#include "tests/support/game/app_fixture.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

class SeasonalMenuEffects : public AppFixture {
protected:
    /// The game's clock, which the wall clock of the test does not follow.
    void SetGameDate(DateTime utc) {
        AppCore::Time().Client().SetClock(MakeShared<CustomDateTimeClock>(utc));
        TestClock().AdvanceSeconds(3);  // Past the game clock's cache.
    }

    Ref<SceneObject> SpawnFireworks() {
        return SpawnJson(R"({"components": {"Canvas": {}}, "children": {"fireworks": {"margin": 0,
            "components": {"VovezurXmasFireworksExplosions": {"colors": ["#ff0000"],
                "explosions": [{"rect": "burst:RectTransform", "group": "burst:CanvasGroup", "picture": "burst:Image"}],
                "spawnArea": {"x": -100, "y": 200, "width": 200, "height": 100},
                "timeBetweenExplosions": 1, "explosionTime": 0.2}},
            "children": {"burst": {"solid": "#ffffff", "size": 50, "alpha": 0, "active": false}}}}})")
            ->Find("fireworks");
    }

    /// Whether the burst went off at some frame of those seconds.
    bool BurstsWithin(const Ref<SceneObject>& fireworks, double seconds) {
        const Ref<SceneObject> burst = fireworks->Find("burst");
        // Counts sixty frames to a second and looks after each one, since a burst that has already
        // gone out would be missed by a single look at the end.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames();
            if (burst->IsActiveSelf()) return true;
        }
        return false;
    }
};

TEST_F(SeasonalMenuEffects, FireworksGoOffOnlyOnTheGamesNewYearsEve) {
    SetGameDate(DateTime::Utc(2022, 12, 31, 20));
    const Ref<SceneObject> onTheEve = SpawnFireworks();
    EXPECT_TRUE(BurstsWithin(onTheEve, 1));
    const auto burst = onTheEve->Find("burst");
    // The spawn area starts at x -100 and is 200 wide, and starts at y 200 and is 100 high, hence
    // the bounds -100 to 100 and 200 to 300.
    const Vector2 at = burst->GetComponent<RectTransform>()->AnchoredPosition();
    EXPECT_TRUE(at.x >= -100 && at.x <= 100 && at.y >= 200 && at.y <= 300) << at.x << ", " << at.y;
    onTheEve->Parent()->Destroy();

    // Three seconds hold several of the one-second intervals, so silence here is more than a pause
    // between bursts.
    SetGameDate(DateTime::Utc(2023, 1, 2));
    EXPECT_FALSE(BurstsWithin(SpawnFireworks(), 3));
}

TEST_F(SeasonalMenuEffects, FireworksStartedOnTheEveGoOnPastIt) {
    // One minute before noon UTC on 1 January still counts as the eve.
    SetGameDate(DateTime::Utc(2023, 1, 1, 11, 59));
    const Ref<SceneObject> fireworks = SpawnFireworks();
    EXPECT_TRUE(BurstsWithin(fireworks, 1));
    SetGameDate(DateTime::Utc(2023, 3, 1));
    EXPECT_TRUE(BurstsWithin(fireworks, 2));
}

TEST_F(SeasonalMenuEffects, TheSnowballFliesItsPathInItsParentsSpaceAndGrows) {
    // The parent is moved and scaled so that local and world values differ: the end at 100, 50
    // would be 800, 450 in the world. That end is the first of the path's three entries.
    const Ref<SceneObject> snowball = SpawnJson(R"({"position": [500, 300, 0], "scale": 3, "children": {"ball": {
        "components": {"VovezurXmasSplashSnowball": {"path": [[100, 50, 0], [30, 60, 0], [80, 70, 0]],
                                                   "duration": 1, "endScale": 2}}}}})")
                                          ->Find("ball");
    RunSeconds(0.2);
    EXPECT_EQ(snowball->GetTransform().LocalPosition(), Vector3(0, 0, 0)) << "it waits a quarter of a second";
    RunSeconds(1.5);
    const Vector3 end = snowball->GetTransform().LocalPosition();
    EXPECT_NEAR(end.x, 100, 0.01);
    EXPECT_NEAR(end.y, 50, 0.01);
    EXPECT_NEAR(snowball->GetTransform().LocalScale().x, 2, 1e-4);
}

}  // namespace
}  // namespace Brantel::Testing
