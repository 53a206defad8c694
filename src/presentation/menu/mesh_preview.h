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

    void SetRenderCamera(Ref<Camera> camera);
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

private:
    DESCRIBED(MeshCharacterPreview);

    Ref<CharacterRenderImage> _renderImage;
};

class MeshBoardPreview : public MeshPreview<BoardUpgradeIdentifier> {
public:
    void SetData(const BoardUpgradeIdentifier& board) override;
    IContentRenderImage& RenderImage() override { return *_renderImage; }

private:
    DESCRIBED(MeshBoardPreview);

    Ref<HoverboardRenderImage> _renderImage;
};

/// Puts a product's main character or board into its preview.
class MeshPreviewController : public Component {
public:
    void ShowFromRewardItem(const ProductData& product);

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
