/*
 * Shows characters and boards in menu widgets, either through a render image or, where that
 * reference is null, as models drawn in place, and sets up flat board thumbnails. A show moves the
 * widget's model root under the shared one, keeps the model if the request is unchanged, and
 * otherwise starts a load that ends in HandleLoaded, which targets the render image.
 * SetRenderElements goes before a show, because the show reads the root stored there. Cleanup
 * brings the root back under the widget and resets the remembered item.
 */
#include "presentation/menu/render_images.h"

#include <fmt/core.h>

#include "core/assets/image_loaders.h"
#include "core/gamedata/game_data_manager.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/events/season_hunt/screens/multiplier_upgrade_screens.h"
#include "meta/inventory/boards/board_data.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "presentation/boards/board_controller.h"
#include "presentation/boards/hoverboard_loader.h"
#include "presentation/character/character_graphics.h"
#include "presentation/menu/menu_character.h"
#include "privacy/localization/localization_helper.h"
#include "ui/translate.h"
#include "ui/widgets/effects/render_image.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterRenderImage) {
    FIELD(_renderImage, OptionalReference());
    FIELD(_characterModelRoot, OptionalReference());
    FIELD(_characterModel);
    FIELD(_customAnimator);
    FIELD(_thinkingOverlay, OptionalReference());
    FIELD(_renderOneFrame);
    FIELD(_placement);
    FIELD(_loadAutomatically);
    FIELD(_modelRoot, OptionalReference());
}

DESCRIBE(HoverboardRenderImage) {
    FIELD(_renderImage, OptionalReference());
    FIELD(_boardModelRoot);
    FIELD(_boardModelParent, OptionalReference());
    FIELD(_thinkingOverlay, OptionalReference());
    FIELD(_boardPurpose);
    FIELD(_placement);
    FIELD(_renderOneFrame);
    FIELD(_modelRoot, OptionalReference());
}

DESCRIBE(HoverboardThumbnailRenderer) {
    FIELD(_loader);
    FIELD(_rawImage);
}

namespace {

// Takes a null reference because the thinking overlay is optional.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Keeps the local pose, so the child stands relative to its new parent as it stood to the old one.
// If either is null the child stays put, which lets a widget work without a shared root.
void MoveUnder(const Ref<Transform>& child, const Ref<Transform>& parent) {
    if (child && parent) child->SetParent(parent, Keep::LocalPose);
}

}  // namespace

// --- Characters ---

void CharacterRenderImage::OnCreated() {
    // A widget that loads automatically makes no ShowCharacter call that could pass a listener, so
    // it subscribes here and waits with the picture off and the overlay on.
    if (!_loadAutomatically) return;
    if (_renderImage) _renderImage->SetEnabled(false);
    SetActive(_thinkingOverlay, true);
    _characterModel->OnCharacterLoaded.Add(this, &CharacterRenderImage::HandleLoaded);
}

// Cuts the ways in which a character load could still reach this object: the subscription made in
// OnCreated and the pending load request.
void CharacterRenderImage::OnDestroyed() {
    if (!_characterModel) return;
    _characterModel->OnCharacterLoaded.RemoveAll(this);
    _characterModel->CleanLoadRequest();
}

void CharacterRenderImage::SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) {
    if (_renderImage) _renderImage->SetCamera(camera);
    _modelRoot = modelRoot;
}

void CharacterRenderImage::Target() {
    // Without a render image the model stays where it stands and the canvas draws it in place.
    if (!_renderImage) return;
    _renderImage->SetEnabled(true);
    _renderImage->SetRenderOneFrame(_renderOneFrame);
    _renderImage->SetTarget(&_characterModel->GetObject());
    _renderImage->SetDirty();
}

