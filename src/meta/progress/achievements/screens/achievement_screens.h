#pragma once

#include <functional>
#include <string>
#include <vector>

#include "meta/progress/achievements/achievement.h"
#include "platform/base/color.h"
#include "ui/navigation/state_info.h"
#include "ui/notices/dropdown.h"
#include "ui/tabs/tabbed_slice.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel {
class Image;
class SceneObject;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BreadcrumbNotificationNode;
class RichTextLocalized;
class SimpleButton;
class SimpleProgressBar;

/// One achievement in the list: its tier markers, title and description, progress, reward and claim button.
class ConnectSocialProviderWidget;

class AchievementWidget : public UIRecycleScrollingElement {
public:
    static constexpr auto AchievementTargetFormat = "<color=#{0}>{1}</color>";
    static constexpr auto CompleteTextId = "ui.common.complete";

    /// Set by the list.
    std::function<void(const Shared<Achievement>&)> OnAchievementCollected;

    void BuildAchievement(const Shared<Achievement>& achievement);
    virtual void UpdateInfo();
    void CleanupElement() override {}
    void Collect();
    const Shared<Achievement>& ShownAchievement() const { return _achievement; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    /// What both kinds of row show; false when the row is locked and shows no progress.
    bool UpdateSharedInfo();
    void UpdateBreadcrumb();

    Shared<Achievement> _achievement;
    int _currentTier = 0;
    Ref<RichTextLocalized> _titleText;
    Ref<RichTextLocalized> _descriptionText;
    Ref<TextLabel> _progressText;
    Ref<TextLabel> _rewardText;
    Ref<Image> _tierIcon;
    std::vector<Ref<SceneObject>> _completedMarkers;
    std::vector<Ref<SceneObject>> _glowMarkers;
    Ref<SceneObject> _checkmark;
    Ref<SceneObject> _collectButton;
    Ref<SceneObject> _progressGroup;
    Ref<SimpleProgressBar> _progressBar;
    Ref<SceneObject> _sparkle;
    /// In place of the progress while an achievement that counts friends waits for the player to connect.
    Ref<SceneObject> _socialLock;
    Ref<ConnectSocialProviderWidget> _connectButton;
    Ref<Image> _background;
    /// Lit while the current tier waits to be claimed.
    Ref<BreadcrumbNotificationNode> _breadcrumbNode;
    Color _targetColor{0.2f, 0.45f, 0.95f};
    Color _backgroundIncomplete{1, 1, 1};
    Color _backgroundComplete{0.85f, 1, 0.85f};
    Color _backgroundClaimable{0.85f, 0.93f, 1};

private:
    DESCRIBED(AchievementWidget);

    void OnAchievementClaimed(const Shared<Achievement>& achievement);
};

/// The row of a trophy achievement: the trophies of its set, ticked when earned.
class AchievementTrophyWidget final : public AchievementWidget {
public:
    void UpdateInfo() override;

private:
    DESCRIBED(AchievementTrophyWidget);

    std::vector<Ref<Image>> _trophySlots;
    std::vector<Ref<SceneObject>> _trophyCheckmarks;
};

/// The achievements tab: every achievement in a recycling list, claimable ones first.
class AchievementsStatusOverview final : public TabbedPanel, public IRecycleScrollingProvider {
public:
    void UpdatePanel() override;
    void RefreshPanel() override;
    void RefreshAchievements(bool keepRows);
    void CollectReward(const Shared<Achievement>& achievement);

    int GetNumberOfChildren(UIRecycleScrolling& list) override;
    Ref<Transform> GetElementParent(UIRecycleScrolling& list, int index) override;
    Ref<UIRecycleScrollingElement> GetElementPrefab(UIRecycleScrolling& list, int index) override;
    void BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot& slot) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    DESCRIBED(AchievementsStatusOverview);

    std::vector<Shared<Achievement>> _achievements;
    Ref<UIRecycleScrolling> _list;
    Ref<SceneObject> _content;
    Ref<AchievementWidget> _achievementPrefab;
    Ref<AchievementWidget> _trophyPrefab;
};

/// The notice of a tier reached.
struct AchievementDropdownData final : DropdownData {
    static Shared<AchievementDropdownData> From(Shared<Achievement> achievement);

    Shared<Achievement> Achievement;
};

class AchievementDropdownVisuals final : public DropdownDataVisuals<AchievementDropdownData> {
public:
    bool UsesSpecialSound() const override { return true; }

private:
    DESCRIBED(AchievementDropdownVisuals);

    void OnInitialize(const AchievementDropdownData& data) override;

    Ref<RichTextLocalized> _headerText;
    Ref<Image> _tierImage;
};

/// The achievement that a view is about.
struct AchievementRewardStateInfo final : StateInfo {
    Shared<Vovezur::Achievement> Achievement;
};

}  // namespace Brantel::Vovezur
