/*
 * Brings upgrades stored in older forms to the present one, and corrects and completes them by the
 * game data. Version 1 held a flag for the coin doubler and version 2 a single modifier map; their
 * migrators copy the power-up levels and carry over the modifiers they know. `kUpgrades` declares
 * the migrators together with the patches, the merger and the sanitizer of the model. Three
 * profile patches look beyond the model, at purchases and claimed collection rewards, and restore
 * permanent modifiers through `GrantIfPermanent`, which leaves alone whatever is already held.
 */
#include "core/gamedata/vovezur_game_data.h"
#include "meta/collections/collection_data.h"
#include "meta/collections/collection_model.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/describe.h"
#include "profile/models/expirable_value_description.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {

/// What the upgrades of versions 1 and 2 have in common.
class OlderUpgradesModel : public ModelBase {
public:
    std::string_view Identifier() const override { return UpgradesModel::StaticIdentifier; }
    std::string_view FileName() const override { return UpgradesModel::FilePath; }

    // The levels have the same shape in all three versions and are copied as they are. Both
    // modifier maps start empty, for the migrator to fill.
    Shared<UpgradesModel> ToUpgradesWithoutModifiers() const {
        const auto upgrades = MakeShared<UpgradesModel>();
        upgrades->PowerupLevels = PowerupLevels;
        return upgrades;
    }

    OrderedMap<std::string, int> PowerupLevels;
};

class UpgradesModelV1 final : public OlderUpgradesModel {
public:
    // A bare flag, with neither a value nor an expiry, so the migrator has to supply both.
    bool DoubleCoinsActive = false;
};

class UpgradesModelV2 final : public OlderUpgradesModel {
public:
    // One map, where the present model keeps two.
    UpgradesModel::ModifierMap ActiveModifiers;
};

DESCRIBE(OlderUpgradesModel) {
    FIELD(PowerupLevels, "powerupLevels");
}

DESCRIBE(UpgradesModelV1) {
    FIELD(DoubleCoinsActive, "doubleCoinsActive");
}

DESCRIBE(UpgradesModelV2) {
    FIELD(ActiveModifiers, "activeModifiers");
}

namespace {

class UpgradesModelMigratorV1 final : public ModelMigrator<UpgradesModelV1, UpgradesModel> {
    Shared<UpgradesModel> MigrateInner(const UpgradesModelV1& other) override {
        const Shared<UpgradesModel> upgrades = other.ToUpgradesWithoutModifiers();
        if (other.DoubleCoinsActive) {
            // The sub-type `Coin` puts this entry among the pickup modifiers. It is permanent and
            // doubles, as the flag says nothing else.
            upgrades->SetPermanentModifier(
                {UpgradesModel::kDoubleCoins, ModifierType::RunMultiplier, ModifierSubType::Coin, /*Value=*/2});
        }
        return upgrades;
    }
};

class UpgradesModelMigratorV2 final : public ModelMigrator<UpgradesModelV2, UpgradesModel> {
    Shared<UpgradesModel> MigrateInner(const UpgradesModelV2& other) override {
        const Shared<UpgradesModel> upgrades = other.ToUpgradesWithoutModifiers();
        // Only these three ids are carried over; other entries of the old map are dropped.
        for (const char* id : {"token_multiplier_low", "token_multiplier_high", UpgradesModel::kDoubleCoins}) {
            TransferCurrencyModifier(other, *upgrades, id);
        }
        return upgrades;
    }

    /// Keeps the stored entry of that id, its expiry included, among the pickup modifiers.
    static void TransferCurrencyModifier(const UpgradesModelV2& other, UpgradesModel& upgrades, const char* id) {
        // Writing to the map directly keeps the stored value whole. `SetModifier` would need its
        // expiry taken apart and would raise events.
        if (const auto* modifier = other.ActiveModifiers.Find(id)) upgrades.CurrencyPickupModifiers.Set(id, *modifier);
    }
};

/// Moves the coin doubler from its old id to the present one.
class UpgradesModelPatcherV1 final : public ModelPatcher<UpgradesModel> {
    static constexpr auto LegacyCoinDoubler = "coin_doubler";
    static constexpr auto CurrentCoinDoubler = UpgradesModel::kDoubleCoins;

