/*
 * Drives the widgets around a challenge: its header with score line and info icons, the revive
 * header, the progress bar, and the player markers with their tooltip. Header widgets are given a
 * challenge by Initialize and draw it on request, the header passing both steps on to its score
 * widget. The progress bar finds the run's challenge by itself and redraws when a reward is
 * collected. A marker only forwards its tap with its player and anchor, and the tooltip decides
 * from the player's id whether to open, move or close.
 */
#include "meta/challenges/screens/common/challenge_header_widgets.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/assets/image_loaders.h"
#include "app/services/app_time.h"
#include "backend/gamedata/game_data_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/milestone_display_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "meta/challenges/screens/schemas/challenge_tooltips.h"
#include "meta/progress/leaderboards/screens/score_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/localization/localized_texts.h"
#include "runner/track/cities/cities_manager.h"
#include "ui/menu/game_shortcut.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/info_popup_state_info.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/ui_log.h"
#include "ui/widgets/buttons/brantel_button.h"
#include "ui/widgets/colors/color_data.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

// The optional references are tested before use; the score text and the info button must be
// assigned, since ShowPlayerScore and OnCreated use them untested.
DESCRIBE(ChallengeHeaderScoreWidget) {
    FIELD(_scoreTypeText, OptionalReference());
    FIELD(_playerScore);
    FIELD(_infoButton);
    FIELD(_colorSchema, OptionalReference());
    METHOD(HandleShowOnboardingPopup);
}

DESCRIBE(ChallengeGroupIconWidget) {
    FIELD(_iconsLoaders);
    FIELD(_tooltipButton);
    FIELD(_tooltipAnchorPoint);
    FIELD(_tooltipContainer, OptionalReference());
    METHOD(OnShowTooltip);
}

DESCRIBE(ChallengeGroupIconColorReceiver) {
    FIELD(_bg);
}

DESCRIBE(ChallengeHeaderWidget) {
    FIELD(_iconLoader);
    FIELD(_headlineParent);
    FIELD(_headline);
    FIELD(_timeIndicator, OptionalReference());
    FIELD(_subTitleText, OptionalReference());
    FIELD(_scoreWidget, OptionalReference());
    FIELD(_colorSchemaReceiver, OptionalReference());
    FIELD(_groupIconWidget, OptionalReference());
}

DESCRIBE(ChallengeReviveHeaderWidget) {
    FIELD(_mainGroup);
}

// Without a claim root the icon stays under its first parent; without a colour receiver no schema
// is applied.
DESCRIBE(ChallengeProgressWidget) {
    FIELD(_iconLoader);
    FIELD(_challengeIcon);
    FIELD(_claimIconRoot, OptionalReference());
    FIELD(_colorReceiver, OptionalReference());
    METHOD(Navigation);
}

DESCRIBE(ChallengePlayerWidget) {
    FIELD(_imageLoaderWidget);
    FIELD(_tooltipRoot);
    FIELD(_decorationRoot, OptionalReference());
    FIELD(_decorationImageLoader, OptionalReference());
    METHOD(ToggleTooltip);
}

DESCRIBE(PlayerIndicatorTooltip) {
    FIELD(_nameText);
    FIELD(_scoreText);
}

namespace {

ChallengeManager& Challenges() {
    return AppManagers::Challenges();
}

void ApplyHeaderSchema(const Ref<ElementColorReceiver>& receiver, const ChallengeUIData* ui) {
    if (receiver && ui != nullptr && !ui->HeaderColorSchema.empty()) receiver->ApplySchema(ui->HeaderColorSchema);
}

}  // namespace

// The score line.

void ChallengeHeaderScoreWidget::OnCreated() {
    _infoButton->OnClick.Add(this, &ChallengeHeaderScoreWidget::HandleShowOnboardingPopup);
}

void ChallengeHeaderScoreWidget::OnDestroyed() {
    if (_infoButton) _infoButton->OnClick.RemoveAll(this);
}

void ChallengeHeaderScoreWidget::Initialize(Shared<ChallengeInstanceData> instance) {
    _challengeInstance = std::move(instance);
    if (!_challengeInstance) return;
    ChallengeManager& challenges = Challenges();
    // The popup reads the stored challenge, so this has to follow the assignment. Marking it as
    // seen afterwards is what keeps a second Initialize from opening it.
    if (challenges.ShouldShowChallengeFTUE(*_challengeInstance)) {
        HandleShowOnboardingPopup();
        challenges.MarkChallengeFTUEAsSeen(*_challengeInstance);
    }
    ApplyHeaderSchema(_colorSchema, challenges.GetChallengeUIData(_challengeInstance->ChallengeID).Get());
}

