#pragma once

#include <string_view>

#include "platform/canvas/ui_queries.h"
#include "tests/platform/canvas/canvas_fixture.h"
#include "ui/widgets/buttons/clickable.h"

namespace Brantel::Vovezur {

class WidgetFixture : public Testing::CanvasFixture {
protected:
    Vector2 CenterOf(std::string_view name) const { return UiQueries::ScreenCenter(Named(name)).value(); }

    /// Waits until the next click will count, and taps the object.
    void Click(std::string_view name) {
        Step(Clickable::kClickFrameDelay);
        Tap(CenterOf(name));
    }

    /// Counts the calls of an event from now on.
    template <class... Args>
    static std::shared_ptr<int> Count(Event<Args...>& event) {
        auto count = std::make_shared<int>(0);
        event.Add([count] { ++*count; });
        return count;
    }
};

}  // namespace Brantel::Vovezur
