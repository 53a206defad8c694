/*
 * Connects the store implementation to the player's profile. A loaded profile leads to a fetch,
 * which sets up the store and passes it a catalogue built from the game data. Restored products
 * come back as store ids, are matched to game products, added to the profile and summed up in one
 * event for the UI. Purchases paid while nobody waited are claimed in a fixed order: grant, record
 * the transaction, save, confirm. The list of granted transactions in the profile's shop model
 * ties these paths together, since it keeps a redelivered purchase from being given twice.
 */
#include "meta/shop/iap/iap_purchases_manager.h"

#include <algorithm>

#include "analytics/transaction_data_extension.h"
#include "app/app_managers.h"
#include "app/services/crash_reporter.h"
#include "core/gamedata/game_data_manager.h"
#include "libs/analytics/wrapper/analytics_wrapper.h"
#include "libs/core/settings/settings.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/sources/item_source.h"
#include "meta/inventory/upgrades/upgrades_meta_helper.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/iap/debug_iap_settings.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/shop_model.h"
#include "platform/assets/app_folders.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

/// Granted transactions are kept this long after the last one, which is far beyond any store's redelivery.
constexpr size_t kGrantedKept = 500;

// Needs a current profile with a shop model, as neither pointer is checked here. IsGranted makes
// its own checks because it can be asked before a profile is there.
ShopModel& ShopRecords() {
    return *AppManagers::Profiles().Current()->Shop;
}

}  // namespace

// Sums up one product for the restore message. The doubler is recognised by the main item of an
// upgrade product, while couriers and boards are counted from the item list. The product itself is
// listed even when none of its items count, so a non-empty list means that something was
// recognised.
void RestoreProductsEventData::AddRestoredProduct(const Shared<ProductData>& product) {
    if (!product) return;
    if (product->ProductType == ProductType::Upgrade) {
        const Shared<RewardItemData> main = product->GetMainItem();
        if (main && UpgradesMetaHelper::IsDoubleCoins(main->ID)) WasCoinDoublerRestored = true;
    }
    for (const Shared<RewardItemData>& item : product->Items) {
        if (!item) continue;
        switch (item->Type) {
            case RewardType::LootBox:
            case RewardType::Currency:
            case RewardType::Trophy:
            case RewardType::Upgrade:
            case RewardType::SeasonHuntToken:
            case RewardType::ScoreMultiplier:
                // Goes on to the next item, not just out of the switch, so these types never enter
                // the list of seen ids.
                continue;
            default:
                break;
        }
        // An item that comes in several products counts once: a courier sold alone and again in a
        // bundle with a board gives one courier and one board, not two couriers.
        if (std::ranges::find(_addedRewardedIds, item->ID) != _addedRewardedIds.end()) continue;
        _addedRewardedIds.push_back(item->ID);
        if (item->Type == RewardType::Character) ++RestoredCharacterCount;
        if (item->Type == RewardType::Hoverboard) ++RestoredBoardCount;
    }
    RestoredProducts.push_back(product);
}

// The log is initialised before the implementation, which takes it as an argument. The two events
// without data are passed on through lambdas, and the granted check is handed over so that the
// implementation can ask the profile without knowing about it.
IAPPurchasesManager::IAPPurchasesManager()
    : _log(LogChannels::Engine("IAPPurchasesManager", LogLevel::Error | LogLevel::Warning | LogLevel::Debug)),
      _implementation(std::make_unique<StoreIAPPurchasesImplementation>(_log)) {
    _implementation->OnProductsRestored.Add(this, &IAPPurchasesManager::OnInternalProductsRestored);
    _implementation->OnProductsFetched.Add(this, [this] { OnProductsFetched(); });
    _implementation->OnDeferredProductArrived.Add(this, [this](const StoreProduct&) { OnDeferredPurchaseArrived(); });
    _implementation->IsGranted = &IAPPurchasesManager::IsGranted;
}

void IAPPurchasesManager::Initialize() {
    AppManagers::Profiles().OnProfileLoaded.Add(this, [this](const Shared<ProfileModel>&) { OnProfileLoaded(); });
}

// Runs on every profile load, so the steps behind it have to bear being repeated.
void IAPPurchasesManager::OnProfileLoaded() {
    FetchProducts();
}

