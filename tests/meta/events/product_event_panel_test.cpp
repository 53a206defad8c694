#include <gtest/gtest.h>

#include "meta/events/live/screens/daily_event_panel.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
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

TEST_F(ProductEventPanelTest, TheProductDrawsThroughTheRenderImageAndLeavesNoRigOnceThePopupCloses) {
    struct Case {
        const char* day;
        bool board;
    };
    // The spotlight puts the zipper board in the shop in the third week of 2025, and orlo's outfit in the fourth.
    for (const Case& test : {Case{"2025-01-15T12:00:00Z", true}, Case{"2025-01-22T12:00:00Z", false}}) {
        SCOPED_TRACE(test.day);
        GoTo(At(test.day));
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiDailyEventPopupView);
        RunSeconds(2);
        const Ref<BonusWednesdayPanel> panel = World::FindFirst<BonusWednesdayPanel>();
        ASSERT_TRUE(panel);
        const Ref<RenderImage> image = panel->EventRender();
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->IsActiveAndEnabled());
        const Ref<SceneObject> root = image->Target();
        ASSERT_TRUE(root);
        EXPECT_FALSE(root->IsDescendantOf(panel->GetObject())) << "the models are not drawn inside the interface";
        ASSERT_TRUE(image->GetCamera());
        EXPECT_NE(image->GetCamera(), Camera::Main());
        EXPECT_LT(root->GetTransform().Position().y, -1000.0f) << "the rig stands where no other camera looks";

        const Ref<SceneObject> model =
            test.board ? &panel->BoardRoot()->GetObject() : &panel->EventCharacter()->GetObject();
        EXPECT_TRUE(model->IsDescendantOf(*root));
        EXPECT_TRUE(model->IsActiveInHierarchy());
        if (test.board) EXPECT_EQ(panel->ShownBoardId(), "zipper");

        NavigationManager::QueueGoBack();
        RunSeconds(2);
        EXPECT_FALSE(World::FindObject("ProductEventRenderRig"));
        if (panel) {
            EXPECT_FALSE(image->IsActiveAndEnabled());
            EXPECT_FALSE(image->Target());
            EXPECT_TRUE(model->IsDescendantOf(panel->GetObject()));
        }
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
