/*
 * Shows a row of small icons for a challenge's info items and opens one tooltip for all of them
 * when the row's button is tapped. Init stores the items and fills the icon slots. OnShowTooltip
 * builds the tooltip from those same stored items and keeps its id, so that the next tap or the
 * widget's destruction can hide it. The colour receiver works apart from this and tints its images
 * from timer colours.
 */
#include "meta/challenges/screens/common/challenge_group_icon_widget.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/screens/schemas/challenge_tooltips.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/scene/scene_object.h"
#include "ui/popups/info_popup_state_info.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/ui_log.h"
#include "ui/widgets/buttons/brantel_button.h"
#include "ui/widgets/colors/color_data.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeGroupIconWidget) {
    FIELD(_iconsLoaders);
    FIELD(_tooltipButton);
    FIELD(_tooltipAnchorPoint);
    FIELD(_tooltipContainer, OptionalReference());
    METHOD(OnShowTooltip);
}

DESCRIBE(ChallengeGroupIconColorReceiver) {
    FIELD(_bg);
}

namespace {

ChallengeManager& Challenges() {
    return AppManagers::Challenges();
}

}  // namespace

// The info icons.

void ChallengeGroupIconWidget::OnCreated() {
    _tooltipButton->OnClick.Add(this, &ChallengeGroupIconWidget::OnShowTooltip);
}

void ChallengeGroupIconWidget::OnDestroyed() {
    // The button is tested because it may be gone before this widget during teardown.
    if (_tooltipButton) _tooltipButton->OnClick.Remove(this, &ChallengeGroupIconWidget::OnShowTooltip);
    _popupItem.clear();
    if (_tooltipInstanceId >= 0) AppManagers::Tooltips().HideTooltip(_tooltipInstanceId);
    _tooltipInstanceId = -1;
}

void ChallengeGroupIconWidget::Init(const std::string& challengeId, Ref<SceneObject> tooltipContainer) {
    const Shared<ChallengeUIData> ui = Challenges().GetChallengeUIData(challengeId);
    // Leaves the icons and items of an earlier Init as they were.
    if (!ui || ui->InfoPopupItems.empty()) return;
    Init(ui->InfoPopupItems, std::move(tooltipContainer));
}

void ChallengeGroupIconWidget::Init(std::vector<Shared<InfoPopupItemData>> items, Ref<SceneObject> tooltipContainer) {
    _popupItem = std::move(items);
    // Replaces the container assigned in the scene, even with null, in which case the tooltip
    // opens on top.
    _tooltipContainer = std::move(tooltipContainer);
    for (size_t i = 0; i < _iconsLoaders.size(); ++i) {
        const Ref<ImageLoader>& loader = _iconsLoaders[i];
        if (!loader) continue;
        // Slot and item share an index: with three slots and two items the third slot is hidden,
        // and a null item hides its own slot. Items beyond the last slot get no icon but are still
        // passed to the tooltip.
        const bool shown = i < _popupItem.size() && _popupItem[i];
        loader->GetObject().SetActive(shown);
        if (shown) loader->Request(_popupItem[i]->Icon);
    }
}

int ChallengeGroupIconWidget::ShownIcons() const {
    int shown = 0;
    for (const Ref<ImageLoader>& loader : _iconsLoaders) {
        if (loader && loader->GetObject().IsActiveSelf()) ++shown;
    }
    return shown;
}

void ChallengeGroupIconWidget::OnShowTooltip() {
    // A header without info items has no icons either, and its tooltip would open as an empty frame over the card.
    if (_popupItem.empty()) return;
    TooltipManager& tooltips = AppManagers::Tooltips();
    // Another tap would stack a second tooltip on the first, and only the newest id is kept, so the older one
    // could never be hidden when the widget goes.
    if (_tooltipInstanceId > 0) tooltips.HideTooltip(_tooltipInstanceId);
    const Shared<ChallengeIconTooltipData> data = ChallengeIconTooltip::CreateData(_popupItem);
    const std::optional<int> shown =
        _tooltipContainer
            ? tooltips.ForceShowTooltip(TooltipIdentifier::ChallengeIcons, _tooltipAnchorPoint, _tooltipContainer, data)
            : tooltips.ForceShowTooltipOnTop(TooltipIdentifier::ChallengeIcons, _tooltipAnchorPoint, data);
    // No id becomes -1, which the next tap and OnDestroyed both pass over.
    _tooltipInstanceId = shown.value_or(-1);
}

void ChallengeGroupIconColorReceiver::ApplyColorData(const ColorData& data) {
    const auto* timer = dynamic_cast<const TimerColorData*>(&data);
    // A reference cannot be null, so this means the data is of another type; the backgrounds then
    // keep their colours.
    if (timer == nullptr) {
        UiLog().Warning("[TimerColorData] Attempt to apply color data that is NULL");
        return;
    }
    for (const Ref<Image>& image : _bg)
        ApplyColor(Ref<Graphic>(image), timer->Background);
}

}  // namespace Brantel::Vovezur