void ChallengeHeaderScoreWidget::HandleShowOnboardingPopup() {
    if (!_challengeInstance) return;
    const Shared<ChallengeData> data =
        GameDataManager::Instance().Challenges()->GetById(_challengeInstance->ChallengeID);
    std::vector<InfoPopupItemData> items;
    // The items are optional: missing UI data yields an empty list and the popup is queued all the
    // same.
    if (data && data->UI) {
        for (const Shared<InfoPopupItemData>& item : data->UI->InfoPopupItems) {
            if (item) items.push_back(*item);
        }
    }
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiInfoStandardPopupView,
        InfoPopupStateInfo::Build(HowToPlayKey, ChallengeUIHelper::GetHeaderIconId(*_challengeInstance), std::string(),
                                  std::move(items)));
}

void ChallengeHeaderScoreWidget::ShowPlayerScore(bool showElements) {
    GetObject().SetActive(showElements);
    if (!showElements || !_challengeInstance) return;
    _playerScore->SetValue(_challengeInstance->CurrentScore);
    if (_scoreTypeText) _scoreTypeText->SetText([this] { return GetLocalizedScoreTypeText(); });
}

std::string ChallengeHeaderScoreWidget::GetLocalizedScoreTypeText() const {
    // SingleRun, or no challenge at all, is labelled as a high score; the other behaviours are
    // labelled as a total.
    const bool singleRun =
        !_challengeInstance || _challengeInstance->SuccessBehaviour == ChallengeSuccessBehaviour::SingleRun;
    return Translate(singleRun ? HighScoreKey : TotalScoreKey);
}

// The info icons.

void ChallengeGroupIconWidget::OnCreated() {
    _tooltipButton->OnClick.Add(this, &ChallengeGroupIconWidget::OnShowTooltip);
}

void ChallengeGroupIconWidget::OnDestroyed() {
    if (_tooltipButton) _tooltipButton->OnClick.RemoveAll(this);
    _popupItem.clear();
    // The id begins at 0 and becomes -1 when nothing was opened, so only a positive one is treated
    // as a tooltip to hide.
    if (_tooltipInstanceId > 0) AppManagers::Tooltips().HideTooltip(_tooltipInstanceId);
    _tooltipInstanceId = -1;
}

void ChallengeGroupIconWidget::Init(const std::string& challengeId, Ref<SceneObject> tooltipContainer) {
    const Shared<ChallengeUIData> ui = Challenges().GetChallengeUIData(challengeId);
    if (!ui || ui->InfoPopupItems.empty()) return;
    Init(ui->InfoPopupItems, std::move(tooltipContainer));
}

// Resets the whole row: slots without a matching item are switched off, so icons of a longer,
// earlier list do not linger. With items A, null, C and four slots, slots 0 and 2 are shown, 1 and
// 3 hidden.
void ChallengeGroupIconWidget::Init(std::vector<Shared<InfoPopupItemData>> items, Ref<SceneObject> tooltipContainer) {
    _popupItem = std::move(items);
    _tooltipContainer = std::move(tooltipContainer);
    for (size_t i = 0; i < _iconsLoaders.size(); ++i) {
        const Ref<ImageLoader>& loader = _iconsLoaders[i];
        if (!loader) continue;
        const bool shown = i < _popupItem.size() && _popupItem[i];
        loader->GetObject().SetActive(shown);
        if (shown) loader->Request(_popupItem[i]->Icon);
    }
}

int ChallengeGroupIconWidget::ShownIcons() const {
    int shown = 0;
    for (const Ref<ImageLoader>& loader : _iconsLoaders) {
        if (loader && loader->GetObject().IsActiveSelf()) ++shown;
    }
    return shown;
}

