/*
 * Builds a catalogue of what the previewer can show from the art folders and the game's assets,
 * and drives one clip on one character. The selector's static methods share one catalogue in
 * memory: folder scans give ids, outfits and boards, LoadEntry turns a folder name into a
 * configuration with its clips, and the getters search the result. The player takes a character
 * and a clip in Init; after that, play, pause, stop and seek do nothing unless the character's
 * animator is still playing that clip. Its labels and slider count in frames derived from the
 * clip's length and rate.
 */
#include "tools/previewer/anim_previewer_player.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/assets/asset.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_outfit.h"
#include "presentation/character/character_outfit_visuals.h"
#include "presentation/character/menu_idle_animation.h"
#include "presentation/character/outfit_configs.h"
#include "tools/debug/debug_content_injector.h"
#include "ui/widgets/buttons/brantel_slider.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {
namespace fs = std::filesystem;
namespace {

using IdList = std::vector<std::pair<std::string, std::vector<std::string>>>;

// An empty optional means "not built yet", which differs from a list that was built and found
// nothing; the getters test for the first to decide whether to scan. The clip vector has no such
// mark, since it is filled together with characterPreviewData.
struct Catalogue {
    std::optional<IdList> charactersData;
    std::optional<IdList> boardsData;
    std::optional<std::vector<CharacterPreviewData>> characterPreviewData;
    std::vector<Shared<AnimationClip>> allCharacterAnimationClip;
    std::optional<std::vector<std::string>> allCharacterAnimationNames;
};

// The getters hand out references and pointers into this object, so replacing or reordering a list
// shows through to whoever holds one.
Catalogue catalogue;

// A path that is missing or is no directory gives an empty list instead of an exception, so a game
// without the art folders still gets an empty catalogue.
std::vector<fs::path> SubFolders(std::string_view relative) {
    std::vector<fs::path> found;
    const fs::path folder = DebugContentInjector::ContentRoot() / fs::path(relative);
    std::error_code error;
    if (!fs::is_directory(folder, error)) return found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_directory()) found.push_back(entry.path());
    }
    // The file system gives no order of its own; names give one that stays.
    std::ranges::sort(found);
    return found;
}

// The pointer leads into the list itself and goes stale when the list grows, is rebuilt or is
// reset. Null means either that the list is not built or that the id is not in it.
const std::vector<std::string>* FindIn(const std::optional<IdList>& list, const std::string& id) {
    if (!list) return nullptr;
    const auto found = std::ranges::find(*list, id, &IdList::value_type::first);
    return found != list->end() ? &found->second : nullptr;
}

// A null controller adds nothing, so callers can pass on whatever a configuration returns. Clips
// already present are skipped, which keeps the order of first appearance.
void AddClips(std::vector<Shared<AnimationClip>>& clips, const Shared<AnimatorController>& controller) {
    if (!controller) return;
    for (const Shared<AnimationClip>& clip : controller->Clips()) {
        if (clip && std::ranges::find(clips, clip) == clips.end()) clips.push_back(clip);
    }
}

// The asset key is made from the character, the outfit and the mode. LoadEntry expects null for a
// mode that an outfit lacks and tests each result before using it.
template <class Config>
Shared<Config> FindOutfitConfig(const std::string& character, const std::string& outfit, OutfitVisualMode mode) {
    return Assets::Find<Config>(OutfitBaseConfig::IdToOutfitConfig(character, outfit, mode));
}

}  // namespace

// The lists and the searches by name both go through this function, so a clip without a name can
// still be found under its asset key.
std::string AnimPreviewerSelectorHelper::ClipName(const AnimationClip& clip) {
    return clip.Name().empty() ? clip.AssetKey() : clip.Name();
}

// References and pointers obtained earlier from the getters are invalid after this; the next
// getter that needs a list scans again.
void AnimPreviewerSelectorHelper::Reset() {
    catalogue = {};
}