// The culture is set on every call, as the language may have changed since the last one. The
// listings and the folder are set on the first call only; later changes to the settings have no
// effect on this manager.
void IAPPurchasesManager::ConfigureStore() {
    StoreService& store = StoreService::Instance();
    store.SetCulture(AppManagers::Localization().CurrentCulture());
    if (_storeConfigured) return;
    _storeConfigured = true;
    const Shared<DebugIAPSettings> settings = Settings::Fetch<DebugIAPSettings>();
    std::vector<StoreListing> listings;
    for (const Shared<DebugIAPListing>& listing : settings->Listings) {
        if (!listing) continue;
        // An empty symbol or currency code in the settings falls back to the euro, each on its
        // own.
        listings.push_back({listing->Id, listing->PriceCents,
                            settings->CurrencySymbol.empty() ? std::string("€") : settings->CurrencySymbol, true,
                            settings->IsoCurrencyCode.empty() ? std::string("EUR") : settings->IsoCurrencyCode});
    }
    store.SetListings(std::move(listings));
    store.SetFolder(settings->Folder.empty() ? AppFolders::Persistent() / "store_account"
                                             : std::filesystem::path(settings->Folder));
}

// The store must have its listings and folder before the implementation starts it, hence the
// order.
void IAPPurchasesManager::FetchProducts() {
    ConfigureStore();
    _lastCatalogue = GetIAPPProducts();
    _implementation->FetchProducts(_lastCatalogue);
}

std::vector<IAPPurchase> IAPPurchasesManager::GetIAPPProducts() {
    std::vector<IAPPurchase> catalogue;
    catalogue.reserve(100);
    const Shared<ProductDataCollection>& products = GameDataManager::Instance().Products();
    if (!products) return catalogue;
    for (const auto& [id, product] : products->Products) {
        // Leaves out dynamic products and those without a cost; the next check drops costs with no
        // store id on this platform or no purchase type.
        if (!product || product->IsDynamic || !product->Cost) continue;
        const std::string& storeId = product->Cost->GetPlatformIAPID();
        if (storeId.empty() || product->Cost->IAPType == IAPType::None) continue;
        catalogue.push_back({storeId, product->Cost->IAPType});
    }
    return catalogue;
}

std::optional<StoreProduct> IAPPurchasesManager::GetProduct(const std::string& storeId) const {
    if (storeId.empty()) return std::nullopt;
    return _implementation->GetProduct(storeId);
}

// Gives an empty string when the store does not know the product or has not started.
std::string IAPPurchasesManager::GetTransactionID(const std::string& storeId) const {
    const std::optional<StoreProduct> product = GetProduct(storeId);
    return product ? _implementation->GetAnalyticsTransactionId(*product) : std::string();
}

// Changes the profile in memory and signals the change; saving is up to the caller. Empty and
// already recorded ids are ignored.
void IAPPurchasesManager::MarkGranted(const std::string& transactionId) {
    if (transactionId.empty()) return;
    ShopModel& records = ShopRecords();
    if (std::ranges::find(records.GrantedStoreTransactions, transactionId) != records.GrantedStoreTransactions.end()) {
        return;
    }
    records.GrantedStoreTransactions.push_back(transactionId);
    // A call adds at most one entry, so dropping the oldest one keeps the limit: the 501st entry
    // pushes out the first and leaves 500.
    if (records.GrantedStoreTransactions.size() > kGrantedKept) {
        records.GrantedStoreTransactions.erase(records.GrantedStoreTransactions.begin());
    }
    records.NotifyChanges();
}

// An empty id or a missing profile counts as not granted.
bool IAPPurchasesManager::IsGranted(const std::string& transactionId) {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (transactionId.empty() || !profile || !profile->Shop) return false;
    const auto& granted = profile->Shop->GrantedStoreTransactions;
    return std::ranges::find(granted, transactionId) != granted.end();
}

