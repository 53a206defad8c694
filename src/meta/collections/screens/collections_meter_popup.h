#pragma once

#include <limits>
#include <vector>

#include "meta/collections/collection_model.h"
#include "platform/base/shared.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class Camera;
class RectTransform;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class CollectionMeterTierWidget;
class ReminderWidget;
class ScrollListSnapping;
struct RewardTier;

/// "ui_collections_meter_popup_view": every tier of the meter from the top down, opened at the tier to claim, with
/// a reminder of the next special tier above what shows.
class CollectionsMeterPopup final : public ComposedPopupSlice {
public:
    void PrepareHide() override;
    /// The list's position for a tier: 0 at the bottom, 1 at the top.
    static float GetCurrentScroll(int index, int count);
    /// Where the list stands when the tier at `index` is the one brought into view.
    static float GetTierPosY(int index, int count);
    static int GetCurrentClaimableIndex(const std::vector<MeterStateData>& states);
    int ReminderIndex() const { return _reminderIndex; }
    const Ref<ReminderWidget>& Reminder() const { return _reminderTop; }
    const std::vector<Ref<CollectionMeterTierWidget>>& TierWidgets() const { return _tierWidgets; }

protected:
    void OnPrepare() override;

private:
    DESCRIBED(CollectionsMeterPopup);

    void BuildTiers();
    void HandleViewportUpdate(int index, const Shared<RewardTier>& tier, bool inViewport);
    const MeterStateData* StateAt(int index) const;
    int FindNextSpecial(int index) const;
    void ShowReminder(int index, const Shared<RewardTier>& tier);
    void HandleReminderClick();

    Ref<TextLabel> _pointsText;
    Ref<CollectionMeterTierWidget> _tierTemplate;
    Ref<Transform> _contentRoot;
    Ref<Camera> _renderCamera;
    Ref<RectTransform> _viewportRoot;
    Ref<ScrollListSnapping> _scrollListSnapping;
    Ref<ReminderWidget> _reminderTop;
    Ref<SceneObject> _tooltipContainer;
    std::vector<Ref<CollectionMeterTierWidget>> _tierWidgets;
    std::vector<Shared<RewardTier>> _meterTiers;
    std::vector<MeterStateData> _meterStates;
    int _reminderIndex = -1;
    std::vector<Ref<CollectionMeterTierWidget>> _uniqueRewards;
    int _specialInView = -1;
    int _maxInViewport = -1;
    int _minInViewport = std::numeric_limits<int>::max();
    int _autoScrollIndex = -1;
};

}  // namespace Brantel::Vovezur
