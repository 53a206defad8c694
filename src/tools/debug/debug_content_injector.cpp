/*
 * Turns art folders and debug settings into characters, boards, products and promotions in the
 * game data. A static initialiser hooks the work into the game data manager and installs a list
 * filter on the two item grids. Where the settings ask for it, a pass first adds content with its
 * products and shop group entries, then builds promotions that refer to products by id. That order
 * matters, because promotions and bundles are made from what the collections hold at that moment.
 * Two sets of injected ids, cleared at the start of a pass, tell the filters what to list.
 */
#include "tools/debug/debug_content_injector.h"

#include <algorithm>
#include <climits>

#include "app/app_core.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "libs/core/settings/settings.h"
#include "meta/inventory/boards/board_data.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/inventory/screens/skinnable_item_grid.h"
#include "meta/inventory/skinnable_item.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/products/product_group_data.h"
#include "meta/shop/products/sales_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/wallet/currency.h"
#include "platform/assets/app_folders.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/base/ordered_map.h"
#include "platform/base/text.h"
#include "tools/debug/debug_settings.h"

namespace Brantel::Vovezur {
namespace fs = std::filesystem;
namespace {

// Splits file names into their parts. A folder with this separator in its name is passed over when
// content is collected.
constexpr std::string_view kSeparator = "_";
constexpr std::string_view kDefaultSuffix = "_default";
// Price in keys of a whole bundle, whatever the number of items in it.
constexpr int kAllCharactersKeys = 10;
constexpr int kAllBoardsKeys = 1;

// Empty means that the app's own data path is used.
std::optional<fs::path> contentRoot;
// Shared by the selling code, which fills the two sets, and the grid filters, which read them.
// They ignore case because ids read from file names need not match the data's case.
CaseBlindSet injectedCharacters;
CaseBlindSet injectedBoards;

Shared<Meta::DebugInGameSettings> DebugSettings() {
    return Settings::Fetch<Meta::DebugInGameSettings>();
}

// With the setting off the first half is true, so the item is listed without a look at the set.
bool IsListedCharacter(const SkinnableItem& item) {
    return !DebugSettings()->ShowOnlyInjectedCharacters || DebugContentInjector::IsInjectedCharacter(item.ID());
}

bool IsListedBoard(const SkinnableItem& item) {
    return !DebugSettings()->ShowOnlyInjectedBoards || DebugContentInjector::IsInjectedBoard(item.ID());
}

// Runs during static initialisation, before anything here is called by name. Only function
// pointers are handed over, so no debug settings are fetched until one of these functions is
// called.
const bool registered = [] {
    GameDataManager::AddDataPreparer(&DebugContentInjector::ApplyDebugSettings);
    CharacterGrid::SetListFilter(&IsListedCharacter);
    BoardGrid::SetListFilter(&IsListedBoard);
    return true;
}();

/// The collection indexes its promotions only once the set is processed, so this looks through the list itself.
Shared<PromotionData> FindPromotion(const PromotionDataCollection& promotions, std::string_view id) {
    for (const Shared<PromotionData>& promotion : promotions.Promotions) {
        if (promotion && promotion->ID == id) return promotion;
    }
    // Null tells RecordPromotedItems that there is nothing to record, and InjectPromotions that it
    // may add its promotion.
    return nullptr;
}

/// The characters and boards that the selected products' test promotion sells.
void RecordPromotedItems(const VovezurGameData& gameData) {
    const Shared<PromotionData> promotion =
        FindPromotion(*gameData.Promotions, DebugContentInjector::InjectedPromotionId);
    if (!promotion) return;
    for (const Shared<SalesData>& sale : promotion->ProductSales) {
        // A sale names its product by id only, so the product may be absent from the collection;
        // such a sale is passed over.
        const Shared<ProductData> product = gameData.Products->Products.GetOrDefault(sale->ProductID);
        if (!product) continue;
        for (const Shared<RewardItemData>& item : product->Items) {
            if (!item) continue;
            // The item id names an outfit, but only its character part is kept: one promoted
            // outfit is enough to list the whole character.
            if (item->IsCharacter()) injectedCharacters.Add(CharacterOutfitIdentifier::FromID(item->ID).Character);
            if (item->IsBoard()) injectedBoards.Add(BoardUpgradeIdentifier::FromID(item->ID).Board);
        }
    }
}

/// The folders of a folder in the order listed, or the files.
std::vector<fs::path> Entries(const fs::path& folder, bool folders) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // With `folders` false this takes whatever is not a directory. Subfolders are not entered.
        if (entry.is_directory() == folders) found.push_back(entry.path());
    }
    // The file system gives no order of its own here: unsorted, the first outfit file that names a character, and the
    // priorities of the items, could change from one run to the next. Names give one that does not.
    std::ranges::sort(found);
    return found;
}

