/*
 * Fills a shop section's header from its entry: a headline, an optional description and an info
 * button that opens a tooltip. BuildElement stores the three text keys, RefreshWidget turns the
 * first two into texts, and a click on the button uses the third. The id of the open tooltip is
 * kept between calls, so that the next click or the widget's destruction can hide it.
 */
#include "meta/shop/screens/section_header_widget.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/shop/shop_data.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/tooltips/tooltip_types.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

namespace {

void SetActive(const Ref<SimpleButton>& button, bool active) {
    if (button) button->GetObject().SetActive(active);
}

}  // namespace

DESCRIBE(SectionHeaderWidget) {
    FIELD(_headerText);
    FIELD(_descriptionText, OptionalReference());
    FIELD(_infoButton, OptionalReference());
    FIELD(_tooltipAnchor, OptionalReference());
    FIELD(_tooltipContainer, OptionalReference());
}

// Headers and banners.
void SectionHeaderWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                       UpdateLayoutCallback onUpdateLayout) {
    // Without an entry the keys and the button's listener stay as they were, and the base class is
    // not called.
    if (!data) return;
    // The keys are copied here because data is moved into the base call below and can't be read
    // after it.
    _headlineKey = data->Text;
    _descriptionKey = data->Description;
    _tooltipKey = data->Tooltip;
    _showInfo = !_tooltipKey.empty();
    if (_infoButton) {
        // Clearing first keeps one handler per click when the same widget is built again.
        _infoButton->RemoveAllListeners();
        _infoButton->OnClick.Add(this, &SectionHeaderWidget::HandleInfoClick);
    }
    ShopWidget::BuildElement(std::move(data), parentSlot, std::move(onUpdateLayout));
}

std::string SectionHeaderWidget::LocalizedHeadline() const {
    return Translate(_headlineKey);
}

std::string SectionHeaderWidget::LocalizedDescription() const {
    return Translate(_descriptionKey);
}

void SectionHeaderWidget::RefreshWidget() {
    UpdateHeader();
    SetActive(_infoButton, _showInfo);
    // Both are needed: a key to translate and a label, which the template may leave out.
    if (!_descriptionKey.empty() && _descriptionText) {
        _descriptionText->GetObject().SetActive(true);
        _descriptionText->SetText([this] { return LocalizedDescription(); });
    }
}

void SectionHeaderWidget::UpdateHeader() {
    _headerText->SetText([this] { return LocalizedHeadline(); });
}

void SectionHeaderWidget::HandleInfoClick() {
    if (!_tooltipAnchor) return;
    // Must come before the id is overwritten below, or the earlier tooltip could no longer be
    // hidden through it.
    HideTooltip();
    const Shared<TooltipData> data =
        GenericTooltip::CreateData(TooltipLocalesRaw(_tooltipKey), TooltipArrowAnchor::TopRight);
    // A header stands above the cards of its section, which are drawn after it: a tooltip held inside the header
    // would hang under those cards, its text hidden. Only a container that the template names holds it; otherwise it
    // is shown above every view.
    if (_tooltipContainer) {
        _tooltipInstanceId = AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericDismissable,
                                                                      _tooltipAnchor, _tooltipContainer, data);
    } else {
        _tooltipInstanceId =
            AppManagers::Tooltips().ForceShowTooltipOnTop(TooltipIdentifier::GenericDismissable, _tooltipAnchor, data);
    }
}

void SectionHeaderWidget::HideTooltip() {
    // The managers may already be gone when this runs from OnDestroyed. The id is dropped either
    // way, so a second call does nothing.
    if (_tooltipInstanceId && AppManagers::HasInstance()) AppManagers::Tooltips().HideTooltip(*_tooltipInstanceId);
    _tooltipInstanceId.reset();
}

void SectionHeaderWidget::OnDestroyed() {
    ShopWidget::OnDestroyed();
    if (_infoButton) _infoButton->OnClick.RemoveAll(this);
    HideTooltip();
}

}  // namespace Brantel::Vovezur
