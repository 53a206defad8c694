/*
 * Runs a real Application on an offscreen window and checks how it turns SDL events into input and
 * status, and in what order it starts and shuts down. Events are pushed onto SDL's queue and
 * handled by a frame. The shutdown tests destroy the Application and compare the order of the
 * notes that its callbacks left.
 */
#include "platform/device/application.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/assets/app_folders.h"
#include "platform/assets/preferences.h"
#include "platform/base/workers.h"
#include "platform/device/app_status.h"
#include "platform/device/input.h"

namespace Brantel {
namespace {

using testing::ElementsAre;

class ApplicationTest : public testing::Test {
protected:
    // Held in an optional so that a test can end the application early with reset() and look at
    // what remains.
    ApplicationTest() { _application.emplace(ApplicationOptions{.size = {{200, 400}}, .mode = WindowMode::Offscreen}); }

    // Queues all the events before the one frame, so that they are handled together and in this
    // order.
    void RunFrameWith(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) {
            SDL_PushEvent(&event);
        }
        _application->RunFrame(0.01);
    }

    static SDL_Event WindowEvent(Uint8 kind) { return {.window = {.type = SDL_WINDOWEVENT, .event = kind}}; }

    // Declared before the application, and so destroyed after it: callbacks that run while it
    // shuts down still write here.
    std::vector<std::string> _heard;
    Object _listener;
    std::optional<Application> _application;
};

TEST_F(ApplicationTest, MouseAndFingersArriveAsTouchesFromTheBottomLeft) {
    RunFrameWith({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 50, .y = 100}},
                  {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5f, .y = 1}}});

    ASSERT_EQ(Input::Touches().size(), 2u);
    // SDL counts from the top: in a window of 200 by 400 the mouse at y 100 becomes 400 - 100 =
    // 300. Finger positions are fractions, so 0.5 and 1 become 100 and 0.
    EXPECT_EQ(Input::Touches()[0].position, glm::vec2(50, 300));
    EXPECT_EQ(Input::Touches()[1].position, glm::vec2(100, 0));

    RunFrameWith({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
}

TEST_F(ApplicationTest, ReportsEachChangeOfStatusOnce) {
    AppStatus::FocusChanged().Add(&_listener, [this](bool on) { _heard.push_back(on ? "focus" : "blur"); });
    AppStatus::PauseChanged().Add(&_listener, [this](bool on) { _heard.push_back(on ? "pause" : "resume"); });

    RunFrameWith({WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                  WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});

    // Minimizing comes first in the queue, yet "blur" is heard before "pause", and the way back
    // runs in reverse.
    EXPECT_THAT(_heard, ElementsAre("blur", "pause", "resume", "focus"));
}

TEST_F(ApplicationTest, ClosingFinishesTheLastSaveBeforeServicesStop) {
    _application->KeepUntilExit(Hold([this] { _heard.push_back("service stopped"); }));
    AppStatus::Quitting().Add(&_listener, [this] {
        Preferences::SetInt("last", 7);
        Workers::Run([this] { _heard.push_back("saved"); });
    });
    RunFrameWith({{.type = SDL_QUIT}});
    // The quit event has been handled by now, so Run must return instead of waiting for another.
    _application->Run();
    _application.reset();

    EXPECT_THAT(_heard, ElementsAre("saved", "service stopped"));
    // Drops the values held in memory, so that the 7 has to come from what was saved.
    Preferences::Forget();
    EXPECT_EQ(Preferences::GetInt("last"), 7);
}

TEST_F(ApplicationTest, HoldsTheDataFolderUntilItEnds) {
    // The lock shuts out a second holder even within the same process.
    EXPECT_THROW(FolderLock{AppFolders::Persistent()}, IOException);
    _application.reset();
    EXPECT_NO_THROW(FolderLock{AppFolders::Persistent()});
}

TEST(ApplicationStart, WhatStartsBeforeTheWindowHoldsTheFolderAndIsKeptUntilTheServicesStop) {
    std::vector<std::string> heard;
    {
        Application application({.size = {{200, 400}}, .mode = WindowMode::Offscreen, .beforeWindow = [&] {
                                     EXPECT_THROW(FolderLock{AppFolders::Persistent()}, IOException);
                                     heard.emplace_back("started");
                                     return Hold([&] { heard.emplace_back("released"); });
                                 }});
        application.KeepUntilExit(Hold([&] { heard.emplace_back("service stopped"); }));
        EXPECT_THAT(heard, ElementsAre("started"));
    }
    // What beforeWindow returned is let go last, after the services that may depend on it.
    EXPECT_THAT(heard, ElementsAre("started", "service stopped", "released"));
}

TEST(ApplicationStart, WhatStartedBeforeAWindowThatCannotOpenIsLetGoWithTheFolder) {
    // In a process of its own, since the display cannot be started again in this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code tells the outcomes apart: 2 means the folder was free but the early hold was
    // not released, 3 that the window opened after all.
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            bool released = false;
            try {
                const Application application({.beforeWindow = [&] { return Hold([&] { released = true; }); }});
            } catch (const std::exception&) {
                // Throws if the failed application still holds the folder, so the child cannot
                // then reach the successful exit.
                const FolderLock free{AppFolders::Persistent()};
                std::exit(released ? EXIT_SUCCESS : 2);
            }
            std::exit(3);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace
}  // namespace Brantel
