#include "ui/notices/dropdown.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/canvas/rect_transform.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/widgets/animation/ui_animation.h"

namespace Brantel::Vovezur {

DESCRIBE(DropdownVisuals) {}

DESCRIBE(BaseDropdown) {
    FIELD(_animation);
    FIELD(_visuals);
}

bool BaseDropdown::ShouldShow() const {
    const Shared<ViewConfig> view = NavigationManager::Instance().CurrentView();
    if (!view) return true;
    const std::vector<ViewConfigId> exclusions = Exclusions();
    return std::ranges::find(exclusions, ViewConfigId(view->Name())) == exclusions.end();
}

void BaseDropdown::Show() {
    FollowView();
    GetObject().SetActive(true);
    _animation->Play(DropDownAnim, {this, &BaseDropdown::OnDropdownHidden});
}

void BaseDropdown::FollowView() {
    const Shared<ViewConfig> view = NavigationManager::Instance().CurrentView();
    RectTransform::Of(GetObject())->SetAnchoredPosition({0.0f, view ? -view->NoticeDrop() : 0.0f});
}

void BaseDropdown::OnDropdownHidden() {
    GetObject().SetActive(false);
    _onHideFunction();
}

}  // namespace Brantel::Vovezur
