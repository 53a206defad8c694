#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "platform/base/date_time.h"
#include "ui/popups/automatic/external_popups.h"
#include "ui/popups/automatic/popup_opening.h"

namespace Brantel::Vovezur {

class PurchaseFlowController;
struct ProductPromotionStateInfo;
enum class PurchaseDisplayState;

/// What every place that shows a promotion does with it: it carries out a display's call to action, picks the view
/// that shows a promotion or one of its products, tells a purchase display what to show, picks the end-of-run kinds,
/// and runs the main menu's automatic promotion popup with a cooldown for each promotion.
///
/// The cooldown is kept twice: in the player's interface record, across runs of the app, and in a map of this run,
/// so that a merge that replaces the record cannot bring back a popup that was just shown.
class PromotionsHelper {
public:
    // Actions. A null controller can open views but buys nothing.

    /// With the promotion's first product (none while it offers none) and the display's call to action; an unknown
    /// call to action is logged and does nothing.
    static void PerformAction(PurchaseFlowController* controller, const BasePromotionDisplayData& display,
                              const Shared<ScheduledPromotionData>& entry, bool queuePopup);
    static void PerformAction(PurchaseFlowController* controller, CallToActionType action,
                              const Shared<ProductData>& product, const Shared<ScheduledPromotionData>& entry,
                              bool queuePopup, bool automatic);
    /// Without a popup display it opens the view of the product's courier or board instead.
    static void PerformOpenPopupAction(const Shared<ScheduledPromotionData>& entry, const Shared<ProductData>& product,
                                       bool queuePopup, bool automatic);
    /// Buys the product while something of the promotion is not owned yet, else shows it.
    static void PerformPurchaseOrView(const Shared<PromotionData>& promotion, const Shared<ProductData>& product,
                                      PurchaseFlowController* controller, bool automatic);
    static void PerformInspectAction(const Shared<ProductData>& product, bool automatic);
    /// The characters' or boards' panel on the product's courier or board.
    static void OpenView(const Shared<PromotionData>& promotion, const Shared<ProductData>& product, bool queuePopup,
                         bool automatic);
    /// Logs and buys nothing without a product or a controller.
    static void PurchaseAction(const Shared<ProductData>& product, PurchaseFlowController* controller);

    // Queries.

    /// The popup display's kind; a default one is the three-items popup for three products, else the single one.
    static PromotionPopupType GetPromotionPopupTypeByPromotionProduct(const PromotionData& promotion);
    /// Null when the promotion has no popup display.
    static Shared<ProductPromotionStateInfo> GetPromotionPopupStateInfo(const Shared<ScheduledPromotionData>& entry);
    /// Null for a product type that no inspect view takes.
    static Shared<StateInfo> GetInspectStateInfo(const Shared<ProductData>& product);
    static PurchaseDisplayState GetButtonVisualState(const BasePromotionDisplayData& display,
                                                     const ScheduledPromotionData& entry);
    static PromotionEndRunBannerWidgetType GetEndRunBannerTypeByPromotionProduct(const PromotionData& promotion);
    /// False only for a single bundle with no consumables.
    static bool ShouldShowThumbnails(const PromotionData& promotion);
    /// The colour schema that the promotion's first shop display names; empty for the receiver's own.
    static std::string FirstShopDisplayColorSchema(const PromotionData* promotion);
    /// A courier or a board.
    static bool ValidNavigationForItem(const RewardItemData* item);

    // The automatic popup.

    /// Opens the first popup of the resolved promotions that may show, and starts its cooldown.
    static bool TryShowPromotionPopup(bool automatic);
    /// The same for the first entry of that id, if it runs.
    static bool TryShowPromotionPopup(std::string_view promotionId, bool automatic);
    static bool CanShowPromotionPopups();
    /// Its slot runs, its popup has a cooldown above 0 that is over, and something of it is not owned yet.
    static bool CanShowPromotionPopup(const ScheduledPromotionData& entry);
    static bool IsMainMenuCooldownOverForPopup(const PromotionData& promotion);
    static DateTime GetMainPromotionTimestamp(const PromotionData& promotion);
    static void ResetCooldownForPopup(const PopupPromotionDisplayData& popup, const PromotionData& promotion);
    /// Forgets this run's cooldowns, as a new start of the app does.
    static void ResetRunCooldowns();
};

/// The state info of a promotion's popup.
struct ProductPromotionStateInfo final : StateInfo {
    ProductPromotionStateInfo(Shared<Vovezur::ScheduledPromotionData> entry,
                              Shared<Vovezur::PopupPromotionDisplayData> display)
        : ScheduledPromotionData(std::move(entry)), PromotionDisplayData(std::move(display)) {}

    Shared<Vovezur::ScheduledPromotionData> ScheduledPromotionData;
    Shared<Vovezur::PopupPromotionDisplayData> PromotionDisplayData;
};

/// The popup manager's condition for the automatic promotion popup: one of them may show.
class CustomPopupRequirementPromotions final : public ICustomPopupRequirement {
public:
    bool Validate(PopupPlacement placement) const override;
};

/// Opens the automatic promotion popup.
class PopupOpeningPromotions final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

/// Opens one promotion's popup, named by whoever derives from it; with no name it opens nothing.
class BasePopupOpeningPromotion : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override { ShowPromotion(entry, {}); }

protected:
    /// Only while the promotion runs.
    void ShowPromotion(const PopupEntry& entry, std::string_view promotionId);
};

/// Uses up a link's request for a promotion, and opens the popup of the promotion that it names.
class PopupOpeningExternalPromotion final : public PopupOpeningExternal {
public:
    using PopupOpeningExternal::PopupOpeningExternal;

protected:
    void OpenRequest(const PopupEntry& entry, const std::string& data) override;
};

}  // namespace Brantel::Vovezur
