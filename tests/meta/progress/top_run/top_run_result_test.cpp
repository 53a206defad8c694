/*
 * Opens the view that shows a finished week's result and checks the backdrop's colour for two
 * brackets and the courier's fallback flag. Both tests go through Open, which queues the view with
 * a hand-built result and runs the game for a second, so the slice is looked up only after
 * navigation has had time to bring it up.
 */
#include <gtest/gtest.h>

#include "meta/progress/top_run/screens/top_run_result.h"
#include "meta/progress/top_run/top_run_group.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "presentation/menu/menu_character.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/ui_manager.h"
#include "ui/widgets/backgrounds/modular_background.h"

namespace Brantel::Vovezur {
namespace {

class TopRunResultTest : public Testing::EconomyFixture {
protected:
    // Only the bracket differs between callers. They assert the reference before they read through
    // it, as the view may not be up yet.
    Ref<GetResultSlice> Open(std::string bracket) {
        auto result = MakeShared<TopRunResult>();
        result->Week = 3;
        result->CountryID = "cz";
        result->Score = 1234;
        result->Rank = 2;
        result->BracketId = std::move(bracket);
        auto info = MakeShared<GetResultStateInfo>();
        info->Result = result;
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiGetResultView, info);
        RunSeconds(1);
        return World::FindFirst<GetResultSlice>();
    }
};

TEST_F(TopRunResultTest, TheBackdropTakesTheColoursThatTheBracketReachedCallsFor) {
    for (const auto& [bracket, schema] : {std::pair{"champion", "purple_background"}, {"none", "blue_background"}}) {
        SCOPED_TRACE(bracket);
        const Ref<GetResultSlice> slice = Open(bracket);
        ASSERT_TRUE(slice);
        const Ref<SceneObject> background = slice->GetObject().Find("canvas/view/backdrop/background");
        ASSERT_TRUE(background);
        const Shared<ModularBackgroundColorSchema> colours =
            UIManager::Instance()->Schemas().Get<ModularBackgroundColorSchema>(schema);
        ASSERT_TRUE(colours);
        EXPECT_EQ(background->GetComponent<Image>()->GetColor(), colours->Background);
        // Leaves the view before the next bracket: Open takes the first slice in the world, and
        // one still up from "champion" could be read again for "none".
        NavigationManager::QueueGoBack();
        RunSeconds(1);
    }
}

TEST_F(TopRunResultTest, TheCourierFallsBackToItsStandInWhenItsOutfitCannotLoad) {
    const Ref<GetResultSlice> slice = Open("none");
    ASSERT_TRUE(slice);
    // Inactive objects are searched too, so the courier is found even while it is switched off.
    const Ref<MenuCharacter> courier = slice->GetObject().GetComponentInChildren<MenuCharacter>(Inactive::Include);
    ASSERT_TRUE(courier);
    EXPECT_TRUE(courier->EnableFallback);
}

}  // namespace
}  // namespace Brantel::Vovezur
