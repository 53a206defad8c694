#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "libs/core/settings/settings.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/rewards/reward_origin.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/assets/asset.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_graphics_controller.h"
#include "runner/character/scene/main_character_system.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/debug/debug_content_injector.h"
#include "tools/debug/debug_settings.h"

namespace Brantel::Vovezur {
namespace {

class DebugContentInGame : public Testing::GameFixture {
protected:
    void TearDown() override {
        DebugContentInjector::SetContentRoot(std::nullopt);
        GameFixture::TearDown();
    }

    static Meta::DebugInGameSettings& Debug() { return *Settings::Fetch<Meta::DebugInGameSettings>(); }

    /// Boots with a courier that exists only as a folder of art, which the injector makes buyable but which has no
    /// look in the game, gives it to the player, selects it and launches the game again. The settings go with the game
    /// when it quits, so each launch is given them anew, as a developer's settings file would give them.
    void RelaunchWithACourierWithoutItsLook(bool playsFallbacks) {
        _art.Write("Art/Characters/Quill/Outfits/Quill_Default_model.fbx", "art");
        _art.Write("Art/Boards/readme.txt", "no boards");
        DebugContentInjector::SetContentRoot(_art.Path());
        const auto settle = [playsFallbacks] {
            Debug().MakeTestContentPurchaseable = true;
            Debug().EnableFallbackCharacters = playsFallbacks;
        };
        settle();
        Boot();
        ASSERT_TRUE(GameDataManager::Instance().Characters()->GetCharacter("quill"));
        // Bought for its coin, as a developer would.
        AppManagers::Characters().AddCharacter(CharacterOutfitIdentifier("quill", "default"),
                                               RewardOrigin::IngameCurrencyPurchase);
        AppManagers::Characters().SelectCharacter("quill", "default");
        ASSERT_EQ(AppManagers::Characters().SelectedCharacter().Character, "quill");
        Quit();
        settle();
        Boot();
        ASSERT_TRUE(GameDataManager::Instance().Characters()->GetCharacter("quill"));
    }

    static bool RunsAsSilhouette() {
        const Ref<CharacterGraphicsController> graphics = GetSystem<MainCharacterSystem>()->MainCharacter()->Graphics();
        return graphics->ModelGraphics()->MainRenderer()->SharedMaterial() == Assets::Load<Material>("silhouette");
    }

    Testing::TempFolder _art;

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

// The player keeps a courier whose look is missing only where the debug settings allow playing with fallbacks; else the
// boot gives the run, and the selection, to the default courier, which is dressed in its own look.
TEST_F(DebugContentInGame, ACourierWithoutItsLookGivesWayToTheDefaultOne) {
    RelaunchWithACourierWithoutItsLook(false);
    EXPECT_EQ(AppManagers::Characters().SelectedCharacter(), CharactersManager::GetDefaultCharacter());
    EXPECT_FALSE(RunsAsSilhouette());
}

TEST_F(DebugContentInGame, PlayingWithFallbacksRunsACourierWithoutItsLookAsASilhouette) {
    RelaunchWithACourierWithoutItsLook(true);
    EXPECT_EQ(AppManagers::Characters().SelectedCharacter().Character, "quill");
    EXPECT_TRUE(RunsAsSilhouette());
}

}  // namespace
}  // namespace Brantel::Vovezur
