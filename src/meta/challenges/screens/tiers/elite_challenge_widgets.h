#pragma once

#include <functional>
#include <string>
#include <vector>

#include "meta/challenges/claimable/claimable_entries.h"
#include "meta/challenges/screens/tiers/challenge_tier_widgets.h"
#include "platform/base/curve.h"

namespace Brantel {
class LayoutElement;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ButtonBase;
class ChallengeHeaderScoreWidget;
class ScrollListSnapping;
class SimpleButton;

/// The head of a daily challenge's elite part: what score is still needed, the button that joins it, or that the
/// player is in; each with its own look without a network.
class EliteChallengeHeaderWidget final : public Component {
public:
    static constexpr auto ConnectionErrorKey = "ui.dropdown.connectionError";
    static constexpr auto CheckSettingsKey = "ui.dropdown.checkSettings";

    void Initialize(Shared<ChallengeInstanceData> challenge, std::function<void()> onEntered);
    /// Bound to the enter button. Without a network it warns; a second press changes nothing.
    void OnEnteredClicked();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DESCRIBED(EliteChallengeHeaderWidget);

    void ApplyNetwork(bool available);

    Ref<SceneObject> _ineligibleGroup;
    Ref<SceneObject> _eligibleGroup;
    Ref<SceneObject> _joinedGroup;
    Ref<SceneObject> _eligibleHasNetwork;
    Ref<SceneObject> _eligibleNoNetwork;
    Ref<SceneObject> _joinedHasNetwork;
    Ref<SceneObject> _joinedNoNetwork;
    Ref<ButtonBase> _enterButton;
    Ref<BaseLocalized> _ineligibleText;
    std::function<void()> _enterCallback;
    Shared<ChallengeInstanceData> _challenge;
};

/// Reminds an eligible player to join the elite part while the list is scrolled away from it; a tap on the reminder
/// scrolls back up. It disarms for good once the player is no longer eligible. Added at run time.
class EliteChallengeJoinReminder final : public Component {
public:
    static constexpr float FirstWaitSeconds = 0.5f;
    static constexpr float ScrollSeconds = 0.85f;

    void Setup(Shared<ChallengeInstanceData> challengeInstance, Ref<ScrollListSnapping> scrollSnapping,
               Ref<SceneObject> anchorPoint, Ref<SceneObject> tooltipContainer);
    bool IsShowingTooltip() const { return _eliteTooltipId >= 0; }
    void OnClickTooltip();

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override { HideTooltip(); }

private:
    DESCRIBED(EliteChallengeJoinReminder);

    void AddTooltip();
    void HideTooltip();

    int _eliteTooltipId = -1;
    bool _updateCheck = false;
    float _tooltipScrollWait = 0;
    Ref<ScrollListSnapping> _scrollSnapping;
    Shared<ChallengeInstanceData> _challengeInstance;
    Ref<SceneObject> _anchorPoint;
    Ref<SceneObject> _tooltipContainer;
};

/// Opens the elite part's tier list by growing its height, keeping the visible part of the list where it is.
class EliteChallengeExpander final : public Component {
public:
    void Setup(int tierCount, Ref<ScrollListSnapping> scrollRect);
    /// Where the description and the elite tiers go.
    const Ref<Transform>& Root() const { return _content; }
    void Expand();
    void SetVal(float t);

private:
    DESCRIBED(EliteChallengeExpander);

    Ref<LayoutElement> _layout;
    Ref<Transform> _content;
    float _expandTime = 0.4f;
    float _widgetSize = 0;
    float _descriptionSize = 0;
    KeyframeCurve _animation = KeyframeCurve::EaseInOut(0, 0, 1, 1);
    float _value = 0;
    int _tierCount = 0;
    Ref<ScrollListSnapping> _scrollRect;
    float _startScrollPos = 0;
    Tween _tween;
};

/// One percentile tier of a running elite part; it cannot be claimed until the challenge is over.
class EliteChallengeTierWidget : public RewardedClaimableChallengeWidget {
protected:
    void HandleUnclaimedClicked() override;
    Shared<TooltipData> CreateTooltipData(TooltipIdentifier& identifier) const override;
    void DecorateSelf() override;
    void OnRefreshState() override {}
    std::string GetTooltipText() const override;
    virtual std::string GetLabelText() const;

    /// Null when the entry is not an elite one.
    const ClaimableEliteEntry* EliteEntry() const;

    Ref<BaseLocalized> _LabelLocalized;

private:
    DESCRIBED(EliteChallengeTierWidget);
};

/// One percentile tier on the end screen of an elite part, with its badge and the player's avatar.
class EliteChallengeTierClaimWidget final : public EliteChallengeTierWidget {
public:
    std::string GetBadgeText() const;

protected:
    void DecorateSelf() override;
    std::string GetTooltipText() const override;
    std::string GetLabelText() const override;

private:
    DESCRIBED(EliteChallengeTierClaimWidget);

    Ref<BaseLocalized> _stickerLocalized;
    Ref<ChallengePlayerWidget> _challengePlayer;
    int _unlockedTierIndex = -1;
};

/// The end of a challenge whose elite part the player joined: claim the elite tier reached, claim the normal rewards
/// left, or start anew. Every button leads to the tab's claim-all.
class EliteChallengeOverWidget final : public Component {
public:
    void Initialize(Shared<ChallengeInstanceData> instanceData, std::function<void()> handleClaimAllPressed,
                    Ref<Camera> renderCamera, Ref<Transform> renderModelsRoot);
    void Clean();
    std::string GetMainBodyText() const;
    void OnNewClicked();

private:
    DESCRIBED(EliteChallengeOverWidget);

    void OnClaimEliteTier(int index);
    std::string BodyForTier(int index) const;

    Ref<SceneObject> _groupClaimElite;
    Ref<SceneObject> _groupStartNew;
    Ref<SceneObject> _groupClaimOld;
    Ref<EliteChallengeTierClaimWidget> _claimEliteTierWidgetBlue_Prefab;
    Ref<EliteChallengeTierClaimWidget> _claimEliteTierWidgetGold_Prefab;
    Ref<SimpleButton> _startNewButton;
    Ref<SimpleButton> _claimOldButton;
    Ref<BaseLocalized> _mainBodyText;
    Ref<ChallengeHeaderScoreWidget> _score;
    Ref<Transform> _scrollViewContent;
    Ref<ScrollListSnapping> _scrollSnapping;
    std::vector<Ref<EliteChallengeTierClaimWidget>> _claimEliteTierWidgets;
    std::function<void()> _handleClaimAllPressed;
    bool _hasUnclaimedNormalChallenges = false;
    bool _hasUnclaimedEliteChallenges = false;
    Shared<ChallengeInstanceData> _instanceData;
    Shared<ClaimableEntriesController<ClaimableEliteEntry>> _controller;
};

}  // namespace Brantel::Vovezur
