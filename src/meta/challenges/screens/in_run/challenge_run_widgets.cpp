/*
 * These widgets accompany a challenge before and during a run. The objective banner is loaded
 * first with a challenge and its text, then plays a timed sequence that ends by switching itself
 * off and passing the stage to the milestone widget. The success banners set a tip from the
 * challenge's UI data, and the hoverboard one adds a delayed tooltip and a purchase button. The
 * particle effect listens for completed milestones and moves its particles under the main
 * character as soon as there is one.
 */
#include "meta/challenges/screens/in_run/challenge_run_widgets.h"

#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "core/assets/image_loaders.h"
#include "core/events/event_provider.h"
#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/milestone_display_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "meta/challenges/screens/schemas/milestone_color_receiver.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/particles/particle_system.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/character/character_info.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/session/milestones/milestone.h"
#include "runner/session/milestones/milestone_widgets.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeObjectiveBanner) {
    FIELD(_tipText);
    FIELD(_canvasGroup);
    FIELD(_textCanvasGroup, OptionalReference());
    FIELD(_iconLoader, OptionalReference());
    FIELD(_colorReceiver, OptionalReference());
    FIELD(_scoreKey);
    FIELD(_scoreKeySingleRun);
    FIELD(_fadeInDuration);
    FIELD(_fadeOutDuration);
    FIELD(_fromScale);
    FIELD(_waitSeconds);
    FIELD(_iconScaleCurve);
    FIELD(_waitToShowTickerSeconds);
    FIELD(_iconScaleDuration);
}

DESCRIBE(ChallengeSuccessBanner) {
    FIELD(_tipText, OptionalReference());
}

DESCRIBE(HoverboardChallengeSuccessBanner) {
    FIELD(_buyHoverboardButton, OptionalReference());
    FIELD(_noBoardsTooltipAnchor, OptionalReference());
    FIELD(_tooltipLocalizationKey);
    FIELD(_tooltipDisplayDelay);
    METHOD(OnHoverboardButtonClicked);
}

DESCRIBE(ChallengeMilestoneParticleEffect) {
    FIELD(_particleSystem);
}

// Objective banner

void ChallengeObjectiveBanner::Initialize(Shared<ChallengeInstanceData> challengeInstance) {
    _challengeInstance = std::move(challengeInstance);
    // Cleared before any early return, so a banner that was loaded for an earlier challenge
    // doesn't stay loaded when this one lacks an instance, UI data, a locked tier or a text.
    _loaded = false;
    _uiData =
        _challengeInstance ? AppManagers::Challenges().GetChallengeUIData(_challengeInstance->ChallengeID) : nullptr;
    if (!_challengeInstance || !_uiData) return;
    const Shared<RewardTierData> next = _challengeInstance->GetNextLockedRewardTier();
    if (!next) return;
    const std::string text = BuildLabelText(next->RequiredScore);
    if (text.empty()) return;
    if (_iconLoader && !_uiData->Icon.empty()) _iconLoader->Request(_uiData->Icon);
    _tipText->SetText(text);
    LoadColorSchema();
    _loaded = true;
}

// The key comes first: the UI data's own key wins, and without one a Sum challenge takes _scoreKey
// and every other behaviour _scoreKeySingleRun. The provider then turns the required score into
// the arguments that the key's text is formatted with. Without an instance or UI data the result
// is empty, which Initialize takes as nothing to show.
std::string ChallengeObjectiveBanner::BuildLabelText(int requiredScore) const {
    if (!_challengeInstance || !_uiData) return {};
    std::string key = _uiData->ObjectiveBannerKey;
    if (key.empty()) {
        key = _challengeInstance->SuccessBehaviour == ChallengeSuccessBehaviour::Sum ? _scoreKey : _scoreKeySingleRun;
    }
    const Shared<ChallengeInfo> info = AppManagers::Scenes().GetInfo<ChallengeInfo>();
    Shared<ChallengeUIDataProvider> provider = ChallengeInfo::GetUIDataProvider(info.Get());
    // A scene whose info carries no provider would leave nothing to ask and the call would dereference null; the
    // instance's plain provider gives the arguments instead.
    if (!provider) provider = MakeShared<ChallengeUIDataProvider>(_challengeInstance);
    const std::vector<std::string> arguments = provider->GetObjectiveBannerArguments(requiredScore);
    const std::vector<FormatArg> formatted(arguments.begin(), arguments.end());
    return AppManagers::Localization().FormatStringList(key, formatted);
}

