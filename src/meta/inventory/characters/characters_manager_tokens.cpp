/*
 * Works out what is still to be paid in tokens for outfits, which outfit comes next, and buys it.
 * Two sources feed the answers: the remaining price walks the game data and the profile's
 * inventory, while the next outfit, the levels and the purchase walk the manager's list of
 * available characters. That list therefore has to be built before they can find anything, and its
 * order decides which character comes first. Nothing is cached here, so each call reflects the
 * ownership of that moment.
 */
#include <algorithm>
#include <array>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/errors.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {

namespace {

// The token types that AreAllRequiredTokensOwned goes through. A type absent from this array is
// not counted there, though the other methods still accept it.
constexpr std::array kTokenTypes{CurrencyType::SprayCan, CurrencyType::Boombox, CurrencyType::Hat, CurrencyType::Guitar,
                                 CurrencyType::UFO};

// A missing product or cost counts as not costing the token, so callers may read Cost without a
// check once this has returned true.
bool CostsToken(const Shared<ProductData>& product, CurrencyType tokenType) {
    return product && product->Cost && product->Cost->IsToken() && product->Cost->CurrencyType == tokenType;
}

/// The index of the first outfit that is not owned and costs that token.
std::optional<int> NextOutfitFor(const AvailableCharacter& character, CurrencyType tokenType) {
    for (int index = 0; index < character.SkinCount(); ++index) {
        const std::string outfitId = character.GetSkinId(index);
        if (!character.IsOutfitOwned(outfitId) && CostsToken(character.GetProduct(outfitId), tokenType)) return index;
    }
    return std::nullopt;
}

}  // namespace

// Sums over the game data instead of the list, so a token character that is not listed still
// counts. With outfits at 100 (owned), 200 and 300 of the same token, the result is 500.
int CharactersManager::GetRemainingRequiredTokens(CurrencyType tokenType) const {
    const ProductDataCollection& products = *GameDataManager::Instance().Products();
    int64_t remaining = 0;
    for (const Shared<CharacterData>& character : Data().DefaultCharacters.TokenCharacters()) {
        if (!character) continue;
        for (const Shared<OutfitData>& outfit : character->Outfits) {
            if (Inventory().HasOutfit(CharacterOutfitIdentifier(character->ID, outfit->ID))) continue;
            const Shared<ProductData> product = products.GetProduct(outfit->UnlockProduct);
            if (CostsToken(product, tokenType)) remaining += product->Cost->Value;
        }
    }
    // The sum is kept in 64 bits and clamped here, so very large prices give the highest int and
    // not a negative remainder.
    return SaturatingCast<int>(remaining);
}

// Asks whether anything is left to unlock, not what the wallet holds: tokens that are saved up but
// not spent leave this false.
bool CharactersManager::AreAllRequiredTokensOwned() const {
    return std::ranges::all_of(kTokenTypes, [this](CurrencyType type) { return GetRemainingRequiredTokens(type) < 1; });
}

CharacterOutfitIdentifier CharactersManager::GetNextTokenUnlockableOutfit(CurrencyType tokenType, int& targetTokens,
                                                                          int& index) const {
    for (const Shared<AvailableCharacter>& character : GetAvailableCharacters()) {
        const std::optional<int> next = NextOutfitFor(*character, tokenType);
        if (!next) continue;
        // NextOutfitFor has already found a product with a token cost for this outfit, which is
        // why the price is read unchecked. If outfit 0 is owned and outfit 1 costs 200, this gives
        // 200 and index 1.
        const std::string outfitId = character->GetSkinId(*next);
        targetTokens = character->GetProduct(outfitId)->Cost->Value;
        index = *next;
        // Asked by its owning an outfit, not by its having a state: a courier that was only selected carries an empty
        // state that is not the profile's, and would be told as owned, the reward screens naming one of its outfits
        // where the next unlock is the courier itself.
        return CharacterOutfitIdentifier(character->ID(), character->IsOwned() ? outfitId : std::string());
    }
    targetTokens = 0;
    index = -1;
    return CharacterOutfitIdentifier::None();
}

Shared<AvailableCharacter> CharactersManager::FindTokenCharacter(CurrencyType tokenType) const {
    for (const Shared<AvailableCharacter>& character : GetAvailableCharacters()) {
        // Owned outfits count here, unlike in NextOutfitFor, so a level keeps pointing at the same
        // character after its outfits are unlocked.
        for (const Shared<OutfitData>& outfit : character->Data->Outfits) {
            if (CostsToken(character->GetProduct(outfit->ID), tokenType)) return character;
        }
    }
    return nullptr;
}

// Goes from level to identifier to product; a gap at any of these steps ends in 0.
int CharactersManager::GetTargetTokensFor(CurrencyType tokenType, int level) const {
    const CharacterOutfitIdentifier outfit = GetOutfitIdentifierForLevel(tokenType, level);
    const Shared<AvailableCharacter> character = GetCharacter(outfit.Character);
    const Shared<ProductData> product = character ? character->GetProduct(outfit.Outfit) : nullptr;
    return product && product->Cost ? product->Cost->Value : 0;
}

CharacterOutfitIdentifier CharactersManager::GetOutfitIdentifierForLevel(CurrencyType tokenType, int level) const {
    const Shared<AvailableCharacter> character = FindTokenCharacter(tokenType);
    const Shared<OutfitData> outfit = character ? character->Data->GetOutfit(level) : nullptr;
    return outfit ? CharacterOutfitIdentifier(character->ID(), outfit->ID) : CharacterOutfitIdentifier::None();
}

CharacterOutfitIdentifier CharactersManager::TryUnlockTokenCharacter(CurrencyType tokenType) {
    const WalletModel& wallet = *AppManagers::Profiles().Current()->Wallet;
    for (const Shared<AvailableCharacter>& character : GetAvailableCharacters()) {
        const std::optional<int> next = NextOutfitFor(*character, tokenType);
        if (!next) continue;
        const Shared<ProductData> product = character->GetProduct(character->GetSkinId(*next));
        // A character whose next outfit is too dear is passed over for a later one in the list, so
        // the outfit bought can differ from the one GetNextTokenUnlockableOutfit names.
        if (!wallet.CanAfford(*product->Cost)) continue;

        const PurchaseEventData purchase = AppManagers::Shop().TryPurchaseProduct(product);
        purchase.DerivedRewardResponse.Dismiss();  // The caller shows the unlock.
        // A failed purchase ends the search without trying another character, so one call attempts
        // at most one purchase.
        if (!purchase.IsSuccess() || product->Items.empty()) break;
        return product->Items.front()->GetCharacterOutfitId();
    }
    return CharacterOutfitIdentifier::None();
}

}  // namespace Brantel::Vovezur
