#include "app/app_managers.h"
#include "libs/core/settings/settings.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/shop_manager.h"
#include "tests/support/game/game_fixture.h"
#include "tools/debug/debug_settings.h"

namespace Brantel::Vovezur {
namespace {

class DebugContentInGame : public Testing::GameFixture {
protected:
    static Meta::DebugInGameSettings& Debug() { return *Settings::Fetch<Meta::DebugInGameSettings>(); }

    static bool IsOn(std::string_view promotionId) {
        for (const Shared<ScheduledPromotionData>& entry : AppManagers::Shop().GetResolvedPromotions()) {
            if (entry->ID == promotionId) return true;
        }
        return false;
    }
};

// The injected promotions' slot is part of the game data, so they are on from the first menu, and no error says that
// their slot is unknown (an error in the log fails the test).
TEST_F(DebugContentInGame, InjectedPromotionsAreOnFromTheFirstMenu) {
    Debug().InjectedPromotionCharacters = {"orlo_default"};
    Debug().InjectedPromotionBoards = {"board_comet"};
    Debug().InjectAllBoardsBundle = true;
    Boot();
    EXPECT_TRUE(IsOn("injected_promotions"));
    EXPECT_TRUE(IsOn("injected_all_boards_promo"));
    EXPECT_FALSE(IsOn("injected_all_chars_promo"));
}

}  // namespace
}  // namespace Brantel::Vovezur
