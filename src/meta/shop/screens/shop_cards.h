#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "meta/inventory/item_identifiers.h"
#include "meta/shop/screens/shop_widget.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class BaseLocalized;
class CharacterRenderImage;
class CurrencySalesColorSchemaReceiver;
class ImageLoader;
class ProductWidget;
class PurchaseDisplay;
class SimpleButton;
struct CrewBonusEntryData;

/// A card that sells one product of its entry, through a `ProductWidget`.
class ProductShopWidget : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           ViewportCallback onViewportChange) override;
    void RefreshWidget() override;
    void CleanupElement() override;

protected:
    virtual bool IsAlreadyOwned() const { return false; }
    virtual void BuildProduct();
    void HandleOnClickViewButton();

    Ref<ProductWidget> _productWidget;
    Ref<SceneObject> _alreadyOwnedObject;
    Ref<SimpleButton> _purchaseButton;
    Ref<SimpleButton> _viewButton;
    bool _listening = false;

private:
    DESCRIBED(ProductShopWidget);
};

/// A pack of coins or keys, with the amount that it replaces while on sale, and a banner.
class CurrencyShopWidget final : public ProductShopWidget {
public:
    std::string GetBreadcrumbNotificationPath(const ShopWidgetData& data) const override;
    void RefreshWidget() override;

protected:
    void BuildProduct() override;

private:
    DESCRIBED(CurrencyShopWidget);

    Ref<TextLabel> _previousProductName;
    Ref<TextLabel> _currentProductName;
    Ref<PurchaseDisplay> _purchaseDisplay;
    Ref<SceneObject> _bannerGroup;
    Ref<BaseLocalized> _bannerText;
    /// Colours the sale as its promotion's shop display says.
    Ref<CurrencySalesColorSchemaReceiver> _colorSchemaReceiver;
};

/// A loot box, with an info control that lists what it may hold.
class LootBoxProductShopWidget : public ProductShopWidget {
public:
    void OpenContentInfo();
    void RefreshWidget() override;
    /// Marks seen what the badge shows.
    void ClearNotification();
    bool IsNotified() const { return _notified; }

protected:
    Ref<BreadcrumbNotificationNode> _notificationNode;

private:
    DESCRIBED(LootBoxProductShopWidget);

    /// They play while the box's notification is unseen.
    std::vector<Ref<SceneObject>> _notificationEffects;
    bool _notified = false;
};

/// The token box: free once, then for its price; done once every token that couriers need is owned.
class TokenBoxShopWidget final : public LootBoxProductShopWidget {
public:
    std::string GetBreadcrumbNotificationPath(const ShopWidgetData&) const override {
        return "shop.store.freeTokenboxGift";
    }
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;
    void RefreshWidget() override;
    void HandlePurchaseCompleted(Shared<ProductData> product) override;
    bool InterestedInProduct(const ProductData& product) const override;

private:
    DESCRIBED(TokenBoxShopWidget);

    Task<> ClaimFree();

    Ref<SimpleButton> _freePurchaseButton;
};

/// A courier in its outfit.
class CharacterShopWidget final : public ProductShopWidget {
public:
    void CleanupElement() override;

protected:
    bool IsAlreadyOwned() const override;
    void BuildProduct() override;

private:
    DESCRIBED(CharacterShopWidget);

    CharacterOutfitIdentifier _currentCharacter;
};

/// A board in its upgrade.
class BoardShopWidget final : public ProductShopWidget {
protected:
    bool IsAlreadyOwned() const override;

private:
    DESCRIBED(BoardShopWidget);
};

/// A bundle; as a value pack it shows only while it is the next one that the player lacks.
class BundleShopWidget final : public ProductShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;

private:
    DESCRIBED(BundleShopWidget);

    bool _isValuePack = false;
};

/// Always the next value pack that the player lacks, whatever its entry names.
class DynamicBundleShopWidget final : public ProductShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void RefreshWidget() override;
    void HandlePurchaseCompleted(Shared<ProductData> product) override;

private:
    DESCRIBED(DynamicBundleShopWidget);

    Ref<PurchaseDisplay> _purchaseDisplay;
};

/// A section's title, with a description and an info tooltip when the entry has them.
class SectionHeaderWidget : public ShopWidget {
public:
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;
    void RefreshWidget() override;
    void HandleInfoClick();

protected:
    void OnDestroyed() override;
    virtual void UpdateHeader();
    std::string LocalizedHeadline() const;

    Ref<BaseLocalized> _headerText;
    Ref<BaseLocalized> _descriptionText;
    Ref<SimpleButton> _infoButton;
    /// Where the tooltip points; the info button without one.
    Ref<SceneObject> _tooltipAnchor;
    std::string _headlineKey;
    std::string _descriptionKey;
    std::string _tooltipKey;
    bool _showInfo = false;

private:
    DESCRIBED(SectionHeaderWidget);
};

/// Under the season's offers: the crew bonus that the characters and boards of its promotion group give during the
/// season hunt, "+owned" and "/total". It takes no place while the group gives none.
class SeasonSubheaderWidget final : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void RefreshWidget() override;
    void RefreshSubBanner();
    /// A character of that id is owned, else a board of that id.
    static bool IsProductOwned(std::string_view crewId);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(SeasonSubheaderWidget);

    Ref<SceneObject> _subBannerRoot;
    Ref<TextLabel> _ownedMultiplierText;
    Ref<TextLabel> _totalMultiplierText;
    std::vector<Shared<CrewBonusEntryData>> _bonusEntries;
};

/// The shop page's picture of the season's featured city, hidden once the season hunt is over.
class ShopSeasonHeaderWidget final : public Component {
public:
    void Refresh();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    DESCRIBED(ShopSeasonHeaderWidget);

    Ref<ImageLoader> _seasonImageLoader;
    Ref<SceneObject> _cityImageRoot;
};

/// A banner with a text of its entry.
class BannerShopWidget : public ShopWidget {
public:
    void RefreshWidget() override;

private:
    DESCRIBED(BannerShopWidget);

    Ref<BaseLocalized> _bannerText;
};

/// A banner over limited deals: shown while one of the entry's promotion groups runs with something not yet owned.
class LimitedDealsBannerWidget final : public BannerShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    bool InterestedInProduct(const ProductData& product) const override;

private:
    DESCRIBED(LimitedDealsBannerWidget);
};

/// The coin doubler, while the player lacks its modifier.
class CoinDoublerShopWidget final : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void RefreshWidget() override;
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;

private:
    DESCRIBED(CoinDoublerShopWidget);

    void Buy();

    Ref<ProductWidget> _productWidget;
};

}  // namespace Brantel::Vovezur
