/*
 * Fills the daily event panels with their texts and, where an event has one, its product model.
 * The base binds name, headline and description to the event id; one subclass adds two jackpot
 * amounts and a store button, the other renders a character or board into an image. There, SetData
 * picks the product, hangs its model under a models root, starts the load and asks for a redraw
 * once the model is in. The root comes from SetRenderElements or, failing that, from a rig the
 * panel builds itself. Cleanup cancels the loads and takes the models home before that rig goes.
 */
#include "meta/events/live/screens/daily_event_panel.h"

#include <vector>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "core/vovezur_exception.h"
#include "libs/core/crash_reports.h"
#include "libs/core/logging/log.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/events/live/screens/daily_event_name_widget.h"
#include "meta/inventory/boards/board_data.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/inventory/screens/item_panel_state_info.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/products/product_data.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "presentation/boards/board_controller.h"
#include "presentation/boards/hoverboard_loader.h"
#include "presentation/menu/menu_character.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/state_info.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tabs/tabbed_slice_state_info.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/effects/render_image.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(DailyEventPanel) {
    FIELD(_timeIndicator, OptionalReference());
    FIELD(_eventName);
    FIELD(_descriptionBoxTopText, OptionalReference());
    FIELD(_descriptionBoxBottomText, OptionalReference());
}

DESCRIBE(BonusTuesdayPanel) {
    FIELD(_mysteryJackpotText);
    FIELD(_superMysteryJackpotText);
    FIELD(_buttonCheck);
    METHOD(OpenStore);
}

DESCRIBE(BonusWednesdayPanel) {
    FIELD(_brantelButton);
    FIELD(_eventRender);
    FIELD(_eventCharacter);
    FIELD(_modelsRoot, OptionalReference());
    FIELD(_boardRoot);
    METHOD(NavigateToProductSpecificScreen);
}

namespace {

const Log& Logger() {
    static const Log log{LogChannels::Engine("LiveEventsManager", LogLevel::Error | LogLevel::Warning)};
    return log;
}

LiveEventsManager& Events() {
    return AppManagers::LiveEvents();
}

}  // namespace

// The panels.

void DailyEventPanel::OnCreated() {
    if (_timeIndicator) _timeIndicator->SetUseLocalTime(true);
}

void DailyEventPanel::SetData(std::string eventId) {
    _eventId = std::move(eventId);
    // The id has to be stored first, because the name widget and both text getters read it from
    // _eventId.
    SetEventName();
    // Every panel binds its description boxes: a panel with no subclass of its own would
    // otherwise show its headline and description boxes empty.
    SetDescriptionBoxTexts();
}

void DailyEventPanel::SetEventName() {
    _eventName->SetEventText(_eventId);
}

void DailyEventPanel::SetDescriptionBoxTexts() {
    // The getters hold the panel and build the string when called, so an overriding
    // GetDescriptionText and the panel's current fields decide what is shown.
    if (_descriptionBoxTopText) _descriptionBoxTopText->SetText([this] { return GetHeadlineText(); });
    if (_descriptionBoxBottomText) _descriptionBoxBottomText->SetText([this] { return GetDescriptionText(); });
}

std::string DailyEventPanel::GetHeadlineText() const {
    return AppManagers::Localization().GetString(LocalizationHelper::GetEventHeadlineKey(_eventId));
}

std::string DailyEventPanel::GetDescriptionText() const {
    return AppManagers::Localization().GetString(LocalizationHelper::GetEventDescriptionKey(_eventId));
}

void BonusTuesdayPanel::SetData(std::string eventId) {
    DailyEventPanel::SetData(std::move(eventId));
    ShowMegaJackpotDisplay();
    // SetData can run again on the same panel. Without this removal a second call would add the
    // handler twice, and one click would queue the store twice.
    _buttonCheck->OnClick.RemoveAll(this);
    _buttonCheck->OnClick.Add(this, &BonusTuesdayPanel::OpenStore);
}

void BonusTuesdayPanel::OnDestroyed() {
    if (_buttonCheck) _buttonCheck->OnClick.RemoveAll(this);
}

