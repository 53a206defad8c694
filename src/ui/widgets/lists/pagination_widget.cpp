#include "ui/widgets/lists/pagination_widget.h"

#include <cmath>
#include <utility>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "ui/widgets/layout/ui_element_spawner.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(PaginationWidget::HideMode, Disable, Deselect);

DESCRIBE(PageIndicator) {
    FIELD(_image, OptionalReference());
    FIELD(_canvasGroup, OptionalReference());
    FIELD(_currentPageColor);
    FIELD(_defaultColor);
    FIELD(_noPageSelectedColor);
    METHOD(OnIndicatorClicked);
}

DESCRIBE(PaginationWidget) {
    FIELD(_uiElementSpawner);
    FIELD(_indicatorPrefab);
    FIELD(_hideMode);
}

void PageIndicator::Show(Color look) {
    if (_image) {
        _image->SetColor(look);
    } else if (_canvasGroup) {
        _canvasGroup->SetAlpha(look.a);
    }
}

void PaginationWidget::SetData(int pages, int currentPage) {
    // The old dots go first. Appended after them, a second call would show two rows, and only the first row could ever
    // show the current page: the dots are marked by their place in the list, and the new row's places start past the
    // old one's, so a tap on a new dot would report the right page while the highlight stayed on an old one.
    for (const Ref<PageIndicator>& indicator : std::exchange(_pages, {})) {
        indicator->OnClicked.RemoveAll(this);
        _uiElementSpawner->Despawn(indicator);
    }
    _currentPage = currentPage;
    for (int page = 0; page < pages; ++page) {
        const Ref<PageIndicator> indicator = _uiElementSpawner->Spawn(_indicatorPrefab);
        indicator->OnClicked.Add(this, [this, page] { OnPageIndicatorClicked(page); });
        OnPageIndicatorBuilt(indicator, page);
        _pages.push_back(indicator);
    }
    Refresh();
}

void PaginationWidget::SetCurrentPage(int page) {
    if (AssignIfDifferent(_currentPage, page)) Refresh();
}

void PaginationWidget::Show() {
    if (_hideMode == HideMode::Disable) GetObject().SetActive(true);
}

void PaginationWidget::Hide() {
    if (_hideMode == HideMode::Deselect) return SetCurrentPage(kNoPage);
    GetObject().SetActive(false);
}

void PaginationWidget::AnimatePageTransition(float delta, bool cycle) {
    const int count = static_cast<int>(_pages.size());
    // A current page past the dots, as an owner may set before its data, has no dot to fade and would read past the
    // row.
    if (_currentPage < 0 || _currentPage >= count) return;
    _pages[_currentPage]->AnimateDeselect(std::abs(delta));
    const int neighbour = _currentPage + (delta < 0 ? -1 : 1);
    if (cycle || (neighbour >= 0 && neighbour < count))
        _pages[(neighbour + count) % count]->AnimateSelect(std::abs(delta));
}

void PaginationWidget::Refresh() {
    for (int page = 0; page < std::ssize(_pages); ++page) {
        if (_currentPage == kNoPage) {
            _pages[page]->SetNoPageSelected();
        } else {
            _pages[page]->SetCurrent(page == _currentPage);
        }
    }
}

}  // namespace Brantel::Vovezur
