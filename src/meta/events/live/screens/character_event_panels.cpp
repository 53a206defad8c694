/*
 * Runs two daily-event panels: one shows a row of hunt couriers and lets the player skip ahead
 * with keys or an ad, the other shows the character whose score is multiplied. The weekend row is
 * built from `CharacterHuntModel`, and each courier borrows one stage and one menu character from
 * free lists. A skip advances the hunt, moves each courier one place down and hands back what the
 * past ones borrowed. Models load in the background in both panels, so callbacks check a cancel
 * flag that `Cleanup` sets.
 */
#include "meta/events/live/screens/character_event_panels.h"

#include <algorithm>

#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_button_widget.h"
#include "app/app_managers.h"
#include "core/systems/scene_systems.h"
#include "libs/core/logging/log.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/hunts/character_hunt_model.h"
#include "meta/events/hunts/screens/word_hunt_state_widget.h"
#include "meta/events/hunts/word_hunt_model.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/inventory/characters/available_character.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/screens/item_action_buttons.h"
#include "meta/inventory/screens/item_panel_state_info.h"
#include "meta/progress/score_multiplier_data.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/widgets/multiplier_widgets.h"
#include "meta/widgets/price_display.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_graphics.h"
#include "presentation/menu/menu_character.h"
#include "privacy/localization/localization_helper.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/state_info.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(WordWeekendPanel) {
    FIELD(_characterHuntDisplayRoot);
    FIELD(_characterHuntWordDisplay);
    FIELD(_skipGroup);
    FIELD(_skipWithKeysGroup);
    FIELD(_skipWithKeysButton);
    FIELD(_skipPriceDisplay);
    FIELD(_skipWithAdsGroup);
    FIELD(_adsButton);
    FIELD(_characterRenderImages);
    FIELD(_completedPreviousCheckmark, OptionalReference());
    FIELD(_menuCharacters);
    FIELD(_characterActionButton);
    METHOD(SkipCharacterHuntKeys);
}

DESCRIBE(CharacterThursdayPanel) {
    FIELD(_brantelButton);
    FIELD(_scoreMultiplierWidget, OptionalReference());
    FIELD(_eventRenderImage);
    FIELD(_eventCharacter);
}

namespace {

using HuntPosition = WordWeekendPanel::HuntCharacterPosition;

constexpr std::string_view kPositionParameter = "Position";

// Uses the channel name of the events manager, so errors from these panels appear among that
// manager's messages.
const Log& Logger() {
    static const Log log{LogChannels::Engine("LiveEventsManager", LogLevel::Error | LogLevel::Warning)};
    return log;
}

// The strings must match the trigger names in the stages' animators. A value outside the five
// places gives an empty name.
std::string_view TriggerName(HuntPosition position) {
    switch (position) {
        case HuntPosition::Past:
            return "Past";
        case HuntPosition::Previous:
            return "Previous";
        case HuntPosition::Active:
            return "Active";
        case HuntPosition::Next:
            return "Next";
        case HuntPosition::Future:
            return "Future";
    }
    return {};
}

Shared<CharacterHuntModel> HuntModel() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile ? profile->CharacterHunt : nullptr;
}

/// Where a stage holds its courier: its turntable, or the stage itself.
Ref<Transform> CharacterAnchor(const Animator& stage) {
    const Ref<SceneObject> turntable = stage.GetObject().Find("stage/turntable");
    return turntable ? Ref<Transform>(&turntable->GetTransform()) : Ref<Transform>(&stage.GetTransform());
}

}  // namespace

// One courier of the row.

WordWeekendPanel::HuntCharacterInfo::HuntCharacterInfo(std::string characterId, Ref<MenuCharacter> character,
                                                       Ref<Animator> renderImage, CharacterOutfitIdentifier asset)
    : CharacterId(std::move(characterId)),
      Character(std::move(character)),
      RenderImage(std::move(renderImage)),
      AssetId(std::move(asset)) {}

// May run before the model has loaded: the place is stored and the stage moves at once, and
// `OnLoaded` reads the stored place later.
void WordWeekendPanel::HuntCharacterInfo::SetPosition(HuntPosition position) {
    _position = position;
    if (RenderImage) RenderImage->SetInteger(kPositionParameter, static_cast<int>(position));
    SetAnimationState();
}

