/*
 * Brings wallets saved in older shapes to the current one, and sets how a wallet starts, is tidied
 * and is merged with another. Versions 1 and 2 differ only in their currencies, so both migrators
 * take the common parts from ToWalletWithoutCurrencies and then fill in the balances. The
 * declaration at the end ties these classes to version 3 of the wallet.
 */
#include "backend/gamedata/general_data.h"
#include "core/gamedata/vovezur_game_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/describe.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {

/// What the wallets of versions 1 and 2 have in common.
class OlderWalletModel : public ModelBase {
public:
    // Both old versions share the constants of the current wallet, so changing those changes what
    // the old ones answer too.
    std::string_view Identifier() const override { return WalletModel::StaticIdentifier; }
    std::string_view FileName() const override { return WalletModel::FilePath; }

    // The caller must fill in Currencies afterwards, or the player would lose every balance in the
    // migration.
    Shared<WalletModel> ToWalletWithoutCurrencies() const {
        auto wallet = MakeShared<WalletModel>();
        // The old queue is of another type, so its unopened boxes are carried over as a list.
        wallet->LootboxQueue.UnopenedLootBoxes = LootboxQueue.UnopenedToList();
        wallet->CurrencyAllowedInRun = CurrencyAllowedInRun;
        wallet->LootBoxesOpened = LootBoxesOpened;
        wallet->OwnedOnlyBuyOnceProducts = OwnedOnlyBuyOnceProducts;
        return wallet;
    }

    PendingLootboxesV1 LootboxQueue;
    OrderedMap<CurrencyType, bool> CurrencyAllowedInRun;
    OrderedMap<std::string, int> LootBoxesOpened;
    std::vector<std::string> OwnedOnlyBuyOnceProducts;
};

// Version 1 kept plain amounts; version 2 gave each an expiration.
class WalletModelV1 final : public OlderWalletModel {
public:
    OrderedMap<CurrencyType, int> Currencies;
};

class WalletModelV2 final : public OlderWalletModel {
public:
    OrderedMap<CurrencyType, ExpirableValue<int>> Currencies;
};

DESCRIBE(OlderWalletModel) {
    // These keys belong to files already saved: rename one and that part of an old wallet is no
    // longer read.
    FIELD(LootboxQueue, "lootboxQueue");
    FIELD(CurrencyAllowedInRun, "currencyAllowedInRun");
    FIELD(LootBoxesOpened, "lootBoxesOpened");
    FIELD(OwnedOnlyBuyOnceProducts, "ownedOnlyBuyOnceProducts");
}

DESCRIBE(WalletModelV1) {
    FIELD(Currencies, "currencies");
}

DESCRIBE(WalletModelV2) {
    FIELD(Currencies, "currencies");
}

namespace {

class WalletModelMigratorV1 final : public ModelMigrator<WalletModelV1, WalletModel> {
    static bool IsOldCoinDoubler(const std::string& productId) {
        return productId == "hollin_coin_doubler_android" || productId == "hollin_coin_doubler_ios";
    }

    Shared<WalletModel> MigrateInner(const WalletModelV1& other) override {
        Shared<WalletModel> wallet = other.ToWalletWithoutCurrencies();
        wallet->Currencies = ExpirableMigratorUtils::ToGenericExpirableDictionary(other.Currencies);
        // The count of erased ids decides, so a wallet that holds both store ids gets a single
        // "coin_doubler", and one with neither gets none.
        if (std::erase_if(wallet->OwnedOnlyBuyOnceProducts, IsOldCoinDoubler) > 0) {
            wallet->AddOwnedProduct("coin_doubler");
        }
        return wallet;
    }
};

class WalletModelMigratorV2 final : public ModelMigrator<WalletModelV2, WalletModel> {
    Shared<WalletModel> MigrateInner(const WalletModelV2& other) override {
        Shared<WalletModel> wallet = other.ToWalletWithoutCurrencies();
        // The balances already have the current type, so amounts and expirations carry over as
        // they are.
        wallet->Currencies = other.Currencies;
        return wallet;
    }
};

class WalletModelInitializer final : public ModelInitializer<WalletModel> {
    void Initialize(WalletModel& wallet, const VovezurGameData& gameData) override {
        for (const Shared<RewardItemData>& reward : gameData.General->NewProfileRewards) {
            const CurrencyType type = reward->GetCurrencyType();
            // Rewards that are no currency are passed over. Several of one currency add up: 100
            // and 50 coins start the wallet at 150.
            if (type != CurrencyType::None) wallet.AddCurrency(type, reward->Value, RewardOrigin::Default);
        }
    }
};

// Only the queue of loot boxes is tidied; this step does not touch balances or owned products.
class WalletSanitizer final : public ModelSanitizer<WalletModel> {
    void Sanitize(WalletModel& wallet, const VovezurGameData& gameData) override {
        wallet.LootboxQueue.CleanInvalid(gameData);
    }
};

/// Unopened boxes are not merged.
class WalletModelMerger final : public ModelMerger<WalletModel> {
    // The result builds up in source, while other is only read. LootboxQueue has no line here, so
    // source keeps its own boxes.
    void MergeInner(WalletModel& source, const WalletModel& other, const MergeGameSnapshot&) override {
        MergeOrKeepHighest(source.Currencies, other.Currencies);
        MergeOrKeepTrue(source.CurrencyAllowedInRun, other.CurrencyAllowedInRun);
        // The counts are not added together: 3 and 5 opened give 5, not 8.
        MergeOrKeepHighest(source.LootBoxesOpened, other.LootBoxesOpened);
        Merge(source.OwnedOnlyBuyOnceProducts, other.OwnedOnlyBuyOnceProducts);
    }
};

// The number beside each migrator is the version it reads, and both lead straight to the current
// model rather than through one another. A further change of the saved shape needs a higher number
// here and a migrator for 3, and these two must then still produce the newest wallet.
const ModelDeclaration kWallet(&ProfileModel::Wallet, 3, [](ModelRules& rules) {
    rules.Migrator<WalletModelMigratorV1>(1);
    rules.Migrator<WalletModelMigratorV2>(2);
    rules.Merger<WalletModelMerger>();
    rules.Initializer<WalletModelInitializer>();
    rules.Sanitizer<WalletSanitizer>();
});

}  // namespace
}  // namespace Brantel::Vovezur