// The list is created before the scan, so finding no characters still counts as built and the
// folders are not scanned again on each call.
void AnimPreviewerSelectorHelper::InitAvailableCharacters() {
    catalogue.charactersData.emplace();
    for (const fs::path& folder : SubFolders(BaseCharactersContentPath)) {
        const std::string name = folder.filename().string();
        // A folder whose name holds the separator is no character of its own: "rider_old" is
        // passed over, "rider" is read.
        if (Strings::Contains(name, separator)) continue;
        const fs::path outfits = folder / OutfitsFolder;
        if (!fs::is_directory(outfits)) {
            AppLegacyLoggers::Instance().Validation.WarningFormat(
                " Outfits directory doesn't exist for in the character folder {0}", name);
            continue;
        }
        // The id comes from the content of the outfits folder, not from the character folder's
        // name, so the two may differ.
        const std::optional<std::string> id = DebugContentInjector::GetCharacterIdFromFile(outfits);
        if (!id || id->empty()) continue;
        // The first folder of an id wins; a second one would only repeat it.
        if (FindIn(catalogue.charactersData, *id) != nullptr) continue;
        catalogue.charactersData->emplace_back(*id, DebugContentInjector::GetCharacterOutfitsFromDirectory(outfits));
    }
}

// Works like the character scan, with the id taken from the prefabs folder and the list from the
// variants folder. A board without an id, or with one already listed, is passed over without a
// warning.
void AnimPreviewerSelectorHelper::InitAvailableBoards() {
    catalogue.boardsData.emplace();
    for (const fs::path& folder : SubFolders(BaseHoveboardsContentPath)) {
        const std::string name = folder.filename().string();
        if (name.empty() || Strings::Contains(name, separator)) continue;
        const std::optional<std::string> id = DebugContentInjector::ExtractBoardIdFromPath(
            folder / DebugContentInjector::PrefabsFolder, DebugContentInjector::BoardPrefix);
        if (!id || FindIn(catalogue.boardsData, *id) != nullptr) continue;
        catalogue.boardsData->emplace_back(
            *id, DebugContentInjector::GetBoarVariantsFromDirectory(folder / DebugContentInjector::VariantsFolder));
    }
}

// Fills the clips, names and configuration of an entry whose FolderName is already set. The
// outfits come from the character list, so that list is built first if need be.
void AnimPreviewerSelectorHelper::LoadEntry(CharacterPreviewData& entry) {
    if (!catalogue.charactersData) InitAvailableCharacters();
    // FolderName is lower-cased and the search is exact, so outfits are found for an id that is
    // spelled in lower case. Without a match the loop below has nothing to run over and Config
    // stays null.
    const std::vector<std::string>* outfits = FindIn(catalogue.charactersData, entry.FolderName);
    auto config = MakeShared<CharacterConfig>();
    config->CharacterId = entry.FolderName;
    for (const std::string& outfitId : outfits ? *outfits : std::vector<std::string>{}) {
        CharacterOutfit outfit{
            .OutfitId = outfitId,
            .Run = FindOutfitConfig<OutfitBaseConfig>(entry.FolderName, outfitId, OutfitVisualMode::Run),
            .Idle = FindOutfitConfig<OutfitIdleConfig>(entry.FolderName, outfitId, OutfitVisualMode::Idle),
            .Menu = FindOutfitConfig<OutfitMenuConfig>(entry.FolderName, outfitId, OutfitVisualMode::Menu),
            .Photo = FindOutfitConfig<OutfitPhotoConfig>(entry.FolderName, outfitId, OutfitVisualMode::Photo)};
        // An outfit counts when it has a run or a menu configuration. One with an idle or photo
        // configuration alone is dropped before any of its clips are collected.
        if (!outfit.Run && !outfit.Menu) continue;
        if (outfit.Menu) {
            AddClips(entry.Clips, outfit.Menu->MenuAnimator());
            AddClips(entry.Clips, outfit.Menu->PoseAnimator());
        }
        if (outfit.Idle) AddClips(entry.Clips, outfit.Idle->IdleAnimator());
        if (outfit.Photo) {
            for (const PhotoModeAnimation& pose : outfit.Photo->Animations()) {
                for (const Shared<AnimationClip>& clip : pose.Sequence) {
                    if (clip && std::ranges::find(entry.Clips, clip) == entry.Clips.end()) entry.Clips.push_back(clip);
                }
            }
        }
        // The outfit is moved away here, so whatever reads its configurations has to come before
        // this line.
        config->Outfits.push_back(std::move(outfit));
    }
    // Config is set in the other branch alone, so a non-null Config holds at least one outfit. The
    // previewer relies on that when it takes the first one.
    if (config->Outfits.empty()) {
        entry.Clips.clear();
    } else {
        // The run's clips first, as the runner plays them, then the menus' and the poses'.
        std::vector<Shared<AnimationClip>> clips;
        AddClips(clips, Assets::Find<AnimatorController>(RunAnimatorKey));
        for (const Shared<AnimationClip>& clip : entry.Clips) {
            // A clip used by both the run and a menu keeps its place among the run's clips and is
            // not listed twice.
            if (std::ranges::find(clips, clip) == clips.end()) clips.push_back(clip);
        }
        entry.Clips = std::move(clips);
        entry.Config = config;
    }
    // The names are made last, from the final order, so that AnimationNames[i] names Clips[i].
    for (const Shared<AnimationClip>& clip : entry.Clips)
        entry.AnimationNames.push_back(ClipName(*clip));
}

