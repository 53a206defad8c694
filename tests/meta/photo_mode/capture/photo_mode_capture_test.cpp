/*
 * Takes photo mode's capture through its whole life without a graphics card: taking a photo or
 * recording a video, saving, sharing and discarding it, with the popups and events each step
 * brings. Most work finishes some frames after the call that starts it, so the tests start an
 * action, run frames until it is idle or its task completes, and only then look at files, views
 * and events. The fixture records the six saved, shared and deleted events in the order they
 * arrive. Simulated disk, permission, focus and frame-rate states are set through static calls,
 * and several tests put them back themselves. Later tests cover the recorder, the temporary files
 * and the status display by themselves, and the preview with its popups.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "core/events/event_provider.h"
#include "libs/core/logging/log.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/photo_mode/capture/photo_mode_capture.h"
#include "meta/photo_mode/capture/photo_mode_capture_infos.h"
#include "meta/photo_mode/capture/recording/camera_recorder.h"
#include "meta/photo_mode/capture/recording/clear_legacy_stored_videos.h"
#include "meta/photo_mode/capture/screens/photo_mode_popups.h"
#include "meta/photo_mode/capture/sharing/content_sharing.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/canvas/text/text_label.h"
#include "platform/device/app_status.h"
#include "platform/device/device_info.h"
#include "platform/device/screen.h"
#include "platform/device/system_alerts.h"
#include "platform/device/system_permissions.h"
#include "platform/render/bitmap.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/sdk/share_sheet_service.h"
#include "platform/video/video_decoder.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/test_game_data.h"
#include "tests/support/game/ui_fixture.h"
#include "tests/support/video_sound.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"

namespace Brantel::Vovezur {
namespace {

namespace fs = std::filesystem;
using Ids = std::vector<std::string>;

constexpr auto kAlbum = "Vovezur Skelvers";
/// Photo mode's own views lie under its popups; any view that needs nothing stands in for them.
constexpr auto kBaseView = "ui_photo_mode_try_popup_view";

/// Stands in for the photo-mode scene, whose cameras draw nothing without a graphics card.
class StillHost final : public PhotoCaptureHost {
public:
    // Draws nothing and counts the calls, so a test can tell how often the capture asked for a
    // picture.
    void RenderComposed(const Shared<RenderTexture>& /*target*/) override { ++renders; }
    std::string BackgroundAnalyticsKey() const override { return "color_blue"; }

    int renders = 0;
};

class PhotoModeCaptureTest : public Testing::UiFixture {
protected:
    PhotoModeCaptureTest() {
        // One handler serves all six events. It captures the event pointer by value, because the
        // loop variable is gone by the time the event fires.
        for (VovezurEvent* event : {&EventProvider::PhotoMode_PhotoSaved, &EventProvider::PhotoMode_PhotoShared,
                                    &EventProvider::PhotoMode_PhotoDeleted, &EventProvider::PhotoMode_VideoSaved,
                                    &EventProvider::PhotoMode_VideoShared, &EventProvider::PhotoMode_VideoDeleted}) {
            event->AddListener(&_listener, [this, event] { events.push_back(event->Id()); });
        }
        // Small frames keep encoding quick. The rate of 30 is what the frame counts below are
        // worked out from: three seconds make 90 frames.
        capture.ConfigureRecorder(64, 112, 30, false);
    }

    // Sets the decision directly, so no system alert has to be answered.
    void Allow(SystemPermission permission) { SystemPermissions::Decide(permission, PermissionState::Granted); }

    /// Waits for the system alert and presses the button that reads `label`.
    void Answer(const std::string& label) {
        // The alert may come up only some frames after the call that leads to it. A failed ASSERT
        // in here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(RunUntil([] { return SystemAlerts::Current() != nullptr; })) << label;
        const auto& buttons = SystemAlerts::Current()->buttons;
        const auto found = std::ranges::find(buttons, label);
        ASSERT_NE(found, buttons.end()) << label;
        // The system takes the position of the button, not its label. For buttons "Deny" and
        // "Allow", answering "Allow" would pass 1.
        SystemAlerts::Answer(static_cast<int>(found - buttons.begin()));
    }