fs::path ArtFolder(std::string_view relative) {
    const fs::path folder = DebugContentInjector::ContentRoot() / fs::path(relative);
    // Thrown while content is still being collected, before the callers have changed a collection.
    if (!fs::is_directory(folder)) throw DirectoryNotFoundException("There is no folder " + folder.string());
    return folder;
}

bool HasProduct(const ProductDataCollection& products, const std::string& id) {
    return products.Products.Contains(id);
}

// A product already in the collection wins, and so does the first of two in the list that share an
// id. Existing prices and contents are therefore never replaced.
void AddProducts(ProductDataCollection& collection, const std::vector<Shared<ProductData>>& products) {
    for (const Shared<ProductData>& product : products) {
        if (!HasProduct(collection, product->Id)) collection.Products[product->Id] = product;
    }
}

// The scheduled entry takes its id from the promotion and is initialised with that same object, so
// the two cannot name different promotions.
Shared<ScheduledPromotionData> Schedule(const Shared<PromotionData>& promotion) {
    auto scheduled = MakeShared<ScheduledPromotionData>();
    scheduled->ID = promotion->ID;
    scheduled->TimeSlotId = "always";
    scheduled->PromotionGroupID = "group_welcome_pack";
    scheduled->InitPromotionData(promotion);
    return scheduled;
}

// Both lists are needed: the plain one is where FindPromotion looks for an earlier injection, the
// ad hoc one holds the entry with its time slot and group.
void AddPromotion(PromotionDataCollection& promotions, const Shared<PromotionData>& promotion) {
    promotions.Promotions.push_back(promotion);
    promotions.AdHocPromotions.push_back(Schedule(promotion));
}

Shared<SharedPromotionDisplayData> CommonDisplay(std::string colorSchema) {
    auto display = MakeShared<SharedPromotionDisplayData>();
    display->DescriptionTextKey = "ui.promotion.rare_characters";
    display->ColorSchema = std::move(colorSchema);
    return display;
}

/// The promotion of one bundle, shown on the home button and as a popup.
Shared<PromotionData> BundlePromotion(std::string id, const std::string& productId) {
    auto promotion = MakeShared<PromotionData>();
    promotion->ID = std::move(id);
    promotion->PromotionType = PromotionType::Default;
    auto sale = MakeShared<SalesData>();
    sale->ProductID = productId;
    promotion->ProductSales.push_back(sale);

    auto home = MakeShared<HomeButtonPromotionDisplayData>();
    home->ShowTimer = true;
    home->CallToActionType = "OpenPopup";
    home->BackgroundImageId = "btn_green_01";
    home->IconId = "Icon_Promo_Travel";
    promotion->HomeButtonPromotionDisplayData = home;

    auto popup = MakeShared<PopupPromotionDisplayData>();
    popup->SubType = PromotionPopupType::SingleProduct;
    popup->CallToActionType = "PurchaseOrView";
    popup->BackgroundImageId = "promo_s53_vovezurcity_03";
    popup->IconId = "Icon_Promo_Travel_Big";
    // The popup carries a colour schema of its own, which differs from the common one set for the
    // promotion below.
    popup->Overrider = MakeShared<SharedPromotionDisplayData>();
    popup->Overrider->ColorSchema = "schema_default_green";
    promotion->PopupPromotionDisplayData = popup;

    promotion->CommonDisplayData = CommonDisplay("schema_default_green_bundle");
    return promotion;
}

}  // namespace

