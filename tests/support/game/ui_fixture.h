#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/game/app_fixture.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Testing {

/// The interface's root with English texts, on an upright screen. Nothing is booted.
class UiFixture : public AppFixture {
protected:
    UiFixture();
    ~UiFixture() override;

    static Vovezur::NavigationManager& Views() { return Vovezur::NavigationManager::Instance(); }
    /// The ids of the open views, bottom first.
    static std::vector<std::string> History();
    static bool ShowsText(std::string_view text);

    /// Runs frames until no view is loading or moving.
    void Settle();
    void Open(std::string_view viewId, Shared<Vovezur::StateInfo> stateInfo = nullptr);
    /// Taps the object of that name that a finger can reach, and settles. Fails the test if there is none.
    void Tap(std::string_view name);
    void PressBack();

private:
    void RunFrameWithInput();
};

}  // namespace Brantel::Testing
