#pragma once

#include "meta/shop/screens/shop_widget.h"
#include "platform/base/color.h"
#include "platform/base/date_time.h"
#include "ui/popups/composed_popup_slice.h"
#include "ui/widgets/colors/color_receiver.h"

namespace Brantel {
class Image;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class EventCoinsMiniBar;
class GradientImageEffect;
class OffersPanel;
class SeasonHunt;
class SimpleButton;
class ViewportCatcher;
struct CityEntry;
struct InfoPopupStateInfo;

/// The offers page's header of the season's coins: the featured city's season, when the coins expire, how many the
/// player holds and an info button. It stands in the list only while a season hunt runs, and tells the page when it
/// scrolls out of view, so that the page can show the top bar's coins instead.
class EventCoinsTopBarWidget final : public ShopWidget {
public:
    static constexpr auto SectionTitleKey = "ui.hunts.citySeason";
    static constexpr auto ExpireInKey = "ui.eventCoins.expireIn";
    static constexpr auto EventCoinsNameKey = "common.eventcoins.name";
    static constexpr auto SpeechBubbleKey = "ui.eventCoinsInfoPopup.someItems";
    static constexpr auto TitleImage = "sprite_character_guide";

    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           ViewportCallback onViewportChange) override;
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;
    void RefreshWidget() override;
    void ShowInfoPopup();
    /// The three lines that explain the coins, their title and the season's end.
    static Shared<InfoPopupStateInfo> GetStateInfo();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(EventCoinsTopBarWidget);

    Ref<EventCoinsMiniBar> _ecMiniBar;
    Ref<SimpleButton> _infoButton;
    Ref<BaseLocalized> _sectionTitle;
    Ref<BaseLocalized> _expireInText;
    Ref<ViewportCatcher> _viewportCatcher;
    ViewportCallback _onViewportChange;
    DateTime _expirationTime;
    Shared<SeasonHunt> _data;
    Shared<CityEntry> _city;
};

/// A popup of the shop's offers page, opened from the world tour. It hands its showing and hiding to the page, and
/// runs the state info's close callback as it hides.
class EventCoinsMiniStoreSlice final : public ComposedPopupSlice {
public:
    void PrepareHide() override;

private:
    DESCRIBED(EventCoinsMiniStoreSlice);

    void OnPrepare() override;
    void ViewFullyShown() override;

    Ref<OffersPanel> _offersPanel;
};

/// The colours of the event-coins store button: the default ones while nothing can be bought with the coins held.
struct EventCoinsStoreColorSchema final : UIColorSchema {
    Color BackgroundColorDefault{0.55f, 0.55f, 0.62f};
    Color GradientTopDefault{0.7f, 0.7f, 0.76f};
    Color GradientBottomDefault{0.45f, 0.45f, 0.52f};
    Color BackgroundColor{0.6f, 0.3f, 0.95f};
    Color GradientTop{0.8f, 0.55f, 1.0f};
    Color GradientBottom{0.45f, 0.15f, 0.8f};
};

class EventCoinsStoreButtonColorReceiver final : public UIElementColorReceiver<EventCoinsStoreColorSchema> {
public:
    void Apply(const EventCoinsStoreColorSchema& schema, bool purchasable);

private:
    DESCRIBED(EventCoinsStoreButtonColorReceiver);

    void OnApplySchema(const EventCoinsStoreColorSchema& schema) override { Apply(schema, false); }

    Ref<Image> _icon;
    Ref<Image> _backgroundImage;
    Ref<GradientImageEffect> _gradientImage;
};

/// The world tour's way to the event-coins store. Its colours tell whether the coins held buy anything there.
class EventCoinsStoreButton final : public Component {
public:
    static constexpr auto SchemaId = "schema_ec_default";

    void CheckEventCoinsProducts();
    Ref<SimpleButton> Button() const { return _button; }

private:
    DESCRIBED(EventCoinsStoreButton);

    Ref<EventCoinsStoreButtonColorReceiver> _colorReceiver;
    Ref<SimpleButton> _button;
};

}  // namespace Brantel::Vovezur
