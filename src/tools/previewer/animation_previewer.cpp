/*
 * Adds the previewer's command line options to the game and runs its scene, either by hand or as a
 * capture without a window. By hand, ShowCharacter puts a courier on screen and ShowClip hands one
 * of its clips to the player. For a headless run the launch extension stores the folder, OnStart
 * passes it to RunHeadless, CaptureAll writes the pictures, and the outcome goes back through a
 * shared variable to become the exit status.
 */
#include "tools/previewer/animation_previewer.h"

#include <filesystem>

#include <CLI/CLI.hpp>

#include "app/launch_extensions.h"
#include "libs/core/settings/settings.h"
#include "platform/animation/animation_clip.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/canvas/text/text_label.h"
#include "platform/device/app_status.h"
#include "platform/render/bitmap.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene_object.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_outfit.h"
#include "presentation/character/outfit_configs.h"
#include "presentation/menu/menu_character.h"
#include "tools/previewer/anim_previewer_player.h"
#include "tools/previewer/animation_previewer_settings.h"
#include "tools/previewer/screen_capture.h"
#include "ui/widgets/lists/scrolling_selector.h"

namespace Brantel::Vovezur {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kPreviewerScene = "animation_previewer";
/// Frames for a new pose to be written and drawn before it is captured.
constexpr int kPoseFrames = 2;

// These link the launch extension, which is asked before and after the run, with the component
// that lives in the scene. The outcome stays empty until a headless run has finished.
std::optional<std::string> headlessFolder;
std::optional<bool> headlessOutcome;

/// The previewer's options of the game's command line.
class PreviewerLaunchExtension final : public LaunchExtension {
public:
    // The parser writes into the members bound here, so this object has to outlive the parsing.
    void DeclareOptions(CLI::App& parser) override {
        parser.add_flag("--animation-previewer", _window, "Open the animation previewer");
        parser
            .add_option("--animation-previewer-capture", _folder,
                        "Capture every courier's animations into this folder with no window, and quit")
            ->type_name("FOLDER");
    }

    std::optional<std::string> FirstScene() const override {
        if (!_window && _folder.empty()) return std::nullopt;
        // The path is made absolute now, so that a later change of the working directory cannot
        // move the output. With both options given, the folder decides and the run is headless.
        if (!_folder.empty()) AnimationPreviewer::SetHeadlessCaptureFolder(fs::absolute(_folder).string());
        return std::string(kPreviewerScene);
    }

    bool Headless() const override { return !_folder.empty(); }

    std::optional<int> ExitStatus() const override {
        if (_folder.empty()) return std::nullopt;
        // A run that quits before it has an outcome counts as failed.
        return AnimationPreviewer::HeadlessOutcome().value_or(false) ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    bool _window = false;
    std::string _folder;
};

// The constant exists for its initializer, which registers the extension during static
// initialization.
const bool registered = [] {
    LaunchExtensions::Register(std::make_unique<PreviewerLaunchExtension>());
    return true;
}();

// The index is one into the full entry list, as Couriers returns it, and not a position among the
// couriers.
const CharacterPreviewData* Entry(int index) {
    const std::vector<CharacterPreviewData>& entries = AnimPreviewerSelectorHelper::GetAllCharacterPreviewData();
    if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
    return &entries[static_cast<std::size_t>(index)];
}

// The remainder of a negative number is negative in C++, hence the second step: -1 of 5 gives (-1
// + 5) % 5 = 4, and 5 of 5 gives 0. An empty list gives 0, so the caller must check for that
// before indexing.
int Wrap(int index, int count) {
    return count > 0 ? ((index % count) + count) % count : 0;
}

}  // namespace

void AnimationPreviewer::SetHeadlessCaptureFolder(std::optional<std::string> folder) {
    headlessFolder = std::move(folder);
    headlessOutcome.reset();
}

std::optional<bool> AnimationPreviewer::HeadlessOutcome() {
    return headlessOutcome;
}

// Returns indices into the entry list, leaving out entries that cannot be shown. If entry 1 of
// four has no configuration the result is {0, 2, 3}, and _characterIndex 1 then means entry 2.
std::vector<int> AnimationPreviewer::Couriers() const {
    std::vector<int> couriers;
    const std::vector<CharacterPreviewData>& entries = AnimPreviewerSelectorHelper::GetAllCharacterPreviewData();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (entries[index].Config && !entries[index].Clips.empty()) couriers.push_back(static_cast<int>(index));
    }
    return couriers;
}

