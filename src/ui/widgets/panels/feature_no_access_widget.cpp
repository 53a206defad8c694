#include "ui/widgets/panels/feature_no_access_widget.h"

#include "app/app_managers.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/localization/localized_texts.h"
#include "ui/menu/game_shortcut.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {

DESCRIBE(FeatureNoAccessWidget) {
    FIELD(_textLocale);
    FIELD(_missionsButton);
    FIELD(_bundleButton);
}

void FeatureNoAccessWidget::OnCreated() {
    _textLocale->SetText([this] {
        const LocalizationManager& texts = AppManagers::Localization();
        return texts.FormatString(LockedKey, texts.FormatNumber(GetAccessRequirement()), GetLocalizedTitle());
    });
    // TODO(ScheduledPromotionData): _activeBundleId = ShopManager::GetActiveBundleWithMultiplier(), and show the
    // bundle button exactly when ShopManager::IsPromotionProduct finds a scheduled promotion for it.
    ShowBundleOption(false);
    _missionsButton->OnClick.Add(this, &FeatureNoAccessWidget::OnMissionsClicked);
    _bundleButton->OnClick.Add(this, &FeatureNoAccessWidget::OnBundleClicked);
}

void FeatureNoAccessWidget::OnDestroyed() {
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
    // TODO(PromotionsHelper): look the promotion of _activeBundleId up again and, when there is one, open its popup
    // with PerformOpenPopupAction (no product data, not queued, not automatic). Without promotions there is none.
    (void)_activeBundleId;
}

}  // namespace Brantel::Vovezur