void ChallengeGroupIconWidget::OnShowTooltip() {
    if (_popupItem.empty()) return;
    TooltipManager& tooltips = AppManagers::Tooltips();
    // Hides the previous tooltip first, since one id is kept and opening another overwrites it.
    if (_tooltipInstanceId > 0) tooltips.HideTooltip(_tooltipInstanceId);
    const Shared<ChallengeIconTooltipData> data = ChallengeIconTooltip::CreateData(_popupItem);
    // With a container the tooltip is opened in it, otherwise on top; both use the same anchor.
    // Getting no id stores -1.
    const std::optional<int> shown =
        _tooltipContainer
            ? tooltips.ForceShowTooltip(TooltipIdentifier::ChallengeIcons, _tooltipAnchorPoint, _tooltipContainer, data)
            : tooltips.ForceShowTooltipOnTop(TooltipIdentifier::ChallengeIcons, _tooltipAnchorPoint, data);
    _tooltipInstanceId = shown.value_or(-1);
}

void ChallengeGroupIconColorReceiver::ApplyColorData(const ColorData& data) {
    const auto* timer = dynamic_cast<const TimerColorData*>(&data);
    if (timer == nullptr) {
        UiLog().Warning("[TimerColorData] Attempt to apply color data that is NULL");
        return;
    }
    for (const Ref<Image>& image : _bg)
        ApplyColor(Ref<Graphic>(image), timer->Background);
}

// The header.

void ChallengeHeaderWidget::Initialize(Shared<ChallengeInstanceData> instance) {
    _challengeInstance = std::move(instance);
    if (_scoreWidget) _scoreWidget->Initialize(_challengeInstance);
    // Set for a null challenge as well, so the UI data of a former one is not kept.
    _uiData = _challengeInstance ? Challenges().GetChallengeUIData(_challengeInstance->ChallengeID) : nullptr;
    ApplyHeaderSchema(_colorSchemaReceiver, _uiData.Get());
    if (_groupIconWidget && _uiData && !_uiData->InfoPopupItems.empty()) {
        _groupIconWidget->Init(_uiData->InfoPopupItems, Ref<SceneObject>(&GetObject()));
    }
}

// Without a challenge nothing changes, not even visibility, so Initialize must come first. When
// hiding, the headline, score and timer go off and the texts are left alone.
void ChallengeHeaderWidget::UpdateVisuals(bool showElements) {
    if (!_challengeInstance) return;
    _iconLoader->Request(ChallengeUIHelper::GetHeaderIconId(*_challengeInstance));
    _headlineParent->SetActive(showElements);
    if (_scoreWidget) _scoreWidget->ShowPlayerScore(showElements);
    ShowTimer(showElements);
    if (!showElements) return;
    _headline->SetText([this] { return GetLocalizedHeadline(); });
    if (_subTitleText) SetSubHeader();
}

void ChallengeHeaderWidget::ShowTimer(bool showElements) {
    if (!_timeIndicator) return;
    const bool shown = showElements && _challengeInstance && Challenges().IsRunning(*_challengeInstance);
    _timeIndicator->GetObject().SetActive(shown);
    if (shown) _timeIndicator->Init(_challengeInstance->EndDate);
}

void ChallengeHeaderWidget::SetSubHeader() {
    if (!_subTitleText || !_challengeInstance) return;
    if (!_uiData || _uiData->HeaderSubTitleKey.empty()) {
        const std::string cityId = _challengeInstance->TargetCity;
        _subTitleText->SetText([cityId] {
            // Runs when the label asks for its text, so the city is looked up afresh: the target
            // city, then the featured or built-in one, then an empty text.
            const CitiesManager& cities = AppManagers::Cities();
            Shared<CityEntry> city = cities.GetCity(cityId);
            if (!city) city = cities.GetFeaturedOrBuiltInCity();
            return city ? LocalizationHelper::GetCityName(*city) : std::string();
        });
        return;
    }
    // Worked out now from the current set entry and copied into the function, so a later change of
    // the entry needs another SetSubHeader.
    const std::string key =
        LocalizationHelper::GetChallengeKey(_challengeInstance->CurrentSetEntryID, _uiData->HeaderSubTitleKey);
    _subTitleText->SetText([key] { return Translate(key); });
}

std::string ChallengeHeaderWidget::GetLocalizedHeadline() const {
    return _challengeInstance ? ChallengeUIHelper::GetChallengeTitle(*_challengeInstance) : std::string();
}

void ChallengeReviveHeaderWidget::Initialize(Shared<ChallengeInstanceData> instance) {
    _countdownActive = VariableProvider::GetBool(BoolVariableId::CountdownActive);
    if (!instance) return;
    ChallengeHeaderWidget::Initialize(std::move(instance));
    if (_countdownActive == nullptr) return;
    // Initialize may run again for the same header; without this a countdown change would arrive
    // once per call.
    _countdownActive->OnChanged.RemoveAll(this);
    _countdownActive->OnChanged.Add(this, &ChallengeReviveHeaderWidget::OnCountdownActiveChanged);
}

