#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/screens/new_highscore_slice.h"
#include "runner/session/screens/run_revive_screen.h"
#include "tests/runner/modes/mode_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"

namespace Brantel::Vovezur {
namespace {

class ModeEndScreenTest : public Testing::ModeFixture {
protected:
    template <class T>
    static Ref<T> Shown() {
        return NavigationManager::Instance().GetSliceManager().TryGetActiveSliceAs<T>();
    }
};

TEST_F(ModeEndScreenTest, AHurdleRunsBestIsNamedAfterItsModeOnTheHighScoreView) {
    // The hurdle mode keeps no best of its own in the game data; one that does shows the view after a best run.
    GameModeInfo::FromName("mystery_hurdles")->Entry->HighScoreCategory = "mystery_hurdles";
    EnterMode("mystery_hurdles");
    StartRun();
    AppManagers::CoreRunner().RunSessionData().AddPoints(5000);
    EventProvider::State_CharacterDied.DispatchEvent();
    ASSERT_TRUE(RunUntil([] { return Shown<RunReviveScreen>() || Shown<NewHighscoreSlice>(); }, 240));
    if (const Ref<RunReviveScreen> revive = Shown<RunReviveScreen>()) {
        RunFrames(90);
        revive->UserClickOutside();
    }
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<NewHighscoreSlice>()); }, 600));
    RunFrames(2);
    std::vector<std::string> texts;
    for (const Ref<TextLabel>& label : Shown<NewHighscoreSlice>()->GetObject().GetComponentsInChildren<TextLabel>()) {
        texts.push_back(label->ShownText());
    }
    EXPECT_THAT(texts, ::testing::Contains("Mystery hurdles: new best"));
}

}  // namespace
}  // namespace Brantel::Vovezur