void WordWeekendPanel::HuntCharacterInfo::SetAnimationState() {
    // Leaves the courier alone if its place is outside the row or it has no character. The check
    // relies on `Past` and `Future` being the lowest and highest places.
    if (_position < HuntPosition::Past || _position > HuntPosition::Future || !Character) return;
    const Ref<CharacterGraphics> graphics = Character->CharacterGraphics();
    const Ref<Animator> animator = graphics ? graphics->Animator() : nullptr;
    // Only the courier at `Active` keeps its animator running. This has to be repeated after each
    // move and after loading, since the graphics may not exist before.
    if (animator) animator->SetEnabled(_position == HuntPosition::Active);
}

void WordWeekendPanel::HuntCharacterInfo::Load() {
    // Cleared at each start, because a cancel leaves it set and would make the callbacks ignore
    // the new load.
    _loadingCancelled = false;
    Character->LoadAndShowCharacter(AssetId.Character, AssetId.Outfit, OutfitVisualMode::Menu,
                                    /*useOutfitAnimator=*/true, {this, &HuntCharacterInfo::OnLoaded},
                                    Listener<>(this, [this] {
                                        // Moving the courier to `Past` makes the next
                                        // `PrepareFutureCharacter` drop it and return its stage
                                        // and character to the free lists. A cancelled load must
                                        // not do this.
                                        if (!_loadingCancelled) SetPosition(HuntPosition::Past);
                                    }));
}

void WordWeekendPanel::HuntCharacterInfo::OnLoaded() {
    if (_loadingCancelled) return;
    if (RenderImage) {
        Character->GetTransform().SetParent(CharacterAnchor(*RenderImage), Keep::LocalPose);
        // Uses the place held now, not the one at the start of the load: a courier that began at
        // `Next` and was moved by a skip meanwhile triggers `Active`.
        RenderImage->SetTrigger(TriggerName(_position));
    }
    SetAnimationState();
}

void WordWeekendPanel::HuntCharacterInfo::CancelLoading() {
    // The flag is set before the request is cleared, so a callback that still arrives does
    // nothing.
    _loadingCancelled = true;
    if (Character) Character->CleanLoadRequest();
}

// The weekend panel.

void WordWeekendPanel::SetData(std::string eventId) {
    DailyEventPanel::SetData(std::move(eventId));
    ShowCharacterHuntDisplay();
}

// Has to run before `SetData` for the models to be put under this root, because building the row
// reads `_modelsRoot`.
void WordWeekendPanel::SetRenderElements(Ref<Camera> camera, Ref<Transform> modelsRoot) {
    DailyEventPanel::SetRenderElements(camera, modelsRoot);
    _modelsRoot = std::move(modelsRoot);
}

// Stops the loads but keeps the couriers in `_infos`; the next `ShowCharacterHuntDisplay` clears
// them and builds the row again.
void WordWeekendPanel::Cleanup() {
    DailyEventPanel::Cleanup();
    DismissAdsButton();
    for (const Shared<HuntCharacterInfo>& info : _infos) {
        info->CancelLoading();
    }
}

void WordWeekendPanel::OnDestroyed() {
    DismissAdsButton();
    if (_skipWithKeysButton) _skipWithKeysButton->OnClick.RemoveAll(this);
}

// Searches the row for a place and gives null if no courier stands there. The skip group and the
// action button depend on that null.
Shared<WordWeekendPanel::HuntCharacterInfo> WordWeekendPanel::InfoAt(HuntPosition position) const {
    const auto found = std::ranges::find_if(
        _infos, [position](const Shared<HuntCharacterInfo>& info) { return info->Position() == position; });
    return found == _infos.end() ? nullptr : *found;
}

