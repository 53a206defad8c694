#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ranges>

#include <nlohmann/json.hpp>

#include "app/scenes/player_visual_info.h"
#include "meta/photo_mode/capture/photo_mode_capture.h"
#include "meta/photo_mode/capture/photo_mode_capture_infos.h"
#include "meta/photo_mode/capture/screens/photo_mode_popups.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/device/screen.h"
#include "platform/render/bitmap.h"
#include "platform/render/texture.h"
#include "platform/sdk/share_sheet_service.h"
#include "platform/video/video_decoder.h"
#include "tests/play/driver.h"
#include "tests/play/interface_commands.h"
#include "tests/play/registry.h"
#include "tests/play/view_sample.h"
#include "tests/support/video_sound.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// A photo of the screen's size: sky above, floor below, and a courier-sized block between.
Shared<Texture> SamplePhoto() {
    Bitmap picture(Screen::Width(), Screen::Height(), Color32{120, 190, 240, 255});
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (y < picture.height / 3) picture.At(x, y) = Color32{90, 160, 90, 255};
            const bool block =
                std::abs(x - picture.width / 2) < picture.width / 8 && y > picture.height / 4 && y < picture.height / 2;
            if (block) picture.At(x, y) = Color32{230, 120, 40, 255};
        }
    }
    return MakeShared<Texture>(picture);
}

const ViewSample kCapturePreview(std::string(PhotoModeCapture::CapturePreview), []() -> Shared<StateInfo> {
    return MakeShared<PhotoModeCapturePreviewInfo>(SamplePhoto(), "color_blue");
});

const ViewSample kStoragePermission(std::string(PhotoModeCapture::StoragePermissionPopup), []() -> Shared<StateInfo> {
    return MakeShared<PhotoModeStoragePermissionStateInfo>("ui.photoMode.storage_permission_popup_body");
});

const ViewSample kStoragePreRequest(std::string(PhotoModeCapture::StoragePreRequestPopup), []() -> Shared<StateInfo> {
    return MakeShared<PhotoModeStoragePreRequestPermissionStateInfo>(nullptr);
});

const ViewSample kFirstVisit("ui_photo_mode_ftue_popup_view", []() -> Shared<StateInfo> {
    return MakeShared<PhotoModeFTUEPopupStateInfo>(PlayerVisualInfo::FromCharacter("tavrin", "default"));
});

/// The pictures in a folder and its albums, by path below it.
nlohmann::json PicturesIn(const std::filesystem::path& root) {
    std::vector<std::string> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(root, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error)) files.push_back(entry->path().lexically_relative(root).string());
    }
    std::ranges::sort(files);
    return nlohmann::json(files);
}

/// How many pictures the project's own decoder reads from a video file; 0 for none.
int VideoFrames(const std::string& path) {
    if (path.empty() || !std::filesystem::exists(path)) return 0;
    try {
        VideoDecoder decoder(std::make_shared<const std::string>(Files::Read(path)));
        int frames = 0;
        while (decoder.DecodeNext())
            ++frames;
        return frames;
    } catch (const std::exception&) {
        return -1;
    }
}

/// What the capture holds and what reached the player's pictures: `capture.held`, `capture.video`, `capture.pictures`.
const StateKey kCapture("capture", []() -> nlohmann::json {
    nlohmann::json state;
    const Ref<PhotoModeCapture> capture = PhotoModeCapture::Active();
    state["open"] = capture != nullptr;
    state["held"] = capture && capture->Photo() != nullptr;
    state["video"] = capture ? capture->VideoPath() : std::string();
    state["recording"] = capture && capture->IsRecording();
    state["busy"] = capture && capture->IsBusy();
    state["pictures"] = PicturesIn(AppFolders::Pictures());
    state["pictureCount"] = state["pictures"].size();
    state["openedFolder"] = ShareSheetService::LastOpenedFolder().string();
    return state;
});

/// The frames of the held video as the project's decoder reads them back. A key of its own, since it decodes the file.
const StateKey kCaptureFrames("captureFrames", []() -> nlohmann::json {
    const Ref<PhotoModeCapture> capture = PhotoModeCapture::Active();
    return capture ? VideoFrames(capture->VideoPath()) : 0;
});

/// The first saved picture, decoded: its size, and how much of it differs from its commonest colour (a blank picture
/// has none). Null before a picture is saved. The videos saved beside the pictures do not count.
const StateKey kSavedPicture("savedPicture", []() -> nlohmann::json {
    const nlohmann::json files = PicturesIn(AppFolders::Pictures());
    const auto first = std::ranges::find_if(files, [](const nlohmann::json& file) {
        const std::string extension = std::filesystem::path(file.get<std::string>()).extension().string();
        return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
    });
    if (first == files.end()) return nullptr;
    const Bitmap picture = Bitmap::Decode(Files::Read(AppFolders::Pictures() / first->get<std::string>()));
    std::map<uint32_t, int> counts;
    for (const Color32& pixel : picture.pixels)
        ++counts[(uint32_t{pixel.r} << 16) | (uint32_t{pixel.g} << 8) | pixel.b];
    const int commonest = std::ranges::max(counts | std::views::values);
    const auto total = static_cast<double>(picture.pixels.size());
    return {{"width", picture.width},
            {"height", picture.height},
            {"varied", total > 0 ? 1.0 - commonest / total : 0.0},
            {"screen", {Screen::Width(), Screen::Height()}}};
});

/// Lets the menu settle, closing by their close buttons, as a player would, the offers that it opens by itself: the
/// photo-mode popup and a new challenge's, in whichever order they come. It returns once a view has stayed on top for a
/// moment, whichever it is, so that a script that meets another popup goes on as before.
const DriverCommand kCloseMenuOffers("close-menu-offers", [](Driver& driver, CommandArguments&) {
    constexpr int kFrameLimit = 60 * 60;
    constexpr int kClosingFrames = 30;
    constexpr int kSettlingFrames = 30;
    int settled = 0;
    for (int frame = 0; frame < kFrameLimit && settled < kSettlingFrames; ++frame) {
        const std::vector<std::string> views = OpenViews::Collect();
        if (!views.empty() && (views.front() == ViewConfigIds::UIPhotoModeTryPopup ||
                               views.front() == ViewConfigIds::UiChallengeStartedPopupView)) {
            TapObject(driver, "closeButton");
            driver.RunFrames(kClosingFrames);
            settled = 0;
            continue;
        }
        settled = views.empty() ? 0 : settled + 1;
        driver.RunFrames();
    }
});

/// The sound track of the held video: its length and its loudest second's level; null when it has none.
const StateKey kCaptureSound("captureSound", []() -> nlohmann::json {
    const Ref<PhotoModeCapture> capture = PhotoModeCapture::Active();
    const std::string path = capture ? capture->VideoPath() : std::string();
    if (path.empty() || !std::filesystem::exists(path)) return nullptr;
    const std::optional<VideoSound> sound = ReadVideoSound(Files::Read(path));
    if (!sound) return nullptr;
    double level = 0;
    for (double second = 0; second < sound->Seconds(); ++second)
        level = std::max(level, sound->Level(0, second, second + 1));
    return {{"seconds", sound->Seconds()}, {"level", level}, {"rate", sound->sampleRate}};
});

}  // namespace
}  // namespace Brantel::Testing