void CharacterRenderImage::ShowCharacter(const CharacterOutfitIdentifier& character, OutfitVisualMode mode,
                                         bool usePoseAnimator) {
    // Undoes the hiding that Cleanup does for a model drawn in place.
    if (!_renderImage && _characterModelRoot) _characterModelRoot->GetObject().SetActive(true);
    MoveUnder(_characterModelRoot, _modelRoot);
    // Only the identifier is compared; the mode and the pose animator flag take effect with a
    // load.
    if (character == _currentCharacter) return Target();
    _currentCharacter = character;
    // A custom animator wins over the pose animator, as HandleLoaded puts it on the model after
    // the load.
    _usePoseAnimator = usePoseAnimator && !_customAnimator;
    SetActive(_thinkingOverlay, true);
    if (_placement != MenuModelPlacement::None) _characterModel->SetScreenPlacement(_placement);
    _characterModel->EnableFallback = true;
    _characterModel->LoadAndShowCharacter(character.Character, character.Outfit, mode, _usePoseAnimator,
                                          Listener<>(this, &CharacterRenderImage::HandleLoaded));
}

void CharacterRenderImage::HandleLoaded() {
    SetActive(_thinkingOverlay, false);
    // The animator goes on first, so that the callbacks below receive the model with it already
    // set and the render image targets it last.
    if (_customAnimator) _characterModel->ShowCustomAnimator(_customAnimator);
    OnCharacterLoaded(_characterModel);
    Target();
}

void CharacterRenderImage::Cleanup() {
    // Dropped first, so that a load still under way does not switch the picture on again after the
    // cleanup.
    _characterModel->CleanLoadRequest();
    // Takes the model out of the shared scene, where other widgets may put theirs.
    MoveUnder(_characterModelRoot, &GetTransform());
    if (_renderImage) {
        _renderImage->SetEnabled(false);
        _renderImage->SetTarget(nullptr);
    } else if (_characterModelRoot) {
        // Drawn in place, the model would stand on in a widget that a list has filled with another kind of reward.
        _characterModelRoot->GetObject().SetActive(false);
    }
    // Without this reset, showing the same character again would take the early return in
    // ShowCharacter and skip the load.
    _currentCharacter = CharacterOutfitIdentifier::None();
}

// --- Boards ---

void HoverboardRenderImage::SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) {
    if (_renderImage) _renderImage->SetCamera(camera);
    _modelRoot = modelRoot;
}

// Passes on the identifier's own upgrades, so both overloads share one path and one comparison.
void HoverboardRenderImage::ShowBoard(const BoardUpgradeIdentifier& board) {
    ShowBoard(board, board.Upgrades());
}

// Serves a repeated show of the same board; a newly loaded one becomes the target in HandleLoaded.
void HoverboardRenderImage::Target() {
    // Without a render image the board stays where it stands and the canvas draws it in place.
    if (!_renderImage) return;
    _renderImage->SetEnabled(true);
    if (_boardController) _renderImage->SetTarget(&_boardController->GetObject());
}

void HoverboardRenderImage::ShowBoard(const BoardUpgradeIdentifier& board, std::vector<std::string> activeUpgrades) {
    if (!_renderImage) _boardModelRoot->GetObject().SetActive(true);
    MoveUnder(_boardModelRoot, _modelRoot);
    // The upgrades are compared in order, so {"a", "b"} after {"b", "a"} counts as a change and
    // loads again.
    if (board == _currentBoard && activeUpgrades == _currentUpgrades) return Target();
    // The old model goes before the new load starts, so Shown returns null in between.
    if (_boardController) _boardController->GetObject().Destroy();
    _boardController = nullptr;
    _currentBoard = board;
    // Copied here because the list itself is moved into the loader below.
    _currentUpgrades = activeUpgrades;
    const Shared<BoardDataCollection> boards = GameDataManager::Instance().Boards();
    const Shared<BoardData> data = boards ? boards->GetBoard(board.Board) : nullptr;
    if (!data) {
        // Nothing to load: the board container does the same for a board that the game data lacks.
        AppLegacyLoggers::Instance().Meta.Warning("[HoverboardRenderImage] Avoiding load of unknown board " +
                                                  board.Board);
        return;
    }
    // Until the board has loaded, the loading state shows and the picture stays as it was. A board that fails to load
    // leaves both so.
    _loading = true;
    SetActive(_thinkingOverlay, true);
    // An earlier load may still be under way; its loader is released before the member is
    // overwritten.
    if (_loader) _loader->Release();
    _loader = MakeShared<HoverboardLoader>(data->ID, _boardPurpose, std::move(activeUpgrades),
                                           Listener<>(this, &HoverboardRenderImage::HandleLoaded));
    // Started only once the loader is stored in the member, because HandleLoaded instantiates the
    // board from that member, even if the callback came at once.
    _loader->Load();
}