// The argument of `value_or` is evaluated first, so AppCore::DataPath() is called even when a root
// has been set.
fs::path DebugContentInjector::ContentRoot() {
    return contentRoot.value_or(fs::path(AppCore::DataPath()));
}

// Passing an empty optional goes back to the app's data path. Content already added from the
// former root stays in the game data.
void DebugContentInjector::SetContentRoot(std::optional<fs::path> root) {
    contentRoot = std::move(root);
}

bool DebugContentInjector::IsInjectedCharacter(std::string_view id) {
    return injectedCharacters.Contains(id);
}

bool DebugContentInjector::IsInjectedBoard(std::string_view id) {
    return injectedBoards.Contains(id);
}

// Changes the given data in place. It may meet the same data more than once, so the steps below
// check for what an earlier pass has added.
void DebugContentInjector::ApplyDebugSettings(VovezurGameData& gameData) {
    const Shared<Meta::DebugInGameSettings> settings = DebugSettings();
    // Cleared before the early return, so that ids from a former set of data do not stay behind
    // when the new one is incomplete.
    injectedCharacters.Clear();
    injectedBoards.Clear();
    if (!gameData.Characters || !gameData.Boards || !gameData.Products || !gameData.Shop || !gameData.Promotions)
        return;
    // Has to come before the promotions: InjectPromotions can then find the new products by id,
    // and the two big bundles take in the new characters and boards.
    if (settings->MakeTestContentPurchaseable) {
        // Art folders that are missing leave the data as it is.
        Diagnostics::Guard([&] { AddNewContentCharacters(*gameData.Characters, *gameData.Products, *gameData.Shop); });
        // Guarded apart from the characters, so that a missing character folder does not keep the
        // boards out.
        Diagnostics::Guard([&] { AddNewContentBoards(*gameData.Boards, *gameData.Products, *gameData.Shop); });
    }
    if (!settings->InjectedPromotionCharacters.empty() || !settings->InjectedPromotionBoards.empty()) {
        InjectPromotions(*gameData.Products, *gameData.Promotions);
    }
    // Runs even when nothing was injected just now: the sets were cleared above, and a promotion
    // left in the data by an earlier pass has to be counted again.
    RecordPromotedItems(gameData);
    if (settings->InjectAllCharsBundle) {
        InjectPromoWithAllCharacters(*gameData.Characters, *gameData.Products, *gameData.Promotions);
    }
    if (settings->InjectAllBoardsBundle) {
        InjectPromoWithAllBoards(*gameData.Boards, *gameData.Products, *gameData.Promotions);
    }
}

// Lowers the first letter only, and only A to Z: "SpaceSuit" becomes "spaceSuit". Empty text comes
// back empty.
std::string DebugContentInjector::GetIdToLower(std::string_view text) {
    std::string id(text);
    if (!id.empty() && id[0] >= 'A' && id[0] <= 'Z') id[0] = static_cast<char>(id[0] - 'A' + 'a');
    return id;
}

// Takes what lies between the first and the last separator. "Rex_Space_mat.fbx" has them at 3 and
// 9, so five characters from 4 on give "Space", returned as "space". With more separators the
// inner ones stay: "Rex_Big_Hat_mat.fbx" gives "big_Hat". Fewer than two separators give no id,
// while two side by side give an empty one, which callers have to check for.
std::optional<std::string> DebugContentInjector::ExtractIdFromFileName(std::string_view fileName,
                                                                       std::string_view separator) {
    const std::size_t first = fileName.find(separator);
    const std::size_t last = fileName.rfind(separator);
    if (first == std::string_view::npos || first == last) return std::nullopt;
    return GetIdToLower(fileName.substr(first + separator.size(), last - first - separator.size()));
}