// Makes an entry for each sub-folder, including those that the character list passes over; an
// entry for which no outfit loads has no clips and a null Config. The flat clip list is cleared
// first because it is rebuilt by appending.
void AnimPreviewerSelectorHelper::InitCharacterAnimationsList() {
    catalogue.characterPreviewData.emplace();
    catalogue.allCharacterAnimationClip.clear();
    for (const fs::path& folder : SubFolders(BaseCharactersContentPath)) {
        CharacterPreviewData entry;
        entry.FolderName = Strings::ToLower(folder.filename().string());
        LoadEntry(entry);
        // The clips are copied before the entry is moved into the list below, which would leave
        // nothing to copy. A clip shared by several characters appears here once for each of them.
        catalogue.allCharacterAnimationClip.insert(catalogue.allCharacterAnimationClip.end(), entry.Clips.begin(),
                                                   entry.Clips.end());
        catalogue.characterPreviewData->push_back(std::move(entry));
    }
}

std::vector<std::string> AnimPreviewerSelectorHelper::GetCharactersList() {
    if (!catalogue.charactersData) InitAvailableCharacters();
    std::vector<std::string> ids;
    for (const auto& [id, outfits] : *catalogue.charactersData)
        ids.push_back(id);
    return ids;
}

// The order is that of GetCharactersList, so the list at an index holds the outfits of the id at
// the same index.
std::vector<std::vector<std::string>> AnimPreviewerSelectorHelper::GetOutfitsList() {
    if (!catalogue.charactersData) InitAvailableCharacters();
    std::vector<std::vector<std::string>> lists;
    for (const auto& [id, outfits] : *catalogue.charactersData)
        lists.push_back(outfits);
    return lists;
}

const std::vector<std::string>* AnimPreviewerSelectorHelper::GetCharacterOutfits(const std::string& id) {
    return FindIn(catalogue.charactersData, id);
}

// The case of the id does not matter. Null stands both for an unknown character and for one
// without an outfit that loads.
Shared<CharacterConfig> AnimPreviewerSelectorHelper::GetCharacterConfig(const std::string& id) {
    const std::string folder = Strings::ToLower(id);
    for (const CharacterPreviewData& entry : GetAllCharacterPreviewData()) {
        if (entry.FolderName == folder) return entry.Config;
    }
    return nullptr;
}

std::vector<std::string> AnimPreviewerSelectorHelper::GetBoardsList() {
    if (!catalogue.boardsData) InitAvailableBoards();
    std::vector<std::string> ids;
    for (const auto& [id, upgrades] : *catalogue.boardsData)
        ids.push_back(id);
    return ids;
}

const std::vector<std::string>* AnimPreviewerSelectorHelper::GetBoardUpgrades(const std::string& id) {
    if (id.empty()) return nullptr;
    return FindIn(catalogue.boardsData, id);
}

