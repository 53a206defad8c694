/*
 * Tests how the Wednesday panel of the daily event popup shows its product: a board or a character
 * is drawn by a separate rig with its own camera, and the interface shows the result as an image.
 * The tests open the popup through the navigation, look at the panel, its image and the rig, and
 * close it again. Cleanup has to take the rig away and bring the model back to the panel, also
 * when a board is still loading.
 */
#include <gtest/gtest.h>

#include "meta/events/live/screens/daily_event_panel.h"
#include "meta/events/live/screens/daily_event_pop_up_slice.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "presentation/boards/board_controller.h"
#include "presentation/menu/menu_character.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/effects/render_image.h"

namespace Brantel::Vovezur {
namespace {

DateTime At(std::string_view text) {
    return DateTime::TryParse(text).value().WithKind(DateTimeKind::Utc);
}

class ProductEventPanelTest : public Testing::EconomyFixture {};

// Runs the same checks for a board and for a character, since the panel holds them under different
// roots but draws both through one image.
TEST_F(ProductEventPanelTest, TheProductDrawsThroughTheRenderImageAndLeavesNoRigOnceThePopupCloses) {
    struct Case {
        const char* day;
        bool board;
    };
    // The spotlight puts the zipper board in the shop in the third week of 2025, and orlo's outfit in the fourth.
    for (const Case& test : {Case{"2025-01-15T12:00:00Z", true}, Case{"2025-01-22T12:00:00Z", false}}) {
        SCOPED_TRACE(test.day);
        GoTo(At(test.day));
        NavigationManager::Instance().QueueNavigation(DailyEventPopUpSlice::ViewId);
        RunSeconds(2);
        const Ref<BonusWednesdayPanel> panel = World::FindFirst<BonusWednesdayPanel>();
        ASSERT_TRUE(panel);
        const Ref<RenderImage> image = panel->EventRender();
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->IsActiveAndEnabled());
        // The target is the root of what the image's camera draws. It lies outside the panel, so
        // the model must have been moved there from the interface.
        const Ref<SceneObject> root = image->Target();
        ASSERT_TRUE(root);
        EXPECT_FALSE(root->IsDescendantOf(panel->GetObject())) << "the models are not drawn inside the interface";
        ASSERT_TRUE(image->GetCamera());
        EXPECT_NE(image->GetCamera(), Camera::Main());
        EXPECT_LT(root->GetTransform().Position().y, -1000.0f) << "the rig stands where no other camera looks";

        // The rest of the checks need just the model's object, whichever kind of product the day
        // has.
        const Ref<SceneObject> model =
            test.board ? &panel->BoardRoot()->GetObject() : &panel->EventCharacter()->GetObject();
        EXPECT_TRUE(model->IsDescendantOf(*root));
        EXPECT_TRUE(model->IsActiveInHierarchy());
        if (test.board) EXPECT_EQ(panel->ShownBoardId(), "zipper");

        NavigationManager::QueueGoBack();
        RunSeconds(2);
        EXPECT_FALSE(World::FindObject("ProductEventRenderRig"));
        // The panel may be destroyed with its popup, and its Ref is then false. If it is still
        // there, the image must have let go of its target and the model must be back under the
        // panel, not lost with the rig.
        if (panel) {
            EXPECT_FALSE(image->IsActiveAndEnabled());
            EXPECT_FALSE(image->Target());
            EXPECT_TRUE(model->IsDescendantOf(panel->GetObject()));
        }
    }
}

// The panel is cleaned up, as its popup does when it starts to hide, while the spotlight's board is still loading: the
// board that arrives afterwards is not placed, and the next opening shows it on the one panel that it builds.
TEST_F(ProductEventPanelTest, ABoardThatArrivesAfterThePanelsCleanupIsNotPlaced) {
    GoTo(At("2025-01-15T12:00:00Z"));
    // Counts inactive boards too, so that one which was placed but hidden is not missed.
    // std::ssize gives a signed number, which compares with the plain integers below.
    const auto placedBoards = [](const BonusWednesdayPanel& shown) {
        return std::ssize(shown.BoardRoot()->GetObject().GetComponentsInChildren<BoardController>(Inactive::Include));
    };
    NavigationManager::Instance().QueueNavigation(DailyEventPopUpSlice::ViewId);
    // Stops at the first moment when the panel exists, not after a fixed time, because the board
    // must still be on its way when Cleanup is called.
    ASSERT_TRUE(RunUntil([] { return bool(World::FindFirst<BonusWednesdayPanel>()); }));
    const Ref<BonusWednesdayPanel> panel = World::FindFirst<BonusWednesdayPanel>();
    ASSERT_EQ(placedBoards(*panel), 0) << "the board loads in a later frame than the panel is made";

    panel->Cleanup();
    // Gives the load the frames to finish, so that the board arrives after the cleanup.
    RunFrames(30);
    ASSERT_TRUE(panel);
    EXPECT_EQ(placedBoards(*panel), 0);
    EXPECT_EQ(panel->ShownBoardId(), "");
    EXPECT_FALSE(panel->EventRender()->IsActiveAndEnabled());
    EXPECT_FALSE(World::FindObject("ProductEventRenderRig"));

    NavigationManager::QueueGoBack();
    RunSeconds(2);
    NavigationManager::Instance().QueueNavigation(DailyEventPopUpSlice::ViewId);
    RunSeconds(2);
    // The panels are counted because the loop would check nothing if there were none; the count
    // also shows that the first panel was not left beside the new one.
    int open = 0;
    for (const Ref<BonusWednesdayPanel>& each : World::FindAll<BonusWednesdayPanel>()) {
        ++open;
        EXPECT_EQ(each->ShownBoardId(), "zipper");
        EXPECT_EQ(placedBoards(*each), 1);
        EXPECT_TRUE(each->EventRender()->IsActiveAndEnabled());
    }
    EXPECT_EQ(open, 1);
}

}  // namespace
}  // namespace Brantel::Vovezur
