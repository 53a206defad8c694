#include "meta/shop/shop_manager.h"

#include <algorithm>

#include "analytics/analytics_manager.h"
#include "analytics/transaction_data_extension.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "app/services/crash_reporter.h"
#include "core/gamedata/game_data_manager.h"
#include "libs/analytics/attribution/user_attribution.h"
#include "libs/analytics/audience/audience_manager.h"
#include "libs/analytics/wrapper/analytics_wrapper.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/sources/item_source.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/diagnostics.h"
#include "platform/base/type.h"
#include "profile/profile_manager.h"
#include "profile/stats/user_stats_model.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/automatic/external_popups.h"
#include "ui/popups/automatic/popup_kind.h"
#include "ui/tabs/tabbed_slice_state_info.h"

namespace Brantel::Vovezur {
namespace {

ProfileModel& Profile() {
    return *AppManagers::Profiles().Current();
}

RewardOrigin OriginOfItems(const ProductData& product) {
    if (!product.Cost || product.IsFree()) return RewardOrigin::FreeUnlock;
    if (product.Cost->IsToken()) return RewardOrigin::TokenUnlock;
    return product.Cost->IsIAP() ? RewardOrigin::RealCurrencyPurchase : RewardOrigin::IngameCurrencyPurchase;
}

/// Everything but money comes back: a restore must never pay out currency again.
bool CanBeRestored(const RewardItemData& item) {
    return item.Type != RewardType::Currency;
}

}  // namespace

ShopManager::ShopManager() : _logger(LogChannels::Engine("ShopManager", LogLevel::Error | LogLevel::Info)) {}

void ShopManager::Initialize() {
    AppManagers::Profiles().OnProfileLoaded.Add(this, [this](const Shared<ProfileModel>&) { OnProfileLoaded(); });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &ShopManager::HandleGameDataProcessed);
}

void ShopManager::OnProfileLoaded() {
    CleanupResolvedPromotions();
    HandleGameDataProcessed();
}

void ShopManager::HandleGameDataProcessed() {
    for (const std::string_view id : {ProductGroupData::kBoards, ProductGroupData::kCharacters}) {
        if (const Shared<ProductGroupData> group = GameDataManager::Instance().Shop()->GetProductGroup(id)) {
            AddSourcesFromGroup(*group);
        } else {
            Diagnostics::Warning(Format("The shop has no product group {0}.", id));
        }
    }
}

void ShopManager::AddSourcesFromGroup(ProductGroupData& group) {
    for (const Shared<ProductData>& product : group.Products()) {
        const ItemSource source =
            product->ProductType == ProductType::Bundle ? ItemSource::Bundle : ItemSource::Purchase;
        for (const Shared<RewardItemData>& item : product->Items) {
            if (item->IsCharacter()) AppManagers::Characters().AddSource(item->ID, source, product->Id);
            if (item->IsBoard()) AppManagers::Boards().AddSource(item->ID, source, product->Id);
        }
    }
}

std::optional<PurchaseEventData> ShopManager::Refuse(const Shared<ProductData>& product) const {
    if (!product) {
        CrashReporter::LogVovezurException("Attempted to purchase an unexpectedly null product");
        return PurchaseEventData::BuildFailure(nullptr, PurchaseError::ProductNotFound);
    }
    // A product with no price would be followed through a null cost; a negative price would be "removed" from the
    // wallet as a gain, paying the player to take the product; and one whose items the game does not know would take
    // the price and give nothing. Each is refused before any price is taken.
    const auto isKnown = [](const auto& item) { return item && AppManagers::Rewards().IsRewardKnown(*item); };
    if (!product->Cost || product->Cost->Value < 0 || std::ranges::none_of(product->Items, isKnown)) {
        _logger.ErrorFormat("The product {0} has no price, or nothing to give.", product->Id);
        return PurchaseEventData::BuildFailure(product, PurchaseError::ProductNotFound);
    }
    if (IsProductOwned(*product)) return PurchaseEventData::BuildAlreadyPurchased(product);
    return std::nullopt;
}

PurchaseEventData ShopManager::TryPurchaseProduct(Shared<ProductData> product) {
    if (const std::optional<PurchaseEventData> refusal = Refuse(product)) return *refusal;
    PurchaseEventData result = PurchaseWithCurrency(product);
    if (!result.IsSuccess()) return result;
    result.DerivedRewardResponse = AddDisplayContentForProduct(*product);
    ProcessPurchasedProduct(product, RewardOrigin::IngameCurrencyPurchase);
    // The free token box's claim lands with the box: recorded after this write, a kill between them offered the box
    // again, which the product, bought only once, then refused at every tap.
    if (product->Id == FreeTokeBoxProductId) SetFreeTokenBoxClaimed();
    // The price and what it bought land as one: written apart, a kill between them kept the price and lost the items
    // (a courier, a board, an upgrade), or kept the items unpaid.
    AppManagers::Profiles().WriteAllTogether();
    return result;
}

