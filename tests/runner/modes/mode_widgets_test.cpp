#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "runner/modes/mystery_hurdle.h"
#include "runner/modes/mystery_hurdle_end_screens.h"
#include "tests/runner/modes/mode_fixture.h"

namespace Brantel::Vovezur {
namespace {

class ModeWidgetsTest : public Testing::ModeFixture {
protected:
    static Ref<MysteryHurdleScoreWidget> MakeScore() {
        return Instantiate(Assets::Load<SceneTemplate>("test_hurdle_score")->Root())
            ->GetComponent<MysteryHurdleScoreWidget>();
    }
};

TEST_F(ModeWidgetsTest, TheEndScoreCountsTheHurdlePointsWithoutTheMultiplierAndThenRevealsThemMultiplied) {
    EnterMode("mystery_hurdles");
    MysteryHurdleRunInfo& info = *MysteryHurdleRunInfo::Current();
    info.HurdlePoints = 301;
    info.Multiplier = 2;
    const Ref<MysteryHurdleScoreWidget> score = MakeScore();
    score->Init();
    // Whole points before the multiplier: the count ends there, and the reveal shows what the run really made.
    EXPECT_EQ(score->ScoreBeforeMultiply(), 150);
    EXPECT_EQ(score->ScoreText()->Text(), "150");
    const Ref<SceneObject> badge = score->GetObject().Find("multiplier");
    EXPECT_FALSE(badge->IsActiveSelf());
    TweenSequence reveal = score->GetMultiplierTweenSequence();
    EXPECT_TRUE(badge->IsActiveSelf());
    RunFrames(90);
    EXPECT_FALSE(reveal.IsActive());
    EXPECT_EQ(score->ScoreText()->Text(), "301");
    EXPECT_TRUE(score->GetObject().Find("sparkles")->IsActiveSelf());
    EXPECT_FLOAT_EQ(score->GetObject().Find("strip")->GetComponent<CanvasGroup>()->Alpha(), 0) << "faded off again";

    // Without a multiplier the end score is the hurdle points as they are, and the screen's own count stands.
    info.Multiplier = 1;
    const Ref<MysteryHurdleScoreWidget> plain = MakeScore();
    plain->Init();
    EXPECT_EQ(plain->ScoreBeforeMultiply(), 0);
    EXPECT_EQ(plain->Multiplier(), 1);
    EXPECT_EQ(plain->ScoreText()->Text(), "301");
}

}  // namespace
}  // namespace Brantel::Vovezur