// Only the first file in sorted order counts: "Rex_Space_mat.fbx" gives "rex". If that file has no
// separator the folder yields no id, whatever the later files are called. The folder must exist,
// as listing a missing one throws; GetNewCharactersFromContent checks this beforehand.
std::optional<std::string> DebugContentInjector::GetCharacterIdFromFile(const fs::path& outfitsFolder) {
    const std::vector<fs::path> files = Entries(outfitsFolder, /*folders=*/false);
    if (files.empty()) return std::nullopt;
    const std::string name = files.front().filename().string();
    const std::size_t separator = name.find(kSeparator);
    if (separator == std::string::npos) return std::nullopt;
    return GetIdToLower(std::string_view(name).substr(0, separator));
}

std::vector<std::string> DebugContentInjector::GetCharacterOutfitsFromDirectory(const fs::path& outfitsFolder) {
    std::vector<std::string> outfits;
    for (const fs::path& file : Entries(outfitsFolder, /*folders=*/false)) {
        const std::optional<std::string> id = ExtractIdFromFileName(file.filename().string(), kSeparator);
        // A file that does not fit the pattern costs a warning, not the whole character.
        if (!id || id->empty()) {
            AppLegacyLoggers::Instance().Validation.WarningFormat(
                " Couldn't extract outfit ID for : {0} - Recheck wheter the files follow the naming convention!",
                outfitsFolder.string());
            continue;
        }
        // An outfit usually has several files: "Rex_Space_body.fbx" and "Rex_Space_head.fbx" both
        // give "space", which is kept once. The outfits stay in the order of the sorted names.
        if (std::ranges::find(outfits, *id) == outfits.end()) outfits.push_back(*id);
    }
    return outfits;
}

// Returns the id from the first file that both contains `prefix`, anywhere in its name, and yields
// an id that is not empty. A matching file without a usable id does not end the search. A missing
// folder means no id here, not an exception.
std::optional<std::string> DebugContentInjector::ExtractBoardIdFromPath(const fs::path& prefabsFolder,
                                                                        std::string_view prefix) {
    if (!fs::is_directory(prefabsFolder)) return std::nullopt;
    for (const fs::path& file : Entries(prefabsFolder, /*folders=*/false)) {
        const std::string name = file.filename().string();
        if (name.find(prefix) == std::string::npos) continue;
        if (const std::optional<std::string> id = ExtractIdFromFileName(name, kSeparator); id && !id->empty())
            return id;
    }
    return std::nullopt;
}

// The variant is what stands between the last separator and the first dot after it, so a name that
// ends in "_Glow.prefab" gives "glow". A missing folder gives an empty list, and the board is then
// made without variants.
std::vector<std::string> DebugContentInjector::GetBoarVariantsFromDirectory(const fs::path& upgradesFolder) {
    std::vector<std::string> variants;
    if (!fs::is_directory(upgradesFolder)) return variants;
    for (const fs::path& file : Entries(upgradesFolder, /*folders=*/false)) {
        const std::string name = file.filename().string();
        if (name.find(UpgradePrefix) == std::string::npos) continue;
        const std::size_t separator = name.rfind(kSeparator);
        if (separator == std::string::npos) continue;
        const std::size_t dot = name.find('.', separator);
        // A name with no dot after the last separator, or with the dot right behind it, has no
        // variant to read.
        if (dot == std::string::npos || dot == separator + 1) continue;
        const std::string id = GetIdToLower(std::string_view(name).substr(separator + 1, dot - separator - 1));
        // Files that differ only after that dot, such as "_Glow.prefab" and "_Glow.prefab.meta",
        // give the same variant, so it is added once.
        if (std::ranges::find(variants, id) == variants.end()) variants.push_back(id);
    }
    return variants;
}

// An unknown character is added in any case, a known one only if the folder has an outfit that it
// lacks. With known outfits "default" and "space", the list "Space", "gold" gives true because of
// "gold", while "Space" alone gives false. An empty list never adds a known character.
bool DebugContentInjector::ShouldAddCharacter(const CharacterData* existing,
                                              const std::vector<std::string>& outfitIds) {
    if (!existing) return true;
    return std::ranges::any_of(outfitIds, [existing](const std::string& id) {
        return std::ranges::none_of(existing->Outfits, [&id](const Shared<OutfitData>& outfit) {
            return Strings::ToLower(outfit->ID) == Strings::ToLower(id);
        });
    });
}

