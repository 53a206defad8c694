#pragma once

#include "meta/inventory/item_identifiers.h"
#include "meta/rewards/thumbnails/thumbnail_renderers.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "presentation/character/menu_model_offsets.h"
#include "presentation/character/outfit_configs.h"
#include "presentation/menu/render_images.h"

namespace Brantel {

class Camera;

}  // namespace Brantel

namespace Brantel::Vovezur {

class RenderImage;
struct ProductData;

/// A preview of one kind of item in a shared render scene.
template <class T>
class MeshPreview : public Component {
public:
    virtual void SetData(const T& item) = 0;
    virtual IContentRenderImage& RenderImage() = 0;
    /// Lets go of the model shown; the next `SetData` loads again.
    virtual void Cleanup() = 0;

    void SetRenderCamera(Ref<Camera> camera);
    /// Where `SetRenderCamera` puts the model root: the render scene's root, when that scene is made at runtime.
    void SetGraphicsParent(Ref<Transform> parent) { _graphicsParent = parent; }
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) {
        _modelRoot = modelRoot;
        RenderImage().SetRenderElements(camera, modelRoot);
    }

protected:
    Ref<Transform> _graphicsParent;
    Ref<Transform> _modelRoot;
};

class MeshCharacterPreview : public MeshPreview<CharacterOutfitIdentifier> {
public:
    void SetData(const CharacterOutfitIdentifier& character) override;
    IContentRenderImage& RenderImage() override { return *_renderImage; }
    void Cleanup() override { _renderImage->Cleanup(); }
    const CharacterRenderImage& Image() const { return *_renderImage; }

private:
    DESCRIBED(MeshCharacterPreview);

    Ref<CharacterRenderImage> _renderImage;
};

class MeshBoardPreview : public MeshPreview<BoardUpgradeIdentifier> {
public:
    void SetData(const BoardUpgradeIdentifier& board) override;
    IContentRenderImage& RenderImage() override { return *_renderImage; }
    void Cleanup() override { _renderImage->Cleanup(); }
    const HoverboardRenderImage& Image() const { return *_renderImage; }

private:
    DESCRIBED(MeshBoardPreview);

    Ref<HoverboardRenderImage> _renderImage;
};

/// Puts a product's main character or board into its preview.
class MeshPreviewController : public Component {
public:
    /// Whether the product's main item is one that the controller shows.
    static bool CanShow(const ProductData& product);
    void ShowFromRewardItem(const ProductData& product);
    /// For a render scene made at runtime: its camera, and the root under which the previews put their models.
    void SetRenderRig(Ref<Camera> camera, Ref<Transform> graphicsParent);
    /// Hides every preview and lets go of its model, so that a screen used again does not show the last product's.
    void Clear();

    Ref<MeshCharacterPreview> CharacterWidget() const { return _characterWidget; }
    Ref<MeshBoardPreview> BoardWidget() const { return _boardWidget; }

private:
    DESCRIBED(MeshPreviewController);

    Ref<MeshCharacterPreview> _characterWidget;
    Ref<MeshBoardPreview> _boardWidget;
    Ref<SceneObject> _tokenBoostWidget;
    Ref<Camera> _renderCamera;
};

template <class T>
void MeshPreview<T>::SetRenderCamera(Ref<Camera> camera) {
    if (_modelRoot && _graphicsParent) {
        _modelRoot->SetParent(_graphicsParent, Keep::LocalPose);
        _modelRoot->SetLocalPosition(Math::kZero);
        _modelRoot->SetLocalScale(Math::kOne);
    }
    RenderImage().SetRenderElements(camera, _modelRoot);
}

}  // namespace Brantel::Vovezur
