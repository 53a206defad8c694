/*
 * Checks how art folders, explicit lists and debug settings become game data: characters, boards,
 * products that cost one coin, entries in the shop's groups, and promotions. The fixture points
 * the injector's content root at a temporary folder, and the tests write placeholder files there
 * whose paths carry all the information. Some tests pass their own collections, which the injector
 * changes in place, while the list test works on the running game data. The last test sends a
 * whole data set through ApplyDebugSettings twice, to see what is recorded as injected each time.
 */
#include "tools/debug/debug_content_injector.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "libs/core/settings/settings.h"
#include "meta/inventory/boards/board_data.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/products/product_group_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/wallet/currency.h"
#include "platform/assets/app_folders.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/test_game_data.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/debug/debug_settings.h"

namespace Brantel::Vovezur {
namespace {

class DebugContentInjectorTest : public Testing::SceneFixture {
protected:
    // The content root is set through a static call and not on an object, so it has to be pointed
    // at this test's own folder before any scan.
    void SetUp() override {
        SceneFixture::SetUp();
        DebugContentInjector::SetContentRoot(_art.Path());
    }
    void TearDown() override {
        // Clears the root before the fixture goes away; otherwise the setting would outlive the
        // temporary folder and reach later tests in the same process.
        DebugContentInjector::SetContentRoot(std::nullopt);
        SceneFixture::TearDown();
    }

    // Each file gets the same short text, so whatever the injector finds out must come from the
    // folder and file names.
    void Touch(const std::string& path) const { _art.Write(path, "art"); }

    // A shop with the two groups that injected products join, both empty at first, so the ids
    // found in them later are exactly the ones that the injector added.
    static Shared<ShopData> Shop() {
        auto shop = MakeShared<ShopData>();
        for (const char* id : {ProductGroupData::kCharacters, ProductGroupData::kBoards}) {
            auto group = MakeShared<ProductGroupData>();
            group->Id = id;
            shop->Groups.push_back(group);
        }
        return shop;
    }

    // Returns a copy of the group's product ids in order. A group that is missing gives the same
    // empty list as a group without products, so only a non-empty expectation proves that the
    // group exists.
    static std::vector<std::string> GroupIds(const ShopData& shop, std::string_view id) {
        for (const Shared<ProductGroupData>& group : shop.Groups) {
            if (group->Id == id) return group->ProductIds;
        }
        return {};
    }