void BonusTuesdayPanel::ShowMegaJackpotDisplay() {
    // Both entries are fetched before either label is touched, so if one is missing the two
    // amounts stay as they were instead of being half updated.
    const Shared<LootTableEntryData> mega = Events().GetMegaJackpotRewardEntry(EventId());
    if (!mega) {
        Logger().Error("BonusTuesdayPanel : No loot table override found for mystery box.");
        return;
    }
    const Shared<LootTableEntryData> superMega = Events().GetSuperMegaJackpotRewardEntry(EventId());
    if (!superMega) {
        Logger().Error("BonusTuesdayPanel : No loot table override found for super mystery box.");
        return;
    }
    // Only the number is captured, so the getter doesn't keep the loot entry alive, and the amount
    // is formatted when the text is asked for.
    _mysteryJackpotText->SetText([max = mega->Max] { return AppManagers::Localization().FormatNumber(max); });
    _superMysteryJackpotText->SetText([max = superMega->Max] { return AppManagers::Localization().FormatNumber(max); });
}

void BonusTuesdayPanel::OpenStore() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiStoreView, MakeShared<TabbedSliceStateInfo>(1));
}

void BonusWednesdayPanel::OnCreated() {
    DailyEventPanel::OnCreated();
    // The character's parent is the node that moves under the models root, and the node above it
    // is its home. This must be read before the first move, since Cleanup returns both models
    // here.
    _stage = _eventCharacter->GetTransform().Parent()->Parent();
    _eventRender->SetEnabled(false);
    _brantelButton->OnClick.Add(this, &BonusWednesdayPanel::NavigateToProductSpecificScreen);
}

void BonusWednesdayPanel::SetRenderElements(Ref<Camera> camera, Ref<Transform> modelsRoot) {
    // A call with either part missing changes nothing. If no root was set earlier,
    // PlaceUnderModelsRoot then builds the panel's own rig.
    if (!camera || !modelsRoot) return;
    _eventRender->SetCamera(std::move(camera));
    // The target is taken from modelsRoot before the next line moves the reference away.
    _eventRender->SetTarget(&modelsRoot->GetObject());
    _modelsRoot = std::move(modelsRoot);
}

void BonusWednesdayPanel::MakeRenderRig() {
    // Far below the track, the menu's stage and the other render rigs, where no other camera looks. The camera draws
    // nothing itself, only the render image's command list into its texture.
    _ownRig = SceneObject::Create("ProductEventRenderRig");
    _ownRig->GetTransform().SetPosition({0, -7000, 0});
    const Ref<Camera> camera = _ownRig->AddComponent<Camera>();
    constexpr float kFieldOfView = 30;
    camera->SetFieldOfView(kFieldOfView);
    camera->SetNearClip(0.1f);
    camera->SetFarClip(30);
    camera->SetClearing(ClearMode::Nothing);
    camera->SetCullingMask(LayerMask{});
    camera->SetSeesAtmosphere(false);
    camera->SetDepth(-100);
    // The turntable keeps the interface's units: a hundredth of a unit each, at the distance where the render image's
    // height in them fills the view, with the stage where it stands in the image.
    const Vector2 image = _eventRender->GetRectTransform().Size();
    // The stage's offset from the image, in interface units; without a stage the models sit at the
    // image's centre. An offset of (50, -100) becomes (0.5, -1) in the rig after scaling.
    const Vector3 stage = _stage ? _stage->LocalPosition() - _eventRender->GetTransform().LocalPosition() : Vector3(0);
    constexpr float kScale = 0.01f;
    // Half the image's scaled height divided by the tangent of half the view angle. An image 600
    // units high gives 3 / tan(15°), about 11.2, which lies between the clip planes at 0.1 and 30;
    // a height of about 1600 would reach the far plane.
    const float distance = image.y * kScale * 0.5f / std::tan(glm::radians(kFieldOfView * 0.5f));
    const Ref<SceneObject> root = SceneObject::Create("ProductEventModels", _ownRig);
    root->GetTransform().SetLocalPosition({stage.x * kScale, stage.y * kScale, distance});
    root->GetTransform().SetLocalScale(Vector3(kScale));
    // Going through the same setter leaves the panel in the same state as a camera and root handed
    // in from outside; only a set _ownRig tells the two apart.
    SetRenderElements(camera, &root->GetTransform());
}

void BonusWednesdayPanel::PlaceUnderModelsRoot(const Ref<Transform>& model) {
    // Neither the tab nor the popup has a camera of its own to hand over. Waiting for one, the render image would
    // stay an empty frame under the product's name, and the details button would lead to a product never shown.
    if (!_modelsRoot) MakeRenderRig();
    model->SetParent(_modelsRoot, Keep::LocalPose);
    // Set on each placement, because Cleanup clears the target while a root handed in from outside
    // stays in _modelsRoot.
    _eventRender->SetTarget(&_modelsRoot->GetObject());
    _eventRender->SetEnabled(true);
}