// Follows the same rule as ShouldAddCharacter, with variants compared against the board's
// upgrades. The default variation is not looked at, so a known board without variant files is left
// alone.
bool DebugContentInjector::ShouldAddBoard(const BoardData* existing, const std::vector<std::string>& variantIds) {
    if (!existing) return true;
    return std::ranges::any_of(variantIds, [existing](const std::string& id) {
        return std::ranges::none_of(existing->Upgrades, [&id](const Shared<BoardUpgradeData>& upgrade) {
            return Strings::ToLower(upgrade->ID) == Strings::ToLower(id);
        });
    });
}

// With a collection in `check` the result holds only what ShouldAddCharacter lets through; with
// null it holds each character whose folder gives an id. The collection is only read: adding is
// the caller's part.
std::vector<Shared<CharacterData>> DebugContentInjector::GetNewCharactersFromContent(
    const CharacterDataCollection* check) {
    std::vector<Shared<CharacterData>> found;
    // Counts down from the highest int, and only when a character is kept. If the second of three
    // folders is skipped, the first gets INT_MAX and the third INT_MAX - 1. Earlier names thus
    // have the higher number.
    int priority = INT_MAX;
    for (const fs::path& folder : Entries(ArtFolder(BaseCharactersContentPath), /*folders=*/true)) {
        const std::string name = folder.filename().string();
        if (name.find(kSeparator) != std::string::npos) continue;
        const fs::path outfitsFolder = folder / OutfitsFolder;
        if (!fs::is_directory(outfitsFolder)) {
            AppLegacyLoggers::Instance().Validation.WarningFormat(
                " Outfits directory doesn't exist for in the character folder {0}", name);
            continue;
        }
        const std::optional<std::string> id = GetCharacterIdFromFile(outfitsFolder);
        if (!id) continue;
        std::vector<std::string> outfits = GetCharacterOutfitsFromDirectory(outfitsFolder);
        if (check) {
            // Goes from the strictest match to the loosest, so an exact id wins where the data
            // holds ids that differ only in case.
            Shared<CharacterData> existing = check->GetCharacter(*id);
            if (!existing) existing = check->GetCharacter(Strings::ToLower(*id));
            if (!existing) existing = check->GetCharacterIgnoreCase(*id);
            if (!ShouldAddCharacter(existing.Get(), outfits)) continue;
        }
        // The full outfit list is passed on, including outfits that a known character already has.
        found.push_back(CharacterData::CreateCharacterDataFromID(*id, outfits, priority--));
    }
    return found;
}

// Works like GetNewCharactersFromContent, but the id comes from a file in the prefabs folder and
// the variants from a folder of their own. A board without a readable id is dropped without a
// warning.
std::vector<Shared<BoardData>> DebugContentInjector::GetNewBoardsFromContent(const BoardDataCollection* check) {
    std::vector<Shared<BoardData>> found;
    int priority = INT_MAX;
    for (const fs::path& folder : Entries(ArtFolder(BaseHoveboardsContentPath), /*folders=*/true)) {
        const std::string name = folder.filename().string();
        if (name.empty() || name.find(kSeparator) != std::string::npos) continue;
        const std::optional<std::string> id = ExtractBoardIdFromPath(folder / PrefabsFolder, BoardPrefix);
        if (!id) continue;
        const std::vector<std::string> variants = GetBoarVariantsFromDirectory(folder / VariantsFolder);
        if (check) {
            Shared<BoardData> existing = check->GetBoard(*id);
            if (!existing) existing = check->GetBoard(Strings::ToLower(*id));
            if (!existing) existing = check->GetBoardIgnoreCase(*id);
            if (!ShouldAddBoard(existing.Get(), variants)) continue;
        }
        // The id is lowered as a whole here, while a character's keeps its case after the first
        // letter.
        found.push_back(BoardData::CreateBoardDataFromID(Strings::ToLower(*id), variants, priority--));
    }
    return found;
}