void ChallengeObjectiveBanner::LoadColorSchema() {
    // The receiver is optional; without one the banner keeps the colours it already has. _uiData
    // isn't checked here, so this must run after Initialize has found it.
    if (!_colorReceiver) return;
    _colorReceiver->ApplyChallengeSchema(_uiData->HeaderColorSchema);
}

void ChallengeObjectiveBanner::UpdateVisuals(bool showElements) {
    // Needs a successful Initialize first; until then the banner is switched off whatever the
    // caller asks for.
    if (!_challengeInstance || !_loaded) return GetObject().SetActive(false);
    GetObject().SetActive(showElements);
    if (!showElements) return;
    // The ticker stays hidden while the banner is up; PlayIconSequence shows it again.
    if (_challengeMilestoneWidget) _challengeMilestoneWidget->Hide();
    // A sequence still running from an earlier showing would go on writing the scale and alpha
    // that are reset below.
    _sequence.Kill();
    const Ref<Transform> self(&GetTransform());
    self->SetLocalScale(Vector3(_fromScale));
    // Both fades start from where the last showing left them: without these the banner would not fade in, and a
    // second showing would have its text already faded out.
    _canvasGroup->SetAlpha(0);
    if (_textCanvasGroup) _textCanvasGroup->SetAlpha(1);
    // With the default timings, scale and fade-in run together from 0 to 0.5 s, the banner then
    // stands for 2 s, and at 2.5 s the callback starts the icon sequence. The text fades from 2.5
    // to 3.5 s, after which OnComplete switches the banner off.
    TweenSequence sequence = TweenSequence::Start(this);
    sequence.Append(Tweens::Scale(self, 1.0f, _fadeInDuration))
        .Join(Tweens::Fade(_canvasGroup, 1.0f, _fadeInDuration))
        .AppendInterval(_waitSeconds)
        .AppendCallback([this] { PlayIconSequence(); });
    if (_textCanvasGroup) sequence.Append(Tweens::Fade(_textCanvasGroup, 0.0f, _fadeOutDuration));
    _sequence = sequence.SetUnscaled().OnComplete([this] { GetObject().SetActive(false); });
}

// Runs beside the main sequence, from its callback, and therefore has a tween handle of its own.
// With the defaults the icon shrinks to nothing over 0.3 s while the text is fading.
void ChallengeObjectiveBanner::PlayIconSequence() {
    _iconSequence.Kill();
    TweenSequence sequence = TweenSequence::Start(this);
    if (_iconLoader) {
        sequence.Append(Tweens::Scale(Ref<Transform>(&_iconLoader->GetTransform()), 0.0f, _iconScaleDuration)
                            .SetEase(_iconScaleCurve));
    }
    // The insert time counts from the start of this sequence, so at the default 0.2 s the ticker
    // appears while the icon is still shrinking. The reference is tested again inside the lambda
    // because the widget may be gone by the time it fires.
    if (const Ref<MilestoneWidgetController> ticker = _challengeMilestoneWidget) {
        sequence.Insert(_waitToShowTickerSeconds, Tweens::After(this, 0, [ticker] {
                            if (ticker) ticker->Show();
                        }));
    }
    _iconSequence = sequence.SetUnscaled();
}

// Success banners

void ChallengeSuccessBanner::SetData(Shared<ChallengeUIData> challengeUIData) {
    _challengeUIData = std::move(challengeUIData);
    // Null data is stored as well, but leaves the tip text as it was.
    if (_tipText && _challengeUIData) _tipText->SetKey(_challengeUIData->TapToPlayTipKey);
}