    static fs::path Album() { return AppFolders::Pictures() / kAlbum; }
    // Lists the names directly in a folder, subfolders included, without going into them. A folder
    // that does not exist gives an empty list instead of an exception, so "nothing was saved" can
    // be checked before the album exists.
    static std::vector<std::string> FilesIn(const fs::path& folder) {
        std::vector<std::string> names;
        std::error_code error;
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
            names.push_back(entry->path().filename().string());
        }
        // Directory order is unspecified, so the names are sorted to make comparisons stable.
        std::ranges::sort(names);
        return names;
    }
    /// The view on top and, for the dialog, its text.
    static std::string Top() { return History().empty() ? "" : History().back(); }

    Object _listener;
    std::vector<EventId> events;
    StillHost host;
    PhotoModeCapture capture{host};
};

TEST_F(PhotoModeCaptureTest, APhotoIsAnOpaquePngOfTheScreensSizeInThePicturesAlbum) {
    Allow(SystemPermission::WriteStorage);
    const Shared<Texture> photo = capture.TakeScreenShot();
    // One photo asks the host for exactly one composed picture.
    EXPECT_EQ(host.renders, 1);
    EXPECT_EQ(photo->Size(), Screen::Size());
    EXPECT_EQ(capture.Photo(), photo);

    capture.SaveCapture();
    ASSERT_TRUE(RunUntil([&] { return !capture.IsBusy(); }));
    EXPECT_THAT(events, testing::ElementsAre(EventId::PhotoMode_PhotoSaved));
    ASSERT_THAT(FilesIn(Album()), testing::ElementsAre("VovezurStudio.png"));
    const Bitmap saved = Bitmap::Decode(Files::Read(Album() / "VovezurStudio.png"));
    EXPECT_EQ(saved.width, Screen::Width());
    EXPECT_EQ(saved.height, Screen::Height());
    // A see-through pixel in the saved file would show here: full opacity is 255.
    EXPECT_EQ(saved.At(3, 3).a, 255);
    // The library's temporary copy is gone, and the photo is still held until it is discarded.
    EXPECT_THAT(FilesIn(Sharing::ContentSharing::TempStoragePath()), testing::IsEmpty());
    EXPECT_EQ(capture.Photo(), photo);

    // A second save of the same photo lies beside the first.
    capture.SaveCapture();
    ASSERT_TRUE(RunUntil([&] { return !capture.IsBusy(); }));
    EXPECT_THAT(FilesIn(Album()), testing::ElementsAre("VovezurStudio.png", "VovezurStudio_2.png"));
}

TEST_F(PhotoModeCaptureTest, SavingFollowsThePermissionRoad) {
    Open(kBaseView);
    capture.TakeScreenShot();

    // Refused before: the popup says why, and nothing is written.
    SystemPermissions::Decide(SystemPermission::WriteStorage, PermissionState::Denied);
    capture.SaveCapture();
    Settle();
    EXPECT_EQ(Top(), PhotoModeCapture::StoragePermissionPopup);
    EXPECT_TRUE(ShowsText("allow the game to add to your pictures"));
    // Closes the popup, so that the next one is judged on its own and the history can return to
    // the base view.
    PressBack();

    // Not asked yet: the explanation first, and the system asks only after its confirmation. Refused there, nothing
    // is saved and nothing more is shown.
    SystemPermissions::Decide(SystemPermission::WriteStorage, PermissionState::Undecided);
    capture.SaveCapture();
    Settle();
    EXPECT_EQ(Top(), PhotoModeCapture::StoragePreRequestPopup);
    EXPECT_EQ(SystemAlerts::Current(), nullptr);
    Tap("confirmButton");
    Answer("Deny");
    // A refusal fires no event that could be waited for, so a few frames are run to give a wrong
    // save or popup time to appear.
    RunFrames(10);
    EXPECT_THAT(FilesIn(Album()), testing::IsEmpty());
    EXPECT_EQ(History(), Ids{kBaseView});

    // Granted there, the photo is saved.
    SystemPermissions::Decide(SystemPermission::WriteStorage, PermissionState::Undecided);
    capture.SaveCapture();
    Settle();
    Tap("confirmButton");
    Answer("Allow");
    // The saved event is the signal waited for here, and the file has to be in the album by then.
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
    EXPECT_THAT(events, testing::ElementsAre(EventId::PhotoMode_PhotoSaved));
    EXPECT_THAT(FilesIn(Album()), testing::ElementsAre("VovezurStudio.png"));
}

