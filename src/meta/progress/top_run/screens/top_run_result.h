#pragma once

#include <string>

#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/animation/tween.h"
#include "platform/base/curve.h"
#include "platform/base/maths.h"
#include "privacy/settings/settings_pickers.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/composed_popup_slice.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ImageLoader;
class MenuCharacter;
class ModularBackgroundColorReceiver;
class TopRunBracketVisuals;
struct TopRunResult;

struct GetResultStateInfo final : StateInfo {
    Shared<TopRunResult> Result;
};

/// A claimed week's outcome: the score, the week, the bracket reached and the country, with the player's courier;
/// a tap brings the medal, or the unranked message, and closing shows the week's rewards, which the claim gave. They
/// are shown exactly once, also when the view is left another way.
class GetResultSlice final : public Slice {
public:
    static constexpr auto WeekKey = "ui.toprun.week";
    static constexpr auto NoRewardsKey = "ui.toprun.topRunUnranked";
    static constexpr float AnimationLength = 2.5f;
    static constexpr float MedalTargetScale = 80;
    static constexpr float MedalUndulateEvaluatorMultiplier = 25;
    static constexpr float MedalUndulateEvaluationSpeed = 0.005f;
    static constexpr float MedalVerticalOffset = 95;
    static constexpr float DismissDelaySeconds = 1;

    /// Content binds these.
    void DismissOverlay();
    void Close();

    void UpdateSlice() override;
    void PrepareHide() override;

protected:
    void OnPrepare() override;

private:
    DESCRIBED(GetResultSlice);

    void NextStep();
    void BringMedalToFront();
    /// Empties the pending rewards first, so that nothing is shown twice.
    void GiveRewards(bool thenGoBack);

    Ref<TextLabel> _scoreText;
    Ref<TextLabel> _weekText;
    Ref<TextLabel> _rankingText;
    Ref<TextLabel> _countryText;
    Ref<MenuCharacter> _character;
    Ref<SceneObject> _overlay;
    Ref<SceneObject> _textGroup;
    Ref<SceneObject> _tapToHighFive;
    Ref<SceneObject> _flair2D;
    Ref<SceneObject> _flair3D;
    Ref<SceneObject> _countryGroup;
    Ref<SceneObject> _encouragement;
    Ref<SceneObject> _checkMark;
    Ref<Transform> _medalRoot;
    Ref<TopRunBracketVisuals> _bracketVisuals;
    Ref<SceneObject> _stars;
    Ref<SceneObject> _tapToClose;
    Ref<ModularBackgroundColorReceiver> _backgroundColorReceiver;
    KeyframeCurve _medalRotationCurve;
    KeyframeCurve _medalUndulationCurve;
    Ref<ImageLoader> _flag;

    bool _showMedal = false;
    bool _characterShown = false;
    float _undulation = 0;
    double _lastStepTime = 0;
    Tween _medalTween;
    DerivedRewardResponse _pendingRewards;
};

/// One country of the list: its flag and name, ticked while played for, marked while asked for.
class TopRunCountryButtonWidget final : public SettingsButtonWidget {
public:
    void SetCountrySprite(const std::string& country);
    void SetPending(bool pending);
    void SetLastSelection(bool lastSelection);

private:
    DESCRIBED(TopRunCountryButtonWidget);

    Ref<SceneObject> _pendingImage;
    Ref<SceneObject> _lastSelectionImage;
    Ref<ImageLoader> _flag;
};

/// The countries of the tournament. The one asked for counts from the next week's group on; asking for it again
/// withdraws the request.
class ChangeTopRunCountrySlice final : public ComposedPopupSlice, public IRecycleScrollingProvider {
public:
    int GetNumberOfChildren(UIRecycleScrolling& list) override;
    Ref<Transform> GetElementParent(UIRecycleScrolling& list, int index) override;
    Ref<UIRecycleScrollingElement> GetElementPrefab(UIRecycleScrolling& list, int index) override;
    void BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot& slot) override;

protected:
    void OnPrepare() override;

private:
    DESCRIBED(ChangeTopRunCountrySlice);

    void SelectCountry(const std::string& country);

    Ref<TextLabel> _currentCountryText;
    Ref<UIRecycleScrolling> _list;
    Ref<TopRunCountryButtonWidget> _buttonTemplate;
    Ref<Transform> _listRoot;
    Ref<SceneObject> _warning;
    Ref<ImageLoader> _flag;
};

}  // namespace Brantel::Vovezur
