#pragma once

#include <vector>

#include "platform/base/listener.h"
#include "platform/scene/component.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class AdsButtonWidget;
class BaseRewardWidget;
class SimpleButton;
class UITimeUpdater;
struct RewardItemData;

/// One fixed prize of the day's ladder: claimed, the current one with its ads button, or ahead.
class DailyVideoWidget : public Component {
public:
    void Initialize(Shared<RewardItemData> reward, int videoIndex, int fixedCount, int totalVideosWatched,
                    Listener<int> videoWatchedAction);
    void ShowWatchButton();
    void HandleInfoButtonClicked();

protected:
    void OnDestroyed() override;

private:
    DESCRIBED(DailyVideoWidget);

    void OnAdWatched();
    void SetInfoButton(bool hasClaimed);

    Ref<AdsButtonWidget> _adsButton;
    Ref<SceneObject> _adsButtonRoot;
    Ref<BaseRewardWidget> _rewards;
    Ref<SceneObject> _claimableSpinEffect;
    Ref<SceneObject> _finalGlowEffect;
    Ref<SceneObject> _claimedCheckmark;
    Ref<SceneObject> _currentRewardFrame;
    Ref<SceneObject> _claimedContainer;
    Ref<SceneObject> _finalMessageText;
    Ref<SceneObject> _stepNextUnclaimed;
    Ref<SceneObject> _stepNextUnclaimedNotFinal;
    Ref<SceneObject> _infoButton;
    int _index = 0;
    Listener<int> _videoWatchedAction;
    Shared<RewardItemData> _rewardItemData;
};

/// The day's ladder of the daily video's fixed prizes, the next one watchable, and a countdown to the next UTC day,
/// at which it is built again for the new day.
class DailyVideoPopup : public ComposedPopupSlice {
public:
    static constexpr std::string_view DailyVideoContext = "DailyVideo";
    static constexpr std::string_view ViewId = "ui_daily_video_popup_view";

    void PrepareHide() override;

protected:
    void OnPrepare() override;

private:
    DESCRIBED(DailyVideoPopup);

    void SetupContent();
    void OnTimeExpired();
    void OnVideoWatched(int index);

    Ref<DailyVideoWidget> _widgetTemplate;
    Ref<SceneObject> _contentRoot;
    Ref<UITimeUpdater> _timer;
    std::vector<Ref<DailyVideoWidget>> _widgets;
    std::vector<Shared<RewardItemData>> _videoRewards;
    bool _requestRefresh = false;
};

}  // namespace Brantel::Vovezur
