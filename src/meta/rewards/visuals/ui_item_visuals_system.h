#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/systems/scene_systems.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"

namespace Brantel {
class SceneObject;
class Sprite;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AddressableRewardVisuals;
class BaseCurrencyVisuals;
class IDReferencedItemVisuals;
struct ScoreMultiplierItemVisual;
enum class CurrencyType;
enum class LootTableEntryType;
enum class RewardType;
enum class ScoreMultiplierType;

using LootboxVisuals = IDReferencedItemVisuals;
using TrophyVisuals = IDReferencedItemVisuals;

/// The art that every screen shows for a currency, a pack of it, a box, a trophy, an achievement tier, a score
/// multiplier or a kind of reward: an icon, and a model for the menus. Reached with `GetSystem<UIItemVisualsSystem>()`;
/// keep the reference. Lookups give null for what the art lacks. Art that is loaded by address (the season's coins and
/// tokens) is empty until its refreshed event, and is loaded again after each processing of the game data.
class UIItemVisualsSystem : public DataThemeSystem<class SharedUIItemVisualsSystemData, UIItemVisualsSystem> {
public:
    /// A currency's icon, flying sprite and packs have loaded.
    Event<CurrencyType> OnCurrencyVisualsRefreshed;
    /// Never raised: multipliers' art is not loaded by address.
    Event<ScoreMultiplierType> OnScoreMultiplierVisualsRefreshed;
    /// A reward type's art has loaded.
    Event<RewardType> OnRewardVisualsRefreshed;

    virtual Shared<Sprite> GetScoreMultiplierIcon(ScoreMultiplierType type) const = 0;
    /// The first entry whose id is the given one or a part of it.
    virtual Ref<SceneObject> GetScoreMultiplierMenuModel(std::string_view id) const = 0;
    virtual Ref<SceneObject> GetScoreMultiplierMenuModel(ScoreMultiplierType type) const = 0;
    /// `name` is compared with the sprites' names in lower case, and is not lowered itself.
    virtual Shared<Sprite> GetBackground(std::string_view name) const = 0;
    virtual Shared<Sprite> GetLootBoxIcon(std::string_view lootBoxVisualId) const = 0;
    virtual Ref<SceneObject> GetLootBoxMenuModel(std::string_view lootBoxVisualId) const = 0;
    virtual Ref<SceneObject> GetSeasonTokenMenuModel() const = 0;
    virtual Ref<SceneObject> GetTrophyModel(std::string_view trophyId) const = 0;
    virtual Shared<Sprite> GetCurrencyIcon(CurrencyType type) const = 0;
    /// The art of the pack that holds this amount; packs are ranges (start, end], and an amount above the last
    /// takes the last.
    virtual Shared<Sprite> GetCurrencyPackIcon(CurrencyType type, int value) const = 0;
    virtual Ref<SceneObject> GetCurrencyPackMenuModel(CurrencyType type, int value) const = 0;
    virtual Shared<LootboxVisuals> GetLootboxVisuals(std::string_view lootBoxVisualId) const = 0;
    /// The generic icon of a loot table's trophy or token entry; any other kind warns and gets the tokens' icon.
    virtual Shared<Sprite> GetGenericLootableEntry(LootTableEntryType type) const = 0;
    virtual Shared<BaseCurrencyVisuals> GetCurrencyVisuals(CurrencyType type) const = 0;
    /// The tier is clamped to the list.
    virtual Shared<Sprite> GetAchievementTierIcon(int achievementTier) const = 0;
    virtual Shared<Sprite> GetTrophyIcon(std::string_view trophyId) const = 0;
    virtual Shared<Sprite> GetRewardIcon(RewardType type) const = 0;
    virtual Ref<SceneObject> GetRewardModel(RewardType type) const = 0;
};

/// The art, set in the shared scene.
class SharedUIItemVisualsSystemData : public Component {
public:
    std::vector<Shared<LootboxVisuals>> LootBoxVisuals;
    std::vector<Shared<BaseCurrencyVisuals>> CurrencyVisuals;
    /// By achievement tier.
    std::vector<Shared<Sprite>> AchievementTierIcons;
    std::vector<Shared<TrophyVisuals>> TrophyVisuals;
    std::vector<Shared<ScoreMultiplierItemVisual>> ScoreMultiplierVisuals;
    std::vector<Shared<Sprite>> Backgrounds;
    Ref<SceneObject> SeasonTokenRewardContainer;
    std::vector<Shared<AddressableRewardVisuals>> RewardVisuals;
    Shared<Sprite> DefaultTokensIcon;
    Shared<Sprite> DefaultTrophiesIcon;

private:
    DESCRIBED(SharedUIItemVisualsSystemData);
};

class SharedUIItemVisualsSystem final : public UIItemVisualsSystem {
public:
    void Setup() override;
    void Destroy() override;

    Shared<Sprite> GetScoreMultiplierIcon(ScoreMultiplierType type) const override;
    Ref<SceneObject> GetScoreMultiplierMenuModel(std::string_view id) const override;
    Ref<SceneObject> GetScoreMultiplierMenuModel(ScoreMultiplierType type) const override;
    Shared<Sprite> GetBackground(std::string_view name) const override;
    Shared<Sprite> GetLootBoxIcon(std::string_view lootBoxVisualId) const override;
    Ref<SceneObject> GetLootBoxMenuModel(std::string_view lootBoxVisualId) const override;
    Ref<SceneObject> GetSeasonTokenMenuModel() const override;
    Ref<SceneObject> GetTrophyModel(std::string_view trophyId) const override;
    Shared<Sprite> GetCurrencyIcon(CurrencyType type) const override;
    Shared<Sprite> GetCurrencyPackIcon(CurrencyType type, int value) const override;
    Ref<SceneObject> GetCurrencyPackMenuModel(CurrencyType type, int value) const override;
    Shared<LootboxVisuals> GetLootboxVisuals(std::string_view lootBoxVisualId) const override;
    Shared<Sprite> GetGenericLootableEntry(LootTableEntryType type) const override;
    Shared<BaseCurrencyVisuals> GetCurrencyVisuals(CurrencyType type) const override;
    Shared<Sprite> GetAchievementTierIcon(int achievementTier) const override;
    Shared<Sprite> GetTrophyIcon(std::string_view trophyId) const override;
    Shared<Sprite> GetRewardIcon(RewardType type) const override;
    Ref<SceneObject> GetRewardModel(RewardType type) const override;

private:
    void OnGameDataProcessed();
    Shared<TrophyVisuals> FindTrophy(std::string_view id) const;
    const ScoreMultiplierItemVisual* FindScoreMultiplier(ScoreMultiplierType type) const;
    Shared<AddressableRewardVisuals> FindRewardVisuals(RewardType type) const;
};

}  // namespace Brantel::Vovezur