void HoverboardRenderImage::HandleLoaded() {
    _loading = false;
    SetActive(_thinkingOverlay, false);
    // The separate parent is optional, but the model root is not: it is the fallback here and
    // gives the layer below.
    Transform& parent = _boardModelParent ? *_boardModelParent : *_boardModelRoot;
    _boardController = _loader->InstantiateAt(parent);
    if (!_boardController) return;
    _boardController->ApplyModelOffsetForScreen(_placement);
    // The whole model takes the layer of the model root, so that whatever draws that root's layer
    // draws all of the board too.
    _boardController->GetObject().SetLayerRecursively(_boardModelRoot->GetObject().Layer());
    if (!_renderImage) return;
    _renderImage->SetEnabled(true);
    _renderImage->SetRenderOneFrame(_renderOneFrame);
    _renderImage->SetTarget(&_boardController->GetObject());
    _renderImage->SetDirty();
}

// The board object is not destroyed here. With the identifier reset, the next show of a board goes
// down the load path in ShowBoard, which destroys the old object first.
void HoverboardRenderImage::Cleanup() {
    _loading = false;
    MoveUnder(_boardModelRoot, &GetTransform());
    if (_renderImage) {
        _renderImage->SetEnabled(false);
        _renderImage->SetTarget(nullptr);
    } else {
        // Drawn in place, the board would stay on in a widget that a list has filled with another kind of reward.
        _boardModelRoot->GetObject().SetActive(false);
    }
    _currentBoard = BoardUpgradeIdentifier::None();
    _currentUpgrades.clear();
    if (_loader) _loader->Release();
}

// The loader holds a listener on this object, so it is released along with it.
void HoverboardRenderImage::OnDestroyed() {
    if (_loader) _loader->Release();
}

OffscreenRenderRig MakeBoardRenderRig(std::string_view name, float offsetX) {
    // Frames a board, about 4 by 10.5, in a square picture.
    constexpr float kFieldOfView = 30;
    // At this distance a 30 degree view is 2 * 23 * tan(15°), about 12.3 units across, which
    // leaves a margin around a board 10.5 long. Changing either value changes the framing.
    constexpr float kDistance = 23;
    // Far below the track and the menu's stage, so that no other camera sees the models.
    OffscreenRenderRig rig;
    rig.Object = SceneObject::Create(std::string(name));
    // The offset separates rigs along x; two rigs made with the same offset would stand in the
    // same place.
    rig.Object->GetTransform().SetPosition({offsetX, -5000, 0});
    rig.Camera = rig.Object->AddComponent<Camera>();
    rig.Camera->SetFieldOfView(kFieldOfView);
    rig.Camera->SetNearClip(0.1f);
    // The models stand 23 away, well between the near and far clip distances.
    rig.Camera->SetFarClip(60);
    rig.Camera->SetClearing(ClearMode::Nothing);
    rig.Camera->SetCullingMask(LayerMask{});
    rig.Camera->SetSeesAtmosphere(false);
    rig.Camera->SetDepth(-100);
    const Ref<SceneObject> root = SceneObject::Create(std::string(name) + "Models", rig.Object);
    root->GetTransform().SetLocalPosition({0, 0, kDistance});
    // Turned by 38 degrees, a 4 by 10.5 board takes up about 9.6 by 10.7 units, which still fits
    // the 12.3 in view.
    root->GetTransform().SetLocalEulerAngles({0, 0, -38});
    rig.ModelsRoot = &root->GetTransform();
    return rig;
}