void WordWeekendPanel::ShowCharacterHuntDisplay() {
    _characterHuntDisplayRoot->SetActive(true);
    CharacterHuntManager& hunt = AppManagers::CharacterHunt();
    // Brings the hunt up to date before its model and character set are read below.
    hunt.Refresh();
    const Shared<CharacterHuntModel> model = HuntModel();
    const std::vector<std::string>& set = hunt.GetCharacterSet();
    if (!model || set.empty()) return;

    // A row built again keeps the same couriers and stages: a load still running for the old row would otherwise
    // finish into a courier now given to another place and show the wrong character there.
    for (const Shared<HuntCharacterInfo>& info : _infos) {
        info->CancelLoading();
    }
    _freeRenderImages.clear();
    _freeMenuCharacters.clear();
    _infos.clear();
    if (_modelsRoot && !_menuCharacters.empty() && _menuCharacters.front()) {
        _menuCharacters.front()->GetTransform().Parent()->SetParent(_modelsRoot, Keep::LocalPose);
    }
    for (const Ref<Animator>& image : _characterRenderImages) {
        if (image) _freeRenderImages.push_back(image);
    }
    for (const Ref<MenuCharacter>& character : _menuCharacters) {
        if (!character) continue;
        _freeMenuCharacters.push_back(character);
        character->GetObject().SetActive(true);
    }

    const int word = model->CurrentWordIndex;
    const int size = static_cast<int>(set.size());
    // In a set of five with `word` at 2, entries 1, 3 and 2 go to `Previous`, `Next` and `Active`,
    // and `PrepareFutureCharacter` adds entry 4. With `word` at 5, past the end, only entry 4 is
    // shown, as `Previous`; with -1, only entry 0, as `Next`.
    if (word > 0 && word - 1 < size) PrepareHuntCharacter(set[word - 1], HuntPosition::Previous);
    if (word < size - 1) PrepareHuntCharacter(set[word + 1], HuntPosition::Next);
    if (word >= 0 && word < size) PrepareHuntCharacter(set[word], HuntPosition::Active);
    PrepareFutureCharacter();
    InitializeAdsButton();
    // Comes last, because the skip group and the action button are set by which places of the row
    // are filled.
    RefreshCharacterHuntElements();
}

void WordWeekendPanel::PrepareHuntCharacter(const std::string& characterId, HuntPosition position) {
    // Each courier needs both a stage and a character. When either list has run out, the courier
    // is left out of the row without an error.
    if (_freeMenuCharacters.empty() || _freeRenderImages.empty()) return;
    const CharacterOutfitIdentifier asset = AppManagers::Characters().GetHuntCharacterBundle(characterId);
    const Ref<MenuCharacter> character = _freeMenuCharacters.front();
    _freeMenuCharacters.pop_front();
    const Ref<Animator> image = _freeRenderImages.front();
    _freeRenderImages.pop_front();
    auto info = MakeShared<HuntCharacterInfo>(characterId, character, image, asset);
    // The place is set and the courier added to the row before loading starts, so the callbacks
    // find both in order however soon they come.
    info->SetPosition(position);
    _infos.push_back(info);
    info->Load();
}

// Refreshes the word display, frees the couriers that have moved to `Past`, and then loads the one
// two words ahead. Freeing must come first, since the new courier may need a stage and character
// just given back.
void WordWeekendPanel::PrepareFutureCharacter() {
    CharacterHuntManager& hunt = AppManagers::CharacterHunt();
    const Shared<CharacterHuntModel> model = HuntModel();
    if (!model) return;
    _characterHuntWordDisplay->SetData(model->ToWordHuntModel(), &hunt.CharacterHuntInstance);
    // Runs backwards so that erasing skips nobody: with the middle of three at `Past`, `erase`
    // returns the position of the last, and the next decrement lands on the first.
    for (auto it = _infos.end(); it != _infos.begin();) {
        --it;
        if ((*it)->Position() != HuntPosition::Past) continue;
        (*it)->CancelLoading();
        if ((*it)->Character) _freeMenuCharacters.push_back((*it)->Character);
        if ((*it)->RenderImage) _freeRenderImages.push_back((*it)->RenderImage);
        it = _infos.erase(it);
    }
    const std::vector<std::string>& set = hunt.GetCharacterSet();
    const int word = model->CurrentWordIndex;
    // After a skip the index has already moved on. In a set of five, reaching word 2 loads entry
    // 4; at word 3 nothing lies two ahead, so no courier is added.
    if (word >= 0 && word < static_cast<int>(set.size()) - 2) PrepareHuntCharacter(set[word + 2], HuntPosition::Future);
}