void HoverboardChallengeSuccessBanner::OnCreated() {
    _notEnoughCurrencySystem = GetSystem<NotEnoughCurrencySystem>();
    if (_buyHoverboardButton) {
        _buyHoverboardButton->OnClick.Add(this, &HoverboardChallengeSuccessBanner::OnHoverboardButtonClicked);
    }
}

void HoverboardChallengeSuccessBanner::OnDestroyed() {
    if (_buyHoverboardButton) {
        _buyHoverboardButton->OnClick.Remove(this, &HoverboardChallengeSuccessBanner::OnHoverboardButtonClicked);
    }
    // An id of 0 means there is no tooltip to hide: it is the initial value and also what
    // ShowTooltipLater stores when none could be shown.
    if (_tooltipInstanceId > 0) AppManagers::Tooltips().HideTooltip(_tooltipInstanceId);
}

void HoverboardChallengeSuccessBanner::SetData(Shared<ChallengeUIData> challengeUIData) {
    ChallengeSuccessBanner::SetData(std::move(challengeUIData));
    const Shared<WalletModel> wallet = AppManagers::Profiles().Current()->Wallet;
    // Only a player with no boards gets the tooltip. The wallet is read once, before the delay
    // starts.
    if (!wallet->HasCurrency(CurrencyType::Hoverboards)) _tooltipRoutine = StartRoutine(ShowTooltipLater());
}

Routine HoverboardChallengeSuccessBanner::ShowTooltipLater() {
    co_await Wait::Seconds(_tooltipDisplayDelay);
    const auto data =
        GenericTooltip::CreateData(TooltipLocalesRaw(_tooltipLocalizationKey), TooltipArrowAnchor::TopRight);
    // The id is kept so that OnDestroyed can take the tooltip down together with this banner.
    _tooltipInstanceId = AppManagers::Tooltips()
                             .ForceShowTooltip(TooltipIdentifier::GenericDismissable, _noBoardsTooltipAnchor,
                                               Ref<SceneObject>(&GetObject()), data)
                             .value_or(0);
}

void HoverboardChallengeSuccessBanner::OnHoverboardButtonClicked() {
    // The system is looked up once in OnCreated; if it wasn't there, a click does nothing.
    if (_notEnoughCurrencySystem) _notEnoughCurrencySystem->Show(CurrencyType::Hoverboards, nullptr, true);
}

// Milestone particles

void ChallengeMilestoneParticleEffect::OnCreated() {
    // Tried at once for the case that the runner already exists. OnMilestoneCompleted repeats the
    // call, which returns early once the particles are attached.
    AttachToRunner();
    EventProvider::MilestoneCompleted.AddListener(this, &ChallengeMilestoneParticleEffect::OnMilestoneCompleted);
}

void ChallengeMilestoneParticleEffect::AttachToRunner() {
    if (_attached || !_particleSystem) return;
    const Ref<MainCharacterSystem> characters = GetSystem<MainCharacterSystem>();
    const Ref<CharacterInfo> character = characters ? characters->MainCharacter() : nullptr;
    // Before the scene has booted there is no runner yet; the first milestone tries again.
    if (!character) return;
    // Keeping the local pose carries the particles' own offset over to the character instead of
    // leaving them at their old place in the world.
    _particleSystem->GetTransform().SetParent(Ref<Transform>(&character->GetTransform()), Keep::LocalPose);
    _attached = true;
}

void ChallengeMilestoneParticleEffect::OnDestroyed() {
    // The event outlives this object, so a listener left behind would be called on a destroyed
    // component.
    EventProvider::MilestoneCompleted.RemoveListeners(this);
    // The particles live under the character, not under this object.
    if (_particleSystem) _particleSystem->GetObject().Destroy();
}

void ChallengeMilestoneParticleEffect::OnMilestoneCompleted(const Shared<Milestone>& milestone) {
    // A milestone without a challenge ID belongs to no challenge and causes no burst.
    if (!milestone || milestone->ChallengeID.empty() || !_particleSystem) return;
    AttachToRunner();
    // Restart begins the burst anew even if the one from the previous milestone is still playing.
    _particleSystem->Restart();
}

}  // namespace Brantel::Vovezur
