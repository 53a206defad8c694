/*
 * Picks a pose for a key, plays its clips in a loop on one of two character copies, and runs the
 * button that stands for a pose. GetAnimationType yields a PhotoModeAnimator, whose TryPlayOn
 * switches the copies and returns a player. The caller owns that player and has to update it for
 * the loop to advance; destroying it stops the clip.
 */
#include "meta/photo_mode/photo_mode_animations.h"

#include "core/assets/image_loaders.h"
#include "meta/inventory/characters/character_data.h"
#include "platform/animation/animator.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "presentation/character/character_graphics.h"
#include "presentation/menu/menu_character.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {
namespace {

// The first entry wins if a key occurs twice. The pointer leads into the caller's list and lasts
// no longer than it.
const PhotoModeAnimation* FindKey(std::span<const PhotoModeAnimation> list, PhotoModeAnimationKey key) {
    for (const PhotoModeAnimation& entry : list) {
        if (entry.Key == key) return &entry;
    }
    return nullptr;
}

PhotoModeAnimator FromEntry(const PhotoModeAnimation& entry, PhotoAnimationType type) {
    return {entry.Sequence, entry.PropsVisible, type};
}

Ref<Animator> AnimatorOf(MenuCharacter& character) {
    const Ref<CharacterGraphics> graphics = character.CharacterGraphics();
    return graphics ? graphics->Animator() : nullptr;
}

}  // namespace

DESCRIBE_ENUM(PhotoAnimationType, None, Character, Shared);

DESCRIBE(PhotoModeAnimationButton) {
    FIELD(_imageLoader);
    FIELD(_button);
    FIELD(_selectionBorder);
}

PhotoModeAnimationPlayer::PhotoModeAnimationPlayer(std::vector<Shared<AnimationClip>> sequence, Ref<Animator> animator)
    : _sequence(std::move(sequence)), _animator(animator) {
    // PlayNext indexes the sequence without a check. An empty one never gets there: it is not
    // started here, and Update goes on only while _playing is set.
    if (!_sequence.empty()) PlayNext();
}

PhotoModeAnimationPlayer::~PhotoModeAnimationPlayer() {
    Destroy();
}

void PhotoModeAnimationPlayer::PlayNext() {
    if (_nextIndex >= static_cast<int>(_sequence.size())) _nextIndex = 0;
    // The index moves on as the clip is taken, which is why PlayingIndex subtracts one. With three
    // clips it reads 1, 2, 3 after each start, and the next call wraps it to 0.
    const Shared<AnimationClip>& clip = _sequence[static_cast<size_t>(_nextIndex++)];
    if (!_animator) return;
    _animator->PlayClip(clip);
    // A null clip leaves _playing false, so Update does not go on to the entries after it.
    _playing = static_cast<bool>(clip);
}

void PhotoModeAnimationPlayer::Update() {
    if (_playing && _animator && _animator->IsClipDone()) PlayNext();
}

void PhotoModeAnimationPlayer::Destroy() {
    if (_playing && _animator && _animator->PlayingClip()) _animator->StopClip();
    // The destructor calls this as well; with the flag cleared, a second call stops nothing.
    _playing = false;
}

std::unique_ptr<PhotoModeAnimationPlayer> PhotoModeAnimator::TryPlayOn(MenuCharacter& photoCharacter,
                                                                       MenuCharacter& sharedCharacter) const {
    const bool shared = _type == PhotoAnimationType::Shared;
    // Type None counts as not shared, so the photo character is the one shown.
    photoCharacter.GetObject().SetActive(!shared);
    sharedCharacter.GetObject().SetActive(shared);
    return std::make_unique<PhotoModeAnimationPlayer>(_sequence, AnimatorOf(shared ? sharedCharacter : photoCharacter));
}

PhotoModeAnimator PhotoModeAnimationUtils::GetAnimationType(PhotoModeAnimationKey key,
                                                            std::span<const PhotoModeAnimation> characterAnims,
                                                            std::span<const PhotoModeAnimation> sharedAnims) {
    if (const PhotoModeAnimation* own = FindKey(characterAnims, key))
        return FromEntry(*own, PhotoAnimationType::Character);
    if (const PhotoModeAnimation* common = FindKey(sharedAnims, key))
        return FromEntry(*common, PhotoAnimationType::Shared);
    // The key is in neither list from here on, so the type follows the list that supplies the
    // first entry.
    if (!characterAnims.empty()) return FromEntry(characterAnims.front(), PhotoAnimationType::Character);
    if (!sharedAnims.empty()) return FromEntry(sharedAnims.front(), PhotoAnimationType::Shared);
    // The empty sequence still gives a valid player, one that never starts a clip.
    return {{}, false, PhotoAnimationType::None};
}

void PhotoModeAnimationButton::OnCreated() {
    if (_button) _button->OnClick.Add(this, &PhotoModeAnimationButton::OnClicked);
}

void PhotoModeAnimationButton::OnDestroyed() {
    if (_button) _button->OnClick.RemoveAll(this);
    if (_imageLoader) _imageLoader->Clear();
}

void PhotoModeAnimationButton::Init(Shared<CharacterPhotoAnimationData> data, bool activeState) {
    _data = std::move(data);
    if (_imageLoader && _data) _imageLoader->Request(_data->Icon);
    SetSelected(activeState);
}

void PhotoModeAnimationButton::SetSelected(bool selected) {
    if (_selectionBorder) _selectionBorder->SetActive(selected);
}

bool PhotoModeAnimationButton::IsSelected() const {
    return _selectionBorder && _selectionBorder->IsActiveSelf();
}

void PhotoModeAnimationButton::OnClicked() {
    // Listeners run before the mark is set, so one that deselects all the buttons still leaves
    // this one marked.
    OnClick(_data);
    SetSelected(true);
}

}  // namespace Brantel::Vovezur
