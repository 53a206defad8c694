#pragma once

#include <string>

#include "meta/shop/purchase_event_data.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class ButtonBase;
class NotEnoughCurrencySystem;
class PurchaseFlowController;
class RichTextLocalized;

/// A first-time popup: records itself as seen when shown, and its action button closes it unless a popup does more.
class FTUEPopupBase : public ComposedPopupSlice {
public:
    virtual void ButtonAction();

protected:
    void Show() override;
    void PrepareHide() override;
    /// False for a gift's popup, which records itself seen when it is taken or left.
    virtual bool IsSeenWhenShown() const { return true; }
    void RecordSeen() const;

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

/// A gift of hoverboards: taking it grants them and flies them off the button, then offers more. It is recorded seen
/// with the grant, in one write, or when left without taking it; a kill before either offers it again.
class FTUEHoverboardSlice final : public FTUEPopupBase {
public:
    static constexpr int FreeHoverboardCount = 3;
    static constexpr auto FtueHoverboardsEntry = "ftueHoverboards";
    static constexpr auto ButtonTextId = "buttonText";

    void ButtonAction() override;
    void Close();

protected:
    void OnPrepare() override;
    void PrepareHide() override;
    bool IsSeenWhenShown() const override { return false; }

private:
    DESCRIBED(FTUEHoverboardSlice);

    Ref<RichTextLocalized> _buttonText;
    Ref<NotEnoughCurrencySystem> _notEnoughCurrencySystem;
    bool _isTaken = false;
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

}  // namespace Brantel::Vovezur