    void ApplyPatchesInner(UpgradesModel& upgrades) override {
        // This is a copy, so it outlives the removal of the old key below. `Coin` selects the
        // pickup map, the same one that is edited afterwards.
        std::optional<UpgradesModel::Modifier> doubler = upgrades.GetModifier(ModifierSubType::Coin, LegacyCoinDoubler);
        if (!doubler) return;
        // The entry carries its id as well as being keyed by it, so both have to change together.
        doubler->Value.Id = CurrentCoinDoubler;
        upgrades.CurrencyPickupModifiers.Remove(LegacyCoinDoubler);
        // A doubler already held under the present id gives way to the legacy one.
        upgrades.CurrencyPickupModifiers.Remove(CurrentCoinDoubler);
        upgrades.CurrencyPickupModifiers.Set(CurrentCoinDoubler, *doubler);
    }
};

/// Keeps no modifier that the game data lacks, and none that is stronger than it says.
class UpgradesClampValuesSanitizer final : public ModelSanitizer<UpgradesModel> {
    static void Clamp(UpgradesModel::ModifierMap& modifiers, const ProductDataCollection& products) {
        // Walks the keys, not the entries, because the loop removes entries on its way.
        for (const std::string& key : modifiers.Keys()) {
            ActiveModifierEntry& entry = modifiers.At(key).Value;
            const Shared<ModifierData> data = products.GetModifier(key, entry.Id);
            if (!data) {
                // `entry` refers into the map and must not be used after this removal, hence the
                // `continue`.
                modifiers.Remove(key);
                continue;
            }
            // Only lowers: a stored 3 becomes 2 if the game data says 2, while a stored 1 stays 1.
            // The type and sub-type are taken from the game data in either case.
            entry.Value = std::min(entry.Value, data->Value);
            entry.Type = data->ModifierType;
            entry.SubType = data->ModifierSubType;
        }
    }

    void Sanitize(UpgradesModel& upgrades, const VovezurGameData& gameData) override {
        Clamp(upgrades.CurrencyPickupModifiers, *gameData.Products);
        Clamp(upgrades.ScoreModifiers, *gameData.Products);
    }
};

class UpgradesModelMerger final : public ModelMerger<UpgradesModel> {
    // The stronger entry is taken whole, with its id and types, and a tie keeps `mine`.
    static ActiveModifierEntry ValueGetter(const ActiveModifierEntry& theirs, const ActiveModifierEntry& mine) {
        return theirs.Value > mine.Value ? theirs : mine;
    }

    // The result goes into `source`; `other` is only read.
    void MergeInner(UpgradesModel& source, const UpgradesModel& other, const MergeGameSnapshot&) override {
        MergeOrKeepLongest(source.ScoreModifiers, other.ScoreModifiers, &ValueGetter);
        MergeOrKeepLongest(source.CurrencyPickupModifiers, other.CurrencyPickupModifiers, &ValueGetter);
        MergeOrKeepHighest(source.PowerupLevels, other.PowerupLevels);
    }
};

/// Adds what the player lacks of a product modifier that lasts for good.
void GrantIfPermanent(UpgradesModel& upgrades, const Shared<ProductModifier>& productModifier) {
    if (!productModifier || productModifier->ExpirationStrategy != ModifierExpirationStrategy::None) return;
    for (const Shared<ModifierData>& data : productModifier->Modifiers) {
        // Any entry held under that id counts, a timed one too, and stays as it is. This also lets
        // the patches run repeatedly, since a second run finds the modifier and adds nothing.
        if (!upgrades.HasModifierFor(data->ModifierSubType, data->ID)) upgrades.SetPermanentModifier(*data);
    }
}

/// Gives back the score multipliers of the packs that were bought.
class UpgradesPurchasedPacksPatch final : public ProfilePatcher {
    void ApplyPatches(ProfileModel& profile, const VovezurGameData& gameData) override {
        const ProductDataCollection& products = *gameData.Products;
        for (const std::string& id : products.ProductsWithPurchasedScoreMultiplier) {
            const Shared<ProductData> product = products.GetProduct(id);
            // A listed pack may be unknown to the game data or not owned; either way it grants
            // nothing.
            if (!product || !profile.Wallet->OwnsProduct(id)) continue;
            for (const Shared<RewardItemData>& item : product->Items) {
                // Skips the rest of the pack, so its other items are not handed out a second time.
                if (item->Type != RewardType::ScoreMultiplier) continue;
                GrantIfPermanent(*profile.Upgrades, products.GetProductModifier(item->ID));
            }
        }
    }
};

/// Gives back a coin doubler that was bought.
class UpgradesCoinDoublerPatch final : public ProfilePatcher {
    // The id of the product in the wallet. The modifier it grants is looked up under a different
    // id, `doubleCoins`.
    static constexpr auto kProductId = "coin_doubler";