void BonusWednesdayPanel::RenderModels() {
    // A model's renderers are all in place only once the frame that made it ends.
    _delayedRender.Stop();
    // The panel is passed as a parameter because a coroutine copies its parameters into its own
    // frame. A capture would live in the lambda object, which is gone once this statement ends,
    // before the routine resumes.
    _delayedRender = StartRoutine([](BonusWednesdayPanel* panel) -> Routine {
        co_await Wait::EndOfFrame();
        panel->_eventRender->SetDirty();
        panel->_delayedRender = {};
    }(this));
}

void BonusWednesdayPanel::SetData(std::string eventId) {
    DailyEventPanel::SetData(std::move(eventId));
    // Cleanup leaves this flag set; unless it is cleared here, the load callbacks of a reused
    // panel would return without showing anything.
    _loadRequestCancelled = false;
    // The two calls below use _eventProductItem without a null check, so they may run only after a
    // product was found.
    if (!TryGetEventProduct()) return;
    ShowEventProduct();
    ShowProductDescriptionBox();
}

// Takes the main item of the event's first product and ignores further products. An empty list or
// a null item is thrown and caught right here, so that it reaches the crash reports with the event
// id and local time. The item is then null, which also turns the details button into a no-op.
bool BonusWednesdayPanel::TryGetEventProduct() {
    const std::string now = AppCore::Time().ClientLocalTime().ToString();
    try {
        const std::vector<Shared<ProductData>> products = Events().GetProductsForEvent(EventId());
        if (products.empty()) throw VovezurException("No products found for event " + EventId() + ". Time: " + now);
        const Shared<RewardItemData> item = products.front() ? products.front()->GetMainItem() : nullptr;
        if (!item) throw VovezurException("Null product found for event " + EventId() + ". Time: " + now);
        _eventProductItem = item;
        return true;
    } catch (const VovezurException&) {
        CrashReports::LogException(std::current_exception());
        _eventProductItem = nullptr;
        return false;
    }
}

void BonusWednesdayPanel::ShowEventProduct() {
    // Both models are hidden first, so the previous product isn't seen while the new one loads.
    // OnModelLoaded shows the character again; a board is replaced by a new instance in
    // OnBoardLoaded.
    _eventCharacter->SetVisible(false);
    if (_board) _board->GetObject().SetActive(false);
    if (_eventProductItem->Type == RewardType::Character) {
        PlaceUnderModelsRoot(_eventCharacter->GetTransform().Parent());
        const CharacterOutfitIdentifier outfit = CharacterOutfitIdentifier::FromID(_eventProductItem->ID);
        _eventCharacter->LoadAndShowCharacter(outfit.Character, outfit.Outfit, OutfitVisualMode::Menu,
                                              /*useOutfitAnimator=*/true, {this, &BonusWednesdayPanel::OnModelLoaded});
    } else if (_eventProductItem->Type == RewardType::Hoverboard) {
        ShowEventBoard();
    }
}

void BonusWednesdayPanel::ShowEventBoard() {
    PlaceUnderModelsRoot(_boardRoot);
    const BoardUpgradeIdentifier identifier = BoardUpgradeIdentifier::FromID(_eventProductItem->ID);
    const Shared<BoardDataCollection> boards = GameDataManager::Instance().Boards();
    const Shared<BoardData> board = boards ? boards->GetBoard(identifier.Board) : nullptr;
    // The previous loader is released before the lookup is checked, so a missing board doesn't
    // leave the old one's load running.
    if (_boardLoader) _boardLoader->Release();
    _boardLoader = nullptr;
    // A product whose board the game data has lost would have no record to load; the panel keeps its name and shows
    // no model, and the warning says which board is missing.
    if (!board) {
        Logger().Warning("The spotlight's board " + identifier.Board + " is not in the game data");
        return;
    }
    _boardLoader = MakeShared<HoverboardLoader>(board->ID, BoardPurpose::Menu, identifier.Upgrades(),
                                                Listener<>(this, &BonusWednesdayPanel::OnBoardLoaded));
    // The loader is stored before loading starts, because OnBoardLoaded gives up when _boardLoader
    // is null.
    _boardLoader->Load();
}

void BonusWednesdayPanel::OnBoardLoaded() {
    // A callback arriving after Cleanup finds the flag set and the loader gone, and must not put a
    // board into a panel that is no longer shown.
    if (_loadRequestCancelled || !_boardLoader) return;
    if (_board) _board->GetObject().Destroy();
    _board = _boardLoader->InstantiateAt(*_boardRoot);
    if (!_board) return;
    // The new instance takes its root's layer, children included, so that the whole board is on
    // the same layer as the node it hangs from.
    _board->GetObject().SetLayerRecursively(_boardRoot->GetObject().Layer());
    RenderModels();
}