// The first call loads the outfit configurations of every character folder, so it costs far more
// than the later ones. The reference holds until Reset.
const std::vector<CharacterPreviewData>& AnimPreviewerSelectorHelper::GetAllCharacterPreviewData() {
    if (!catalogue.characterPreviewData) InitCharacterAnimationsList();
    return *catalogue.characterPreviewData;
}

std::vector<std::string> AnimPreviewerSelectorHelper::GetCharacterAnimationsFor(const std::string& characterId) {
    const std::string folder = Strings::ToLower(characterId);
    std::vector<std::string> names;
    for (const CharacterPreviewData& entry : GetAllCharacterPreviewData()) {
        // The loop does not stop at the first match: where the file system tells "Fox" from "fox",
        // both folders become entries named "fox" and the names of both are returned.
        if (entry.FolderName == folder)
            names.insert(names.end(), entry.AnimationNames.begin(), entry.AnimationNames.end());
    }
    return names;
}

// The reference is to the one shared list, so a later call with another selection reorders it
// under whoever still holds it. An empty selection, or one that no name contains, leaves the order
// as it is.
const std::vector<std::string>& AnimPreviewerSelectorHelper::GetAllCharacterAnimations(
    const std::string& initialSelectedCharacter) {
    const std::vector<CharacterPreviewData>& entries = GetAllCharacterPreviewData();
    const std::string selection = Strings::ToLower(initialSelectedCharacter);
    if (!catalogue.allCharacterAnimationNames) {
        std::vector<std::string>& names = catalogue.allCharacterAnimationNames.emplace();
        for (const CharacterPreviewData& entry : entries) {
            names.insert(names.end(), entry.AnimationNames.begin(), entry.AnimationNames.end());
        }
    }
    std::vector<std::string>& names = *catalogue.allCharacterAnimationNames;
    if (!selection.empty()) {
        const auto found = std::ranges::find_if(names, [&selection](const std::string& name) {
            return Strings::Contains(Strings::ToLower(name), selection);
        });
        // Rotating just the range up to and including the match moves it to the front and keeps
        // the others in order. With {run, jump, fox_idle, slide}, "fox" gives {fox_idle, run,
        // jump, slide}; a later "jump" gives {jump, fox_idle, run, slide}.
        if (found != names.end()) std::rotate(names.begin(), found, std::next(found));
    }
    return names;
}

Shared<AnimationClip> AnimPreviewerSelectorHelper::GetCharacterAnimationClip(const std::string& characterId,
                                                                             const std::string& clipName) {
    for (const CharacterPreviewData& entry : GetAllCharacterPreviewData()) {
        // Entries are stored in lower case and the id is not converted here, so the caller has to
        // pass "fox", not "Fox".
        if (entry.FolderName != characterId) continue;
        for (const Shared<AnimationClip>& clip : entry.Clips) {
            if (ClipName(*clip) == clipName) return clip;
        }
        return nullptr;
    }
    return nullptr;
}

Shared<AnimationClip> AnimPreviewerSelectorHelper::GetCharacterAnimationClip(const std::string& clipName) {
    // Called for its effect: it fills the flat clip list that the loop reads. Where several clips
    // share a name, the first in folder order is returned.
    GetAllCharacterPreviewData();
    for (const Shared<AnimationClip>& clip : catalogue.allCharacterAnimationClip) {
        if (ClipName(*clip) == clipName) return clip;
    }
    return nullptr;
}

void AnimPreviewerPlayer::OnStart() {
    UpdateStats();
    // Hiding first gives a known state whatever the scene was saved with; the toggle then opens
    // the menu and sets the button's text to "-".
    HideMenu();
    ToggleMenu();
    if (_showMenuButton) _showMenuButton->OnClick.Add(this, &AnimPreviewerPlayer::ToggleMenu);
    SetTransportEnabled(false);
}

void AnimPreviewerPlayer::OnUpdate() {
    // Once the animator plays something else, the labels keep their last values.
    if (!IsPlayable()) return;
    UpdateStats();
}

void AnimPreviewerPlayer::OnDestroyed() {
    // An animator that has moved on to another clip is left alone, as stopping it would end
    // something this player did not start.
    if (IsPlayable()) Dispose();
}