void AnimationPreviewer::OnStart() {
    // The developer's saved framings start with those of the game's screens.
    const Shared<AnimationPreviewerSettings> settings = Settings::Fetch<AnimationPreviewerSettings>(true);
    if (settings->InitializeIfEmpty()) Diagnostics::Guard([&] { settings->Store(); });
    if (_clipWheel) {
        _clipWheel->SelectedIndexChangedByUser.Add(this, [this](int index) {
            // ShowClip itself may move the wheel, so an index that is already shown is ignored and
            // does not restart the clip.
            if (index != _clipIndex) ShowClip(index);
        });
    }
    if (headlessFolder) {
        RunHeadless(*headlessFolder);
        return;
    }
    ShowCharacter(0);
}

void AnimationPreviewer::ShowCharacter(int index) {
    if (_capturingAll) return;
    const std::vector<int> couriers = Couriers();
    if (couriers.empty()) {
        if (_characterLabel) _characterLabel->SetText("No courier in the art folders");
        return;
    }
    _characterIndex = Wrap(index, static_cast<int>(couriers.size()));
    const int entry = couriers[static_cast<std::size_t>(_characterIndex)];
    const CharacterPreviewData& data = *Entry(entry);
    if (_characterLabel) {
        _characterLabel->SetText(
            fmt::format("{} ({}/{})", data.FolderName, _characterIndex + 1, static_cast<int>(couriers.size())));
    }
    // The old clip is stopped before the new outfit and its animator are applied to the same
    // character.
    if (_player) _player->Dispose();
    if (!ShowCourier(data)) return;
    ListClips(data, 0);
    ShowClip(0);
}

void AnimationPreviewer::ListClips(const CharacterPreviewData& data, int selected) {
    if (!_clipWheel) return;
    static_cast<void>(_clipWheel->Setup(
        static_cast<int>(data.Clips.size()),
        [clips = data.Clips](UIRecycleScrollingElement& element, int index) {
            const Ref<TextLabel> label = element.GetComponentInChildren<TextLabel>();
            if (label) label->SetText(AnimPreviewerSelectorHelper::ClipName(*clips[static_cast<std::size_t>(index)]));
        },
        selected));
}

bool AnimationPreviewer::ShowCourier(const CharacterPreviewData& data) {
    // The outfit's looks are applied as they stand: the previewer needs none of the game's loading services, so that
    // it opens without the boot.
    _loaded = false;
    const Ref<CharacterGraphics> graphics = _character ? _character->CharacterGraphics() : nullptr;
    if (!graphics || !data.Config) return false;
    // An entry with a Config has at least one outfit, so front() is valid. Its menu part may still
    // be null, since a run configuration alone is enough for an outfit to be kept.
    const Shared<OutfitMenuConfig>& menu = data.Config->Outfits.front().Menu;
    if (!menu) return false;
    graphics->SetRenderersEnabled(true);
    menu->ApplyToCharacter(*graphics, /*useOutfitAnimator=*/false, /*spawnProps=*/true);
    graphics->UseMenuAnimations(menu->MenuAnimator());
    _character->Initialize();
    _loaded = graphics->Animator() != nullptr;
    return _loaded;
}

void AnimationPreviewer::ShowClip(int index) {
    const std::vector<int> couriers = Couriers();
    if (couriers.empty() || !_loaded || !_player) return;
    const CharacterPreviewData& data = *Entry(couriers[static_cast<std::size_t>(_characterIndex)]);
    // Couriers leaves out entries without clips, so the wrapped index always falls on one.
    _clipIndex = Wrap(index, static_cast<int>(data.Clips.size()));
    _player->Init(_character->CharacterGraphics(), data.Clips[static_cast<std::size_t>(_clipIndex)]);
    if (_clipLabel) {
        _clipLabel->SetText(fmt::format("{}/{}", _clipIndex + 1, static_cast<int>(data.Clips.size())));
    }
    if (_clipWheel && _clipWheel->SelectedElementIndex() != _clipIndex) _clipWheel->SnapToElement(_clipIndex);
}

