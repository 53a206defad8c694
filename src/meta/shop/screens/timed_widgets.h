#pragma once

#include <cstdint>
#include <optional>

#include "meta/shop/screens/shop_widget.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class CharacterRenderImage;
class ProductWidget;
class MultiplierUpgradeWidget;
class PurchaseDisplay;
class SeasonHuntTokenImageLoader;
class SimpleButton;
class ThumbnailWidget;
class UITimeUpdater;
class UpgradesModel;

/// A product whose modifier lasts for a while: shown until every modifier of it is the player's for good, and, when
/// the entry names a promotion group, while that group runs. While its modifier is active it shows the active state
/// with a countdown that refreshes the card when it runs out. Subclasses say what "active" is: here never.
class TimeLimitedShopWidget : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           ViewportCallback onViewportChange) override;
    void RefreshWidget() override;
    void CleanupElement() override;

    /// The product modifier that the product's main item names, or null.
    static Shared<struct ProductModifier> ModifierOf(const ProductData& product);

protected:
    virtual bool ShouldShowActiveState() { return false; }
    /// Milliseconds; -1 when there is no active time.
    virtual int64_t GetRemainingActiveTime() { return -1; }
    virtual void OnActiveStateChanged() {}
    /// The main button's press: the shop's purchase click here.
    virtual void OnMainButtonClicked() { HandleOnClickPurchaseButton(); }
    void OnDestroyed() override;

    Ref<SimpleButton> _mainButton;
    Ref<ProductWidget> _productWidget;
    Ref<UITimeUpdater> _timer;
    Ref<SceneObject> _activeStateObject;
    Ref<SceneObject> _normalStateObject;
    Ref<PurchaseDisplay> _purchaseDisplay;
    bool _showsActiveState = false;

private:
    DESCRIBED(TimeLimitedShopWidget);

    void Initialize();
    void OnTimerExpired();

    Shared<UpgradesModel> _upgrades;
    bool _initialized = false;
};

/// The season-token multiplier's card: shown while the season hunt runs, and as a timed product. It is active while
/// its own multiplier or the one that a video gives runs; then a press explains it instead of buying.
class TokenMultiplierShopWidget final : public TimeLimitedShopWidget {
public:
    static constexpr auto PopoverKey = "ui.tokenDoubler.popover";
    static constexpr auto DurationKey = "ui.tokenDoubler.duration";

    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void RefreshWidget() override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           ViewportCallback onViewportChange) override;
    void CleanupElement() override;
    /// A press on the card: buys, or while it runs explains it.
    void HandleOnClick() { OnMainButtonClicked(); }

protected:
    bool ShouldShowActiveState() override;
    int64_t GetRemainingActiveTime() override;
    void OnActiveStateChanged() override;
    void OnMainButtonClicked() override;
    void OnDestroyed() override;

private:
    DESCRIBED(TokenMultiplierShopWidget);

    Ref<BaseLocalized> _durationText;
    Ref<SeasonHuntTokenImageLoader> _tokenLoader;
    Ref<SceneObject> _tooltipAnchor;
    Ref<MultiplierUpgradeWidget> _multiplierWidget;
};

/// The product modifier of the coin rush, the plain timed product of the shop: active while its modifier runs. The
/// base never shows its active state, so its card would go on selling the rush while it runs: a second purchase only
/// starts the day again from now, a whole price paid for the hours that were running already.
class TimedModifierShopWidget final : public TimeLimitedShopWidget {
protected:
    bool ShouldShowActiveState() override;
    int64_t GetRemainingActiveTime() override;
    void OnActiveStateChanged() override;

private:
    DESCRIBED(TimedModifierShopWidget);

    Ref<BaseLocalized> _durationText;
};

/// The courier that comes with the first purchase for real money, while the player does not have it. It buys nothing
/// itself: it tells what the first purchase brings.
class ZidirazShopWidget final : public ShopWidget {
public:
    /// The courier of the game data's first purchase, as an outfit; none when the data names none.
    static CharacterOutfitIdentifier FirstPurchaseCharacter();
    static bool IsFirstPurchaseCharacterOwned();

    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           ViewportCallback onViewportChange) override;
    void RefreshWidget() override;
    void CleanupElement() override;

private:
    DESCRIBED(ZidirazShopWidget);

    /// The courier as a model, posed for the menus.
    Ref<CharacterRenderImage> _characterRenderImage;
};

}  // namespace Brantel::Vovezur
