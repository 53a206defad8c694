#pragma once

#include <span>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "presentation/character/character_outfit_visuals.h"

namespace Brantel {
class AnimationClip;
class Animator;
class SceneObject;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ImageLoader;
class MenuCharacter;
class SimpleButton;
struct CharacterPhotoAnimationData;

/// Which copy of the posed courier plays a pose.
enum class PhotoAnimationType { None = 0, Character = 1, Shared = 2 };

/// Plays a pose's clips on an animator one after the other, and from the first again after the last, without end.
class PhotoModeAnimationPlayer final {
public:
    PhotoModeAnimationPlayer(std::vector<Shared<AnimationClip>> sequence, Ref<Animator> animator);
    ~PhotoModeAnimationPlayer();
    PhotoModeAnimationPlayer(const PhotoModeAnimationPlayer&) = delete;
    PhotoModeAnimationPlayer& operator=(const PhotoModeAnimationPlayer&) = delete;

    /// Once a frame: the next clip starts when the current one is done.
    void Update();
    /// Stops the clip that plays.
    void Destroy();
    /// The index of the clip that plays, or -1.
    int PlayingIndex() const { return _playing ? _nextIndex - 1 : -1; }

private:
    void PlayNext();

    std::vector<Shared<AnimationClip>> _sequence;
    Ref<Animator> _animator;
    int _nextIndex = 0;
    bool _playing = false;
};

/// The pose chosen for a key, and the copy that plays it.
class PhotoModeAnimator final {
public:
    PhotoModeAnimator(std::vector<Shared<AnimationClip>> sequence, bool propsVisible, PhotoAnimationType type)
        : _sequence(std::move(sequence)), _propsVisible(propsVisible), _type(type) {}

    bool PropsVisible() const { return _propsVisible; }
    PhotoAnimationType Type() const { return _type; }
    const std::vector<Shared<AnimationClip>>& Sequence() const { return _sequence; }

    /// Shows the copy that plays and hides the other, and starts the sequence on its animator.
    std::unique_ptr<PhotoModeAnimationPlayer> TryPlayOn(MenuCharacter& photoCharacter,
                                                        MenuCharacter& sharedCharacter) const;

private:
    std::vector<Shared<AnimationClip>> _sequence;
    bool _propsVisible = false;
    PhotoAnimationType _type = PhotoAnimationType::None;
};

namespace PhotoModeAnimationUtils {

/// The outfit's own pose for the key, else the shared one, else the outfit's first, else the first shared one, else
/// nothing.
PhotoModeAnimator GetAnimationType(PhotoModeAnimationKey key, std::span<const PhotoModeAnimation> characterAnims,
                                   std::span<const PhotoModeAnimation> sharedAnims);

}  // namespace PhotoModeAnimationUtils

/// One pose's button on the posing view.
class PhotoModeAnimationButton final : public Component {
public:
    void Init(Shared<CharacterPhotoAnimationData> data, bool activeState);
    void SetSelected(bool selected);
    void FakeClick() { OnClicked(); }
    bool IsSelected() const;
    const Shared<CharacterPhotoAnimationData>& Data() const { return _data; }

    /// Before the button marks itself selected.
    Event<Shared<CharacterPhotoAnimationData>> OnClick;

private:
    DESCRIBED(PhotoModeAnimationButton);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnClicked();

    Ref<ImageLoader> _imageLoader;
    Ref<SimpleButton> _button;
    Ref<SceneObject> _selectionBorder;
    Shared<CharacterPhotoAnimationData> _data;
};

}  // namespace Brantel::Vovezur
