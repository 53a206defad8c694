#pragma once

#include <string>
#include <vector>

#include "meta/progress/missions/missions_manager.h"
#include "meta/rewards/derived_reward_response.h"
#include "platform/scene/routine.h"
#include "ui/popups/popup_base_state_info.h"
#include "ui/tabs/tabbed_slice.h"

namespace Brantel {
class SceneObject;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ButtonBase;
class MissionDisplayWidget;
class RewardItemWidget;
class RichTextLocalized;
class UIFeedbackQueue;
struct InfoPopupStateInfo;

/// Where mission progress becomes visible and is claimed: the active set in one row per mission, animated from what
/// the player saw last to the current progress. When the claim leaves the set completed and claimed, the set's reward
/// is given and the rows swap to the next set. It stands in the missions tab, the missions overlay of the end of a run
/// and the pause screen; its feedback covers it with an input blocker until it is done.
class MissionStatusOverview final : public TabbedPanel {
public:
    static constexpr auto TitleKey = "ui.missions.set_format";
    static constexpr auto SubTitleKey = "ui.missions.increase_multiplier";
    static constexpr auto SubTitleBonusKey = "ui.missions.get_bonus_reward";
    static constexpr auto ScoreMultiplierKey = "ui.shortTexts.increaseMultiplierTip";
    static constexpr auto InfoHeaderKey = "ui.missions_info_popup.header";
    static constexpr auto InfoTipTitleKey1 = "ui.missions_info_popup.tip_title_01";
    static constexpr auto InfoTipDescriptionKey1 = "ui.missions_info_popup.tip_description_01";
    static constexpr auto InfoTipTitleKey2 = "ui.missions_info_popup.highermultiplier";
    static constexpr auto InfoTipDescriptionKey2 = "ui.missions_info_popup.tip_description_02";
    static constexpr auto InfoPopupImage = "char_guide";

    Event<> OnFeedbackStarted;
    Event<> OnFeedbackDone;

    void UpdatePanel() override;
    void RefreshPanel() override;
    /// When the view that holds it hides.
    void PrepareHide();
    void Stop();
    bool IsFeedbackRunning() const { return _isFeedbackQueueExecuting; }
    const Ref<SceneObject>& InputBlocker() const { return _inputBlocker; }
    static Shared<InfoPopupStateInfo> GetStateInfo();
    void HandleShowInfoPopup();

protected:
    void OnCreated() override;

private:
    DESCRIBED(MissionStatusOverview);

    void Prepare();
    Routine DoShow();
    void Process();
    void ProcessState();
    void InitDisplay();
    void UpdateHeader(int setNumber);
    void PrepareUIFeedback();
    void ExecuteFeedback();
    void HandleFeedbackDone();
    bool ShouldShowOnBoarding() const;
    /// The onboarding popup opened: it counts as seen.
    void SendFtue();
    /// The onboarding popup closed: the missions screen counts as visited.
    void HandleOnBoardingShown();
    bool ShouldShowFlyingScore() const;
    bool ShouldShowRewardFlow() const;
    bool ShouldShowSetTransition() const;

    bool _showInfoPopup = false;
    bool _showFlyingMultiplier = true;
    bool _showRewardFlow = true;
    bool _showSetTransition = true;
    bool _closeAfterRewardShown = false;
    std::string _id = "missions_onboarding";
    Ref<RichTextLocalized> _headerText;
    Ref<RichTextLocalized> _currentMultiplierText;
    Ref<RichTextLocalized> _subTitleText;
    Ref<SceneObject> _scoreMultiplierIconRoot;
    Ref<RewardItemWidget> _bonusRewardWidget;
    std::vector<Ref<MissionDisplayWidget>> _missionDisplays;
    Ref<ButtonBase> _infoButton;
    Ref<SceneObject> _inputBlocker;
    Ref<ButtonBase> _closeButton;
    Ref<SceneObject> _continueTextRoot;

    ActiveMissionsSnapshot _missionsStateSnapshot;
    bool _hasSnapshot = false;
    int _maxMissionSet = 1;
    bool _isProgressClaimed = false;
    bool _isSetUpdated = false;
    DerivedRewardResponse _toDisplay;
    Shared<UIFeedbackQueue> _feedbackQueue;
    bool _isFeedbackQueueExecuting = false;
    RoutineHandle _showRoutine;
    bool _rewardShown = false;
};

/// The missions and achievements screen: tab 1 the missions, tab 2 the achievements. The back button waits for the
/// missions' feedback.
class MissionSlice final : public TabbedSlice {
public:
    bool TryCustomBackButtonHandling() override;
    void UpdateContext() override;
    void PrepareHide() override;

protected:
    void OnPrepare() override;
    void HandleTabSelected(int index) override;

private:
    DESCRIBED(MissionSlice);

    void HandleBackButton();

    Ref<MissionStatusOverview> _missionStatusOverview;
    Ref<TabbedPanel> _achievementStatusOverview;
    bool _feedbackDone = true;
};

/// A slice that its opener shows with callbacks, and tells when it has closed.
class InfoSlice : public Slice {
public:
    /// Then tells the opener.
    void Hide() override;

protected:
    void OnPrepare() override;

    Shared<StateInfoWithCallbacks> _data;

private:
    DESCRIBED(InfoSlice);
};

/// The missions panel alone, as the end of a run opens it: its close button works once the feedback is done.
class BaseMissionsSlice final : public InfoSlice {
public:
    void PrepareHide() override;
    void HandleClose();
    bool TryCustomBackButtonHandling() override;

protected:
    void OnPrepare() override;

private:
    DESCRIBED(BaseMissionsSlice);

    void HandleFeedbackStarted();
    void HandleFeedbackDone();

    Ref<MissionStatusOverview> _missionsOverviewWidget;
    Ref<ButtonBase> _closeButton;
    Ref<SceneObject> _continueTextRoot;
    bool _feedbackDone = true;
};

}  // namespace Brantel::Vovezur