// Makes a product at a price of one coin for an outfit whose unlock product is not in the
// collection yet. The result holds only these new products and is not stored here: SellCharacters
// puts it into the collection and the shop group.
std::vector<Shared<ProductData>> DebugContentInjector::AddProductsForCharacter(const CharacterData& character,
                                                                               const ProductDataCollection& products) {
    std::vector<Shared<ProductData>> created;
    for (const Shared<OutfitData>& outfit : character.Outfits) {
        if (HasProduct(products, outfit->UnlockProduct)) continue;
        auto product = MakeShared<ProductData>();
        product->Id = outfit->UnlockProduct;
        product->ProductType = ProductType::Character;
        product->CanOnlyBeBoughtOnce = true;
        product->Cost = MakeShared<Currency>(CurrencyType::Coins, 1);
        product->Name = outfit->ID == "default" ? "Characters." + character.ID + ".name"
                                                : "Characters." + character.ID + outfit->ID;
        product->Items.push_back(RewardItemData::Create(RewardType::Character, outfit->ReferenceId, 1));
        created.push_back(product);
    }
    return created;
}

Shared<ProductData> DebugContentInjector::CreateBoardProduct(std::string productId, std::string itemId) {
    auto product = MakeShared<ProductData>();
    product->Id = std::move(productId);
    product->ProductType = ProductType::Hoverboard;
    product->CanOnlyBeBoughtOnce = true;
    product->Cost = MakeShared<Currency>(CurrencyType::Coins, 1);
    product->Items.push_back(RewardItemData::Create(RewardType::Hoverboard, std::move(itemId), 1));
    return product;
}

// Returns only the products that were missing, like AddProductsForCharacter. The default variation
// is put first, so a new default product also comes before the upgrades in the shop group.
std::vector<Shared<ProductData>> DebugContentInjector::AddProductsForBoard(const BoardData& board,
                                                                           const ProductDataCollection& products) {
    std::vector<Shared<ProductData>> created;
    std::vector<Shared<BoardVariationData>> variations = {board.DefaultVariation};
    for (const Shared<BoardUpgradeData>& upgrade : board.Upgrades)
        variations.push_back(upgrade->Variation);
    for (const Shared<BoardVariationData>& variation : variations) {
        // The default variation and that of an upgrade may both be null, so the check is made once
        // here for the joined list.
        if (!variation || HasProduct(products, variation->UnlockProduct)) continue;
        created.push_back(CreateBoardProduct(variation->UnlockProduct, variation->ReferenceId));
    }
    return created;
}

// A shop without the group is left unchanged. Ids already in the group are not added again and
// keep their place, which lets the selling methods pass the same product twice.
void DebugContentInjector::AddProductsToGroup(ShopData& shop, const std::vector<Shared<ProductData>>& products,
                                              std::string_view groupId) {
    const auto found = std::ranges::find_if(
        shop.Groups, [groupId](const Shared<ProductGroupData>& group) { return group && group->Id == groupId; });
    if (found == shop.Groups.end()) return;
    // The iterator points to a shared pointer, hence the two dereferences.
    ProductGroupData& group = **found;
    for (const Shared<ProductData>& product : products) {
        if (std::ranges::find(group.ProductIds, product->Id) != group.ProductIds.end()) continue;
        group.ProductIds.push_back(product->Id);
    }
}

// The search has to come first, as it compares the folders with the collection: once the
// characters were added, they would no longer count as new.
void DebugContentInjector::AddNewContentCharacters(CharacterDataCollection& characters, ProductDataCollection& products,
                                                   ShopData& shop) {
    const std::vector<Shared<CharacterData>> added = GetNewCharactersFromContent(&characters);
    CharacterDataCollection::AddCharacters(added, characters);
    SellCharacters(added, products, shop);
}

