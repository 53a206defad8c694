#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/base/event.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {
class CanvasGroup;
class Image;
}  // namespace Brantel

namespace Brantel::Vovezur {

class UIElementSpawner;

/// The dot of one page. It takes its looks as the colour of its image, or else as the alpha of its group.
class PageIndicator final : public UiComponent {
public:
    void SetNoPageSelected() { Show(_noPageSelectedColor); }
    void SetCurrent(bool current) { Show(current ? _currentPageColor : _defaultColor); }
    void AnimateSelect(float progress) { Show(Math::Lerp(_defaultColor, _currentPageColor, progress)); }
    void AnimateDeselect(float progress) { Show(Math::Lerp(_currentPageColor, _defaultColor, progress)); }
    void OnIndicatorClicked() { OnClicked(); }

    Event<> OnClicked;

private:
    DESCRIBED(PageIndicator);

    void OnCreated() override { SetNoPageSelected(); }
    void Show(Color look);

    Ref<Image> _image;
    Ref<CanvasGroup> _canvasGroup;
    Color _currentPageColor = Color::Black();
    Color _defaultColor = Color::Black();
    Color _noPageSelectedColor = Color::Black();
};

/// The row of dots below a paged view, as in `kit/pagination`.
class PaginationWidget final : public UiComponent {
public:
    enum class HideMode { Disable, Deselect };
    static constexpr int kNoPage = -1;

    /// Builds a dot for each page in place of those there were.
    void SetData(int pages, int currentPage);
    int CurrentPage() const { return _currentPage; }
    void SetCurrentPage(int page);
    void Show();
    void Hide();
    /// Fades towards the next page, or for a negative `delta` the previous one. It does not change the current page.
    void AnimatePageTransition(float delta, bool cycle);

    Event<int> OnPageIndicatorClicked;
    Event<Ref<PageIndicator>, int> OnPageIndicatorBuilt;

private:
    DESCRIBED(PaginationWidget);

    void Refresh();

    Ref<UIElementSpawner> _uiElementSpawner;
    Ref<PageIndicator> _indicatorPrefab;
    HideMode _hideMode = HideMode::Disable;
    std::vector<Ref<PageIndicator>> _pages;
    int _currentPage = 0;
};

}  // namespace Brantel::Vovezur
