#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/task.h"
#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class AnimPreviewerCaptureAllConfirm;
class AnimPreviewerPlayer;
struct CharacterPreviewData;
class MenuCharacter;
class ScreenCaptureController;
class ScrollingSelector;
class SimpleButton;

/// The animation previewer's scene: it steps through the couriers of the art folders and their clips, which a wheel
/// of their names also picks, hands each to the player, and makes previews of every clip of every courier. `vovezur
/// --animation-previewer` opens it in a window;
/// `--animation-previewer-capture FOLDER` makes the previews with no window and quits.
class AnimationPreviewer final : public Component {
public:
    /// The side of the square previews that a capture of all couriers makes.
    static constexpr int kPreviewSide = 256;

    void NextCharacter() { ShowCharacter(_characterIndex + 1); }
    void PreviousCharacter() { ShowCharacter(_characterIndex - 1); }
    void NextClip() { ShowClip(_clipIndex + 1); }
    void PreviousClip() { ShowClip(_clipIndex - 1); }
    /// Asks first, then makes the previews into the capture output folder.
    void AskToCaptureAll();

    /// Each courier's clips as `<folder>/<courier>/<clip>.png` and the whole screen as `<folder>/<courier>.png`.
    /// Completes with the number of pictures that were written.
    Task<int> CaptureAll(std::string folder);

    /// Set by the command line: the folder of a capture with no window.
    static void SetHeadlessCaptureFolder(std::optional<std::string> folder);
    /// Whether the last capture with no window wrote every picture; empty until it ends.
    static std::optional<bool> HeadlessOutcome();

    int CharacterIndex() const { return _characterIndex; }
    int ClipIndex() const { return _clipIndex; }
    bool IsCharacterLoaded() const { return _loaded; }

private:
    DESCRIBED(AnimationPreviewer);

    void OnStart() override;
    void ShowCharacter(int index);
    void ShowClip(int index);
    bool ShowCourier(const CharacterPreviewData& data);
    /// Fills the wheel with the courier's clips, resting on that one.
    void ListClips(const CharacterPreviewData& data, int selected);
    /// The entries that have a courier to show.
    std::vector<int> Couriers() const;
    Task<> RunHeadless(std::string folder);

    Ref<MenuCharacter> _character;
    Ref<AnimPreviewerPlayer> _player;
    Ref<ScreenCaptureController> _capture;
    Ref<AnimPreviewerCaptureAllConfirm> _confirm;
    Ref<TextLabel> _characterLabel;
    Ref<TextLabel> _clipLabel;
    Ref<ScrollingSelector> _clipWheel;
    int _characterIndex = 0;
    int _clipIndex = 0;
    bool _loaded = false;
    bool _capturingAll = false;
};

}  // namespace Brantel::Vovezur