// Takes finished characters and adds them to the data that the game data manager holds now.
// Nothing is read from the art folders, and ShouldAddCharacter is not asked.
void DebugContentInjector::AddNewContentCharacters(const std::vector<Shared<CharacterData>>& characters) {
    const GameDataManager& gameData = GameDataManager::Instance();
    gameData.Characters()->AddCharacters(characters);
    SellCharacters(characters, *gameData.Products(), *gameData.Shop());
}

void DebugContentInjector::AddNewContentBoards(BoardDataCollection& boards, ProductDataCollection& products,
                                               ShopData& shop) {
    const std::vector<Shared<BoardData>> added = GetNewBoardsFromContent(&boards);
    BoardDataCollection::AddBoardsData(added, boards);
    SellBoards(added, products, shop);
}

// The same for boards: the caller decides what is in the list, and products that already exist are
// kept.
void DebugContentInjector::AddNewContentBoards(const std::vector<Shared<BoardData>>& boards) {
    const GameDataManager& gameData = GameDataManager::Instance();
    gameData.Boards()->AddBoardsData(boards);
    SellBoards(boards, *gameData.Products(), *gameData.Shop());
}

// Records the character as injected, makes the missing products and lists them in the characters
// group. The product of the first outfit goes into the group ahead of the others.
void DebugContentInjector::SellCharacters(const std::vector<Shared<CharacterData>>& characters,
                                          ProductDataCollection& products, ShopData& shop) {
    for (const Shared<CharacterData>& character : characters) {
        injectedCharacters.Add(character->ID);
        const std::vector<Shared<ProductData>> created = AddProductsForCharacter(*character, products);
        // Must come before the lookup below, which finds the first outfit's product in the
        // collection whether it is new or was there before.
        AddProducts(products, created);
        if (!character->Outfits.empty()) {
            if (const Shared<ProductData> first =
                    products.Products.GetOrDefault(character->Outfits.front()->UnlockProduct)) {
                // An existing product is not in `created`, so it needs this call of its own. If
                // "default" was already on sale and "space" is new, `created` holds only "space",
                // and the group gets "default" and then "space".
                AddProductsToGroup(shop, {first}, ProductGroupData::kCharacters);
            }
        }
        AddProductsToGroup(shop, created, ProductGroupData::kCharacters);
    }
}

// Differs from SellCharacters in order: the new products are listed first. A new default product
// leads that list anyway, but one that existed before and was not in the group lands behind the
// new upgrades.
void DebugContentInjector::SellBoards(const std::vector<Shared<BoardData>>& boards, ProductDataCollection& products,
                                      ShopData& shop) {
    for (const Shared<BoardData>& board : boards) {
        injectedBoards.Add(board->ID);
        const std::vector<Shared<ProductData>> created = AddProductsForBoard(*board, products);
        AddProducts(products, created);
        AddProductsToGroup(shop, created, ProductGroupData::kBoards);
        if (board->DefaultVariation) {
            if (const Shared<ProductData> plain =
                    products.Products.GetOrDefault(board->DefaultVariation->UnlockProduct)) {
                AddProductsToGroup(shop, {plain}, ProductGroupData::kBoards);
            }
        }
    }
}

// Joins the two lists from the settings, characters before boards, which is also the order of the
// sales in the promotion. The entries are looked up as product ids.
void DebugContentInjector::InjectPromotions(const ProductDataCollection& products,
                                            PromotionDataCollection& promotions) {
    const Shared<Meta::DebugInGameSettings> settings = DebugSettings();
    std::vector<std::string> ids = settings->InjectedPromotionCharacters;
    ids.insert(ids.end(), settings->InjectedPromotionBoards.begin(), settings->InjectedPromotionBoards.end());
    InjectPromotions(products, promotions, ids);
}