PurchaseEventData ShopManager::PurchaseWithCurrency(const Shared<ProductData>& product) {
    const Currency cost = *product->Cost;
    // A real-money price is "affordable" to the wallet and removes nothing from it, so taken this way a paid product
    // would be given for nothing; only the store's purchase may sell it.
    if (cost.IsIAP()) return PurchaseEventData::BuildFailure(product, IAPPurchaseErrors::PurchasingUnavailable);
    WalletModel& wallet = *Profile().Wallet;
    if (!wallet.CanAfford(cost))
        return PurchaseEventData::BuildInsufficientFunds(product, wallet.GetMissingCurrency(cost));
    if (cost.CurrencyType != CurrencyType::None) wallet.RemoveCurrency(cost);
    return PurchaseEventData::BuildSuccess(product);
}

Task<PurchaseEventData> ShopManager::TryPurchaseProductIAP(Shared<ProductData> product) {
    co_await Yield();
    if (const std::optional<PurchaseEventData> refusal = Refuse(product)) co_return *refusal;
    StorePurchase purchase = co_await PurchaseWithIAP(product);
    if (!purchase.Result.IsSuccess()) co_return std::move(purchase.Result);
    if (purchase.Store.Status == PurchaseStatus::AlreadyPurchased) {
        co_return co_await GiveStoreHeldPurchase(product, std::move(purchase.Store));
    }
    IAPPurchasesManager& iap = AppManagers::IAP();
    if (IAPPurchasesManager::IsGranted(purchase.Store.TransactionId)) {
        iap.Consume(purchase.Store);  // Given before a restart; the store had not heard of it.
        co_return PurchaseEventData::BuildAlreadyPurchased(product);
    }

    PurchaseEventData result = std::move(purchase.Result);
    result.DerivedRewardResponse = AddDisplayContentForProduct(*product);
    BookRealMoneyPurchase(*product, result.DerivedRewardResponse);
    ProcessPurchasedProduct(product, RewardOrigin::RealCurrencyPurchase);
    IAPPurchasesManager::MarkGranted(purchase.Store.TransactionId);
    // Granted and noted as one write; only then is the store told, so that a kill at any moment grants it once.
    if (co_await AppManagers::Profiles().WriteAllTogether()) iap.Consume(purchase.Store);
    co_return result;
}

Task<ShopManager::StorePurchase> ShopManager::PurchaseWithIAP(Shared<ProductData> product) {
    const Currency cost = *product->Cost;
    const std::string storeId = cost.GetPlatformIAPID();
    if (storeId.empty()) {
        co_await Yield();
        CrashReporter::LogVovezurException(Format("{0}'s IAPId is null for Currency of type {1}, value {2}",
                                                  product->Id, EnumName(cost.CurrencyType), cost.Value));
        co_return StorePurchase{PurchaseEventData::BuildFailure(product, IAPPurchaseErrors::ProductNotFoundInStore)};
    }
    IAPPurchasesManager& iap = AppManagers::IAP();
    Brantel::Analytics::Wrapper::AnalyticsWrapper::PostTransactionClick(
        TransactionDataExtension::AsClickData(product.Get(), iap.GetProduct(storeId)));
    IAPPurchaseResult store = co_await iap.Purchase(storeId);
    const std::string analyticsId = iap.GetAnalyticsTransactionId(store);
    switch (store.Status) {
        case PurchaseStatus::Success:
            AppManagers::Analytics().Configure(true, true);
            Brantel::Analytics::Wrapper::AnalyticsWrapper::PostTransaction(
                TransactionDataExtension::AsValid(*product, store, analyticsId));
            if (store.Product) {
                UserAttribution::UserAttributionManager::Instance().TrackIAP(store.Product->localizedPrice,
                                                                             store.Product->isoCurrencyCode);
            }
            // Confirmed with the store only once the contents are given and saved (by the caller): confirmed first, a
            // kill before the save would lose a paid purchase.
            co_return StorePurchase{PurchaseEventData::BuildSuccess(product), std::move(store)};
        case PurchaseStatus::Deferred:
            Brantel::Analytics::Wrapper::AnalyticsWrapper::PostTransaction(
                TransactionDataExtension::AsDeferred(*product, store, store.TransactionId));
            co_return StorePurchase{PurchaseEventData::BuildDeferred(product), std::move(store)};
        case PurchaseStatus::AlreadyPurchased:
            AppManagers::Analytics().Configure(true, true);
            Brantel::Analytics::Wrapper::AnalyticsWrapper::PostTransaction(
                TransactionDataExtension::AsAlreadyPurchased(*product, store, analyticsId));
            // Confirmed by the caller once given, for the same reason as a completed purchase.
            co_return StorePurchase{PurchaseEventData::BuildSuccess(product), std::move(store)};
        default: {
            Brantel::Analytics::Wrapper::AnalyticsWrapper::PostTransaction(
                TransactionDataExtension::ForOutcome(*product, store, store.TransactionId));
            const PurchaseError& error = store.Error != nullptr ? *store.Error : IAPPurchaseErrors::Unknown;
            if (error.Id != IAPPurchaseErrors::IAPDisabled.Id) {
                CrashReporter::Log(
                    Format("[ShopMetaController] Error PurchaseIAPProduct. - Error reason {0}", error.Id));
            }
            // Never confirmed: the store may hold another, paid purchase of the same product.
            co_return StorePurchase{PurchaseEventData::BuildFailure(product, error), std::move(store)};
        }
    }
}

