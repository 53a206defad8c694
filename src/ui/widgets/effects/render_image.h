#pragma once

#include "platform/canvas/graphics/graphic.h"

namespace Brantel {
class Camera;
class CommandList;
class RenderTexture;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Shows a model inside the interface: an enabled camera draws the target's active renderers into a texture of this
/// graphic's own, whatever its culling mask says. A subclass that overrides a hook must call this class's too.
class RenderImage : public Graphic {
public:
    static constexpr int RenderFrameCountTolerance = 20;
    static constexpr int MaxResolution = 512;

    /// The main camera, unless set.
    Ref<Camera> GetCamera() const { return _camera; }
    void SetCamera(Ref<Camera> camera);
    Ref<SceneObject> Target() const { return _target; }
    void SetTarget(Ref<SceneObject> target);
    /// Draws only for a few frames after each change, and then keeps the picture.
    void SetRenderOneFrame(bool renderOneFrame);
    /// Collects the target's renderers anew, late in this frame. Call it when they or their materials have changed.
    void SetDirty();
    /// Of the texture: powers of two near the graphic's size.
    glm::ivec2 Resolution() const;

    const Texture* MainTexture() const override;

protected:
    virtual void OnInnerDestroy() {}

    void BuildMesh(UiMesh& mesh) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override {
        Detach();
        OnInnerDestroy();
    }
    void OnRectResized() override;
    void OnLateUpdate() override;

private:
    DESCRIBED(RenderImage);

    void Rebuild();
    void IssueCommands();
    void Detach();

    Ref<Camera> _camera;
    Ref<SceneObject> _target;
    bool _setDirtyOnEnable = true;
    /// Caps the texture's size when both sides are 1 or more.
    Vector2 _forceResolution{0};
    bool _renderOneFrame = false;
    /// Per pixel of the texture. The first draw of a model into a multisampled texture costs the software rasteriser
    /// some 60 to 130 ms more than one into a plain texture: an image in a popup that must open at once can take 1,
    /// and leave the smoothing to its texture being larger than it is shown.
    int _samples = 4;

    bool _isDirty = false;
    int _renderOneFrameCount = 0;
    Shared<RenderTexture> _renderTexture;
    /// Null while detached from the camera.
    Shared<CommandList> _commandBuffer;
};

}  // namespace Brantel::Vovezur
