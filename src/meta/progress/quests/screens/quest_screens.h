#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "meta/progress/quests/quest_manager.h"
#include "platform/animation/ease.h"
#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "platform/scene/routine.h"
#include "ui/notices/dropdown.h"
#include "ui/tabs/tabbed_slice.h"
#include "ui/widgets/colors/color_receiver.h"
#include "ui/widgets/panels/feature_no_access_widget.h"

namespace Brantel {
class Image;
class SceneObject;
class ScrollView;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BreadcrumbNotificationNode;

class AdsButtonWidget;
class ButtonBase;
class ImageLoader;
class PriceDisplay;
class RadioGroup;
class RichTextLocalized;
class SeasonMeterWidget;
class SimpleProgressBar;
class ToggleButton;
class UITimeUpdater;

/// The shrink and grow of a quest row or the refresh panel, for the board's sequences.
class QuestWidgetAnimator final : public Component {
public:
    /// To nothing over `inTime`.
    Tween EaseIn();
    /// Back to its size over `outTime`.
    Tween EaseOut();
    void AppendAnimateIn(const TweenSequence& sequence) { sequence.Append(EaseIn()); }
    void AppendAnimateOut(const TweenSequence& sequence) { sequence.Append(EaseOut()); }
    void InsertAnimateIn(const TweenSequence& sequence, float time) { sequence.Insert(time, EaseIn()); }
    void InsertAnimateOut(const TweenSequence& sequence, float time) { sequence.Insert(time, EaseOut()); }

private:
    DESCRIBED(QuestWidgetAnimator);

    float _inTime = 0.4f;
    float _outTime = 0.8f;
    Ease _inEase = Ease::InBack;
    Ease _outEase = Ease::OutQuint;
};

/// One objective of the board: its icon, its text with the goal coloured in, a bar with "progress/goal", the season
/// points it gives, and a go button (to where it can be done) or, once reached, a claim button.
class QuestObjectiveWidget final : public Component {
public:
    static constexpr auto IconHelper_EventCoin = "$event_coin";
    static constexpr auto IconHelper_CityLogo = "$city_icon";

    Event<> OnClaimAnimationDone;

    void SetData(const Shared<QuestObjectiveEntry>& entry);
    void Disable();
    const Ref<QuestWidgetAnimator>& QuestAnimator() const { return _questAnimator; }
    const Shared<QuestObjectiveEntry>& Entry() const { return _entry; }
    void OnClaimClicked();
    void OnGoClicked();

protected:
    void OnDestroyed() override;

private:
    DESCRIBED(QuestObjectiveWidget);

    void ApplyBackgroundState();

    Ref<ButtonBase> _claimButton;
    Ref<ButtonBase> _goButton;
    Ref<RichTextLocalized> _description;
    Ref<TextLabel> _progressText;
    Ref<TextLabel> _rewardAmountText;
    Color _questTargetColor = Color::Green();
    Ref<ImageLoader> _questIconLoader;
    Ref<SceneObject> _claimedCheckmark;
    Ref<SimpleProgressBar> _progressBar;
    Ref<Transform> _sneakerSpawn;
    Ref<SceneObject> _newIndicator;
    Ref<SceneObject> _default;
    Ref<SceneObject> _claimable;
    Ref<SceneObject> _completedOverlay;
    Ref<QuestWidgetAnimator> _questAnimator;

    Shared<QuestObjectiveEntry> _entry;
    TweenSequence _sequence;
};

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

/// The time until the section's next set, standing before its first claimed row.
class QuestCountdownWidget final : public Component {
public:
    void SetData(const QuestSectionInstanceData& state);
    /// Whether a later set comes before the season ends.
    static bool ShouldShow(const QuestSectionInstanceData& state);

private:
    DESCRIBED(QuestCountdownWidget);

    Ref<UITimeUpdater> _timer;
};

/// One tab of the board, labelled with its section's title.
class QuestSectionButton final : public Component {
public:
    using TabSelected = std::function<void(const Shared<QuestSectionInstanceData>&, int)>;

    void Setup(Shared<QuestSectionInstanceData> instance, int tabIndex, TabSelected callback);
    const Ref<ToggleButton>& Button() const { return _button; }
    const Shared<QuestSectionInstanceData>& Instance() const { return _instance; }

protected:
    void OnDestroyed() override;

private:
    DESCRIBED(QuestSectionButton);

    Ref<RichTextLocalized> _buttonText;
    Ref<ToggleButton> _button;
    /// Lit while the section has something to claim.
    Ref<BreadcrumbNotificationNode> _notificationNode;
    Shared<QuestSectionInstanceData> _instance;
    TabSelected _clickCallback;
    int _tabIndex = 0;
};

/// What the board shows to a player whose score multiplier is still below the quests' requirement.
class QuestsNoAccessWidget final : public FeatureNoAccessWidget {
protected:
    float GetAccessRequirement() const override;
    std::string GetLocalizedTitle() const override;

private:
    DESCRIBED(QuestsNoAccessWidget);
};

/// One look of the quest board, named by the game data's "colorSchema".
struct QuestOverviewColorSchema final : UIColorSchema {
    TimerColorData TimerColor;
    Color BackgroundColor = Color::White();
    Color BackgroundGlowColor = Color::White();
    Color SeasonNameColor = Color::White();
    LabelFontData TitleFont;
};

/// Colours the board's season timer, its panel and glow, its title and the season's name.
class QuestsOverviewColorReceiver final : public UIElementColorReceiver<QuestOverviewColorSchema> {
private:
    DESCRIBED(QuestsOverviewColorReceiver);
    void OnApplySchema(const QuestOverviewColorSchema& schema) override;

