#include "platform/device/application.h"

#include <malloc.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "platform/assets/app_folders.h"
#include "platform/audio/audio_system.h"
#include "platform/base/diagnostics.h"
#include "platform/device/app_status.h"
#include "platform/device/external_links.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/device/system_alerts.h"
#include "platform/render/graphics.h"
#include "platform/sdk/share_sheet_service.h"

namespace Brantel {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kPausedFrameRate = 10;
/// The workers, the local backend and the graphics driver run dozens of threads. Each would otherwise get a heap of its
/// own, which keeps the pages that it once needed, and the process grows with every short task that lands on a new one.
/// Set before any of them starts: the window's graphics context starts the driver's.
constexpr int kHeaps = 2;
const bool kHeapsLimited = mallopt(M_ARENA_MAX, kHeaps) == 1;
/// Blocks from this size on (decoded pictures, the card's copies of them, sounds) get pages of their own, which go
/// back to the system as each is freed. Left to itself the allocator raises this bound to the largest block freed so
/// far, so that after the first picture every later one lands amid the small blocks of the heap, whose pages it then
/// keeps: the boot's peak held some 20 MB of such holes.
constexpr int kOwnPagesFromBytes = 256 << 10;
/// Free pages at the top of the heap go back to the system only past this much. Setting the bound above also fixes
/// this one, at a default so low that the heap would shrink and grow again within every frame.
constexpr int kKeptFreeTopBytes = 8 << 20;
const bool kLargeBlocksApart =
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFromBytes) == 1 && mallopt(M_TRIM_THRESHOLD, kKeptFreeTopBytes) == 1;
/// With vertical sync the display sets the pace; the limit is then only for drivers that ignore it.
constexpr double kSyncedFrameSlack = 0.9;

GameWindow* visibleWindow = nullptr;

Seconds ShortestFrame() {
    if (AppStatus::IsPaused()) return Seconds(1.0 / kPausedFrameRate);
    const int target = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : Screen::RefreshRate();
    const bool isSynced = Screen::IsVSyncEnabled() && target >= Screen::RefreshRate();
    return Seconds((isSynced ? kSyncedFrameSlack : 1.0) / target);
}

/// The first signal quits in order, with a save; a second one of the same kind ends the process.
void QuitOnSignals() {
    struct sigaction action{};
    action.sa_handler = [](int) { AppStatus::RequestQuit(); };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(number, &action, nullptr);
    }
}

}  // namespace

Application::Application(const ApplicationOptions& options)
    : _dataLock(AppFolders::Persistent()),
      _startedBeforeWindow(options.beforeWindow ? options.beforeWindow() : Hold()),
      _window(options.title, options.size, options.mode),
      _mode(options.mode) {
    std::signal(SIGPIPE, SIG_IGN);
    Graphics::Attach();
    Graphics::SetScreenSize(Screen::Size());
    if (_mode == WindowMode::Visible) {
        visibleWindow = &_window;
        QuitOnSignals();
        KeepUntilExit(AudioSystem::OpenSoundCard());
        ExternalLinks::SetOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
        ShareSheetService::SetFolderOpener(&ShareSheetService::OpenWithDesktop);
    }
    if (_startedBeforeWindow) KeepUntilExit(std::move(_startedBeforeWindow));
}

Application::~Application() {
    AppStatus::AnnounceQuit();
    FrameLoop::Reset();
    while (!_services.empty()) {
        _services.pop_back();
    }
    ExternalLinks::SetOpener(nullptr);
    ShareSheetService::SetFolderOpener(nullptr);
    visibleWindow = nullptr;
    Graphics::Detach();
    // All that the game held is free now; a game started after it in the same process begins from what it needs.
    malloc_trim(0);
}

void Application::Run() {
    auto lastStart = std::chrono::steady_clock::now();
    while (!AppStatus::IsQuitRequested()) {
        std::this_thread::sleep_until(lastStart + ShortestFrame());
        const auto start = std::chrono::steady_clock::now();
        RunFrame(Seconds(start - lastStart).count());
        lastStart = start;
        RunWaitingAlert();
    }
}

void Application::RunFrame(double seconds) {
    TakeEvents();
    AudioSystem::SetSuspended(AppStatus::IsPaused());
    InputFeed::BeginFrame();
    FrameLoop::RunFrame(seconds);
    _window.UpdateTextInput();
}

void Application::KeepUntilExit(Hold service) {
    _services.push_back(std::move(service));
}

void Application::DrawFrame() {
    if (!visibleWindow || AppStatus::IsPaused()) return;
    Graphics::RenderFrame();
    visibleWindow->Present();
}

void Application::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            AppStatus::RequestQuit();
        } else if (event.type == SDL_APP_LOWMEMORY) {
            Diagnostics::Guard([] { AppStatus::LowMemory().Invoke(); });
        } else if (event.type == SDL_WINDOWEVENT) {
            OnWindowEvent(event.window.event);
        } else {
            _input.Translate(event, _window.SizeInPoints());
        }
    }
}

void Application::OnWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            _window.UpdateScreen();
            return Graphics::SetScreenSize(Screen::Size());
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            AppStatus::SetPaused(false);  // Wayland does not report the end of a minimisation.
            return AppStatus::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return AppStatus::SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED:
            AppStatus::SetFocused(false);
            return AppStatus::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return AppStatus::SetPaused(false);
    }
}

void Application::RunWaitingAlert() {
    const SystemAlert* alert = SystemAlerts::Current();
    if (alert && _mode == WindowMode::Visible && !AppStatus::IsQuitRequested()) {
        SystemAlerts::Answer(_window.RunAlert(*alert));
    }
}

}  // namespace Brantel
