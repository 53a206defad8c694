/*
 * Declares the component that menus use to show a character, with or without a board. A caller
 * picks a placement, requests an outfit and hears back through listeners, after which it may
 * switch between the loaded outfits or start board animations. Several setters only store a value
 * that the next show or Initialize reads, so they belong before the load.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator_types.h"
#include "platform/base/listener.h"
#include "platform/base/maths.h"
#include "platform/scene/callback_list.h"
#include "presentation/character/base_character_display.h"
#include "presentation/character/character_animation_events.h"
#include "presentation/character/menu_model_offsets.h"

namespace Brantel {
class AnimatorController;
class ParticleSystem;
}  // namespace Brantel

namespace Brantel::Vovezur {

class CharacterEffectsController;
class CharacterGraphics;
class CharacterPropsController;
class ConstrainedAnimationSelector;
class ICharacterOutfitConfig;
class MenuBoardController;
class MenuHoverboardController;
struct AnimatorStateConstraints;

/// Shows one character outside the run: in shops, rewards, result screens and render images. It loads an outfit for a
/// visual mode, poses it, places it for its screen and can carry a board with the board's menu animations. Only the
/// latest request reports.
class MenuCharacter : public BaseCharacterDisplay {
public:
    enum class PoseType { None, Scroll, Event, EventBreath };

    // The full request: it hides the present look, sets the visual mode and pose choice, and shows
    // the outfit when it arrives. An empty outfit id means the character's default outfit.
    void LoadAndShowCharacter(std::string characterId, std::string outfitId, OutfitVisualMode purpose,
                              bool useOutfitAnimator, Listener<> success = nullptr, Listener<> error = nullptr);
    void LoadCharacterOutfit(std::string characterId, std::string outfitId, Listener<> success = nullptr,
                             Listener<> error = nullptr);
    // The order of the ids matters, since the first loaded config is the one shown.
    void LoadCharacterOutfits(std::string characterId, std::vector<std::string> outfitIds, Listener<> success = nullptr,
                              Listener<> error = nullptr);
    /// False, changing nothing, for an outfit that the latest request did not load.
    bool ShowLoadedOutfit(const std::string& outfitId, bool useOutfitAnimator);
    void ShowCustomAnimator(const Shared<AnimatorController>& controller);
    // Run by ShowOutfit for menu and idle looks. Call it yourself after changing the controller
    // from outside.
    void Initialize();
    void SetVisible(bool visible);
    void CleanLoadRequest();

    // Loads without spawning. With no props controller, neither listener is called.
    void LoadHoverboard(std::string boardId, std::vector<std::string> upgradeIds, Listener<> success = nullptr,
                        Listener<> failed = nullptr);
    void ShowHoverboardWithUpgrades(const std::vector<std::string>& upgradeIds);
    // The callback runs once the board is spawned and its controllers are collected.
    void LoadAndShowHoverboard(std::string boardId, std::vector<std::string> upgradeIds, Listener<> callback = nullptr);
    void PrepareForHoverboardPreview();
    void PlayHoverboardPreviewAnimation();
    void PlayDefaultHoverboardPreview() { PlayHoverboardPreviewAnimation(); }
    void PlayHoverboardPreviewAnimation(const std::string& upgradeForAnimation);
    // Either pointer may be null and is then skipped. With forceTrigger the preview starts even if
    // its intro clip is already playing.
    void PlayHoverboardPreviewAnimation(const AnimatorStateConstraints* intro, const AnimatorStateConstraints* idle,
                                        bool forceTrigger);
    void PlayHoverboardUnlockAnimation();
    void PlayDefaultHoverboardUnlock() { PlayHoverboardUnlockAnimation(); }
    void PlayHoverboardUnlockAnimation(const AnimatorStateConstraints* unlock, const AnimatorStateConstraints* idle);
    void TriggerHighScoreAnimation();
    void TriggerUnlockOutfitIdles();
    // Read the next time an idle look is shown; it does not start the unlock idles by itself.
    void SetUseUnlockOutfitIdles(bool use) { _useUnlockIdles = use; }
    void SetStarParticlesActive(bool active);
    // Only stores the point. The graphics receive it in the next Initialize, so assign it before
    // loading.
    void AssignEyeFocusPoint(Ref<Transform> point) { _eyeFocusPoint = point; }

    // Null before the first outfit is shown, and null when the outfit is of another kind: asking
    // for OutfitMenuConfig while an idle config is on gives null. An interface such as
    // ICharacterOutfitRunConfig works as T too.
    template <class T>
    const T* GetCurrentOutfitAs() const {
        return dynamic_cast<const T*>(_currentOutfit.Get());
    }

    Ref<Vovezur::CharacterGraphics> CharacterGraphics() const { return _characterGraphics; }
    Ref<CharacterPropsController> PropsController() const { return _propsController; }
    Ref<CharacterEffectsController> EffectsController() const { return _effectController; }
    MenuModelPlacement ScreenPlacement() const { return _screenPlacement; }
    // Used the next time a menu look is shown; the model does not move now. With None, ShowOutfit
    // leaves the transform entirely alone.
    void SetScreenPlacement(MenuModelPlacement placement) { _screenPlacement = placement; }
    PoseType DefaultPose() const { return _defaultPose; }
    Ref<MenuBoardController> BoardController() const;
    const std::vector<Ref<MenuHoverboardController>>& MenuHoverboardControllers() const {
        return _menuHoverboardControllers;
    }

    // Raised at the end of each Initialize, so a listener can be called several times for one
    // character.
    CallbackList<> OnInitializeComplete;
    // Raised only after the load that OnStart begins by itself; other loads report through their
    // own listeners.
    CallbackList<> OnCharacterLoaded;

protected:
    void OnAssetsLoaded(const std::vector<Shared<OutfitBaseConfig>>& configs) override;
    void OnAssetsFailed() override;

private:
    DESCRIBED(MenuCharacter);

    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;
    void ShowOutfit(const Shared<OutfitBaseConfig>& config);
    void ForwardAnimationEvent(const Shared<CharacterAnimationEventType>& type);
    void ApplyConstraints(const AnimatorStateConstraints* constraints);
    void CollectBoardControllers();
    void SetTrigger(AnimatorId trigger);
    Routine TriggerUnlockAtEndOfFrame();
    static std::string DefaultOutfitOf(const std::string& characterId);

    /// The clips playing on the board layer, kept so that a preview asks for no new list.
    std::vector<WeightedClip> _animationClipInfoData;
    Ref<ParticleSystem> _starParticles;
    Ref<Vovezur::CharacterGraphics> _characterGraphics;
    Ref<CharacterPropsController> _propsController;
    Ref<CharacterEffectsController> _effectController;
    Ref<Transform> _eyeFocusPoint;
    // Has an effect only together with a character id in _characterBundle.
    bool _initializeOnStart = false;
    std::string _characterBundle;
    std::string _outfitId = "default";
    // When set, it overrides the controller of whichever outfit is shown.
    Shared<AnimatorController> _customController;
    PoseType _defaultPose = PoseType::None;
    MenuModelPlacement _screenPlacement = MenuModelPlacement::None;
    bool _useUnlockIdles = false;
    std::vector<Ref<MenuHoverboardController>> _menuHoverboardControllers;
    // Gathered from the current controller, so the list is out of date once the controller
    // changes, until Initialize or PrepareForHoverboardPreview runs.
    std::vector<Ref<ConstrainedAnimationSelector>> _hoverboardAnimationSelectors;
    // The resting place of the model, valid only once _hasCachedPosition is true. Screen offsets
    // start from here.
    Vector3 _defaultPosition{0};
    Quaternion _defaultRotation = Math::kNoRotation;
    bool _hasCachedPosition = false;
    // Outlives a single request: LoadCharacterOutfit and LoadCharacterOutfits reuse the value that
    // LoadAndShowCharacter or ShowLoadedOutfit set last.
    bool _usePoseAnimatorOnLoad = false;
    // One pair for the whole component, so a new request replaces the listeners of the one before.
    Listener<> _successCallbackOnLoad;
    Listener<> _errorCallbackOnLoad;
    Shared<OutfitBaseConfig> _currentOutfit;
};

}  // namespace Brantel::Vovezur
