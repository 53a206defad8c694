/*
 * Takes a run from the character's death through the revive offer to the end screen, once in the
 * default challenge and once in the city tour, and checks which parts of both screens are on view.
 * The expectations hang on `own`: a challenge of its own brings its header, its progress bar and
 * the way back home, while the default one keeps the title and the usual buttons. Each pass has to
 * follow the order death, offer, countdown, click outside, end of feedback, since the later
 * screens appear only after those steps. It closes by travelling on, so that the next pass can
 * enter its mode.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/variables/variable_provider.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/common/challenge_header_widget.h"
#include "meta/challenges/screens/common/challenge_progress_widget.h"
#include "meta/challenges/screens/schemas/challenge_widget_color_schema.h"
#include "platform/base/shared.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "profile/stats/user_stats_model.h"
#include "runner/session/screens/end_run_sequence.h"
#include "runner/session/screens/end_run_slice.h"
#include "runner/session/screens/run_revive_screen.h"
#include "tests/runner/modes/mode_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/colors/color_schemas.h"

namespace Brantel::Vovezur {
namespace {

/// A run to its end through the revive offer, in the default challenge or in one of its own.
class ChallengeRunScreensTest : public Testing::ModeFixture {
protected:
    // Gives the active slice of that type, or null while there is none, which is what the waits
    // below poll for.
    template <class T>
    static Ref<T> Shown() {
        return NavigationManager::Instance().GetSliceManager().TryGetActiveSliceAs<T>();
    }
    // A missing object and an inactive one both give false. An expected true therefore also proves
    // that the name exists in the slice, while an expected false does not.
    static bool Active(const Slice& slice, std::string_view name) {
        const Ref<SceneObject> object = slice.GetObject().FindDescendant(name);
        return object && object->IsActiveInHierarchy();
    }
};

TEST_F(ChallengeRunScreensTest, OnlyAChallengeOfItsOwnHeadsTheReviveAndTheEndAndTakesTheSeasonsPlaceWithItsBar) {
    struct Case {
        const char* challenge;
        bool own;
    };
    // The empty id enters the default challenge.
    for (const Case& c : {Case{"", false}, Case{"city_tour", true}}) {
        SCOPED_TRACE(c.challenge);
        EnterMode("default", c.challenge);
        Profile().Stats->SetDefaultHighScore(1'000'000);  // No new best: the end comes straight after the offer.
        StartRun();
        // Dispatching the event ends the run at once, without steering the character into an
        // obstacle.
        EventProvider::State_CharacterDied.DispatchEvent();
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<RunReviveScreen>()); }, 240));
        const Ref<RunReviveScreen> revive = Shown<RunReviveScreen>();
        EXPECT_EQ(Active(*revive, "challengeHeader"), c.own);
        if (c.own) {
            const Ref<ChallengeHeaderWidget> header =
                revive->GetObject().FindDescendant("challengeHeader")->GetComponent<ChallengeHeaderWidget>();
            EXPECT_EQ(header->Instance()->ChallengeID, "city_tour");
            EXPECT_TRUE(header->GetObject().GetComponent<ChallengeReviveHeaderWidget>())
                << "the revive offer's own variant";
        }
        // The header follows the resume countdown, and only in a challenge of its own.
        VariableProvider::SetBool(BoolVariableId::CountdownActive, true);
        // Read with no frame in between, so the header has to react to the variable directly and
        // not on a later update.
        EXPECT_EQ(Active(*revive, "challengeHeader"), c.own);
        if (c.own) {
            const Ref<SceneObject> ribbon =
                revive->GetObject().FindDescendant("challengeHeader")->FindDescendant("ribbon");
            EXPECT_TRUE(ribbon->IsActiveInHierarchy()) << "with its title";
        }
        // When the countdown ends the header goes in both cases, which is why the next check does
        // not depend on `own`.
        VariableProvider::SetBool(BoolVariableId::CountdownActive, false);
        EXPECT_FALSE(Active(*revive, "challengeHeader"));

        RunFrames(70);
        // A click outside turns the offer down, and that leads on to the end screen.
        revive->UserClickOutside();
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<EndRunSlice>()); }, 600));
        const Ref<EndRunSlice> end = Shown<EndRunSlice>();
        // The end screen first shows its feedback; the parts checked below are read after that is
        // over.
        ASSERT_TRUE(RunUntil([&] { return !end->IsShowingFeedback(); }, 600));
        EXPECT_EQ(Active(*end, "challengeHeader"), c.own);
        // Comparing two booleans with EXPECT_NE demands the opposite: the title is on view exactly
        // when the header is not.
        EXPECT_NE(Active(*end, "title"), c.own) << "the header takes the title's place";
        EXPECT_EQ(Active(*end, "challengeProgress"), c.own);
        // Checked for a challenge of its own alone; the default pass makes no claim about the
        // season's bar.
        if (c.own) EXPECT_FALSE(Active(*end, "seasonProgress"));
        // Home leads back to the world tour, and the boosts wait for the menu.
        EXPECT_EQ(Active(*end, "visitCityHomeButton"), c.own);
        EXPECT_NE(Active(*end, "homeButton"), c.own);
        EXPECT_NE(Active(*end, "boostsButton"), c.own);
        EXPECT_TRUE(Active(*end, "playButton"));
        if (c.own) {
            const Ref<ChallengeProgressWidget> bar =
                end->GetObject().FindDescendant("challengeProgress")->GetComponent<ChallengeProgressWidget>();
            ASSERT_TRUE(bar->Instance());
            EXPECT_EQ(bar->Instance()->ChallengeID, "city_tour");
            const std::string label = bar->GetObject().FindDescendant("label")->GetComponent<TextLabel>()->Text();
            // The score is read from the instance because it depends on the run, while the goal of
            // 4000 is written out.
            EXPECT_EQ(label, std::to_string(bar->Instance()->CurrentScore) + "/4000")
                << "counted from 0 to the next goal";
            // The bar wears the tier colours of the challenge's header schema.
            const Shared<ChallengeUIData> ui = AppManagers::Challenges().GetChallengeUIData("city_tour");
            ASSERT_TRUE(ui);
            const Shared<ChallengeWidgetColorSchema> schema =
                UIManager::Instance()->Schemas().Get<ChallengeWidgetColorSchema>(ui->HeaderColorSchema);
            ASSERT_TRUE(schema);
            // Compared with the schema's own value, so a change of the schema's colours does not
            // break the test.
            EXPECT_EQ(bar->GetObject().FindDescendant("fillImage")->GetComponent<Image>()->GetColor(),
                      schema->ChallengeTierColorData.ProgressBarFillColor);
        }
        // Leaves the end screen, so that the next pass does not begin on it.
        end->HandleTryToTravel();
        RunFrames(10);
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
