/*
 * Keeps the menu art for currencies, loot boxes, trophies, score multipliers, tiers, backgrounds
 * and rewards, and answers lookups from the lists in `_data`. A lookup walks its list in order and
 * takes the first entry that fits, so list order decides between duplicates. Setup hooks the
 * system to the game data event, and each processing starts a preload of the currency and reward
 * entries, whose callbacks then raise the refreshed events. Until such an event a caller may get
 * null for that art and should ask again when it comes. Destroy undoes the hook and cleans up the
 * same two lists.
 */
#include "meta/rewards/visuals/ui_item_visuals_system.h"

#include <algorithm>

#include "core/gamedata/game_data_manager.h"
#include "libs/core/logging/log.h"
#include "meta/progress/score_multiplier_data.h"
#include "meta/rewards/loot/loot_table_entry_data.h"
#include "meta/rewards/reward_type.h"
#include "meta/rewards/visuals/addressable_reward_visuals.h"
#include "meta/rewards/visuals/currency_pack_visuals.h"
#include "meta/rewards/visuals/currency_visuals.h"
#include "meta/rewards/visuals/id_referenced_item_visuals.h"
#include "meta/rewards/visuals/item_visual_set.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/base/type.h"
#include "platform/render/sprite.h"

namespace Brantel::Vovezur {
namespace {

// The first entry of a list of visuals that is set and matches, or none.
template <typename List, typename Match>
typename List::value_type FirstMatch(const List& list, Match match) {
    for (const typename List::value_type& visuals : list) {
        // Empty slots in a list are passed over before `match` dereferences them, so a matcher may
        // take its argument as set. With entries [null, A, B] where both A and B fit, A is
        // returned.
        if (visuals && match(*visuals)) return visuals;
    }
    return nullptr;
}

}  // namespace

// Names all the fields of the data component; one added to the class needs its own line here to be
// described too.
DESCRIBE(SharedUIItemVisualsSystemData) {
    FIELD(LootBoxVisuals);
    FIELD(CurrencyVisuals);
    FIELD(AchievementTierIcons);
    FIELD(TrophyVisuals);
    FIELD(ScoreMultiplierVisuals);
    FIELD(Backgrounds);
    FIELD(SeasonTokenRewardContainer);
    FIELD(RewardVisuals);
    FIELD(DefaultTokensIcon);
    FIELD(DefaultTrophiesIcon);
}

// Subscribes first, then catches up. Game data that was there before Setup may already have raised
// its event, so the handler is run by hand; without that the art would wait for the next
// processing.
void SharedUIItemVisualsSystem::Setup() {
    GameDataManager& gameData = GameDataManager::Instance();
    gameData.OnGameDataProcessed.Add(this, &SharedUIItemVisualsSystem::OnGameDataProcessed);
    if (gameData.HasDataObject()) OnGameDataProcessed();
}

void SharedUIItemVisualsSystem::Destroy() {
    // Unhooked before the cleanup and ahead of the early return, so the handler goes even when
    // there is no data, and no later processing can start a new preload on a destroyed system.
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    if (!_data) return;
    for (const Shared<BaseCurrencyVisuals>& visuals : _data->CurrencyVisuals) {
        if (visuals) visuals->CleanupAssets();
    }
    for (const Shared<AddressableRewardVisuals>& visuals : _data->RewardVisuals) {
        if (visuals) visuals->CleanupAssets();
    }
}

void SharedUIItemVisualsSystem::OnGameDataProcessed() {
    if (!_data) return;
    // Each processing may change the season, and so the addresses: the art is loaded again every time.
    const Ref<SharedUIItemVisualsSystem> self = this;
    for (const Shared<BaseCurrencyVisuals>& visuals : _data->CurrencyVisuals) {
        if (!visuals) continue;
        visuals->PreloadAssets([self](CurrencyType type) {
            if (self) self->OnCurrencyVisualsRefreshed(type);
        });
    }
    // Reward entries load independently of the currencies. Each entry reports its own type, so
    // listeners must not count on any order between the two events or among the types.
    for (const Shared<AddressableRewardVisuals>& visuals : _data->RewardVisuals) {
        if (!visuals) continue;
        visuals->PreloadAssets([self](RewardType type) {
            if (self) self->OnRewardVisualsRefreshed(type);
        });
    }
}

Shared<BaseCurrencyVisuals> SharedUIItemVisualsSystem::GetCurrencyVisuals(CurrencyType type) const {
    if (!_data) return nullptr;
    // One entry serves a whole currency, packs included. A second entry with the same type would
    // never be reached.
    return FirstMatch(_data->CurrencyVisuals,
                      [type](const BaseCurrencyVisuals& visuals) { return visuals.Type() == type; });
}

Shared<Sprite> SharedUIItemVisualsSystem::GetCurrencyIcon(CurrencyType type) const {
    const Shared<BaseCurrencyVisuals> visuals = GetCurrencyVisuals(type);
    return visuals ? visuals->Icon() : nullptr;
}

// Goes from the currency to its entry, then to the pack for the amount, then to the icon; a miss
// at either of the first two steps gives null. `pack` is a bare pointer obtained from `visuals`,
// which is held in a local for as long as the pointer is used.
Shared<Sprite> SharedUIItemVisualsSystem::GetCurrencyPackIcon(CurrencyType type, int value) const {
    const Shared<BaseCurrencyVisuals> visuals = GetCurrencyVisuals(type);
    const BaseCurrencyPackVisuals* pack = visuals ? visuals->GetPackVisuals(value) : nullptr;
    return pack ? pack->GetIcon() : nullptr;
}

Ref<SceneObject> SharedUIItemVisualsSystem::GetCurrencyPackMenuModel(CurrencyType type, int value) const {
    const Shared<BaseCurrencyVisuals> visuals = GetCurrencyVisuals(type);
    const BaseCurrencyPackVisuals* pack = visuals ? visuals->GetPackVisuals(value) : nullptr;
    return pack ? pack->GetMenuModelPrefab() : nullptr;
}

Shared<LootboxVisuals> SharedUIItemVisualsSystem::GetLootboxVisuals(std::string_view lootBoxVisualId) const {
    if (!_data) return nullptr;
    // The id must be equal in full and in case, unlike the looser match by id for score
    // multipliers.
    return FirstMatch(_data->LootBoxVisuals,
                      [lootBoxVisualId](const LootboxVisuals& visuals) { return visuals.ID() == lootBoxVisualId; });
}

Shared<Sprite> SharedUIItemVisualsSystem::GetLootBoxIcon(std::string_view lootBoxVisualId) const {
    const Shared<LootboxVisuals> visuals = GetLootboxVisuals(lootBoxVisualId);
    return visuals ? visuals->GetIcon() : nullptr;
}

Ref<SceneObject> SharedUIItemVisualsSystem::GetLootBoxMenuModel(std::string_view lootBoxVisualId) const {
    const Shared<LootboxVisuals> visuals = GetLootboxVisuals(lootBoxVisualId);
    return visuals ? visuals->GetMenuModelPrefab() : nullptr;
}

// Trophies and loot boxes share one visuals type but have separate lists, so the same id may stand
// in both without clashing.
Shared<TrophyVisuals> SharedUIItemVisualsSystem::FindTrophy(std::string_view id) const {
    if (!_data) return nullptr;
    return FirstMatch(_data->TrophyVisuals, [id](const TrophyVisuals& visuals) { return visuals.ID() == id; });
}

Shared<Sprite> SharedUIItemVisualsSystem::GetTrophyIcon(std::string_view trophyId) const {
    const Shared<TrophyVisuals> visuals = FindTrophy(trophyId);
    return visuals ? visuals->GetIcon() : nullptr;
}

Ref<SceneObject> SharedUIItemVisualsSystem::GetTrophyModel(std::string_view trophyId) const {
    const Shared<TrophyVisuals> visuals = FindTrophy(trophyId);
    return visuals ? visuals->GetMenuModelPrefab() : nullptr;
}

// Returns a bare pointer into an entry owned by `_data`, not a share in it. It is meant for use
// within one call, as both callers do, and must not be stored past a change of the list.
const ScoreMultiplierItemVisual* SharedUIItemVisualsSystem::FindScoreMultiplier(ScoreMultiplierType type) const {
    if (!_data) return nullptr;
    return FirstMatch(_data->ScoreMultiplierVisuals,
                      [type](const ScoreMultiplierItemVisual& visual) { return visual.ScoreMultiplierType == type; })
        .Get();
}

Shared<Sprite> SharedUIItemVisualsSystem::GetScoreMultiplierIcon(ScoreMultiplierType type) const {
    const ScoreMultiplierItemVisual* visual = FindScoreMultiplier(type);
    // An entry can match and still have no visual set, so both are tested; either gap gives null.
    return visual && visual->VisualSet ? visual->VisualSet->Icon() : nullptr;
}

Ref<SceneObject> SharedUIItemVisualsSystem::GetScoreMultiplierMenuModel(ScoreMultiplierType type) const {
    const ScoreMultiplierItemVisual* visual = FindScoreMultiplier(type);
    return visual && visual->VisualSet ? visual->VisualSet->MenuModel() : nullptr;
}

// Entries are tried in list order and the first whose id is contained wins, even if a later one is
// an exact match. With "token_multiplier" listed before "token_multiplier_x2", asking for
// "token_multiplier_x2" gives the model of the former, so longer ids have to stand first. A winner
// without a visual set ends the search with null.
Ref<SceneObject> SharedUIItemVisualsSystem::GetScoreMultiplierMenuModel(std::string_view id) const {
    if (!_data) return nullptr;
    for (const Shared<ScoreMultiplierItemVisual>& visual : _data->ScoreMultiplierVisuals) {
        // An entry's id may be a part of the one asked for, so that "token_multiplier" serves its variants.
        if (visual && id.find(visual->Id) != std::string_view::npos)
            return visual->VisualSet ? visual->VisualSet->MenuModel() : nullptr;
    }
    return nullptr;
}

Shared<Sprite> SharedUIItemVisualsSystem::GetBackground(std::string_view name) const {
    if (!_data) return nullptr;
    // Only the sprite's side is lowered: a sprite named "Forest_Night" is found by "forest_night",
    // while asking for "Forest_Night" finds nothing. Callers must pass lower case.
    return FirstMatch(_data->Backgrounds,
                      [name](const Sprite& sprite) { return Strings::ToLower(sprite.Name()) == name; });
}

Ref<SceneObject> SharedUIItemVisualsSystem::GetSeasonTokenMenuModel() const {
    return _data ? _data->SeasonTokenRewardContainer : nullptr;
}

Shared<Sprite> SharedUIItemVisualsSystem::GetGenericLootableEntry(LootTableEntryType type) const {
    if (!_data) return nullptr;
    switch (type) {
        case LootTableEntryType::Trophy:
            return _data->DefaultTrophiesIcon;
        case LootTableEntryType::Token:
            return _data->DefaultTokensIcon;
        // Kinds without a generic icon still get a picture, so a loot list shows no hole, and the
        // warning names the kind that fell through.
        default:
            ItemVisualsLog().Warning(
                fmt::format(" There isn't any generic sprite for the lootableEntryType {}: ", EnumName(type)));
            return _data->DefaultTokensIcon;
    }
}

Shared<Sprite> SharedUIItemVisualsSystem::GetAchievementTierIcon(int achievementTier) const {
    // An empty list has to leave here: `last` would be -1, and `std::clamp` is undefined when its
    // upper bound is below its lower one.
    if (!_data || _data->AchievementTierIcons.empty()) return nullptr;
    const int last = static_cast<int>(_data->AchievementTierIcons.size()) - 1;
    // Tiers index the list from 0. With five icons `last` is 4, so tier 2 takes the third icon,
    // tier 7 takes the fifth and tier -1 takes the first.
    return _data->AchievementTierIcons[std::clamp(achievementTier, 0, last)];
}

Shared<AddressableRewardVisuals> SharedUIItemVisualsSystem::FindRewardVisuals(RewardType type) const {
    if (!_data) return nullptr;
    return FirstMatch(_data->RewardVisuals,
                      [type](const AddressableRewardVisuals& visuals) { return visuals.Type() == type; });
}

Shared<Sprite> SharedUIItemVisualsSystem::GetRewardIcon(RewardType type) const {
    const Shared<AddressableRewardVisuals> visuals = FindRewardVisuals(type);
    // The entry exists from the start, but its visual set can be null, so it is tested apart from
    // the entry. Null here may therefore mean either an unlisted type or art that is not there
    // yet.
    return visuals && visuals->VisualSet() ? visuals->VisualSet()->Icon() : nullptr;
}

Ref<SceneObject> SharedUIItemVisualsSystem::GetRewardModel(RewardType type) const {
    const Shared<AddressableRewardVisuals> visuals = FindRewardVisuals(type);
    return visuals && visuals->VisualSet() ? visuals->VisualSet()->MenuModel() : nullptr;
}

}  // namespace Brantel::Vovezur
