/*
 * Presents the result of a claimed week, lets the player choose a country for the tournament, and
 * picks the background that goes with a result. The result view moves in steps: OnPrepare fills
 * everything in and shows the character under an overlay, DismissOverlay replaces it with the
 * medal or an encouragement, and Close leaves after a short delay. The granted rewards wait in
 * _pendingRewards until GiveRewards takes them, whichever way the view is left. The country list
 * is its own provider and marks each button from the manager's current and next country.
 */
#include "meta/progress/top_run/screens/top_run_result.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/progress/top_run/screens/top_run_bracket_visuals.h"
#include "meta/progress/top_run/top_run_data.h"
#include "meta/progress/top_run/top_run_group.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "meta/progress/top_run/top_run_model.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/scene_object.h"
#include "presentation/character/outfit_configs.h"
#include "presentation/menu/menu_character.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/translate.h"
#include "ui/widgets/backgrounds/modular_background.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel::Vovezur {

DESCRIBE(GetResultSlice) {
    FIELD(_scoreText);
    FIELD(_weekText);
    FIELD(_rankingText);
    FIELD(_countryText);
    FIELD(_character);
    FIELD(_overlay);
    FIELD(_textGroup);
    FIELD(_tapToHighFive);
    FIELD(_flair2D);
    FIELD(_flair3D);
    FIELD(_countryGroup);
    FIELD(_encouragement);
    FIELD(_checkMark);
    FIELD(_medalRoot);
    FIELD(_bracketVisuals);
    FIELD(_stars);
    FIELD(_tapToClose);
    FIELD(_backgroundColorReceiver);
    FIELD(_medalRotationCurve);
    FIELD(_medalUndulationCurve);
    FIELD(_flag);
    METHOD(DismissOverlay);
    METHOD(Close);
}

DESCRIBE(TopRunCountryButtonWidget) {
    FIELD(_pendingImage);
    FIELD(_lastSelectionImage);
    FIELD(_flag);
}

DESCRIBE(ChangeTopRunCountrySlice) {
    FIELD(_currentCountryText);
    FIELD(_list);
    FIELD(_buttonTemplate);
    FIELD(_listRoot);
    FIELD(_warning);
    FIELD(_flag);
}

void GetResultSlice::OnPrepare() {
    Slice::OnPrepare();
    const Shared<GetResultStateInfo> info = FindStateInfo<GetResultStateInfo>();
    // Without a result there is nothing to fill in, so the view goes back at once and the rest of
    // the setup is skipped.
    if (!info || !info->Result) {
        AppManagers::TopRun().Log().Warning("No State Info given to GetResultSlice. Closing immediately");
        GoBack();
        return;
    }
    _backgroundColorReceiver->ApplySchema(
        ModularBackgroundColorSchema::GetSchemaByContext(GetNavigationContext().Get()));
    const TopRunResult& result = *info->Result;
    _pendingRewards = result.Granted;
    const LocalizationManager& localization = AppManagers::Localization();
    _scoreText->SetText(localization.FormatNumber(result.Score));
    _weekText->SetText(localization.FormatString(WeekKey, result.Week));
    // This line depends on Rewards, whereas the rewards shown on leaving come from Granted.
    _rankingText->SetText(result.Rewards.empty() ? Translate(NoRewardsKey)
                                                 : Translate(AppManagers::TopRun().GetBracketName(result.BracketId)));
    // Becomes true only if the bracket has a medal model; NextStep chooses between the medal and
    // the encouragement by it.
    _showMedal = false;
    // The view is reused from one claim to the next: the medal of an earlier week would otherwise stand beside, or in
    // place of, this week's.
    _medalRoot->GetObject().DestroyChildren();
    const TopRunBracketConfig* config = _bracketVisuals->FindBracketConfig(result.BracketId);
    if (config != nullptr && config->MedalModel) {
        const Ref<SceneObject> medal = Instantiate(config->MedalModel, _medalRoot);
        medal->SetActive(true);
        _showMedal = true;
    }
    _countryText->SetText(LocalizationHelper::GetCountryName(result.CountryID));
    _flag->Request(result.CountryID);
    const CharacterOutfitIdentifier selected = AppManagers::Characters().SelectedCharacter();
    _character->EnableFallback = true;
    _character->LoadAndShowCharacter(selected.Character, selected.Outfit, OutfitVisualMode::Menu, true);
    _character->GetObject().SetActive(true);
    // Arms NextStep, which clears the flag and so runs only once for each prepared result.
    _characterShown = true;
    _textGroup->SetActive(false);
    _flair2D->SetActive(false);
    _flair3D->SetActive(false);
    // Shown from the start, the medal would stand over the character before the tap that is to bring it forward.
    _medalRoot->GetObject().SetActive(false);
    _overlay->SetActive(true);
    _tapToHighFive->SetActive(true);
    _tapToClose->SetActive(false);
    _stars->SetActive(false);
    _lastStepTime = 0;
}

