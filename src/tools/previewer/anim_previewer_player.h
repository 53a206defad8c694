#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class AnimationClip;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BrantelSlider;
class CharacterConfig;
class CharacterGraphics;
class SimpleButton;

/// What the previewer offers of one character folder.
struct CharacterPreviewData {
    std::vector<Shared<AnimationClip>> Clips;
    std::vector<std::string> AnimationNames;
    /// Lower-cased.
    std::string FolderName;
    /// Null when the character has no outfit that loads.
    Shared<CharacterConfig> Config;
};

/// The characters, outfits, boards, upgrades and animations that the previewer can show, found in the art folders
/// ("Art/Characters", "Art/Boards") as the debug content injector reads them. A character folder's clips are those of
/// the game's own content for it: the couriers' run animator and the animators and poses of each of its outfits.
/// Every list is built on first use and kept for the life of the process. Main thread only.
class AnimPreviewerSelectorHelper {
public:
    static constexpr std::string_view BaseCharactersContentPath = "Art/Characters";
    static constexpr std::string_view BaseHoveboardsContentPath = "Art/Boards";
    static constexpr std::string_view OutfitsFolder = "Outfits";
    static constexpr std::string_view separator = "_";
    static constexpr std::string_view separatorDot = ".";
    /// Where an art project keeps the character folders, each with its configuration (the folder's name and
    /// `ConfigSufix`) and its clips (in the folder's name with `CommonFolderSuffix`, then "Model"). The game runs
    /// without that project, so a character's clips and configuration come from its content.
    static constexpr std::string_view CharactersLocalPath = "Assets/Art/Characters";
    static constexpr std::string_view ConfigSufix = "_Config.asset";
    static constexpr std::string_view CommonFolderSuffix = "_Common";
    /// The animator that every courier's model runs with.
    static constexpr std::string_view RunAnimatorKey = "courier_run";

    static std::vector<std::string> GetCharactersList();
    static std::vector<std::vector<std::string>> GetOutfitsList();
    /// Null until the character list has been built, or for an unknown id.
    static const std::vector<std::string>* GetCharacterOutfits(const std::string& id);
    static Shared<CharacterConfig> GetCharacterConfig(const std::string& id);
    static std::vector<std::string> GetBoardsList();
    /// Null for an empty id, an unknown board, or before the board list has been built.
    static const std::vector<std::string>* GetBoardUpgrades(const std::string& id);
    static std::vector<std::string> GetCharacterAnimationsFor(const std::string& characterId);
    /// Every name of every character; the first that contains the selection (in any case) moves to the front, and
    /// stays there for later calls.
    static const std::vector<std::string>& GetAllCharacterAnimations(const std::string& initialSelectedCharacter);
    /// In the entry stored under exactly that id.
    static Shared<AnimationClip> GetCharacterAnimationClip(const std::string& characterId, const std::string& clipName);
    static Shared<AnimationClip> GetCharacterAnimationClip(const std::string& clipName);
    static const std::vector<CharacterPreviewData>& GetAllCharacterPreviewData();

    /// The name that a clip is listed under.
    static std::string ClipName(const AnimationClip& clip);
    /// Forgets every list, for tests that change the art folders.
    static void Reset();

private:
    static void InitAvailableCharacters();
    static void InitAvailableBoards();
    static void InitCharacterAnimationsList();
    static void LoadEntry(CharacterPreviewData& entry);
};

/// The previewer's transport: plays one clip on one character, with play, pause, stop, a frame slider and counters.
/// It shows the clip in place of the character's animator, which goes on unseen.
class AnimPreviewerPlayer final : public Component {
public:
    static constexpr std::string_view NoClipMessage = "NO CLIP SELECTED YET!!";
    static constexpr std::string_view NoFramesMessageFormat = "{0}/{1}";

    void Init(Ref<CharacterGraphics> characterGraphics, Shared<AnimationClip> clip);
    void PlayCharacterAnimation();
    void PauseCharacterAnimation();
    void StopCharacterAnimation();
    void SetAnimationToFrame(int frame);
    void Dispose();
    void UpdateStats();
    void HideMenu();
    void ToggleMenu();

    int GetTotalFrames() const;
    int GetCurrentFrame() const;
    float GetTotalTime() const;
    /// Within the clip: the time played, modulo its length.
    float GetCurrentTime() const;
    float GetFrameRate() const;
    void SetFrameRate(float framesPerSecond);
    bool IsPlayable() const;
    const Shared<AnimationClip>& CurrentClip() const { return _currentClip; }

private:
    DESCRIBED(AnimPreviewerPlayer);

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    void SetTransportEnabled(bool enabled);
    void OnSliderChanged(float value);

    Ref<TextLabel> _framesLabel;
    Ref<TextLabel> _clipsLabel;
    Ref<TextLabel> _showButtonText;
    Ref<SceneObject> _contentRoot;
    Ref<SimpleButton> _stopButton;
    Ref<SimpleButton> _playButton;
    Ref<SimpleButton> _pauseButton;
    Ref<SimpleButton> _showMenuButton;
    Ref<BrantelSlider> _slider;
    Ref<CharacterGraphics> _characterGraphics;
    Shared<AnimationClip> _currentClip;
};

}  // namespace Brantel::Vovezur