void WordWeekendPanel::RefreshCharacterHuntElements() {
    const Shared<CharacterHuntModel> model = HuntModel();
    if (_completedPreviousCheckmark)
        _completedPreviousCheckmark->SetActive(model && model->HasCompletedPreviousCharacter);
    PrepareCharacterHuntSkip();
    UpdateHuntButton();
}

void WordWeekendPanel::PrepareCharacterHuntSkip() {
    // Without a courier at `Next` there is nothing to skip to, as at the last word of the set, so
    // the whole group is hidden.
    if (!InfoAt(HuntPosition::Next)) {
        _skipGroup->SetActive(false);
        return;
    }
    _skipGroup->SetActive(true);
    _skipPriceDisplay->SetPrice(AppManagers::CharacterHunt().GetCharacterHuntSkipCost(), false);
    UpdateSkipButtons();
}

void WordWeekendPanel::UpdateHuntButton() {
    // Hidden first, so that each early return below leaves no button for a courier who is missing
    // or unknown.
    _characterActionButton->GetObject().SetActive(false);
    const Shared<HuntCharacterInfo> active = InfoAt(HuntPosition::Active);
    if (!active) return;
    const Shared<AvailableCharacter> character = AppManagers::Characters().GetCharacter(active->CharacterId);
    if (!character) return;
    _characterActionButton->GetObject().SetActive(true);
    _characterActionButton->Initialize(character);
    _characterActionButton->SetSelectedSkin(character->GetLastSelectedOutfitOrDefault());
}

void WordWeekendPanel::InitializeAdsButton() {
    const Shared<AdPlacementData> placement = AppManagers::AdPlacements().GetAdPlacementByPlacementId(SkipAdPlacement);
    // The flag keeps the handlers from being added twice, which would skip two couriers for one
    // ad. If the placement is missing it stays false, so a later call can try again.
    if (!placement || _adsSubscribed) return;
    _adsButton->Initialize(placement, Ads::RequestType::Single);
    _adsButton->OnWatchedAdSuccess.Add(this, &WordWeekendPanel::OnAdWatched);
    _adsButton->OnWatchedAdFailure.Add(this, &WordWeekendPanel::OnAdFailed);
    _adsButton->OnAdRequestFailure.Add(this, &WordWeekendPanel::OnAdRequestFailed);
    _adsSubscribed = true;
}

void WordWeekendPanel::DismissAdsButton() {
    // Clears the flag while reading it: a second call does nothing, and `InitializeAdsButton` can
    // subscribe again.
    if (!std::exchange(_adsSubscribed, false) || !_adsButton) return;
    _adsButton->OnWatchedAdSuccess.RemoveAll(this);
    _adsButton->OnWatchedAdFailure.RemoveAll(this);
    _adsButton->OnAdRequestFailure.RemoveAll(this);
}

void WordWeekendPanel::UpdateSkipButtons() {
    AdPlacementsManager& placements = AppManagers::AdPlacements();
    const bool hasPlacement = placements.GetAdPlacementByPlacementId(SkipAdPlacement) != nullptr;
    if (!hasPlacement) {
        _skipWithAdsGroup->SetActive(false);
        _skipWithKeysGroup->SetActive(true);
    }
    // A placement without data counts as capped.
    const bool capped = !hasPlacement || placements.IsAdPlacementCapped(SkipAdPlacement);
    const Shared<HuntCharacterInfo> active = InfoAt(HuntPosition::Active);
    // The ad is offered only while its placement is below its cap, the active courier is already
    // available to the player and no ad request has failed. In all other cases the player pays
    // with keys.
    const bool showAdvert =
        !capped && active && AppManagers::Characters().IsAvailable(active->CharacterId) && _isAdAvailable;
    _skipWithAdsGroup->SetActive(showAdvert);
    _skipWithKeysGroup->SetActive(!showAdvert);
    if (!showAdvert) {
        // This method runs after each refresh and ad result, so the old handler is removed before
        // it is added. Otherwise one click would run the paid skip several times.
        _skipWithKeysButton->OnClick.RemoveAll(this);
        _skipWithKeysButton->OnClick.Add(this, &WordWeekendPanel::SkipCharacterHuntKeys);
    }
}