void GetResultSlice::DismissOverlay() {
    _overlay->SetActive(false);
    _tapToHighFive->SetActive(false);
    _stars->SetActive(true);
    NextStep();
    // Set here as well, because NextStep returns before setting it when the character is already
    // gone; the delay in Close is thus counted from this tap in either case.
    _lastStepTime = FrameTime::UnscaledTime();
}

void GetResultSlice::NextStep() {
    if (!_characterShown) return;
    _characterShown = false;
    _character->GetObject().SetActive(false);
    _flair2D->SetActive(true);
    _flair3D->SetActive(true);
    _lastStepTime = FrameTime::UnscaledTime();
    // Both branches set the same groups to opposite states, since the view is reused and the
    // previous result may have taken the other branch.
    if (_showMedal) {
        BringMedalToFront();
        _checkMark->SetActive(false);
        _encouragement->SetActive(false);
        _textGroup->SetActive(true);
        _countryGroup->SetActive(true);
    } else {
        _medalRoot->GetObject().SetActive(false);
        _countryGroup->SetActive(false);
        _textGroup->SetActive(true);
        _checkMark->SetActive(true);
        _encouragement->SetActive(true);
    }
    _tapToClose->SetActive(true);
}

void GetResultSlice::BringMedalToFront() {
    Transform& medal = *_medalRoot;
    // The resting angles are read before anything is changed; the tween keeps x and z and replaces
    // only y.
    const Vector3 angles = medal.LocalEulerAngles();
    // The scale is set to zero before the object is activated, or the medal would flash at its
    // former size ahead of the first tween step.
    medal.SetLocalScale(Vector3(0));
    medal.SetLocalEulerAngles({angles.x, 180 + _medalRotationCurve.Evaluate(0) * 360, angles.z});
    _flair2D->SetActive(true);
    _flair3D->SetActive(true);
    medal.GetObject().SetActive(true);
    // An earlier tween still running would write the same scale and angles as the new one.
    if (_medalTween) _medalTween.Kill();
    // As the value goes from 0 to 1, the medal grows to its target scale while the curve turns it.
    // Curve values of 0, 0.5 and 1 give 180, 360 and 540 degrees, so a full turn ends facing as it
    // began. Unscaled time keeps this independent of the game's time scale, like the delay in
    // Close.
    _medalTween =
        Tweens::Value(_medalRoot, 0.0f, 1.0f, AnimationLength, [this, angles](float value) {
            _medalRoot->SetLocalScale(Vector3(value * MedalTargetScale));
            _medalRoot->SetLocalEulerAngles({angles.x, 180 + _medalRotationCurve.Evaluate(value) * 360, angles.z});
        }).SetUnscaled();
}

void GetResultSlice::UpdateSlice() {
    Slice::UpdateSlice();
    if (!_medalRoot) return;
    const Vector3 position = _medalRoot->LocalPosition();
    // Only the height is animated, around a fixed offset, which leaves x and z as placed.
    _medalRoot->SetLocalPosition(
        {position.x,
         MedalVerticalOffset + _medalUndulationCurve.Evaluate(_undulation) * MedalUndulateEvaluatorMultiplier,
         position.z});
    // The curve position advances by a fixed step per update and returns to 0 on reaching 1. With
    // a step of 0.25 it runs 0, 0.25, 0.5, 0.75 and 0 again, so the curve's two ends must match
    // for the movement to loop without a jump.
    _undulation += MedalUndulateEvaluationSpeed;
    if (_undulation >= 1) _undulation = 0;
}

void GetResultSlice::Close() {
    // Taps soon after the last step are ignored, so a quick second tap on the overlay does not
    // close a result that has hardly appeared.
    if (FrameTime::UnscaledTime() - _lastStepTime < DismissDelaySeconds) return;
    if (_medalTween) _medalTween.Kill();
    GiveRewards(true);
}

void GetResultSlice::GiveRewards(bool thenGoBack) {
    // The claim gave them; the view shows them once.
    const DerivedRewardResponse rewards = std::exchange(_pendingRewards, {});
    if (!rewards.HasEntries()) {
        // With nothing to show, the way back is queued at once; otherwise it waits for the reward
        // view's callback, so the rewards are not cut short.
        if (thenGoBack) NavigationManager::QueueGoBack();
        return;
    }
    if (thenGoBack) {
        rewards.ShowAsRewardView([] { NavigationManager::QueueGoBack(); });
    } else {
        rewards.ShowAsRewardView();
    }
}