// Empty while a board is still loading, since the old instance is inactive by then, and after
// Cleanup, which drops the loader. The id therefore isn't reported before its model is there.
std::string BonusWednesdayPanel::ShownBoardId() const {
    const bool shown = _board && _boardLoader && _board->GetObject().IsActiveInHierarchy();
    return shown ? _boardLoader->BoardId() : std::string();
}

// Clearing the pointer makes a second call harmless, as when OnDestroyed follows Cleanup.
void BonusWednesdayPanel::ReleaseBoard() {
    if (_boardLoader) _boardLoader->Release();
    _boardLoader = nullptr;
}

void BonusWednesdayPanel::OnModelLoaded() {
    if (_loadRequestCancelled) return;
    _eventCharacter->SetVisible(true);
    RenderModels();
}

void BonusWednesdayPanel::ShowProductDescriptionBox() {
    const LocalizationManager& localization = AppManagers::Localization();
    if (_eventProductItem->Type == RewardType::Character) {
        _productName =
            LocalizationHelper::GetCharacterName(CharacterOutfitIdentifier::FromID(_eventProductItem->ID).Character);
        _productCollectionName = localization.GetString(CharacterCrewTextKey);
    } else if (_eventProductItem->Type == RewardType::Hoverboard) {
        _productName = LocalizationHelper::GetBoardName(BoardUpgradeIdentifier::FromID(_eventProductItem->ID).Board);
        _productCollectionName = localization.GetString(BoardCollectionTextKey);
    }
    // The base SetData bound these texts before the product's names were known, so they are bound
    // again now that both name fields are filled.
    SetDescriptionBoxTexts();
}

std::string BonusWednesdayPanel::GetHeadlineText() const {
    return AppManagers::Localization().FormatString(LocalizationHelper::GetEventHeadlineKey(EventId()), _productName);
}

std::string BonusWednesdayPanel::GetDescriptionText() const {
    // The argument order matters to the localized text: the product's name comes first, then its
    // crew or collection.
    return AppManagers::Localization().FormatString(LocalizationHelper::GetEventDescriptionKey(EventId()), _productName,
                                                    _productCollectionName);
}

void BonusWednesdayPanel::Cleanup() {
    DailyEventPanel::Cleanup();
    // Set before anything is released, so that a load finishing late is ignored by both callbacks.
    _loadRequestCancelled = true;
    _eventCharacter->CleanLoadRequest();
    ReleaseBoard();
    // The models come back to the panel's hidden stage, so that nothing of them stays in a shared render scene.
    _delayedRender.Stop();
    _delayedRender = {};
    if (_stage) {
        // The character's parent moves, not the character itself, mirroring ShowEventProduct. Both
        // models must leave the rig before it is destroyed below, or they would go with it as its
        // children.
        _eventCharacter->GetTransform().Parent()->SetParent(_stage, Keep::LocalPose);
        _boardRoot->SetParent(_stage, Keep::LocalPose);
    }
    _eventRender->SetTarget(nullptr);
    _eventRender->SetEnabled(false);
    if (_ownRig) {
        _ownRig->Destroy();
        _ownRig = nullptr;
        // Cleared only along with the panel's own rig, so the next product builds a fresh one; a
        // root handed in from outside is kept for reuse.
        _modelsRoot = nullptr;
    }
}

void BonusWednesdayPanel::OnDestroyed() {
    ReleaseBoard();
    // The rig was created without a parent, so destroying the panel doesn't take it along.
    if (_ownRig) _ownRig->Destroy();
}

void BonusWednesdayPanel::NavigateToProductSpecificScreen() {
    if (!_eventProductItem) return;
    NavigationManager& navigation = NavigationManager::Instance();
    if (_eventProductItem->Type == RewardType::Character) {
        // The current screen is left first, then the popup for the product is queued, so the popup
        // takes its place instead of stacking on it.
        navigation.GoBack();
        navigation.QueueNavigation(ViewConfigIds::UiCharactersPopupView,
                                   ItemPanelStateInfo::ForCharacter(_eventProductItem->ID));
    } else if (_eventProductItem->Type == RewardType::Hoverboard) {
        navigation.GoBack();
        navigation.QueueNavigation(ViewConfigIds::UiBoardsPopupView,
                                   ItemPanelStateInfo::ForBoard(_eventProductItem->ID));
    }
}

}  // namespace Brantel::Vovezur