TEST_F(PhotoModeCaptureTest, AGalleryWriteThatFailsSaysSoAndKeepsThePhoto) {
    Allow(SystemPermission::WriteStorage);
    const Shared<Texture> photo = capture.TakeScreenShot();
    // The disk fills up only after the photo is taken, so the gallery write is what fails.
    Files::SimulateFullDisk(true);
    {
        // The guard lives for the block only, so the block lasts until the save is over and the
        // error has been logged.
        const Testing::ExpectError failedWrite("No space left");
        capture.SaveCapture();
        ASSERT_TRUE(RunUntil([&] { return !capture.IsBusy(); }));
        Settle();
    }
    // The simulation is a static switch and would otherwise still be on for whatever writes next.
    Files::SimulateFullDisk(false);
    EXPECT_THAT(events, testing::IsEmpty());
    EXPECT_EQ(Top(), ViewConfigIds::UiDialogWindowPopupView);
    EXPECT_TRUE(ShowsText("could not be saved"));
    EXPECT_EQ(capture.Photo(), photo);
    EXPECT_THAT(FilesIn(Album()), testing::IsEmpty());
}

TEST_F(PhotoModeCaptureTest, WhileASaveRunsSaveShareAndDiscardAreIgnored) {
    Allow(SystemPermission::WriteStorage);
    const Shared<Texture> photo = capture.TakeScreenShot();
    capture.SaveCapture();
    // The save is busy as soon as the call returns, with no frame in between, which is what lets
    // the calls below be turned away.
    ASSERT_TRUE(capture.IsBusy());
    capture.SaveCapture();
    capture.DiscardCapture(/*silent=*/false);
    const Task<> share = capture.ShareCapture(nullptr);
    // A refused share returns a task that is already complete, so a caller waiting for it is not
    // held up.
    EXPECT_TRUE(share.IsCompleted());
    EXPECT_EQ(capture.Photo(), photo);

    ASSERT_TRUE(RunUntil([&] { return !capture.IsBusy(); }));
    EXPECT_EQ(SystemAlerts::Current(), nullptr) << "no share sheet was opened";
    EXPECT_THAT(events, testing::ElementsAre(EventId::PhotoMode_PhotoSaved));
    EXPECT_THAT(FilesIn(Album()), testing::ElementsAre("VovezurStudio.png"));

    // The same call that was ignored during the save now takes effect and reports the deletion.
    capture.DiscardCapture(/*silent=*/false);
    EXPECT_EQ(capture.Photo(), nullptr);
    EXPECT_THAT(events, testing::ElementsAre(EventId::PhotoMode_PhotoSaved, EventId::PhotoMode_PhotoDeleted));
}

TEST_F(PhotoModeCaptureTest, AShareReportsItsTargetAndOnlyACompletedOneCountsAsShared) {
    capture.TakeScreenShot();
    std::vector<std::string> targets;
    const Listener<std::string> hear(&_listener, [&](const std::string& target) { targets.push_back(target); });

    // Cancelling completes the task normally. The listener still hears of it, with an empty
    // target, but no shared event follows.
    const Task<> cancelled = capture.ShareCapture(hear);
    Answer("Cancel");
    ASSERT_TRUE(RunUntil([&] { return cancelled.IsCompleted(); }));
    EXPECT_THAT(events, testing::IsEmpty());

    const Task<> shared = capture.ShareCapture(hear);
    Answer("Copy to folder");
    ASSERT_TRUE(RunUntil([&] { return shared.IsCompleted(); }));
    EXPECT_THAT(events, testing::ElementsAre(EventId::PhotoMode_PhotoShared));
    // One entry for each share: empty for the cancelled one, "folder" for the completed one.
    EXPECT_THAT(targets, testing::ElementsAre("", "folder"));
    EXPECT_THAT(FilesIn(ShareSheetService::SharedFolder()), testing::ElementsAre("VovezurStudio.png"));
    // Neither the cancelled nor the completed share leaves its temporary picture behind.
    EXPECT_THAT(FilesIn(Sharing::ContentSharing::TempStoragePath()), testing::IsEmpty());
}

