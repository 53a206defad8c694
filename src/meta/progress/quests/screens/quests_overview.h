#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "meta/progress/quests/quest_manager.h"
#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "platform/scene/routine.h"
#include "ui/tabs/tabbed_slice.h"
#include "ui/widgets/colors/color_receiver.h"

namespace Brantel {
class Image;
class SceneObject;
class ScrollView;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

struct ProductData;

class ButtonBase;
class ImageLoader;
class QuestCountdownWidget;
class QuestObjectiveWidget;
class QuestRefreshWidget;
class QuestSectionButton;
class RadioGroup;
class RichTextLocalized;
class SeasonMeterWidget;
class UITimeUpdater;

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
    /// A bought score multiplier may give access: the board offers to try again.
    void OnPurchasedProduct(const Shared<ProductData>& product);
    void SetupAsActive();
    void BuildTabs();
    void OnTabSelected(const Shared<QuestSectionInstanceData>& section, int index);
    /// Sorted first, unless told otherwise.
    void FillQuestObjectivesWith(std::vector<Shared<QuestObjectiveEntry>>& objectives, bool sort = true);
    void AddRefreshWidget(const Shared<QuestSectionInstanceData>& section);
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
    Ref<ImageLoader> _cityIconLoader;
    Ref<ImageLoader> _tiledIconLoader;
    Ref<RichTextLocalized> _cityText;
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

}  // namespace Brantel::Vovezur
