#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/item_identifiers.h"
#include "meta/rewards/thumbnails/thumbnail_renderers.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "presentation/character/menu_model_offsets.h"
#include "presentation/character/outfit_configs.h"

namespace Brantel {

class AnimatorController;
class Camera;
class RawImage;

}  // namespace Brantel

namespace Brantel::Vovezur {

class BoardController;
class HoverboardLoader;
class MenuCharacter;
class RenderImage;
class TextureLoader;
struct RewardItemData;
enum class BoardPurpose;

/// A camera far below the world, with the root where the models of the render images that use it stand in front of
/// it. The camera draws nothing by itself, only those images' models into their own textures. Its owner destroys
/// `Object`.
struct OffscreenRenderRig {
    Ref<SceneObject> Object;
    Ref<Camera> Camera;
    Ref<Transform> ModelsRoot;
};
/// Boards lie on a slant across the picture, so that their longest side fits it.
OffscreenRenderRig MakeBoardRenderRig(std::string_view name, float offsetX = 0);

/// A widget that draws a model of a shared render scene into the interface.
class IContentRenderImage {
public:
    virtual ~IContentRenderImage() = default;
    virtual void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) = 0;
};

/// Shows a character through a render image. Its model root goes under the render scene's shared root while it shows.
/// Without a render image the canvas draws the model where it stands, and `Cleanup` hides it until the next show.
class CharacterRenderImage : public Component, public IContentRenderImage {
public:
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) override;
    /// The same character again keeps the loaded model.
    void ShowCharacter(const CharacterOutfitIdentifier& character, OutfitVisualMode mode, bool usePoseAnimator);
    void Cleanup();

    const CharacterOutfitIdentifier& CurrentCharacter() const { return _currentCharacter; }
    Ref<MenuCharacter> Model() const { return _characterModel; }

    CallbackList<Ref<MenuCharacter>> OnCharacterLoaded;

private:
    DESCRIBED(CharacterRenderImage);

    void OnCreated() override;
    void OnDestroyed() override;
    void HandleLoaded();
    void Target();

    Ref<RenderImage> _renderImage;
    Ref<Transform> _characterModelRoot;
    Ref<MenuCharacter> _characterModel;
    Shared<AnimatorController> _customAnimator;
    Ref<SceneObject> _thinkingOverlay;
    bool _renderOneFrame = false;
    MenuModelPlacement _placement = MenuModelPlacement::None;
    bool _loadAutomatically = false;
    Ref<Transform> _modelRoot;
    bool _usePoseAnimator = false;
    CharacterOutfitIdentifier _currentCharacter;
};

/// Shows a board, with one upgrade, through a render image. While a board loads, its loading state (the thinking
/// overlay) shows and the render image stays as it was, so a widget that must not show an empty picture authors it
/// disabled; a board that fails to load leaves both so. Without a render image the canvas draws the board where its
/// model root stands, as for a character, and `Cleanup` hides it until the next show.
class HoverboardRenderImage : public Component, public IContentRenderImage {
public:
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) override;
    void ShowBoard(const BoardUpgradeIdentifier& board);
    /// The board with all those upgrades on, as the player rides it; the same board and upgrades keep the model.
    void ShowBoard(const BoardUpgradeIdentifier& board, std::vector<std::string> activeUpgrades);
    void Cleanup();

    const BoardUpgradeIdentifier& CurrentBoard() const { return _currentBoard; }
    Ref<BoardController> Shown() const { return _boardController; }
    /// From a show that loads until its board is shown; also after a failed load, whose loading state stays.
    bool IsLoading() const { return _loading; }

private:
    DESCRIBED(HoverboardRenderImage);

    void OnDestroyed() override;
    void HandleLoaded();
    void Target();

    /// May be null: see above.
    Ref<RenderImage> _renderImage;
    Ref<Transform> _boardModelRoot;
    Ref<Transform> _boardModelParent;
    Ref<SceneObject> _thinkingOverlay;
    BoardPurpose _boardPurpose{};
    MenuModelPlacement _placement = MenuModelPlacement::None;
    bool _renderOneFrame = true;
    Ref<Transform> _modelRoot;
    Shared<HoverboardLoader> _loader;
    Ref<BoardController> _boardController;
    BoardUpgradeIdentifier _currentBoard;
    std::vector<std::string> _currentUpgrades;
    bool _loading = false;
};

/// A board upgrade as a flat picture, for the reward thumbnails.
class HoverboardThumbnailRenderer final : public BaseThumbnailRenderer {
public:
    /// Takes the board from each reward it is given, also when it was used for another before.
    void Refresh() override;
    const BoardUpgradeIdentifier& Identifier() const { return _identifier; }
    /// The board's name, and the upgrade's for one that is not the plain board.
    std::string GetLocalizedTooltipText() const override;
    std::string GetTooltipKey() const override;

private:
    DESCRIBED(HoverboardThumbnailRenderer);

    Ref<TextureLoader> _loader;
    Ref<RawImage> _rawImage;
    BoardUpgradeIdentifier _identifier;
};

}  // namespace Brantel::Vovezur