    Ref<ElementColorReceiver> _timerColorReceiver;
    Ref<Image> _background;
    Ref<Image> _backgroundGlow;
    Ref<TextLabel> _titleText;
    Ref<TextLabel> _seasonText;
};

/// The quest board: one tab per section with its objective rows, sorted claimable first, a countdown to the next set
/// or the refresh panel, the season's points and its end, and overlays for no access, maintenance, the sunsets and
/// the time between seasons. It reads the quest model and changes it only through the `QuestManager`.
class QuestsOverview final : public TabbedPanel {
public:
    static constexpr auto InfoTitleKey = "ui.quests.headline";
    static constexpr auto InfoTextKey1 = "ui.quests.about_quests_01";
    static constexpr auto InfoTextKey2 = "ui.quests.about_quests_02";
    static constexpr auto InfoImage = "char_guide";
    static constexpr auto InfoIcon1 = "icon_quest_currency";
    static constexpr auto InfoIcon2 = "icon_seasonmeter_reward_01";
    static constexpr auto NewQuestsPath = "quests.quests.newQuests";

    void UpdateContent() override;
    /// Rows ordered claimable first, then unclaimed by progress, then claimed.
    static bool EntrySorting(const Shared<QuestObjectiveEntry>& a, const Shared<QuestObjectiveEntry>& b);
    void ShowInfoView();
    void OnClaimLocalSunsetClick();
    void OnClaimGlobalSunsetClick();
    void OnCheckUpdateClick();
    const Shared<QuestSectionInstanceData>& SelectedSection() const { return _lastSelectedSection; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    DESCRIBED(QuestsOverview);

    void OnQuestsReset();
    void OnQuestSectionClaimed(const Shared<QuestSectionInstanceData>& state);
    void OnQuestsRefreshed(QuestRefreshCost type, int amount);
    void OnClaimAnimationDone();
    void OnProgressChanged();
    void ShowSeasonHeader(bool running);
    void ShowInactive();
    void ShowTryReactivate();
    void SetupAsActive();
    void BuildTabs();
    void OnTabSelected(const Shared<QuestSectionInstanceData>& section, int index);
    void FillQuestObjectivesWith(std::vector<Shared<QuestObjectiveEntry>>& objectives);
    void AddRefreshWidget(const Shared<QuestSectionInstanceData>& section);
    void UpdatePoints();
    bool TryShowFtue();
    Routine RestoreScroll(std::string sectionId);
    Routine ShowInfoAtEndOfFrame();

    Ref<QuestSectionButton> _sectionButtonTemplate;
    Ref<QuestObjectiveWidget> _objectiveTemplate;
    Ref<QuestRefreshWidget> _refreshTemplate;
    Ref<RadioGroup> _sectionRadioGroup;
    Ref<Transform> _sectionButtonsRoot;
    Ref<Transform> _objectiveRoot;
    Ref<ScrollView> _scrollRect;
    Ref<QuestCountdownWidget> _countdownWidget;
    Ref<UITimeUpdater> _seasonTimer;
    Ref<ButtonBase> _infoButton;
    Ref<SceneObject> _timeText;
    Ref<RichTextLocalized> _endInText;
    Ref<RichTextLocalized> _cityText;
    Ref<TextLabel> _pointsText;
    Ref<ButtonBase> _claimGlobalButton;
    Ref<SceneObject> _globalSunsetOverlay;
    Ref<ButtonBase> _claimLocalButton;
    Ref<SceneObject> _localSunsetOverlay;
    Ref<ButtonBase> _updateButton;
    Ref<SceneObject> _outOfSeasonView;
    Ref<SceneObject> _activeView;
    Ref<SceneObject> _noAccessOverlay;
    Ref<SceneObject> _maintenanceOverlay;
    Ref<QuestsOverviewColorReceiver> _colorReceiver;
    Ref<SeasonMeterWidget> _seasonMeter;

    std::vector<Ref<QuestObjectiveWidget>> _widgetPool;
    std::vector<Ref<QuestObjectiveWidget>> _activeWidgets;
    std::vector<Ref<QuestSectionButton>> _sectionButtons;
    Ref<QuestRefreshWidget> _refreshWidget;
    Shared<QuestSectionInstanceData> _lastSelectedSection;
    int _lastSelectedIndex = -1;
    /// The season the tabs were built for; a new one rebuilds them.
    std::string _builtForSeason;
    std::unordered_map<std::string, float> _scrollPos;
    TweenSequence _refreshSequence;
    RoutineHandle _scrollRoutine;
    RoutineHandle _ftueRoutine;
};

/// The notice of an objective completed during a run.
struct QuestDropdownData final : DropdownData {
    static Shared<QuestDropdownData> From(const Shared<QuestObjectiveEntry>& entry);

    Shared<QuestObjectiveEntry> Quest;
};

class QuestDropdownVisuals final : public DropdownDataVisuals<QuestDropdownData> {
public:
    static constexpr auto CompletionKeyPrefix = "ui.quests.completion_";

    std::vector<ViewConfigId> ExclusionsIds() const override;

private:
    DESCRIBED(QuestDropdownVisuals);

    void OnInitialize(const QuestDropdownData& data) override;

    Ref<RichTextLocalized> _labelText;
    Ref<RichTextLocalized> _description;
    Color _targetColor = Color::Yellow();
    Shared<QuestObjectiveEntry> _quest;
};

}  // namespace Brantel::Vovezur