void WordWeekendPanel::SkipCharacterHuntKeys() {
    const Currency cost = AppManagers::CharacterHunt().GetCharacterHuntSkipCost();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!profile || !profile->Wallet) return;
    WalletModel& wallet = *profile->Wallet;
    // Checked before any payment: `SkipCharacterHunt` returns without moving the row when the hunt
    // is over, and the keys would be gone by then.
    if (!HasCourierToSkip()) return;
    if (wallet.CanAfford(cost)) {
        wallet.RemoveCurrency(cost, RewardOrigin::WordWeekend);
        SkipCharacterHunt();
        return;
    }
    const Ref<NotEnoughCurrencySystem> notEnough = GetSystem<NotEnoughCurrencySystem>();
    if (!notEnough) return;
    // Asks only for the shortfall: with a cost of 5 and 3 in the wallet, the player is asked for
    // 2. The callback checks the panel before using it, since it runs later.
    notEnough->Show(
        cost.CurrencyType, cost.Value - wallet.GetCurrency(cost.CurrencyType),
        [panel = Ref<WordWeekendPanel>(this)](bool success) {
            if (const Ref<NotEnoughCurrencySystem> system = GetSystem<NotEnoughCurrencySystem>()) {
                system->Dismiss(true, false);
            }
            // Starts over instead of skipping directly, so the hunt and the balance are checked
            // again and the cost is taken in the one place above.
            if (success && panel) panel->SkipCharacterHuntKeys();
        },
        true);
}

void WordWeekendPanel::OnAdWatched() {
    // The handlers must be dropped before `InitializeAdsButton`, which returns early while they
    // are still registered and would not prepare the button for another ad.
    DismissAdsButton();
    SkipCharacterHunt();
    InitializeAdsButton();
    UpdateSkipButtons();
}

// Prepares the button again for another attempt; the hunt does not move.
void WordWeekendPanel::OnAdFailed() {
    DismissAdsButton();
    InitializeAdsButton();
    UpdateSkipButtons();
}

void WordWeekendPanel::OnAdRequestFailed() {
    // Makes `UpdateSkipButtons` hide the ad and offer the keys instead.
    _isAdAvailable = false;
    UpdateSkipButtons();
}

bool WordWeekendPanel::HasCourierToSkip() {
    // The hunt may end while the skip's ad or purchase runs, as when the game is put away until Monday; a skip then
    // would take the keys, or spend the ad, and move a hunt that is over.
    return !AppManagers::CharacterHunt().CharacterHuntInstance.CurrentWord.empty();
}

void WordWeekendPanel::SkipCharacterHunt() {
    // Checked again here because the ad path arrives without the test that the key path makes
    // before paying.
    if (!HasCourierToSkip()) return;
    _skipGroup->SetActive(false);
    // The hunt must advance before the row is refilled, as `PrepareFutureCharacter` reads the new
    // word index to choose the courier two ahead.
    AppManagers::CharacterHunt().CharacterHuntCharacterSkipped();
    for (const Shared<HuntCharacterInfo>& info : _infos) {
        // Each courier goes one place down: `Next` becomes `Active`, `Active` becomes `Previous`,
        // `Previous` becomes `Past`, and `Past` stays. The places must therefore be numbered in
        // row order, one apart.
        info->SetPosition(static_cast<HuntPosition>(
            std::max(static_cast<int>(info->Position()) - 1, static_cast<int>(HuntPosition::Past))));
    }
    PrepareFutureCharacter();
    RefreshCharacterHuntElements();
}

// The Thursday panel.

void CharacterThursdayPanel::OnCreated() {
    DailyEventPanel::OnCreated();
    _brantelButton->OnClick.Add(this, &CharacterThursdayPanel::NavigateToMultiplierCharacterScreen);
}

void CharacterThursdayPanel::SetData(std::string eventId) {
    DailyEventPanel::SetData(std::move(eventId));
    _loadRequestCancelled = false;
    // Fills the fields that the description and the character display read, so it must run before
    // both.
    TryGetEventMultiplier();
    SetDescriptionBoxTexts();
    ShowMultiplierCharacter();
}

