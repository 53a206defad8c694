/*
 * Fills the panel shown for a locked feature and wires its two buttons, one to the missions and
 * one to a promotion's popup. The bundle is looked up once, on creation, while the promotion is
 * looked up again at each click.
 */
#include "meta/widgets/feature_no_access_widget.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/shop_manager.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {

DESCRIBE(FeatureNoAccessWidget) {
    FIELD(_textLocale);
    FIELD(_missionsButton);
    FIELD(_bundleButton);
}

void FeatureNoAccessWidget::OnCreated() {
    // The text is given a function, not a finished string, so the format and the subclass's
    // requirement and title are read when that function is called.
    _textLocale->SetText([this] {
        const LocalizationManager& texts = AppManagers::Localization();
        return texts.FormatString(LockedKey, GetAccessRequirement(), GetLocalizedTitle());
    });
    // The bundle with the score multiplier, while a promotion sells it.
    _activeBundleId = AppManagers::Shop().GetActiveBundleWithMultiplier().value_or(std::string());
    // Both conditions are needed: with an id but no promotion, the button would show and its click
    // would open nothing.
    ShowBundleOption(!_activeBundleId.empty() && AppManagers::Shop().GetActiveMultiplierPromotion() != nullptr);
    _missionsButton->OnClick.Add(this, &FeatureNoAccessWidget::OnMissionsClicked);
    _bundleButton->OnClick.Add(this, &FeatureNoAccessWidget::OnBundleClicked);
}

void FeatureNoAccessWidget::OnDestroyed() {
    // A button may already be gone by now, so each is checked first.
    if (_missionsButton) _missionsButton->OnClick.RemoveAll(this);
    if (_bundleButton) _bundleButton->OnClick.RemoveAll(this);
}

void FeatureNoAccessWidget::ShowBundleOption(bool show) {
    _bundleButton->GetObject().SetActive(show);
}

void FeatureNoAccessWidget::OnMissionsClicked() {
    GameShortcut::Open(ShortcutLocation::Missions, GameShortcutParams{.RemoveCurrent = true});
}

void FeatureNoAccessWidget::OnBundleClicked() {
    // Looked up again: the promotion may have ended while the screen stood.
    if (_activeBundleId.empty()) return;
    // The stored id only tells that a bundle was found on creation; the popup opens for the
    // promotion active now.
    const Shared<ScheduledPromotionData> promotion = AppManagers::Shop().GetActiveMultiplierPromotion();
    if (promotion) PromotionsHelper::PerformOpenPopupAction(promotion, nullptr, false, false);
}

}  // namespace Brantel::Vovezur
