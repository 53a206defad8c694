/*
 * Checks what a run shows of its challenge: the objective banner, the icon, the goals passed to
 * the ticker, the burst at a goal and the texts of a timed challenge. The tests enter a mode with
 * or without a challenge id, start the run where they need its widgets, and look these up in the
 * live scene. Expected banner texts and icons are taken from the challenge's data or built by the
 * code that shows them, so those checks follow changes to the content.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/milestone_display_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/challenges/screens/in_run/challenge_run_widgets.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/catalog.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "runner/character/character_info.h"
#include "runner/modes/time_limited_run.h"
#include "runner/modes/time_limited_run_ui.h"
#include "runner/session/milestones/milestone.h"
#include "runner/track/cities/cities_manager.h"
#include "tests/runner/modes/mode_fixture.h"

namespace Brantel::Vovezur {
namespace {

class ChallengeInRunTest : public Testing::ModeFixture {};

TEST_F(ChallengeInRunTest, AChallengeRunStatesItsNextTargetOnceAndHandsOverToTheTicker) {
    EnterMode("default", "city_tour");
    StartRun();
    // Inactive objects are included because the banner may be switched off, and a hidden banner
    // must be told apart from a missing one.
    const Ref<ChallengeObjectiveBanner> banner = World::FindFirst<ChallengeObjectiveBanner>(Inactive::Include);
    ASSERT_TRUE(banner);
    ASSERT_TRUE(banner->Loaded());
    const Shared<ChallengeInstanceData> tour =
        ChallengeInfo::GetChallenge(AppManagers::Scenes().GetInfo<ChallengeInfo>().Get());
    const std::string& text = banner->GetObject().Find("body/ribbon/tip")->GetComponent<TextLabel>()->Text();
    // The expected text comes from the banner's own builder, fed with the score of the next locked
    // tier, so only the choice of target is tested here and not the wording. The check for an
    // empty text below keeps two empty strings from passing as a match.
    EXPECT_EQ(text, banner->BuildLabelText(tour->GetNextLockedRewardTier()->RequiredScore));
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(banner->GetObject().IsActiveSelf());
    // It drops in, waits and fades in unscaled time, then is gone for the run.
    RunFrames(60 * 5);
    EXPECT_FALSE(banner->GetObject().IsActiveSelf());
}

// Each challenge names a sprite of its own as its icon, which the crew's play button, the goal ticker, the objective
// banner and the challenge's bar show; the content check does not follow the sprites of the challenges' looks.
TEST_F(ChallengeInRunTest, EachChallengeNamesAnIconOfItsOwnAndItsRunsBannerShowsIt) {
    const Shared<ChallengeDataCollection>& collection = GameDataManager::Instance().Challenges();
    ASSERT_TRUE(collection);
    std::set<std::string> icons;
    for (const Shared<ChallengeData>& challenge : collection->Challenges) {
        // This one has to stop the test, since UI is read on the next line. The checks after it
        // only record a failure, so one pass names each challenge with a bad icon.
        ASSERT_TRUE(challenge->UI) << challenge->Id;
        const std::string& icon = challenge->UI->Icon;
        const CatalogEntry* entry = Catalog::Find(icon);
        EXPECT_TRUE(entry && entry->Kind == "sprite") << challenge->Id << " names no sprite: \"" << icon << '"';
        // Inserting into the set reports false when the icon is already there, which means that an
        // earlier challenge uses it.
        EXPECT_TRUE(icons.insert(icon).second) << challenge->Id << " shares its icon " << icon;
    }

    EnterMode("default", "city_tour");
    StartRun();
    const Ref<ChallengeObjectiveBanner> banner = World::FindFirst<ChallengeObjectiveBanner>(Inactive::Include);
    ASSERT_TRUE(banner);
    const Shared<Sprite> shown = banner->GetObject().Find("body/badge/icon")->GetComponent<Image>()->GetSprite();
    // Both sides are sprites and not names, so this relies on the loader giving the same sprite
    // for the same icon.
    EXPECT_EQ(shown, Assets::Load<Sprite>(collection->GetById("city_tour")->UI->Icon));
}

// The city tour is played in the featured city, whose id has a capital; its progress requirement names the city in
// lower case. Its goals still come to the run's ticker, with the tour's icon.
TEST_F(ChallengeInRunTest, ACityChallengesGoalsComeToTheTickerWithItsIconWhateverTheCaseOfTheCitysId) {
    EnterMode("default", "city_tour");
    StartRun();
    // Pins the precondition: without a capital in the loaded city's id, the test would no longer
    // exercise the difference in case.
    ASSERT_EQ(AppManagers::Cities().GetLoadedCityId(), "newYork");
    const Shared<ChallengeInstanceData> tour =
        ChallengeInfo::GetChallenge(AppManagers::Scenes().GetInfo<ChallengeInfo>().Get());
    ASSERT_TRUE(tour);
    EXPECT_TRUE(tour->ProgressRequirementsMet());
    std::vector<Shared<Milestone>> goals;
    AppManagers::Challenges().GetRunMilestones(goals);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(goals.empty());
    const std::string& icon = GameDataManager::Instance().Challenges()->GetById("city_tour")->UI->Icon;
    for (const Shared<Milestone>& goal : goals) {
        EXPECT_EQ(goal->ChallengeID, "city_tour");
        EXPECT_EQ(goal->DisplayData->ImageId, icon);
    }
}

TEST_F(ChallengeInRunTest, StarsBurstOnTheRunnerAtAChallengesGoalAndAtNoOtherMilestone) {
    EnterMode("default");
    StartRun();
    const Ref<ChallengeMilestoneParticleEffect> effect = World::FindFirst<ChallengeMilestoneParticleEffect>();
    ASSERT_TRUE(effect);
    Ref<ParticleSystem> burst;
    for (const Ref<ParticleSystem>& system : World::FindAll<ParticleSystem>(Inactive::Include)) {
        // The name alone might match another effect, so the system must also sit below the object
        // that carries the CharacterInfo.
        if (system->GetObject().Name() == "burst" && system->GetObject().GetComponentInParent<CharacterInfo>()) {
            burst = system;
        }
    }
    ASSERT_TRUE(burst) << "the burst lives under the runner";
    // A milestone without a ChallengeID goes first, while the burst is still idle. After the
    // goal's burst, IsPlaying could be true from that one and would prove nothing about this
    // milestone.
    auto rival = MakeShared<Milestone>();
    EventProvider::MilestoneCompleted.DispatchEvent(rival);
    EXPECT_FALSE(burst->IsPlaying());
    auto goal = MakeShared<Milestone>();
    // The id is the only difference from the milestone before, so it alone decides whether the
    // stars burst.
    goal->ChallengeID = "dailyChallenge";
    EventProvider::MilestoneCompleted.DispatchEvent(goal);
    EXPECT_TRUE(burst->IsPlaying());
}

TEST_F(ChallengeInRunTest, TheDefaultChallengeAndARunWithoutAChallengeShowNoBanner) {
    EnterMode("default");
    StartRun();
    const Ref<ChallengeObjectiveBanner> banner = World::FindFirst<ChallengeObjectiveBanner>(Inactive::Include);
    ASSERT_TRUE(banner);
    // The banner is part of the scene in this run too; it stays unloaded and inactive instead of
    // being absent.
    EXPECT_FALSE(banner->Loaded());
    EXPECT_FALSE(banner->GetObject().IsActiveSelf());
}

TEST_F(ChallengeInRunTest, ATimedChallengeNamesItsWholeTimeInTheBannerAndTheTimeLeftOnTheReviveScreen) {
    // Minutes stand without padding and seconds with two digits: 90 is one minute and 30 seconds.
    // The fraction of 5.4 is not shown, and a negative time reads as zero.
    EXPECT_EQ(TLRChallengeUIDataProvider::FormatSeconds(90), "1:30");
    EXPECT_EQ(TLRChallengeUIDataProvider::FormatSeconds(5.4f), "0:05");
    EXPECT_EQ(TLRChallengeUIDataProvider::FormatSeconds(-3), "0:00");

    // The run is not started here, as the provider and the clock are already there once the mode
    // is entered.
    EnterMode("time_limited_run", "city_tour");
    const Shared<ChallengeInfo> info = AppManagers::Scenes().GetInfo<ChallengeInfo>();
    const Shared<ChallengeUIDataProvider> provider = ChallengeInfo::GetUIDataProvider(info.Get());
    ASSERT_TRUE(provider.As<TLRChallengeUIDataProvider>()) << "the mode gives the run its own provider";
    const Shared<TimeLimitedRunInfo> clock = TimeLimitedRunInfo::Current();
    const std::vector<std::string> banner = provider->GetObjectiveBannerArguments(1200);
    ASSERT_EQ(banner.size(), 2u);
    // The banner takes TimeLeftMax, the full time, and not what is left on the clock.
    EXPECT_EQ(banner[1], TLRChallengeUIDataProvider::FormatSeconds(clock->TimeLeftMax));
    // Moves the time left away from its maximum, so that the revive screen's 0:05 can only come
    // from TimeLeft. The score of 300 comes first and the time second.
    clock->TimeLeft = 5.4f;
    EXPECT_EQ(provider->GetReviveScreenArguments(300), (std::vector<std::string>{"300", "0:05"}));
}

}  // namespace
}  // namespace Brantel::Vovezur