void AnimPreviewerPlayer::Init(Ref<CharacterGraphics> characterGraphics, Shared<AnimationClip> clip) {
    _characterGraphics = std::move(characterGraphics);
    _currentClip = std::move(clip);
    // No clip, or a character without an animator, would be followed as a null below: the player stays without one.
    if (!_currentClip || !_characterGraphics || !_characterGraphics->Animator()) {
        _currentClip = nullptr;
        UpdateStats();
        return;
    }
    // Init runs again for each clip shown, so the old handlers are removed before new ones are
    // added; otherwise one click would call them several times.
    for (const Ref<SimpleButton>& button : {_stopButton, _playButton, _pauseButton}) {
        if (button) button->OnClick.RemoveAll(this);
    }
    if (_stopButton) _stopButton->OnClick.Add(this, &AnimPreviewerPlayer::StopCharacterAnimation);
    if (_playButton) _playButton->OnClick.Add(this, &AnimPreviewerPlayer::PlayCharacterAnimation);
    if (_pauseButton) _pauseButton->OnClick.Add(this, &AnimPreviewerPlayer::PauseCharacterAnimation);
    if (_slider) {
        // The handler is off while the range changes, so that a change of value caused by the new
        // range cannot seek the clip.
        _slider->OnValueChanged.RemoveAll(this);
        _slider->SetMaxMin(0, static_cast<float>(GetTotalFrames()), 0);
        _slider->OnValueChanged.Add(this, &AnimPreviewerPlayer::OnSliderChanged);
    }
    // The menu's idles would take the animator back once the clip has played through.
    if (MenuIdleAnimationPlayer* idles = _characterGraphics->MenuIdlePlayer()) idles->StopIdleSequence();
    // The clip has to be playing before the next two calls, because both return at once unless
    // IsPlayable holds. Stopping then puts it at its first pose, and playing lets it run from
    // there.
    _characterGraphics->Animator()->PlayClip(_currentClip);
    StopCharacterAnimation();
    PlayCharacterAnimation();
    SetTransportEnabled(true);
}

void AnimPreviewerPlayer::OnSliderChanged(float value) {
    // The cast drops the fraction, so 12.9 on the slider shows frame 12.
    SetAnimationToFrame(static_cast<int>(value));
}

// Having a clip is not enough: the animator must be playing this very one. This keeps the controls
// from acting on a clip that something else has started since.
bool AnimPreviewerPlayer::IsPlayable() const {
    return _currentClip && _characterGraphics && _characterGraphics->Animator() &&
           _characterGraphics->Animator()->PlayingClip() == _currentClip;
}

void AnimPreviewerPlayer::PlayCharacterAnimation() {
    if (!IsPlayable()) return;
    _characterGraphics->UnpauseAnimator();
}

void AnimPreviewerPlayer::PauseCharacterAnimation() {
    if (!IsPlayable()) return;
    _characterGraphics->PauseAnimator();
}

// The animator is paused before the time is set, so the clip does not run on from zero. Advancing
// by zero writes the first pose at once.
void AnimPreviewerPlayer::StopCharacterAnimation() {
    if (!IsPlayable()) return;
    _characterGraphics->PauseAnimator();
    _characterGraphics->Animator()->SetClipTime(0);
    _characterGraphics->Animator()->Advance(0);
}

void AnimPreviewerPlayer::SetAnimationToFrame(int frame) {
    if (!IsPlayable()) return;
    PlayCharacterAnimation();
    PauseCharacterAnimation();
    const int total = GetTotalFrames();
    // The frame is turned into a share of the length: frame 15 of 60 in a clip of 2 seconds is 15
    // / 60 * 2 = 0.5 seconds. A clip too short for one whole frame has a total of 0 and goes to
    // time 0, which avoids the division.
    const float time = total > 0 ? static_cast<float>(frame) / static_cast<float>(total) * GetTotalTime() : 0.0f;
    _characterGraphics->Animator()->SetClipTime(time);
    // The pose of that frame is written now, so that a capture in this frame shows it.
    _characterGraphics->Animator()->Advance(0);
}