void CharacterThursdayPanel::SetRenderElements(Ref<Camera> camera, Ref<Transform> modelsRoot) {
    DailyEventPanel::SetRenderElements(camera, modelsRoot);
    // Stays hidden until `OnCharacterLoaded`, so no empty picture is shown meanwhile. A null root
    // below leaves the earlier one in use.
    _eventRenderImage->SetActive(false);
    if (modelsRoot) _modelsRoot = std::move(modelsRoot);
}

// Copies the id and value, so the text, the model and the button keep working on them without
// holding a pointer into the game data. Without a multiplier the copies are reset, so nothing
// remains of an earlier event.
void CharacterThursdayPanel::TryGetEventMultiplier() {
    const TemporaryMultiplierData* multiplier = AppManagers::LiveEvents().GetEventCharacterMultiplierData(EventId());
    _hasMultiplier = multiplier != nullptr;
    _multiplierCharacterId = multiplier ? multiplier->Id : std::string();
    _multiplierValue = multiplier ? multiplier->Value : 0;
    if (!multiplier) Logger().Error("Thursday event: No multiplier found for event " + EventId() + "!");
}

const TemporaryMultiplierData* CharacterThursdayPanel::EventMultiplier() const {
    // Looks the multiplier up again instead of using the copies, so it can be null if the event
    // has left the table since `SetData`.
    return _hasMultiplier ? AppManagers::LiveEvents().GetEventCharacterMultiplierData(EventId()) : nullptr;
}

std::string CharacterThursdayPanel::GetDescriptionText() const {
    const std::string text = DailyEventPanel::GetDescriptionText();
    if (!_hasMultiplier) return text;
    // The base text is a pattern that receives the multiplier's value first and the character's
    // name second; without a multiplier it is returned unfilled.
    return Format(text, _multiplierValue, LocalizationHelper::GetCharacterName(_multiplierCharacterId));
}

void CharacterThursdayPanel::ShowMultiplierCharacter() {
    if (!_hasMultiplier) {
        if (_scoreMultiplierWidget) _scoreMultiplierWidget->Hide();
        return;
    }
    _eventCharacter->SetVisible(false);
    if (_modelsRoot) _eventCharacter->GetTransform().Parent()->SetParent(_modelsRoot, Keep::LocalPose);
    _eventCharacter->LoadAndShowCharacter(_multiplierCharacterId, std::string(), OutfitVisualMode::Menu,
                                          /*useOutfitAnimator=*/true,
                                          {this, &CharacterThursdayPanel::OnCharacterLoaded});
    if (_scoreMultiplierWidget) {
        // Shows the character's total multiplier, while the description names the value of this
        // event alone, so the two numbers can differ.
        _scoreMultiplierWidget->SetMultiplier(
            AppManagers::ScoreMultiplier().GetCharacterTotalMultiplierValue(_multiplierCharacterId));
    }
}

void CharacterThursdayPanel::OnCharacterLoaded() {
    // A load that finishes after `Cleanup` must not bring the picture and the character back into
    // view.
    if (_loadRequestCancelled) return;
    _eventRenderImage->SetActive(true);
    _eventCharacter->SetVisible(true);
}

void CharacterThursdayPanel::Cleanup() {
    DailyEventPanel::Cleanup();
    _loadRequestCancelled = true;
    _eventCharacter->CleanLoadRequest();
}

void CharacterThursdayPanel::NavigateToCharacterView(const std::string& characterId) {
    const Shared<StateInfo> item = ItemPanelStateInfo::ForCharacter(characterId);
    const Shared<StateInfo> removeCurrent = RemoveCurrentFromStackStateInfo::Instance();
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiCharactersPopupView, {item, removeCurrent});
}

void CharacterThursdayPanel::NavigateToMultiplierCharacterScreen() {
    // Without a multiplier there is no character to open, so a click does nothing.
    if (_hasMultiplier) NavigateToCharacterView(_multiplierCharacterId);
}

}  // namespace Brantel::Vovezur