void DebugContentInjector::InjectPromotions(const ProductDataCollection& products, PromotionDataCollection& promotions,
                                            const std::vector<std::string>& productIds) {
    // Injected once into a set: a second processing of the same data would add a second promotion of the same id,
    // which the collection cannot tell apart from the first.
    if (FindPromotion(promotions, InjectedPromotionId)) return;
    std::vector<Shared<ProductData>> found;
    for (const std::string& id : productIds) {
        Shared<ProductData> product = products.Products.GetOrDefault(id);
        // A default item's product may be stored without the suffix: if "rex_default" is not
        // found, "rex" is tried. The id as written is tried first.
        if (!product && id.ends_with(kDefaultSuffix)) {
            product = products.Products.GetOrDefault(Strings::Replace(id, kDefaultSuffix, ""));
        }
        if (!product) {
            // An unknown id is reported and left out. The promotion is still added with the
            // products that were found.
            Diagnostics::Warning("can't find product for " + id);
            continue;
        }
        found.push_back(product);
    }
    auto promotion = MakeShared<PromotionData>();
    promotion->ID = std::string(InjectedPromotionId);
    for (const Shared<ProductData>& product : found) {
        auto sale = MakeShared<SalesData>();
        // Uses the id of the product found, not the one asked for, since the two differ after the
        // suffix was dropped.
        sale->ProductID = product->Id;
        promotion->ProductSales.push_back(sale);
    }
    auto shop = MakeShared<ShopPromotionDisplayData>();
    shop->Widget = "widget_singleItemSlots";
    shop->CallToActionType = "PurchaseOrView";
    promotion->ShopPromotionDisplayData.push_back(shop);
    promotion->CommonDisplayData = CommonDisplay("schema_default_singleItem_debug");
    AddPromotion(promotions, promotion);
}

// Sells the outfits of the whole collection as one bundle for keys. The bundle's product id, not
// its promotion, shows that it has been made, so the contents stay as they were at the first pass.
void DebugContentInjector::InjectPromoWithAllCharacters(const CharacterDataCollection& characters,
                                                        ProductDataCollection& products,
                                                        PromotionDataCollection& promotions) {
    const std::string id(AllCharactersProductId);
    // A second processing of the same data would otherwise add the bundle's promotion twice.
    if (HasProduct(products, id)) return;
    auto bundle = MakeShared<ProductData>();
    bundle->Id = id;
    bundle->ProductType = ProductType::Bundle;
    bundle->Cost = MakeShared<Currency>(CurrencyType::Keys, kAllCharactersKeys);
    for (const auto& [characterId, character] : characters.Characters) {
        if (!character) continue;
        for (const Shared<OutfitData>& outfit : character->Outfits) {
            bundle->Items.push_back(RewardItemData::Create(RewardType::Character, outfit->ReferenceId, 1));
        }
    }
    // The promotion refers to the bundle by this id, so both are added in the same call.
    products.Products[id] = bundle;
    AddPromotion(promotions, BundlePromotion(std::string(AllCharactersPromotionId), id));
}

// Built like the character bundle, but a board brings its default variation and then those of its
// upgrades. Variations that are null are left out, so a board may add no item at all.
void DebugContentInjector::InjectPromoWithAllBoards(const BoardDataCollection& boards, ProductDataCollection& products,
                                                    PromotionDataCollection& promotions) {
    const std::string id(AllBoardsProductId);
    // A second processing of the same data would otherwise add the bundle's promotion twice.
    if (HasProduct(products, id)) return;
    auto bundle = MakeShared<ProductData>();
    bundle->Id = id;
    bundle->ProductType = ProductType::Bundle;
    bundle->Cost = MakeShared<Currency>(CurrencyType::Keys, kAllBoardsKeys);
    for (const auto& [boardId, board] : boards.Boards) {
        if (!board) continue;
        if (board->DefaultVariation) {
            bundle->Items.push_back(
                RewardItemData::Create(RewardType::Hoverboard, board->DefaultVariation->ReferenceId, 1));
        }
        for (const Shared<BoardUpgradeData>& upgrade : board->Upgrades) {
            if (upgrade->Variation) {
                bundle->Items.push_back(
                    RewardItemData::Create(RewardType::Hoverboard, upgrade->Variation->ReferenceId, 1));
            }
        }
    }
    products.Products[id] = bundle;
    AddPromotion(promotions, BundlePromotion(std::string(AllBoardsPromotionId), id));
}

}  // namespace Brantel::Vovezur