void GetResultSlice::PrepareHide() {
    // Left by the back key or any other way than Close: the week's rewards are still shown.
    if (_medalTween) _medalTween.Kill();
    GiveRewards(false);
    Slice::PrepareHide();
}

void TopRunCountryButtonWidget::SetCountrySprite(const std::string& country) {
    _flag->Request(country);
}

void TopRunCountryButtonWidget::SetPending(bool pending) {
    _pendingImage->SetActive(pending);
}

void TopRunCountryButtonWidget::SetLastSelection(bool lastSelection) {
    _lastSelectionImage->SetActive(lastSelection);
}

void ChangeTopRunCountrySlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    const std::string current = AppManagers::TopRun().CurrentCountry();
    _currentCountryText->SetText(LocalizationHelper::GetCountryName(current));
    _flag->Request(current);
    // The provider has to be in place before new data is announced, as the list takes its count
    // and buttons from this slice.
    _list->SetProvider(Ref<IRecycleScrollingProvider>(this));
    _list->NotifyNewData(true);
}

int ChangeTopRunCountrySlice::GetNumberOfChildren(UIRecycleScrolling&) {
    const Shared<TopRunData>& data = AppManagers::TopRun().Data();
    return data ? static_cast<int>(data->Countries.size()) : 0;
}

Ref<Transform> ChangeTopRunCountrySlice::GetElementParent(UIRecycleScrolling&, int) {
    return _listRoot;
}

Ref<UIRecycleScrollingElement> ChangeTopRunCountrySlice::GetElementPrefab(UIRecycleScrolling&, int) {
    return _buttonTemplate;
}

void ChangeTopRunCountrySlice::BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot&) {
    auto* button = dynamic_cast<TopRunCountryButtonWidget*>(&element);
    const Shared<TopRunData>& data = AppManagers::TopRun().Data();
    if (button == nullptr || !data || index < 0 || index >= std::ssize(data->Countries)) return;
    const std::string& country = data->Countries[index];
    const Shared<TopRunModel> model = AppManagers::TopRun().Model();
    const std::string next = model ? model->NextCountry : std::string();
    const std::string current = AppManagers::TopRun().CurrentCountry();
    // A change is pending only if a next country is set and differs from the current one. With
    // current FR and next SE, FR is marked as the last selection, SE as pending, and none as
    // selected. With no next country, FR is simply selected.
    const bool pendingChange = !next.empty() && next != current;
    button->InitializeButton(LocalizationHelper::GetCountryName(country), country);
    button->SetCountrySprite(country);
    button->SetLastSelection(pendingChange && country == current);
    button->SetSelected(!pendingChange && country == current);
    button->SetPending(!next.empty() && country == next);
    // Buttons are reused for other countries, so the old handler is removed first; otherwise one
    // tap would call SelectCountry several times.
    button->OnClicked.RemoveAll(this);
    button->OnClicked.Add(this, &ChangeTopRunCountrySlice::SelectCountry);
}

void ChangeTopRunCountrySlice::SelectCountry(const std::string& country) {
    AppManagers::TopRun().SetWantedCountry(country);
    if (_warning) {
        // Switching it off and on activates the warning anew even when it is already showing from
        // an earlier choice.
        _warning->SetActive(false);
        _warning->SetActive(true);
    }
    // The countries themselves stay the same and only their marks change, so the elements are
    // refreshed without announcing new data.
    _list->RefreshElements();
}

namespace {

// A week's result in one of the top brackets is shown on the grander background.
const ModularBackgroundSchemaChoice kTopBracketBackground(
    [](const NavigationContext& context) -> std::optional<std::string> {
        const Shared<GetResultStateInfo> info = context.TryGet<GetResultStateInfo>();
        // Returning no value makes no choice, which covers views opened without a result as well
        // as the other brackets.
        if (!info || !info->Result) return std::nullopt;
        constexpr std::array<std::string_view, 4> epic = {"diamond", "champion", "champion2", "superchampion"};
        // The ids are compared exactly, so a further top bracket needs its own entry in the array,
        // whose size is spelled out.
        if (std::ranges::find(epic, info->Result->BracketId) == epic.end()) return std::nullopt;
        return std::string(ModularBackgroundColorSchema::EpicSchemaId);
    });

}  // namespace

}  // namespace Brantel::Vovezur
