#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct BoardData;
struct BoardDataCollection;
struct CharacterData;
struct CharacterDataCollection;
struct ProductData;
struct ProductDataCollection;
struct PromotionDataCollection;
struct ShopData;
class VovezurGameData;

/// Makes characters and boards that exist only as folders of art playable and buyable: it finds them in the art
/// folders, makes up their game data, gives each outfit and board a product for one coin and puts those products in
/// the shop's groups. It also injects test promotions: of chosen products, or one bundle of every character or board.
///
/// Only builds with the debug tools have it; the debug game settings say which of this a game data set gets.
class DebugContentInjector {
public:
    static constexpr std::string_view BaseCharactersContentPath = "Art/Characters";
    static constexpr std::string_view BaseHoveboardsContentPath = "Art/Boards";
    static constexpr std::string_view OutfitsFolder = "Outfits";
    static constexpr std::string_view PrefabsFolder = "Prefabs";
    static constexpr std::string_view VariantsFolder = "Upgrades";
    static constexpr std::string_view BoardPrefix = "Board";
    static constexpr std::string_view UpgradePrefix = "Upgrade";
    static constexpr std::string_view InjectedPromotionId = "injected_promotions";
    static constexpr std::string_view AllCharactersPromotionId = "injected_all_chars_promo";
    static constexpr std::string_view AllBoardsPromotionId = "injected_all_boards_promo";
    static constexpr std::string_view AllCharactersProductId = "all_chars_bundle_product";
    static constexpr std::string_view AllBoardsProductId = "all_boards_bundle_product";

    /// The folder that holds the art folders: the application's data folder, which holds the packaged folder, unless
    /// a test says otherwise.
    static std::filesystem::path ContentRoot();
    static void SetContentRoot(std::optional<std::filesystem::path> root);

    /// What the debug game settings ask of a freshly loaded game data set.
    static void ApplyDebugSettings(VovezurGameData& gameData);
    /// Whether the last game data set that the settings were applied to got that character or board from here: from
    /// the art folders, or as a product of the selected products' test promotion. Ids ignore case. With
    /// `ShowOnlyInjectedCharacters` or `ShowOnlyInjectedBoards` the crew's grids list only these.
    static bool IsInjectedCharacter(std::string_view id);
    static bool IsInjectedBoard(std::string_view id);

    static void AddNewContentCharacters(CharacterDataCollection& characters, ProductDataCollection& products,
                                        ShopData& shop);
    static void AddNewContentBoards(BoardDataCollection& boards, ProductDataCollection& products, ShopData& shop);
    /// Adds to the current game data: a character or board of a new id is added, one whose id is taken gets the
    /// given outfits or upgrades after its own. Their outfits and variations are sold as above.
    static void AddNewContentCharacters(const std::vector<Shared<CharacterData>>& characters);
    static void AddNewContentBoards(const std::vector<Shared<BoardData>>& boards);
    /// Throws `DirectoryNotFoundException` when there is no art folder.
    static std::vector<Shared<CharacterData>> GetNewCharactersFromContent(const CharacterDataCollection* check);
    static std::vector<Shared<BoardData>> GetNewBoardsFromContent(const BoardDataCollection* check);

    static std::vector<Shared<ProductData>> AddProductsForCharacter(const CharacterData& character,
                                                                    const ProductDataCollection& products);
    static std::vector<Shared<ProductData>> AddProductsForBoard(const BoardData& board,
                                                                const ProductDataCollection& products);
    static Shared<ProductData> CreateBoardProduct(std::string productId, std::string itemId);
    static void AddProductsToGroup(ShopData& shop, const std::vector<Shared<ProductData>>& products,
                                   std::string_view groupId);

    /// The test promotion of the products that the debug game settings name: their characters, then their boards.
    static void InjectPromotions(const ProductDataCollection& products, PromotionDataCollection& promotions);
    static void InjectPromotions(const ProductDataCollection& products, PromotionDataCollection& promotions,
                                 const std::vector<std::string>& productIds);
    static void InjectPromoWithAllCharacters(const CharacterDataCollection& characters, ProductDataCollection& products,
                                             PromotionDataCollection& promotions);
    static void InjectPromoWithAllBoards(const BoardDataCollection& boards, ProductDataCollection& products,
                                         PromotionDataCollection& promotions);

    /// The character id of an outfit folder: its first file's name up to the first "_".
    static std::optional<std::string> GetCharacterIdFromFile(const std::filesystem::path& outfitsFolder);
    static std::vector<std::string> GetCharacterOutfitsFromDirectory(const std::filesystem::path& outfitsFolder);
    /// The text between the first and the last separator, or nothing when there are fewer than two.
    static std::optional<std::string> ExtractIdFromFileName(std::string_view fileName, std::string_view separator);
    static std::optional<std::string> ExtractBoardIdFromPath(const std::filesystem::path& prefabsFolder,
                                                             std::string_view prefix);
    static std::vector<std::string> GetBoarVariantsFromDirectory(const std::filesystem::path& upgradesFolder);
    /// Lowers the first letter alone.
    static std::string GetIdToLower(std::string_view text);
    static bool ShouldAddCharacter(const CharacterData* existing, const std::vector<std::string>& outfitIds);
    static bool ShouldAddBoard(const BoardData* existing, const std::vector<std::string>& variantIds);

private:
    /// Gives each outfit or variation without a product one for a coin, and puts it in the shop's group.
    static void SellCharacters(const std::vector<Shared<CharacterData>>& characters, ProductDataCollection& products,
                               ShopData& shop);
    static void SellBoards(const std::vector<Shared<BoardData>>& boards, ProductDataCollection& products,
                           ShopData& shop);
};

}  // namespace Brantel::Vovezur