// Ends the clip and may be called repeatedly, as a second call finds no clip and returns. The clip
// is cleared before the labels are updated, so that they show the message for no clip and "0/0".
void AnimPreviewerPlayer::Dispose() {
    if (!_currentClip) return;
    if (_characterGraphics && _characterGraphics->Animator()) {
        _characterGraphics->Animator()->StopClip();
    }
    _currentClip = nullptr;
    UpdateStats();
    SetTransportEnabled(false);
}

void AnimPreviewerPlayer::SetTransportEnabled(bool enabled) {
    for (const Ref<SimpleButton>& button : {_stopButton, _playButton, _pauseButton}) {
        if (button) button->SetIsDisabled(!enabled);
    }
}

void AnimPreviewerPlayer::UpdateStats() {
    if (_clipsLabel) {
        _clipsLabel->SetText(_currentClip
                                 ? fmt::format("Clip: {}", AnimPreviewerSelectorHelper::ClipName(*_currentClip))
                                 : std::string(NoClipMessage));
    }
    if (_framesLabel) _framesLabel->SetText(fmt::format("{}/{}", GetCurrentFrame(), GetTotalFrames()));
}

// The new state comes from the object's own active flag, not from a copy kept here, so it stays
// right when other code shows or hides the menu.
void AnimPreviewerPlayer::ToggleMenu() {
    if (!_contentRoot) return;
    const bool shown = !_contentRoot->IsActiveSelf();
    _contentRoot->SetActive(shown);
    if (_showButtonText) _showButtonText->SetText(shown ? "-" : "+");
}

void AnimPreviewerPlayer::HideMenu() {
    if (_contentRoot) _contentRoot->SetActive(false);
    if (_showButtonText) _showButtonText->SetText("+");
}

// A part of a frame at the end is not counted: 1.25 seconds at 30 frames a second is 37.5, which
// gives 37.
int AnimPreviewerPlayer::GetTotalFrames() const {
    if (!_currentClip) return 0;
    return static_cast<int>(std::floor(_currentClip->Length() * _currentClip->FrameRate()));
}

float AnimPreviewerPlayer::GetTotalTime() const {
    return _currentClip ? _currentClip->Length() : 0.0f;
}

// A looping clip's time goes on past its length, and the remainder brings it back: 3 seconds into
// a clip of 1.25 gives 0.5. A time equal to the length gives 0, and the length test keeps a zero
// out of the division.
float AnimPreviewerPlayer::GetCurrentTime() const {
    if (!IsPlayable() || _currentClip->Length() <= 0) return 0.0f;
    return std::fmod(_characterGraphics->Animator()->ClipTime(), _currentClip->Length());
}

// Counts from 0: 0.5 seconds at 30 frames a second is frame 15. It is also 0 while the clip is not
// the one playing, as the time is then 0.
int AnimPreviewerPlayer::GetCurrentFrame() const {
    if (!_currentClip) return 0;
    return static_cast<int>(std::floor(GetCurrentTime() * _currentClip->FrameRate()));
}

float AnimPreviewerPlayer::GetFrameRate() const {
    return _currentClip ? _currentClip->FrameRate() : 0.0f;
}

// The rate is written to the shared clip object, so other holders of the clip see it too, and the
// frame counts computed here follow it.
void AnimPreviewerPlayer::SetFrameRate(float framesPerSecond) {
    if (_currentClip) _currentClip->SetFrameRate(framesPerSecond);
}

DESCRIBE(AnimPreviewerPlayer) {
    FIELD(_framesLabel);
    FIELD(_clipsLabel);
    FIELD(_showButtonText);
    FIELD(_contentRoot);
    FIELD(_stopButton);
    FIELD(_playButton);
    FIELD(_pauseButton);
    FIELD(_showMenuButton);
    FIELD(_slider);
    METHOD(PlayCharacterAnimation);
    METHOD(PauseCharacterAnimation);
    METHOD(StopCharacterAnimation);
    METHOD(HideMenu);
    METHOD(ToggleMenu);
}

}  // namespace Brantel::Vovezur