    void ApplyPatches(ProfileModel& profile, const VovezurGameData& gameData) override {
        if (!profile.Wallet->OwnsProduct(kProductId) || !gameData.Products->GetProduct(kProductId)) return;
        GrantIfPermanent(*profile.Upgrades, gameData.Products->GetProductModifier(UpgradesModel::kDoubleCoins));
    }
};

// The present version is 3. Each migrator is registered under the version it reads and goes
// straight to the present form, so version 1 does not pass through version 2.
const ModelDeclaration kUpgrades(&ProfileModel::Upgrades, 3, [](ModelRules& rules) {
    rules.Migrator<UpgradesModelMigratorV1>(1);
    rules.Migrator<UpgradesModelMigratorV2>(2);
    rules.Patch<UpgradesModelPatcherV1>();
    rules.Patch<DummyModelPatcher<UpgradesModel>>();
    rules.Merger<UpgradesModelMerger>();
    rules.Sanitizer<UpgradesClampValuesSanitizer>();
});

/// Gives back the lasting score multipliers of the collection levels that were claimed.
class UpgradesCollectionsRewardsPatch final : public ProfilePatcher {
    void ApplyPatches(ProfileModel& profile, const VovezurGameData& gameData) override {
        if (!profile.Collections || !gameData.Collections || !gameData.Products) return;
        for (const auto& [id, instance] : profile.Collections->CollectionInstances) {
            const Shared<CollectionDataEntry> entry = gameData.Collections->GetById(id);
            // A collection counts only when all its items are claimed, whatever its levels say.
            if (!instance || !entry || !instance->AllItemsClaimed()) continue;
            // The profile and the game data may differ in their number of levels. With five stored
            // states and three described levels, only levels 0 to 2 are looked at.
            for (size_t level = 0; level < instance->UpgradesState.size() && level < entry->Upgrades.size(); ++level) {
                const Shared<CollectionUpgradeData>& upgrade = entry->Upgrades[level];
                if (instance->UpgradesState[level] != CollectionUpgradeState::Claimed || !upgrade ||
                    !upgrade->Rewards) {
                    continue;
                }
                for (const Shared<RewardWithFallback>& reward : *upgrade->Rewards) {
                    if (!reward || !reward->Reward || reward->Reward->Type != RewardType::ScoreMultiplier) continue;
                    // If two levels grant the same multiplier it is added once, since the second
                    // finds its id held.
                    GrantIfPermanent(*profile.Upgrades, gameData.Products->GetProductModifier(reward->Reward->ID));
                }
            }
        }
    }
};

const ProfilePatchDeclaration kCollectionsRewardsPatch(0, MakeShared<UpgradesCollectionsRewardsPatch>());
const ProfilePatchDeclaration kPurchasedPacksPatch(1, MakeShared<UpgradesPurchasedPacksPatch>());
const ProfilePatchDeclaration kCoinDoublerPatch(2, MakeShared<UpgradesCoinDoublerPatch>());

}  // namespace

}  // namespace Brantel::Vovezur
