#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/variables/variable_provider.h"
#include "meta/rewards/widgets/base_progress_widget.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "ui/widgets/colors/color_receiver.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class BaseLocalized;
class BrantelButton;
class ElementColorReceiver;
class ImageLoader;
class NumberLocalized;
class ProfileImageLoaderWidget;
class UITimeUpdater;
struct ChallengeInstanceData;
struct ChallengeMetaPlayer;
struct ChallengeUIData;
struct InfoPopupItemData;
struct RewardTierData;

/// The player's score line in a challenge header, with the how-to-play button. The first showing of a challenge that
/// asks for it opens the explanation by itself, once per challenge and start.
class ChallengeHeaderScoreWidget final : public Component {
public:
    static constexpr auto HowToPlayKey = "ui.event_info_popup.how_to_play";
    static constexpr auto HighScoreKey = "ui.run.highScore";
    static constexpr auto TotalScoreKey = "ui.challenge.totalScore";

    void Initialize(Shared<ChallengeInstanceData> instance);
    void ShowPlayerScore(bool showElements);
    /// Bound to the info button.
    void HandleShowOnboardingPopup();
    std::string GetLocalizedScoreTypeText() const;

private:
    DESCRIBED(ChallengeHeaderScoreWidget);

    void OnCreated() override;
    void OnDestroyed() override;

    Ref<BaseLocalized> _scoreTypeText;
    Ref<NumberLocalized> _playerScore;
    Ref<BrantelButton> _infoButton;
    /// The challenge's header schema; any challenge schema receiver.
    Ref<ElementColorReceiver> _colorSchema;
    Shared<ChallengeInstanceData> _challengeInstance;
};

/// The row of small info icons of a challenge, and the tooltip that explains them.
class ChallengeGroupIconWidget final : public Component {
public:
    /// Nothing without UI data or info items for the id.
    void Init(const std::string& challengeId, Ref<SceneObject> tooltipContainer);
    void Init(std::vector<Shared<InfoPopupItemData>> items, Ref<SceneObject> tooltipContainer);
    /// Bound to the tooltip button.
    void OnShowTooltip();
    int ShownIcons() const;

private:
    DESCRIBED(ChallengeGroupIconWidget);

    void OnCreated() override;
    void OnDestroyed() override;

    std::vector<Ref<ImageLoader>> _iconsLoaders;
    Ref<BrantelButton> _tooltipButton;
    Ref<SceneObject> _tooltipAnchorPoint;
    Ref<SceneObject> _tooltipContainer;
    std::vector<Shared<InfoPopupItemData>> _popupItem;
    int _tooltipInstanceId = 0;
};

/// Tints the backgrounds of the group icons with a timer's background colour.
class ChallengeGroupIconColorReceiver final : public DefaultUIElementColorReceiver {
public:
    void ApplyColorData(const ColorData& data) override;

private:
    DESCRIBED(ChallengeGroupIconColorReceiver);

    std::vector<Ref<Image>> _bg;
};

/// The head of a challenge: its icon, title, subtitle, time left, the player's score and the info icons. The tab and
/// the screens of a challenge run initialise it with the challenge and show it.
class ChallengeHeaderWidget : public Component {
public:
    virtual void Initialize(Shared<ChallengeInstanceData> instance);
    /// The icon loads either way; the rest shows only with `showElements`.
    void UpdateVisuals(bool showElements);
    void ShowTimer(bool showElements);
    void SetSubHeader();
    std::string GetLocalizedHeadline() const;
    const Shared<ChallengeInstanceData>& Instance() const { return _challengeInstance; }

protected:
    Shared<ChallengeInstanceData> _challengeInstance;
    Shared<ChallengeUIData> _uiData;

private:
    DESCRIBED(ChallengeHeaderWidget);

    Ref<ImageLoader> _iconLoader;
    Ref<SceneObject> _headlineParent;
    Ref<BaseLocalized> _headline;
    Ref<UITimeUpdater> _timeIndicator;
    Ref<BaseLocalized> _subTitleText;
    Ref<ChallengeHeaderScoreWidget> _scoreWidget;
    /// The challenge's header schema; any challenge schema receiver.
    Ref<ElementColorReceiver> _colorSchemaReceiver;
    Ref<ChallengeGroupIconWidget> _groupIconWidget;
};