    Testing::TempFolder _art;
};

// The id is what lies between the first and the last separator, with its first letter in lower
// case. "Tavrin_Punk_Hat_model.fbx" gives "Punk_Hat" and then "punk_Hat", inner separator and
// capital included. A name with one separator or none has nothing in between and gives no id.
TEST_F(DebugContentInjectorTest, FileNamesGiveTheIdsBetweenTheirSeparators) {
    const std::vector<std::tuple<std::string, std::optional<std::string>>> cases = {
        {"Tavrin_Default_model.fbx", "default"}, {"Tavrin_Punk_Hat_model.fbx", "punk_Hat"},
        {"Tavrin_model.fbx", std::nullopt},      {"Tavrin.fbx", std::nullopt},
        {"Board_Comet_Prefab.asset", "comet"},
    };
    for (const auto& [name, id] : cases)
        EXPECT_EQ(DebugContentInjector::ExtractIdFromFileName(name, "_"), id) << name;
    EXPECT_EQ(DebugContentInjector::GetIdToLower("Tavrin"), "tavrin");
    // Only the first letter is lowered; the capital in the middle stays.
    EXPECT_EQ(DebugContentInjector::GetIdToLower("TavRin"), "tavRin");
    EXPECT_EQ(DebugContentInjector::GetIdToLower(""), "");
}

// Of the four character folders only Tavrin comes through. Tavrin_old has an underscore in its
// name, Quill's only model has no outfit part in its file name, and Wren has no Outfits folder.
// The texture beside the Punk model adds no second "punk".
TEST_F(DebugContentInjectorTest, CharacterFoldersGiveTheirOutfitsAndSkipWhatBreaksTheRules) {
    Touch("Art/Characters/Tavrin/Outfits/Tavrin_Default_model.fbx");
    Touch("Art/Characters/Tavrin/Outfits/Tavrin_Punk_model.fbx");
    Touch("Art/Characters/Tavrin/Outfits/Tavrin_Punk_texture.png");
    Touch("Art/Characters/Tavrin_old/Outfits/Tavrin_Gala_model.fbx");
    Touch("Art/Characters/Quill/Outfits/Quill.fbx");
    Touch("Art/Characters/Wren/readme.txt");
    // Null stands for no existing characters, so nothing is held back as already known.
    const std::vector<Shared<CharacterData>> found = DebugContentInjector::GetNewCharactersFromContent(nullptr);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->ID, "tavrin");
    std::vector<std::string> outfits;
    for (const Shared<OutfitData>& outfit : found[0]->Outfits)
        outfits.push_back(outfit->ID);
    EXPECT_EQ(outfits, (std::vector<std::string>{"default", "punk"}));
    EXPECT_EQ(found[0]->Priority, INT32_MAX);
}

TEST_F(DebugContentInjectorTest, ACharacterThatTheDataHasWhollyIsNotAddedAgain) {
    Touch("Art/Characters/Tavrin/Outfits/Tavrin_Default_model.fbx");
    Touch("Art/Characters/Tavrin/Outfits/Tavrin_Gala_model.fbx");
    CharacterDataCollection characters;
    // The factory puts a default outfit in front of the listed ones, so this record has both
    // "default" and "gala" and covers the two files above.
    characters.Characters["tavrin"] = CharacterData::CreateCharacterDataFromID("tavrin", {"gala"}, 5);
    EXPECT_TRUE(DebugContentInjector::GetNewCharactersFromContent(&characters).empty());

    Touch("Art/Characters/Tavrin/Outfits/Tavrin_Punk_model.fbx");
    // One outfit that the data lacks is enough for the whole character to be reported again,
    // although its other two are known.
    EXPECT_EQ(DebugContentInjector::GetNewCharactersFromContent(&characters).size(), 1u);
}

TEST_F(DebugContentInjectorTest, NewCharactersAndBoardsGetOneCoinProductsInTheirGroups) {
    Touch("Art/Characters/Quill/Outfits/Quill_Default_model.fbx");
    Touch("Art/Characters/Quill/Outfits/Quill_Storm_model.fbx");
    Touch("Art/Boards/Glider/Prefabs/Board_Glider_Prefab.asset");
    Touch("Art/Boards/Glider/Upgrades/Glider_Upgrade_Gold.asset");
    // Neither this name, which has no separators, nor the next one, which has nothing after its
    // last separator, yields an upgrade; only "gold" is expected below.
    Touch("Art/Boards/Glider/Upgrades/BoardUpgrade.asset");
    Touch("Art/Boards/Glider/Upgrades/Glider_Upgrade_.asset");
    CharacterDataCollection characters;
    BoardDataCollection boards;
    ProductDataCollection products;
    // The plain outfit's product is there already: it is not made again, but it joins the group.
    auto existing = MakeShared<ProductData>();
    // The default outfit's product carries the bare character id, while other outfits append
    // theirs, as in "quill_storm". That is why this product counts as the one for Quill_Default.
    existing->Id = "quill";
    products.Products["quill"] = existing;
    const Shared<ShopData> shop = Shop();

    DebugContentInjector::AddNewContentCharacters(characters, products, *shop);
    DebugContentInjector::AddNewContentBoards(boards, products, *shop);

    ASSERT_TRUE(characters.GetCharacter("quill"));
    // Compares the pointers, so a replacement with equal contents would fail as well.
    EXPECT_EQ(products.Products.GetOrDefault("quill"), existing);
    const Shared<ProductData> storm = products.Products.GetOrDefault("quill_storm");
    ASSERT_TRUE(storm);
    EXPECT_EQ(storm->ProductType, ProductType::Character);
    EXPECT_TRUE(storm->CanOnlyBeBoughtOnce);
    EXPECT_EQ(storm->Cost->CurrencyType, CurrencyType::Coins);
    EXPECT_EQ(storm->Cost->Value, 1);
    EXPECT_EQ(storm->Name, "Characters.quillstorm");
    ASSERT_EQ(storm->Items.size(), 1u);
    // The product grants the outfit through the outfit's own ReferenceId, which ties the shop
    // entry to the character data.
    EXPECT_EQ(storm->Items[0]->ID, characters.GetOutfit("quill", "storm")->ReferenceId);
    EXPECT_EQ(GroupIds(*shop, ProductGroupData::kCharacters), (std::vector<std::string>{"quill", "quill_storm"}));

    const Shared<BoardData> glider = boards.GetBoard("glider");
    ASSERT_TRUE(glider);
    EXPECT_EQ(glider->GetAllUpgradeIds(), (std::vector<std::string>{"gold"}));
    const std::vector<std::string> boardGroup = GroupIds(*shop, ProductGroupData::kBoards);
    // One product is for the board itself and one for its gold upgrade.
    EXPECT_EQ(boardGroup.size(), 2u);
    for (const std::string& id : boardGroup) {
        EXPECT_EQ(products.Products.GetOrDefault(id)->ProductType, ProductType::Hoverboard) << id;
    }
}

// The list forms work on the game data that is running: a courier that the data has gets the new outfit after its
// own, instead of being replaced, and everything new is sold in the shop's groups.
TEST_F(DebugContentInjectorTest, ListsAreAddedToTheCurrentGameDataAndSold) {
    const Testing::TestGameData gameData;
    const GameDataManager& current = GameDataManager::Instance();
    const auto outfitIds = [&current](std::string_view id) {
        std::vector<std::string> ids;
        for (const Shared<OutfitData>& outfit : current.Characters()->GetCharacter(id)->Outfits)
            ids.push_back(outfit->ID);
        return ids;
    };
    // Taken before the injection, so that it holds only the outfits that the courier had from the
    // start; read afterwards, it would already contain "blaze".
    std::vector<std::string> expected = outfitIds("orlo");
    expected.push_back("blaze");
    const std::size_t boardCount = current.Boards()->Boards.size();
    const Shared<CharacterData> orlo = CharacterData::CreateCharacterDataFromID("orlo", {"blaze"}, 3);
    // Drops the default outfit that the factory put first, leaving "blaze" alone, so the merge has
    // exactly one outfit to append.
    orlo->Outfits.erase(orlo->Outfits.begin());

    DebugContentInjector::AddNewContentCharacters({orlo, CharacterData::CreateCharacterDataFromID("quill", {}, 2)});
    DebugContentInjector::AddNewContentBoards({BoardData::CreateBoardDataFromID("glider", {"gold"}, 2)});

    EXPECT_EQ(outfitIds("orlo"), expected);
    ASSERT_TRUE(current.Characters()->GetCharacter("quill"));
    ASSERT_TRUE(current.Boards()->GetBoard("glider"));
    // The glider and its gold upgrade count as one new board; the upgrade lives inside the board's
    // data.
    EXPECT_EQ(current.Boards()->Boards.size(), boardCount + 1);

    const std::vector<std::string> characterGroup = GroupIds(*current.Shop(), ProductGroupData::kCharacters);
    // The product ids are read from the outfits' UnlockProduct, so the loop below also proves that
    // each outfit points to a product that exists and is sold.
    const std::string blaze = current.Characters()->GetOutfit("orlo", "blaze")->UnlockProduct;
    const std::string quill = current.Characters()->GetOutfit("quill", "default")->UnlockProduct;
    for (const std::string& id : {blaze, quill}) {
        const Shared<ProductData> product = current.Products()->Products.GetOrDefault(id);
        ASSERT_TRUE(product) << id;
        EXPECT_EQ(product->Cost->Value, 1) << id;
        EXPECT_NE(std::ranges::find(characterGroup, id), characterGroup.end()) << id;
    }
    const std::vector<std::string> boardGroup = GroupIds(*current.Shop(), ProductGroupData::kBoards);
    // Covers both the board's default variation and that of its first upgrade, since each is
    // unlocked by a product of its own.
    for (const std::string& id : {current.Boards()->GetBoard("glider")->DefaultVariation->UnlockProduct,
                                  current.Boards()->GetBoard("glider")->Upgrades.front()->Variation->UnlockProduct}) {
        ASSERT_TRUE(current.Products()->Products.Contains(id)) << id;
        EXPECT_NE(std::ranges::find(boardGroup, id), boardGroup.end()) << id;
    }
    // Content added through the lists is recorded as injected too, just like content found by a
    // scan.
    EXPECT_TRUE(DebugContentInjector::IsInjectedCharacter("quill"));
    EXPECT_TRUE(DebugContentInjector::IsInjectedBoard("glider"));
}

// With no folder set, the art folders are those of the application's data folder, which holds the packaged one.
TEST_F(DebugContentInjectorTest, TheArtFoldersLieInTheApplicationsDataFolder) {
    // Undoes what SetUp set, to bring back the default root.
    DebugContentInjector::SetContentRoot(std::nullopt);
    EXPECT_EQ(DebugContentInjector::ContentRoot(), AppFolders::Packaged().parent_path());
}

TEST_F(DebugContentInjectorTest, WithoutArtFoldersTheScanFails) {
    // SetUp has pointed the root at the temporary folder and this test writes nothing into it, so
    // the art folders are missing. That raises an exception rather than giving an empty result.
    EXPECT_THROW(DebugContentInjector::GetNewCharactersFromContent(nullptr), DirectoryNotFoundException);
    EXPECT_THROW(DebugContentInjector::GetNewBoardsFromContent(nullptr), DirectoryNotFoundException);
}

TEST_F(DebugContentInjectorTest, TestPromotionsFindTheirProductsAndAreInjectedOnce) {
    ProductDataCollection products;
    for (const char* id : {"tavrin", "comet"}) {
        auto product = MakeShared<ProductData>();
        product->Id = id;
        products.Products[id] = product;
    }
    PromotionDataCollection promotions;
    // Has to exist before the injection, so that the message about the unknown id is captured.
    const Testing::LogCapture log;
    // Three ids go in and two sales come out. "tavrin_default" has no product under that name and
    // resolves to "tavrin", "comet" matches directly, and "nobody" is logged and skipped without
    // stopping the rest.
    DebugContentInjector::InjectPromotions(products, promotions, {"tavrin_default", "nobody", "comet"});
    EXPECT_TRUE(log.Contains("can't find product for nobody"));
    ASSERT_EQ(promotions.Promotions.size(), 1u);
    const Shared<PromotionData> promotion = promotions.Promotions[0];
    EXPECT_EQ(promotion->ID, "injected_promotions");
    ASSERT_EQ(promotion->ProductSales.size(), 2u);
    EXPECT_EQ(promotion->ProductSales[0]->ProductID, "tavrin");
    EXPECT_EQ(promotion->ProductSales[1]->ProductID, "comet");
    // Besides the promotion itself, the injector adds an ad hoc entry that assigns it a time slot
    // and a group.
    ASSERT_EQ(promotions.AdHocPromotions.size(), 1u);
    EXPECT_EQ(promotions.AdHocPromotions[0]->TimeSlotId, "always");
    EXPECT_EQ(promotions.AdHocPromotions[0]->PromotionGroupID, "group_welcome_pack");

    CharacterDataCollection characters;
    characters.Characters["tavrin"] = CharacterData::CreateCharacterDataFromID("tavrin", {"gala"}, 5);
    characters.Characters["orlo"] = CharacterData::CreateCharacterDataFromID("orlo", {}, 4);
    DebugContentInjector::InjectPromoWithAllCharacters(characters, products, promotions);
    // The repeated call is deliberate: it must find the bundle promotion already there and add
    // nothing.
    DebugContentInjector::InjectPromoWithAllCharacters(characters, products, promotions);
    const Shared<ProductData> bundle = products.Products.GetOrDefault("all_chars_bundle_product");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Cost->CurrencyType, CurrencyType::Keys);
    EXPECT_EQ(bundle->Cost->Value, 10);
    // Every outfit is an item of its own: default and gala for tavrin, and default for orlo, which
    // makes three.
    EXPECT_EQ(bundle->Items.size(), 3u);
    // The test promotion from above and one bundle promotion; a second injection of the bundle
    // would make it three.
    EXPECT_EQ(promotions.Promotions.size(), 2u);
    EXPECT_EQ(promotions.Promotions[1]->ID, "injected_all_chars_promo");
}

