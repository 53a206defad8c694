#include "meta/collections/screens/collections_locked_popup_slice.h"

#include <string>

#include "app/app_managers.h"
#include "meta/collections/collections_manager.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/shop_manager.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/base/shared.h"
#include "platform/canvas/text/text_label.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {

DESCRIBE(CollectionsLockedPopupSlice) {
    FIELD(_multiplierText);
    FIELD(_offersButton);
    FIELD(_missionsButton);
}

namespace {

constexpr auto UnlockTitleKey = "ui.collections.unlock_title";

CollectionsManager& Collections() {
    return AppManagers::Collections();
}

std::string FormatNumber(int value) {
    return AppManagers::Localization().FormatNumber(value);
}

}  // namespace

// The locked popup.

int CollectionsLockedPopupSlice::GetRequiredMultiplier() const {
    return Collections().GetAccessRequiredMultiplier();
}

void CollectionsLockedPopupSlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    const std::string required = FormatNumber(GetRequiredMultiplier());
    Popup().SetTitleTextRaw({}, AppManagers::Localization().FormatString(UnlockTitleKey, required));
    _multiplierText->SetText(Format("{0}", GetRequiredMultiplier()));
    RefreshOptions();
    _missionsButton->OnClick.Add(this, &CollectionsLockedPopupSlice::HandleOnClickMissions);
    AppManagers::Shop().PurchaseComplete.Add(this, [this](const Shared<ProductData>&) { RefreshOptions(); });
    AppManagers::ScoreMultiplier().OnScoreMultiplierIncreased.Add(this,
                                                                  &CollectionsLockedPopupSlice::OnScoreMultiplier);
    // The increase is announced only by the missions' feedback, which a player can leave before it plays; the
    // recount after any change closes the popup as well.
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this, [this] { CloseOnAccess(); });
}

void CollectionsLockedPopupSlice::ViewFullyShown() {
    ComposedPopupSlice::ViewFullyShown();
    // Access reached while the popup waited in the queue, or during its opening, raised nothing that it heard: it
    // would stand open over collections that are open already.
    CloseOnAccess();
}

void CollectionsLockedPopupSlice::CloseOnAccess() {
    if (Collections().HasAccess()) NavigationManager::Instance().RemoveMe(this);
}

void CollectionsLockedPopupSlice::OnScoreMultiplier(ScoreMultiplierType, int, Listener<>) {
    // The event's done callback is its sender's to call.
    CloseOnAccess();
}

void CollectionsLockedPopupSlice::RefreshOptions() {
    const bool offered = AppManagers::Shop().GetActiveMultiplierPromotion() != nullptr;
    _offersButton->GetObject().SetActive(offered);
    if (!offered) return;
    _offersButton->OnClick.Clear();
    _offersButton->OnClick.Add(this, &CollectionsLockedPopupSlice::HandleOnClickOffers);
}

void CollectionsLockedPopupSlice::HandleOnClickOffers() {
    // Looked up again: the promotion may have ended while the popup stood.
    const Shared<ScheduledPromotionData> promotion = AppManagers::Shop().GetActiveMultiplierPromotion();
    if (promotion) PromotionsHelper::PerformOpenPopupAction(promotion, nullptr, false, false);
}

void CollectionsLockedPopupSlice::HandleOnClickMissions() {
    GameShortcut::Open(ShortcutLocation::Missions);
}

void CollectionsLockedPopupSlice::PrepareHide() {
    ComposedPopupSlice::PrepareHide();
    if (_missionsButton) _missionsButton->OnClick.RemoveAll(this);
    if (_offersButton) _offersButton->OnClick.RemoveAll(this);
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    AppManagers::ScoreMultiplier().OnScoreMultiplierIncreased.RemoveAll(this);
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