/// The header of the revive screen: shown only while the revive countdown runs.
class ChallengeReviveHeaderWidget final : public ChallengeHeaderWidget {
public:
    void Initialize(Shared<ChallengeInstanceData> instance) override;
    void OnCountdownActiveChanged(bool active);

private:
    DESCRIBED(ChallengeReviveHeaderWidget);

    void OnDisabled() override;

    GlobalBool* _countdownActive = nullptr;
    Ref<SceneObject> _mainGroup;
};

/// A bar of the current challenge towards its next reward, counted from 0, for the screens of a run. Its click opens
/// the challenge without access.
class ChallengeProgressWidget final : public BaseProgressWidget {
public:
    void SetChallenge(Shared<ChallengeInstanceData> instance) { _challengeInstance = std::move(instance); }
    const Shared<ChallengeInstanceData>& Instance() const { return _challengeInstance; }
    /// Takes the current scene's challenge when none is set.
    void InitChallenge();
    void HandleRewardCollected(const Shared<ChallengeInstanceData>& instance, const Shared<RewardTierData>& tier,
                               int tierIndex);
    /// Bound to the widget's click.
    void Navigation();

protected:
    Shared<IRewardProgress> GetCurrentProgress() const override;
    Shared<IRewardProgress> GetLastProgressSnapshot() const override;
    bool HasAnyProgress(const IRewardProgress& progress) const override;
    void LoadAddressableItems() override;
    void UpdateProgressState(const IRewardProgress& progress) override;
    void UpdateVisibleElements(const IRewardProgress& progress) override;
    std::pair<int64_t, int64_t> GetProgressAndTarget(const IRewardProgress& progress, bool forceFill) const override;
    void OnEnabled() override;

private:
    DESCRIBED(ChallengeProgressWidget);

    void OnCreated() override;
    void OnDisabled() override;

    Ref<ImageLoader> _iconLoader;
    Ref<SceneObject> _challengeIcon;
    Ref<SceneObject> _claimIconRoot;
    /// The challenge's header schema; any challenge schema receiver.
    Ref<ElementColorReceiver> _colorReceiver;
    Ref<Transform> _originalIconParent;
    Shared<ChallengeInstanceData> _challengeInstance;
};

/// One player's marker on a reward tier: the profile picture and the challenge's decoration. Its button toggles the
/// card's tooltip for the player.
class ChallengePlayerWidget final : public Component {
public:
    using TooltipAction = std::function<void(const Shared<ChallengeMetaPlayer>&, const Ref<SceneObject>&)>;

    void BuildWidget(Shared<ChallengeMetaPlayer> player, TooltipAction showTooltip, const std::string& decorationImage);
    void ShowPlayer();
    void ShowDecoration(const std::string& decorationImage);
    /// Bound to the marker's button.
    void ToggleTooltip();
    const Shared<ChallengeMetaPlayer>& Player() const { return _player; }

private:
    DESCRIBED(ChallengePlayerWidget);

    void OnEnabled() override;

    Ref<ProfileImageLoaderWidget> _imageLoaderWidget;
    Ref<SceneObject> _tooltipRoot;
    Ref<SceneObject> _decorationRoot;
    Ref<ImageLoader> _decorationImageLoader;
    Shared<ChallengeMetaPlayer> _player;
    TooltipAction _onToolTip;
};

/// The name and score of the marker last tapped; one per card. Tapping the same marker again closes it.
class PlayerIndicatorTooltip final : public Component {
public:
    static constexpr auto MyScoreKey = "ui.challenge.myScore";

    void ToggleToolTip(const Shared<ChallengeMetaPlayer>& player, const Ref<SceneObject>& root);
    void Hide();
    const Shared<ChallengeMetaPlayer>& ShownPlayer() const { return _player; }

private:
    DESCRIBED(PlayerIndicatorTooltip);

    Ref<BaseLocalized> _nameText;
    Ref<TextLabel> _scoreText;
    Shared<ChallengeMetaPlayer> _player;
};

}  // namespace Brantel::Vovezur