// What the crew's grids narrow to: the characters and boards that a processing brought from the art folders or put in
// the test promotion, and only those of the latest processing.
TEST_F(DebugContentInjectorTest, AProcessingRecordsTheCharactersAndBoardsThatItInjected) {
    Touch("Art/Characters/Quill/Outfits/Quill_Default_model.fbx");
    Touch("Art/Characters/Tavrin/Outfits/Tavrin_Default_model.fbx");
    Touch("Art/Boards/Glider/Prefabs/Board_Glider_Prefab.asset");
    VovezurGameData gameData;
    gameData.Characters = MakeShared<CharacterDataCollection>();
    // Matches the Tavrin art exactly, so the scan has nothing to add for this character, while
    // Quill and Glider are absent from the data.
    gameData.Characters->Characters["tavrin"] = CharacterData::CreateCharacterDataFromID("tavrin", {"default"}, 5);
    gameData.Characters->Characters["orlo"] = CharacterData::CreateCharacterDataFromID("orlo", {"default"}, 4);
    gameData.Boards = MakeShared<BoardDataCollection>();
    gameData.Products = MakeShared<ProductDataCollection>();
    gameData.Shop = Shop();
    gameData.Promotions = MakeShared<PromotionDataCollection>();
    // The product id and the item id differ on purpose. The board's product is "board_comet", but
    // the injector is asked about "comet" below, which is the part of the item id before the dot.
    const std::vector<std::tuple<std::string, RewardType, std::string>> products = {
        {"orlo_default", RewardType::Character, "orlo.default"},
        {"board_comet", RewardType::Hoverboard, "comet.default"},
    };
    for (const auto& [id, type, item] : products) {
        auto product = MakeShared<ProductData>();
        product->Id = id;
        product->Items.push_back(RewardItemData::Create(type, item, 1));
        gameData.Products->Products[id] = product;
    }
    Meta::DebugInGameSettings& debug = *Settings::Fetch<Meta::DebugInGameSettings>();
    debug.MakeTestContentPurchaseable = true;
    debug.InjectedPromotionCharacters = {"orlo_default"};
    debug.InjectedPromotionBoards = {"board_comet"};

    DebugContentInjector::ApplyDebugSettings(gameData);
    // Asked with a capital although the scan gives the id "quill", so the lookup has to accept the
    // folder's spelling as well.
    EXPECT_TRUE(DebugContentInjector::IsInjectedCharacter("Quill")) << "new in the art folders";
    EXPECT_TRUE(DebugContentInjector::IsInjectedCharacter("orlo")) << "in the test promotion";
    EXPECT_FALSE(DebugContentInjector::IsInjectedCharacter("tavrin")) << "the data had all of its art already";
    EXPECT_TRUE(DebugContentInjector::IsInjectedBoard("glider"));
    EXPECT_TRUE(DebugContentInjector::IsInjectedBoard("comet"));

    // A second processing of the same set injects nothing new, yet its promotion is still the test promotion.
    debug.MakeTestContentPurchaseable = false;
    DebugContentInjector::ApplyDebugSettings(gameData);
    // The record starts over with each processing. Nothing here takes quill out of gameData, yet
    // it no longer counts as injected.
    EXPECT_FALSE(DebugContentInjector::IsInjectedCharacter("quill"));
    EXPECT_FALSE(DebugContentInjector::IsInjectedBoard("glider"));
    EXPECT_TRUE(DebugContentInjector::IsInjectedCharacter("orlo"));
    EXPECT_TRUE(DebugContentInjector::IsInjectedBoard("comet"));
    EXPECT_EQ(gameData.Promotions->Promotions.size(), 1u) << "the test promotion is injected once";
}

}  // namespace
}  // namespace Brantel::Vovezur
