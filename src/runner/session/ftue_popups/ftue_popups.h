#pragma once

#include <functional>
#include <string>

#include "meta/shop/purchase_event_data.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class BrantelButton;
class ButtonBase;
class FTUEPopupItem;
class NotEnoughCurrencySystem;
class PurchaseFlowController;
class RichTextLocalized;
class UITimeUpdater;

/// A first-time popup: records itself as seen when shown, and its action button closes it unless a popup does more.
class FTUEPopupBase : public ComposedPopupSlice {
public:
    virtual void ButtonAction();

protected:
    void Show() override;
    void PrepareHide() override;

    Ref<ButtonBase> _actionButton;
    std::string _id;

private:
    DESCRIBED(FTUEPopupBase);
};

/// Leads to the settings, where the cloud save is.
class FTUECloudSave final : public FTUEPopupBase {
public:
    void ButtonAction() override;

private:
    DESCRIBED(FTUECloudSave);
};

/// Leads to the top runs when connected to Facebook, else to connecting.
class FTUEFacebook final : public FTUEPopupBase {
public:
    void ButtonAction() override;

private:
    DESCRIBED(FTUEFacebook);
};

/// Opens the connect popup over itself.
class FTUEConnectFBCollectCharacter final : public FTUEPopupBase {
public:
    void ButtonAction() override;

private:
    DESCRIBED(FTUEConnectFBCollectCharacter);
};

/// A gift of hoverboards: taking it grants them and flies them off the button, then offers more.
class FTUEHoverboardSlice final : public FTUEPopupBase {
public:
    static constexpr int FreeHoverboardCount = 3;
    static constexpr auto FtueHoverboardsEntry = "ftueHoverboards";
    static constexpr auto ButtonTextId = "buttonText";

    void ButtonAction() override;
    void Close();

protected:
    void OnPrepare() override;

private:
    DESCRIBED(FTUEHoverboardSlice);

    Ref<RichTextLocalized> _buttonText;
    Ref<NotEnoughCurrencySystem> _notEnoughCurrencySystem;
};

/// Offers the free token box; taking it buys the free product, and only a purchase that succeeds uses the gift up.
class FTUETokenBox final : public FTUEPopupBase {
public:
    FTUETokenBox();
    ~FTUETokenBox() override;

    void ButtonAction() override;

    /// Waits for the purchase; on success records the gift as claimed and clears its badges. A refused or failed
    /// purchase leaves the gift to be taken later. Returns whether it was claimed.
    static Task<bool> ClaimFreeTokenBox(Task<PurchaseEventData> purchase);

protected:
    void OnPrepare() override;

private:
    DESCRIBED(FTUETokenBox);

    Task<> Claim();

    Shared<PurchaseFlowController> _purchaseFlowController;
};

/// Explains event coins, with the time left in the season hunt that they belong to.
class TutorialEventCoins final : public ComposedPopupSlice {
public:
    static constexpr auto HeadlineKey = "common.eventcoins.name";
    static constexpr auto InfoKey1 = "ui.eventCoins.aboutEventCoins_01";
    static constexpr auto InfoKey2 = "ui.eventCoins.aboutEventCoins_02";
    static constexpr auto InfoKey3 = "ui.eventCoins.aboutEventCoins_03";

protected:
    void OnPrepare() override;
    void OnDisabled() override;

private:
    DESCRIBED(TutorialEventCoins);

    Ref<RichTextLocalized> _headlineText;
    Ref<RichTextLocalized> infoText1;
    Ref<RichTextLocalized> infoText2;
    Ref<RichTextLocalized> infoText3;
    Ref<BrantelButton> _closeButton;
    Ref<UITimeUpdater> _timer;
};

/// Sits on a menu button that opens a first-time popup: the button shows exactly while the popup is due.
class FTUEPopupNotification final : public Component {
public:
    bool ShouldShow() const;
    /// Opens the popup, which then counts as seen.
    void ShowView();

protected:
    void OnEnabled() override;

private:
    DESCRIBED(FTUEPopupNotification);

    Shared<FTUEPopupItem> _ftuePopupItem;
};

}  // namespace Brantel::Vovezur