void AnimationPreviewer::AskToCaptureAll() {
    if (!_confirm || _capturingAll) return;
    _confirm->Open("couriers", [this] {
        // The settings are read on confirmation, so a change of output folder made while the
        // question is open still counts.
        const Shared<AnimationPreviewerSettings> settings = Settings::Fetch<AnimationPreviewerSettings>(true);
        CaptureAll((fs::path(settings->Output) / "previews").string());
    });
}

// Writes one picture for each clip and one of the whole screen for each courier, and returns how
// many were made: a courier with 12 clips adds 13. The folder is taken by value because the
// coroutine outlives the call that starts it. While it runs, _capturingAll keeps ShowCharacter
// from changing the courier and a second capture from being asked for.
Task<int> AnimationPreviewer::CaptureAll(std::string folder) {
    _capturingAll = true;
    int written = 0;
    for (const int index : Couriers()) {
        const CharacterPreviewData& data = *Entry(index);
        if (!ShowCourier(data)) {
            Diagnostics::Error(fmt::format("The courier {} could not be shown", data.FolderName));
            // A courier that fails is left out and the rest go on; the lower total then makes a
            // headless run fail.
            continue;
        }
        if (_characterLabel) _characterLabel->SetText(data.FolderName);
        // The courier's whole screen shows its last clip.
        ListClips(data, static_cast<int>(data.Clips.size()) - 1);
        const fs::path courierFolder = fs::path(folder) / data.FolderName;
        int clipNumber = 0;
        for (const Shared<AnimationClip>& clip : data.Clips) {
            if (_clipLabel) {
                _clipLabel->SetText(fmt::format("{}/{}", ++clipNumber, static_cast<int>(data.Clips.size())));
            }
            _player->Init(_character->CharacterGraphics(), clip);
            // The middle frame stands for the clip: 61 frames give frame 30. Seeking also pauses
            // the clip, so the pose holds still during the frames waited below.
            _player->SetAnimationToFrame(_player->GetTotalFrames() / 2);
            _capture->OverwriteSetting(AnimPreviewerSelectorHelper::ClipName(*clip), courierFolder.string(),
                                       kPreviewSide, std::nullopt);
            for (int frame = 0; frame < kPoseFrames; ++frame)
                co_await Yield();
            _capture->TakeScreenShot();
            // The next clip would change the pose and the file name, so it has to wait until this
            // capture is done.
            while (_capture->IsCapturing())
                co_await Yield();
            ++written;
        }
        // The whole screen once for each courier, with the transport showing its last clip.
        _capture->ClearOverrideSettings();
        // The screen is read once the frame has been drawn in full.
        co_await EndOfFrame();
        Diagnostics::Guard([&] {
            Graphics::Capture().SavePng(fs::path(folder) / (data.FolderName + ".png"));
            // Reached when saving did not throw, so a failed picture is not counted.
            ++written;
        });
    }
    // Pictures may still be on their way to disk here; a headless run quits soon after this
    // returns.
    while (_capture->PendingWrites() > 0)
        co_await Yield();
    _capturingAll = false;
    co_return written;
}

Task<> AnimationPreviewer::RunHeadless(std::string folder) {
    int written = 0;
    // The exception is kept instead of leaving the coroutine, so that the outcome is still set and
    // the application still quits.
    std::exception_ptr failure;
    try {
        written = co_await CaptureAll(folder);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) Diagnostics::Exception(failure);
    int expected = 0;
    for (const int index : Couriers())
        expected += static_cast<int>(Entry(index)->Clips.size()) + 1;
    Diagnostics::Info(fmt::format("Animation previewer: {} of {} pictures written to {}", written, expected, folder));
    // Without the test for more than zero, a run that found no couriers would pass as 0 of 0. The
    // outcome is set before the quit is requested, because the exit status is taken from it.
    headlessOutcome = !failure && expected > 0 && written == expected;
    AppStatus::RequestQuit();
}

DESCRIBE(AnimationPreviewer) {
    FIELD(_character);
    FIELD(_player);
    FIELD(_capture);
    FIELD(_confirm);
    FIELD(_characterLabel);
    FIELD(_clipLabel);
    FIELD(_clipWheel, OptionalReference());
    METHOD(NextCharacter);
    METHOD(PreviousCharacter);
    METHOD(NextClip);
    METHOD(PreviousClip);
    METHOD(AskToCaptureAll);
}

}  // namespace Brantel::Vovezur