TEST_F(PhotoModeCaptureTest, AShareThatFailsSaysSoAndKeepsThePhoto) {
    const Shared<Texture> photo = capture.TakeScreenShot();
    // Stands in for a system that cannot open the folder: returning false makes the share fail
    // after its button has been pressed.
    ShareSheetService::SetFolderOpener([](const fs::path&) { return false; });
    const Task<> share = capture.ShareCapture(nullptr);
    Answer("Open folder");
    ASSERT_TRUE(RunUntil([&] { return share.IsCompleted(); }));
    ShareSheetService::SetFolderOpener(nullptr);
    Settle();
    EXPECT_THAT(events, testing::IsEmpty());
    EXPECT_EQ(Top(), ViewConfigIds::UiDialogWindowPopupView);
    EXPECT_TRUE(ShowsText("could not be shared"));
    EXPECT_EQ(capture.Photo(), photo);
}

TEST_F(PhotoModeCaptureTest, TheTemporaryPictureAndItsPathBothComeFromTheSanitisedName) {
    const auto picture = MakeShared<Texture>(8, 8);
    // The slash becomes an underscore, so "../escape.png" turns into the plain name
    // ".._escape.png". Unchanged, it would lead out of the "sharing" folder and into the cache
    // folder above, which is what the check for "escape.png" there rules out.
    const Task<std::string> written = Sharing::ContentSharing::WriteTextureToTempStorage(picture, "../escape.png");
    const std::string path = Finish(written);
    EXPECT_EQ(path, Sharing::ContentSharing::TempStoragePath() + "/.._escape.png");
    EXPECT_TRUE(fs::exists(path));
    EXPECT_FALSE(fs::exists(AppFolders::Cache() / "escape.png"));
    EXPECT_EQ(Bitmap::Decode(Files::Read(path)).width, 8);

    // The temporary folder follows the cache folder of the moment, not the one of the first picture.
    const fs::path other = DataFolder() / "other";
    AppFolders::SetDataFolder(other);
    const Task<std::string> moved = Sharing::ContentSharing::WriteTextureToTempStorage(picture, "again.png");
    const std::string movedPath = Finish(moved);
    // Put back before the checks, so that the rest of the test run uses the fixture's folder
    // again.
    AppFolders::SetDataFolder(DataFolder());
    EXPECT_EQ(movedPath, (other / "cache" / "sharing" / "again.png").string());
    EXPECT_TRUE(fs::exists(movedPath));
}

TEST_F(PhotoModeCaptureTest, ARecordingOfThreeSecondsDecodesToNinetyFramesAndOpensThePreview) {
    capture.StartRecording();
    ASSERT_TRUE(capture.IsRecording());
    RunSeconds(3.0);
    // The duration follows the game's time and may be off by less than one video frame, which is
    // 0.033 seconds at this rate.
    EXPECT_NEAR(capture.RecordingDuration(), 3.0f, 0.02f);
    const Task<> stop = capture.StopRecording();
    ASSERT_TRUE(RunUntil([&] { return stop.IsCompleted(); }));
    Settle();
    EXPECT_FALSE(capture.IsRecording());
    EXPECT_EQ(Top(), PhotoModeCapture::CapturePreview);

    // A copy of the path, needed after the capture has been discarded to see that the file is
    // gone.
    const std::string path = capture.VideoPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(fs::path(path).parent_path(), AppFolders::Cache() / "temp_session_files");
    // The decoder works from bytes in memory, so it does not depend on the file that is deleted
    // below.
    VideoDecoder decoder(std::make_shared<const std::string>(Files::Read(path)));
    EXPECT_EQ(decoder.Width(), 64);
    EXPECT_EQ(decoder.Height(), 112);
    EXPECT_DOUBLE_EQ(decoder.FramesPerSecond(), 30);
    int frames = 0;
    while (decoder.DecodeNext())
        ++frames;
    // Three seconds at 30 frames a second, with no frame lost or added at either end.
    EXPECT_EQ(frames, 90);

    // Discarding deletes the file, and says so unless silent.
    capture.DiscardCapture(/*silent=*/false);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_THAT(events, testing::ElementsAre(EventId::PhotoMode_VideoDeleted));
}