void ChallengeReviveHeaderWidget::OnCountdownActiveChanged(bool active) {
    UpdateVisuals(active);
    _mainGroup->SetActive(active);
}

void ChallengeReviveHeaderWidget::OnDisabled() {
    if (_countdownActive != nullptr) _countdownActive->OnChanged.RemoveAll(this);
}

// The progress bar.

void ChallengeProgressWidget::OnCreated() {
    // Remembered before UpdateVisibleElements can move the icon under the claim root, so that it
    // can be put back.
    _originalIconParent = _challengeIcon->GetTransform().Parent();
}

void ChallengeProgressWidget::OnEnabled() {
    BaseProgressWidget::OnEnabled();
    InitChallenge();
    // Enabling can happen many times; dropping the old handler first keeps it to one redraw per
    // reward.
    Challenges().OnChallengeRewardCollected.RemoveAll(this);
    Challenges().OnChallengeRewardCollected.Add(this, &ChallengeProgressWidget::HandleRewardCollected);
}

void ChallengeProgressWidget::OnDisabled() {
    // At shutdown the managers may be gone before this widget is disabled, and Challenges() goes
    // through them.
    if (AppManagers::HasInstance()) Challenges().OnChallengeRewardCollected.RemoveAll(this);
}

void ChallengeProgressWidget::InitChallenge() {
    // Keeps the first challenge found. Enabling, loading and updating all call this, so whichever
    // runs first picks it up, and a call made before a run challenge exists is made good by a
    // later one.
    if (!_challengeInstance) _challengeInstance = ChallengeManager::RunChallenge();
}

// Redraws for a reward of any challenge, as the arguments are not compared with this one.
void ChallengeProgressWidget::HandleRewardCollected(const Shared<ChallengeInstanceData>& /*instance*/,
                                                    const Shared<RewardTierData>& /*tier*/, int /*tierIndex*/) {
    ShowProgress();
}

void ChallengeProgressWidget::Navigation() {
    if (!_challengeInstance) return;
    GameShortcut::Open(ShortcutLocation::ChallengePopup_NoAccess, _challengeInstance->ChallengeID);
}

Shared<IRewardProgress> ChallengeProgressWidget::GetCurrentProgress() const {
    return _challengeInstance;
}

Shared<IRewardProgress> ChallengeProgressWidget::GetLastProgressSnapshot() const {
    return Challenges().LastChallengeProgressSnapshot();
}

// Having a challenge is enough: a score of zero still counts as progress.
bool ChallengeProgressWidget::HasAnyProgress(const IRewardProgress& /*progress*/) const {
    return _challengeInstance != nullptr;
}

void ChallengeProgressWidget::LoadAddressableItems() {
    BaseProgressWidget::LoadAddressableItems();
    InitChallenge();
    if (!_challengeInstance) return;
    const Shared<ChallengeData> data =
        GameDataManager::Instance().Challenges()->GetById(_challengeInstance->ChallengeID);
    // Milestone display data is required even when the UI data has its own icon; its image is the
    // fallback for an empty or missing one.
    if (!data || !data->MilestoneDisplayData) return;
    const Shared<ChallengeUIData> ui = Challenges().GetChallengeUIData(_challengeInstance->ChallengeID);
    _iconLoader->Request(ui && !ui->Icon.empty() ? ui->Icon : data->MilestoneDisplayData->ImageId);
}

void ChallengeProgressWidget::UpdateProgressState(const IRewardProgress& progress) {
    // An unclaimed reward comes first, so a completed challenge with a reward still open shows as
    // ClaimableReward, and as Completed once none is left.
    if (progress.HasUnclaimedReward()) {
        _progressState = ProgressVisualState::ClaimableReward;
    } else if (const auto* challenge = dynamic_cast<const IChallengeProgress*>(&progress);
               challenge != nullptr && challenge->IsComplete()) {
        _progressState = ProgressVisualState::Completed;
    } else {
        _progressState = ProgressVisualState::Default;
    }
}

