/*
 * Sets up a run with three goals at different distances and checks which one the revive system
 * picks as its hint. The goals go into the scene's milestone dictionary, and the challenge reaches
 * the system through the scene's ChallengeInfo. The cases then vary the display data of that
 * challenge and select again on the same run.
 */
#include <gtest/gtest.h>

#include "core/gamedata/game_data_manager.h"
#include "core/systems/system_provider.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/milestone_display_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/milestones/milestone.h"
#include "runner/session/milestones/milestone_provider.h"
#include "runner/session/revive/revive_system.h"
#include "tests/runner/modes/mode_fixture.h"

namespace Brantel::Vovezur {
namespace {

using ReviveHint = Testing::ModeFixture;

// The revive screen's hint follows the run's challenge: its own group's next goal, or the default group's when the
// challenge has no display data, before the nearest goal of any group.
TEST_F(ReviveHint, TheChallengesGroupComesFirstAndAChallengeWithoutDisplayDataAsksTheDefaultGroup) {
    // A challenge that the manager does not hold: the scene keeps an info without one, filled in below.
    EnterMode("mystery_hurdles", "no_such_challenge");
    StartRun();
    const Ref<MainRunnerSceneContext> scene = AppManagers::Scenes().GetCurrentAs<MainRunnerSceneContext>();
    const Shared<ChallengeInfo> info = AppManagers::Scenes().GetInfo<ChallengeInfo>();
    ASSERT_TRUE(info);
    // Taken from the game data by shared pointer, so the display data changed in the loop below
    // belongs to the very record that the challenge names by its ID.
    const Shared<ChallengeData> data = GameDataManager::Instance().Challenges()->Challenges.front();
    auto challenge = MakeShared<ChallengeInstanceData>();
    challenge->ChallengeID = data->Id;
    info->Challenge = challenge;

    MilestoneDictionary& milestones = scene->Milestones();
    // The run's own goals would compete with the three added below, so they go first.
    milestones.CleanupMilestones();
    RunSessionData& session = AppManagers::CoreRunner().RunSessionData();
    const auto goal = [&](int64_t points, const char* group) {
        auto record = MakeShared<Milestone>();
        // Counted from the points already scored, so the goal still lies ahead whatever the run
        // has earned by now.
        record->Target = session.Points.Current.Value() + points;
        record->MilestoneType = MilestoneType::ScoreMilestone;
        record->DisplayData = MakeShared<MilestoneDisplayData>();
        record->DisplayData->GroupId = group;
        milestones.AddMilestone(MilestoneProviderFactory::GetProvider(record, session));
        return record;
    };
    // The distances rise against the preference: the nearest goal, at 100, is in neither the
    // default group nor the challenge's own. Choosing by distance alone would give near in every
    // case, while the first two expect the goals at 5000 and 9000.
    const Shared<Milestone> near = goal(100, "rivals");
    const Shared<Milestone> far = goal(5000, MilestoneDisplayData::DefaultMilestoneGroupId);
    const Shared<Milestone> own = goal(9000, "own");
    ReviveSystem& revive = *GetSystem<ReviveSystem>();

    struct Case {
        const char* group;
        Shared<Milestone> expected;
    };
    // The group "none_left" has no goal in the dictionary, so the choice falls through to the
    // nearest one, near.
    for (const Case& test : {Case{nullptr, far}, Case{"own", own}, Case{"none_left", near}}) {
        SCOPED_TRACE(test.group ? test.group : "no display data");
        // Cleared on each pass, so the case without a group really runs without display data.
        data->MilestoneDisplayData = nullptr;
        if (test.group) {
            data->MilestoneDisplayData = MakeShared<MilestoneDisplayData>();
            data->MilestoneDisplayData->GroupId = test.group;
        }
        revive.SelectReviveHint();
        ASSERT_TRUE(revive.HasMilestoneHint());
        // Compares shared pointers, so the provider must hold the same record that goal()
        // returned, not an equal one.
        EXPECT_EQ(revive.CurrentMilestoneProvider()->Data(), test.expected);
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
