// The popup of a campaign runs its action once: the button's tap opens the store's page and closes the popup, and a
// tap that comes while the popup is already closing does nothing.

#include <gtest/gtest.h>

#include "messaging/crosspromo/campaign.h"
#include "messaging/crosspromo/screens/crosspromo_screens.h"
#include "platform/device/external_links.h"
#include "platform/scene/world.h"
#include "tests/support/game/ui_fixture.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {
namespace {

using namespace CrossPromo;

constexpr auto kStorePage = "https://store.brantel.localhost/games/orchard-dash";

Shared<StateInfo> PosterCampaign() {
    auto campaign = MakeShared<Campaign>();
    campaign->Id = "poster";
    campaign->Placement = "MainMenuPopup";
    campaign->EndDate = DateTime::Utc(2035, 1, 1);
    campaign->Creative = Creative{
        "poster", "xp_orchard_poster.png", true, kStorePage,
        CreativeLocalization{"crosspromo.orchard.title", "crosspromo.orchard.body", "", "crosspromo.orchard.button"}};
    return MakeShared<CrossPromoStateInfo>(campaign);
}

class CrossPromoPopupTest : public Testing::UiFixture {
protected:
    CrossPromoPopupTest() {
        Open(ViewConfigIds::UiEmptyView);
        Open("ui_cross_promo_image_popup_view", PosterCampaign());
    }

    static Ref<SimpleButton> ActionButton() {
        for (const Ref<SimpleButton>& button : World::FindAll<SimpleButton>()) {
            if (button->GetObject().Name().starts_with("actionButton")) return button;
        }
        return nullptr;
    }
};

TEST_F(CrossPromoPopupTest, TheActionOpensTheStoreAndClosesOnlyThePopup) {
    Tap("actionButton");
    EXPECT_EQ(ExternalLinks::LastOpened().rfind(kStorePage, 0), 0u) << ExternalLinks::LastOpened();
    EXPECT_EQ(History(), std::vector<std::string>{ViewConfigIds::UiEmptyView});
}

TEST_F(CrossPromoPopupTest, ATapWhileThePopupHidesDoesNothing) {
    Views().QueueGoBack();
    RunFrames(2);
    const Ref<SimpleButton> button = ActionButton();
    ASSERT_TRUE(button) << "the popup closed before the tap";
    // The interface's blocker keeps most taps off a hiding view; this is one that the button reports all the same.
    button->OnClick();
    Settle();
    EXPECT_EQ(ExternalLinks::LastOpened(), "");
    EXPECT_EQ(History(), std::vector<std::string>{ViewConfigIds::UiEmptyView});

    // Shown again, the popup's action works once more, and once.
    Open("ui_cross_promo_image_popup_view", PosterCampaign());
    Tap("actionButton");
    EXPECT_NE(ExternalLinks::LastOpened(), "");
    EXPECT_EQ(History(), std::vector<std::string>{ViewConfigIds::UiEmptyView});
}

}  // namespace
}  // namespace Brantel::Vovezur