TEST_F(PhotoModeCaptureTest, RecordingNeedsMoreThanItsMinimumOfFreeSpace) {
    std::vector<bool> states;
    capture.OnRecordingStateChanged.Add(&_listener, [&](bool recording) { states.push_back(recording); });
    Open(kBaseView);
    // Exactly 150 megabytes is still refused and 151 is accepted, so the limit itself is not
    // enough.
    DeviceInfo::SimulateFreeMegabytes(150);
    capture.StartRecording();
    Settle();
    EXPECT_FALSE(capture.IsRecording());
    EXPECT_EQ(Top(), PhotoModeCapture::StorageSpacePopup);
    Tap("okButton");
    EXPECT_EQ(History(), Ids{kBaseView});

    DeviceInfo::SimulateFreeMegabytes(151);
    capture.StartRecording();
    // A second start during a recording changes nothing: the listener hears a single true.
    capture.StartRecording();
    EXPECT_TRUE(capture.IsRecording());
    EXPECT_THAT(states, testing::ElementsAre(true));
    // Ends the simulation, so the free space is the device's own again.
    DeviceInfo::SimulateFreeMegabytes(std::nullopt);

    // A stop while the waiting overlay is up for something else does nothing.
    ThinkingOverlay::Show();
    const Task<> ignored = capture.StopRecording();
    // The task is complete at once although nothing was stopped, so a caller has to ask
    // IsRecording to know.
    EXPECT_TRUE(ignored.IsCompleted());
    ThinkingOverlay::Hide();
    EXPECT_TRUE(capture.IsRecording());

    const Task<> stop = capture.StopRecording();
    ASSERT_TRUE(RunUntil([&] { return stop.IsCompleted(); }));
    EXPECT_THAT(states, testing::ElementsAre(true, false));
    const std::string path = capture.VideoPath();
    // Silent holds back only the deleted event. The file is removed all the same.
    capture.DiscardCapture(/*silent=*/true);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(PhotoModeCaptureTest, OldVideosAreClearedAndOneThatCannotBeDeletedIsOnlyLogged) {
    const fs::path persistent = DataFolder() / "persistent";
    const fs::path recordings = DataFolder() / "recordings";
    // Covers each case of the clean-up: a video that goes, one that refuses, a file of another
    // kind, a video one folder deeper, and one in the recordings folder.
    for (const fs::path& file : {persistent / "old.mp4", persistent / "stuck.mp4", persistent / "keep.png",
                                 persistent / "videos" / "deeper.mp4", recordings / "recording_1.ogv"}) {
        Files::WriteAtomically(file, "x");
    }
    // Replaces the real deletion so that one file fails the way a locked file would, through the
    // error code and without an exception.
    const auto refuseStuck = [](const fs::path& file, std::error_code& error) {
        if (file.filename() == "stuck.mp4") {
            error = std::make_error_code(std::errc::permission_denied);
        } else {
            fs::remove(file, error);
        }
    };
    const Log logger(LogChannels::Engine("Photomode", LogLevel::All));
    EXPECT_EQ(ClearLegacyStoredVideos::Clear(persistent, recordings, logger, refuseStuck), 1);
    // Only videos lying directly in the persistent folder are cleared. The refused one stays, and
    // so does the subfolder with what is in it.
    EXPECT_THAT(FilesIn(persistent), testing::ElementsAre("keep.png", "stuck.mp4", "videos"));
    EXPECT_THAT(FilesIn(persistent / "videos"), testing::ElementsAre("deeper.mp4"));
    EXPECT_THAT(FilesIn(recordings), testing::IsEmpty());
}

TEST_F(PhotoModeCaptureTest, TheFrameHelpersWaitForTheEndsOfFramesAndTakeTheirObjectsAwayWithDispose) {
    const Ref<Recording::RecordingHelper> recording = Recording::RecordingHelper::GetInstance();
    const Ref<Sharing::ContentSharingHelper> sharing = Sharing::ContentSharingHelper::GetInstance();
    EXPECT_EQ(recording->GetObject().Name(), "RecordingHelperHelper");
    EXPECT_EQ(sharing->GetObject().Name(), "ContentSharingHelper");
    // All three waits begin before a frame has run, so they can be compared frame by frame.
    const Task<> recordingFrame = recording->WaitForEndOfFrame();
    const Task<> sharingFrame = sharing->WaitForEndOfFrame();
    const Task<> threeFrames = recording->WaitForFrames(3);
    EXPECT_FALSE(recordingFrame.IsCompleted());
    EXPECT_FALSE(sharingFrame.IsCompleted());

    RunFrames();
    EXPECT_TRUE(recordingFrame.IsCompleted());
    EXPECT_TRUE(sharingFrame.IsCompleted());
    EXPECT_FALSE(threeFrames.IsCompleted());
    RunFrames();
    EXPECT_FALSE(threeFrames.IsCompleted()) << "each of the three waits ends a frame of its own";
    EXPECT_TRUE(RunUntil([&] { return threeFrames.IsCompleted(); }, 4));

    recording->Dispose();
    sharing->Dispose();
    // Dispose takes effect over the next frame, after which both references read as empty.
    RunFrames();
    EXPECT_FALSE(recording);
    EXPECT_FALSE(sharing);
}

TEST_F(PhotoModeCaptureTest, TheRecorderFollowsTheCaptureRateOnlyWhileItRecordsAndAStopWithoutARecordingIsEmpty) {
    // A rate different from the recorder's 24, so that both the switch and the return to it can be
    // seen.
    Screen::SetTargetFrameRate(60);
    Recording::CameraRecorder recorder(Log(LogChannels::Engine("Recorder", LogLevel::All)), 32, 32, 24,
                                       /*matchTargetFrameRate=*/true);
    int frames = 0;
    recorder.StartRecording([&](const Shared<RenderTexture>&) { ++frames; });
    EXPECT_EQ(Screen::TargetFrameRate(), 24);
    {
        const Testing::ExpectError already("recording already in progress");
        // The refused start leaves the first recording and its callback in place, as the 24
        // counted frames below show.
        recorder.StartRecording([](const Shared<RenderTexture>&) {});
    }
    RunSeconds(1.0);
    // One second at 24 frames a second.
    EXPECT_EQ(frames, 24) << "one picture for each frame of the video that has begun";
    const std::string path = Finish(recorder.StopRecording());
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    EXPECT_THAT(recorder.RecordingHistory(), testing::ElementsAre(path));
    {
        const Testing::ExpectError nothing("No Recording in progress, can't stop");
        // Stopping with nothing to stop logs an error and gives an empty path, which callers can
        // test for.
        EXPECT_EQ(Finish(recorder.StopRecording()), "");
    }
    // The first call deletes the file and takes it out of the history. The second finds no file
    // and still succeeds, so discarding twice does no harm.
    EXPECT_TRUE(recorder.DiscardRecording(path));
    EXPECT_TRUE(recorder.DiscardRecording(path)) << "a file that is already gone counts as discarded";
    EXPECT_THAT(recorder.RecordingHistory(), testing::IsEmpty());
    // The target rate is shared by everything that runs after this test, so the 60 set above is
    // not left behind.
    Screen::SetTargetFrameRate(0);
}

TEST_F(PhotoModeCaptureTest, ARecordingWithSoundCarriesTheSourceForAsLongAsItsPicturesEvenOverSlowFrames) {
    // A looping tone of 250 Hz, half of full scale.
    Waveform tone{{}, 1, 24'000};
    // One second of sound holds exactly 250 cycles of 96 samples, so the loop joins without a jump
    // that would add crossings of its own.
    for (int frame = 0; frame < 24'000; ++frame) {
        tone.Samples.push_back(static_cast<int16_t>(16384 * std::sin(2 * std::numbers::pi * 250 * frame / 24'000.0)));
    }
    const Ref<AudioSource> music = Spawn<AudioSource>("music");
    music->SetClip(MakeShared<AudioClip>(tone));
    music->SetLoop(true);
    music->Play();

    Recording::CameraRecorder recorder(32, 32, 30, false);
    recorder.StartRecording(music, [](const Shared<RenderTexture>&) {});
    RunSeconds(1.0);
    // Ten frames of 0.1 seconds make one more second, in which each slow frame spans three
    // pictures of the video.
    RunFrames(10, 0.1);  // A stall: the pictures repeat, the sound goes on.
    RunSeconds(1.0);
    const std::string path = Finish(recorder.StopRecording());
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(music->IsPlaying()) << "the music stays heard while it is recorded";

    const std::string bytes = Files::Read(path);
    VideoDecoder decoder(std::make_shared<const std::string>(bytes));
    int frames = 0;
    while (decoder.DecodeNext())
        ++frames;
    // The stall costs nothing: one second, then the slow one, then one more make three seconds, or
    // 90 pictures at 30 a second.
    EXPECT_EQ(frames, 90);
    const std::optional<Testing::VideoSound> sound = Testing::ReadVideoSound(bytes);
    ASSERT_TRUE(sound.has_value());
    // The clip has one channel, the recording two at the audio system's rate, so the tone is also
    // looked for in the second channel below.
    EXPECT_EQ(sound->channels, 2);
    EXPECT_EQ(sound->sampleRate, AudioSystem::Configuration().SampleRate);
    // Sound and pictures may differ in length by no more than one picture.
    EXPECT_NEAR(sound->Seconds(), frames / 30.0, 1.0 / 30);
    // One window in each of the three seconds. The middle one, 1.2 to 1.8, falls in the stall and
    // would show a gap or a change of pitch there.
    for (const double from : {0.2, 1.2, 2.2}) {
        EXPECT_NEAR(sound->CrossingsPerSecond(0, from, from + 0.6), 250, 5) << from;
        // The level of a sine wave is its peak divided by the square root of two: 0.5 gives about
        // 0.354.
        EXPECT_NEAR(sound->Level(1, from, from + 0.6), 0.5 / std::numbers::sqrt2, 0.05) << from;
    }

    // Without a source the video has no sound at all.
    recorder.StartRecording([](const Shared<RenderTexture>&) {});
    RunSeconds(0.5);
    EXPECT_EQ(Testing::ReadVideoSound(Files::Read(Finish(recorder.StopRecording()))), std::nullopt);
}

TEST_F(PhotoModeCaptureTest, TheFileStatusShowsTheLatestOfItsEventsForItsWholeDuration) {
    const Ref<SceneObject> status = SpawnJson(R"({ "extends": "photo_mode_file_status" })");
    const Ref<SceneObject> plate = status->Find("plate");
    // The label has to be found while the plate is inactive too, hence the search among inactive
    // children. The text is read anew at each call.
    const auto text = [&] { return plate->GetComponentInChildren<TextLabel>(Inactive::Include)->Text(); };
    RunFrames();

    // A shared photo has no status of its own.
    EventProvider::PhotoMode_PhotoShared.DispatchEvent();
    RunFrames();
    EXPECT_FALSE(plate->IsActiveSelf());

    EventProvider::PhotoMode_VideoSaved.DispatchEvent();
    RunFrames();
    EXPECT_TRUE(plate->IsActiveSelf());
    EXPECT_EQ(text(), "Video saved to your pictures");
    RunSeconds(2.0);
    EventProvider::PhotoMode_VideoShared.DispatchEvent();
    // Now 4.5 seconds after the first status, which would have ended at 3, and 2.5 after the
    // second. The plate goes off only past 5 seconds, which the last step of 0.6 reaches.
    RunSeconds(2.5);
    EXPECT_TRUE(plate->IsActiveSelf()) << "the second status lasts its own three seconds";
    EXPECT_EQ(text(), "Video shared");
    RunSeconds(0.6);
    EXPECT_FALSE(plate->IsActiveSelf());
}

// Adds game data and an open preview to the capture fixture. The preview's buttons act on the
// fixture's own capture, so its photo, its busy state and its events tell what a tap did.
class PhotoModeCapturePreviewTest : public PhotoModeCaptureTest {
protected:
    Testing::TestGameData _gameData;

    void OpenPreview() {
        Open(kBaseView);
        // Taking the photo here leaves it held by the capture as well as shown in the preview, so
        // deleting it from the preview can be seen in Photo().
        Open(PhotoModeCapture::CapturePreview,
             MakeShared<PhotoModeCapturePreviewInfo>(capture.TakeScreenShot(), host.BackgroundAnalyticsKey()));
    }
};

TEST_F(PhotoModeCapturePreviewTest, AfterAFailedSaveCloseStillAsksAndKeepItKeepsThePhoto) {
    Allow(SystemPermission::WriteStorage);
    OpenPreview();
    Files::SimulateFullDisk(true);
    {
        const Testing::ExpectError failedWrite("No space left");
        Tap("saveButton");
        ASSERT_TRUE(RunUntil([&] { return !capture.IsBusy(); }));
        Settle();
    }
    Files::SimulateFullDisk(false);
    EXPECT_EQ(Top(), ViewConfigIds::UiDialogWindowPopupView);
    // Dismisses the message about the failed save, which lies over the preview and its close
    // button.
    Tap("positiveButton");

    Tap("closeButton");
    EXPECT_EQ(Top(), ViewConfigIds::UiDialogWindowPopupView);
    EXPECT_TRUE(ShowsText("It has not been saved or shared"));
    // Declining goes back to the preview with the photo still held, so the question can be asked
    // again below.
    Tap("negativeButton");
    EXPECT_EQ(Top(), PhotoModeCapture::CapturePreview);
    EXPECT_NE(capture.Photo(), nullptr);

    // The back key asks the same; deleting says so and closes the preview.
    PressBack();
    EXPECT_EQ(Top(), ViewConfigIds::UiDialogWindowPopupView);
    // Confirming deletes the photo, reports it and closes both the question and the preview.
    Tap("positiveButton");
    EXPECT_EQ(History(), Ids{kBaseView});
    EXPECT_EQ(capture.Photo(), nullptr);
    EXPECT_THAT(events, testing::ElementsAre(EventId::PhotoMode_PhotoDeleted));
}

TEST_F(PhotoModeCapturePreviewTest, AfterASaveCloseDeletesSilentlyAndTheStatusSaysSaved) {
    Allow(SystemPermission::WriteStorage);
    OpenPreview();
    Tap("saveButton");
    ASSERT_TRUE(RunUntil([&] { return !capture.IsBusy(); }));
    Settle();
    EXPECT_TRUE(ShowsText("Photo saved to your pictures"));
    // Once saved, the photo is dropped without a question and without a deleted event. The copy in
    // the album stays.
    Tap("closeButton");
    EXPECT_EQ(History(), Ids{kBaseView});
    EXPECT_EQ(capture.Photo(), nullptr);
    EXPECT_THAT(events, testing::ElementsAre(EventId::PhotoMode_PhotoSaved));
    EXPECT_THAT(FilesIn(Album()), testing::ElementsAre("VovezurStudio.png"));
}

TEST_F(PhotoModeCapturePreviewTest, TheCameraPopupClosesOnceThePermissionIsGrantedAndOnlyThen) {
    int granted = 0;
    EventProvider::PhotoMode_AR_CameraPermissionGranted.AddListener(&_listener, [&] { ++granted; });
    Open(kBaseView);
    Open("ui_photo_mode_ar_camera_permission_popup_view");
    // Losing and regaining focus stands for a trip to the system settings. Coming back without the
    // permission leaves the popup open.
    AppStatus::SetFocused(false);
    AppStatus::SetFocused(true);
    Settle();
    EXPECT_EQ(Top(), "ui_photo_mode_ar_camera_permission_popup_view");
    EXPECT_EQ(granted, 0);

    AppStatus::SetFocused(false);
    // Granted while the game is out of focus. The popup closes when focus returns and reports the
    // grant once.
    Allow(SystemPermission::Camera);
    AppStatus::SetFocused(true);
    Settle();
    EXPECT_EQ(History(), Ids{kBaseView});
    EXPECT_EQ(granted, 1);
}

TEST_F(PhotoModeCapturePreviewTest, ThePreRequestRunsItsCallbackOnlyThroughItsConfirmControl) {
    int asked = 0;
    // One info serves all three openings, so the count adds up whatever each way of closing does
    // to it.
    const auto info =
        MakeShared<PhotoModeStoragePreRequestPermissionStateInfo>(Listener<>(&_listener, [&] { ++asked; }));
    Open(kBaseView);
    Open(PhotoModeCapture::StoragePreRequestPopup, info);
    Tap("closeButton");
    EXPECT_EQ(History(), Ids{kBaseView});
    Open(PhotoModeCapture::StoragePreRequestPopup, info);
    PressBack();
    // Neither the close button nor the back key ran the callback, though both closed the popup.
    EXPECT_EQ(asked, 0);
    Open(PhotoModeCapture::StoragePreRequestPopup, info);
    Tap("confirmButton");
    EXPECT_EQ(History(), Ids{kBaseView});
    EXPECT_EQ(asked, 1);
}

TEST_F(PhotoModeCapturePreviewTest, TheFallbackCourierPosesAndAnUnknownOneDoesNot) {
    // The character is accepted here with an outfit other than the default.
    EXPECT_TRUE(PhotoModeTryPopupSlice::CharacterAvailableInPhotoMode(CharacterOutfitIdentifier("tavrin", "gala")));
    EXPECT_FALSE(PhotoModeTryPopupSlice::CharacterAvailableInPhotoMode(CharacterOutfitIdentifier("nobody")));
}

}  // namespace
}  // namespace Brantel::Vovezur