// Sorts the waiting purchases into those to confirm and those to grant. With one granted earlier,
// one matching no product and one new, the new one gives its items, two are confirmed after the
// save, and the unmatched one is left alone.
Task<DerivedRewardResponse> IAPPurchasesManager::ClaimDeferredPurchases() {
    const std::vector<IAPPurchaseResult> results = _implementation->TakeDeferredPurchases();
    co_await _implementation->ClearDeferredProducts();
    std::vector<IAPPurchaseResult> granted;
    std::vector<Shared<ProductData>> products;
    RewardList items;
    for (const IAPPurchaseResult& result : results) {
        if (IsGranted(result.TransactionId)) {
            granted.push_back(result);  // Granted before the list was filled again: only confirm it.
            continue;
        }
        const Shared<ProductData> product = GetProductDataByIAPId(result.StoreId());
        if (!product) {
            // Not confirmed: the player has paid for it, and confirmed with nothing given it would be gone for good,
            // where left pending it comes back at each start and can be given once the game data knows it again.
            _log.Warning("A claimed purchase matches no product, and stays with the store: " + result.StoreId());
            continue;
        }
        Brantel::Analytics::Wrapper::AnalyticsWrapper::PostTransaction(
            TransactionDataExtension::AsDeferredClaimed(*product, result, result.TransactionId));
        AppManagers::Shop().ProcessPurchasedProduct(product, RewardOrigin::RealCurrencyPurchase);
        items.insert(items.end(), product->Items.begin(), product->Items.end());
        products.push_back(product);
        // Recorded inside the loop, so a second result with the same transaction id in this batch
        // is confirmed without giving its items again.
        MarkGranted(result.TransactionId);
        granted.push_back(result);
    }
    DerivedRewardResponse response;
    // The items of all products are given in one call, so the response covers the whole claim. It
    // stays empty when there was nothing to give.
    if (!items.empty()) {
        response = AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(
            std::move(items), DetailedRewardOrigin(RewardOrigin::RealCurrencyPurchase));
    }
    // A purchase paid before a kill, or after a parent's approval, counts as the purchase flow's own do. Left out, a
    // real payment would be missing from the player's purchases: a first purchase made this way would never bring its
    // courier, and the player would still be reported as one who never paid.
    for (const Shared<ProductData>& product : products)
        AppManagers::Shop().BookRealMoneyPurchase(*product, response);
    // The store hears of each only once the grant is on the disk; a kill before that delivers them again.
    if (!granted.empty() && co_await AppManagers::Profiles().WriteAllTogether()) {
        // Reached only when the save succeeded. After a failed save no purchase of this claim is
        // confirmed, not even one granted earlier.
        for (const IAPPurchaseResult& result : granted)
            Consume(result);
    }
    co_return response;
}

// Turns the store's list into profile changes and one summary. Only non-consumable contents are
// added, so restoring again does not hand out currency a second time.
void IAPPurchasesManager::OnInternalProductsRestored(const std::vector<StoreProduct>& products) {
    RestoreProductsEventData data;
    ShopManager& shop = AppManagers::Shop();
    for (const StoreProduct& storeProduct : products) {
        std::string storeId = storeProduct.id;
        for (const char* legacy :
             {LegacyDoubleCoinsIAPId, LegacyDoubleCoinsDiscountIOSIAPId, LegacyDoubleCoinsDiscountIAPId}) {
            // The old doubler ids, in any letter case, become the current one, so a doubler bought
            // under an old id finds today's product. The current id equals none of the old ones,
            // so later rounds leave it as it is.
            if (Strings::EqualsIgnoreCase(storeId, legacy)) storeId = CurrentDoubleCoinsIAPId;
        }
        if (storeId.empty()) continue;
        if (const Shared<ProductData> product = GetProductDataByIAPId(storeId)) {
            data.AddRestoredProduct(product);
            shop.AddOnlyNonConsumableProductsToProfile(*product, RewardOrigin::PurchaseRestored);
            continue;
        }
        const bool retired =
            std::ranges::any_of(LegacyNonSupportedIAPIds, [&](const char* id) { return storeId == id; });
        // Ids of retired bundles are expected to match nothing and are passed over quietly. Any
        // other unmatched id is reported as the store gave it, before the mapping.
        if (!retired) {
            const std::string message =
                "[RestorePurchasesShopWidget] Failed trying to find product: " + storeProduct.id;
            Diagnostics::Warning(message);
            CrashReporter::LogVovezurException(message);
        }
    }
    // Asked for once per restore, however many products came back.
    if (!data.RestoredProducts.empty()) {
        AppManagers::Characters().TryGetSpecialCharacter(ItemSource::FirstIAP, RewardOrigin::FreeUnlock);
    }
    // Raised even when nothing was restored, because the restore screen waits for it to lift its
    // overlay.
    OnProductsRestored(data);
}

}  // namespace Brantel::Vovezur
