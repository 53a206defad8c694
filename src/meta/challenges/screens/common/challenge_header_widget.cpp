/*
 * Fills a challenge's header from its instance and UI data, and hands the score and info icons to
 * their own widgets. Initialize stores the data and applies the colours; UpdateVisuals then loads
 * the icon and shows or hides the rest, so Initialize has to come first. The revive variant runs
 * the same steps but lets a global countdown flag call UpdateVisuals, from its Initialize until it
 * is disabled.
 */
#include "meta/challenges/screens/common/challenge_header_widget.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/common/challenge_group_icon_widget.h"
#include "meta/challenges/screens/common/challenge_header_score_widget.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"
#include "ui/translate.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeHeaderWidget) {
    FIELD(_iconLoader);
    FIELD(_headlineParent);
    FIELD(_headline);
    FIELD(_timeIndicator, OptionalReference());
    FIELD(_subTitleText, OptionalReference());
    FIELD(_scoreWidget, OptionalReference());
    FIELD(_colorSchemaReceiver, OptionalReference());
    FIELD(_groupIconWidget, OptionalReference());
}

DESCRIBE(ChallengeReviveHeaderWidget) {
    FIELD(_mainGroup);
}

namespace {

ChallengeManager& Challenges() {
    return AppManagers::Challenges();
}

void ApplyHeaderSchema(const Ref<ElementColorReceiver>& receiver, const ChallengeUIData* ui) {
    if (receiver && ui != nullptr && !ui->HeaderColorSchema.empty()) receiver->ApplySchema(ui->HeaderColorSchema);
}

}  // namespace

// The header.

void ChallengeHeaderWidget::Initialize(Shared<ChallengeInstanceData> instance) {
    _challengeInstance = std::move(instance);
    // Passed on even when null, so the score widget drops its old challenge as well.
    if (_scoreWidget) _scoreWidget->Initialize(_challengeInstance);
    _uiData = _challengeInstance ? Challenges().GetChallengeUIData(_challengeInstance->ChallengeID) : nullptr;
    ApplyHeaderSchema(_colorSchemaReceiver, _uiData.Get());
    // The header's own object serves as the tooltip container. Without items the icon row is left
    // untouched.
    if (_groupIconWidget && _uiData && !_uiData->InfoPopupItems.empty()) {
        _groupIconWidget->Init(_uiData->InfoPopupItems, Ref<SceneObject>(&GetObject()));
    }
}

void ChallengeHeaderWidget::UpdateVisuals(bool showElements) {
    if (!_challengeInstance) return;
    _iconLoader->Request(ChallengeUIHelper::GetHeaderIconId(*_challengeInstance));
    _headlineParent->SetActive(showElements);
    if (_scoreWidget) _scoreWidget->ShowPlayerScore(showElements);
    ShowTimer(showElements);
    if (!showElements) return;
    _headline->SetText([this] { return GetLocalizedHeadline(); });
    if (_subTitleText) SetSubHeader();
}

void ChallengeHeaderWidget::ShowTimer(bool showElements) {
    if (!_timeIndicator) return;
    // A challenge that is not running shows no timer even when the rest of the header is visible.
    const bool shown = showElements && _challengeInstance && Challenges().IsRunning(*_challengeInstance);
    _timeIndicator->GetObject().SetActive(shown);
    if (shown) _timeIndicator->Init(_challengeInstance->EndDate);
}

void ChallengeHeaderWidget::SetSubHeader() {
    if (!_subTitleText || !_challengeInstance) return;
    // Without a subtitle key the subtitle names a city: the target city if it is found, otherwise
    // the featured or built-in one, otherwise nothing.
    if (!_uiData || _uiData->HeaderSubTitleKey.empty()) {
        // Copied so that the function does not depend on the widget or its challenge later; the
        // city is looked up at each call.
        const std::string cityId = _challengeInstance->TargetCity;
        _subTitleText->SetText([cityId] {
            const CitiesManager& cities = AppManagers::Cities();
            Shared<CityEntry> city = cities.GetCity(cityId);
            if (!city) city = cities.GetFeaturedOrBuiltInCity();
            return city ? LocalizationHelper::GetCityName(*city) : std::string();
        });
        return;
    }
    const std::string key =
        LocalizationHelper::GetChallengeKey(_challengeInstance->CurrentSetEntryID, _uiData->HeaderSubTitleKey);
    _subTitleText->SetText([key] { return Translate(key); });
}

std::string ChallengeHeaderWidget::GetLocalizedHeadline() const {
    return _challengeInstance ? ChallengeUIHelper::GetChallengeTitle(*_challengeInstance) : std::string();
}

void ChallengeReviveHeaderWidget::Initialize(Shared<ChallengeInstanceData> instance) {
    _countdownActive = VariableProvider::GetBool(BoolVariableId::CountdownActive);
    // Tested before the move below. A null challenge leaves the previous one and its subscription
    // in place.
    if (!instance) return;
    ChallengeHeaderWidget::Initialize(std::move(instance));
    if (_countdownActive == nullptr) return;
    // Removing first keeps one subscription when Initialize runs twice; otherwise one change would
    // be handled twice.
    _countdownActive->OnChanged.Remove(this, &ChallengeReviveHeaderWidget::OnCountdownActiveChanged);
    _countdownActive->OnChanged.Add(this, &ChallengeReviveHeaderWidget::OnCountdownActiveChanged);
}

// The header follows changes of the flag; Initialize does not apply its current value.
void ChallengeReviveHeaderWidget::OnCountdownActiveChanged(bool active) {
    UpdateVisuals(active);
    _mainGroup->SetActive(active);
}

// After this the header ignores the countdown until Initialize is called again.
void ChallengeReviveHeaderWidget::OnDisabled() {
    if (_countdownActive != nullptr) {
        _countdownActive->OnChanged.Remove(this, &ChallengeReviveHeaderWidget::OnCountdownActiveChanged);
    }
}

}  // namespace Brantel::Vovezur
