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
class Animator;
class Image;
class Sprite;
class SceneObject;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BreadcrumbNotificationNode;
class RichTextLocalized;
class SimpleButton;
class SimpleProgressBar;
class UIAnimatedCounting;

class ConnectSocialProviderWidget;

/// One achievement in the list: its tier markers, title and description, progress, reward and claim button.
class AchievementWidget : public UIRecycleScrollingElement {
public:
    /// The three looks of a row: a tier under way, a tier waiting to be claimed, every tier claimed.
    enum class Look { TierIncomplete, TierComplete, Complete };

    static constexpr auto CanGlowFadeOut = "canGlowFadeOut";
    static constexpr auto AchievementTargetFormat = "<color=#{0}>{1}</color>";
    static constexpr auto CompleteTextId = "ui.common.complete";

    /// Set by the list.
    std::function<void(const Shared<Achievement>&)> OnAchievementCollected;

    void BuildAchievement(const Shared<Achievement>& achievement);
    virtual void UpdateInfo();
    void CleanupElement() override {}
    void Collect();
    const Shared<Achievement>& ShownAchievement() const { return _achievement; }
    Look ShownLook() const { return _look; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    /// What both kinds of row show; false when the row is locked and shows no progress.
    bool UpdateSharedInfo();
    void UpdateBreadcrumb();
    /// The look that the achievement's tiers call for.
    Look LookOf(const Achievement& achievement) const;
    /// Colours the row for the look, and shows what belongs to it.
    void ApplyLook(Look look);

    Shared<Achievement> _achievement;
    int _currentTier = 0;
    Ref<RichTextLocalized> _titleText;
    Ref<RichTextLocalized> _descriptionText;
    /// Progress against the goal, such as "1250/5000".
    Ref<TextLabel> _progressText;
    Ref<TextLabel> _rewardText;
    Ref<Image> _tierIcon;
    /// One a tier, lowest first; a tier past the end takes the last.
    std::vector<Shared<Sprite>> _currentTierSprite;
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
    /// Coloured by tier and look.
    Ref<Image> _tierColorImage;
    /// Lit while the current tier waits to be claimed.
    Ref<BreadcrumbNotificationNode> _breadcrumbNode;
    /// What a tier's claim pays out, hidden once every tier is claimed.
    Ref<SceneObject> _lootBoxTargetGroup;
    /// Fades out over the marker of a tier just claimed.
    Ref<SceneObject> _glowFade;
    Ref<Animator> _glowFadeAnimator;
    /// Runs while a tier waits to be claimed.
    Ref<Animator> _iconAnimator;
    Color _targetColor = Color::Blue();
    Color _backgroundFlatBlue = Color::White();
    Color _backgroundLightBlue = Color::White();
    Color _backgroundGreen = Color::White();
    Color _tierFlatBlue = Color::White();
    Color _tierLightBlue = Color::White();
    Color _tierFlatPurple = Color::White();
    Color _tierLightPurple = Color::White();
    Color _tierGreen = Color::White();
    Look _look = Look::TierIncomplete;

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
    /// The first for the first trophy set, the second for any other.
    std::vector<Shared<Sprite>> _lootBoxVisuals;
    Ref<Image> _lootBoxIcon;
};

/// The achievements tab: every achievement in a recycling list, claimable ones first.
class AchievementsStatusOverview final : public TabbedPanel, public IRecycleScrollingProvider {
public:
    void UpdatePanel() override;
    void RefreshPanel() override;
    void RefreshAchievements(bool keepRows);
    /// Shows the offer to connect Facebook while the player can still connect.
    void RefreshConnectWidget();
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
    /// Asks the player to connect Facebook, for the achievements that count friends.
    Ref<ConnectSocialProviderWidget> _connectWidget;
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
