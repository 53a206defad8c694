#pragma once

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class AdsButtonWidget;
class ButtonBase;
class PriceDisplay;
class QuestWidgetAnimator;
class UITimeUpdater;
struct QuestSectionInstanceData;

/// Stands first in a section whose set is all claimed: a paid refresh for keys or an ad while one is allowed, and
/// the time until the next set.
class QuestRefreshWidget final : public Component {
public:
    void SetData(const Shared<QuestSectionInstanceData>& state);
    const Ref<QuestWidgetAnimator>& QuestAnimator() const { return _questAnimator; }
    void OnKeyClicked();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DESCRIBED(QuestRefreshWidget);

    void OnAdWatched();

    Ref<AdsButtonWidget> _adsButton;
    Ref<ButtonBase> _keyButton;
    Ref<PriceDisplay> _keyDisplay;
    Ref<UITimeUpdater> _timerSmall;
    Ref<UITimeUpdater> _timerBig;
    Ref<QuestWidgetAnimator> _questAnimator;
    Shared<QuestSectionInstanceData> _instanceData;
};

}  // namespace Brantel::Vovezur