Task<PurchaseEventData> ShopManager::GiveStoreHeldPurchase(Shared<ProductData> product, IAPPurchaseResult store) {
    // The store holds this buy-once product from an earlier payment, made on another device or before the data was
    // reset, so this profile lacks it. It is given as a purchase, but as a restore gives it: a currency in it was paid
    // out with that payment, and giving it again, or counting the payment again in the statistics, would pay twice.
    PurchaseEventData result = PurchaseEventData::BuildSuccess(product);
    DetailedRewardOrigin origin(RewardOrigin::RealCurrencyPurchase);
    origin.TryAddCurrentView();
    RewardList items = product->Items;
    std::erase_if(items, [](const auto& item) { return !CanBeRestored(*item); });
    result.DerivedRewardResponse = AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(std::move(items), origin);
    GiveFirstPurchaseCouriers(result.DerivedRewardResponse);
    ProcessPurchasedProduct(product, RewardOrigin::RealCurrencyPurchase);
    co_await AppManagers::Profiles().WriteAllTogether();
    AppManagers::IAP().Consume(store);
    co_return result;
}

void ShopManager::GiveFirstPurchaseCouriers(DerivedRewardResponse& response) {
    for (const CharacterOutfitIdentifier& outfit :
         AppManagers::Characters().TryGetSpecialCharacter(ItemSource::FirstIAP, RewardOrigin::FreeUnlock)) {
        response.Add(RewardDisplayContent::FromCharacter(outfit, RewardOrigin::FreeUnlock));
    }
}

void ShopManager::BookRealMoneyPurchase(const ProductData& product, DerivedRewardResponse& response) {
    GiveFirstPurchaseCouriers(response);
    if (Profile().Stats->GetUserStat(UserStatKind::TotalIAPs) == 0) {
        UserAttribution::UserAttributionManager::Instance().TrackFirstTimePurchase();
    }
    Profile().Stats->ProcessIAP(product.ReferenceIAPCost, product.ReferenceIAPTier, AppCore::Time().UTCTime());
    Audience::AudienceManager::SetUserIsPayer(Profile().IsPayee());
}

DerivedRewardResponse ShopManager::AddDisplayContentForProduct(const ProductData& product) {
    DetailedRewardOrigin origin(OriginOfItems(product));
    origin.TryAddCurrentView();
    return AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(product.Items, origin);
}

void ShopManager::ProcessPurchasedProduct(const Shared<ProductData>& product, RewardOrigin origin) {
    AppManagers::Rewards().HandleProductPurchased(*product, origin);
    PurchaseComplete(product);
}

void ShopManager::AddOnlyNonConsumableProductsToProfile(const ProductData& product, RewardOrigin origin) {
    RewardsManager& rewards = AppManagers::Rewards();
    if (!Profile().Wallet->OwnsProduct(product.Id)) rewards.RegisterProductAsOwned(product, origin);
    if (product.ProductType == ProductType::Upgrade) rewards.AddPurchasedUpgrade(product, origin);
    if (product.ProductType == ProductType::Powerup) rewards.AddPurchasedPowerup(product.Items, origin);

    RewardList items = product.Items;
    std::erase_if(items, [](const auto& item) { return !CanBeRestored(*item); });
    rewards.GiveAndCalculateDerivedRewardsFrom(std::move(items), origin).Dismiss();
}

namespace {

// A link to the offers opens the store at its first tab.
class PopupOpeningExternalOffers final : public PopupOpeningExternal {
public:
    using PopupOpeningExternal::PopupOpeningExternal;

private:
    void OpenRequest(const PopupEntry& /*entry*/, const std::string& /*data*/) override {
        QueueNavigation(ViewConfigIds::UiStoreView, {MakeShared<TabbedSliceStateInfo>(0)});
    }
};

const PopupKind<PopupOpeningExternalOffers, CustomPopupRequirementExternalPopupRequest> kOffersRequest(
    PopupType::External_Request_Offers, "offers_view");

}  // namespace

}  // namespace Brantel::Vovezur