// Reads _progressState, so UpdateProgressState has to run before it for the same progress.
void ChallengeProgressWidget::UpdateVisibleElements(const IRewardProgress& progress) {
    BaseProgressWidget::UpdateVisibleElements(progress);
    Transform& icon = _challengeIcon->GetTransform();
    if (_progressState == ProgressVisualState::ClaimableReward && _claimIconRoot) {
        // Keeps the local pose, so the icon takes the same offset under the new parent instead of
        // staying where it was on screen.
        icon.SetParent(_claimIconRoot, Keep::LocalPose);
    } else if (_claimIconRoot && _originalIconParent &&
               _originalIconParent != _claimIconRoot->GetTransform().Parent()) {
        icon.SetParent(_originalIconParent, Keep::LocalPose);
    }
    InitChallenge();
    if (!_challengeInstance) return;
    // A challenge that is not running stays visible while such a reward is left. This step only
    // hides; nothing here switches the object on again.
    if (!Challenges().IsRunning(*_challengeInstance) && !_challengeInstance->HasNonAdsUnclaimedReward()) {
        GetObject().SetActive(false);
    }
    if (_colorReceiver) {
        const Shared<ChallengeUIData> ui = Challenges().GetChallengeUIData(_challengeInstance->ChallengeID);
        _colorReceiver->ApplySchema(ui ? ui->HeaderColorSchema : std::string());
    }
}

std::pair<int64_t, int64_t> ChallengeProgressWidget::GetProgressAndTarget(const IRewardProgress& progress,
                                                                          bool forceFill) const {
    // With a progress of 300 and a next target of 500 the pair is {300, 500}; forceFill makes it
    // {500, 500}, a full bar.
    const int64_t target = progress.NextRewardTarget();
    return {forceFill ? target : progress.AbsoluteProgress(), target};
}

// The markers.

void ChallengePlayerWidget::BuildWidget(Shared<ChallengeMetaPlayer> player, TooltipAction showTooltip,
                                        const std::string& decorationImage) {
    _player = std::move(player);
    // Lets go of the former player's image before the new one is asked for. With a null player
    // ShowPlayer does nothing, so no new image is requested.
    _imageLoaderWidget->ReleaseImageLoad();
    ShowPlayer();
    _tooltipRoot->SetActive(false);
    _onToolTip = std::move(showTooltip);
    ShowDecoration(decorationImage);
}

void ChallengePlayerWidget::OnEnabled() {
    // The image is set again on each enabling; before BuildWidget there is no player yet and
    // nothing happens.
    if (_player) ShowPlayer();
}

void ChallengePlayerWidget::ShowPlayer() {
    if (_player) _imageLoaderWidget->SetData(*_player, true);
}

void ChallengePlayerWidget::ShowDecoration(const std::string& decorationImage) {
    if (!_decorationRoot) return;
    if (decorationImage.empty() || !_decorationImageLoader) {
        _decorationRoot->SetActive(false);
        return;
    }
    _decorationRoot->SetActive(true);
    _decorationImageLoader->Request(decorationImage);
}

void ChallengePlayerWidget::ToggleTooltip() {
    // Passes on the two arguments that PlayerIndicatorTooltip::ToggleToolTip takes. Without a
    // callback a tap does nothing.
    if (_onToolTip) _onToolTip(_player, _tooltipRoot);
}

void PlayerIndicatorTooltip::ToggleToolTip(const Shared<ChallengeMetaPlayer>& player, const Ref<SceneObject>& root) {
    if (!player) return;
    // Compares ids, not pointers, so a player from a freshly fetched group still counts as the
    // same. Tapping A twice opens and closes it; tapping A, then B moves it to B without closing.
    if (_player && _player->uid == player->uid) {
        Hide();
        return;
    }
    _player = player;
    if (player->IsMe) {
        _nameText->SetKey(MyScoreKey);
    } else {
        const std::string name = LocalizationHelper::GetMetaPlayerName(*player);
        _nameText->SetText([name] { return name; });
    }
    // Reads the plain Score field, which SetScore or CacheScore must have filled; until then it is
    // 0.
    _scoreText->SetText(AppManagers::Localization().FormatNumber(player->Score));
    // Moved before it is switched on, so it does not first appear at the former player's place.
    if (root) GetTransform().SetPosition(root->GetTransform().Position());
    GetObject().SetActive(true);
}

void PlayerIndicatorTooltip::Hide() {
    // Clearing the player lets the next tap on the same one open the tooltip again instead of
    // counting as a second tap.
    _player = nullptr;
    GetObject().SetActive(false);
}

}  // namespace Brantel::Vovezur
