#pragma once

#include <memory>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "presentation/character/animation_event_bridge.h"
#include "presentation/character/character_animation_events.h"
#include "presentation/character/character_eyes.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/model_attach_points.h"
#include "runner/track/effects/theme/theme_effect_attach_to_player.h"

namespace Brantel::Vovezur {

/// A prop that an outfit brings: it lives from the outfit's application to the next change of outfit.
class ICharacterAnimationProp {
public:
    virtual ~ICharacterAnimationProp() = default;
    virtual void Initialize(CharacterGraphics& graphics) = 0;
    virtual void Refresh(CharacterGraphics& graphics) = 0;
    /// Destroys the prop.
    virtual void Cleanup() = 0;
};

/// Hangs itself on an attach point of the model; animation events may move it to another.
class CharacterAnimationProp : public Component, public ICharacterAnimationProp {
public:
    void Initialize(CharacterGraphics& graphics) override;
    void Refresh(CharacterGraphics& graphics) override { _characterGraphics = &graphics; }
    void Cleanup() override { GetObject().Destroy(); }

    void AttachTo(Shared<ModelAttachPointType> type) { Attach(type, false); }
    void AttachToAndKeepPosition(Shared<ModelAttachPointType> type) { Attach(type, true); }
    void AttachToAttachPoint();
    void AttachToAttachPointAndReset();
    void Detach();
    void ResetTransform();

protected:
    DESCRIBED(CharacterAnimationProp);

    Transform& Moved() const { return _root ? *_root : GetTransform(); }
    void Attach(const Shared<ModelAttachPointType>& type, bool keepWorld);

    Shared<ModelAttachPointType> _attachPoint;
    Ref<Transform> _root;
    Ref<Transform> _originalParent;
    Ref<CharacterGraphics> _characterGraphics;
};

/// The props found beneath it, as one.
class CharacterAnimationPropSet : public Component, public ICharacterAnimationProp {
public:
    void Initialize(CharacterGraphics& graphics) override;
    void Refresh(CharacterGraphics& graphics) override;
    void Cleanup() override;

private:
    DESCRIBED(CharacterAnimationPropSet);

    std::vector<ICharacterAnimationProp*> _props;
    std::vector<Ref<Component>> _propComponents;
};

/// Swaps the model's texture for one of its own while an animation wants it.
class CharacterMaterialSwapProp : public CharacterAnimationProp {
public:
    void SetTextureTo(int index);
    void SetTextureDefault();
    bool IsSwapped() const { return _isSwapped; }

private:
    DESCRIBED(CharacterMaterialSwapProp);

    std::vector<Shared<Texture>> _replacementTextures;
    CharacterGraphicsRendererFlag _flags = CharacterGraphicsRendererFlag::Main;
    bool _isSwapped = false;
    std::shared_ptr<TextureSetObject> _textureSetObject;
};

/// Objects of an outfit that show only during a run, and objects to hang on the model's joints.
class CharacterPropsRunEnabled : public Component, public ICharacterAnimationProp {
public:
    void Initialize(CharacterGraphics& graphics) override;
    void Refresh(CharacterGraphics& /*graphics*/) override {}
    void Cleanup() override;

private:
    DESCRIBED(CharacterPropsRunEnabled);

    void OnDestroyed() override;
    void SetRunObjectsActive(bool active);

    std::vector<JointMapping> _mappings;
    std::vector<Ref<SceneObject>> _runActivatedInstances;
};

/// A prop that reacts to the character's animation events.
class PropAnimationEventListener : public Component,
                                   public ICharacterAnimationProp,
                                   public ICharacterAnimationEventListener {
public:
    void Initialize(CharacterGraphics& graphics) override;
    void Refresh(CharacterGraphics& graphics) override { Initialize(graphics); }
    void Cleanup() override;
    void OnEventTriggered(const Shared<CharacterAnimationEventType>& type) override;

private:
    DESCRIBED(PropAnimationEventListener);

    std::vector<CharacterAnimationEventHandler> _eventHandlers;
    Ref<CharacterGraphics> _characterGraphics;
};

/// A prop whose blend shapes follow the character's face.
class PropBlendShapeListener : public BlendShapeListener, public ICharacterAnimationProp {
public:
    void Initialize(CharacterGraphics& graphics) override;
    void Refresh(CharacterGraphics& graphics) override { Initialize(graphics); }
    void Cleanup() override {}

private:
    DESCRIBED(PropBlendShapeListener);
};

}  // namespace Brantel::Vovezur
