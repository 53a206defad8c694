/*
 * Turns loot table entries into currency rewards and pays them into the wallet of the current
 * profile. `IsValid` decides whether an entry may be drawn, `GetRewardItemData` makes the reward
 * with its rolled amount, and `AddRewardToWallet` pays it. The token handler replaces the first
 * two, so that it offers tokens the player is still short of, and inherits the payment. The
 * answers depend on the wallet, the locked outfits and the running season, so they can change
 * after each payment.
 */
#include "meta/rewards/handlers/currency_reward_handlers.h"

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "meta/shop/wallet/wallet_model.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {
namespace {

// A profile with a wallet must be current before anything that reads or pays a balance is called.
WalletModel& Wallet() {
    return *AppManagers::Profiles().Current()->Wallet;
}

}  // namespace

int64_t CurrencyRewardHandler::GetCurrencyExpiration(CurrencyType type) {
    return type == CurrencyType::EventCoins ? AppManagers::SeasonHunt().GetEventCoinsExpirationValue() : 0;
}

// For tokens this looks at what the locked outfits still require and not at the balance. With 300
// required and 300 in the wallet it is still true, while `HasTokensToReceive` is already false.
bool CurrencyRewardHandler::CanReceiveCurrency(CurrencyType type) {
    if (Currency::IsTokenType(type)) return AppManagers::Characters().GetRemainingRequiredTokens(type) > 0;
    if (type != CurrencyType::EventCoins) return true;
    // Event coins need a season that exists and has not expired; without one they are refused.
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    return season && !season->IsExpired();
}

bool CurrencyRewardHandler::HasTokensToReceive(CurrencyType token) {
    // The comparison is strict: with 300 required, a balance of 299 still takes tokens and one of
    // 300 does not.
    return Wallet().GetCurrency(token) < AppManagers::Characters().GetRemainingRequiredTokens(token);
}

void CurrencyRewardHandler::AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                                              RewardDisplayList* derived) {
    const CurrencyType type = reward->GetCurrencyType();
    Wallet().AddCurrency(type, reward->Value, origin, GetCurrencyExpiration(type));
    if (!Currency::IsTokenType(type)) return;

    // Comes after the payment, so that the tokens just added count towards the unlock. It runs
    // even when `derived` is null; then the new character is merely not reported.
    const CharacterOutfitIdentifier unlocked = AppManagers::Characters().TryUnlockTokenCharacter(type);
    if (derived != nullptr && unlocked != CharacterOutfitIdentifier::None()) {
        derived->push_back(RewardDisplayContent::FromCharacter(unlocked, origin.GetOrigin()));
    }
}

// Judges the currency type alone. Whether the player can receive it at this moment is the question
// of `IsRewardAvailable`.
bool CurrencyRewardHandler::IsRewardKnown(const RewardItemData& reward) const {
    const CurrencyType type = reward.GetCurrencyType();
    return type != CurrencyType::None && type != CurrencyType::IAP;
}

bool CurrencyRewardHandler::IsRewardAvailable(const RewardItemData& reward) const {
    return CanReceiveCurrency(reward.GetCurrencyType());
}

Shared<RewardItemData> CurrencyRewardHandler::GetRewardItemData(const LootTableEntryData& entry,
                                                                BrantelRandom& random) const {
    return RewardItemData::Create(RewardType::Currency, entry.ID, RollAmount(entry, random));
}

bool CurrencyRewardHandler::IsValid(const LootTableEntryData& entry) const {
    const CurrencyType type = Currency::ToCurrency(entry.ID);
    // An id that names no currency reads as `None`, which the wallet cannot hold: counted valid, the entry would be
    // drawn and its reward skipped, so that the box paid its last-resort coins instead of the table's fallbacks.
    return type != CurrencyType::None && CanReceiveCurrency(type);
}

std::vector<WeightedToken> TokenCurrencyRewardHandler::GetAvailableTokens() {
    std::vector<WeightedToken> tokens = GameDataManager::Instance().LootTables()->GetWeightedTokens();
    // Works on a local list, so the weights in the game data stay as they are. Filtering before
    // the draw means that a token the player has enough of cannot come up.
    std::erase_if(tokens,
                  [](const WeightedToken& token) { return !HasTokensToReceive(Currency::ToCurrency(token.ID)); });
    return tokens;
}

std::string TokenCurrencyRewardHandler::GetRandomCharacterTokenFromWeights(BrantelRandom& random) {
    return random.WeightedElement(GetAvailableTokens()).ID;
}

Shared<RewardItemData> TokenCurrencyRewardHandler::GetRewardItemData(const LootTableEntryData& entry,
                                                                     BrantelRandom& random) const {
    // An entry without an id leaves the choice of token to the weights; an entry with one gets
    // that token, whose need was for `IsValid` to check.
    const std::string token = entry.ID.empty() ? GetRandomCharacterTokenFromWeights(random) : entry.ID;
    return RewardItemData::Create(RewardType::Currency, token, RollAmount(entry, random));
}

// Follows the same two cases as the draw: without an id one needed token is enough, with an id
// that very token must be needed.
bool TokenCurrencyRewardHandler::IsValid(const LootTableEntryData& entry) const {
    return entry.ID.empty() ? !GetAvailableTokens().empty() : HasTokensToReceive(Currency::ToCurrency(entry.ID));
}

}  // namespace Brantel::Vovezur