// --- Thumbnails ---

void HoverboardThumbnailRenderer::Refresh() {
    if (!_data) return;
    // A renderer used again for another reward shows that one's board.
    _identifier = _data->GetBoardUpgradeId();
    // The plain board has a word of its own in the picture name, where an upgrade has its ID.
    const std::string upgrade = _identifier.IsDefault() ? std::string("default") : _identifier.Upgrade;
    const Shared<BoardDataCollection> boards = GameDataManager::Instance().Boards();
    const Shared<BoardData> board = boards ? boards->GetBoard(_identifier.Board) : nullptr;
    if (!board) {
        // A board the game data lacks has no variations to read its preset and name from; the picture stays as it was.
        AppLegacyLoggers::Instance().Meta.Warning("[HoverboardThumbnailRenderer] Unknown board " + _identifier.Board);
        return;
    }
    Shared<BoardVariationData> variation = board->DefaultVariation;
    if (!_identifier.IsDefault()) {
        // Cleared so that an upgrade without a match does not borrow the plain board's crop.
        variation = nullptr;
        for (const Shared<BoardUpgradeData>& entry : board->Upgrades) {
            // The search ignores case and runs to the end, so the last of several matching entries
            // counts.
            if (entry && Strings::EqualsIgnoreCase(entry->ID, _identifier.Upgrade)) variation = entry->Variation;
        }
    }
    if (variation) {
        const ThumbnailPreset& preset = variation->ThumbnailPreset;
        // A preset without a positive width and height gives no usable crop, so the rectangle in
        // use stays.
        if (preset.W > 0 && preset.H > 0) _rawImage->SetUvRect({preset.X, preset.Y, preset.W, preset.H});
    }
    // Board "surf" with upgrade "glow" asks for "surf_glow_preview_big", and the plain board for
    // "surf_default_preview_big". The identifier's own spelling goes into the name, not that of
    // the matched entry.
    _loader->Request(fmt::format("{}_{}{}", _identifier.Board, upgrade, "_preview_big"));
    SetCaptionShown(_showText);
    // Hands over a function rather than a finished string, so the text is made whenever the
    // caption calls it. It captures this object and must not be called after the renderer is gone.
    if (_showText) SetCaption([this] { return GetLocalizedTooltipText(); });
}

// Reads the reward data directly, so unlike the localized text it does not depend on an earlier
// Refresh.
std::string HoverboardThumbnailRenderer::GetTooltipKey() const {
    return _data ? LocalizationHelper::GetKeyFromIdentifier(_data->GetBoardUpgradeId()) : std::string();
}

// Works from the identifier that the last Refresh stored. A board that is missing, or has no
// default variation, gives an empty text.
std::string HoverboardThumbnailRenderer::GetLocalizedTooltipText() const {
    const Shared<BoardDataCollection> boards = GameDataManager::Instance().Boards();
    const Shared<BoardData> board = boards ? boards->GetBoard(_identifier.Board) : nullptr;
    if (!board || !board->DefaultVariation) return {};
    const std::string name = Translate(board->DefaultVariation->BoardName);
    if (_identifier.IsDefault()) return name;
    const Shared<BoardVariationData> variation = board->GetVariation(_identifier.Upgrade);
    // An upgrade that the data lacks, or that has no name, would leave the tooltip an empty second line.
    return variation && !variation->VariationName.empty() ? name + "<br>" + Translate(variation->VariationName) : name;
}

}  // namespace Brantel::Vovezur
