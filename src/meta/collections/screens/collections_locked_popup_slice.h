#pragma once

#include "platform/base/listener.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class ButtonBase;
enum class ScoreMultiplierType;

/// Stands in for the collections while the score multiplier is below their requirement; it goes by itself once it is
/// reached.
class CollectionsLockedPopupSlice final : public ComposedPopupSlice {
public:
    /// The view that shows it. It belongs to the collections rather than to the shared list of view ids.
    static constexpr auto ViewId = "ui_collections_locked_popup_view";

    /// Shown again once access came (back from the missions that brought it), the popup closes.
    void ViewFullyShown() override;
    void PrepareHide() override;
    int GetRequiredMultiplier() const;

protected:
    void OnPrepare() override;

private:
    DESCRIBED(CollectionsLockedPopupSlice);

    void RefreshOptions();
    void HandleOnClickOffers();
    void HandleOnClickMissions();
    void CloseOnAccess();
    void OnScoreMultiplier(ScoreMultiplierType type, int amount, Listener<> done);

    Ref<TextLabel> _multiplierText;
    Ref<ButtonBase> _offersButton;
    Ref<ButtonBase> _missionsButton;
};

}  // namespace Brantel::Vovezur
